// The two windows of saturated ammonia: thermodynamic properties (TForm5)
// and transport properties (TForm7), each by saturation temperature or by
// saturation pressure. Plain C++: window descriptions for the frame's
// calculation window; the handlers read the properties from the object the
// caller passes, which must outlive the window.
#pragma once

#include "common/calc.h"
#include "ammonia/sat_properties.h"

namespace r717::velmira {

// Both windows report an input outside its range (velmira/saturated.h:
// kThermoTMin …, kTransportTMin …) with kOutOfRange (common/units.h); the
// red range hints below the inputs are written from those numbers. Their
// calculations are those of velmira/saturated.h.

// "Własności termodynamiczne w stanie nasycenia".
WindowSpec MakeSaturatedThermoWindow(const ammonia::SatProperties& properties);
// "Własności termokinetyczne w stanie nasycenia".
WindowSpec MakeSaturatedTransportWindow(const ammonia::SatProperties& properties);

}  // namespace r717::velmira
