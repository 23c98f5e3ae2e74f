// Problem 1: total tube length of a shell-and-tube condenser.
//
// Ammonia condenses on the outside of the tubes (α_o = α_p), the cooling
// water flows inside (α_i = α_w), and the water-side fouling is referred to
// the inner diameter (d_f = d_w).
#include "problem_set/problems.h"

namespace r717::problems {

WindowSpec MakeProblem1() {
    WindowSpec w;
    w.className = "TForm4";
    w.caption = "Problem nr 1";
    w.width = 513;
    w.height = 461;
    w.headings = {"Obliczanie całkowitej długości rur ", "płaszczowo-rurowego wymiennika ciepła "};
    w.inputs = {
        {"Edit1", "średnica  zewnętrzna [mm]", "20", 0.001L},
        {"Edit2", "grubość ścianki [mm]", "2.5", 0.001L},
        {"Edit3", "współczynnik przewodzenia ciepła [W/m·K]", "50"},
        {"Edit4", "współczynnik wnikania ciepła po stronie skraplanej pary [W/m^2·K]", "2000"},
        {"Edit5", "współczynnik wnikania ciepła po stronie wody chłodzącej [W/m^2·K]", "6000"},
        {"Edit6", "opór cieplny osadów po stronie wody chłodzącej [m^2·K/W]", "0", 0.0001L, "x 10^-4"},
        {"Edit7", "średnia różnica temperatur [K]", "15"},
        {"Edit8", "wydajność cieplna wymiennika [kW]", "20", 1000},
    };
    w.results = {
        {"Label4", "współczynnik przenikania ciepła odniesiony do 1 mb rury [W/m·K]:", 5, 1},
        {"Label8", "współczynnik przenikania ciepła odniesiony do 1 m^2 powierzchni rury [W/m^2·K]:", 5, 1},
        {"Label10", "całkowita długość rur wymiennika [m]:", 5, 1},
    };
    w.onCompute = [](WindowAccess& win) {
        Real dz = win.Read("Edit1");     // outer diameter, m
        Real s = win.Read("Edit2");      // wall thickness, m
        Real lambda = win.Read("Edit3"); // wall conductivity, W/(m·K)
        Real alphaP = win.Read("Edit4"); // condensing vapour, W/(m²·K)
        Real alphaW = win.Read("Edit5"); // cooling water, W/(m²·K)
        Real rf = win.Read("Edit6");     // water-side fouling, m²·K/W
        Real dtm = win.Read("Edit7");    // mean temperature difference, K
        Real q = win.Read("Edit8");      // heat capacity, W

        Real dw = dz - 2 * s;
        // Thermal resistances of one metre of tube in series.
        Real kl = kPi / (Ln(dz / dw) / (2 * lambda) + 1 / (alphaP * dz) + rf / dw + 1 / (alphaW * dw));
        win.Show("Label4", kl);
        win.Show("Label8", kl / (kPi * dz));
        win.Show("Label10", q / (kl * dtm));
    };
    return w;
}

}  // namespace r717::problems
