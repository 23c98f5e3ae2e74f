// Problem 9: time to build an ice layer on the evaporator tubes of a water
// tank: first the water is cooled to the freezing point, then the ice layer
// freezes on the tubes.
//
// Ice: heat of freezing 333000 J/kg, specific heat 2090 J/(kg·K), density
// 900 kg/m³, conductivity 1.75 W/(m·K) (3.5 = 2·1.75, 25200 = 4·1.75·3600).
#include "problem_set/problems.h"
#include "water/water_table.h"

namespace r717::problems {

WindowSpec MakeProblem9() {
    WindowSpec w;
    w.className = "TForm13";
    w.caption = "Problem nr 9";
    w.width = 511;
    w.height = 495;
    // Standard border buttons and the designed position instead of the
    // centre of the screen.
    w.maximizeButton = true;
    w.centred = false;
    w.left = 214;
    w.top = 26;
    w.headings = {"Oszacowanie czasu potrzebnego do zamarznięcia na rurach parownika", "warstwy lodu wodnego"};
    w.inputs = {
        {"Edit1", "grubość warstwy lodu [mm]", "20", 0.001L},
        {"Edit2", "temperatura początkowa wody w zbiorniku [°C]", "3"},
        {"Edit3", "średnica wewnętrzna rur parownika [mm]", "25", 0.001L},
        {"Edit4", "grubość ścianki rur parownika [mm]", "2.5"},
        {"Edit5", "tempeatura parowania [°C]", "-10"},
        {"Edit6", "średnia tempeatura zewnętrznej powierzchni rur parownika [°C]", "-5"},
        {"Edit7", "współczynnik wnikania ciepła po stronie wrzącego w rurach amoniaku [W/m^2·K]", "5000"},
        {"Edit8", "współczynnik wnikania ciepła po stronie wody  [W/m^2·K]", "500"},
        {"Edit9", "pole powierzchni wymiany ciepła parownika [m^2]", "25"},
        {"Edit10", "objętość zbiornika z ochładzaną wodą [m^3]", "10"},
    };
    w.results = {
        {"Label4", "czas schłodzania wody do temperatury zamarzania [h]", 5, 2},
        {"Label8", "czas wymrożenia na rurach parownika warstwy lodu [h]", 6, 2},
        {"Label14", "czas całkowity [h]", 6, 2},
    };
    w.onCompute = [](WindowAccess& win) {
        Real delta = win.Read("Edit1");    // ice layer thickness, m
        Real tp = win.Read("Edit2");       // initial water temperature, °C
        Real dw = win.Read("Edit3");       // inner tube diameter, m
        Real s = win.Read("Edit4");        // wall thickness, mm
        Real t0 = win.Read("Edit5");       // evaporating temperature, °C
        Real ts = win.Read("Edit6");       // outer tube surface temperature, °C
        Real alphaA = win.Read("Edit7");   // boiling ammonia, W/(m²·K)
        Real alphaW = win.Read("Edit8");   // water, W/(m²·K)
        Real A = win.Read("Edit9");        // heat transfer area, m²
        Real V = win.Read("Edit10");       // water volume, m³

        Real dz = s * 2 * 0.001L + dw;  // outer tube diameter, m
        Real dl = delta * 2 + dz;       // outer diameter of the ice layer, m

        // Cooling of the water to 0 °C.
        Real m = WaterDensity(tp) * V;
        Real W = WaterCp(tp) * m;  // J/K
        Real tau1 = Ln((tp - ts) / (0 - ts)) * W / (alphaW * 3600 * A);
        win.Show("Label4", tau1);

        // Freezing of the ice layer.
        Real B = Ln(dz / dw) * 1.75L * 0.02L + 3.5L / (alphaA * dw);
        Real D = B * dz;
        Real E = (Ln(dl / dz) + B) * dl;
        Real ql = ((0 - ts) * 2090 + 333000) * 900;  // J/m³ of ice
        Real tau2 = ql * ((E - dl * 0.5L) * dl * 0.5L - (D - dz * 0.5L) * dz * 0.5L) / ((0 - t0) * 25200);
        win.Show("Label8", tau2);

        win.Show("Label14", tau1 + tau2);
    };
    return w;
}

}  // namespace r717::problems
