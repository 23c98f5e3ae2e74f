// The log p–h chart's lines, labels, view and cursor state (velmira/chart.h),
// against the windows that show the same states: the superheated vapour
// window, the saturation tables, the cycle window and the reference
// equation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "ammonia/eos/eos.h"
#include "ammonia/eos/transport.h"
#include "ammonia/program_model.h"
#include "velmira/chart.h"
#include "velmira/cycle_window.h"
#include "velmira/superheated_window.h"
#include "tests/support/recording_window.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

using velmira::ChartGeometry;
using velmira::ChartPoint;
using velmira::Isoline;
using velmira::LineKind;

ammonia::VapourModelPtr ProgramModel() { return ammonia::MakeProgramModel(DataProperties()); }
ammonia::VapourModelPtr ReferenceModel() { return ammonia::ReferenceModel(); }

const ChartGeometry& Program() {
    static const ChartGeometry g = velmira::MakeChart(DataProperties(), ProgramModel(), ',');
    return g;
}
const ChartGeometry& Reference() {
    static const ChartGeometry g = velmira::MakeChart(DataProperties(), ReferenceModel(), ',');
    return g;
}

const Isoline* FindLine(const ChartGeometry& g, LineKind kind, double value) {
    for (const Isoline& line : g.lines)
        if (line.kind == kind && std::fabs(line.value - value) < 1e-9) return &line;
    return nullptr;
}

// The enthalpies (kJ/kg) where a line crosses the pressure (bar), by
// linear interpolation in log p between its points.
std::vector<double> CrossingsAt(const Isoline& line, double pBar) {
    const double y = std::log10(pBar);
    std::vector<double> h;
    for (const auto& piece : line.pieces)
        for (std::size_t i = 1; i < piece.size(); ++i) {
            const ChartPoint a = piece[i - 1], b = piece[i];
            if (a.y == b.y || (y - a.y) * (y - b.y) > 0) continue;
            h.push_back(a.h + (b.h - a.h) * (y - a.y) / (b.y - a.y));
        }
    return h;
}

double Nearest(const std::vector<double>& values, double target) {
    double best = NAN;
    for (double v : values)
        if (std::isnan(best) || std::fabs(v - target) < std::fabs(best - target)) best = v;
    return best;
}

// --- Isotherms --------------------------------------------------------------

// The vapour isotherm of t passes through the enthalpy the superheated
// vapour window shows at (t, p). The tolerance covers the window's one
// decimal and the straight pieces between the line's points.
TEST(ChartLines, VapourIsothermPassesThroughTheSuperheatedWindowsEnthalpy) {
    struct State {
        const char* t;
        const char* p;
    };
    for (const State s : {State{"-20", "1"}, State{"10", "1"}, State{"50", "5"}, State{"120", "20"},
                          State{"170", "90"}, State{"-60", "0,15"}}) {
        SCOPED_TRACE(std::string(s.t) + " °C, " + s.p + " bar");
        RecordingWindow w(velmira::MakeSuperheatedWindow(DataProperties()), ',');
        w.Type("Edit1", s.t);
        w.Type("Edit2", s.p);
        w.Press();
        ASSERT_TRUE(w.Take().empty());
        const double shown = static_cast<double>(ParseNumber(w.Text("Label8"), ',').value());
        const double t = static_cast<double>(ParseNumber(s.t, ',').value());
        const Isoline* line = FindLine(Program(), LineKind::Isotherm, t);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->label, FormatFixed(t, 15, 0, ',') + " °C");
        const double h = Nearest(CrossingsAt(*line, static_cast<double>(ParseNumber(s.p, ',').value())), shown);
        EXPECT_NEAR(h, shown, 0.3);
    }
}

// The program's isotherm is horizontal across the dome from h′(t) to h″(t)
// at the saturation pressure, and vertical at h′(t) in the liquid; none of
// its vapour points lies outside the validity region of the model.
TEST(ChartLines, ProgramIsothermFollowsTheTablesAndStaysWithinTheModel) {
    const ammonia::SatProperties& sat = DataProperties();
    for (double t : {-40.0, 0.0, 30.0, 100.0}) {
        SCOPED_TRACE(t);
        const Isoline* line = FindLine(Program(), LineKind::Isotherm, t);
        ASSERT_NE(line, nullptr);
        ASSERT_GE(line->pieces.size(), 2u);
        // The liquid at h′ from the top of the chart, then across the dome.
        const auto& wet = line->pieces[0];
        ASSERT_GE(wet.size(), 3u);
        const double hl = static_cast<double>(sat.LiquidEnthalpy(t).value() / 1000);
        const double hv = static_cast<double>(sat.VapourEnthalpy(t).value() / 1000);
        const double y = std::log10(static_cast<double>(sat.SatPressure(t).value() / 1e5));
        EXPECT_DOUBLE_EQ(wet[0].y, std::log10(velmira::kChartPMax));
        for (std::size_t i = 0; i + 1 < wet.size(); ++i) EXPECT_DOUBLE_EQ(wet[i].h, hl);
        EXPECT_DOUBLE_EQ(wet[wet.size() - 2].y, y);
        EXPECT_DOUBLE_EQ(wet.back().h, hv);
        EXPECT_DOUBLE_EQ(wet.back().y, y);
        for (std::size_t i = 1; i < line->pieces.size(); ++i)
            for (const ChartPoint& point : line->pieces[i]) {
                EXPECT_LE(point.y, y + 1e-12);
                EXPECT_GE(point.y, std::log10(static_cast<double>(ammonia::kSuperheatedPMin)) - 1e-12);
            }
    }
    // Above the validity region of the model: no vapour part.
    EXPECT_EQ(FindLine(Program(), LineKind::Isotherm, 180), nullptr);
}

// The dome runs from h′ at the lowest temperature of the tables up through
// the critical point and back to h″ there.
TEST(ChartLines, DomeEndsAreTheSaturatedEnthalpies) {
    const ammonia::SatProperties& sat = DataProperties();
    const Isoline* dome = FindLine(Program(), LineKind::Dome, 0);
    ASSERT_NE(dome, nullptr);
    ASSERT_EQ(dome->pieces.size(), 1u);
    const auto& points = dome->pieces[0];
    const long double tLow = sat.Tables().Cell(1, 1, 1);
    const long double tHigh = sat.Tables().Cell(1, 1, ammonia::SatProperties::kLookupRows);
    const double yLow = std::log10(static_cast<double>(sat.SatPressure(tLow).value() / 1e5));
    EXPECT_DOUBLE_EQ(points.front().h, static_cast<double>(sat.LiquidEnthalpy(tLow).value() / 1000));
    EXPECT_DOUBLE_EQ(points.back().h, static_cast<double>(sat.VapourEnthalpy(tLow).value() / 1000));
    EXPECT_DOUBLE_EQ(points.front().y, yLow);
    EXPECT_DOUBLE_EQ(points.back().y, yLow);
    // The critical point between the last rows of the tables' two sides.
    ASSERT_TRUE(Program().hasCritical);
    const std::size_t top = points.size() / 2;
    EXPECT_DOUBLE_EQ(points[top].h, Program().critical.h);
    EXPECT_DOUBLE_EQ(points[top - 1].h, static_cast<double>(sat.LiquidEnthalpy(tHigh).value() / 1000));
    EXPECT_DOUBLE_EQ(points[top + 1].h, static_cast<double>(sat.VapourEnthalpy(tHigh).value() / 1000));
    EXPECT_GT(Program().critical.h, points[top - 1].h);
    EXPECT_LT(Program().critical.h, points[top + 1].h);
}

// Each point of an isentrope is a state of the model with that entropy.
TEST(ChartLines, IsentropePointsHaveTheirEntropy) {
    int checked = 0;
    for (double s : {5.0, 6.0, 7.5}) {
        const Isoline* line = FindLine(Program(), LineKind::Isentrope, s);
        ASSERT_NE(line, nullptr) << s;
        for (const auto& piece : line->pieces)
            for (std::size_t i = 0; i < piece.size(); i += 3) {
                const Real p = std::pow(10.0L, static_cast<long double>(piece[i].y)) * 1e5L;
                const Real T = ProgramModel()->StatePH(p, Real(piece[i].h) * 1000).T;
                const Real rho = ammonia::SuperheatedDensity(T, p);
                EXPECT_NEAR(static_cast<double>(ammonia::SuperheatedEntropy(T, p, rho).value() / 1000), s, 1e-6);
                ++checked;
            }
    }
    EXPECT_GT(checked, 10);
}

// The reference equation's isotherms cross the liquid, the dome, the vapour
// and the supercritical region through its own states.
TEST(ChartLines, ReferenceIsothermsThroughTheEquationsStates) {
    struct State {
        double t, p;  // °C, bar
    };
    for (const State s : {State{20, 50}, State{20, 2}, State{-50, 150}, State{150, 150}, State{200, 0.5}}) {
        SCOPED_TRACE(std::to_string(s.t) + " °C, " + std::to_string(s.p) + " bar");
        const Isoline* line = FindLine(Reference(), LineKind::Isotherm, s.t);
        ASSERT_NE(line, nullptr);
        const double expected =
            static_cast<double>(eos::PropertiesTP(Real(s.t) + kKelvinOffset, Real(s.p) * 1e5L).h.value() / 1000);
        EXPECT_NEAR(Nearest(CrossingsAt(*line, s.p), expected), expected, 0.3);
    }
    // An isentrope of the liquid exists with the reference equation only.
    EXPECT_NE(FindLine(Reference(), LineKind::Isentrope, 1.0), nullptr);
    EXPECT_EQ(FindLine(Program(), LineKind::Isentrope, 1.0), nullptr);
}

// A reference isentrope that runs into the dome ends on the saturation line:
// at the pressure of the last point of its first piece the tables' s′ or s″
// is its entropy and h′ or h″ its enthalpy (liquid isentropes on the left, vapour ones on the
// right of the critical entropy).
TEST(ChartLines, ReferenceIsentropesEndOnTheSaturationLine) {
    const ammonia::SatProperties& sat = DataProperties();
    for (double s : {0.0, 1.0, 2.5, 5.5, 6.0, 6.25}) {
        SCOPED_TRACE(s);
        const Isoline* line = FindLine(Reference(), LineKind::Isentrope, s);
        ASSERT_NE(line, nullptr);
        ASSERT_FALSE(line->pieces.empty());
        // The line runs from the top of the chart down: the end of its first
        // piece is where it meets the dome.
        const ChartPoint end = line->pieces.front().back();
        const Real t = sat.SatTemperature(std::pow(10.0, end.y));
        const bool liquid = s < 4;
        const Real sSat = liquid ? sat.LiquidEntropy(t) : sat.VapourEntropy(t);
        const Real hSat = liquid ? sat.LiquidEnthalpy(t) : sat.VapourEnthalpy(t);
        // Within the tables' t(p) against their p(t) (some mK): a line that
        // stopped one pressure step early would miss by 0.01 kJ/(kg·K) or more.
        EXPECT_NEAR(static_cast<double>(sSat.value() / 1000), s, 5e-5);
        EXPECT_NEAR(end.h, static_cast<double>(hSat.value() / 1000), 0.02);
    }
}

// Without the tables (a failed load) the chart has no dome and no line that
// needs them, and nothing faults: only the vapour isotherms above the
// critical temperature remain, and the cursor reads p and h alone.
TEST(ChartLines, WithoutTablesOnlyWhatNeedsNone) {
    const ammonia::SatProperties empty;
    const ChartGeometry g = velmira::MakeChart(empty, ammonia::MakeProgramModel(empty), ',');
    for (const Isoline& line : g.lines) {
        EXPECT_TRUE(line.pieces.empty() || (line.kind == LineKind::Isotherm && line.value > 132)) << line.label;
    }
    EXPECT_NE(FindLine(g, LineKind::Isotherm, 150), nullptr);
    const auto state = velmira::StateAt(*ammonia::MakeProgramModel(empty), {1500, 0.5});
    EXPECT_FALSE(state.t || state.x || state.s);
}

TEST(ChartLines, LabelsUseTheSeparatorGiven) {
    const ChartGeometry point = velmira::MakeChart(DataProperties(), ProgramModel(), '.');
    EXPECT_EQ(FindLine(Program(), LineKind::Quality, 0.3)->label, "x = 0,3");
    EXPECT_EQ(FindLine(point, LineKind::Quality, 0.3)->label, "x = 0.3");
    EXPECT_EQ(FindLine(Program(), LineKind::Isentrope, 5.25)->label, "s = 5,25");
    EXPECT_EQ(FindLine(point, LineKind::Isentrope, 5.25)->label, "s = 5.25");
    EXPECT_EQ(FindLine(point, LineKind::Isotherm, -20)->label, "-20 °C");
}

// --- The cycle --------------------------------------------------------------

// The chart button and a click on the diagram open the chart with the
// cycle the window shows: h1 … h4 and both pressures as its labels read.
TEST(ChartCycle, TheCycleWindowHandsItsCycleToTheChart) {
    RecordingWindow w(velmira::MakeCycleWindow(DataProperties()), ',');
    w.Open();
    w.Click(velmira::kChartButton);
    auto opened = w.TakeOpened(velmira::kChartOpener);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(opened[0].has_value()) << "no cycle before the first press";

    w.Press();
    ASSERT_TRUE(w.Take().empty());
    for (const char* control : {velmira::kChartButton, "Image2"}) {
        SCOPED_TRACE(control);
        w.Click(control);
        opened = w.TakeOpened(velmira::kChartOpener);
        ASSERT_EQ(opened.size(), 1u);
        ASSERT_TRUE(opened[0].has_value());
        const velmira::ChartCycle& cycle = *opened[0];
        auto shown = [&](const char* label) { return static_cast<double>(ParseNumber(w.Text(label), ',').value()); };
        const char* enthalpies[4] = {"Label18", "Label20", "Label22", "Label24"};
        // The window shows five significant digits.
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(cycle.points[i].h, shown(enthalpies[i]), 0.05) << i + 1;
        EXPECT_NEAR(cycle.points[0].p, shown("Label5"), 0.0005);
        EXPECT_NEAR(cycle.points[3].p, shown("Label5"), 0.0005);
        EXPECT_NEAR(cycle.points[1].p, shown("Label7"), 0.0005);
        EXPECT_NEAR(cycle.points[2].p, shown("Label7"), 0.0005);
        EXPECT_NEAR(cycle.points[1].t, shown("Label14"), 0.005);
        ASSERT_TRUE(cycle.points[3].x.has_value());
        EXPECT_NEAR(*cycle.points[3].x, shown("Label16"), 0.0005);
        EXPECT_EQ(velmira::CyclePointText(cycle, 1, ','),
                  "1: p = " + w.Text("Label5") + " bar, t = -10,00 °C, h = " + w.Text("Label18") + " kJ/kg");
    }

    // A press that ends in a range message leaves no cycle to draw.
    w.Type("Edit3", "-1");
    w.Press();
    ASSERT_EQ(w.Take().size(), 1u);
    w.Click(velmira::kChartButton);
    opened = w.TakeOpened(velmira::kChartOpener);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_FALSE(opened[0].has_value());
}

// --- Labels -----------------------------------------------------------------

// A point inside an oriented label box (with a pixel of slack).
bool Inside(const velmira::LabelPlace& l, double x, double y, double slack = -0.5) {
    const double c = std::cos(l.angle), s = std::sin(l.angle);
    const double dx = x - l.x, dy = y - l.y;
    return std::fabs(dx * c + dy * s) < l.width / 2 + slack && std::fabs(-dx * s + dy * c) < l.height / 2 + slack;
}

// Labels lie within the plot, on their own line, clear of each other, of
// the line ends and of the cycle's points, at the full view and zoomed in.
TEST(ChartLabels, PlacedClearOfEachOtherAndOfLineEnds) {
    const ChartGeometry& g = Program();
    std::vector<double> widths;
    for (const Isoline& line : g.lines) widths.push_back(line.label.empty() ? 0 : 7.0 * line.label.size());
    const std::vector<ChartPoint> cycle = {{1447, 0.28}, {1707, 1.13}, {540, 1.13}, {540, 0.28}};
    for (const velmira::ChartRange& range :
         {velmira::FullRange(), velmira::Zoomed(velmira::FullRange(), 3, {1200, 0.5})}) {
        const auto view = velmira::MapRange(range, 80, 20, 1100, 720);
        const auto places = velmira::PlaceLabels(g.lines, widths, 14, view, 80, 20, 1180, 740, cycle);
        EXPECT_GE(places.size(), 12u);
        for (std::size_t a = 0; a < places.size(); ++a) {
            const auto& l = places[a];
            EXPECT_TRUE(std::isfinite(l.x) && std::isfinite(l.y) && std::isfinite(l.angle));
            EXPECT_LE(std::fabs(l.angle), std::numbers::pi / 2 + 1e-12);
            EXPECT_GE(l.x - l.width / 2 * std::fabs(std::cos(l.angle)), 80 - 1e-6);
            EXPECT_LE(l.x + l.width / 2 * std::fabs(std::cos(l.angle)), 1180 + 1e-6);
            // On its own line: the line passes within a pixel of the centre.
            double nearest = 1e300;
            for (const auto& piece : g.lines[l.line].pieces)
                for (std::size_t i = 1; i < piece.size(); ++i) {
                    const double x0 = view.X(piece[i - 1].h), y0 = view.Y(piece[i - 1].y);
                    const double x1 = view.X(piece[i].h), y1 = view.Y(piece[i].y);
                    const double len2 = (x1 - x0) * (x1 - x0) + (y1 - y0) * (y1 - y0);
                    const double f = len2 > 0 ? std::clamp(((l.x - x0) * (x1 - x0) + (l.y - y0) * (y1 - y0)) / len2, 0.0, 1.0) : 0;
                    nearest = std::min(nearest, std::hypot(x0 + f * (x1 - x0) - l.x, y0 + f * (y1 - y0) - l.y));
                }
            EXPECT_LT(nearest, 1.0) << g.lines[l.line].label;
            for (const Isoline& line : g.lines)
                for (const auto& piece : line.pieces)
                    for (const ChartPoint& end : {piece.front(), piece.back()})
                        EXPECT_FALSE(Inside(l, view.X(end.h), view.Y(end.y))) << g.lines[l.line].label;
            for (const ChartPoint& point : cycle) EXPECT_FALSE(Inside(l, view.X(point.h), view.Y(point.y)));
            // No other label's centre or corners inside this one.
            for (std::size_t b = a + 1; b < places.size(); ++b) {
                const auto& o = places[b];
                const double c = std::cos(o.angle), s = std::sin(o.angle);
                for (double u : {-0.5, 0.0, 0.5})
                    for (double v : {-0.5, 0.0, 0.5})
                        EXPECT_FALSE(Inside(l, o.x + u * o.width * c - v * o.height * s,
                                            o.y + u * o.width * s + v * o.height * c))
                            << g.lines[l.line].label << " / " << g.lines[o.line].label;
            }
        }
    }
}

// --- View -------------------------------------------------------------------

TEST(ChartView, ZoomAndPanStayFiniteAndWithinLimits) {
    const velmira::ChartRange full = velmira::FullRange();
    velmira::ChartRange r = full;
    for (int i = 0; i < 400; ++i) r = velmira::Zoomed(r, 1e6, {1e300, -1e300});
    for (const velmira::ChartRange& range :
         {r, velmira::Zoomed(full, 1e-300, {0, 0}), velmira::Zoomed(full, NAN, {0, 0}),
          velmira::Zoomed(full, 2, {NAN, 0}), velmira::Panned(full, 1e308, -1e308), velmira::Panned(full, INFINITY, 0)}) {
        for (double v : {range.hMin, range.hMax, range.yMin, range.yMax}) EXPECT_TRUE(std::isfinite(v));
        EXPECT_GT(range.hMax - range.hMin, 1e-3 * (full.hMax - full.hMin) * 0.999);
        EXPECT_LE(range.hMax - range.hMin, 10 * (full.hMax - full.hMin) * 1.001);
        EXPECT_GT(range.yMax - range.yMin, 0);
        // Some of the chart stays in view.
        EXPECT_LT(range.hMin, full.hMax);
        EXPECT_GT(range.hMax, full.hMin);
        EXPECT_LT(range.yMin, full.yMax);
        EXPECT_GT(range.yMax, full.yMin);
    }
    // Zooming keeps the point under the cursor in place.
    const velmira::ChartRange z = velmira::Zoomed(full, 2, {500, 1});
    EXPECT_NEAR((500 - z.hMin) / (z.hMax - z.hMin), (500 - full.hMin) / (full.hMax - full.hMin), 1e-12);
}

// --- Cursor -----------------------------------------------------------------

TEST(ChartCursor, StateUnderTheCursor) {
    const ammonia::SatProperties& sat = DataProperties();
    // Two-phase: the saturation temperature and the quality.
    const double p = static_cast<double>(sat.SatPressure(-10).value() / 1e5);
    const double hl = static_cast<double>(sat.LiquidEnthalpy(-10).value() / 1000);
    const double hv = static_cast<double>(sat.VapourEnthalpy(-10).value() / 1000);
    for (const ammonia::VapourModelPtr& model : {ProgramModel(), ReferenceModel()}) {
        const bool program = model == ProgramModel() || !model->CoversLiquid();
        const auto wet = velmira::StateAt(*model, {(hl + hv) / 2, std::log10(p)});
        ASSERT_TRUE(wet.t && wet.x);
        // The tables' pressure and temperature splines agree within 1e-3 K.
        EXPECT_NEAR(*wet.t, -10, program ? 1e-3 : 0.1);
        EXPECT_NEAR(*wet.x, 0.5, program ? 1e-5 : 0.01);
        EXPECT_FALSE(wet.s);
    }
    // Superheated vapour: the model's temperature and entropy.
    const Real T = 50 + kKelvinOffset, pa = 5e5L;
    const Real rho = ammonia::SuperheatedDensity(T, pa);
    const double h = static_cast<double>(ammonia::SuperheatedEnthalpy(T, pa, rho).value() / 1000);
    const auto vapour = velmira::StateAt(*ProgramModel(), {h, std::log10(5.0)});
    ASSERT_TRUE(vapour.t && vapour.s);
    EXPECT_NEAR(*vapour.t, 50, 1e-6);
    EXPECT_NEAR(*vapour.s, static_cast<double>(ammonia::SuperheatedEntropy(T, pa, rho).value() / 1000), 1e-9);
    EXPECT_FALSE(vapour.x);
    const std::string text = velmira::CursorText(vapour, ',');
    EXPECT_EQ(text.rfind("p = 5,000 bar   h = ", 0), 0u) << text;
    EXPECT_NE(text.find("t = 50,0 °C"), std::string::npos) << text;
    EXPECT_EQ(text.find('.'), std::string::npos) << text;
    // Beyond the model's region (above 170 °C) and in the liquid: p and h only.
    for (const ChartPoint at : {ChartPoint{2050, std::log10(5.0)}, ChartPoint{hl - 50, std::log10(p)}}) {
        const auto state = velmira::StateAt(*ProgramModel(), at);
        EXPECT_FALSE(state.t || state.x || state.s);
    }
    // The reference equation covers the liquid.
    const auto liquid = velmira::StateAt(*ReferenceModel(), {hl - 50, std::log10(p)});
    EXPECT_TRUE(liquid.t && liquid.s && !liquid.x);
    // Nonsense coordinates give nothing, and no fault.
    const auto none = velmira::StateAt(*ProgramModel(), {NAN, 1e300});
    EXPECT_FALSE(none.t || none.x || none.s);
}

// On the reference the read-out of a single-phase state gives η and λ of the
// reference correlations at its (p, h) state; on the program's model, in the
// two-phase region and beyond the range, none.
TEST(ChartCursor, ViscosityAndConductivityOnTheReference) {
    struct Case {
        double t;    // °C
        double bar;  // the state at (t, p) on the reference, put under the cursor by its h
    };
    for (const Case c : {Case{50, 5}, Case{20, 50}, Case{150, 150}, Case{-70, 0.5}}) {
        SCOPED_TRACE(std::to_string(c.t) + " °C, " + std::to_string(c.bar) + " bar");
        const eos::Transport expected = eos::TransportTP(c.t + kKelvinOffset, c.bar * 1e5);
        const double h = static_cast<double>(expected.state.h.value() / 1000);
        const auto state = velmira::StateAt(*ReferenceModel(), {h, std::log10(c.bar)});
        ASSERT_TRUE(state.t && state.eta && state.lambda);
        EXPECT_NEAR(*state.t, c.t, 1e-6);
        // The cursor's p and h are doubles: its state within their rounding.
        EXPECT_NEAR(*state.eta, static_cast<double>(expected.eta.value() * 1e6), 1e-9 * *state.eta);
        EXPECT_NEAR(*state.lambda, static_cast<double>(expected.lambda.value() * 1e3), 1e-9 * *state.lambda);
        const std::string text = velmira::CursorText(state, ',');
        EXPECT_NE(text.find("   η = "), std::string::npos) << text;
        EXPECT_NE(text.find("·10⁻⁶ Pa·s   λ = "), std::string::npos) << text;
        EXPECT_EQ(text.find('.'), std::string::npos) << text;
    }
    // Four significant digits: 9,199·10⁻⁶ Pa·s and 22,61·10⁻³ W/(m·K) at
    // 0 °C and 1 bar (tests/independent/reference.py).
    velmira::CursorState shown;
    shown.p = 1;
    shown.h = 1492.5;
    shown.eta = 9.19879;
    shown.lambda = 22.6065;
    EXPECT_EQ(velmira::CursorText(shown, ','),
              "p = 1,000 bar   h = 1492,5 kJ/kg   η = 9,199·10⁻⁶ Pa·s   λ = 22,61·10⁻³ W/(m·K)");
    shown.lambda = 2.5e6;  // at the critical point
    EXPECT_NE(velmira::CursorText(shown, '.').find("λ = 2500000·10⁻³ W/(m·K)"), std::string::npos);
    // The program's model and the two-phase region: none.
    const ammonia::SatProperties& sat = DataProperties();
    const Real T = 50 + kKelvinOffset, pa = 5e5L;
    const Real rho = ammonia::SuperheatedDensity(T, pa);
    const double h = static_cast<double>(ammonia::SuperheatedEnthalpy(T, pa, rho).value() / 1000);
    const auto program = velmira::StateAt(*ProgramModel(), {h, std::log10(5.0)});
    ASSERT_TRUE(program.s);
    EXPECT_FALSE(program.eta || program.lambda);
    const double p = static_cast<double>(sat.SatPressure(-10).value() / 1e5);
    const double hm = static_cast<double>((sat.LiquidEnthalpy(-10) + sat.VapourEnthalpy(-10)).value() / 2000);
    const auto wet = velmira::StateAt(*ReferenceModel(), {hm, std::log10(p)});
    ASSERT_TRUE(wet.x);
    EXPECT_FALSE(wet.eta || wet.lambda);
}

}  // namespace
}  // namespace r717::test
