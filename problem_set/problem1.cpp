// Problem 1: total tube length of a shell-and-tube condenser.
//
// Ammonia condenses on the outside of the tubes (α_o = α_p), the cooling
// water flows inside (α_i = α_w), and the water-side fouling is referred to
// the inner diameter (d_f = d_w).
#include "common/limits.h"
#include "problem_set/problems.h"

namespace r717::problems {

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

        const Real dw = dz - 2 * s;
        // Thermal resistances of one metre of tube in series.
        const Real kl = kPi / (Ln(dz / dw) / (2 * lambdaWall) + 1 / (alphaP * dz) + rf / dw + 1 / (alphaW * dw));
        win.Show(perMetre, kl);
        win.Show(perArea, kl / (kPi * dz));
        win.Show(length, q / (kl * dtm));
    };
    return w;
}

}  // namespace r717::problems
