// The superheated vapour window (TForm4): specific volume, internal energy,
// enthalpy and entropy of superheated ammonia vapour at a temperature and
// pressure. Plain C++: a window description for the frame's calculation
// window; the handler reads the saturation properties from the object the
// caller passes, which must outlive the window.
#pragma once

#include <string>

#include "common/calc.h"
#include "common/sat_properties.h"

namespace r717::tables {

// A state outside the validity region is reported with kOutOfRange
// (common/units.h); one below the saturation line with kNotSuperheated.
inline constexpr const char* kNotSuperheated = "To nie jest para przegrzana";

// The validity region of the vapour equations (°C, bar); the limits are
// accepted. The window's note on the region is written from these numbers.
inline constexpr long double kSuperheatedTMin = -60, kSuperheatedTMax = 170;
inline constexpr long double kSuperheatedPMin = 0.109L, kSuperheatedPMax = 100;

// A number rounded as the pattern "#0.000" writes it (three decimals, with
// the separator given) and read back.
Real RoundToPattern000(Real value, char decimalSeparator);

// "Własności pary przegrzanej".
WindowSpec MakeSuperheatedWindow(const SatProperties& properties);

}  // namespace r717::tables
