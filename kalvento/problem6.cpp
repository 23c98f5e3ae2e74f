// Problem 6: overall heat transfer coefficient of a shell-and-tube
// evaporator with ammonia boiling between the tubes and brine inside them.
// The boiling coefficient α_a = 37.72·q^0.4 (kBoilingFactor) depends on the
// heat flux q, which is found by Newton's method from the heat balance: the
// temperature drops across the boiling film (q/α_a = q^0.6/37.72), the
// tube wall and the brine film (q·R) add up to Δθ.
#include "kalvento/problem6.h"

#include <string>

#include "common/limits.h"
#include "kalvento/power.h"
#include "kalvento/problem_limits.h"
#include "kalvento/problems.h"

namespace r717::kalvento {

// Solves the heat balance of an evaporator tube for the heat flux q and turns it into the overall
// and the boiling coefficient. The compute handler reduces the inputs to a temperature difference
// and one series resistance of wall and brine film, and these two numbers are all the iteration
// needs. The iteration starts at or below the root and applies Newton steps built from the
// residual and its slope. It reports convergence only if the steps have settled and the balance
// also holds. Both coefficients are then derived from the same q, so the recorded cross-checks can
// compare them.
Real HeatFluxResidual(Real q, Real r, Real dtheta) { return Power(q, 0.6L) / kBoilingFactor + q * r - dtheta; }

// Needs q > 0, since q^-0.4 has no finite value at zero. As q grows the first term fades and the
// slope falls towards r, so with r > 0 the Newton divisor stays positive.
Real HeatFluxSlope(Real q, Real r) { return 0.6L * Power(q, -0.4L) / kBoilingFactor + r; }

// Both arguments must be positive: r is a divisor, and a zero difference would start the iteration
// at q = 0, where the slope is not finite.
Real HeatFluxStart(Real r, Real dtheta) {
    // Solves q^0.6/37.72 = Δθ/2 for q; the exponent is 1/0.6. Real(5) keeps the fraction, as the
    // integer division 5/3 would give 1.
    const Real boiling = Power(dtheta * kBoilingFactor / 2, Real(5) / 3);
    const Real wall = dtheta / (2 * r);
    // The smaller candidate keeps both terms within Δθ/2. The default inputs give Δθ = 5 K and r =
    // 5.347·10^-4, so the candidates are about 1954 and 4676 W/m² and the start is 1954.
    return boiling < wall ? boiling : wall;
}

HeatFluxIteration IterateHeatFlux(Real r, Real dtheta, const std::function<void()>& onFirstGrowingStep,
                                  Working* rec) {
    // rec may be null, so later uses of the pointer stand behind this flag.
    const bool recorded = rec && rec->Active();
    const char* const title = "metoda Newtona dla strumienia ciepła: q' = q − F(q)/F'(q)";
    // Kept as a function because the table may be opened twice: at the start, and again below the
    // message about a growing step.
    auto header = [] {
        return std::vector<std::string>{"krok", "q [W/m²]", "F(q) [K]", "F'(q) [m²·K/W]", "q' [W/m²]",
                                        "|q' − q| [W/m²]"};
    };
    HeatFluxIteration it;
    it.q = Recording(rec).Step("pierwsze przybliżenie (każdy człon F nie większy od Δθ/2, więc F(q_0) ≤ 0)",
                               "q_0 = min(({Δθ}·37.72/2)^(5/3), {Δθ}/(2·{R}))", {{"Δθ", dtheta}, {"R", r}},
                               HeatFluxStart(r, dtheta), "W/m²");
    if (recorded) rec->Table(title, header());
    // Starting bound for the smallest step so far. A first step up to 1e10 therefore cannot count
    // as growing.
    Real smallest = 1e10L;
    bool grew = false;
    // The list of steps doubles as the counter, so every pass must append exactly one entry or the
    // bound would not hold.
    while (static_cast<int>(it.steps.size()) < kHeatFluxMaxSteps) {
        const Real residual = HeatFluxResidual(it.q, r, dtheta);
        const Real slope = HeatFluxSlope(it.q, r);
        // From the default start, F = -1.455 K and F' = 1.302·10^-3 give a step of about 1117, so
        // q rises from 1954 to about 3071. The next steps are about 67 and 0.2, settling near 3138
        // W/m².
        Real next = it.q - residual / slope;
        Real e = Abs(next - it.q);
        it.steps.push_back(e);
        if (recorded)
            rec->Row({static_cast<long double>(it.steps.size()), it.q.value(), residual.value(), slope.value(),
                      next.value(), e.value()});
        // A step equal to the smallest is not growth. A larger one leaves the bound alone, so
        // later steps are still measured against the best one seen.
        if (e <= smallest) {
            smallest = e;
        } else if (!grew) {
            // The flag limits the callback to one call however many steps grow. An empty callback
            // is allowed and skipped.
            grew = true;
            if (onFirstGrowingStep) onFirstGrowingStep();
            // The message stands after the step that grew; the table goes on below it.
            if (recorded) rec->Table(std::string(title) + " (ciąg dalszy)", header());
        }
        // q advances before the stopping test, so the balance below is checked at the value that
        // is returned.
        it.q = next;
        // Small steps alone do not prove a root, so the residual must also stay within a millionth
        // of Δθ: 5·10^-6 K for Δθ = 5 K.
        if (e < kHeatFluxTolerance) {
            // Settled steps are a solution only where the balance holds.
            it.converged = Abs(HeatFluxResidual(it.q, r, dtheta)) <= kHeatFluxBalanceTolerance * dtheta;
            break;
        }
    }
    if (recorded) {
        // Convergence implies at least one step, so steps.back() exists here.
        if (it.converged)
            rec->Assumption("Metoda Newtona zakończona po " + std::to_string(it.steps.size()) +
                            " krokach: |q' − q| = " + rec->Number(it.steps.back().value()) +
                            " W/m² < 10^-8 W/m²; bilans F(q) = " +
                            rec->Number(HeatFluxResidual(it.q, r, dtheta).value()) + " K.");
        else if (static_cast<int>(it.steps.size()) < kHeatFluxMaxSteps)
            rec->Assumption("Kroki metody Newtona zmalały poniżej 10^-8 W/m² przy q = " + rec->Number(it.q.value()) +
                            " W/m², lecz bilans F(q) = 0 nie jest spełniony: proces uznany za rozbieżny.");
        else
            rec->Assumption("Metoda Newtona nie osiągnęła |q' − q| < 10^-8 W/m² w " +
                            std::to_string(kHeatFluxMaxSteps) + " krokach: proces uznany za rozbieżny.");
    }
    return it;
}

WindowSpec MakeProblem6() {
    WindowSpec w;
    w.className = "TForm7";
    w.id = "kalvento.problem6";
    w.caption = "Problem nr 6";
    w.width = 513;
    w.height = 414;
    w.headings = {"Oszacowanie wartości współczynnika przenikania ciepła parownika ",
                  "płaszczowo-rurowego, w którym w przestrzeni międzyrurowej ",
                  "wrze amoniak, zaś wewnątrz rur płynie solanka."};
    // Has no range text: this temperature serves as the lower bound for the brine temperature.
    const auto evaporating = w.Input("Edit1", "temperatura parowania [°C]", "-10");
    const auto brine =
        w.Input({.name = "Edit2", .label = "temperatura solanki [°C]", .defaultText = "-5",
                 .range = {.text = "temperatura solanki", .gender = Gender::Feminine, .temperature = true}});
    const auto alphaBrine =
        w.Input({.name = "Edit3", .label = "współczynnik wnikania ciepła po stronie solanki [W/(m²·K)]",
                 .defaultText = "2500",
                 .range = {.text = "współczynnik wnikania ciepła po stronie solanki", .gender = Gender::Masculine}});
    const auto lambda =
        w.Input({.name = "Edit4", .label = "współczynnik przewodzenia ciepła rur parownika [W/(m·K)]",
                 .defaultText = "50",
                 .range = {.text = "współczynnik przewodzenia ciepła rur", .gender = Gender::Masculine}});
    const auto innerDiameter =
        w.Input({.name = "Edit5", .label = "średnica wewnętrzna rury [mm]", .defaultText = "25", .unit = units::mm,
                 .range = {.text = "średnica wewnętrzna rury", .gender = Gender::Feminine}});  // m
    // Read in mm: the handler converts it together with the doubling.
    const auto wallMm = w.Input({.name = "Edit6", .label = "grubość ścianki rury [mm]", .defaultText = "2.5",
                                 .range = {.text = "grubość ścianki rury", .gender = Gender::Feminine}});
    w.Picture(kEvaporatorTubeSketch, {.name = "Image1", .width = 160, .height = 160});
    const auto alphaAmmonia =
        w.Result("Label8", "współczynnik wnikania ciepła po stronie wrzącego amoniaku [W/(m²·K)]", 5, 1);
    const auto transferCoefficient = w.Result("Label4", "współczynnik przenikania ciepła [W/(m²·K)]", 5, 1);

    // All fields are read and checked before the record is opened, so refused input records no
    // steps here.
    w.onCompute = [=](WindowAccess& win) {
        const Real t0 = win.Read(evaporating);
        const Real ts = win.Read(brine);
        const Real alphaS = win.Read(alphaBrine);
        const Real lambdaWall = win.Read(lambda);
        const Real dw = win.Read(innerDiameter);
        const Real s = win.Read(wallMm);
        // The brine gives its heat to the boiling ammonia: it must be warmer.
        RangeChecks check(win);
        // The checks run left to right and stop at the first failure. They ensure Δθ > 0 and
        // nonzero divisors for everything below. The thickness may equal its limit: at s = 0 the
        // diameters coincide, ln 1 = 0 and the wall resistance vanishes.
        if (!check.AboveOther(ts, brine, t0, "temperatury parowania") || !check.Above(alphaS, alphaBrine) ||
            !check.Above(lambdaWall, lambda) || !check.Above(dw, innerDiameter) || !check.AtLeast(s, wallMm))
            return;
        Working& rec = win.Record();
        // The factor 2 counts the wall on both sides and 0.001 turns mm into m: 2.5·2·0.001 +
        // 0.025 = 0.03 m.
        const Real dz = rec.Step("średnica zewnętrzna rury (grubość ścianki s w mm)", "d_z = {s}·2·0.001 + {d_w}",
                                 {{"s", s}, {"d_w", dw}}, s * 2 * 0.001L + dw, "m");

        const Real dtheta = rec.Step("różnica temperatur solanki i wrzącego amoniaku", "Δθ = {t_s} − {t_0}",
                                     {{"t_s", ts}, {"t_0", t0}}, ts - t0, "K");
        // Tube wall and brine film, referred to the outer surface.
        const Real wallR =
            rec.Step("opór przewodzenia ścianki rury, odniesiony do powierzchni zewnętrznej",
                     "R_λ = {d_z}·ln({d_z}/{d_w})/(2·{λ})", {{"d_z", dz}, {"d_w", dw}, {"λ", lambdaWall}},
                     dz * Ln(dz / dw) / (2 * lambdaWall), "m²·K/W");
        // The film acts on the inner surface, so its resistance 1/α_s is scaled by d_z/d_w:
        // 1.2/2500 = 4.8·10^-4. Without that factor it could not be added to the wall term.
        const Real brineR = rec.Step("opór wnikania ciepła po stronie solanki, odniesiony do powierzchni zewnętrznej",
                                     "R_s = {d_z}/({α_s}·{d_w})", {{"d_z", dz}, {"α_s", alphaS}, {"d_w", dw}},
                                     dz / (alphaS * dw), "m²·K/W");
        // Positive even for a wall of zero thickness, thanks to the brine term; HeatFluxStart
        // divides by it. The defaults give 0.547·10^-4 + 4.8·10^-4 = 5.347·10^-4.
        const Real r = rec.Step("opór ścianki i warstwy solanki", "R = {R_λ} + {R_s}",
                                {{"R_λ", wallR}, {"R_s", brineR}}, wallR + brineR, "m²·K/W");
        rec.Assumption("Wrzenie amoniaku w przestrzeni międzyrurowej: α_a = 37.72·q^0.4 W/(m²·K), q w W/m².");
        // The factor, tolerance and step bound are typed out in this text, so a change to the
        // constants has to be repeated here.
        rec.Assumption("Bilans strumienia ciepła q: spadek temperatury na warstwie wrzącego amoniaku "
                       "q/α_a = q^0.6/37.72 i na ściance z warstwą solanki q·R dają razem Δθ: "
                       "F(q) = q^0.6/37.72 + q·R − Δθ = 0. Metoda Newtona: q' = q − F(q)/F'(q), "
                       "F'(q) = 0.6·q^-0.4/37.72 + R; koniec, gdy |q' − q| < 10^-8 W/m² (najwyżej 200 kroków). "
                       "F rośnie i jest wklęsła, a F(q_0) ≤ 0: kroki rosną ku pierwiastkowi, nie przekraczając go.");

        // The message is shown once a press at most; an iteration that does
        // not settle within its bound leaves both results as they were.
        bool warned = false;
        const HeatFluxIteration it = IterateHeatFlux(
            r, dtheta,
            [&] {
                // Remembers that the message has appeared, so the failure branch below does not
                // show it again. A run that grew once may still converge and give results.
                warned = true;
                win.Message(kDiverging);
            },
            &rec);
        if (!it.converged) {
            if (!warned) win.Message(kDiverging);
            return;
        }
        rec.Value("strumień ciepła (wynik metody Newtona)", "q", it.q, "W/m²");
        // Referred to the outer surface, like the resistances. With q near 3138 W/m² and Δθ = 5 K,
        // k is about 628.
        const Real k = rec.Step("współczynnik przenikania ciepła", "k = {q}/{Δθ}", {{"q", it.q}, {"Δθ", dtheta}},
                                it.q / dtheta, "W/(m²·K)");
        win.Show(transferCoefficient, k);
        // Must use the same q as k, or the two coefficients would not fit one balance. For 3138
        // W/m² it gives about 945.
        const Real alphaA = rec.Step("współczynnik wnikania ciepła po stronie wrzącego amoniaku",
                                     "α_a = 37.72·{q}^0.4", {{"q", it.q}}, kBoilingFactor * Power(it.q, 0.4L),
                                     "W/(m²·K)");
        win.Show(alphaAmmonia, alphaA);
        // The second k serves only the recorded proof, so it is not computed when nothing is
        // recorded.
        if (rec.Active()) {
            // Checks a reader can repeat: the resistances in series give k
            // again, and k lies below every film coefficient.
            const Real k2 = rec.Step("sprawdzenie: opory w szeregu", "k = 1/(1/{α_a} + {R})",
                                     {{"α_a", alphaA}, {"R", r}}, 1 / (1 / alphaA + r), "W/(m²·K)");
            rec.Check([&] {
                // For the defaults the two drops are about 3.32 K and 1.68 K, which add up to the
                // 5 K of Δθ.
                const Real boilingDrop = it.q / alphaA;
                const Real wallDrop = it.q * r;
                return "Sprawdzenie bilansu: q/α_a = " + rec.Number(boilingDrop.value()) + " K, q·R = " +
                       rec.Number(wallDrop.value()) + " K, razem " + rec.Number((boilingDrop + wallDrop).value()) +
                       " K = Δθ = " + rec.Number(dtheta.value()) + " K.";
            });
            rec.Check([&] {
                // The brine coefficient is moved to the outer surface before the comparison,
                // because k refers to that surface: 2500·0.025/0.03 = 2083.
                const Real alphaSOuter = alphaS * dw / dz;
                return "Sprawdzenie: k = " + rec.Number(k.value()) + " W/(m²·K) = 1/(1/α_a + R) = " +
                       rec.Number(k2.value()) + " W/(m²·K); k < α_a = " + rec.Number(alphaA.value()) +
                       " W/(m²·K) i k < α_s·d_w/d_z = " + rec.Number(alphaSOuter.value()) +
                       " W/(m²·K) (opory połączone szeregowo: k mniejszy od każdego współczynnika wnikania)" +
                       (k < alphaA && k < alphaSOuter ? "." : " — NIESPEŁNIONE.");
            });
        }
    };
    return w;
}

}  // namespace r717::kalvento
