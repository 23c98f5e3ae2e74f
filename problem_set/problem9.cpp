// Problem 9: time to build an ice layer on the evaporator tubes of a water
// tank: first the water is cooled to the freezing point, then the ice layer
// freezes on the tubes.
//
// Ice: heat of freezing 333000 J/kg, specific heat 2090 J/(kg·K), density
// 900 kg/m³, conductivity 1.75 W/(m·K) (3.5 = 2·1.75, 25200 = 4·1.75·3600).
#include "common/limits.h"
#include "problem_set/problems.h"
#include "water/water_table.h"

namespace r717::problems {

namespace {

const Quantity kIceLayer{"grubość warstwy lodu", Gender::Feminine, "mm", units::mm};
const Quantity kInnerDiameter{"średnica wewnętrzna rur", Gender::Feminine, "mm", units::mm};
const Quantity kWall{"grubość ścianki rur", Gender::Feminine, "mm"};  // read in mm
const Quantity kEvaporating{"temperatura parowania", Gender::Feminine, "°C", units::one, true};
const Quantity kTubeSurface{"średnia temperatura zewnętrznej powierzchni rur", Gender::Feminine, "°C", units::one,
                            true};
const Quantity kAlphaAmmonia{"współczynnik wnikania ciepła po stronie amoniaku", Gender::Masculine, "W/(m²·K)"};
const Quantity kAlphaWater{"współczynnik wnikania ciepła po stronie wody", Gender::Masculine, "W/(m²·K)"};
const Quantity kArea{"pole powierzchni wymiany ciepła", Gender::Neuter, "m²"};
const Quantity kWaterVolume{"objętość zbiornika", Gender::Feminine, "m³"};

}  // namespace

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
    const auto iceLayer = w.Input("Edit1", "grubość warstwy lodu [mm]", "20", units::mm);  // m
    const auto initialWater = w.Input("Edit2", "temperatura początkowa wody w zbiorniku [°C]", "3");
    const auto innerDiameter = w.Input("Edit3", "średnica wewnętrzna rur parownika [mm]", "25", units::mm);  // m
    // Read in mm: the handler converts it together with the doubling.
    const auto wallMm = w.Input("Edit4", "grubość ścianki rur parownika [mm]", "2.5");
    const auto evaporating = w.Input("Edit5", "temperatura parowania [°C]", "-10");
    const auto tubeSurface = w.Input("Edit6", "średnia temperatura zewnętrznej powierzchni rur parownika [°C]", "-5");
    const auto alphaAmmonia =
        w.Input("Edit7", "współczynnik wnikania ciepła po stronie wrzącego w rurach amoniaku [W/(m²·K)]", "5000");
    const auto alphaWater = w.Input("Edit8", "współczynnik wnikania ciepła po stronie wody [W/(m²·K)]", "500");
    const auto area = w.Input("Edit9", "pole powierzchni wymiany ciepła parownika [m²]", "25");
    const auto waterVolume = w.Input("Edit10", "objętość zbiornika z ochładzaną wodą [m³]", "10");
    const auto coolingTime = w.Result("Label4", "czas schłodzania wody do temperatury zamarzania [h]", 5, 2);
    const auto freezingTime = w.Result("Label8", "czas wymrożenia na rurach parownika warstwy lodu [h]", 6, 2);
    const auto totalTime = w.Result("Label14", "czas całkowity [h]", 6, 2);

    w.onCompute = [=](WindowAccess& win) {
        const Real delta = win.Read(iceLayer);
        const Real tp = win.Read(initialWater);
        const Real dw = win.Read(innerDiameter);
        const Real s = win.Read(wallMm);
        const Real t0 = win.Read(evaporating);
        const Real ts = win.Read(tubeSurface);
        const Real alphaA = win.Read(alphaAmmonia);
        const Real alphaW = win.Read(alphaWater);
        const Real A = win.Read(area);
        const Real V = win.Read(waterVolume);

        const Real dz = s * 2 * 0.001L + dw;  // outer tube diameter, m
        const Real dl = delta * 2 + dz;       // outer diameter of the ice layer, m

        // Cooling of the water to 0 °C.
        const Real m = WaterDensity(tp) * V;
        const Real W = WaterCp(tp) * m;  // J/K

        // Ice forms on a surface below 0 °C, cooled by ammonia that boils
        // colder still.
        RangeChecks check(win);
        if (!check.AtLeast(delta, kIceLayer) || !check.Above(dw, kInnerDiameter) || !check.AtLeast(s, kWall) ||
            !check.Below(ts, kTubeSurface, 0) || !check.BelowOther(t0, kEvaporating, ts, "średniej temperatury "
                                                                                          "zewnętrznej powierzchni rur") ||
            !check.Above(alphaA, kAlphaAmmonia) || !check.Above(alphaW, kAlphaWater) || !check.Above(A, kArea) ||
            !check.Above(V, kWaterVolume))
            return;
        const Real tau1 = Ln((tp - ts) / (0 - ts)) * W / (alphaW * 3600 * A);
        win.Show(coolingTime, tau1);

        // Freezing of the ice layer.
        const Real B = Ln(dz / dw) * 1.75L * 0.02L + 3.5L / (alphaA * dw);
        const Real D = B * dz;
        const Real E = (Ln(dl / dz) + B) * dl;
        const Real ql = ((0 - ts) * 2090 + 333000) * 900;  // J/m³ of ice
        const Real tau2 =
            ql * ((E - dl * 0.5L) * dl * 0.5L - (D - dz * 0.5L) * dz * 0.5L) / ((0 - t0) * 25200);
        win.Show(freezingTime, tau2);

        win.Show(totalTime, tau1 + tau2);
    };
    return w;
}

}  // namespace r717::problems
