// Problem 1: total tube length of a shell-and-tube condenser.
//
// Ammonia condenses on the outside of the tubes (α_o = α_p), the cooling
// water flows inside (α_i = α_w), and the water-side fouling is referred to
// the inner diameter (d_f = d_w).
#include "common/limits.h"
#include "kalvento/problems.h"

namespace r717::kalvento {

namespace {

const Quantity kOuterDiameter{"średnica zewnętrzna", Gender::Feminine, "mm", units::mm};
const Quantity kWall{"grubość ścianki", Gender::Feminine, "mm", units::mm};
const Quantity kConductivity{"współczynnik przewodzenia ciepła", Gender::Masculine, "W/(m·K)"};
const Quantity kAlphaVapour{"współczynnik wnikania ciepła po stronie skraplanej pary", Gender::Masculine, "W/(m²·K)"};
const Quantity kAlphaWater{"współczynnik wnikania ciepła po stronie wody chłodzącej", Gender::Masculine, "W/(m²·K)"};
const Quantity kFouling{"opór cieplny osadów", Gender::Masculine, "m²·K/W"};
const Quantity kMeanDifference{"średnia różnica temperatur", Gender::Feminine, "K"};
const Quantity kCapacity{"wydajność cieplna wymiennika", Gender::Feminine, "kW", units::kW};

}  // namespace

WindowSpec MakeProblem1() {
    WindowSpec w;
    w.className = "TForm4";
    w.caption = "Problem nr 1";
    w.width = 513;
    w.height = 461;
    w.headings = {"Obliczanie całkowitej długości rur ", "płaszczowo-rurowego wymiennika ciepła "};
    const auto outerDiameter = w.Input("Edit1", "średnica zewnętrzna [mm]", "20", units::mm);  // m
    const auto wall = w.Input("Edit2", "grubość ścianki [mm]", "2.5", units::mm);                 // m
    const auto lambda = w.Input("Edit3", "współczynnik przewodzenia ciepła [W/(m·K)]", "50");
    const auto alphaVapour =
        w.Input("Edit4", "współczynnik wnikania ciepła po stronie skraplanej pary [W/(m²·K)]", "2000");
    const auto alphaWater = w.Input("Edit5", "współczynnik wnikania ciepła po stronie wody chłodzącej [W/(m²·K)]", "6000");
    const auto fouling = w.Input("Edit6", "opór cieplny osadów po stronie wody chłodzącej [m²·K/W]", "0",
                                 units::tenToMinus4, "× 10⁻⁴");
    const auto meanDifference = w.Input("Edit7", "średnia różnica temperatur [K]", "15");
    const auto capacity = w.Input("Edit8", "wydajność cieplna wymiennika [kW]", "20", units::kW);  // W

    const auto perMetre = w.Result("Label4", "współczynnik przenikania ciepła odniesiony do 1 mb rury [W/(m·K)]:", 5, 1);
    const auto perArea =
        w.Result("Label8", "współczynnik przenikania ciepła odniesiony do 1 m² powierzchni rury [W/(m²·K)]:", 5, 1);
    const auto length = w.Result("Label10", "całkowita długość rur wymiennika [m]:", 5, 1);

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
        if (!check.Above(dz, kOuterDiameter) || !check.AtLeast(s, kWall) ||
            !check.BelowOther(s, kWall, dz * 0.5L, "połowy średnicy zewnętrznej") ||
            !check.Above(lambdaWall, kConductivity) || !check.Above(alphaP, kAlphaVapour) ||
            !check.Above(alphaW, kAlphaWater) || !check.AtLeast(rf, kFouling) ||
            !check.Above(dtm, kMeanDifference) || !check.Above(q, kCapacity))
            return;

        Working& rec = win.Record();
        const Real dw = rec.Step("średnica wewnętrzna rury", "d_w = {d_z} − 2·{s}", {{"d_z", dz}, {"s", s}},
                                 dz - 2 * s, "m");
        // Thermal resistances of one metre of tube in series.
        const Real wallR = rec.Step("opór przewodzenia ścianki rury (na 1 m rury, bez π)",
                                    "R_λ = ln({d_z}/{d_w})/(2·{λ})", {{"d_z", dz}, {"d_w", dw}, {"λ", lambdaWall}},
                                    Ln(dz / dw) / (2 * lambdaWall), "m·K/W");
        const Real vapourR = rec.Step("opór wnikania ciepła po stronie skraplanej pary", "R_p = 1/({α_p}·{d_z})",
                                      {{"α_p", alphaP}, {"d_z", dz}}, 1 / (alphaP * dz), "m·K/W");
        const Real foulingR = rec.Step("opór osadów odniesiony do średnicy wewnętrznej", "R_o = {r_o}/{d_w}",
                                       {{"r_o", rf}, {"d_w", dw}}, rf / dw, "m·K/W");
        const Real waterR = rec.Step("opór wnikania ciepła po stronie wody chłodzącej", "R_w = 1/({α_w}·{d_w})",
                                     {{"α_w", alphaW}, {"d_w", dw}}, 1 / (alphaW * dw), "m·K/W");
        const Real kl = rec.Step("współczynnik przenikania ciepła odniesiony do 1 mb rury",
                                 "k_l = π/({R_λ} + {R_p} + {R_o} + {R_w})",
                                 {{"R_λ", wallR}, {"R_p", vapourR}, {"R_o", foulingR}, {"R_w", waterR}},
                                 kPi / (wallR + vapourR + foulingR + waterR), "W/(m·K)");
        win.Show(perMetre, kl);
        win.Show(perArea, rec.Step("współczynnik przenikania ciepła odniesiony do 1 m² zewnętrznej powierzchni rury",
                                   "k = {k_l}/(π·{d_z})", {{"k_l", kl}, {"d_z", dz}}, kl / (kPi * dz), "W/(m²·K)"));
        win.Show(length, rec.Step("całkowita długość rur wymiennika", "L = {Q}/({k_l}·{Δt_m})",
                                  {{"Q", q}, {"k_l", kl}, {"Δt_m", dtm}}, q / (kl * dtm), "m"));
        rec.Assumption("Ścianka rury traktowana jako cylindryczna (logarytm stosunku średnic); opór osadów po "
                       "stronie wody odniesiony do średnicy wewnętrznej d_w.");
    };
    return w;
}

}  // namespace r717::kalvento
