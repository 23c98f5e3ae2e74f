// Problem 5: heat transfer coefficient between water and the tube wall, and
// the pressure drop along the tube, for turbulent flow of water.
#include "problem_set/problem5.h"

#include "common/power.h"
#include "problem_set/problems.h"
#include "problem_set/water_flow.h"
#include "water/water_table.h"

namespace r717::problems {

namespace {
using kalvento::Power;
}  // namespace

Real SmoothRegionLimit(Real epsilon) { return 26.9L / Power(epsilon, 1.143L); }

Real RoughRegionLimit(Real epsilon) { return (271.6L - 165.985638L * Ln(epsilon)) / epsilon; }

Real RoughPipeFriction(Real re, Real epsilon) {
    Real re1 = SmoothRegionLimit(epsilon);
    Real re2 = RoughRegionLimit(epsilon);
    if (re > re2) return 1 / Sqr(2 * Log10(3.7L / epsilon));
    if (re > re1) return 1.42L / Sqr(Log10(re / epsilon));
    return 0.3162L / Power(re, 0.25L);
}

WindowSpec MakeProblem5() {
    WindowSpec w;
    w.className = "TForm15";
    w.caption = "Problem nr 5";
    w.width = 512;
    w.height = 540;
    w.headings = {"Oszacowanie wartości współczynnika wnikania ciepła ", "oraz spadku ciśnienia przy przepływie wody:"};
    w.inputs = {
        {"Edit1", "strumień objętości wody [m^3/h]", "14.30"},
        {"Edit2", "średnia temperatura wody [°C]", "20", units::one, "Temperatura wody w zakresie 0 : 200 [°C]", true},
        {"Edit3", "średnica wewnętrzna [mm]", "50", 0.001L},
        {"Edit4", "długość rury [m]", "4"},
        {"Edit5", "średnia wysokość nierówności \npowierzchni wewnętrznej rury [mm]", "0.025", 0.001L},
    };
    // The pipe kind is shown for information only: the friction regions
    // follow from Re and the roughness.
    w.choices = {
        {"RadioButton5", "rura hydraulicznie gładka", "rodzaj rury", false, false, nullptr, true},
        {"RadioButton6", "rura chropowata", "rodzaj rury", true, false},
        {"RadioButton3", "chłodzenie płynu", "proces", true, true, nullptr, true},
        {"RadioButton4", "ogrzewanie płynu", "proces"},
    };
    w.results = {
        {"Label4", "prędkość przepływu [m/s]", 5, 2},
        {"Label8", "liczba Reynoldsa", 6, 0},
        {"Label6", "współczynnik oporów liniowych", 6, 3},
        {"Label10", "współczynnik wnikania ciepła [W/m^2·K]", 6, 1},
        {"Label13", "spadek ciśnienia [kPa]", 6, 1},
    };
    w.onCompute = [](WindowAccess& win) {
        Real n = win.IsChecked("RadioButton4") ? 0.4L : 0.3L;  // exponent of Pr: heating or cooling
        Real v = win.ReadRaw("Edit1") / 3600;                   // volume flow, m³/s
        Real t = win.Read("Edit2");                             // mean water temperature, °C
        if (t < 0 || t > 200) {
            win.Message("Temperatura wody poza zakresem");
            return;
        }
        Real d = win.Read("Edit3");       // inner diameter, m
        Real length = win.Read("Edit4");  // tube length, m
        Real k = win.Read("Edit5");       // roughness height, m
        if (!(length / d > 60)) {
            win.Message("Stosunek L/D<60");
            return;
        }

        Real velocity = 4 * v / (kPi * d * d);
        win.Show("Label4", velocity);
        Real re = WaterReynolds(velocity, d, t);
        win.Show("Label8", re);
        if (re < 10000) {
            win.Message("To nie jest przepływ turbulentny");
            return;
        }

        Real lambda = RoughPipeFriction(re, k / d);
        win.Show("Label6", lambda);
        Real mu = WaterViscosity(t) * 1e-6L;  // Pa·s
        Real rho = WaterDensity(t);
        Real cp = WaterCp(t);
        Real conductivity = WaterConductivity(t);
        Real pr = mu * cp / conductivity;
        Real nu = 0.023L * Power(re, 0.8L) * Power(pr, n);
        win.Show("Label10", nu * conductivity / d);
        Real dp = velocity * velocity * lambda * 0.5L * length * rho / d;  // Pa
        win.Show("Label13", dp * 0.001L);
    };
    return w;
}

}  // namespace r717::problems
