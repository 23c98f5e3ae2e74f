// Water flowing in a pipe, with its properties from the water table.
#pragma once

#include <string>

#include "common/real.h"
#include "common/working.h"

namespace r717::kalvento {

// Reynolds number of water at the velocity w [m/s] in a pipe of inner
// diameter d [m] at t [°C]: w·d/ν with ν = μ/ρ from the water table.
// `rec`, when given, records μ and ρ as properties, then ν and Re.
Real WaterReynolds(Real w, Real d, Real t, Working* rec = nullptr);

// The water temperatures [°C] the water-flow windows accept (Problems 4
// and 5), both included; the red hint beside their temperature edit box
// that names them, and the heading of the range message for a temperature
// outside them ("Temperatura wody poza zakresem: temperatura wody 0 … 200
// °C.").
inline constexpr long double kWaterFlowMinTemperature = 0;
inline constexpr long double kWaterFlowMaxTemperature = 200;
std::string WaterTemperatureHint();  // "Temperatura wody w zakresie 0 : 200 [°C]"
inline constexpr const char* kWaterTemperatureOutOfRange = "Temperatura wody poza zakresem";

}  // namespace r717::kalvento
