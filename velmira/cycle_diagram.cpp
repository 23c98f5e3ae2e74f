#include "velmira/cycle_diagram.h"

#include <algorithm>
#include <cmath>

namespace r717::velmira {

namespace {
constexpr std::size_t kHead = 6;  // p0, pk, h1 … h4
constexpr int kDomeSteps = 60;
}  // namespace

DomeRange TablesDomeRange(const ammonia::SatProperties& properties) {
    // Rows 1 … 42 of both tables.
    const ammonia::SatTables& tables = properties.Tables();
    const int last = ammonia::SatProperties::kLookupRows;
    DomeRange r;
    try {
        r.low = std::max(tables.Cell(1, 1, 1), tables.Cell(2, 1, 1));
        r.high = std::min(tables.Cell(1, 1, last), tables.Cell(2, 1, last));
        r.valid = r.high > r.low;
    } catch (const std::exception&) {
        r.valid = false;
    }
    return r;
}

std::vector<DomePoint> SaturationDome(const ammonia::SatProperties& properties, const DomeRange& range, int steps) {
    std::vector<DomePoint> dome;
    if (!range.valid) return dome;
    for (int i = 0; i <= steps; ++i) {
        const long double f = static_cast<long double>(i) / steps;
        const long double t = range.low + (range.high - range.low) * (1 - (1 - f) * (1 - f));
        try {
            dome.push_back({properties.SatPressure(t).value(), properties.LiquidEnthalpy(t).value(),
                            properties.VapourEnthalpy(t).value()});
        } catch (const CalcError&) {
            // A gap in the dome.
        }
    }
    return dome;
}

CycleDiagram MakeCycleDiagram(const CycleResult& cycle, const ammonia::SatProperties& properties) {
    CycleDiagram d;
    d.p0 = cycle.p0.value();
    d.pk = cycle.pk.value();
    d.h1 = cycle[CycleQuantity::H1].value();
    d.h2 = cycle[CycleQuantity::H2].value();
    d.h3 = cycle[CycleQuantity::H3].value();
    d.h4 = cycle[CycleQuantity::H4].value();

    d.dome = SaturationDome(properties, TablesDomeRange(properties), kDomeSteps);
    return d;
}

DiagramAxes ChooseAxes(const CycleDiagram& d) {
    DiagramAxes a;
    const long double pLow = std::min(d.p0, d.pk), pHigh = std::max(d.p0, d.pk);
    a.pMin = pLow / 2.5L;
    a.pMax = pHigh * 2.5L;
    if (!d.dome.empty()) a.pMax = std::max(a.pMax, d.dome.back().p * 1.25L);

    long double hLow = std::min({d.h1, d.h2, d.h3, d.h4});
    long double hHigh = std::max({d.h1, d.h2, d.h3, d.h4});
    for (const DomePoint& point : d.dome) {
        if (point.p < a.pMin || point.p > a.pMax) continue;
        hLow = std::min(hLow, point.hLiquid);
        hHigh = std::max(hHigh, point.hVapour);
    }
    long double span = hHigh - hLow;
    if (!(span > 0)) span = std::max(std::fabs(hHigh), 1.0L);
    a.hMin = hLow - 0.08L * span;
    a.hMax = hHigh + 0.08L * span;
    return a;
}

double EnthalpyFraction(const DiagramAxes& a, long double h) {
    return static_cast<double>((h - a.hMin) / (a.hMax - a.hMin));
}

double PressureFraction(const DiagramAxes& a, long double p) {
    return static_cast<double>(std::log(p / a.pMin) / std::log(a.pMax / a.pMin));
}

}  // namespace r717::velmira
