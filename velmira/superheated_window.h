// The superheated vapour window (TForm4): specific volume, internal energy,
// enthalpy and entropy of superheated ammonia vapour at a temperature and
// pressure, from the program's vapour model (the default) or from the
// reference equation of state (velmira/vapour_model.h), which also gives c_p
// and the speed of sound in a note below the results. Plain C++: a window
// description for the frame's calculation window; the handler reads the
// saturation properties from the object the caller passes, which must
// outlive the window.
#pragma once

#include <string>

#include "common/calc.h"
#include "ammonia/sat_properties.h"

namespace r717::velmira {

// A state outside the validity region is reported with kOutOfRange
// (common/units.h); one below the saturation line with kNotSuperheated.
inline constexpr const char* kNotSuperheated = "To nie jest para przegrzana";

// With the reference equation: the note of c_p and w ("c_p = … kJ/(kg·K),
// w = … m/s"), empty with the program's model; the heading of its range
// messages (the equation's range: -77,65 … 451,85 °C, 0 (exclusive) …
// 10000 bar); a state on the liquid side of the equation's own saturation
// line is kNotSuperheated, one on the line is saturated vapour.
inline constexpr const char* kReferenceNote = "ReferenceNote";
inline constexpr const char* kReferenceOutOfRange = "Zmienna poza zakresem równania referencyjnego";

// The validity region of the vapour equations (°C, bar); the limits are
// accepted. The window's note on the region is written from these numbers.
inline constexpr long double kSuperheatedTMin = -60, kSuperheatedTMax = 170;
inline constexpr long double kSuperheatedPMin = 0.109L, kSuperheatedPMax = 100;

// A number rounded as the pattern "#0.000" writes it (three decimals, with
// the separator given) and read back.
Real RoundToPattern000(Real value, char decimalSeparator);

// "Własności pary przegrzanej".
WindowSpec MakeSuperheatedWindow(const ammonia::SatProperties& properties);

}  // namespace r717::velmira
