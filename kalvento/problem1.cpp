// Problem 1: total tube length of a shell-and-tube condenser.
//
// Ammonia condenses on the outside of the tubes (α_o = α_p), the cooling
// water flows inside (α_i = α_w), and the water-side fouling is referred to
// the inner diameter (d_f = d_w).
#include "common/limits.h"
#include "kalvento/problems.h"

namespace r717::kalvento {

// Describes the window and stores the calculation as a callback. The numbers in the comments below
// follow the default inputs: a 20 mm tube with a 2.5 mm wall, λ = 50, film coefficients 2000 and
// 6000, no fouling, 15 K and 20 kW.
WindowSpec MakeProblem1() {
    WindowSpec w;
    w.className = "TForm4";
    w.id = "kalvento.problem1";
    w.caption = "Problem nr 1";
    w.width = 513;
    w.height = 461;
    w.headings = {"Obliczanie całkowitej długości rur ", "płaszczowo-rurowego wymiennika ciepła "};
    // Lengths in m, the capacity in W.
    const auto outerDiameter =
        w.Input({.name = "Edit1", .label = "średnica zewnętrzna [mm]", .defaultText = "20", .unit = units::mm,
                 .range = {.text = "średnica zewnętrzna", .gender = Gender::Feminine}});
    const auto wall = w.Input({.name = "Edit2", .label = "grubość ścianki [mm]", .defaultText = "2.5", .unit = units::mm,
                               .range = {.text = "grubość ścianki", .gender = Gender::Feminine}});
    const auto lambda =
        w.Input({.name = "Edit3", .label = "współczynnik przewodzenia ciepła [W/(m·K)]", .defaultText = "50",
                 .range = {.text = "współczynnik przewodzenia ciepła", .gender = Gender::Masculine}});
    const auto alphaVapour =
        w.Input({.name = "Edit4",
                 .label = "współczynnik wnikania ciepła po stronie skraplanej pary [W/(m²·K)]",
                 .defaultText = "2000",
                 .range = {.text = "współczynnik wnikania ciepła po stronie skraplanej pary",
                           .gender = Gender::Masculine}});
    const auto alphaWater =
        w.Input({.name = "Edit5",
                 .label = "współczynnik wnikania ciepła po stronie wody chłodzącej [W/(m²·K)]",
                 .defaultText = "6000",
                 .range = {.text = "współczynnik wnikania ciepła po stronie wody chłodzącej",
                           .gender = Gender::Masculine}});
    // The user types multiples of 10⁻⁴, so an entry of 2 stands for 0.0002 m²·K/W. Zero is a valid
    // entry and means clean tubes.
    const auto fouling =
        w.Input({.name = "Edit6", .label = "opór cieplny osadów po stronie wody chłodzącej [m²·K/W]",
                 .defaultText = "0", .unit = units::tenToMinus4, .after = "× 10⁻⁴",
                 .range = {.text = "opór cieplny osadów", .gender = Gender::Masculine}});
    // The tube length is inversely proportional to this difference: 7.5 K in place of 15 K doubles
    // it.
    const auto meanDifference =
        w.Input({.name = "Edit7", .label = "średnia różnica temperatur [K]", .defaultText = "15",
                 .range = {.text = "średnia różnica temperatur", .gender = Gender::Feminine}});
    // The capacity is needed in watts because k_l is in W/(m·K); only then does Q/(k_l·Δt_m) come
    // out in metres.
    const auto capacity =
        w.Input({.name = "Edit8", .label = "wydajność cieplna wymiennika [kW]", .defaultText = "20", .unit = units::kW,
                 .range = {.text = "wydajność cieplna wymiennika", .gender = Gender::Feminine}});

    w.Picture(kCondenserTubeSketch, {.name = "Image1", .width = 160, .height = 160});
    const auto perMetre = w.Result("Label4", "współczynnik przenikania ciepła odniesiony do 1 mb rury [W/(m·K)]:", 5, 1);
    const auto perArea =
        w.Result("Label8", "współczynnik przenikania ciepła odniesiony do 1 m² powierzchni rury [W/(m²·K)]:", 5, 1);
    const auto length = w.Result("Label10", "całkowita długość rur wymiennika [m]:", 5, 1);

    // The input and result handles are captured by value, because the callback is returned inside
    // the spec and outlives the local variables of this function.
    w.onCompute = [=](WindowAccess& win) {
        const Real dz = win.Read(outerDiameter);
        const Real s = win.Read(wall);
        const Real lambdaWall = win.Read(lambda);
        const Real alphaP = win.Read(alphaVapour);
        const Real alphaW = win.Read(alphaWater);
        const Real rf = win.Read(fouling);
        const Real dtm = win.Read(meanDifference);
        const Real q = win.Read(capacity);

        // A tube needs a wall thinner than its radius; every resistance,
        // the driving difference and the capacity must be positive.
        RangeChecks check(win);
        // The tests run in input order and the first one that fails ends the calculation before a
        // result is shown. The wall limit keeps d_w positive, which the logarithm and the
        // divisions by d_w need: a 20 mm tube must have a wall under 10 mm. A wall of zero is
        // accepted and gives d_w = d_z, so ln 1 = 0 and the wall adds no resistance.
        if (!check.Above(dz, outerDiameter) || !check.AtLeast(s, wall) ||
            !check.BelowOther(s, wall, dz * 0.5L, "połowy średnicy zewnętrznej") ||
            !check.Above(lambdaWall, lambda) || !check.Above(alphaP, alphaVapour) ||
            !check.Above(alphaW, alphaWater) || !check.AtLeast(rf, fouling) ||
            !check.Above(dtm, meanDifference) || !check.Above(q, capacity))
            return;

        Working& rec = win.Record();
        // With the defaults, 20 − 2·2.5 = 15 mm, held as 0.015 m. The inner-side resistances below
        // are based on this diameter.
        const Real dw = rec.Step("średnica wewnętrzna rury", "d_w = {d_z} − 2·{s}", {{"d_z", dz}, {"s", s}},
                                 dz - 2 * s, "m");
        // Thermal resistances of one metre of tube in series.
        const Real wallR = rec.Step("opór przewodzenia ścianki rury (na 1 m rury, bez π)",
                                    "R_λ = ln({d_z}/{d_w})/(2·{λ})", {{"d_z", dz}, {"d_w", dw}, {"λ", lambdaWall}},
                                    Ln(dz / dw) / (2 * lambdaWall), "m·K/W");
        // The vapour film acts on the outer surface, hence d_z: 1/(2000·0.02) = 0.025 m·K/W, the
        // largest share with the default inputs.
        const Real vapourR = rec.Step("opór wnikania ciepła po stronie skraplanej pary", "R_p = 1/({α_p}·{d_z})",
                                      {{"α_p", alphaP}, {"d_z", dz}}, 1 / (alphaP * dz), "m·K/W");
        // The fouling resistance is given per square metre of inner surface; dividing by d_w turns
        // it into a value per metre of tube, again without π.
        const Real foulingR = rec.Step("opór osadów odniesiony do średnicy wewnętrznej", "R_o = {r_o}/{d_w}",
                                       {{"r_o", rf}, {"d_w", dw}}, rf / dw, "m·K/W");
        // The water film acts on the inner surface, hence d_w: 1/(6000·0.015) ≈ 0.0111 m·K/W.
        const Real waterR = rec.Step("opór wnikania ciepła po stronie wody chłodzącej", "R_w = 1/({α_w}·{d_w})",
                                     {{"α_w", alphaW}, {"d_w", dw}}, 1 / (alphaW * dw), "m·K/W");
        // The default resistances add up to about 0.0390 m·K/W, so k_l ≈ 80.6 W/(m·K). The range
        // checks make both film resistances positive, so the sum cannot be zero.
        const Real kl = rec.Step("współczynnik przenikania ciepła odniesiony do 1 mb rury",
                                 "k_l = π/({R_λ} + {R_p} + {R_o} + {R_w})",
                                 {{"R_λ", wallR}, {"R_p", vapourR}, {"R_o", foulingR}, {"R_w", waterR}},
                                 kPi / (wallR + vapourR + foulingR + waterR), "W/(m·K)");
        win.Show(perMetre, kl);
        // Dividing by the outer circumference refers the coefficient to the outer surface:
        // 80.6/(π·0.02) ≈ 1282 W/(m²·K). Basing it on d_w would give a larger number for the same
        // tube.
        const Real k = rec.Step("współczynnik przenikania ciepła odniesiony do 1 m² zewnętrznej powierzchni rury",
                                "k = {k_l}/(π·{d_z})", {{"k_l", kl}, {"d_z", dz}}, kl / (kPi * dz), "W/(m²·K)");
        win.Show(perArea, k);
        // Solves the heat balance Q = k_l·L·Δt_m for the length: 20000/(80.58·15) ≈ 16.5 m.
        const Real tubes = rec.Step("całkowita długość rur wymiennika", "L = {Q}/({k_l}·{Δt_m})",
                                    {{"Q", q}, {"k_l", kl}, {"Δt_m", dtm}}, q / (kl * dtm), "m");
        win.Show(length, tubes);
        rec.Assumption("Ścianka rury traktowana jako cylindryczna (logarytm stosunku średnic); opór osadów po "
                       "stronie wody odniesiony do średnicy wewnętrznej d_w.");
        // Resistances in series: k below each film coefficient referred to
        // the same (outer) surface; the heat balance of the tubes.
        rec.Check([&] {
            // The water coefficient is scaled to the outer surface before it is compared with k:
            // 6000·15/20 = 4500. With the defaults k ≈ 1282 lies below both 2000 and 4500. The
            // comparison only changes the wording of the note, not the results.
            const Real waterOuter = alphaW * dw / dz;
            return "Sprawdzenie: k = " + rec.Number(k.value()) + " W/(m²·K) < α_p = " +
                           rec.Number(alphaP.value()) + " W/(m²·K) i k < α_w·d_w/d_z = " +
                           rec.Number(waterOuter.value()) +
                           " W/(m²·K) (opory połączone szeregowo: k mniejszy od każdego współczynnika wnikania "
                           "odniesionego do tej samej powierzchni)" +
                           (k < alphaP && k < waterOuter ? "." : " — NIESPEŁNIONE.");
        });
        // The length was solved from this same balance, so the product gives back the capacity up
        // to rounding, about 20 000 W with the defaults.
        rec.Check([&] {
            return "Sprawdzenie bilansu: k_l·L·Δt_m = " + rec.Number(kl.value()) + "·" + rec.Number(tubes.value()) +
                   "·" + rec.Number(dtm.value()) + " = " + rec.Number((kl * tubes * dtm).value()) + " W = Q.";
        });
    };
    return w;
}

}  // namespace r717::kalvento
