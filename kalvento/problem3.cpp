// Problem 3: heat transfer area of a cross-flow heat exchanger of a given
// configuration, with the mean temperature difference read from a chart.
#include "kalvento/problem3.h"

#include <string>

#include "common/limits.h"
#include "common/spline.h"
#include "common/working.h"
#include "kalvento/problems.h"

namespace r717::kalvento {

// Sizes a cross-flow exchanger from four end temperatures, a heat transfer coefficient and a
// capacity. The handler turns the temperatures into two ratios P₁ and P₂, rejects those outside
// the chart, and looks up θ. The lookup runs a spline down one or two chart columns along P₁ and,
// between columns, interpolates linearly along P₂. The mean difference is θ times the difference
// of the inlet temperatures, and the area follows from it. The lookup functions do not check their
// arguments, so the handler's checks have to come first.
const CrossFlowChart CrossFlowTable = {{
    // P₁    P₂ = 0.0  0.1    0.2    0.3    0.4    0.5    0.6    0.7    0.8    0.9    1.0
    {0.0L, 1.00L, 0.95L, 0.89L, 0.84L, 0.78L, 0.72L, 0.66L, 0.58L, 0.50L, 0.38L, 0.27L},
    {0.1L, 0.95L, 0.89L, 0.84L, 0.78L, 0.73L, 0.67L, 0.61L, 0.54L, 0.45L, 0.34L, 0.24L},
    {0.2L, 0.89L, 0.84L, 0.78L, 0.74L, 0.67L, 0.62L, 0.56L, 0.48L, 0.40L, 0.29L, 0.19L},
    {0.3L, 0.84L, 0.78L, 0.74L, 0.67L, 0.63L, 0.56L, 0.50L, 0.43L, 0.35L, 0.25L, 0.17L},
    {0.4L, 0.78L, 0.74L, 0.67L, 0.63L, 0.57L, 0.52L, 0.45L, 0.37L, 0.30L, 0.21L, 0.13L},
    {0.5L, 0.72L, 0.67L, 0.62L, 0.57L, 0.52L, 0.46L, 0.39L, 0.33L, 0.26L, 0.17L, 0.10L},
    {0.6L, 0.66L, 0.60L, 0.56L, 0.50L, 0.45L, 0.39L, 0.34L, 0.27L, 0.20L, 0.13L, 0.07L},
    {0.7L, 0.58L, 0.54L, 0.48L, 0.43L, 0.37L, 0.34L, 0.27L, 0.22L, 0.16L, 0.09L, 0.05L},
    {0.8L, 0.50L, 0.45L, 0.40L, 0.35L, 0.30L, 0.26L, 0.20L, 0.16L, 0.10L, 0.06L, 0.03L},
    {0.9L, 0.38L, 0.34L, 0.29L, 0.25L, 0.21L, 0.17L, 0.13L, 0.09L, 0.06L, 0.03L, 0.02L},
    {1.0L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L, 0.00L},
}};

// Copies column 0 as abscissas and column c as ordinates, because the spline takes two separate
// arrays while the chart is stored by rows. At a tabulated P₁ the spline returns the chart entry
// itself: c = 3 and x = 0.5 give 0.62.
Real CrossFlowFactor(int c, Real x) {
    long double X[kCrossFlowRows], Y[kCrossFlowRows];
    for (int i = 0; i < kCrossFlowRows; ++i) {
        X[i] = CrossFlowTable[i][0];
        Y[i] = CrossFlowTable[i][c];
    }
    int status = 0;
    // The count passed is 10, the index of the last point, not the 11 points. The status is not
    // handed on, so keeping x within 0 … 1 is up to the caller.
    return CubicSpline(kCrossFlowRows - 1, X, Y, x.value(), status);
}

// P₂ must already lie within 0 … 1, since the column indices are computed from it without a bounds
// check. The recorder may be null; the same steps then run and give the same θ.
Real CrossFlowTheta(Real p1, Real p2, Working* rec) {
    Working& r = Recording(rec);
    // Column search in P₂ on hundredths: P₂ is cut to hundredths first.
    const Real hundredths = r.Step("część całkowita 100·P₂ (P₂ obcięte do setnych, wyszukiwanie kolumny wykresu)",
                                   "h = E(100·{P_2})", {{"P_2", p2}}, Trunc(100 * p2), "");
    // An integer is needed for the remainder test and the column index. P₂ = 0.25 gives h = 25,
    // and P₂ = 1 gives h = 100.
    int h = static_cast<int>(hundredths.value());
    // On a multiple of 10 one column is enough. P₂ = 0.207 also lands here, with h = 20, and takes
    // the column for 0.2 unchanged. P₂ = 1 has to take this branch, because the interpolation
    // below would need a column past the last one.
    if (h % 10 == 0) {
        if (r.Active()) {
            const long double column = h / 100.0L;
            // Affects only the wording of the note, which tells a P₂ exactly on a column from one
            // that was cut down to it.
            const bool cut = p2.value() != column;
            r.Assumption("h = " + std::to_string(h) + " jest wielokrotnością 10: P_2 = " + r.Number(p2.value()) +
                         (cut ? " obcięte do setnych daje " + r.Number(column) + ", kolumnę wykresu P_2 = " +
                                    r.Number(column) + "; θ odczytane z tej kolumny bez interpolacji wzdłuż P_2 "
                                    "(różnica P_2 − " + r.Number(column) + " = " +
                                    r.Number((p2 - column).value()) + " pominięta)"
                              : " leży na kolumnie wykresu P_2 = " + r.Number(column) + "; θ z tej kolumny") +
                         "; wzdłuż P_1 funkcja sklejana przez 11 punktów kolumny.");
        }
        // The + 1 skips column 0, which holds P₁: h = 20 reads column 3, and h = 100 reads column
        // 11, the last.
        return r.Value("stosunek θ odczytany z kolumny wykresu (funkcja sklejana wzdłuż P₁)", "θ",
                       CrossFlowFactor(h / 10 + 1, p1), "");
    }
    const Real column = r.Step("numer niższej z sąsiednich kolumn wykresu (kolumna P₂ = 0.1·m)", "m = E({h}/10)",
                               {{"h", hundredths}}, Trunc(hundredths / 10), "");
    // Here h is at most 99, so m is at most 9 and the higher column, m + 2, is at most 11.
    const int m = static_cast<int>(column.value());
    if (r.Active())
        r.Assumption("h = " + std::to_string(h) + " nie jest wielokrotnością 10: θ interpolowane liniowo wzdłuż P_2 "
                     "między kolumnami wykresu P_2 = 0.1·m = " + r.Number(0.1L * m) + " i P_2 = 0.1·(m + 1) = " +
                     r.Number(0.1L * (m + 1)) + " (w każdej kolumnie funkcja sklejana wzdłuż P_1).");
    Real thetaA = r.Value("θ w niższej z sąsiednich kolumn wykresu, P₂ = 0.1·m (funkcja sklejana wzdłuż P₁)", "θ_a",
                          CrossFlowFactor(m + 1, p1), "");
    Real thetaB = r.Value("θ w wyższej z sąsiednich kolumn wykresu, P₂ = 0.1·(m + 1) (funkcja sklejana wzdłuż P₁)",
                          "θ_b", CrossFlowFactor(m + 2, p1), "");
    // Uses the full P₂, not the cut one; the cut only selects the columns. The factor 10 is the
    // inverse of the column spacing 0.1. For P₁ = 0.5 and P₂ = 0.25 the columns give 0.62 and
    // 0.57, the weight is 0.5, and θ = 0.595.
    return r.Step("stosunek θ interpolowany liniowo wzdłuż P₂", "θ = {θ_a} − ({θ_a} − {θ_b})·({P_2} − 0.1·{m})·10",
                  {{"θ_a", thetaA}, {"θ_b", thetaB}, {"P_2", p2}, {"m", column}},
                  thetaA - (thetaA - thetaB) * (p2 - 0.1L * m) * 10, "");
}

WindowSpec MakeProblem3() {
    WindowSpec w;
    w.className = "TForm19";
    w.id = "kalvento.problem3";
    w.caption = "Problem nr 3";
    w.width = 511;
    w.height = 391;
    w.headings = {"Obliczanie wymaganego pola powierzchni wymiany ciepła",
                  "krzyżowoprądowego wymiennika ciepła o podanej konfiguracji"};
    // The four temperatures: the caption is the name range messages give, with the unit.
    auto temperature = [&w](const char* name, const char* what, const char* defaultText) {
        // The helper holds the window by reference and is used only while the window is being
        // built; the compute handler does not capture it.
        return w.Input({.name = name, .label = std::string(what) + " [°C]", .defaultText = defaultText,
                        .range = {.text = what, .gender = Gender::Feminine, .temperature = true}});
    };
    const auto warmIn = temperature("Edit1", "temperatura czynnika cieplejszego na wlocie", "-10");
    const auto warmOut = temperature("Edit2", "temperatura czynnika cieplejszego na wylocie", "-15");
    const auto coldIn = temperature("Edit3", "temperatura czynnika zimniejszego na wlocie", "-20");
    const auto coldOut = temperature("Edit4", "temperatura czynnika zimniejszego na wylocie", "-18");
    const auto transferCoefficient =
        w.Input({.name = "Edit5", .label = "współczynnik przenikania ciepła [W/(m²·K)]", .defaultText = "1200",
                 .range = {.text = "współczynnik przenikania ciepła", .gender = Gender::Masculine}});
    const auto capacity = w.Input({.name = "Edit6", .label = "wydajność cieplna [kW]", .defaultText = "50",
                                   .unit = units::kW,  // W
                                   .range = {.text = "wydajność cieplna", .gender = Gender::Feminine}});
    w.Picture(kCrossFlowPicture, {.name = "Image1", .width = 160, .height = 160});
    const auto meanDifference = w.Result("Label10", "średnia różnica temperatur [K]", 5, 2);
    const auto area = w.Result("Label11", "pole powierzchni wymiany ciepła [m²]", 5, 2);

    w.onCompute = [=](WindowAccess& win) {
        const Real t11 = win.Read(warmIn);
        const Real t12 = win.Read(warmOut);
        const Real t21 = win.Read(coldIn);
        const Real t22 = win.Read(coldOut);
        const Real k = win.Read(transferCoefficient);
        const Real q = win.Read(capacity);

        // The warmer fluid enters warmer than the colder one, else no heat
        // flows from it.
        RangeChecks check(win);
        // Has to precede the ratios: both divide by t_11 − t_21, which this check keeps above
        // zero.
        if (!check.AboveOther(t11, warmIn, t21, "temperatury czynnika zimniejszego na wlocie")) return;
        Working& rec = win.Record();
        // With the defaults P_1 = (−10 + 15)/(−10 + 20) = 0.5, and below P_2 = (−18 + 20)/10 =
        // 0.2.
        const Real p1 = rec.Step("stosunek zmiany temperatury czynnika cieplejszego",
                                 "P_1 = ({t_11} − {t_12})/({t_11} − {t_21})",
                                 {{"t_11", t11}, {"t_12", t12}, {"t_21", t21}}, (t11 - t12) / (t11 - t21), "");
        const Real p2 = rec.Step("stosunek zmiany temperatury czynnika zimniejszego",
                                 "P_2 = ({t_22} − {t_21})/({t_11} − {t_21})",
                                 {{"t_22", t22}, {"t_21", t21}, {"t_11", t11}}, (t22 - t21) / (t11 - t21), "");
        rec.Assumption("Wykres θ wymiennika krzyżowoprądowego obejmuje 0 ≤ P_1 ≤ 1 i 0 ≤ P_2 ≤ 1 (obie temperatury "
                       "wylotowe między temperaturami wlotowymi).");
        // The chart covers 0 ≤ P₁, P₂ ≤ 1 only (both outlets between the
        // two inlet temperatures); outside it there is no value to read.
        if (p1 < 0 || p1 > 1) {
            // With t_11 above t_21, P_1 within 0 … 1 means the same as t_12 between the inlet
            // temperatures, so the failure is reported as a range on that field. An outlet of −22
            // with the default inlets gives P_1 = 1.2 and the range −20 … −10.
            check.FailWithin(warmOut, t21.value(), t11.value());
            return;
        }
        if (p2 < 0 || p2 > 1) {
            // The same equivalence for P_2 and the colder fluid's outlet: a negative P_2 means it
            // leaves colder than it came in.
            check.FailWithin(coldOut, t21.value(), t11.value());
            return;
        }
        // Checked after the temperatures, so an error in those is reported first.
        if (!check.Above(k, transferCoefficient) || !check.Above(q, capacity)) return;
        const Real theta = CrossFlowTheta(p1, p2, &rec);
        // The defaults read θ = 0.62 directly from a chart column, so Δt_m = 10·0.62 = 6.2 K and
        // the area is 50000/(1200·6.2) ≈ 6.72 m².
        const Real dtm = rec.Step("średnia różnica temperatur", "Δt_m = ({t_11} − {t_21})·{θ}",
                                  {{"t_11", t11}, {"t_21", t21}, {"θ", theta}}, (t11 - t21) * theta, "K");
        win.Show(meanDifference, dtm);
        const Real heatArea = rec.Step("pole powierzchni wymiany ciepła", "A = {Q}/({k}·{Δt_m})",
                                       {{"Q", q}, {"k", k}, {"Δt_m", dtm}}, q / (k * dtm), "m²");
        win.Show(area, heatArea);
        rec.Check([&] {
            return "Sprawdzenie: P_1 = " + rec.Number(p1.value()) + " i P_2 = " + rec.Number(p2.value()) +
                   " leżą w zakresie wykresu 0 … 1; θ = " + rec.Number(theta.value()) +
                   (theta > 0 && theta <= 1 ? " (0 < θ ≤ 1)." : " — poza 0 < θ ≤ 1.");
        });
        // Multiplying back undoes the division that gave the area, so the product returns Q in W
        // up to rounding.
        rec.Check([&] {
            return "Sprawdzenie bilansu: k·A·Δt_m = " + rec.Number(k.value()) + "·" + rec.Number(heatArea.value()) +
                   "·" + rec.Number(dtm.value()) + " = " + rec.Number((k * heatArea * dtm).value()) + " W = Q.";
        });
    };
    return w;
}

}  // namespace r717::kalvento
