// Problem 10: heat-transfer intensification factor of the air in an
// evaporative condenser.
//
// The outlet air state (relative humidity φ₂) lies on the straight line from
// the inlet state to saturated air at the mean water temperature. Its
// temperature is found by bisection: on the enthalpy–humidity line when the
// air is heated, on the enthalpy–temperature line when it is cooled. The
// factor is the log-mean enthalpy difference over the enthalpy equivalent of
// the log-mean temperature difference (cp of air 1.0 kJ/(kg·K)).
#include "problem_set/problem10.h"

#include <cmath>

#include "common/limits.h"
#include "common/power.h"
#include "problem_set/problems.h"

namespace r717::problems {

namespace {

using kalvento::Power;

constexpr long double kTotalPressure = 101325;  // Pa

constexpr const char* kEqualTemperatures = "Jednakowe wartości temperatury powietrza i wody - przypadek graniczny";
constexpr const char* kBelowWetBulb = "Temperatura wody niższa od temperatury termometru mokrego powietrza na wlocie";

const Quantity kInletHumidity{"wilgotność względna powietrza na wlocie", Gender::Feminine, "%", units::percent};
const Quantity kOutletHumidity{"wilgotność względna powietrza na wylocie", Gender::Feminine, "%", units::percent};

}  // namespace

Real HumidityRatio(Real t, Real phi) {
    Real ps = 610.7L * Power(10, t / (0.000263247L * t * t + (0.13105L * t + 31.6639L)));
    return 0.622L * phi * ps / (kTotalPressure - phi * ps);
}

Real HumidAirEnthalpy(Real t, Real phi) { return HumidityRatio(t, phi) * (2500 + 1.93L * t) + 1.006L * t; }

Real OutletLine::HxLineResidual(Real t) const {
    return (HumidAirEnthalpy(t, phi2) - hs) / (HumidityRatio(t, phi2) - xs) - K1;
}

Real OutletLine::HtLineResidual(Real t) const { return (HumidAirEnthalpy(t, phi2) - hs) / (t - tw) - K2; }

Real ReducedPrecision(Real x) {
    long double v = x.value();
    if (v == 0) return x;
    int exponent = 0;
    long double mantissa = std::frexp(v, &exponent);  // 0.5 ≤ |mantissa| < 1
    return std::ldexp(std::nearbyint(std::ldexp(mantissa, 40)), exponent - 40);
}

Bisection BisectOutletTemperature(Real a, Real b, const std::function<Real(Real)>& residual) {
    const Real eps = ReducedPrecision(0.01L);
    Bisection result;
    a = ReducedPrecision(a);
    b = ReducedPrecision(b);
    Real fa = ReducedPrecision(residual(a));
    Real fb = ReducedPrecision(residual(b));
    if (fa * fb > 0) return result;
    Real m, fm;
    for (;;) {
        m = ReducedPrecision((a + b) * 0.5L);
        fm = ReducedPrecision(residual(m));
        ++result.steps;
        // With a, b neighbours at this precision the midpoint is one of them
        // and halving makes no more progress (only far from 0 °C, where the
        // neighbours lie 0.01 K apart or more).
        bool stuck = m == a || m == b;
        if (fm * fa < 0) {
            b = m;
        } else {
            a = m;
            fa = fm;
        }
        result.width = ReducedPrecision(Abs(b - a));
        if (result.width < eps || Abs(fm) < eps || stuck) break;
    }
    result.found = true;
    result.outlet = m;
    return result;
}

WindowSpec MakeProblem10() {
    WindowSpec w;
    w.className = "TForm14";
    w.caption = "Problem nr 10";
    w.width = 519;
    w.height = 357;
    w.sizeable = true;
    w.maximizeButton = true;
    w.headings = {"Obliczanie współczynnika intensyfikacji wnikania ciepła",
                  "przy przepływie powietrza w skraplaczu natryskowo-wyparnym"};
    const auto inletAir =
        w.Input("Edit1", "temperatura powietrza na wlocie do skraplacza wg termometru suchego [°C]", "25");
    const auto inletHumidity =
        w.Input("Edit2", "wilgotność względna powietrza na wlocie do skraplacza [%]", "70", units::percent);
    const auto outletHumidity =
        w.Input("Edit3", "wilgotność względna powietrza na wylocie ze skraplacza [%]", "90", units::percent);
    const auto water = w.Input("Edit4", "średnia temperatura wody chłodzącej [°C]", "32");
    const auto intensification = w.Result("Label4", "współczynnik intensyfikacji wnikania ciepła", 5, 2);
    const auto outletAir = w.Result("Label7", "temperatura powietrza na wylocie ze skraplacza [°C]", 5, 2);

    w.onCompute = [=](WindowAccess& win) {
        auto zeros = [&win, &intensification, &outletAir] {
            win.SetText(intensification, "0");
            win.SetText(outletAir, "0");
        };
        const Real t1 = win.Read(inletAir);
        const Real phi1 = win.Read(inletHumidity);
        const Real phi2 = win.Read(outletHumidity);
        const Real tw = win.Read(water);

        OutletLine line{phi2, tw, HumidAirEnthalpy(tw, 1), 0, 0, 0};
        const Real h1 = HumidAirEnthalpy(t1, phi1);
        if (tw == t1) {
            zeros();
            win.Message(kEqualTemperatures);
            return;
        }
        if (h1 >= line.hs) {
            zeros();
            win.Message(kBelowWetBulb);
            return;
        }
        RangeChecks check(win);
        if (!check.Within(phi1, kInletHumidity, 0, 1) || !check.Within(phi2, kOutletHumidity, 0, 1)) return;
        line.xs = HumidityRatio(tw, 1);
        const Real x1 = HumidityRatio(t1, phi1);
        line.K1 = (h1 - line.hs) / (x1 - line.xs);
        line.K2 = (h1 - line.hs) / (t1 - tw);

        Bisection bisection;
        if (t1 < tw)  // the air is heated
            bisection = BisectOutletTemperature(t1, tw, [&line](Real t) { return line.HxLineResidual(t); });
        else  // the air is cooled
            bisection = BisectOutletTemperature(tw + 0.01L, t1, [&line](Real t) { return line.HtLineResidual(t); });
        if (!bisection.found) {
            win.Message(kEqualTemperatures);
            zeros();
            return;
        }
        const Real t2 = bisection.outlet;
        win.Show(outletAir, t2);
        const Real dtm = (t2 - t1) / Ln((tw - t1) / (tw - t2));
        const Real h2 = HumidAirEnthalpy(t2, phi2);
        const Real dhm = (h2 - h1) / Ln((line.hs - h1) / (line.hs - h2));
        win.Show(intensification, dhm / (Abs(dtm) * 1.0L));
    };
    return w;
}

}  // namespace r717::problems
