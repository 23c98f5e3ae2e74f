// The pressure–enthalpy diagram of one computed cycle: what the cycle
// window hands to its diagram picture, and the scale the picture draws it
// to. Plain C++; the picture itself is drawn with Qt (velmira/ui).
#pragma once

#include <optional>
#include <vector>

#include "ammonia/sat_properties.h"
#include "velmira/cycle.h"

namespace r717::velmira {

// One temperature of the saturation dome.
struct DomePoint {
    long double p;        // saturation pressure, Pa
    long double hLiquid;  // h′, J/kg
    long double hVapour;  // h″, J/kg
};

// The temperatures (°C) both thermodynamic tables hold; valid is false
// without them.
struct DomeRange {
    long double low = 0, high = 0;
    bool valid = false;
};
DomeRange TablesDomeRange(const ammonia::SatProperties& properties);

// The dome at steps + 1 temperatures over the range, denser towards the top
// where it closes; a temperature whose lookups fail is left out.
std::vector<DomePoint> SaturationDome(const ammonia::SatProperties& properties, const DomeRange& range, int steps);

struct CycleDiagram {
    long double p0 = 0, pk = 0;                  // Pa
    long double h1 = 0, h2 = 0, h3 = 0, h4 = 0;  // J/kg
    std::vector<DomePoint> dome;
};

// The diagram of a cycle whose discharge state was found (at least the four
// enthalpies computed), with the dome from the lowest to the highest
// temperature that both thermodynamic tables hold. Dome temperatures whose
// lookups fail are left out.
CycleDiagram MakeCycleDiagram(const CycleResult& cycle, const ammonia::SatProperties& properties);

// The ranges of the axes: enthalpy linear, pressure logarithmic. They hold
// the four points with a margin, a pressure range of at least a factor 2.5
// below and above the cycle's pressures, up to the top of the dome when the
// dome is known, and the part of the dome within that pressure range.
struct DiagramAxes {
    long double hMin, hMax;  // J/kg
    long double pMin, pMax;  // Pa
};
DiagramAxes ChooseAxes(const CycleDiagram& diagram);

// Where a value lies along its axis, 0 at the minimum and 1 at the maximum
// (pressure on a logarithmic scale).
double EnthalpyFraction(const DiagramAxes& axes, long double h);
double PressureFraction(const DiagramAxes& axes, long double p);

}  // namespace r717::velmira
