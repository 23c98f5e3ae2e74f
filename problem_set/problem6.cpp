// Problem 6: overall heat transfer coefficient of a shell-and-tube
// evaporator with ammonia boiling between the tubes and brine inside them.
// The boiling coefficient α_a = 37.72·q^0.4 depends on the heat flux q, which
// is found by iteration.
#include "problem_set/problem6.h"

#include "common/power.h"
#include "problem_set/problems.h"

namespace r717::problems {

namespace {
using kalvento::Power;
constexpr const char* kDiverging = "Proces iteracyjny jest rozbiezny";
}  // namespace

Real HeatFluxResidual(Real q, Real r, Real dtheta) { return 1 / (37.72L * Power(q, 0.6L)) + q * r - dtheta; }

Real HeatFluxSlope(Real q, Real r) { return 1 / (37.72L * Power(q, 1.6L)) + r; }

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
    w.inputs = {
        {"Edit1", "temperatura parowania [°C]", "-10"},
        {"Edit2", "temperatura solanki [°C]", "-5"},
        {"Edit3", "współczynnik wnikania ciepła po stronie  solanki [W/m^2·K]", "2500"},
        {"Edit4", "współczynnik przewodzenia ciepła rur parownika [W/m·K]", "50"},
        {"Edit5", "średnica wewnętrzna rury [mm]", "25", 0.001L},
        {"Edit6", "grubość ścianki rury [mm]", "2.5"},
    };
    w.results = {
        {"Label8", "współczynnik wnikania ciepła po stronie  wrzącego amoniaku [W/m^2·K]", 5, 1},
        {"Label4", "współczynnik przenikania ciepła [W/m^2·K]", 5, 1},
    };
    w.onCompute = [](WindowAccess& win) {
        Real t0 = win.Read("Edit1");      // evaporating temperature, °C
        Real ts = win.Read("Edit2");      // brine temperature, °C
        Real alphaS = win.Read("Edit3");  // brine side, W/(m²·K)
        Real lambda = win.Read("Edit4");  // tube wall, W/(m·K)
        Real dw = win.Read("Edit5");      // inner diameter, m
        Real s = win.Read("Edit6");       // wall thickness, mm
        Real dz = s * 2 * 0.001L + dw;

        Real dtheta = ts - t0;
        // Tube wall and brine film, referred to the outer surface.
        Real r = dz * Ln(dz / dw) / (2 * lambda) + dz / (alphaS * dw);

        // The message is shown once a press at most; an iteration that does
        // not settle within its bound leaves both results as they were.
        bool warned = false;
        HeatFluxIteration it = IterateHeatFlux(r, dtheta, [&] {
            warned = true;
            win.Message(kDiverging);
        });
        if (!it.converged) {
            if (!warned) win.Message(kDiverging);
            return;
        }
        win.Show("Label4", it.q / dtheta);
        win.Show("Label8", 37.72L * Power(it.q, 0.4L));
    };
    return w;
}

}  // namespace r717::problems
