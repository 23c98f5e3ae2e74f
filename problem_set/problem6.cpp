// Problem 6: overall heat transfer coefficient of a shell-and-tube
// evaporator with ammonia boiling between the tubes and brine inside them.
// The boiling coefficient α_a = 37.72·q^0.4 (kBoilingFactor) depends on the
// heat flux q, which is found by iteration.
#include "problem_set/problem6.h"

#include "common/limits.h"
#include "common/power.h"
#include "problem_set/problem_limits.h"
#include "problem_set/problems.h"

namespace r717::problems {

namespace {

using kalvento::Power;

const Quantity kBrine{"temperatura solanki", Gender::Feminine, "°C", units::one, true};
const Quantity kAlphaBrine{"współczynnik wnikania ciepła po stronie solanki", Gender::Masculine, "W/(m²·K)"};
const Quantity kConductivity{"współczynnik przewodzenia ciepła rur", Gender::Masculine, "W/(m·K)"};
const Quantity kInnerDiameter{"średnica wewnętrzna rury", Gender::Feminine, "mm", units::mm};
const Quantity kWall{"grubość ścianki rury", Gender::Feminine, "mm"};  // read in mm

}  // namespace

Real HeatFluxResidual(Real q, Real r, Real dtheta) { return 1 / (kBoilingFactor * Power(q, 0.6L)) + q * r - dtheta; }

Real HeatFluxSlope(Real q, Real r) { return 1 / (kBoilingFactor * Power(q, 1.6L)) + r; }

HeatFluxIteration IterateHeatFlux(Real r, Real dtheta, const std::function<void()>& onFirstGrowingStep) {
    HeatFluxIteration it;
    it.q = 10000;
    Real smallest = 1e10L;
    bool grew = false;
    while (static_cast<int>(it.steps.size()) < kHeatFluxMaxSteps) {
        Real next = it.q - HeatFluxResidual(it.q, r, dtheta) / HeatFluxSlope(it.q, r);
        Real e = Abs(next - it.q);
        it.steps.push_back(e);
        if (e <= smallest) {
            smallest = e;
        } else if (!grew) {
            grew = true;
            if (onFirstGrowingStep) onFirstGrowingStep();
        }
        it.q = next;
        if (e < kHeatFluxTolerance) {
            it.converged = true;
            break;
        }
    }
    return it;
}

WindowSpec MakeProblem6() {
    WindowSpec w;
    w.className = "TForm7";
    w.caption = "Problem nr 6";
    w.width = 513;
    w.height = 414;
    w.headings = {"Oszacowanie wartości współczynnika przenikania ciepła parownika ",
                  "płaszczowo-rurowego, w którym w przestrzeni międzyrurowej ",
                  "wrze amoniak, zaś wewnątrz rur płynie solanka."};
    const auto evaporating = w.Input("Edit1", "temperatura parowania [°C]", "-10");
    const auto brine = w.Input("Edit2", "temperatura solanki [°C]", "-5");
    const auto alphaBrine = w.Input("Edit3", "współczynnik wnikania ciepła po stronie solanki [W/(m²·K)]", "2500");
    const auto lambda = w.Input("Edit4", "współczynnik przewodzenia ciepła rur parownika [W/(m·K)]", "50");
    const auto innerDiameter = w.Input("Edit5", "średnica wewnętrzna rury [mm]", "25", units::mm);  // m
    // Read in mm: the handler converts it together with the doubling.
    const auto wallMm = w.Input("Edit6", "grubość ścianki rury [mm]", "2.5");
    const auto alphaAmmonia =
        w.Result("Label8", "współczynnik wnikania ciepła po stronie wrzącego amoniaku [W/(m²·K)]", 5, 1);
    const auto transferCoefficient = w.Result("Label4", "współczynnik przenikania ciepła [W/(m²·K)]", 5, 1);

    w.onCompute = [=](WindowAccess& win) {
        const Real t0 = win.Read(evaporating);
        const Real ts = win.Read(brine);
        const Real alphaS = win.Read(alphaBrine);
        const Real lambdaWall = win.Read(lambda);
        const Real dw = win.Read(innerDiameter);
        const Real s = win.Read(wallMm);
        // The brine gives its heat to the boiling ammonia: it must be warmer.
        RangeChecks check(win);
        if (!check.AboveOther(ts, kBrine, t0, "temperatury parowania") || !check.Above(alphaS, kAlphaBrine) ||
            !check.Above(lambdaWall, kConductivity) || !check.Above(dw, kInnerDiameter) || !check.AtLeast(s, kWall))
            return;
        const Real dz = s * 2 * 0.001L + dw;

        const Real dtheta = ts - t0;
        // Tube wall and brine film, referred to the outer surface.
        const Real r = dz * Ln(dz / dw) / (2 * lambdaWall) + dz / (alphaS * dw);

        // The message is shown once a press at most; an iteration that does
        // not settle within its bound leaves both results as they were.
        bool warned = false;
        const HeatFluxIteration it = IterateHeatFlux(r, dtheta, [&] {
            warned = true;
            win.Message(kDiverging);
        });
        if (!it.converged) {
            if (!warned) win.Message(kDiverging);
            return;
        }
        win.Show(transferCoefficient, it.q / dtheta);
        win.Show(alphaAmmonia, kBoilingFactor * Power(it.q, 0.4L));
    };
    return w;
}

}  // namespace r717::problems
