// Problem 8: bypass factor of an air cooler built as a bank of smooth steel
// tubes.
//
// The air-side coefficient depends on the air properties at the mean air
// temperature, which depends on the outlet temperature and so on the
// result: the computation is repeated until the mean temperature changes by
// less than 0.001 K. The passes are bounded; a mean temperature that has not
// settled after kMaxPasses is reported as a diverging process.
#include "kalvento/problem8.h"

#include <stdexcept>
#include <string>

#include "common/limits.h"
#include "kalvento/power.h"
#include "common/spline.h"
#include "kalvento/problem_limits.h"
#include "kalvento/problems.h"

namespace r717::kalvento {

namespace {
}  // namespace

// Interpolates dry-air properties from a table and uses them, in a window's compute handler, to
// find how closely air leaving a tube bank approaches the surface temperature. The handler checks
// the inputs, forms the factors for row count and tube arrangement once, then repeats the
// temperature-dependent part until the mean air temperature settles. Every pass reads four
// properties through AirLookup, so the mean temperature must first pass AirInTable. Variables
// declared ahead of the loop carry the last pass's values on to the worked solution and the result
// fields, which are filled only after convergence.
const long double AirTable[kAirColumns][kAirRows] = {
    {-50, -40, -30, -20, -10, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 140, 160, 180, 200},
    {1.584L, 1.515L, 1.453L, 1.395L, 1.342L, 1.293L, 1.247L, 1.205L, 1.165L, 1.128L, 1.093L,
     1.06L, 1.029L, 1, 0.972L, 0.946L, 0.898L, 0.854L, 0.815L, 0.779L, 0.746L},
    {1.013L, 1.013L, 1.013L, 1.009L, 1.009L, 1.005L, 1.005L, 1.005L, 1.005L, 1.005L, 1.005L,
     1.005L, 1.009L, 1.009L, 1.009L, 1.009L, 1.009L, 1.013L, 1.017L, 1.022L, 1.026L},
    {2.04L, 2.12L, 2.2L, 2.28L, 2.36L, 2.44L, 2.51L, 2.59L, 2.67L, 2.76L, 2.83L,
     2.9L, 2.96L, 3.05L, 3.13L, 3.21L, 3.34L, 3.49L, 3.64L, 3.78L, 3.93L},
    {14.6L, 15.2L, 15.7L, 16.2L, 16.7L, 17.2L, 17.6L, 18.1L, 18.6L, 19.1L, 19.6L,
     20.1L, 20.6L, 21.1L, 21.5L, 21.9L, 22.8L, 23.7L, 24.5L, 25.3L, 26},
};

// Both ends count as inside. The limits are the first and last entries of column 0, so that column
// has to stay in rising order when rows change.
bool AirInTable(Real t) { return t >= Real(AirTable[0][0]) && t <= Real(AirTable[0][kAirRows - 1]); }

// Column 0 holds the temperatures the spline runs over, so it cannot be looked up itself. Those
// temperatures are unevenly spaced: 10 K apart up to 100 °C, 20 K apart from there to 200 °C.
Real AirLookup(int column, Real t) {
    if (column < 1 || column >= kAirColumns) throw std::out_of_range("no such column of the air table");
    if (!AirInTable(t)) throw CalcError("Temperatura powietrza poza zakresem tablicy: -50 … 200 °C");
    int status = 0;
    // The first argument is the index of the last row, 20, not the number of rows.
    return CubicSpline(kAirRows - 1, AirTable[0], AirTable[column], t.value(), status);
}

// These four return the table's scaled units, and the caller converts them. At 0 °C the specific
// heat is 1.005 kJ/(kg·K), which the handler multiplies by 1000 to get 1005 J/(kg·K).
Real AirDensity(Real t) { return AirLookup(1, t); }
Real AirCp(Real t) { return AirLookup(2, t); }
Real AirConductivity(Real t) { return AirLookup(3, t); }
Real AirViscosity(Real t) { return AirLookup(4, t); }

namespace {

// The worked solution's text states this limit as a literal 1000, so change both together.
constexpr int kMaxPasses = 1000;

// The air table's range, for the mean air temperature in the cooler.
const Quantity kMeanAir{.name = "średnia temperatura powietrza w chłodnicy",
                       .gender = Gender::Feminine,
                       .unit = "°C",
                       .temperature = true};

}  // namespace

// The handler is stored in the returned spec and runs after this function has ended, so it
// captures the control handles by value.
WindowSpec MakeProblem8() {
    WindowSpec w;
    w.className = "TForm12";
    w.id = "kalvento.problem8";
    w.caption = "Problem nr 8";
    w.width = 518;
    w.height = 495;
    w.headings = {"Oszacowanie wartości współczynnika obejścia dla chłodnicy powietrza",
                  "składającej się z pęczka gładkich rur stalowych"};
    const auto inLineChoice = w.Choice({.name = "RadioButton1", .caption = "szeregowy", .group = "układ rur"});
    const auto staggeredChoice =
        w.Choice({.name = "RadioButton2", .caption = "przestawny", .group = "układ rur", .checked = true});
    // Lengths in m.
    const auto longitudinalPitch =
        w.Input({.name = "Edit1", .label = "podziałka rozstawu rur w kierunku wzdłużnym [mm]", .defaultText = "40",
                 .unit = units::mm,
                 .range = {.text = "podziałka rozstawu rur w kierunku wzdłużnym", .gender = Gender::Feminine}});
    const auto transversePitch =
        w.Input({.name = "Edit2", .label = "podziałka rozstawu rur w kierunku poprzecznym [mm]", .defaultText = "40",
                 .unit = units::mm,
                 .range = {.text = "podziałka rozstawu rur w kierunku poprzecznym", .gender = Gender::Feminine}});
    const auto airVelocity =
        w.Input({.name = "Edit3", .label = "prędkość powietrza w najmniejszym przekroju chłodnicy [m/s]",
                 .defaultText = "7", .range = {.text = "prędkość powietrza", .gender = Gender::Feminine}});
    const auto rows = w.Input({.name = "Edit4", .label = "liczba rzędów rur", .defaultText = "5",
                               .range = {.text = "liczba rzędów rur", .gender = Gender::Feminine}});
    const auto area =
        w.Input({.name = "Edit5", .label = "całkowite pole powierzchni wymiany ciepła [m²]", .defaultText = "20",
                 .range = {.text = "pole powierzchni wymiany ciepła", .gender = Gender::Neuter}});
    const auto airFlow =
        w.Input({.name = "Edit6", .label = "strumień objętości powietrza [m³/s]", .defaultText = "0.80",
                 .range = {.text = "strumień objętości powietrza", .gender = Gender::Masculine}});
    const auto outerDiameter =
        w.Input({.name = "Edit7", .label = "średnica zewnętrzna rur [mm]", .defaultText = "20", .unit = units::mm,
                 .range = {.text = "średnica zewnętrzna rur", .gender = Gender::Feminine}});
    // The inlet and surface temperatures have no range of their own. They are limited only through
    // the mean temperature, which the loop tests against the air table.
    const auto airInlet = w.Input("Edit8", "średnia temperatura powietrza na wlocie do chłodnicy [°C]", "-7");
    const auto surface = w.Input("Edit9", "średnia temperatura powierzchni chłodnicy [°C]", "-12");
    const auto sketch = w.Picture(kTubeBankSketch, {.name = "Image1", .width = 160, .height = 160});
    const auto heatTransfer = w.Result("Label4", "Współczynnik wnikania ciepła [W/(m²·K)]", 5, 2);
    const auto bypass = w.Result("Label8", "Współczynnik obejścia", 5, 4);
    const auto airOutlet = w.Result("Label16", "średnia temperatura powietrza za chłodnicą [°C]", 5, 2);

    w.onCompute = [=](WindowAccess& win) {
        // Staggered is the fallback: in-line needs its own button checked and the other one clear.
        // The sketch is updated before the inputs are checked, so it follows the choice even when
        // a value is then refused.
        const bool inLine = win.IsChecked(inLineChoice) && !win.IsChecked(staggeredChoice);
        win.SetPictureData(sketch, TubeBankSketch{inLine});
        const Real sl = win.Read(longitudinalPitch);
        const Real sq = win.Read(transversePitch);
        const Real velocity = win.Read(airVelocity);
        const Real z = win.Read(rows);
        const Real A = win.Read(area);
        const Real V = win.Read(airFlow);
        const Real d = win.Read(outerDiameter);
        const Real t1 = win.Read(airInlet);
        const Real tw = win.Read(surface);

        // Tubes of a positive diameter that do not overlap, air that flows.
        RangeChecks check(win);
        // The chain stops at the first input that fails. Its conditions keep the later formulas
        // defined: d is a divisor, both pitches above d make s_l/d − 1 and 1 − d/s_l positive
        // before they are raised to fractional powers, and a positive velocity and row count do
        // the same for Re and c_z. The air flow divides in the exponent of BF.
        if (!check.Above(d, outerDiameter) ||
            !check.AboveOther(sl, longitudinalPitch, d, "średnicy zewnętrznej rur") ||
            !check.AboveOther(sq, transversePitch, d, "średnicy zewnętrznej rur") || !check.Above(velocity, airVelocity) ||
            !check.Above(z, rows) || !check.Above(A, area) || !check.Above(V, airFlow))
            return;

        Working& rec = win.Record();
        Real cz;
        // The two branches meet without a jump, since (0.1·10)^0.12 = 1. The default of 5 rows
        // gives 0.5^0.12 ≈ 0.920.
        if (z >= 10) {
            cz = rec.Value("współczynnik liczby rzędów rur (z ≥ 10)", "c_z", Real(1), "");
        } else {
            cz = rec.Step("współczynnik liczby rzędów rur (z < 10)", "c_z = (0.1·{z})^0.12", {{"z", z}},
                          Power(0.1L * z, 0.12L), "");
        }

        // Arrangement factor. The large exponents nearly cancel; the factors
        // are multiplied one by one in this order.
        Real C;
        if (inLine) {
            rec.Assumption("Układ rur szeregowy.");
            // With the default pitches of 40 mm and 20 mm tubes both ratios are 2, so g = 1/√19 ≈
            // 0.229. The root's argument stays above 4 because both ratios exceed 1.
            Real g = rec.Step("parametr geometrii układu szeregowego", "g = ({s_l}/{d} − 1)/√(({s_l}/{d})² + "
                                                                         "4·({s_q}/{d})² − 1)",
                              {{"s_l", sl}, {"s_q", sq}, {"d", d}},
                              (sl / d - 1) / Sqrt(Sqr(sl / d) + 4 * Sqr(sq / d) - 1), "");
            // For the default sizes this is 0.55101·2^9.8464·2^-9.8979·1 ≈ 0.532, and the factor
            // g^0.06456 ≈ 0.909 brings C to about 0.483.
            C = 0.55101L * Power(sl / d, 9.8464L);
            C = C * Power(sq / d, -9.8979L);
            C = C * Power(sl / sq, -9.8556L);
            C = rec.Step("współczynnik układu rur (szeregowy; czynniki mnożone kolejno)",
                         "C = 0.55101·({s_l}/{d})^9.8464·({s_q}/{d})^-9.8979·({s_l}/{s_q})^-9.8556·{g}^0.06456",
                         {{"s_l", sl}, {"s_q", sq}, {"d", d}, {"g", g}}, C * Power(g, 0.06456L), "");
        } else {
            rec.Assumption("Układ rur przestawny.");
            // For the default sizes the first power alone is about 1.2·10^10 and the second brings
            // the product back to 0.214. The last factor, 0.5^-0.14293 ≈ 1.104, gives C ≈ 0.236.
            C = 0.19086L * Power(sl / d, 33.49L);
            C = C * Power(sq / d, -33.328L);
            C = C * Power(sl / sq, -33.508L);
            C = rec.Step("współczynnik układu rur (przestawny; czynniki mnożone kolejno)",
                         "C = 0.19086·({s_l}/{d})^33.49·({s_q}/{d})^-33.328·({s_l}/{s_q})^-33.508·(1 − {d}/{s_l})^-0.14293",
                         {{"s_l", sl}, {"s_q", sq}, {"d", d}}, C * Power(1 - d / sl, -0.14293L), "");
        }

        // This start corresponds to BF = 0, air leaving at the surface temperature. The defaults
        // −12 and −7 °C give −9.5 °C. As BF lies between 0 and 1, later means fall between this
        // value and the inlet temperature.
        Real tm = rec.Step("początkowa średnia temperatura powietrza", "t_m = ({t_w} + {t_1})·0.5",
                           {{"t_w", tw}, {"t_1", t1}}, (tw + t1) * 0.5L, "°C");
        rec.Assumption("Własności powietrza zależą od średniej temperatury t_m, a ta od wyniku: obliczenie "
                       "powtarzane, aż t_m zmieni się o mniej niż 0.001 K (najwyżej 1000 przebiegów).");
        rec.Assumption("α = Pr^(1/3)·Re^0.63352·λ·C·c_z/d; Re i Pr przy t_m; "
                       "BF = exp(−α·A/(c_p·ρ·V̇)); t_2 = t_w + BF·(t_1 − t_w).");
        rec.Assumption("Własności suchego powietrza pod ciśnieniem atmosferycznym z tablicy -50 … 200 °C "
                       "(interpolacja funkcjami sklejanymi); t_m musi leżeć w tym zakresie.");
        Real alpha, bf, t2;
        // The last pass's values, for its steps in the worked solution.
        Real lambda, rho, mu, cp, re, pr, previous;
        // The loop has no end condition of its own. It leaves by the pass limit, by a temperature
        // outside the table, or by the break on convergence; the first two return before any
        // result is shown.
        for (int pass = 1;; ++pass) {
            if (pass > kMaxPasses) {
                win.Message(kDiverging);
                return;
            }
            // Tested on every pass because the mean temperature moves, and before the lookups,
            // which would throw outside the table.
            if (!AirInTable(tm)) {
                check.Fail(WithinText(kMeanAir, AirTable[0][0], AirTable[0][kAirRows - 1], win.DecimalSeparator()));
                return;
            }
            // The table starts with the first pass whose temperature lies in the air table.
            if (pass == 1 && rec.Active())
                rec.Table("iteracja średniej temperatury powietrza",
                          {"przebieg", "t_m [°C]", "λ [W/(m·K)]", "ρ [kg/m³]", "μ [Pa·s]", "c_p [J/(kg·K)]", "Re",
                           "α [W/(m²·K)]", "BF", "t_2 [°C]", "t_m' [°C]", "|t_m' − t_m| [K]"});
            // Keeps the temperature at which this pass takes its properties, because tm is
            // overwritten below. Both the table row and the convergence test need the old value.
            previous = tm;
            // Captures tm by reference, so it must be called before tm gets its new value;
            // otherwise the properties would be recorded at the wrong temperature.
            auto at = [&rec, &tm] { return rec.At("t_m", tm, "°C"); };
            lambda = rec.Property("współczynnik przewodzenia ciepła powietrza λ", at(), AirConductivity(tm) * 0.01L, "W/(m·K)",
                                  kSourceAir);
            rho = rec.Property("gęstość powietrza ρ", at(), AirDensity(tm), "kg/m³", kSourceAir);
            mu = rec.Property("lepkość dynamiczna powietrza μ", at(), AirViscosity(tm) * 1e-6L, "Pa·s", kSourceAir);
            cp = rec.Property("ciepło właściwe powietrza c_p", at(), AirCp(tm) * 1000, "J/(kg·K)", kSourceAir);
            re = velocity * d * rho / mu;
            pr = mu * cp / lambda;
            // Real(1) / 3 avoids integer division: a plain 1 / 3 is 0 and would turn the Prandtl
            // factor into 1.
            alpha = Power(pr, Real(1) / 3) * Power(re, 0.63352L) * lambda * C * cz / d;
            // Both α·A and c_p·ρ·V̇ are in W/K, so the exponent is a pure number. On the first
            // pass with the default inputs α is about 84 and BF about 0.21.
            bf = Exp(-alpha * A / (cp * rho * V));
            // BF is the share of the inlet difference that remains: 1 would leave the air at t_1,
            // 0 would bring it to t_w. The formula holds unchanged when the surface is warmer than
            // the air.
            t2 = tw + bf * (t1 - tw);
            tm = (t2 + t1) * 0.5L;
            // Written before the convergence test so that the final pass also gets its row.
            rec.Row({static_cast<long double>(pass), previous.value(), lambda.value(), rho.value(), mu.value(),
                     cp.value(), re.value(), alpha.value(), bf.value(), t2.value(), tm.value(),
                     Abs(tm - previous).value()});
            // After the break tm is the new mean, while the properties belong to previous, less
            // than 0.001 K away. If t_1 equals t_w the temperature does not move and the first
            // pass ends the loop.
            if (Abs(tm - previous) < 0.001L) break;
        }
        // The steps of the last pass, with the values it computed.
        rec.Step("liczba Reynoldsa (ostatni przebieg)", "Re = {w}·{d}·{ρ}/{μ}",
                 {{"w", velocity}, {"d", d}, {"ρ", rho}, {"μ", mu}}, re, "");
        rec.Step("liczba Prandtla (ostatni przebieg)", "Pr = {μ}·{c_p}/{λ}", {{"μ", mu}, {"c_p", cp}, {"λ", lambda}},
                 pr, "");
        rec.Step("współczynnik wnikania ciepła (ostatni przebieg)", "α = {Pr}^(1/3)·{Re}^0.63352·{λ}·{C}·{c_z}/{d}",
                 {{"Pr", pr}, {"Re", re}, {"λ", lambda}, {"C", C}, {"c_z", cz}, {"d", d}}, alpha, "W/(m²·K)");
        rec.Step("współczynnik obejścia (ostatni przebieg)", "BF = exp(−{α}·{A}/({c_p}·{ρ}·{V̇}))",
                 {{"α", alpha}, {"A", A}, {"c_p", cp}, {"ρ", rho}, {"V̇", V}}, bf, "");
        rec.Step("średnia temperatura powietrza za chłodnicą (ostatni przebieg)", "t_2 = {t_w} + {BF}·({t_1} − {t_w})",
                 {{"t_w", tw}, {"BF", bf}, {"t_1", t1}}, t2, "°C");
        rec.Step("średnia temperatura powietrza (ostatni przebieg)", "t_m = ({t_2} + {t_1})·0.5",
                 {{"t_2", t2}, {"t_1", t1}}, tm, "°C");
        if (rec.Active()) {
            rec.Assumption("Obliczenie zakończone: |t_m' − t_m| = " + rec.Number(Abs(tm - previous).value()) +
                           " K < 0.001 K.");
            // The tube-bank correlation with Re^0.63 is fitted for Re of
            // 10³ … 2·10⁵.
            rec.Assumption("Korelacja pęczka rur z Re^0.63352 stosowana dla 10^3 ≤ Re ≤ 2·10^5: Re = " +
                           rec.Number(re.value()) +
                           (re >= 1000 && re <= 2e5L ? ", w zakresie." : ", poza zakresem — α przybliżone."));
            // Each equality would break the logarithmic mean: t_1 = t_w or t_2 = t_w puts a zero
            // in the ratio, and t_1 = t_2 makes the logarithm zero. The last two can arise by
            // rounding when BF is extremely small or close to 1.
            if (t1 != tw && t2 != tw && t1 != t2)
                // The air's heat equals the heat through the surface at the
                // logarithmic mean difference.
                rec.Check([&] {
                    const Real airHeat = rho * V * cp * (t1 - t2);
                    // The ratio equals 1/BF, so its logarithm is α·A/(c_p·ρ·V̇) and the two heats
                    // agree up to rounding. It is positive for cooling and heating alike.
                    const Real logMean = (t1 - t2) / Ln((t1 - tw) / (t2 - tw));
                    return "Sprawdzenie bilansu: ρ·V̇·c_p·(t_1 − t_2) = " + rec.Number(airHeat.value()) +
                           " W i α·A·Δt_ln = " + rec.Number(alpha.value()) + "·" + rec.Number(A.value()) + "·" +
                           rec.Number(logMean.value()) + " = " + rec.Number((alpha * A * logMean).value()) +
                           " W, Δt_ln = (t_1 − t_2)/ln((t_1 − t_w)/(t_2 − t_w)).";
                });
        }
        win.Show(heatTransfer, alpha);
        win.Show(bypass, bf);
        win.Show(airOutlet, t2);
    };
    return w;
}

}  // namespace r717::kalvento
