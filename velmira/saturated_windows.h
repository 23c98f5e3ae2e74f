// The two windows of saturated ammonia: thermodynamic properties (TForm5)
// and transport properties (TForm7), each by saturation temperature or by
// saturation pressure. Plain C++: window descriptions for the frame's
// calculation window; the handlers read the properties from the object the
// caller passes, which must outlive the window.
#pragma once

#include "common/calc.h"
#include "ammonia/sat_properties.h"

namespace r717::velmira {

// Both windows report an input outside its range with kOutOfRange
// (common/units.h).

// Input ranges of the thermodynamic window (°C, bar); the ends are accepted.
// The red range hints below the inputs are written from these numbers.
inline constexpr long double kThermoTMin = -70, kThermoTMax = 132;
inline constexpr long double kThermoPMin = 0.109L, kThermoPMax = 112.98L;
// Input ranges of the transport window (°C, bar); the ends are accepted.
// This window works in double precision: its ranges are doubles.
inline constexpr double kTransportTMin = -48, kTransportTMax = 116;
inline constexpr double kTransportPMin = 0.459, kTransportPMax = 84.621;

// Decimals of the vapour's specific volume [dm³/kg] and density [kg/m³] in
// the thermodynamic window.
int VapourVolumeDecimals(Real volume);
int VapourDensityDecimals(Real density);
// Decimals of a saturation pressure [bar] in the thermodynamic window's labels.
int PressureDecimals(Real bar);

// "Własności termodynamiczne w stanie nasycenia".
WindowSpec MakeSaturatedThermoWindow(const ammonia::SatProperties& properties);
// "Własności termokinetyczne w stanie nasycenia".
WindowSpec MakeSaturatedTransportWindow(const ammonia::SatProperties& properties);

}  // namespace r717::velmira
