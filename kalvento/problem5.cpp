// Problem 5: heat transfer coefficient between water and the tube wall, and
// the pressure drop along the tube, for turbulent flow of water.
#include "kalvento/problem5.h"

#include <string>

#include "common/limits.h"
#include "kalvento/power.h"
#include "kalvento/problems.h"
#include "kalvento/water_flow.h"
#include "water/water_table.h"

namespace r717::kalvento {

// Computes the heat transfer coefficient and pressure drop for water in a tube, and describes the
// window that asks for the inputs. The compute handler checks the fields, derives velocity and
// Reynolds number, then follows two branches: friction factor to pressure drop, and Prandtl and
// Nusselt numbers to the coefficient. The checks must come first, because later steps divide by
// the diameter and take the logarithm of the roughness ratio. One of three friction laws is chosen
// by comparing Re with two limits that depend on relative roughness alone. Intermediate results
// pass through a Working, which records them and hands them back.
Real SmoothRegionLimit(Real epsilon) { return 26.9L / Power(epsilon, 1.143L); }

// Needs ε > 0. For ε below 1 the logarithm is negative, so the subtraction adds: ε = 0.0005 gives
// (271.6 + 1261.6)/0.0005, about 3.07·10^6, against about 1.6·10^5 from SmoothRegionLimit.
Real RoughRegionLimit(Real epsilon) { return (271.6L - 165.985638L * Ln(epsilon)) / epsilon; }

// Tests the regions from the highest Re down, so each later branch may rely on the earlier ones
// having failed. A value equal to a limit belongs to the region below it.
Real RoughPipeFriction(Real re, Real epsilon, Working* rec) {
    // Turns the optional pointer into a reference usable even when rec is null, so the steps below
    // need no null test and the factor is computed the same way with or without recording.
    Working& r = Recording(rec);
    Real re1 = r.Step("granica obszaru rur hydraulicznie gładkich", "Re_1 = 26.9/{ε}^1.143", {{"ε", epsilon}},
                      SmoothRegionLimit(epsilon), "");
    Real re2 = r.Step("granica obszaru pełnej chropowatości", "Re_2 = (271.6 − 165.985638·ln {ε})/{ε}",
                      {{"ε", epsilon}}, RoughRegionLimit(epsilon), "");
    const char* const what = "współczynnik oporów liniowych";
    if (re > re2) {
        // The explanatory sentences are put together only while a solution is being recorded; the
        // choice of law does not depend on it.
        if (r.Active())
            r.Assumption("Re = " + r.Number(re.value()) + " > Re_2 = " + r.Number(re2.value()) +
                         ": obszar pełnej chropowatości, λ zależy tylko od ε.");
        // Re no longer enters here. With ε = 0.0005: 3.7/ε = 7400, its decimal logarithm is 3.869,
        // and 1/(2·3.869)² gives λ = 0.0167.
        return r.Step(what, "λ = 1/[2·log(3.7/{ε})]²", {{"ε", epsilon}}, 1 / Sqr(2 * Log10(3.7L / epsilon)), "");
    }
    if (re > re1) {
        if (r.Active())
            r.Assumption("Re_1 = " + r.Number(re1.value()) + " < Re = " + r.Number(re.value()) +
                         " ≤ Re_2 = " + r.Number(re2.value()) + ": obszar przejściowy, λ zależy od Re i ε.");
        // Both Re and ε count here. With Re = 10^6 and ε = 0.0005 the logarithm of 2·10^9 is
        // 9.301, so λ = 1.42/86.5 = 0.0164.
        return r.Step(what, "λ = 1.42/[log({Re}/{ε})]²", {{"Re", re}, {"ε", epsilon}},
                      1.42L / Sqr(Log10(re / epsilon)), "");
    }
    // The smooth region can reach beyond Re = 10^5: for ε = 0.0005 it ends near 1.6·10^5. Between
    // the two the same law is still used, and the record merely marks the value as approximate.
    if (r.Active())
        r.Assumption("Re = " + r.Number(re.value()) + " ≤ Re_1 = " + r.Number(re1.value()) +
                     ": rura hydraulicznie gładka, λ = 0.3162/Re^0.25 (wzór Blasiusa, stosowany dla Re < 10^5" +
                     (re < 1e5L ? ": Re w zakresie)."
                                : ": Re = " + r.Number(re.value()) + " > 10^5, poza zakresem — wartość przybliżona)."));
    // Re = 10^5 gives 0.3162/17.78 = 0.0178.
    return r.Step(what, "λ = 0.3162/{Re}^0.25", {{"Re", re}}, 0.3162L / Power(re, 0.25L), "");
}

// The handles returned by Input, Choice and Result are copied into the compute handler, which uses
// them to read fields and show results after this function has returned.
WindowSpec MakeProblem5() {
    WindowSpec w;
    w.className = "TForm15";
    w.id = "kalvento.problem5";
    w.caption = "Problem nr 5";
    w.width = 512;
    w.height = 540;
    w.headings = {"Oszacowanie wartości współczynnika wnikania ciepła ", "oraz spadku ciśnienia przy przepływie wody:"};
    // The volume flow is read in m³/h and converted in the handler; its
    // range message only ever shows the limit 0.
    const auto volumeFlow =
        w.Input({.name = "Edit1", .label = "strumień objętości wody [m³/h]", .defaultText = "14.30",
                 .range = {.text = "strumień objętości wody", .gender = Gender::Masculine}});
    const auto temperature =
        w.Input({.name = "Edit2", .label = "średnia temperatura wody [°C]", .defaultText = "20",
                 .after = WaterTemperatureHint(), .afterWarning = true,
                 .range = {.text = "średnia temperatura wody", .gender = Gender::Feminine, .temperature = true}});
    const auto diameter =
        w.Input({.name = "Edit3", .label = "średnica wewnętrzna [mm]", .defaultText = "50", .unit = units::mm,  // m
                 .range = {.text = "średnica wewnętrzna", .gender = Gender::Feminine}});
    // Has no range text of its own: the handler judges the length only through L/d > 60, which
    // with a positive diameter also rejects zero and negative lengths.
    const auto tubeLength = w.Input("Edit4", "długość rury [m]", "4");
    const auto roughness =
        w.Input({.name = "Edit5", .label = "średnia wysokość nierówności \npowierzchni wewnętrznej rury [mm]",
                 .defaultText = "0.025", .unit = units::mm,  // m
                 .range = {.text = "średnia wysokość nierówności", .gender = Gender::Feminine}});
    // The pipe kind is shown for information only: the friction regions
    // follow from Re and the roughness.
    w.Choice({.name = "RadioButton5", .caption = "rura hydraulicznie gładka", .group = "rodzaj rury",
              .enabled = false, .untitled = true});
    w.Choice({.name = "RadioButton6", .caption = "rura chropowata", .group = "rodzaj rury", .checked = true,
              .enabled = false});
    w.Choice({.name = "RadioButton3", .caption = "chłodzenie płynu", .group = "proces", .checked = true,
              .untitled = true});
    // Only this button's handle is kept. Cooling is the preselected alternative, so the handler
    // treats "not heating" as cooling.
    const auto heating = w.Choice({.name = "RadioButton4", .caption = "ogrzewanie płynu", .group = "proces"});
    w.Picture(kRoughTubeSketch, {.name = "Image1", .width = 160, .height = 160});
    const auto flowVelocity = w.Result("Label4", "prędkość przepływu [m/s]", 5, 2);
    const auto reynolds = w.Result("Label8", "liczba Reynoldsa", 6, 0);
    const auto friction = w.Result("Label6", "współczynnik oporów liniowych", 6, 3);
    const auto heatTransfer = w.Result("Label10", "współczynnik wnikania ciepła [W/(m²·K)]", 6, 1);
    // Pa, shown in kPa.
    const auto pressureDrop = w.Result("Label13", "spadek ciśnienia [kPa]", 6, 1, units::kilo);

    // Inputs are checked in stages, each before the first step that depends on it, and results are
    // shown as soon as they are known. An early return therefore leaves the results further down
    // untouched.
    w.onCompute = [=](WindowAccess& win) {
        const bool heated = win.IsChecked(heating);
        const Real n = heated ? 0.4L : 0.3L;  // exponent of Pr: heating or cooling
        Working& rec = win.Record();
        const Real volumePerHour = win.Read(volumeFlow);
        const Real v = rec.Step("strumień objętości wody", "V̇ = {V̇_h}/3600", {{"V̇_h", volumePerHour}},
                                volumePerHour / 3600, "m³/s");
        const Real t = win.Read(temperature);
        // The temperature must lie within the limits of the water data before any property is
        // looked up with it.
        if (!RangeChecks(win, kWaterTemperatureOutOfRange)
                 .Within(t, temperature, kWaterFlowMinTemperature, kWaterFlowMaxTemperature))
            return;
        const Real d = win.Read(diameter);
        const Real length = win.Read(tubeLength);
        const Real k = win.Read(roughness);
        RangeChecks check(win);
        // Must precede the division by d just below.
        if (!check.Above(d, diameter)) return;
        const Real relativeLength =
            rec.Step("długość względna rury (stosunek L/d)", "l_w = {L}/{d}", {{"L", length}, {"d", d}}, length / d, "");
        // Written as a negation so that a ratio of exactly 60 is refused too. The default 4 m tube
        // of 50 mm gives 80 and passes; 3 m would give 60 and stop here.
        if (!(relativeLength > 60)) {
            win.Message("Stosunek L/D<60");
            return;
        }
        // The friction law needs a rough wall (ε > 0).
        if (!check.Above(v, volumeFlow) || !check.Above(k, roughness)) return;

        if (rec.Active())
            rec.Assumption("Rura długa: L/d = " + rec.Number(relativeLength.value()) +
                           " > 60 (korelacja bez poprawki na wlot).");
        // Volume flow over the cross-section π·d²/4. The defaults give 4·0.003972/(π·0.0025) =
        // 2.02 m/s.
        const Real velocity = rec.Step("prędkość przepływu", "w = 4·{V̇}/(π·{d}²)", {{"V̇", v}, {"d", d}},
                                       4 * v / (kPi * d * d), "m/s");
        win.Show(flowVelocity, velocity);
        const Real re = WaterReynolds(velocity, d, t, &rec);
        win.Show(reynolds, re);
        // Comes after velocity and Re have been shown, so the user sees the number that caused the
        // refusal. Exactly 10000 is accepted.
        if (re < 10000) {
            if (rec.Active())
                rec.Assumption("Re = " + rec.Number(re.value()) +
                               " < 10\u00A0000: przepływ nie jest burzliwy, korelacji nie stosuje się.");
            win.Message("To nie jest przepływ turbulentny");
            return;
        }
        if (rec.Active())
            rec.Assumption("Re = " + rec.Number(re.value()) + " ≥ 10\u00A0000: przepływ burzliwy.");

        // Both lengths are already in metres, so the ratio is dimensionless: 0.025 mm over 50 mm
        // gives 0.0005.
        const Real epsilon = rec.Step("chropowatość względna", "ε = {k}/{d}", {{"k", k}, {"d", d}}, k / d, "");
        const Real lambda = RoughPipeFriction(re, epsilon, &rec);
        win.Show(friction, lambda);
        // μ and ρ: the same lookups that WaterReynolds records among the
        // properties.
        const Real mu = water::WaterViscosity(t) * 1e-6L;  // Pa·s
        const Real rho = water::WaterDensity(t);
        const std::string at = rec.At("t", t, "°C");
        const Real cp = rec.Property("ciepło właściwe wody c_p", at, water::WaterCp(t), "J/(kg·K)", kSourceWater);
        const Real conductivity = rec.Property("współczynnik przewodzenia ciepła wody λ_w", at, water::WaterConductivity(t),
                                               "W/(m·K)", kSourceWater);
        // The viscosity must be in Pa·s here, hence the factor 1e-6 applied to the table value
        // above; without it Pr would be a million times too large.
        const Real pr = rec.Step("liczba Prandtla", "Pr = {μ}·{c_p}/{λ_w}",
                                 {{"μ", mu}, {"c_p", cp}, {"λ_w", conductivity}}, mu * cp / conductivity, "");
        rec.Assumption(heated ? "Ogrzewanie płynu: wykładnik liczby Prandtla n = 0.4 (Dittus–Boelter)."
                              : "Chłodzenie płynu: wykładnik liczby Prandtla n = 0.3 (Dittus–Boelter).");
        if (rec.Active()) {
            // A Prandtl number outside the range changes only the recorded note; the calculation
            // still goes on.
            const bool prandtlWithin = pr >= 0.6L && pr <= 160;
            rec.Assumption("Zakres korelacji Dittusa–Boeltera: Re ≥ 10^4 (Re = " + rec.Number(re.value()) +
                           ") i 0.6 ≤ Pr ≤ 160 (Pr = " + rec.Number(pr.value()) + ")" +
                           (prandtlWithin ? ": w zakresie." : ": Pr poza zakresem — α przybliżone."));
        }
        // The formula text spells out the exponent, while the calculation uses n. Both follow from
        // the same flag and must be changed together. For Re = 10^5 and Pr = 7, cooling gives
        // 230·1.793 = 412 and heating 230·2.178 = 501.
        const Real nu = rec.Step("liczba Nusselta",
                                 heated ? "Nu = 0.023·{Re}^0.8·{Pr}^0.4" : "Nu = 0.023·{Re}^0.8·{Pr}^0.3",
                                 {{"Re", re}, {"Pr", pr}}, 0.023L * Power(re, 0.8L) * Power(pr, n), "");
        win.Show(heatTransfer, rec.Step("współczynnik wnikania ciepła", "α = {Nu}·{λ_w}/{d}",
                                        {{"Nu", nu}, {"λ_w", conductivity}, {"d", d}}, nu * conductivity / d,
                                        "W/(m²·K)"));
        // Darcy's law, λ·(L/d)·ρw²/2. With w = 2.02 m/s, λ = 0.0178, L = 4 m, d = 0.05 m and ρ =
        // 1000 kg/m³ it gives about 2900 Pa, shown as 2.9 kPa.
        const Real dp = rec.Step("spadek ciśnienia", "Δp = {w}²·{λ}·0.5·{L}·{ρ}/{d}",
                                 {{"w", velocity}, {"λ", lambda}, {"L", length}, {"ρ", rho}, {"d", d}},
                                 velocity * velocity * lambda * 0.5L * length * rho / d, "Pa");
        win.Show(pressureDrop, dp);
    };
    return w;
}

}  // namespace r717::kalvento
