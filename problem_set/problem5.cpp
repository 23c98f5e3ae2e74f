// Problem 5: heat transfer coefficient between water and the tube wall, and
// the pressure drop along the tube, for turbulent flow of water.
#include "problem_set/problem5.h"

#include "common/limits.h"
#include "common/power.h"
#include "problem_set/problems.h"
#include "problem_set/water_flow.h"
#include "water/water_table.h"

namespace r717::problems {

namespace {

using kalvento::Power;

const Quantity kVolumeFlow{"strumień objętości wody", Gender::Masculine, "m³/h"};  // only 0 is shown
const Quantity kDiameter{"średnica wewnętrzna", Gender::Feminine, "mm", units::mm};
const Quantity kRoughness{"średnia wysokość nierówności", Gender::Feminine, "mm", units::mm};

}  // namespace

// Re up to which the wall counts as smooth. epsilon is the roughness divided by the diameter and
// must be positive; 0.0005 gives about 1.6e5.
Real SmoothRegionLimit(Real epsilon) { return 26.9L / Power(epsilon, 1.143L); }

// Re above which friction depends on roughness alone. The logarithm is negative for epsilon below
// 1, so the term adds to the sum; 0.0005 gives about 3.1e6.
Real RoughRegionLimit(Real epsilon) { return (271.6L - 165.985638L * Ln(epsilon)) / epsilon; }

// Tests the regions from the highest Re down, so the middle formula is reached only between the
// two limits. Swapping the tests would send fully rough flow into the transition formula.
Real RoughPipeFriction(Real re, Real epsilon) {
    Real re1 = SmoothRegionLimit(epsilon);
    Real re2 = RoughRegionLimit(epsilon);
    // Re does not appear here: in the fully rough region the factor is constant for a given
    // epsilon.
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
    const auto volumeFlow = w.Input("Edit1", "strumień objętości wody [m³/h]", "14.30");
    const auto temperature =
        w.Input("Edit2", "średnia temperatura wody [°C]", "20", units::one, WaterTemperatureHint(), true);
    const auto diameter = w.Input("Edit3", "średnica wewnętrzna [mm]", "50", units::mm);  // m
    const auto tubeLength = w.Input("Edit4", "długość rury [m]", "4");
    const auto roughness =
        w.Input("Edit5", "średnia wysokość nierówności \npowierzchni wewnętrznej rury [mm]", "0.025", units::mm);  // m
    // The pipe kind is shown for information only: the friction regions
    // follow from Re and the roughness.
    w.Choice({"RadioButton5", "rura hydraulicznie gładka", "rodzaj rury", false, false, nullptr, true});
    w.Choice({"RadioButton6", "rura chropowata", "rodzaj rury", true, false});
    w.Choice({"RadioButton3", "chłodzenie płynu", "proces", true, true, nullptr, true});
    // Only this handle is kept, because the handler treats anything other than heating as cooling.
    const auto heating = w.Choice({"RadioButton4", "ogrzewanie płynu", "proces"});
    const auto flowVelocity = w.Result("Label4", "prędkość przepływu [m/s]", 5, 2);
    const auto reynolds = w.Result("Label8", "liczba Reynoldsa", 6, 0);
    const auto friction = w.Result("Label6", "współczynnik oporów liniowych", 6, 3);
    const auto heatTransfer = w.Result("Label10", "współczynnik wnikania ciepła [W/(m²·K)]", 6, 1);
    // Pa, shown in kPa.
    const auto pressureDrop = w.Result("Label13", "spadek ciśnienia [kPa]", 6, 1, units::kilo);

    // Captures by value, since the handles are locals of MakeProblem5 and the handler runs after
    // it has returned.
    w.onCompute = [=](WindowAccess& win) {
        const Real n = win.IsChecked(heating) ? 0.4L : 0.3L;  // exponent of Pr: heating or cooling
        // Hourly flow to flow per second: 14.30 m³/h becomes about 0.00397 m³/s.
        const Real v = win.Read(volumeFlow) / 3600;            // m³/s
        const Real t = win.Read(temperature);
        // Must come before the water property lookups, which all take t.
        if (!WaterFlowTemperatureInRange(t)) {
            win.Message(WaterTemperatureMessage("średnia temperatura wody", win.DecimalSeparator()));
            return;
        }
        const Real d = win.Read(diameter);
        const Real length = win.Read(tubeLength);
        const Real k = win.Read(roughness);
        RangeChecks check(win);
        // Checked apart from flow and roughness because the next test divides by d.
        if (!check.Above(d, kDiameter)) return;
        // The tube must be longer than 60 diameters, as the heat transfer correlation below
        // assumes a long tube; 4 m at 50 mm gives 80. A ratio of exactly 60 is turned away too.
        if (!(length / d > 60)) {
            win.Message("Stosunek L/D<60");
            return;
        }
        // The friction law needs a rough wall (ε > 0).
        if (!check.Above(v, kVolumeFlow) || !check.Above(k, kRoughness)) return;

        // Flow divided by the bore area πd²/4; 0.00397 m³/s in a 50 mm tube gives about 2.02 m/s.
        const Real velocity = 4 * v / (kPi * d * d);
        win.Show(flowVelocity, velocity);
        const Real re = WaterReynolds(velocity, d, t);
        win.Show(reynolds, re);
        // Velocity and Re are already on display at this point, so the user sees why the remaining
        // results are not computed.
        if (re < 10000) {
            win.Message("To nie jest przepływ turbulentny");
            return;
        }

        // Both lengths are in metres, so the ratio is dimensionless: 0.025 mm in 50 mm gives
        // 0.0005.
        const Real lambda = RoughPipeFriction(re, k / d);
        win.Show(friction, lambda);
        const Real mu = WaterViscosity(t) * 1e-6L;  // Pa·s
        const Real rho = WaterDensity(t);
        const Real cp = WaterCp(t);
        const Real conductivity = WaterConductivity(t);
        const Real pr = mu * cp / conductivity;
        // Dittus–Boelter correlation for turbulent pipe flow; n carries the heating or cooling
        // choice. The coefficient then follows from Nu·conductivity/d.
        const Real nu = 0.023L * Power(re, 0.8L) * Power(pr, n);
        win.Show(heatTransfer, nu * conductivity / d);
        const Real dp = velocity * velocity * lambda * 0.5L * length * rho / d;
        // Passed in Pa, because the result field itself carries the kilo scale; dividing here as
        // well would scale it twice.
        win.Show(pressureDrop, dp);
    };
    return w;
}

}  // namespace r717::problems
