#include "velmira/chart.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/number_text.h"
#include "common/units.h"
#include "ammonia/eos/eos.h"
#include "ammonia/program_model.h"
#include "velmira/cycle_diagram.h"
#include "velmira/superheated_window.h"

namespace r717::velmira {

namespace {

constexpr int kDomeSteps = 120;       // temperatures of the dome and the quality lines
constexpr int kVapourPoints = 48;     // pressures of a vapour isotherm (more where it bends)
constexpr int kIsentropePoints = 48;  // pressures of an isentrope
constexpr int kBranchPoints = 40;     // pressures of one branch of a reference isotherm (more where it bends)
constexpr int kSolveLimit = 80;       // steps of one temperature solve of the vapour model
constexpr double kIsothermTMin = -70, kIsothermTMax = 200;  // °C
constexpr double kIsentropeSMin = -0.5, kIsentropeSMax = 9.0;  // kJ/(kg·K)

double Log(double pBar) { return std::log10(pBar); }
ChartPoint Point(Real h, Real p) {  // J/kg, Pa
    return {static_cast<double>(h.value() / 1000), Log(static_cast<double>(p.value() / 100000))};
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

// One evaluation of the vapour model at T (K) and p (Pa).
struct ModelState {
    Real h, s;
};
std::optional<ModelState> Model(Real T, Real p) {
    try {
        ammonia::SuperheatedVapour vapour;
        const Real rho = vapour.Density(T, p);
        return ModelState{vapour.Enthalpy(T, p, rho), vapour.Entropy(T, p, rho)};
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

// The temperature (K) where the model's enthalpy (or entropy) at p equals
// the target, between the saturation temperature (not below kSuperheatedTMin)
// and kSuperheatedTMax; both rise with the temperature. Regula falsi
// (Illinois), a bounded number of steps.
std::optional<Real> ModelTemperature(const ammonia::SatProperties& properties, Real p, Real target, bool entropy) {
    const long double pBar = p.value() / 100000;
    if (!(pBar >= velmira::kSuperheatedPMin && pBar <= velmira::kSuperheatedPMax)) return std::nullopt;
    try {
        Real low = std::max(properties.SatTemperature(pBar), Real(velmira::kSuperheatedTMin)) + kKelvinOffset;
        Real high = Real(velmira::kSuperheatedTMax) + kKelvinOffset;
        if (!(high > low)) return std::nullopt;
        auto f = [&](Real T) -> std::optional<Real> {
            auto state = Model(T, p);
            if (!state) return std::nullopt;
            return (entropy ? state->s : state->h) - target;
        };
        auto fl = f(low), fh = f(high);
        if (!fl || !fh || *fl > 0 || *fh < 0) return std::nullopt;
        if (*fl == 0) return low;
        Real a = fl->value(), b = fh->value();
        int side = 0;
        for (int i = 0; i < kSolveLimit; ++i) {
            Real T = high - b * (high - low) / (b - a);
            if (!(T > low && T < high)) T = (low + high) / 2;
            auto fT = f(T);
            if (!fT) return std::nullopt;
            if (fabsl(fT->value()) <= 1e-10L * fabsl(target.value()) + 1e-9L || high - low < 1e-9L) return T;
            if (*fT < 0) {
                low = T, a = *fT;
                if (side == -1) b = b / 2;
                side = -1;
            } else {
                high = T, b = *fT;
                if (side == 1) a = a / 2;
                side = 1;
            }
        }
        return (low + high) / 2;
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

// ---------------------------------------------------------------------------
// The lines of the program's model.

void AddProgramIsotherm(Isoline& line, const ammonia::SatProperties& properties, const DomeRange& range) {
    const double t = line.value;
    Pieces pieces;
    double pUpper = velmira::kSuperheatedPMax;  // bar
    if (range.valid && t >= range.low && t <= range.high) {
        try {
            const Real p = properties.SatPressure(t);
            const Real hl = properties.LiquidEnthalpy(t), hv = properties.VapourEnthalpy(t);
            // The subcooled liquid: vertical at h′(t) from the top of the chart.
            pieces.Add({static_cast<double>(hl.value() / 1000), Log(kChartPMax)});
            pieces.Add(Point(hl, p));
            pieces.Add(Point(hv, p));
            pieces.Break();
            pUpper = std::min(pUpper, static_cast<double>(p.value() / 100000));
        } catch (const CalcError&) {
            return;
        }
    } else if (t < ammonia::kCriticalTemperature - kKelvinOffset) {
        return;  // no saturation pressure from the tables below the critical temperature
    }
    if (t < velmira::kSuperheatedTMin || t > velmira::kSuperheatedTMax || pUpper < velmira::kSuperheatedPMin) {
        line.pieces = pieces.Take();
        return;
    }
    const Real T = Real(t) + kKelvinOffset;
    Sample(pieces, Pressures(pUpper, velmira::kSuperheatedPMin, kVapourPoints),
           [&](double pBar) -> std::optional<ChartPoint> {
               const Real p = Real(pBar) * units::bar.toBase;
               if (auto state = Model(T, p)) return Point(state->h, p);
               return std::nullopt;
           });
    line.pieces = pieces.Take();
}

void AddProgramIsentrope(Isoline& line, const ammonia::SatProperties& properties) {
    Pieces pieces;
    const Real s = Real(line.value) * 1000;
    for (double pBar : Pressures(velmira::kSuperheatedPMax, velmira::kSuperheatedPMin, kIsentropePoints)) {
        const Real p = Real(pBar) * units::bar.toBase;
        std::optional<ModelState> state;
        if (auto T = ModelTemperature(properties, p, s, true)) state = Model(*T, p);
        if (state)
            pieces.Add(Point(state->h, p));
        else
            pieces.Break();
    }
    line.pieces = pieces.Take();
}

// ---------------------------------------------------------------------------
// The lines of the reference equation.

std::optional<ChartPoint> ReferencePoint(Real T, double pBar) {
    try {
        const Real p = Real(pBar) * units::bar.toBase;
        return Point(eos::PropertiesTP(T, p).h, p);
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

void AddReferenceIsotherm(Isoline& line) {
    Pieces pieces;
    const Real T = Real(line.value) + kKelvinOffset;
    auto eval = [&](double pBar) { return ReferencePoint(T, pBar); };
    if (T.value() < eos::kMaxSaturationTemperature) {
        try {
            const eos::Saturation sat = eos::SaturationAtT(T);
            const double pSat = static_cast<double>(sat.p.value() / 100000);
            // Liquid from the top down, across the dome, vapour down to the bottom.
            if (pSat < kChartPMax) {
                auto liquid = Pressures(kChartPMax, pSat, kBranchPoints);
                liquid.pop_back();
                Sample(pieces, liquid, eval);
            }
            pieces.Add(Point(eos::StateTRho(T, sat.rhoLiquid).h, sat.p));
            pieces.Add(Point(eos::StateTRho(T, sat.rhoVapour).h, sat.p));
            if (pSat > kChartPMin) {
                auto vapour = Pressures(std::min(pSat, kChartPMax), kChartPMin, kBranchPoints);
                vapour.erase(vapour.begin());
                Sample(pieces, vapour, eval);
            }
        } catch (const CalcError&) {
            pieces.Break();
        }
    } else {
        Sample(pieces, Pressures(kChartPMax, kChartPMin, 2 * kBranchPoints), eval);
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

std::vector<IsentropePressure> IsentropePressures(const ammonia::SatProperties& properties) {
    std::vector<IsentropePressure> out;
    for (double pBar : Pressures(kChartPMax, kChartPMin, kBranchPoints)) {
        IsentropePressure at{pBar};
        try {
            const Real t = properties.SatTemperature(pBar);
            at.t = static_cast<double>(t.value());
            at.sLiquid = static_cast<double>(properties.LiquidEntropy(t).value() / 1000);
            at.sVapour = static_cast<double>(properties.VapourEntropy(t).value() / 1000);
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
constexpr int kCrossingHalvings = 40;
std::optional<ChartPoint> DomeCrossing(const ammonia::SatProperties& properties, double s, const IsentropePressure& outside,
                                       const IsentropePressure& inside) {
    if (!outside.dome || !inside.dome) return std::nullopt;
    const bool liquid = s <= outside.sLiquid;
    try {
        const auto entropy = [&](double t) {
            const Real value = liquid ? properties.LiquidEntropy(t) : properties.VapourEntropy(t);
            return static_cast<double>(value.value() / 1000);
        };
        double out = outside.t, in = inside.t;
        for (int i = 0; i < kCrossingHalvings; ++i) {
            const double mid = (out + in) / 2;
            const bool dome = liquid ? entropy(mid) < s : entropy(mid) > s;
            (dome ? in : out) = mid;
        }
        const double t = (out + in) / 2;
        return Point(liquid ? properties.LiquidEnthalpy(t) : properties.VapourEnthalpy(t), properties.SatPressure(t));
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

void AddReferenceIsentrope(Isoline& line, const ammonia::SatProperties& properties,
                           const std::vector<IsentropePressure>& pressures) {
    Pieces pieces;
    const Real s = Real(line.value) * 1000;
    const IsentropePressure* drawn = nullptr;  // the last pressure with a point on the line
    const IsentropePressure* skipped = nullptr;  // the last one inside the dome
    for (const IsentropePressure& at : pressures) {
        if (InsideDome(at, line.value)) {
            // The line ends on the saturation line.
            if (drawn) {
                if (auto crossing = DomeCrossing(properties, line.value, *drawn, at)) pieces.Add(*crossing);
            }
            pieces.Break();
            drawn = nullptr;
            skipped = &at;
            continue;
        }
        try {
            const Real p = Real(at.pBar) * units::bar.toBase;
            const Real T = eos::TemperaturePS(p, s);
            const ChartPoint point = Point(eos::PropertiesTP(T, p).h, p);
            // The line leaves the dome: it starts on the saturation line.
            if (skipped) {
                if (auto crossing = DomeCrossing(properties, line.value, at, *skipped)) pieces.Add(*crossing);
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

ChartGeometry MakeChart(const ammonia::SatProperties& properties, ChartModel model, char sep) {
    ChartGeometry chart;
    chart.model = model;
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
        if (model == ChartModel::Program)
            AddProgramIsotherm(line, properties, range);
        else
            AddReferenceIsotherm(line);
        if (!line.pieces.empty()) chart.lines.push_back(std::move(line));
    }
    const int sCount = static_cast<int>(std::lround((kIsentropeSMax - kIsentropeSMin) / kIsentropeStep));
    const std::vector<IsentropePressure> isentropePressures =
        model == ChartModel::Program ? std::vector<IsentropePressure>{} : IsentropePressures(properties);
    for (int i = 0; i <= sCount; ++i) {
        const double s = kIsentropeSMin + i * kIsentropeStep;
        Isoline line{LineKind::Isentrope, s, "s = " + Fixed(s, 2, sep), {}};
        if (model == ChartModel::Program)
            AddProgramIsentrope(line, properties);
        else
            AddReferenceIsentrope(line, properties, isentropePressures);
        if (!line.pieces.empty()) chart.lines.push_back(std::move(line));
    }
    return chart;
}

// ---------------------------------------------------------------------------
// The cycle.

ChartCycle MakeChartCycle(const CycleResult& cycle, Real t0) {
    auto kJ = [&](CycleQuantity q) { return static_cast<double>(cycle[q].value() / 1000); };
    const double p0 = static_cast<double>(cycle.p0.value() / 100000);
    const double pk = static_cast<double>(cycle.pk.value() / 100000);
    ChartCycle c;
    c.points[0] = {kJ(CycleQuantity::H1), p0, static_cast<double>(cycle.T1.value() - kKelvinOffset), {}};
    c.points[1] = {kJ(CycleQuantity::H2), pk, static_cast<double>(cycle[CycleQuantity::DischargeTemperature].value()), {}};
    c.points[2] = {kJ(CycleQuantity::H3), pk, static_cast<double>(cycle.t3.value()), {}};
    c.points[3] = {kJ(CycleQuantity::H4), p0, static_cast<double>(t0.value()),
                   static_cast<double>(cycle[CycleQuantity::Quality4].value())};
    return c;
}

std::string CyclePointText(const ChartCycle& cycle, int point, char sep) {
    const CyclePointState& s = cycle.points[point - 1];
    // As the cycle window shows them.
    std::string text = std::to_string(point) + ": p = " + FormatFixed(s.p, 6, 3, sep) +
                       " bar, t = " + FormatFixed(s.t, 5, 2, sep) + " °C, h = " + FormatFixed(s.h, 5, 2, sep) + " kJ/kg";
    if (s.x) text += ", x = " + FormatFixed(*s.x, 5, 3, sep);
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

std::optional<Real> ModelTemperaturePH(const ammonia::SatProperties& properties, Real p, Real h) {
    auto T = ModelTemperature(properties, p, h, false);
    if (!T) return std::nullopt;
    return *T - kKelvinOffset;
}

namespace {

void ProgramState(const ammonia::SatProperties& properties, CursorState& state) {
    const Real p = Real(state.p) * units::bar.toBase;
    const Real h = Real(state.h) * 1000;
    try {
        const Real t = properties.SatTemperature(state.p);
        const Real hl = properties.LiquidEnthalpy(t), hv = properties.VapourEnthalpy(t);
        if (h >= hl && h <= hv) {
            state.t = static_cast<double>(t.value());
            state.x = static_cast<double>(((h - hl) / (hv - hl)).value());
            return;
        }
        if (h < hl) return;
    } catch (const CalcError&) {
        return;
    }
    if (auto t = ModelTemperaturePH(properties, p, h)) {
        if (auto model = Model(*t + kKelvinOffset, p)) {
            state.t = static_cast<double>(t->value());
            state.s = static_cast<double>(model->s.value() / 1000);
        }
    }
}

void ReferenceState(CursorState& state) {
    const Real p = Real(state.p) * units::bar.toBase;
    const Real h = Real(state.h) * 1000;
    try {
        const Real T = eos::TemperaturePH(p, h);
        const Real s = eos::PropertiesTP(T, p).s;
        state.t = static_cast<double>((T - kKelvinOffset).value());
        state.s = static_cast<double>(s.value() / 1000);
        return;
    } catch (const CalcError& e) {
        if (std::strncmp(e.what(), eos::kEnthalpyTwoPhase, std::strlen(eos::kEnthalpyTwoPhase)) != 0) return;
    }
    // Wet vapour: the saturation temperature of the pressure, bisected on
    // the ancillary pressure, and the phases in equilibrium there.
    try {
        Real low = eos::kMinTemperature, high = eos::kMaxSaturationTemperature;
        for (int i = 0; i < 100 && high - low > 1e-9L; ++i) {
            const Real mid = (low + high) / 2;
            if (eos::AncillarySaturationPressure(mid) < p)
                low = mid;
            else
                high = mid;
        }
        const Real T = (low + high) / 2;
        const eos::Saturation sat = eos::SaturationAtT(T);
        const Real hl = eos::StateTRho(T, sat.rhoLiquid).h, hv = eos::StateTRho(T, sat.rhoVapour).h;
        state.t = static_cast<double>((T - kKelvinOffset).value());
        state.x = static_cast<double>(std::clamp(((h - hl) / (hv - hl)).value(), 0.0L, 1.0L));
    } catch (const CalcError&) {
    }
}

// The decimals of a pressure in bar: four significant digits.
int PressureDecimals(double p) { return p < 1 ? 4 : p < 10 ? 3 : p < 100 ? 2 : 1; }

}  // namespace

CursorState StateAt(const ammonia::SatProperties& properties, ChartModel model, ChartPoint at) {
    CursorState state;
    if (!std::isfinite(at.h) || !std::isfinite(at.y)) return state;
    state.p = std::pow(10.0, at.y);
    state.h = at.h;
    if (!(state.p > 0) || !std::isfinite(state.p)) return state;
    if (model == ChartModel::Program)
        ProgramState(properties, state);
    else
        ReferenceState(state);
    return state;
}

std::string CursorText(const CursorState& s, char sep) {
    std::string text = "p = " + Fixed(s.p, PressureDecimals(s.p), sep) + " bar   h = " + Fixed(s.h, 1, sep) + " kJ/kg";
    if (s.t) text += "   t = " + Fixed(*s.t, 1, sep) + " °C";
    if (s.x) text += "   x = " + Fixed(*s.x, 3, sep);
    if (s.s) text += "   s = " + Fixed(*s.s, 3, sep) + " kJ/(kg·K)";
    return text;
}

}  // namespace r717::velmira
