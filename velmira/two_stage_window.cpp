/*
 * Describes the calculation window of the two-stage cycle and handles its compute press. The
 * builder declares inputs, choices, pictures and results, then stores handlers that run after it
 * has returned; these share the last cycle and the model choice through shared pointers. A press
 * reads the inputs, checks them first alone and then against the chosen model, and runs
 * ComputeTwoStage with a sink that shows each result as it arrives. The warning, the diagram and
 * the chart's cycle are set last, only for a cycle whose discharge states were found.
 */
#include "velmira/two_stage_window.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/limits.h"
#include "common/number_text.h"
#include "velmira/chart.h"
#include "velmira/cycle_states.h"
#include "velmira/cycle_window.h"
#include "velmira/vapour_model.h"

namespace r717::velmira {

// state is the result's unresolved value, 2 or 4; anything other than 2 is worded as the high
// stage.
std::string TwoStageNotResolvedText(int state) {
    return std::string("Nie udało się wyznaczyć stanu pary za sprężarką ") +
           (state == 2 ? "niskiego" : "wysokiego") + " stopnia (układ równań nie został rozwiązany)";
}

// Hands ModelWarning the four vapour states at the compressors' ends, each as place, temperature
// in °C and pressure in Pa. T1 is the one temperature held in kelvins, hence the offset: 238.15 K
// becomes −35 °C. The text is empty when the model has nothing to warn of and the comparison
// succeeded.
std::string TwoStageWarning(const TwoStageResult& cycle, const ammonia::VapourModel& model, char sep) {
    using Q = TwoStageQuantity;
    std::string warning =
        ModelWarning(model.Validity(),
                     {{"na ssaniu niskiego stopnia", cycle.T1 - kKelvinOffset, cycle[Q::P0]},
                      {"za sprężarką niskiego stopnia", cycle[Q::T2], cycle[Q::Pm]},
                      {"na ssaniu wysokiego stopnia", cycle[Q::Tm], cycle[Q::Pm]},
                      {"za sprężarką wysokiego stopnia", cycle[Q::T4], cycle[Q::Pk]}},
                     sep, "Dokładniejsze wyniki daje równanie referencyjne (wybór „Model pary”).");
    // The failure is added to a model warning, not put in its place; the space goes in only when
    // there is a text before it.
    if (!cycle.singleFailure.empty())
        warning += (warning.empty() ? "" : " ") + std::string("Obiegu jednostopniowego do porównania nie obliczono: ") +
                   cycle.singleFailure + ".";
    return warning;
}

WindowSpec MakeTwoStageWindow(const ammonia::SatProperties& properties) {
    return MakeTwoStageWindowWith(properties, ammonia::MakeProgramModel(properties));
}

// Taking the model as a parameter lets a caller put its own in place of the default; a null
// pointer keeps the default that ModelChoice sets up.
WindowSpec MakeTwoStageWindowWith(const ammonia::SatProperties& properties, ammonia::VapourModelPtr programModel) {
    using Q = TwoStageQuantity;
    WindowSpec w;
    w.className = "TFormTwoStage";
    w.id = "velmira.two_stage";
    w.picturesBeside = true;
    w.caption = "Obieg dwustopniowy";
    w.width = 900;
    w.height = 600;
    w.inputGroup = "Parametry";
    w.computeName = "Button2";
    w.exitName = "Button1";
    const auto evaporating = w.Input(
        {.name = "Edit1", .label = "Temperatura parowania [°C]", .defaultText = "-40",
         .range = {.text = "temperatura parowania", .gender = Gender::Feminine, .temperature = true}});
    const auto condensing = w.Input(
        {.name = "Edit2", .label = "Temperatura skraplania [°C]", .defaultText = "35",
         .range = {.text = "temperatura skraplania", .gender = Gender::Feminine, .temperature = true}});
    const auto superheat = w.Input({.name = "Edit3", .label = "Przegrzanie na ssaniu niskiego stopnia [K]",
                                    .defaultText = "5", .range = {.text = "przegrzanie", .gender = Gender::Neuter}});
    const auto subcooling = w.Input({.name = "Edit4", .label = "Dochłodzenie [K]", .defaultText = "5",
                                     .range = {.text = "dochłodzenie", .gender = Gender::Neuter}});
    // The unit makes Read return watts, as TwoStageInputs needs: 150 in the field is read as
    // 150000.
    const auto capacity =
        w.Input({.name = "Edit5", .label = "Wydajność chłodnicza [kW]", .defaultText = "150", .unit = units::kW,  // W
                 .range = {.text = "wydajność chłodnicza", .gender = Gender::Feminine}});
    // Typed only with its radio button; otherwise it shows the intermediate
    // temperature of the last cycle.
    const auto intermediate = w.Input(
        {.name = "Edit6", .label = "Temperatura pośrednia [°C]", .defaultText = "-10",
         .range = {.text = "temperatura pośrednia", .gender = Gender::Feminine, .temperature = true}});
    const auto etaLP = w.Input(
        {.name = "Edit7", .label = "Sprawność izentropowa, niski stopień", .defaultText = "1",
         .range = {.text = "sprawność izentropowa sprężarki niskiego stopnia", .gender = Gender::Feminine}});
    const auto etaHP = w.Input(
        {.name = "Edit8", .label = "Sprawność izentropowa, wysoki stopień", .defaultText = "1",
         .range = {.text = "sprawność izentropowa sprężarki wysokiego stopnia", .gender = Gender::Feminine}});
    const auto lambdaLP = w.Input(
        {.name = "Edit9", .label = "Stopień dostarczenia, niski stopień", .defaultText = "0.75",
         .range = {.text = "stopień dostarczenia sprężarki niskiego stopnia", .gender = Gender::Masculine}});
    const auto lambdaHP = w.Input(
        {.name = "Edit10", .label = "Stopień dostarczenia, wysoki stopień", .defaultText = "0.75",
         .range = {.text = "stopień dostarczenia sprężarki wysokiego stopnia", .gender = Gender::Masculine}});
    // The handlers copy the input's id, since they run after this function has returned.
    const auto readOnlyTemperature = [intermediate](WindowAccess& win) { win.SetReadOnly(intermediate, true); };
    const auto typedTemperature = [intermediate](WindowAccess& win) { win.SetReadOnly(intermediate, false); };
    // Both choices stand below the pictures: the window keeps within the
    // height of a small screen.
    constexpr const char* kIntermediateGroup = "Ciśnienie pośrednie";
    // The id of this choice is not kept: the compute handler asks only whether the typed one is
    // checked and otherwise takes the geometric mean.
    w.Choice({.name = kIntermediateGeometric,
              .caption = "pₘ = √(p₀·pₖ)",
              .group = kIntermediateGroup,
              .checked = true,
              .onClick = readOnlyTemperature,
              .besidePictures = true});
    const ChoiceId typed = w.Choice({.name = kIntermediateTyped,
                                     .caption = "temperatura pośrednia tₘ [°C]",
                                     .group = kIntermediateGroup,
                                     .onClick = typedTemperature});
    // Shared ownership keeps the model choice alive in the compute handler, which uses it at each
    // press, long after this function has ended.
    auto models = std::make_shared<ModelChoice>(w, properties);
    if (programModel) models->ReplaceDefault(std::move(programModel));

    // The last cycle computed, for the log p–h chart (none before the first
    // cycle or after a press that ended without one).
    auto lastCycle = std::make_shared<std::optional<ChartCycle>>();
    // Captures the pointer, not the cycle, so a click opens the chart with whatever the latest
    // press left there. The button and the diagram share this handler.
    const Handler openChart = [lastCycle](WindowAccess& win) { win.OpenWindow(kChartOpener, *lastCycle); };
    w.Picture(kTwoStageCircuitPicture, {.name = "Image1", .width = 250, .height = 250});
    const auto diagram =
        w.Picture(kTwoStageDiagramPicture, {.name = "Image2", .width = 250, .height = 210, .onClick = openChart});

    // The result of each TwoStageQuantity, declared in screen order: three
    // groups side by side.
    std::array<ResultId, kTwoStageQuantities> shown;
    // Seven significant digits never cut the decimals of a value in its
    // usual range.
    auto result = [&](Q quantity, const char* name, const char* caption, int decimals, Unit unit = units::one) {
        // The index is the quantity, not the order of declaration: Pk is declared fourth but
        // stored at index 1. The sink can then find the label from the quantity alone.
        shown[static_cast<std::size_t>(quantity)] = w.Result(name, caption, 7, decimals, unit);
    };
    result(Q::P0, "LabelP0", "Ciśnienie parowania p₀ [bar]", 4, units::bar);
    result(Q::Pm, "LabelPm", "Ciśnienie pośrednie pₘ [bar]", 4, units::bar);
    result(Q::Tm, "LabelTm", "Temperatura pośrednia tₘ [°C]", 2);
    result(Q::Pk, "LabelPk", "Ciśnienie skraplania pₖ [bar]", 4, units::bar);
    result(Q::T2, "LabelT2", "Temperatura tłoczenia t₂ [°C]", 2);
    result(Q::T4, "LabelT4", "Temperatura tłoczenia t₄ [°C]", 2);
    result(Q::H1, "LabelH1", "h₁ [kJ/kg]", 2, units::kJ);
    result(Q::H2, "LabelH2", "h₂ [kJ/kg]", 2, units::kJ);
    result(Q::H3, "LabelH3", "h₃ [kJ/kg]", 2, units::kJ);
    result(Q::H4, "LabelH4", "h₄ [kJ/kg]", 2, units::kJ);
    result(Q::H5, "LabelH5", "h₅ [kJ/kg]", 2, units::kJ);
    result(Q::H6, "LabelH6", "h₆ [kJ/kg]", 2, units::kJ);
    result(Q::H7, "LabelH7", "h₇ [kJ/kg]", 2, units::kJ);
    result(Q::H8, "LabelH8", "h₈ [kJ/kg]", 2, units::kJ);
    result(Q::MassLP, "LabelMassLP", "Strumień masy, niski stopień [kg/s]", 5);
    result(Q::MassHP, "LabelMassHP", "Strumień masy, wysoki stopień [kg/s]", 5);
    result(Q::PowerLP, "LabelPowerLP", "Moc sprężarki niskiego stopnia [kW]", 3, units::kW);
    result(Q::PowerHP, "LabelPowerHP", "Moc sprężarki wysokiego stopnia [kW]", 3, units::kW);
    result(Q::Qk, "LabelQk", "Wydajność cieplna skraplacza [kW]", 3, units::kW);
    result(Q::VolumeLP, "LabelVolumeLP", "Wydajność objętościowa, niski stopień [m³/h]", 2);
    result(Q::VolumeHP, "LabelVolumeHP", "Wydajność objętościowa, wysoki stopień [m³/h]", 2);
    result(Q::Cop, "LabelCOP", "COP", 4);
    result(Q::CopSingle, "LabelCOPSingle", "COP obiegu jednostopniowego", 4);
    result(Q::Gain, "LabelGain", "Zysk COP względem jednostopniowego [%]", 2);
    // The counts cut the results into groups in the order declared above, 6 + 8 + 10 = 24, which
    // is kTwoStageQuantities. Adding or moving a result means adjusting them.
    w.resultGroups = {{.caption = "Ciśnienia i temperatury", .count = 6},
                      {.caption = "Entalpie właściwe", .count = 8},
                      {.caption = "Wielkości cieplne", .count = 10}};
    const auto warningNote = w.Note({.name = kWarningLabel, .warning = true, .inResults = true, .lines = 2});
    // The geometric mean is checked from the start without a click, so the intermediate field has
    // to be locked here. The delivery ratios are rewritten with the separator in use, for example
    // 0,75 where it is a comma.
    w.onCreate = [readOnlyTemperature, lambdaLP, lambdaHP](WindowAccess& win) {
        readOnlyTemperature(win);
        for (const InputId& lambda : {lambdaLP, lambdaHP})
            win.SetText(lambda, std::string("0") + win.DecimalSeparator() + "75");
    };
    w.Button({.name = kChartButton, .caption = "Wykres log p–h…", .onClick = openChart});

    // The handler keeps this address, so the caller's properties must outlive the window.
    const ammonia::SatProperties* sat = &properties;
    // Captures by value, including the array of result ids, so this assignment must stay after all
    // the result declarations.
    w.onCompute = [=](WindowAccess& win) {
        // Cleared before anything can fail, so that after a refused input or an error the chart
        // does not show a cycle that no longer matches the inputs.
        lastCycle->reset();
        // Each failing check has its own message; the reading goes on.
        RangeChecks check(win, kCycleOutOfRange);
        bool inRange = true;
        TwoStageInputs in;
        in.t0 = win.Read(evaporating);
        in.tk = win.Read(condensing);
        in.superheat = win.Read(superheat);
        if (!check.AtLeast(in.superheat, superheat)) inRange = false;
        in.subcooling = win.Read(subcooling);
        if (!check.AtLeast(in.subcooling, subcooling)) inRange = false;
        in.capacity = win.Read(capacity);  // W
        if (!check.Above(in.capacity, capacity)) inRange = false;
        // Read only when chosen, because otherwise the field holds the temperature of an earlier
        // cycle. Left empty, it makes the cycle use √(p_0·p_k).
        if (win.IsChecked(typed)) in.intermediate = win.Read(intermediate);
        // Pairs each field with the member it fills, so that the four ratios share one reading and
        // one check.
        const std::pair<InputId, Real*> ratios[] = {
            {etaLP, &in.etaLP}, {etaHP, &in.etaHP}, {lambdaLP, &in.lambdaLP}, {lambdaHP, &in.lambdaHP}};
        for (const auto& [input, value] : ratios) {
            *value = win.Read(input);
            // Zero is excluded because the cycle divides by each of these ratios; 1, an ideal
            // compressor, is accepted.
            if (!check.AboveAtMost(*value, input, 0, 1)) inRange = false;
        }
        // Returns only now, so that one press reports every input that failed its own check.
        if (!inRange) return;

        const ammonia::VapourModel& model = models->Chosen(win);
        // Both temperatures on the model's saturation line, the condensing
        // one above the evaporating one, a typed intermediate temperature
        // between them.
        if (const std::optional<ammonia::TemperatureRange> line = model.SaturationRange()) {
            bool within = check.Within(in.t0, evaporating, line->tMin, line->tMax);
            // The check stands before && so that it runs, and gives its message, even when the
            // evaporating temperature has already failed.
            within = check.Within(in.tk, condensing, line->tMin, line->tMax) && within;
            if (!within) return;
        }
        if (!check.AboveOther(in.tk, condensing, in.t0, "temperatury parowania")) return;
        if (in.intermediate) {
            bool between = check.AboveOther(*in.intermediate, intermediate, in.t0, "temperatury parowania");
            between = check.BelowOther(*in.intermediate, intermediate, in.tk, "temperatury skraplania") && between;
            if (!between) return;
        }
        // The suction temperature within the range the model can evaluate.
        if (!SuctionWithinModel(check, model, in.superheat, superheat, in.t0)) return;
        // The liquid leaving the condenser stays above the intermediate
        // temperature, so that the first throttle ends in the intercooler's
        // two-phase region.
        const std::optional<Real> tm = IntermediateTemperature(in, model);
        // With t_k = 35 °C and t_m = −10 °C the limit is 45 K. When t_m cannot be found the check
        // is skipped, and ComputeTwoStage raises the error for the point that the saturation line
        // does not reach.
        if (tm && !check.AtMostOther(in.subcooling, subcooling, in.tk - *tm,
                                     "różnicy temperatur skraplania i pośredniej"))
            return;

        // The warning of the cycle before goes with its first result.
        const TwoStageSink sink = [&](TwoStageQuantity q, Real value) {
            // P0 is the first quantity handed out, so the old note is cleared once, and only when
            // new results are really coming.
            if (q == TwoStageQuantity::P0) win.SetText(warningNote, "");
            win.Show(shown[static_cast<std::size_t>(q)], value);
            // Shows the computed t_m in the locked field; a value the user typed is left as it
            // was.
            if (q == TwoStageQuantity::Tm && !in.intermediate) win.ShowFixed(intermediate, value, 7, 2);
        };
        const TwoStageResult cycle = ComputeTwoStage(in, *sat, model, sink, &win.Record());
        // The sink has not been called in this case, so there are no new results on screen to go
        // with the message.
        if (!cycle.dischargesFound) {
            win.Message(TwoStageNotResolvedText(cycle.unresolved));
            return;
        }
        if (!cycle.singleFailure.empty()) {
            // No comparison: the labels say so instead of showing the cycle
            // before's.
            win.SetText(shown[static_cast<std::size_t>(Q::CopSingle)], "—");
            win.SetText(shown[static_cast<std::size_t>(Q::Gain)], "—");
        }
        const std::string warning = TwoStageWarning(cycle, model, win.DecimalSeparator());
        // The warning also goes into the worked solution, so that the record read on its own
        // carries the same reservation as the window.
        if (!warning.empty()) win.Record().Assumption(warning);
        win.SetText(warningNote, warning);
        // The diagram and the chart's cycle are set together from the same result, so the two
        // pictures describe one cycle.
        win.SetPictureData(diagram, MakeTwoStageDiagram(cycle, *sat));
        *lastCycle = MakeTwoStageChartCycle(cycle, models->ChosenPtr(win));
    };
    return w;
}

}  // namespace r717::velmira
