// Problem 2: heat transfer area of a water-cooled condenser from the
// logarithmic mean temperature difference between the condensing ammonia
// and the cooling water.
#include "problem_set/problems.h"

namespace r717::problems {

WindowSpec MakeProblem2() {
    WindowSpec w;
    w.className = "TForm5";
    w.caption = "Problem nr 2";
    w.width = 512;
    w.height = 348;
    w.headings = {"Obliczanie wymaganego pola powierzchni wymiany ciepła skraplacza"};
    w.inputs = {
        {"Edit1", "wydajność cieplna skraplacza [kW]", "50", 1000},
        {"Edit2", "temperatura wody na wlocie [°C]", "12"},
        {"Edit3", "podgrzew wody w skraplaczu [°C]", "8"},
        {"Edit4", "temperatura skraplania [°C]", "35"},
        {"Edit5", "średni współczynnik przenikania ciepła skraplacza [W/m^2·K]", "1200"},
    };
    w.results = {
        {"Label4", "średnia logarytmiczna różnica temperatur [K]", 5, 2},
        {"Label8", "pole powierzchni wymiany ciepła skraplacza [m^2]", 5, 2},
    };
    w.onCompute = [](WindowAccess& win) {
        Real q = win.Read("Edit1");    // condenser capacity, W
        Real tw1 = win.Read("Edit2");  // water inlet, °C
        Real dtw = win.Read("Edit3");  // water temperature rise, K
        Real tk = win.Read("Edit4");   // condensing temperature, °C
        Real k = win.Read("Edit5");    // heat transfer coefficient, W/(m²·K)
        Real tw2 = tw1 + dtw;

        // Both results are computed before either is written.
        Real inlet = tk - tw1, outlet = tk - tw2;
        Real dtm = (inlet - outlet) / Ln(inlet / outlet);
        Real area = q / (k * dtm);
        win.Show("Label4", dtm);
        win.Show("Label8", area);
    };
    return w;
}

}  // namespace r717::problems
