#include "velmira/chart.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/number_text.h"
#include "common/units.h"
#include "ammonia/eos/eos.h"
#include "common/working.h"
#include "velmira/cycle_diagram.h"

namespace r717::velmira {

namespace {

constexpr int kDomeSteps = 120;       // temperatures of the dome and the quality lines
constexpr int kVapourPoints = 48;     // pressures of a vapour isotherm (more where it bends)
constexpr int kIsentropePoints = 48;  // pressures of an isentrope
constexpr int kLiquidPoints = 40;     // pressures of the liquid of an isotherm (more where it bends)
constexpr double kIsothermTMin = -70, kIsothermTMax = 200;  // °C
constexpr double kIsentropeSMin = -0.5, kIsentropeSMax = 9.0;  // kJ/(kg·K)

double Log(double pBar) { return std::log10(pBar); }
ChartPoint Point(Real h, Real p) {  // J/kg, Pa
    return {static_cast<double>((h * units::kJ.fromBase).value()),
            Log(static_cast<double>((p * units::bar.fromBase).value()))};
}

// The pressures from `high` down to `low` (bar), evenly on the logarithmic
// scale, both ends included.
std::vector<double> Pressures(double high, double low, int count) {
    std::vector<double> p;
    const double a = Log(high), b = Log(low);
    for (int i = 0; i < count; ++i)
        p.push_back(i == 0 ? high : i == count - 1 ? low : std::pow(10.0, a + (b - a) * i / (count - 1)));
    return p;
}

// Collects the points of a line into pieces: a state left out ends a piece.
class Pieces {
public:
    void Add(ChartPoint point) { current_.push_back(point); }
    void Break() {
        if (current_.size() >= 2) pieces_.push_back(std::move(current_));
        current_.clear();
    }
    std::vector<Polyline> Take() {
        Break();
        return std::move(pieces_);
    }

private:
    Polyline current_;
    std::vector<Polyline> pieces_;
};

// A line through the states at the pressures given (bar, falling), with
// states between two neighbours added where the straight piece between
// them would miss the state halfway (in log p) by more than kBendTolerance
// in enthalpy; at most kBendDepth halvings of each interval.
constexpr double kBendTolerance = 0.1;  // kJ/kg
constexpr int kBendDepth = 5;
template <typename Eval>
void Sample(Pieces& pieces, const std::vector<double>& pressures, const Eval& eval) {
    ChartPoint previous;
    bool joined = false;  // a state before this one in the same piece
    auto refine = [&](auto& self, ChartPoint a, ChartPoint b, int depth) -> void {
        if (depth == 0) return;
        const double y = (a.y + b.y) / 2;
        const std::optional<ChartPoint> mid = eval(std::pow(10.0, y));
        if (!mid || std::fabs(mid->h - (a.h + b.h) / 2) <= kBendTolerance) return;
        self(self, a, *mid, depth - 1);
        pieces.Add(*mid);
        self(self, *mid, b, depth - 1);
    };
    for (double pBar : pressures) {
        const std::optional<ChartPoint> point = eval(pBar);
        if (!point) {
            pieces.Break();
            joined = false;
            continue;
        }
        if (joined) refine(refine, previous, *point, kBendDepth);
        pieces.Add(*point);
        previous = *point;
        joined = true;
    }
}

std::string Fixed(double value, int decimals, char sep) { return FormatFixed(value, 15, decimals, sep); }

// ---------------------------------------------------------------------------
// The isotherms and isentropes of a vapour model.

// The pressures (bar) of the model's vapour on the chart: its validity
// region within the chart's.
struct PressureSpan {
    double high = 0, low = 0;
};
PressureSpan VapourPressures(const ammonia::VapourModel& model) {
    const ammonia::ModelRange& range = model.Validity();
    return {std::min(kChartPMax, static_cast<double>(range.pMax)),
            std::max(kChartPMin, static_cast<double>(range.pMin))};
}

// The model's state at T (K) and p (bar) where it holds, as a chart point.
std::optional<ChartPoint> ModelPoint(const ammonia::VapourModel& model, Real T, double pBar) {
    try {
        const Real p = Real(pBar) * units::bar.toBase;
        if (!model.Validity().Contains(T - kKelvinOffset, Real(pBar))) return std::nullopt;
        Working none;
        return Point(model.StateTP(T, p, none).h, p);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

// An isotherm: below the critical temperature the liquid from the top of the
// chart down to the saturation pressure (a model without liquid gives the
// saturated liquid's enthalpy: a vertical line), across the dome, and the
// vapour down to the bottom; above it one fluid phase over the whole range.
// A model gives the vapour only within its validity region.
void AddIsotherm(Isoline& line, const ammonia::VapourModel& model) {
    Pieces pieces;
    const Real t = line.value;
    const Real T = t + kKelvinOffset;
    const PressureSpan span = VapourPressures(model);
    const bool vapourHolds = model.Validity().ContainsTemperature(t) && span.high > span.low;
    auto vapour = [&](double pBar) { return ModelPoint(model, T, pBar); };
    if (const std::optional<ammonia::SaturatedStates> sat = model.SaturationAtT(t)) {
        const double pSat = static_cast<double>(sat->p.value() * units::bar.fromBase);
        try {
            if (pSat < kChartPMax) {
                auto liquid = Pressures(kChartPMax, pSat, kLiquidPoints);
                liquid.pop_back();
                Sample(pieces, liquid, [&](double pBar) -> std::optional<ChartPoint> {
                    try {
                        const Real p = Real(pBar) * units::bar.toBase;
                        return Point(model.LiquidEnthalpy(t, p, false).value, p);
                    } catch (const CalcError&) {
                        return std::nullopt;
                    }
                });
            }
            pieces.Add(Point(sat->hLiquid, sat->p));
            pieces.Add(Point(sat->hVapour, sat->p));
        } catch (const CalcError&) {
        }
        pieces.Break();
        if (vapourHolds && pSat > span.low)
            Sample(pieces, Pressures(std::min(pSat, span.high), span.low, kVapourPoints), vapour);
    } else if (T >= model.CriticalTemperature() && vapourHolds) {
        Sample(pieces, Pressures(span.high, span.low, 2 * kVapourPoints), vapour);
    }
    line.pieces = pieces.Take();
}

// The pressures of the reference isentropes, each with the saturated
// entropies from the tables where they reach: a point well inside the dome is
// a break in the line without a solve (the equation finds the dome only by
// closing its bracket on the saturation temperature, a hundred times the
// work of a point outside it). Points within kDomeMargin of s′ or s″ are
// left to the equation.
struct IsentropePressure {
    double pBar;
    bool dome = false;
    double t = 0;                     // saturation temperature, °C
    double sLiquid = 0, sVapour = 0;  // kJ/(kg·K)
};
constexpr double kDomeMargin = 1e-3;  // kJ/(kg·K)

std::vector<IsentropePressure> IsentropePressures(const ammonia::SatProperties& properties,
                                                  const ammonia::VapourModel& model) {
    std::vector<IsentropePressure> out;
    const PressureSpan span = VapourPressures(model);
    for (double pBar : Pressures(span.high, span.low, kIsentropePoints)) {
        IsentropePressure at{pBar};
        try {
            const Real t = properties.SatTemperature(pBar);
            at.t = static_cast<double>(t.value());
            at.sLiquid = static_cast<double>((properties.LiquidEntropy(t) * units::kJ.fromBase).value());
            at.sVapour = static_cast<double>((properties.VapourEntropy(t) * units::kJ.fromBase).value());
            at.dome = true;
        } catch (const CalcError&) {
            // Beyond the tables' pressures, or no tables: the equation decides.
        }
        out.push_back(at);
    }
    return out;
}

bool InsideDome(const IsentropePressure& at, double s) {
    return at.dome && s > at.sLiquid + kDomeMargin && s < at.sVapour - kDomeMargin;
}

// Where the isentrope s meets the saturation line between a pressure where
// it lies outside the dome and one where it lies inside, from the tables:
// the saturated liquid with s′(t) = s, or the saturated vapour with
// s″(t) = s, by bisection on t between the two saturation temperatures.
// A vapour crossing is drawn only where the model's own vapour there has the
// entropy of the line (a model that does not meet the tables' saturation
// line exactly ends the line at its last point instead).
constexpr int kCrossingHalvings = 40;
constexpr double kCrossingTolerance = 1e-5;  // kJ/(kg·K)
std::optional<ChartPoint> DomeCrossing(const ammonia::SatProperties& properties, const ammonia::VapourModel& model,
                                       double s, const IsentropePressure& outside, const IsentropePressure& inside) {
    if (!outside.dome || !inside.dome) return std::nullopt;
    const bool liquid = s <= outside.sLiquid;
    try {
        const auto entropy = [&](double t) {
            const Real value = liquid ? properties.LiquidEntropy(t) : properties.VapourEntropy(t);
            return static_cast<double>((value * units::kJ.fromBase).value());
        };
        double out = outside.t, in = inside.t;
        for (int i = 0; i < kCrossingHalvings; ++i) {
            const double mid = (out + in) / 2;
            const bool dome = liquid ? entropy(mid) < s : entropy(mid) > s;
            (dome ? in : out) = mid;
        }
        const double t = (out + in) / 2;
        const Real p = properties.SatPressure(t);
        if (!liquid) {
            Working none;
            const Real sModel = model.SuctionState(Real(t) + kKelvinOffset, p, true, none).s * units::kJ.fromBase;
            if (!(std::fabs(static_cast<double>(sModel.value()) - s) <= kCrossingTolerance)) return std::nullopt;
        }
        return Point(liquid ? properties.LiquidEnthalpy(t) : properties.VapourEnthalpy(t), p);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

// An isentrope: the model's vapour (or liquid) at each pressure where it
// holds; a point well inside the dome of the tables is a break, and the line
// ends on the saturation line where it enters the dome.
void AddIsentrope(Isoline& line, const ammonia::VapourModel& model, const ammonia::SatProperties& properties,
                  const std::vector<IsentropePressure>& pressures) {
    Pieces pieces;
    const Real s = Real(line.value) * units::kJ.toBase;
    const IsentropePressure* drawn = nullptr;  // the last pressure with a point on the line
    const IsentropePressure* skipped = nullptr;  // the last one inside the dome
    for (const IsentropePressure& at : pressures) {
        if (InsideDome(at, line.value)) {
            // The line ends on the saturation line.
            if (drawn) {
                if (auto crossing = DomeCrossing(properties, model, line.value, *drawn, at)) pieces.Add(*crossing);
            }
            pieces.Break();
            drawn = nullptr;
            skipped = &at;
            continue;
        }
        try {
            const Real p = Real(at.pBar) * units::bar.toBase;
            const ammonia::VapourState state = model.StatePS(p, s);
            if (!model.Validity().Contains(state.T - kKelvinOffset, Real(at.pBar))) throw CalcError("");
            const ChartPoint point = Point(state.h, p);
            // The line leaves the dome: it starts on the saturation line.
            if (skipped) {
                if (auto crossing = DomeCrossing(properties, model, line.value, at, *skipped)) pieces.Add(*crossing);
            }
            pieces.Add(point);
            drawn = &at;
        } catch (const CalcError&) {
            pieces.Break();
            drawn = nullptr;
        }
        skipped = nullptr;
    }
    line.pieces = pieces.Take();
}

}  // namespace

ChartGeometry MakeChart(const ammonia::SatProperties& properties, ammonia::VapourModelPtr modelPtr, char sep) {
    ChartGeometry chart;
    chart.model = std::move(modelPtr);
    const ammonia::VapourModel& model = *chart.model;
    const DomeRange range = TablesDomeRange(properties);
    const std::vector<DomePoint> dome = SaturationDome(properties, range, kDomeSteps);

    // The critical point of the reference equation closes the dome.
    try {
        const eos::State c = eos::StateTRho(Real(eos::kCriticalTemperature), Real(eos::kCriticalDensity));
        chart.critical = Point(c.h, c.p);
        chart.hasCritical = true;
    } catch (const CalcError&) {
    }
    Isoline domeLine{LineKind::Dome, 0, "", {}};
    if (!dome.empty()) {
        Polyline points;
        for (const DomePoint& d : dome) points.push_back(Point(d.hLiquid, d.p));
        if (chart.hasCritical) points.push_back(chart.critical);
        for (auto it = dome.rbegin(); it != dome.rend(); ++it) points.push_back(Point(it->hVapour, it->p));
        domeLine.pieces.push_back(std::move(points));
    }
    chart.lines.push_back(std::move(domeLine));

    for (int i = 1; i <= 9; ++i) {
        const double x = i / 10.0;
        Isoline line{LineKind::Quality, x, "x = " + Fixed(x, 1, sep), {}};
        Polyline points;
        for (const DomePoint& d : dome)
            points.push_back(Point(Real(d.hLiquid) + (Real(d.hVapour) - Real(d.hLiquid)) * Real(x), d.p));
        if (points.size() >= 2) line.pieces.push_back(std::move(points));
        chart.lines.push_back(std::move(line));
    }

    for (double t = kIsothermTMin; t <= kIsothermTMax + 1e-9; t += kIsothermStep) {
        Isoline line{LineKind::Isotherm, t, Fixed(t, 0, sep) + " °C", {}};
        AddIsotherm(line, model);
        if (!line.pieces.empty()) chart.lines.push_back(std::move(line));
    }
    const int sCount = static_cast<int>(std::lround((kIsentropeSMax - kIsentropeSMin) / kIsentropeStep));
    const std::vector<IsentropePressure> isentropePressures = IsentropePressures(properties, model);
    for (int i = 0; i <= sCount; ++i) {
        const double s = kIsentropeSMin + i * kIsentropeStep;
        Isoline line{LineKind::Isentrope, s, "s = " + Fixed(s, 2, sep), {}};
        AddIsentrope(line, model, properties, isentropePressures);
        if (!line.pieces.empty()) chart.lines.push_back(std::move(line));
    }
    return chart;
}

// ---------------------------------------------------------------------------
// The cycle.

ChartCycle MakeChartCycle(const CycleResult& cycle, ammonia::VapourModelPtr model) {
    const Real t0 = cycle.inputs.t0;
    auto kJ = [&](CycleQuantity q) { return static_cast<double>((cycle[q] * units::kJ.fromBase).value()); };
    const double p0 = static_cast<double>((cycle.p0 * units::bar.fromBase).value());
    const double pk = static_cast<double>((cycle.pk * units::bar.fromBase).value());
    ChartCycle c;
    c.model = std::move(model);
    c.points = {
        {kJ(CycleQuantity::H1), p0, static_cast<double>(cycle.T1.value() - kKelvinOffset), {}},
        {kJ(CycleQuantity::H2), pk, static_cast<double>(cycle[CycleQuantity::DischargeTemperature].value()), {}},
        {kJ(CycleQuantity::H3), pk, static_cast<double>(cycle.t3.value()), {}},
        {kJ(CycleQuantity::H4), p0, static_cast<double>(t0.value()),
         static_cast<double>(cycle[CycleQuantity::Quality4].value())},
    };
    c.path = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    c.name = "obieg 1–2–3–4";
    return c;
}

ChartCycle MakeTwoStageChartCycle(const TwoStageResult& cycle, ammonia::VapourModelPtr model) {
    using Q = TwoStageQuantity;
    auto value = [&](Q q, Unit unit = units::one) {
        return static_cast<double>((cycle[q] * unit.fromBase).value());
    };
    const double p0 = value(Q::P0, units::bar), pm = value(Q::Pm, units::bar), pk = value(Q::Pk, units::bar);
    const double t0 = static_cast<double>(cycle.inputs.t0.value()), tm = value(Q::Tm);
    ChartCycle c;
    c.model = std::move(model);
    c.points = {
        {value(Q::H1, units::kJ), p0, static_cast<double>(cycle.T1.value() - kKelvinOffset), {}},
        {value(Q::H2, units::kJ), pm, value(Q::T2), {}},
        {value(Q::H3, units::kJ), pm, tm, {}},
        {value(Q::H4, units::kJ), pk, value(Q::T4), {}},
        {value(Q::H5, units::kJ), pk, static_cast<double>(cycle.liquid5.T.value() - kKelvinOffset), {}},
        {value(Q::H6, units::kJ), pm, tm, static_cast<double>(cycle.x6.value())},
        {value(Q::H7, units::kJ), pm, tm, {}},
        {value(Q::H8, units::kJ), p0, t0, static_cast<double>(cycle.x8.value())},
    };
    for (int i = 1; i <= 8; ++i) c.path.emplace_back(i, i % 8 + 1);
    c.name = "obieg dwustopniowy 1–…–8";
    // As the two-stage window writes them.
    c.format = {7, 4, 7, 2, 7, 2, 5, 3};
    return c;
}

std::string CyclePointText(const ChartCycle& cycle, int point, char sep) {
    const CyclePointState& s = cycle.points[static_cast<std::size_t>(point - 1)];
    const PointFormat& f = cycle.format;
    // As the cycle window shows them.
    std::string text = std::to_string(point) + ": p = " + FormatFixed(s.p, f.pPrecision, f.pDecimals, sep) +
                       " bar, t = " + FormatFixed(s.t, f.tPrecision, f.tDecimals, sep) +
                       " °C, h = " + FormatFixed(s.h, f.hPrecision, f.hDecimals, sep) + " kJ/kg";
    if (s.x) text += ", x = " + FormatFixed(*s.x, f.xPrecision, f.xDecimals, sep);
    return text;
}

// ---------------------------------------------------------------------------
// The view.

ChartRange FullRange() {
    return {kChartHMin, kChartHMax, Log(kChartPMin), Log(kChartPMax)};
}

ViewTransform MapRange(const ChartRange& r, double left, double top, double width, double height) {
    ViewTransform v;
    v.sx = width / (r.hMax - r.hMin);
    v.ox = left - v.sx * r.hMin;
    v.sy = -height / (r.yMax - r.yMin);
    v.oy = top - v.sy * r.yMax;
    return v;
}

namespace {
// One axis of a range: its span kept between the limits and its interval
// overlapping the full one.
void Confine(double& low, double& high, double fullLow, double fullHigh) {
    const double full = fullHigh - fullLow;
    double span = std::clamp(high - low, 1e-3 * full, 10 * full);
    const double mid = (low + high) / 2;
    low = mid - span / 2;
    high = mid + span / 2;
    if (low > fullHigh - 0.05 * span) low = fullHigh - 0.05 * span, high = low + span;
    if (high < fullLow + 0.05 * span) high = fullLow + 0.05 * span, low = high - span;
}
bool Finite(const ChartRange& r) {
    return std::isfinite(r.hMin) && std::isfinite(r.hMax) && std::isfinite(r.yMin) && std::isfinite(r.yMax);
}
}  // namespace

ChartRange Zoomed(const ChartRange& range, double factor, ChartPoint at) {
    if (!(factor > 0) || !std::isfinite(factor) || !std::isfinite(at.h) || !std::isfinite(at.y)) return range;
    ChartRange r = range;
    r.hMin = at.h - (at.h - range.hMin) / factor;
    r.hMax = at.h + (range.hMax - at.h) / factor;
    r.yMin = at.y - (at.y - range.yMin) / factor;
    r.yMax = at.y + (range.yMax - at.y) / factor;
    const ChartRange full = FullRange();
    Confine(r.hMin, r.hMax, full.hMin, full.hMax);
    Confine(r.yMin, r.yMax, full.yMin, full.yMax);
    return Finite(r) ? r : range;
}

ChartRange Panned(const ChartRange& range, double dh, double dy) {
    if (!std::isfinite(dh) || !std::isfinite(dy)) return range;
    ChartRange r{range.hMin + dh, range.hMax + dh, range.yMin + dy, range.yMax + dy};
    const ChartRange full = FullRange();
    Confine(r.hMin, r.hMax, full.hMin, full.hMax);
    Confine(r.yMin, r.yMax, full.yMin, full.yMax);
    return Finite(r) ? r : range;
}

// ---------------------------------------------------------------------------
// Labels.

namespace {

struct Box {  // an oriented rectangle: centre, unit axis, half sizes
    double cx, cy, ux, uy, hw, hh;
    bool Contains(double x, double y) const {
        const double dx = x - cx, dy = y - cy;
        return std::fabs(dx * ux + dy * uy) <= hw && std::fabs(-dx * uy + dy * ux) <= hh;
    }
    void Corners(double out[4][2]) const {
        const double vx = -uy, vy = ux;
        const int sa[4] = {1, 1, -1, -1}, sb[4] = {1, -1, -1, 1};
        for (int i = 0; i < 4; ++i) {
            out[i][0] = cx + sa[i] * hw * ux + sb[i] * hh * vx;
            out[i][1] = cy + sa[i] * hw * uy + sb[i] * hh * vy;
        }
    }
};

// Separating axes of two oriented rectangles.
bool Overlap(const Box& a, const Box& b) {
    const double axes[4][2] = {{a.ux, a.uy}, {-a.uy, a.ux}, {b.ux, b.uy}, {-b.uy, b.ux}};
    double ca[4][2], cb[4][2];
    a.Corners(ca);
    b.Corners(cb);
    for (const auto& axis : axes) {
        double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
        for (int i = 0; i < 4; ++i) {
            const double pa = ca[i][0] * axis[0] + ca[i][1] * axis[1];
            const double pb = cb[i][0] * axis[0] + cb[i][1] * axis[1];
            minA = std::min(minA, pa), maxA = std::max(maxA, pa);
            minB = std::min(minB, pb), maxB = std::max(maxB, pb);
        }
        if (maxA < minB || maxB < minA) return false;
    }
    return true;
}

struct ScreenPiece {
    std::vector<double> x, y, length;  // points and the length along the piece up to each
};

// The point at a length along a piece.
void At(const ScreenPiece& piece, double at, double& x, double& y) {
    const auto& L = piece.length;
    at = std::clamp(at, 0.0, L.back());
    std::size_t i = std::upper_bound(L.begin(), L.end(), at) - L.begin();
    if (i == 0) i = 1;
    if (i >= L.size()) i = L.size() - 1;
    const double seg = L[i] - L[i - 1];
    const double f = seg > 0 ? (at - L[i - 1]) / seg : 0;
    x = piece.x[i - 1] + f * (piece.x[i] - piece.x[i - 1]);
    y = piece.y[i - 1] + f * (piece.y[i] - piece.y[i - 1]);
}

}  // namespace

std::vector<LabelPlace> PlaceLabels(const std::vector<Isoline>& lines, const std::vector<double>& widths,
                                    double height, const ViewTransform& view, double left, double top,
                                    double right, double bottom, const std::vector<ChartPoint>& extra) {
    std::vector<LabelPlace> placed;
    std::vector<Box> boxes;
    // The ends of the lines and the extra points: no label covers them.
    std::vector<std::pair<double, double>> ends;
    auto keepEnd = [&](double x, double y) {
        if (x >= left - 50 && x <= right + 50 && y >= top - 50 && y <= bottom + 50) ends.emplace_back(x, y);
    };
    for (const Isoline& line : lines)
        for (const Polyline& piece : line.pieces) {
            keepEnd(view.X(piece.front().h), view.Y(piece.front().y));
            keepEnd(view.X(piece.back().h), view.Y(piece.back().y));
        }
    for (const ChartPoint& p : extra) keepEnd(view.X(p.h), view.Y(p.y));

    static constexpr double kFractions[] = {0.5, 0.35, 0.65, 0.2, 0.8, 0.42, 0.58, 0.27, 0.73, 0.1, 0.9};
    for (std::size_t i = 0; i < lines.size() && i < widths.size(); ++i) {
        const double w = widths[i];
        if (!(w > 0) || !std::isfinite(w)) continue;
        // The visible pieces, longest first.
        std::vector<ScreenPiece> pieces;
        for (const Polyline& piece : lines[i].pieces) {
            ScreenPiece s;
            double length = 0;
            for (const ChartPoint& p : piece) {
                const double x = view.X(p.h), y = view.Y(p.y);
                if (!std::isfinite(x) || !std::isfinite(y)) continue;
                if (!s.x.empty()) length += std::hypot(x - s.x.back(), y - s.y.back());
                s.x.push_back(x), s.y.push_back(y), s.length.push_back(length);
            }
            if (s.x.size() >= 2 && length > w) pieces.push_back(std::move(s));
        }
        std::sort(pieces.begin(), pieces.end(),
                  [](const ScreenPiece& a, const ScreenPiece& b) { return a.length.back() > b.length.back(); });
        bool done = false;
        for (const ScreenPiece& piece : pieces) {
            const double total = piece.length.back();
            for (double f : kFractions) {
                const double at = f * total;
                if (at < w / 2 || at > total - w / 2) continue;
                double cx, cy, x0, y0, x1, y1;
                At(piece, at, cx, cy);
                At(piece, at - w / 2, x0, y0);
                At(piece, at + w / 2, x1, y1);
                double dx = x1 - x0, dy = y1 - y0;
                const double chord = std::hypot(dx, dy);
                // A bend within the label: the text would leave its line.
                if (!(chord > 0.85 * w)) continue;
                dx /= chord, dy /= chord;
                if (dx < 0 || (dx == 0 && dy > 0)) dx = -dx, dy = -dy;
                const Box box{cx, cy, dx, dy, w / 2 + 2, height / 2 + 1};
                double corners[4][2];
                box.Corners(corners);
                bool inside = true;
                for (const auto& c : corners)
                    inside = inside && c[0] >= left && c[0] <= right && c[1] >= top && c[1] <= bottom;
                if (!inside) continue;
                bool free = true;
                for (const auto& e : ends)
                    if (box.Contains(e.first, e.second)) {
                        free = false;
                        break;
                    }
                for (std::size_t b = 0; free && b < boxes.size(); ++b) free = !Overlap(box, boxes[b]);
                if (!free) continue;
                boxes.push_back(box);
                placed.push_back({static_cast<int>(i), cx, cy, std::atan2(dy, dx), w, height});
                done = true;
                break;
            }
            if (done) break;
        }
    }
    return placed;
}

// ---------------------------------------------------------------------------
// The cursor.

namespace {

// The state of the model at p and h: two-phase between its saturated liquid
// and vapour, else its single-phase state where it holds.
void ModelState(const ammonia::VapourModel& model, CursorState& state) {
    const Real p = Real(state.p) * units::bar.toBase;
    const Real h = Real(state.h) * units::kJ.toBase;
    if (const std::optional<ammonia::SaturatedStates> sat = model.SaturationAtP(p)) {
        if (h >= sat->hLiquid && h <= sat->hVapour) {
            state.t = static_cast<double>(sat->t.value());
            state.x = static_cast<double>(((h - sat->hLiquid) / (sat->hVapour - sat->hLiquid)).value());
            return;
        }
    }
    try {
        const ammonia::VapourState single = model.StatePH(p, h);
        const Real t = single.T - kKelvinOffset;
        if (!model.Validity().Contains(t, Real(state.p))) return;
        state.t = static_cast<double>(t.value());
        state.s = static_cast<double>((single.s * units::kJ.fromBase).value());
        Working none;
        if (const std::optional<ammonia::TransportProperties> tr = model.Transport(single, none)) {
            state.eta = static_cast<double>((tr->eta * units::micro.fromBase).value());
            state.lambda = static_cast<double>((tr->lambda * units::milli.fromBase).value());
        }
    } catch (const CalcError&) {
    }
}

// A positive value with four significant digits, without a power of ten.
std::string FourDigits(double value, char sep) {
    int decimals = 3;
    for (double v = value; v >= 10 && decimals > 0; v /= 10) --decimals;
    return Fixed(value, decimals, sep);
}

// The decimals of a pressure in bar: four significant digits.
int PressureDecimals(double p) { return p < 1 ? 4 : p < 10 ? 3 : p < 100 ? 2 : 1; }

}  // namespace

CursorState StateAt(const ammonia::VapourModel& model, ChartPoint at) {
    CursorState state;
    if (!std::isfinite(at.h) || !std::isfinite(at.y)) return state;
    state.p = std::pow(10.0, at.y);
    state.h = at.h;
    if (!(state.p > 0) || !std::isfinite(state.p)) return state;
    ModelState(model, state);
    return state;
}

std::string CursorText(const CursorState& s, char sep) {
    std::string text = "p = " + Fixed(s.p, PressureDecimals(s.p), sep) + " bar   h = " + Fixed(s.h, 1, sep) + " kJ/kg";
    if (s.t) text += "   t = " + Fixed(*s.t, 1, sep) + " °C";
    if (s.x) text += "   x = " + Fixed(*s.x, 3, sep);
    if (s.s) text += "   s = " + Fixed(*s.s, 3, sep) + " kJ/(kg·K)";
    if (s.eta) text += "   η = " + FourDigits(*s.eta, sep) + "·10⁻⁶ Pa·s";
    if (s.lambda) text += "   λ = " + FourDigits(*s.lambda, sep) + "·10⁻³ W/(m·K)";
    return text;
}

}  // namespace r717::velmira
