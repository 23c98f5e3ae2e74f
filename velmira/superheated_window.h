// The superheated vapour window (TForm4): specific volume, internal energy,
// enthalpy and entropy of superheated ammonia vapour at a temperature and
// pressure, from the program's vapour model (the default) or from the
// reference equation of state (velmira/vapour_model.h), which also gives c_p
// and the speed of sound in a note below the results. The calculation is
// ComputeSuperheated (velmira/superheated.h). Plain C++: a window
// description for the frame's calculation window; the program's model reads
// the saturation properties from the object the caller passes, which must
// outlive the window.
#pragma once

#include "ammonia/sat_properties.h"
#include "common/calc.h"

namespace r717::velmira {

// With the reference equation: the note of c_p and w ("c_p = … kJ/(kg·K),
// w = … m/s"), empty with the program's model.
inline constexpr const char* kReferenceNote = "ReferenceNote";

// "Własności pary przegrzanej".
WindowSpec MakeSuperheatedWindow(const ammonia::SatProperties& properties);

}  // namespace r717::velmira
