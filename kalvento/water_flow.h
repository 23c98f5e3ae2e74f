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
// and 5), the red hint beside their temperature edit box that names them,
// and the message for a temperature outside them.
inline constexpr long double kWaterFlowMinTemperature = 0;
inline constexpr long double kWaterFlowMaxTemperature = 200;
std::string WaterTemperatureHint();  // "Temperatura wody w zakresie 0 : 200 [°C]"
inline constexpr const char* kWaterTemperatureOutOfRange = "Temperatura wody poza zakresem";
// That message with the field and the range: "Temperatura wody poza
// zakresem: <name> 0 … 200 °C."
std::string WaterTemperatureMessage(const std::string& name, char separator);
// t lies within kWaterFlowMinTemperature … kWaterFlowMaxTemperature, both
// included.
bool WaterFlowTemperatureInRange(Real t);

}  // namespace r717::kalvento
