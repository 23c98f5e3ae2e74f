// Problem 4: pressure drop of water flowing through straight pipe sections
// and a number of equal bends.
#include "kalvento/problem4.h"

#include "kalvento/power.h"
#include "common/spline.h"
#include "kalvento/problem_limits.h"
#include "kalvento/problems.h"
#include "kalvento/water_flow.h"
#include "water/water_table.h"

namespace r717::kalvento {

// Computes the pressure drop of water in a pipe as a friction part for the straight sections plus
// an equal loss for each bend. The handler checks the inputs, gets density and Reynolds number
// from the water functions, and picks a friction factor by flow range. The bend coefficient comes
// from a spline along R/D in the column of the chosen angle. Radius and diameter are tied together
// by a limit on their ratio, which must hold before the bend table is read. Lengths and pressures
// are in m and Pa throughout, and kPa appears only on display.
const BendChart BendTable = {{
    // R/D    45°     90°     180°
    {0.75L, 0.31L, 0.50L, 0.70L},
    {1.00L, 0.16L, 0.25L, 0.35L},
    {1.50L, 0.11L, 0.17L, 0.24L},
    {2.00L, 0.09L, 0.15L, 0.21L},
}};

// Splits the chosen column into the two arrays the spline takes. At a tabulated ratio the result
// is the table entry: c = 2 and x = 2 give 0.15. Neither argument is checked here; the handler
// supplies a column of 1 … 3 and tests the ratio first.
Real BendTableCoefficient(int c, Real x) {
    long double X[kBendRows], Y[kBendRows];
    for (int i = 0; i < kBendRows; ++i) {
        X[i] = BendTable[i][0];
        Y[i] = BendTable[i][c];
    }
    int status = 0;
    // Passes 3, the index of the last of the four points.
    return CubicSpline(kBendRows - 1, X, Y, x.value(), status);
}

// Needs a positive Re, since the laminar branch divides by it and accepts whatever lies below
// 2320. The branches do not join smoothly: at Re = 2320 the factor jumps from about 0.0276 to
// 0.0456, while at 100000 the two turbulent formulas nearly agree, 0.0178 against 0.0176.
Real StraightPipeFriction(Real re, Working* rec) {
    Working& r = Recording(rec);
    const char* const what = "współczynnik oporów liniowych";
    if (re < 2320) {
        if (r.Active()) r.Assumption("Re = " + r.Number(re.value()) + " < 2320: przepływ laminarny, λ = 64/Re.");
        return r.Step(what, "λ = 64/{Re}", {{"Re", re}}, 64 / re, "");
    }
    // Re = 2320 itself belongs to this branch and 100000 to the next. For example, Re = 40000
    // gives 0.3164/14.14 ≈ 0.0224.
    if (re < 100000) {
        if (r.Active())
            r.Assumption("2320 ≤ Re = " + r.Number(re.value()) +
                         " < 100\u00A0000: przepływ burzliwy w rurze gładkiej, wzór Blasiusa.");
        return r.Step(what, "λ = 0.3164·{Re}^-0.25", {{"Re", re}}, 0.3164L * Power(re, -0.25L), "");
    }
    if (r.Active())
        r.Assumption("Re = " + r.Number(re.value()) +
                     " ≥ 100\u00A0000: przepływ burzliwy w rurze gładkiej, λ = 0.0032 + 0.221·Re^-0.237 (wzór "
                     "stosowany dla 10^5 ≤ Re ≤ 10^8" +
                     (re <= 1e8L ? ": Re w zakresie)." : ": Re = " + r.Number(re.value()) +
                                                           " poza zakresem, wartość przybliżona)."));
    // Above 10^8 the same formula is still applied; only the recorded note changes, calling the
    // value approximate.
    return r.Step(what, "λ = 0.0032 + 0.221·{Re}^-0.237", {{"Re", re}}, 0.0032L + 0.221L * Power(re, -0.237L), "");
}

WindowSpec MakeProblem4() {
    WindowSpec w;
    w.className = "TForm6";
    w.id = "kalvento.problem4";
    w.caption = "Problem nr 4";
    w.width = 512;
    w.height = 419;
    w.headings = {"Obliczanie spadku ciśnienia przy przepływie wody w rurze "};
    const auto velocity =
        w.Input({.name = "Edit1", .label = "prędkość przepływu wody [m/s]", .defaultText = "2",
                 .range = {.text = "prędkość przepływu wody", .gender = Gender::Feminine}});
    const auto temperature =
        w.Input({.name = "Edit2", .label = "temperatura wody [°C]", .defaultText = "20",
                 .after = WaterTemperatureHint(), .afterWarning = true,
                 .range = {.text = "temperatura wody", .gender = Gender::Feminine, .temperature = true}});
    const auto diameter =
        w.Input({.name = "Edit3", .label = "średnica wewnętrzna [mm]", .defaultText = "20", .unit = units::mm,  // m
                 .range = {.text = "średnica wewnętrzna", .gender = Gender::Feminine}});
    const auto straightLength =
        w.Input({.name = "Edit4", .label = "długość odcinków prostych [m]", .defaultText = "20",
                 .range = {.text = "długość odcinków prostych", .gender = Gender::Feminine}});
    const auto bends = w.Input({.name = "Edit5", .label = "Ilość kolanek/łuków", .defaultText = "4",
                                .range = {.text = "ilość kolanek/łuków", .gender = Gender::Feminine}});
    // Has no range text because the radius is not checked alone; only its ratio to the diameter is
    // limited.
    const auto bendRadius = w.Input("Edit6", "promień gięcia [mm]", "40", units::mm);  // m
    const auto angle45 = w.Choice({.name = "RadioButton1", .caption = "45°", .group = "kąt gięcia"});
    // The handle is not kept: the handler takes 90° whenever neither of the other two angles is
    // checked.
    w.Choice({.name = "RadioButton2", .caption = "90°", .group = "kąt gięcia", .checked = true});
    const auto angle180 = w.Choice({.name = "RadioButton3", .caption = "180°", .group = "kąt gięcia"});
    w.Picture(kPipeWithBendsSketch, {.name = "Image1", .width = 160, .height = 160});
    // Pressure drops in Pa, shown in kPa.
    const auto straightDrop =
        w.Result("Label4", "spadek ciśnienia na prostoliniowej części rurociągu [kPa]", 5, 2, units::kilo);
    const auto bendDrop = w.Result("Label8", "spadek ciśnienia na pojedynczym łuku/kolanku [kPa]", 5, 2, units::kilo);
    const auto totalDrop = w.Result("Label13", "całkowity spadek ciśnienia [kPa]", 5, 2, units::kilo);

    w.onCompute = [=](WindowAccess& win) {
        // Maps the chosen angle to its table column: 45° to 1, 90° to 2, 180° to 3.
        const int column = win.IsChecked(angle45) ? 1 : win.IsChecked(angle180) ? 3 : 2;
        const Real v = win.Read(velocity);
        const Real t = win.Read(temperature);
        const Real d = win.Read(diameter);
        const Real length = win.Read(straightLength);
        const Real bendCount = win.Read(bends);
        const Real radius = win.Read(bendRadius);

        // Uses its own checker because this failure has a separate message. It must come before
        // the density and Reynolds calls, which look up water properties at t.
        if (!RangeChecks(win, kWaterTemperatureOutOfRange)
                 .Within(t, temperature, kWaterFlowMinTemperature, kWaterFlowMaxTemperature))
            return;
        RangeChecks check(win);
        // The diameter divides both the bend ratio and the friction drop, so it may not be zero.
        // Length and bend count get the weaker check, as a zero in either merely removes its term
        // from the total.
        if (!check.Above(v, velocity) || !check.Above(d, diameter) || !check.AtLeast(length, straightLength) ||
            !check.AtLeast(bendCount, bends))
            return;
        Working& rec = win.Record();
        // The same lookup of ρ that WaterReynolds records among the
        // properties.
        const Real rho = water::WaterDensity(t);
        const Real re = WaterReynolds(v, d, t, &rec);
        const Real lambda = StraightPipeFriction(re, &rec);
        // Both lengths were read in m, so the ratio has no unit: 40 mm over 20 mm gives 2.
        const Real ratio = rec.Step("względny promień gięcia (stosunek R/d)", "r_g = {R}/{d}",
                                    {{"R", radius}, {"d", d}}, radius / d, "");
        // Leaves before any result is shown, and before the spline is asked for a value beyond its
        // end points. By now Re and λ are already recorded.
        if (ratio < kMinBendRatio || ratio > kMaxBendRatio) {
            win.Message(BendRatioMessage(d, win.DecimalSeparator()));
            return;
        }
        rec.Assumption("Tablica współczynników oporu miejscowego łuków obejmuje 0.75 ≤ R/d ≤ 2 i kąty gięcia 45°, "
                       "90°, 180°; ζ z funkcji sklejanej wzdłuż R/d w kolumnie wybranego kąta.");
        // Laminar flow only adds a warning to the record; the calculation goes on with the same ζ.
        if (rec.Active())
            rec.Assumption(re < 2320 ? "Uwaga: współczynniki ζ łuków w tablicy dotyczą przepływu burzliwego, a Re = " +
                                           rec.Number(re.value()) +
                                           " < 2320 (przepływ laminarny): ζ i spadek ciśnienia na łuku są tylko "
                                           "orientacyjne."
                                     : "Współczynniki ζ łuków z tablicy dla przepływu burzliwego: Re = " +
                                           rec.Number(re.value()) + " ≥ 2320 (sprawdzone).");
        // Indexed by the table column, so entry 0 only keeps the positions aligned and is not
        // read.
        static const char* const kZetaWhat[] = {
            "",
            "współczynnik oporu miejscowego łuku 45° (tablica)",
            "współczynnik oporu miejscowego łuku 90° (tablica)",
            "współczynnik oporu miejscowego łuku 180° (tablica)",
        };
        const Real zeta = rec.Value(kZetaWhat[column], "ζ", BendTableCoefficient(column, ratio), "");
        // Friction loss λ·(L/d)·ρw²/2. With λ = 0.0224, w = 2, L = 20, d = 0.02 and a round ρ =
        // 1000 it is 44800 Pa, shown as 44.8 kPa.
        const Real straight = rec.Step("spadek ciśnienia na prostoliniowej części rurociągu",
                                       "Δp_s = {w}²·{λ}·0.5·{L}·{ρ}/{d}",
                                       {{"w", v}, {"λ", lambda}, {"L", length}, {"ρ", rho}, {"d", d}},
                                       v * v * lambda * 0.5L * length * rho / d, "Pa");
        win.Show(straightDrop, straight);
        // The loss of one bend, independent of the pipe's length and friction factor: ζ = 0.15
        // with the same w and ρ gives 300 Pa.
        const Real bend = rec.Step("spadek ciśnienia na pojedynczym łuku", "Δp_ł = {w}²·{ζ}·0.5·{ρ}",
                                   {{"w", v}, {"ζ", zeta}, {"ρ", rho}}, v * v * zeta * 0.5L * rho, "Pa");
        win.Show(bendDrop, bend);
        // The bend loss is multiplied only here, so the field above keeps the value for one bend.
        // Four bends in the same example give 4·300 + 44800 = 46000 Pa.
        win.Show(totalDrop, rec.Step("całkowity spadek ciśnienia", "Δp = {N}·{Δp_ł} + {Δp_s}",
                                     {{"N", bendCount}, {"Δp_ł", bend}, {"Δp_s", straight}},
                                     bendCount * bend + straight, "Pa"));
    };
    return w;
}

}  // namespace r717::kalvento
