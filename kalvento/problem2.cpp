// Problem 2: heat transfer area of a water-cooled condenser from the
// logarithmic mean temperature difference between the condensing ammonia
// and the cooling water.
#include "common/limits.h"
#include "kalvento/problems.h"

namespace r717::kalvento {

// Builds the input window that sizes a condenser and attaches the calculation that runs on its
// fields. The calculation reads five inputs, derives the water outlet temperature, and leaves
// early if a range check fails. It then goes from the two end differences to their logarithmic
// mean and on to the area Q/(k·Δt_m). Each formula passes through the working record with its
// inputs and value, so the worked solution and the displayed results come from the same numbers.
WindowSpec MakeProblem2() {
    WindowSpec w;
    w.className = "TForm5";
    w.id = "kalvento.problem2";
    w.caption = "Problem nr 2";
    w.width = 512;
    w.height = 348;
    w.headings = {"Obliczanie wymaganego pola powierzchni wymiany ciepła skraplacza"};
    const auto capacity =
        w.Input({.name = "Edit1", .label = "wydajność cieplna skraplacza [kW]", .defaultText = "50", .unit = units::kW,
                 .range = {.text = "wydajność cieplna skraplacza", .gender = Gender::Feminine}});  // W
    // Given without range text because the inlet temperature has no check of its own; it is
    // limited only through t_w2, which must stay below t_k.
    const auto waterInlet = w.Input("Edit2", "temperatura wody na wlocie [°C]", "12");
    // This is a temperature difference, so its range is given in K and lacks the temperature flag
    // that the condensing temperature carries.
    const auto waterRise =
        w.Input({.name = "Edit3", .label = "podgrzew wody w skraplaczu [°C]", .defaultText = "8",
                 .range = {.text = "podgrzew wody", .gender = Gender::Masculine, .unit = "K"}});
    const auto condensing =
        w.Input({.name = "Edit4", .label = "temperatura skraplania [°C]", .defaultText = "35",
                 .range = {.text = "temperatura skraplania", .gender = Gender::Feminine, .temperature = true}});
    const auto transferCoefficient =
        w.Input({.name = "Edit5", .label = "średni współczynnik przenikania ciepła skraplacza [W/(m²·K)]",
                 .defaultText = "1200",
                 .range = {.text = "współczynnik przenikania ciepła", .gender = Gender::Masculine}});

    w.Picture(kCondenserTemperaturesSketch, {.name = "Image1", .width = 160, .height = 160});
    const auto meanDifference = w.Result("Label4", "średnia logarytmiczna różnica temperatur [K]", 5, 2);
    const auto area = w.Result("Label8", "pole powierzchni wymiany ciepła skraplacza [m²]", 5, 2);

    // Captures by value: the field handles are locals of this function, and the handler is called
    // after it has returned.
    w.onCompute = [=](WindowAccess& win) {
        const Real q = win.Read(capacity);
        const Real tw1 = win.Read(waterInlet);
        const Real dtw = win.Read(waterRise);
        const Real tk = win.Read(condensing);
        const Real k = win.Read(transferCoefficient);
        Working& rec = win.Record();
        // Computed ahead of the checks because the condensing temperature is compared with it. The
        // defaults give 12 + 8 = 20 °C.
        const Real tw2 = rec.Step("temperatura wody na wylocie", "t_w2 = {t_w1} + {Δt_w}",
                                  {{"t_w1", tw1}, {"Δt_w", dtw}}, tw1 + dtw, "°C");

        // The water warms up, and the ammonia condenses above the warmest
        // water: otherwise no area transfers the heat.
        RangeChecks check(win);
        // The || chain stops at the first failing field. The logarithm below depends on these
        // checks: with Δt_w = 0 both end differences would be equal and the mean would be 0/0, and
        // with t_k at or below t_w2 the ratio would have no finite logarithm.
        if (!check.Above(q, capacity) || !check.Above(dtw, waterRise) ||
            !check.AboveOther(tk, condensing, tw2, "temperatury wody na wylocie") ||
            !check.Above(k, transferCoefficient))
            return;

        // Both results are computed before either is written.
        rec.Assumption("Amoniak skrapla się w stałej temperaturze t_k (bez przegrzania pary i dochłodzenia "
                       "cieczy); woda podgrzewa się od t_w1 do t_w2: średnia logarytmiczna różnica temperatur.");
        const Real inlet = rec.Step("różnica temperatur na wlocie wody", "Δt_1 = {t_k} − {t_w1}",
                                    {{"t_k", tk}, {"t_w1", tw1}}, tk - tw1, "K");
        const Real outlet = rec.Step("różnica temperatur na wylocie wody", "Δt_2 = {t_k} − {t_w2}",
                                     {{"t_k", tk}, {"t_w2", tw2}}, tk - tw2, "K");
        // With the defaults the differences are 35 − 12 = 23 K and 35 − 20 = 15 K, so the mean is
        // 8/ln(23/15) ≈ 18.72 K.
        const Real dtm = rec.Step("średnia logarytmiczna różnica temperatur",
                                  "Δt_m = ({Δt_1} − {Δt_2})/ln({Δt_1}/{Δt_2})",
                                  {{"Δt_1", inlet}, {"Δt_2", outlet}}, (inlet - outlet) / Ln(inlet / outlet), "K");
        // Q is already in W here, so no factor of 1000 appears: 50000/(1200·18.72) ≈ 2.23 m².
        const Real heatArea = rec.Step("pole powierzchni wymiany ciepła skraplacza", "A = {Q}/({k}·{Δt_m})",
                                       {{"Q", q}, {"k", k}, {"Δt_m", dtm}}, q / (k * dtm), "m²");
        win.Show(meanDifference, dtm);
        win.Show(area, heatArea);
        // The lambda refers to this handler's locals, so it must not be kept beyond the call.
        rec.Check([&] {
            return "Sprawdzenie: Δt_2 = " + rec.Number(outlet.value()) + " K < Δt_m = " + rec.Number(dtm.value()) +
                   " K < Δt_1 = " + rec.Number(inlet.value()) +
                   " K (średnia logarytmiczna leży między różnicami na końcach)" +
                   (outlet < dtm && dtm < inlet ? "." : " — NIESPEŁNIONE.");
        });
        rec.Check([&] {
            return "Sprawdzenie bilansu: k·A·Δt_m = " + rec.Number(k.value()) + "·" + rec.Number(heatArea.value()) +
                   "·" + rec.Number(dtm.value()) + " = " + rec.Number((k * heatArea * dtm).value()) + " W = Q.";
        });
    };
    return w;
}

}  // namespace r717::kalvento
