/*
 * Turns a finished cycle into drawable data and fits a scale to it. Each of the two builders pairs
 * the cycle's enthalpies with its pressure levels, closes the states into a loop and samples the
 * saturation dome from the tables. ChooseAxes takes that whole diagram and derives both ranges,
 * which the two fraction functions then need to place a value. LabelDirection works apart from
 * these, on screen positions. State numbers in a path start at 1, while vector indices start at 0.
 */
#include "velmira/cycle_diagram.h"

#include <algorithm>
#include <cmath>

namespace r717::velmira {

namespace {
constexpr int kDomeSteps = 60;

// The path 1 → 2 → … → n → 1.
std::vector<std::pair<int, int>> Loop(int n) {
    std::vector<std::pair<int, int>> path;
    // The remainder closes the loop: for n = 4 the last segment is (4, 4 % 4 + 1) = (4, 1). With n
    // = 0 the path is empty.
    for (int i = 1; i <= n; ++i) path.emplace_back(i, i % n + 1);
    return path;
}
}  // namespace

DomeRange TablesDomeRange(const ammonia::SatProperties& properties) {
    // Rows 1 … 42 of both tables.
    const ammonia::SatTables& tables = properties.Tables();
    const int last = ammonia::SatProperties::kLookupRows;
    DomeRange r;
    try {
        // The overlap of the two tables: the higher of the first temperatures and the lower of the
        // last ones, so that a lookup in either table stays within its rows.
        r.low = std::max(tables.Cell(1, 1, 1), tables.Cell(2, 1, 1));
        r.high = std::min(tables.Cell(1, 1, last), tables.Cell(2, 1, last));
        r.valid = r.high > r.low;
    } catch (const std::exception&) {
        // A table cell that cannot be read costs the diagram its dome, not the whole picture:
        // SaturationDome returns nothing for an invalid range.
        r.valid = false;
    }
    return r;
}

std::vector<DomePoint> SaturationDome(const ammonia::SatProperties& properties, const DomeRange& range, int steps) {
    std::vector<DomePoint> dome;
    if (!range.valid) return dome;
    // Both ends are included, and steps must be at least 1 because f divides by it.
    for (int i = 0; i <= steps; ++i) {
        const long double f = static_cast<long double>(i) / steps;
        // The quadratic spacing starts at low and ends at high. With 60 steps the first covers
        // 119/3600 of the range and the last only 1/3600.
        const long double t = range.low + (range.high - range.low) * (1 - (1 - f) * (1 - f));
        try {
            // All three lookups finish before the point is added, so a failing one leaves no
            // partial point.
            dome.push_back({properties.SatPressure(t).value(), properties.LiquidEnthalpy(t).value(),
                            properties.VapourEnthalpy(t).value()});
        } catch (const CalcError&) {
            // A gap in the dome.
        }
    }
    return dome;
}

CycleDiagram MakeCycleDiagram(const CycleResult& cycle, const ammonia::SatProperties& properties) {
    using Q = CycleQuantity;
    CycleDiagram d;
    const long double p0 = cycle.p0.value(), pk = cycle.pk.value();
    d.levels = {{p0, "0"}, {pk, "k"}};
    d.points = {{cycle[Q::H1].value(), p0}, {cycle[Q::H2].value(), pk}, {cycle[Q::H3].value(), pk},
                {cycle[Q::H4].value(), p0}};
    d.path = Loop(4);
    d.dome = SaturationDome(properties, TablesDomeRange(properties), kDomeSteps);
    return d;
}

CycleDiagram MakeTwoStageDiagram(const TwoStageResult& cycle, const ammonia::SatProperties& properties) {
    using Q = TwoStageQuantity;
    CycleDiagram d;
    const long double p0 = cycle[Q::P0].value(), pm = cycle[Q::Pm].value(), pk = cycle[Q::Pk].value();
    d.levels = {{p0, "0"}, {pm, "m"}, {pk, "k"}};
    // Parallel to h below: entry i belongs to state i + 1, so the two arrays must keep the same
    // order.
    const long double at[8] = {p0, pm, pm, pk, pk, pm, pm, p0};
    const Q h[8] = {Q::H1, Q::H2, Q::H3, Q::H4, Q::H5, Q::H6, Q::H7, Q::H8};
    for (int i = 0; i < 8; ++i) d.points.push_back({cycle[h[i]].value(), at[i]});
    d.path = Loop(8);
    d.dome = SaturationDome(properties, TablesDomeRange(properties), kDomeSteps);
    return d;
}

DiagramAxes ChooseAxes(const CycleDiagram& d) {
    DiagramAxes a;
    long double pLow = 0, pHigh = 0, hLow = 0, hHigh = 0;
    bool first = true;
    for (const DiagramLevel& level : d.levels) {
        pLow = first ? level.p : std::min(pLow, level.p);
        pHigh = first ? level.p : std::max(pHigh, level.p);
        first = false;
    }
    for (const DiagramPoint& point : d.points) {
        // Reached with first still true only when the diagram has no levels; otherwise the points
        // just widen the range of the levels.
        if (first) pLow = pHigh = point.p;
        pLow = std::min(pLow, point.p);
        pHigh = std::max(pHigh, point.p);
        first = false;
    }
    // Written as a negation so that NaN is caught along with zero and negative pressures, which
    // the logarithmic axis cannot take.
    if (!(pLow > 0)) pLow = pHigh = 1e5L;  // no cycle: about 1 bar
    a.pMin = pLow / 2.5L;
    a.pMax = pHigh * 2.5L;
    // The dome runs upwards in temperature, so its last point has the highest pressure. A top at
    // 110 bar raises pMax to at least 137.5 bar.
    if (!d.dome.empty()) a.pMax = std::max(a.pMax, d.dome.back().p * 1.25L);

    for (std::size_t i = 0; i < d.points.size(); ++i) {
        hLow = i == 0 ? d.points[i].h : std::min(hLow, d.points[i].h);
        hHigh = i == 0 ? d.points[i].h : std::max(hHigh, d.points[i].h);
    }
    for (const DomePoint& point : d.dome) {
        // Needs the final pressure range, which is why pressure is settled before enthalpy.
        if (point.p < a.pMin || point.p > a.pMax) continue;
        hLow = std::min(hLow, point.hLiquid);
        hHigh = std::max(hHigh, point.hVapour);
    }
    long double span = hHigh - hLow;
    // Equal enthalpies would make EnthalpyFraction divide by zero. If all are 500000 J/kg, the
    // span becomes 500000 and the axis runs from 460000 to 540000.
    if (!(span > 0)) span = std::max(std::fabs(hHigh), 1.0L);
    a.hMin = hLow - 0.08L * span;
    a.hMax = hHigh + 0.08L * span;
    return a;
}

ScreenVector LabelDirection(const std::vector<ScreenVector>& points, const std::vector<std::pair<int, int>>& path,
                            std::size_t index) {
    const ScreenVector at = points[index];
    const int number = static_cast<int>(index) + 1;
    auto unit = [](double x, double y) {
        const double length = std::hypot(x, y);
        // A zero vector means no direction, for places that practically coincide.
        return length > 1e-9 ? ScreenVector{x / length, y / length} : ScreenVector{};
    };
    // The unit directions towards the neighbours along the path.
    std::vector<ScreenVector> towards;
    for (const auto& [from, to] : path) {
        const int other = from == number ? to : to == number ? from : 0;
        if (other < 1 || other > static_cast<int>(points.size())) continue;
        const ScreenVector v = unit(points[static_cast<std::size_t>(other - 1)].x - at.x,
                                    points[static_cast<std::size_t>(other - 1)].y - at.y);
        if (v.x != 0 || v.y != 0) towards.push_back(v);
    }
    ScreenVector sum;
    for (const ScreenVector& v : towards) sum = {sum.x + v.x, sum.y + v.y};
    // Two unit vectors at a right angle sum to length 1.41, opposite ones to 0; the limit 0.2
    // treats bends within about 11 degrees of straight as straight. A single neighbour gives
    // length 1, so the number stands directly opposite it.
    if (std::hypot(sum.x, sum.y) > 0.2) return unit(-sum.x, -sum.y);
    // A straight run (or no neighbour): across it, away from the middle.
    ScreenVector middle;
    for (const ScreenVector& p : points) middle = {middle.x + p.x / points.size(), middle.y + p.y / points.size()};
    ScreenVector away = unit(at.x - middle.x, at.y - middle.y);
    if (towards.empty()) return away.x == 0 && away.y == 0 ? ScreenVector{0, -1} : away;
    // A quarter turn of a unit vector stays a unit vector; the sign is then chosen to face away
    // from the middle.
    ScreenVector across{-towards.front().y, towards.front().x};
    if (across.x * away.x + across.y * away.y < 0) across = {-across.x, -across.y};
    return across;
}

double EnthalpyFraction(const DiagramAxes& a, long double h) {
    return static_cast<double>((h - a.hMin) / (a.hMax - a.hMin));
}

double PressureFraction(const DiagramAxes& a, long double p) {
    // With pMin = 1 bar and pMax = 100 bar, 10 bar lies at 0.5. Values outside the axis are not
    // clamped, and p must be positive.
    return static_cast<double>(std::log(p / a.pMin) / std::log(a.pMax / a.pMin));
}

}  // namespace r717::velmira
