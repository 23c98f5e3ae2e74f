// The log p–h chart of ammonia: its lines, as polylines in chart
// coordinates (enthalpy in kJ/kg across, log10 of the pressure in bar up),
// the places of their labels for one view, and the state under the cursor.
// Plain C++; the chart window (velmira/ui/chart_window.h) draws these lines
// through a view transform only.
//
// Every point of a line is a value of the property functions the windows
// use: the saturation dome and the lines of constant quality from the
// tables (SatProperties), the isotherms and isentropes from the chosen
// vapour model (ammonia/vapour_model.h) where it holds.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ammonia/sat_properties.h"
#include "ammonia/vapour_model.h"
#include "common/data_kinds.h"
#include "velmira/cycle.h"
#include "velmira/two_stage.h"

namespace r717::velmira {

// The kind the cycle window opens the chart window by
// (WindowAccess::OpenWindow); its data: a ChartCycle, or nothing.
struct ChartCycle;
inline constexpr OpenerKind<ChartCycle> kChartOpener{"chart_ph"};

// A point of the chart: h in kJ/kg, y = log10(p / 1 bar).
struct ChartPoint {
    double h = 0;
    double y = 0;
};
using Polyline = std::vector<ChartPoint>;

enum class LineKind {
    Dome,       // the saturated liquid and vapour lines through the critical point
    Quality,    // constant quality x in the two-phase region
    Isotherm,   // constant temperature t (°C)
    Isentrope,  // constant entropy s (kJ/(kg·K))
};

struct Isoline {
    LineKind kind = LineKind::Dome;
    double value = 0;    // x, t in °C or s in kJ/(kg·K)
    std::string label;   // the value as the line carries it, with the locale's separator
    // The pieces of the line: a line leaves out the states where its model
    // does not hold (or gives no answer), and goes on in a new piece.
    std::vector<Polyline> pieces;
};

// The pressures (bar) and enthalpies (kJ/kg) the chart spans.
inline constexpr double kChartPMin = 0.1, kChartPMax = 200;
inline constexpr double kChartHMin = -200, kChartHMax = 2100;
// The steps of the lines: isotherms every 10 K, isentropes every
// 0.25 kJ/(kg·K), quality 0.1 … 0.9.
inline constexpr double kIsothermStep = 10, kIsentropeStep = 0.25;

struct ChartGeometry {
    ammonia::VapourModelPtr model;  // of the isotherms and isentropes
    std::vector<Isoline> lines;
    ChartPoint critical;          // the critical point
    bool hasCritical = false;
};

// Every line of the chart for one model; the labels written with the
// separator given. A state whose lookup or solve fails is left out.
ChartGeometry MakeChart(const ammonia::SatProperties& properties, ammonia::VapourModelPtr model,
                        char decimalSeparator);

// The cycle drawn on the chart: its states, numbered 1 … n, and the path
// through them.
struct CyclePointState {
    double h = 0;   // kJ/kg
    double p = 0;   // bar
    double t = 0;   // °C
    std::optional<double> x;  // quality, in the two-phase region
};
// How a cycle window writes a state's numbers: precision and decimals of
// p, t and h.
struct PointFormat {
    int pPrecision = 6, pDecimals = 3;
    int tPrecision = 5, tDecimals = 2;
    int hPrecision = 5, hDecimals = 2;
    int xPrecision = 5, xDecimals = 3;
};
struct ChartCycle {
    std::vector<CyclePointState> points;  // states 1 … n
    // Segments from state to state, by their numbers, each drawn with an
    // arrow along the flow.
    std::vector<std::pair<int, int>> path;
    // The legend's entry ("obieg 1–2–3–4").
    std::string name;
    PointFormat format;
    // The vapour model the cycle was computed with: the chart opens on it.
    ammonia::VapourModelPtr model;
};
// The states of a computed single-stage cycle (its discharge state found):
// h1 … h4 and the pressures as the cycle window shows them, the
// temperatures of the cycle (state 4 at the evaporating temperature t0,
// °C), the path 1–2–3–4–1; its model.
ChartCycle MakeChartCycle(const CycleResult& cycle, ammonia::VapourModelPtr model);
// The same of a two-stage cycle (its discharge states found): states
// 1 … 8 (6 and 8 with their quality), the path 1–2–…–8–1.
ChartCycle MakeTwoStageChartCycle(const TwoStageResult& cycle, ammonia::VapourModelPtr model);
// "1: p = 1,900 bar, t = -10,00 °C, h = 1458,00 kJ/kg" (a two-phase state
// adds x), the numbers written as the cycle's window writes them.
std::string CyclePointText(const ChartCycle& cycle, int point, char decimalSeparator);

// ---------------------------------------------------------------------------
// The view: chart coordinates to the screen, x = ox + sx·h, y = oy + sy·log p.
struct ViewTransform {
    double sx = 1, ox = 0, sy = -1, oy = 0;
    double X(double h) const { return ox + sx * h; }
    double Y(double y) const { return oy + sy * y; }
    double H(double x) const { return (x - ox) / sx; }
    double LogP(double y) const { return (y - oy) / sy; }
};
// The visible part of the chart.
struct ChartRange {
    double hMin = kChartHMin, hMax = kChartHMax;
    double yMin = -1, yMax = 2.30103;  // log10 of kChartPMin, kChartPMax
};
ChartRange FullRange();
// The transform that maps the range onto the plot area (left, top, width,
// height in pixels).
ViewTransform MapRange(const ChartRange& range, double left, double top, double width, double height);
// The range zoomed by `factor` (> 1 enlarges) about the chart point at,
// and moved by a shift in chart units; kept finite, between 1e-3 and 10
// times the full span on each axis, and overlapping the full range.
ChartRange Zoomed(const ChartRange& range, double factor, ChartPoint at);
ChartRange Panned(const ChartRange& range, double dh, double dy);

// One label's place on the screen: its centre, and the angle of its text
// (radians, screen coordinates, within ±π/2 so it reads upright).
struct LabelPlace {
    int line = 0;
    double x = 0, y = 0;
    double angle = 0;
    double width = 0, height = 0;
};
// The labels of the lines, each along its own line where its box lies
// within the plot area and overlaps no label placed before it, no end of a
// line and none of the extra points (the cycle's states); a line with no
// such place goes without a label. `widths` and `height` are the sizes of
// the labels' texts in pixels, one width per line (0: no label).
std::vector<LabelPlace> PlaceLabels(const std::vector<Isoline>& lines, const std::vector<double>& widths,
                                    double height, const ViewTransform& view, double left, double top,
                                    double right, double bottom, const std::vector<ChartPoint>& extra = {});

// ---------------------------------------------------------------------------
// The state under the cursor.
struct CursorState {
    double p = 0;  // bar
    double h = 0;  // kJ/kg
    std::optional<double> t;  // °C
    std::optional<double> x;  // two-phase
    std::optional<double> s;  // kJ/(kg·K), single phase, where the model holds
    // Single phase, where the model holds and gives them.
    std::optional<double> eta;     // 10⁻⁶ Pa·s
    std::optional<double> lambda;  // 10⁻³ W/(m·K)
};
CursorState StateAt(const ammonia::VapourModel& model, ChartPoint at);
// "p = 2,345 bar   h = 1234,5 kJ/kg   t = -10,2 °C   x = 0,452"; in a single
// phase s, and η and λ where the model gives them ("η = 9,87·10⁻⁶ Pa·s
// λ = 24,6·10⁻³ W/(m·K)", four significant digits).
std::string CursorText(const CursorState& state, char decimalSeparator);

}  // namespace r717::velmira
