// Problem 10: heat-transfer intensification factor of the air in an
// evaporative condenser.
//
// The outlet air state (relative humidity φ₂) lies on the straight line from
// the inlet state to saturated air at the mean water temperature. Its
// temperature is found by bisection: on the enthalpy–humidity line when the
// air is heated, on the enthalpy–temperature line when it is cooled. The
// factor is the log-mean enthalpy difference over the enthalpy equivalent of
// the log-mean temperature difference (cp of air 1.0 kJ/(kg·K)).
#include "kalvento/problem10.h"

#include <cmath>
#include <string>

#include "common/limits.h"
#include "common/number_text.h"
#include "kalvento/power.h"
#include "kalvento/problems.h"

namespace r717::kalvento {

namespace {


constexpr long double kTotalPressure = 101325;  // Pa

constexpr const char* kEqualTemperatures = "Jednakowe wartości temperatury powietrza i wody - przypadek graniczny";
constexpr const char* kBelowWetBulb = "Temperatura wody niższa od temperatury termometru mokrego powietrza na wlocie";

}  // namespace

// Takes t in °C and returns Pa. At 0 °C the exponent is zero and the result is 610.7 Pa; at 25 °C
// it is 25/35.10 ≈ 0.712, which gives about 3148 Pa. The quadratic in the denominator has no real
// root, so the division is defined for every finite t.
Real VapourSaturationPressure(Real t) {
    return 610.7L * Power(10, t / (0.000263247L * t * t + (0.13105L * t + 31.6639L)));
}

// φ is a fraction, not a percentage, and φ·p_s is the partial pressure of the vapour. The formula
// needs that pressure to stay below the total pressure, where the denominator reaches zero. At 25
// °C and φ = 0.7 the ratio is about 0.0138 kg/kg.
Real HumidityRatio(Real t, Real phi) {
    Real ps = VapourSaturationPressure(t);
    return 0.622L * phi * ps / (kTotalPressure - phi * ps);
}

// Enthalpy in kJ per kg of dry air: the vapour share is x times its own enthalpy, and 1.006·t is
// the dry air. At 25 °C and φ = 0.7 this is 35.2 + 25.2 ≈ 60.4 kJ/kg.
Real HumidAirEnthalpy(Real t, Real phi) { return HumidityRatio(t, phi) * (2500 + 1.93L * t) + 1.006L * t; }

// Slope from the saturated point to air of humidity φ₂ at temperature t, minus the slope from the
// same point to the inlet state. It is zero where the trial state lies on the process line. xs and
// K1 must be set before the call.
Real OutletLine::HxLineResidual(Real t) const {
    return (HumidAirEnthalpy(t, phi2) - hs) / (HumidityRatio(t, phi2) - xs) - K1;
}

// The same test in enthalpy and temperature, against K2. The denominator is zero at t = t_w, so
// the search interval must not include that point.
Real OutletLine::HtLineResidual(Real t) const { return (HumidAirEnthalpy(t, phi2) - hs) / (t - tw) - K2; }

// Rounds to 40 significant bits, a relative step of about 10⁻¹², whatever the magnitude of x. A
// value that fits is unchanged: 25 = 0.78125·2⁵, and 0.78125·2⁴⁰ is already an integer.
Real ReducedPrecision(Real x) {
    long double v = x.value();
    if (v == 0) return x;
    int exponent = 0;
    long double mantissa = std::frexp(v, &exponent);  // 0.5 ≤ |mantissa| < 1
    return std::ldexp(std::nearbyint(std::ldexp(mantissa, 40)), exponent - 40);
}

// Halves [a, b] around a sign change of the residual. Equal signs at the ends return a result
// without found set, so the caller must test found before using outlet. rec may be null; the trace
// is written only when a recorder is present and active.
Bisection BisectOutletTemperature(Real a, Real b, const std::function<Real(Real)>& residual, Working* rec) {
    const bool recorded = rec && rec->Active();
    // One tolerance serves two tests: the interval width in kelvin and the residual in whatever
    // unit the chosen line has.
    const Real eps = ReducedPrecision(0.01L);
    Bisection result;
    a = ReducedPrecision(a);
    b = ReducedPrecision(b);
    Real fa = ReducedPrecision(residual(a));
    Real fb = ReducedPrecision(residual(b));
    if (recorded)
        rec->Assumption("Bisekcja na przedziale [" + rec->Number(a.value()) + "; " + rec->Number(b.value()) +
                        "] °C: R(a) = " + rec->Number(fa.value()) + ", R(b) = " + rec->Number(fb.value()) +
                        (fa * fb > 0 ? ": ten sam znak na obu końcach, brak rozwiązania."
                                     : "; koniec, gdy |b − a| < 0.01 K lub |R(m)| < 0.01 (wartości bisekcji zaokrąglane do ok. 12 cyfr "
                                       "znaczących)."));
    if (fa * fb > 0) return result;
    if (recorded)
        rec->Table("bisekcja temperatury powietrza na wylocie",
                   {"krok", "m = (a + b)/2 [°C]", "R(m)", "a [°C]", "b [°C]", "|b − a| [K]"});
    Real m, fm;
    for (;;) {
        // From an interval of 7 K, such as 25 to 32 °C, the width falls below 0.01 K after at most
        // ten halvings, 7/1024 ≈ 0.007, and sooner if the residual gets small first.
        m = ReducedPrecision((a + b) * 0.5L);
        fm = ReducedPrecision(residual(m));
        ++result.steps;
        // With a, b neighbours at this precision the midpoint is one of them
        // and halving makes no more progress (only far from 0 °C, where the
        // neighbours lie 0.01 K apart or more).
        bool stuck = m == a || m == b;
        // Opposite signs at a and m place the root between them, so b moves; otherwise a moves and
        // fa has to move with it, since the next comparison uses the value at a. The value at b is
        // not needed after the first sign test.
        if (fm * fa < 0) {
            b = m;
        } else {
            a = m;
            fa = fm;
        }
        // Must follow the update of a or b, so that the width describes the halved interval. The
        // stuck test, in contrast, has to precede it, because afterwards m equals one of the ends
        // in every case.
        result.width = ReducedPrecision(Abs(b - a));
        if (recorded)
            rec->Row({static_cast<long double>(result.steps), m.value(), fm.value(), a.value(), b.value(),
                      result.width.value()});
        // One condition is enough to stop. If several hold at once, the recorded reason is the
        // first in the order width, residual, precision.
        if (result.width < eps || Abs(fm) < eps || stuck) {
            if (recorded)
                rec->Assumption(result.width < eps ? "Bisekcja zakończona: |b − a| < 0.01 K; wynikiem jest ostatni "
                                                     "punkt środkowy m."
                                : Abs(fm) < eps ? "Bisekcja zakończona: |R(m)| < 0.01; wynikiem jest ostatni punkt "
                                                  "środkowy m."
                                                : "Bisekcja zakończona: przedziału nie da się dalej dzielić przy "
                                                  "dokładności bisekcji (ok. 12 cyfr znaczących); wynikiem jest "
                                                  "ostatni punkt środkowy m.");
            break;
        }
    }
    result.found = true;
    // The result is the last midpoint, which is now an end of the final interval, so a stop on
    // width leaves it less than 0.01 K from the sign change.
    result.outlet = m;
    return result;
}

// Describes the window and its calculation. With the default inputs, air at 25 °C and 70 % meets
// water at 32 °C, so the air is heated; the numbers in the comments below follow that case.
WindowSpec MakeProblem10() {
    WindowSpec w;
    w.className = "TForm14";
    w.id = "kalvento.problem10";
    w.caption = "Problem nr 10";
    w.width = 519;
    w.height = 357;
    w.sizeable = true;
    w.maximizeButton = true;
    w.headings = {"Obliczanie współczynnika intensyfikacji wnikania ciepła",
                  "przy przepływie powietrza w skraplaczu natryskowo-wyparnym"};
    const auto inletAir =
        w.Input("Edit1", "temperatura powietrza na wlocie do skraplacza wg termometru suchego [°C]", "25");
    // Percent entries become fractions: 70 is read as 0.7, which is what the humidity formulas and
    // the limits 0 and 1 in the range check expect.
    const auto inletHumidity =
        w.Input({.name = "Edit2", .label = "wilgotność względna powietrza na wlocie do skraplacza [%]",
                 .defaultText = "70", .unit = units::percent,
                 .range = {.text = "wilgotność względna powietrza na wlocie", .gender = Gender::Feminine}});
    const auto outletHumidity =
        w.Input({.name = "Edit3", .label = "wilgotność względna powietrza na wylocie ze skraplacza [%]",
                 .defaultText = "90", .unit = units::percent,
                 .range = {.text = "wilgotność względna powietrza na wylocie", .gender = Gender::Feminine}});
    const auto water = w.Input("Edit4", "średnia temperatura wody chłodzącej [°C]", "32");
    w.Picture(kEvaporativeCondenserSketch, {.name = "Image1", .width = 160, .height = 160});
    const auto intensification = w.Result("Label4", "współczynnik intensyfikacji wnikania ciepła", 5, 2);
    const auto outletAir = w.Result("Label7", "temperatura powietrza na wylocie ze skraplacza [°C]", 5, 2);

    w.onCompute = [=](WindowAccess& win) {
        // Overwrites both results on an early exit, so that figures from a previous calculation do
        // not stay beside the message.
        auto zeros = [&win, &intensification, &outletAir] {
            win.SetText(intensification, "0");
            win.SetText(outletAir, "0");
        };
        const Real t1 = win.Read(inletAir);
        const Real phi1 = win.Read(inletHumidity);
        const Real phi2 = win.Read(outletHumidity);
        const Real tw = win.Read(water);

        Working& rec = win.Record();
        rec.Assumption("Powietrze wilgotne pod ciśnieniem 101325 Pa: p_s(t) = 610.7·10^(t/(0.000263247·t² + "
                       "0.13105·t + 31.6639)) Pa, x = 0.622·φ·p_s/(101325 − φ·p_s), h = x·(2500 + 1.93·t) + "
                       "1.006·t kJ/kg; c_p powietrza 1.0 kJ/(kg·K).");
        // The saturated air at the water temperature and the inlet air. (The
        // humidity ratios are computed before the enthalpies that contain
        // them, so that the solution shows them in that order.)
        const Real psW = rec.Active() ? rec.Step("ciśnienie nasycenia pary wodnej w temperaturze wody",
                                                 "p_s(t_w) = 610.7·10^({t_w}/(0.000263247·{t_w}² + 0.13105·{t_w} + "
                                                 "31.6639))",
                                                 {{"t_w", tw}}, VapourSaturationPressure(tw), "Pa")
                                      : Real(0);
        // Saturated air is the case φ = 1. At 32 °C the humidity ratio is about 0.0302 kg/kg, and
        // the enthalpy in the next step about 109.6 kJ/kg.
        const Real xs = rec.Step("zawartość wilgoci powietrza nasyconego w temperaturze wody",
                                 "x_s = 0.622·{p_s}/(101325 − {p_s})", {{"p_s", psW}}, HumidityRatio(tw, 1), "kg/kg");
        const Real hs = rec.Step("entalpia powietrza nasyconego w temperaturze wody",
                                 "h_s = {x_s}·(2500 + 1.93·{t_w}) + 1.006·{t_w}", {{"x_s", xs}, {"t_w", tw}},
                                 HumidAirEnthalpy(tw, 1), "kJ/kg");
        // This pressure appears only in the recorded solution. HumidityRatio works it out for
        // itself, so the extra evaluation is skipped when nothing is recorded, and the zero then
        // does not affect x_1.
        const Real ps1 = rec.Active() ? rec.Step("ciśnienie nasycenia pary wodnej w temperaturze powietrza na wlocie",
                                                 "p_s(t_1) = 610.7·10^({t_1}/(0.000263247·{t_1}² + 0.13105·{t_1} + "
                                                 "31.6639))",
                                                 {{"t_1", t1}}, VapourSaturationPressure(t1), "Pa")
                                      : Real(0);
        const Real x1 = rec.Step("zawartość wilgoci powietrza na wlocie", "x_1 = 0.622·{φ_1}·{p_s}/(101325 − {φ_1}·{p_s})",
                                 {{"φ_1", phi1}, {"p_s", ps1}}, HumidityRatio(t1, phi1), "kg/kg");
        const Real h1 = rec.Step("entalpia powietrza na wlocie", "h_1 = {x_1}·(2500 + 1.93·{t_1}) + 1.006·{t_1}",
                                 {{"x_1", x1}, {"t_1", t1}}, HumidAirEnthalpy(t1, phi1), "kJ/kg");
        // The three zeros are placeholders for xs, K1 and K2. They are filled in after the exits
        // below, and both residuals depend on them, so the bisection must come later still.
        OutletLine line{phi2, tw, hs, 0, 0, 0};
        // Equal temperatures leave no direction for the process, and K_2 would divide by zero. The
        // comparison is exact, so even a slight difference goes on to the next test.
        if (tw == t1) {
            zeros();
            win.Message(kEqualTemperatures);
            return;
        }
        // The enthalpy difference h_s − h_1 drives the process and stands in the logarithmic mean
        // below, so it must be positive. With the defaults 60.4 is well below 109.6 and the
        // calculation goes on.
        if (h1 >= line.hs) {
            // The figures the comparison rests on: the inlet air holds at
            // least the enthalpy of saturated air at the water temperature.
            const char sep = win.DecimalSeparator();
            zeros();
            win.Message(std::string(kBelowWetBulb) + ": entalpia powietrza na wlocie h₁ = " +
                        FormatFixed(h1.value(), 7, 2, sep) + " kJ/kg nie jest mniejsza od entalpii powietrza "
                        "nasyconego w temperaturze wody (" + FormatFixed(tw.value(), 7, 2, sep) + " °C) hₛ = " +
                        FormatFixed(line.hs.value(), 7, 2, sep) + " kJ/kg");
            return;
        }
        RangeChecks check(win);
        if (!check.Within(phi1, inletHumidity, 0, 1) || !check.Within(phi2, outletHumidity, 0, 1)) return;
        line.xs = xs;
        // Both differences run from the saturated point to the inlet, as in HxLineResidual, so the
        // signs agree. Defaults: −49.2/−0.0164 gives roughly 3000 kJ/kg.
        line.K1 = rec.Step("nachylenie prostej przemiany na wykresie h–x", "K_1 = ({h_1} − {h_s})/({x_1} − {x_s})",
                           {{"h_1", h1}, {"h_s", line.hs}, {"x_1", x1}, {"x_s", line.xs}},
                           (h1 - line.hs) / (x1 - line.xs), "kJ/kg");
        // Defaults: −49.2/(25 − 32) ≈ 7.0 kJ/(kg·K). For cooled air t_1 − t_w is positive while
        // the enthalpy difference stays negative, so K_2 is negative.
        line.K2 = rec.Step("nachylenie prostej przemiany na wykresie h–t", "K_2 = ({h_1} − {h_s})/({t_1} − {t_w})",
                           {{"h_1", h1}, {"h_s", line.hs}, {"t_1", t1}, {"t_w", tw}}, (h1 - line.hs) / (t1 - tw),
                           "kJ/(kg·K)");
        rec.Assumption("Stan powietrza na wylocie (wilgotność φ_2) leży na prostej od stanu na wlocie do powietrza "
                       "nasyconego w temperaturze wody t_w.");

        Bisection bisection;
        // The two cases differ in the end of the interval that touches t_w. When heating, t_w is
        // the upper end, and for φ_2 below 1 the h–x residual is defined there because x(t_w, φ_2)
        // is less than x_s. The h–t residual would divide by zero at that point.
        if (t1 < tw) {  // the air is heated
            if (rec.Active())
                rec.Assumption(rec.At("t_1", t1, "°C") + " < " + rec.At("t_w", tw, "°C") +
                               ": powietrze się ogrzewa; R(t) = (h(t, φ_2) − h_s)/(x(t, φ_2) − x_s) − K_1 na "
                               "przedziale [t_1; t_w].");
            bisection = BisectOutletTemperature(t1, tw, [&line](Real t) { return line.HxLineResidual(t); }, &rec);
        } else {  // the air is cooled
            if (rec.Active())
                rec.Assumption(rec.At("t_1", t1, "°C") + " > " + rec.At("t_w", tw, "°C") +
                               ": powietrze się ochładza; R(t) = (h(t, φ_2) − h_s)/(t − t_w) − K_2 na przedziale "
                               "[t_w + 0.01; t_1].");
            // The interval starts 0.01 K above t_w to keep the first evaluation of the h–t
            // residual away from its zero denominator.
            bisection =
                BisectOutletTemperature(tw + 0.01L, t1, [&line](Real t) { return line.HtLineResidual(t); }, &rec);
        }
        // No sign change in the interval means there is no outlet temperature to work with, so the
        // calculation ends before the logarithmic means.
        if (!bisection.found) {
            win.Message(kEqualTemperatures);
            zeros();
            return;
        }
        const Real t2 = rec.Value("temperatura powietrza na wylocie (wynik bisekcji)", "t_2", bisection.outlet, "°C");
        win.Show(outletAir, t2);
        // For an outlet strictly between t_1 and t_w both differences in the logarithm have the
        // same sign, so their ratio is positive. An outlet of 30 °C, for example, gives 5/ln(7/2)
        // ≈ 3.99 K. For cooled air the mean is negative, because t_2 − t_1 is negative while the
        // logarithm is positive.
        const Real dtm = rec.Step("średnia logarytmiczna różnica temperatur", "Δt_m = ({t_2} − {t_1})/ln(({t_w} − "
                                                                              "{t_1})/({t_w} − {t_2}))",
                                  {{"t_2", t2}, {"t_1", t1}, {"t_w", tw}}, (t2 - t1) / Ln((tw - t1) / (tw - t2)), "K");
        const Real h2 = rec.Step("entalpia powietrza na wylocie", "h_2 = h({t_2}, {φ_2})",
                                 {{"t_2", t2}, {"φ_2", phi2}}, HumidAirEnthalpy(t2, phi2), "kJ/kg");
        // The comparison only chooses the ending of the note; the calculation continues either
        // way.
        rec.Check([&] {
            return "Sprawdzenie: h_1 = " + rec.Number(h1.value()) + " kJ/kg < h_2 = " + rec.Number(h2.value()) +
                   " kJ/kg < h_s = " + rec.Number(line.hs.value()) +
                   " kJ/kg (stan na wylocie między stanem na wlocie a powietrzem nasyconym)" +
                   (h1 < h2 && h2 < line.hs ? "." : " — NIESPEŁNIONE.");
        });
        // Has the same form as the temperature mean, with h_s in place of t_w. It needs h_2 below
        // h_s, otherwise the logarithm has no valid argument.
        const Real dhm = rec.Step("średnia logarytmiczna różnica entalpii",
                                  "Δh_m = ({h_2} − {h_1})/ln(({h_s} − {h_1})/({h_s} − {h_2}))",
                                  {{"h_2", h2}, {"h_1", h1}, {"h_s", line.hs}},
                                  (h2 - h1) / Ln((line.hs - h1) / (line.hs - h2)), "kJ/kg");
        // Multiplying the temperature mean by c_p = 1.0 kJ/(kg·K) turns it into an enthalpy
        // difference, so the factor has no unit. The absolute value is needed for cooled air,
        // where Δt_m is negative while the enthalpy still rises.
        win.Show(intensification, rec.Step("współczynnik intensyfikacji wnikania ciepła", "ξ = {Δh_m}/(|{Δt_m}|·1.0)",
                                           {{"Δh_m", dhm}, {"Δt_m", dtm}}, dhm / (Abs(dtm) * 1.0L), ""));
    };
    return w;
}

}  // namespace r717::kalvento
