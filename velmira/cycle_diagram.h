// The pressure–enthalpy diagram of one computed cycle: what the cycle
// windows hand to their diagram pictures, and the scale the pictures draw
// it to. Plain C++; the pictures themselves are drawn with Qt (velmira/ui).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ammonia/sat_properties.h"
#include "velmira/cycle.h"
#include "velmira/two_stage.h"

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

// A state of the cycle.
struct DiagramPoint {
    long double h = 0;  // J/kg
    long double p = 0;  // Pa
};
// A pressure level of the cycle, drawn across the diagram and marked p with
// its subscript ("0", "m", "k").
struct DiagramLevel {
    long double p = 0;  // Pa
    std::string subscript;
};

struct CycleDiagram {
    std::vector<DiagramLevel> levels;
    // The states 1 … n, and the path through them: segments from state to
    // state, by their numbers.
    std::vector<DiagramPoint> points;
    std::vector<std::pair<int, int>> path;
    std::vector<DomePoint> dome;
};

// The diagram of a single-stage cycle whose discharge state was found (at
// least the four enthalpies computed): levels p₀ and p_k, states 1 … 4, the
// path 1–2–3–4–1; and of a two-stage cycle whose discharge states were
// found: levels p₀, p_m and p_k, states 1 … 8, the path 1–2–3–4–5–6–7–8–1.
// Both with the dome from the lowest to the highest temperature that both
// thermodynamic tables hold (temperatures whose lookups fail left out).
CycleDiagram MakeCycleDiagram(const CycleResult& cycle, const ammonia::SatProperties& properties);
CycleDiagram MakeTwoStageDiagram(const TwoStageResult& cycle, const ammonia::SatProperties& properties);

// The ranges of the axes: enthalpy linear, pressure logarithmic. They hold
// the points with a margin, a pressure range of at least a factor 2.5
// below and above the cycle's levels, up to the top of the dome when the
// dome is known, and the part of the dome within that pressure range.
struct DiagramAxes {
    long double hMin, hMax;  // J/kg
    long double pMin, pMax;  // Pa
};
DiagramAxes ChooseAxes(const CycleDiagram& diagram);

// A point or direction on the screen (y down).
struct ScreenVector {
    double x = 0, y = 0;
};
// The direction (a unit vector) in which the number of state `index`
// (0-based) stands off its point, given the states' places on the screen
// and the path through them (by state numbers): outside the corner that the
// path's segments into and out of the state make; where they run on in one
// line, across it, away from the middle of the states.
ScreenVector LabelDirection(const std::vector<ScreenVector>& points, const std::vector<std::pair<int, int>>& path,
                            std::size_t index);

// Where a value lies along its axis, 0 at the minimum and 1 at the maximum
// (pressure on a logarithmic scale).
double EnthalpyFraction(const DiagramAxes& axes, long double h);
double PressureFraction(const DiagramAxes& axes, long double p);

}  // namespace r717::velmira
