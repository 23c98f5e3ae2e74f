/*
 * Builds the description of the single-stage cycle window: its input fields, result labels,
 * drawings and the handlers that run later. A press of the compute button reads and checks the
 * inputs, takes the vapour model chosen in the window, and has the cycle calculation send its
 * values to the labels through a sink. The finished cycle then feeds the warning, the diagram and
 * the chart. The handlers outlive the building function, so the last cycle and the model choice
 * are held in shared pointers. That cycle is cleared at the start of a press and stored again only
 * at its end.
 */
#include "velmira/cycle_window.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "common/limits.h"
#include "common/number_text.h"
#include "velmira/chart.h"
#include "velmira/cycle_diagram.h"
#include "velmira/cycle_states.h"
#include "velmira/vapour_model.h"

namespace r717::velmira {

// Checks the two ends of the compression against the model's validity: suction at p0 and discharge
// at pk. The states hold kelvins and the check takes °C, so a suction state of 263.15 K is passed
// as -10. The discharge state must have been found before this is called.
std::string CycleModelWarning(const CycleResult& cycle, const ammonia::VapourModel& model, char sep) {
    return ModelWarning(model.Validity(),
                        {{"na ssaniu", cycle.suction.T - kKelvinOffset, cycle.p0},
                         {"za sprężarką", cycle.discharge.T - kKelvinOffset, cycle.pk}},
                        sep);
}

WindowSpec MakeCycleWindow(const ammonia::SatProperties& properties) {
    return MakeCycleWindowWith(properties, ammonia::MakeProgramModel(properties));
}

// A null programModel keeps the default that ModelChoice set up. The compute handler keeps the
// address of properties, so that object must live as long as the window.
WindowSpec MakeCycleWindowWith(const ammonia::SatProperties& properties, ammonia::VapourModelPtr programModel) {
    using Q = CycleQuantity;
    WindowSpec w;
    w.className = "TForm6";
    w.id = "velmira.cycle";
    w.picturesBeside = true;
    w.caption = "Teoretyczny obieg jednostopniowy";
    w.width = 736;
    w.height = 525;
    w.inputGroup = "Parametry";
    w.computeName = "Button2";
    w.exitName = "Button1";
    const auto evaporating = w.Input("Edit1", "Temperatura parowania [°C]", "-20");
    // The range entry supplies the words of the range messages; the gender is there because Polish
    // adjectives and verbs agree with the noun they describe.
    const auto condensing =
        w.Input({.name = "Edit2", .label = "Temperatura skraplania [°C]", .defaultText = "35",
                 .range = {.text = "temperatura skraplania", .gender = Gender::Feminine, .temperature = true}});
    // Differences, typed beside "[°C]", named in K.
    const auto superheat = w.Input({.name = "Edit3", .label = "Przegrzanie [°C]", .defaultText = "10",
                                    .range = {.text = "przegrzanie", .gender = Gender::Neuter, .unit = "K"}});
    const auto subcooling = w.Input({.name = "Edit4", .label = "Dochłodzenie [°C]", .defaultText = "5",
                                     .range = {.text = "dochłodzenie", .gender = Gender::Neuter, .unit = "K"}});
    // With the kW unit, the default 150 reaches the calculation as 150000 W.
    const auto capacity =
        w.Input({.name = "Edit5", .label = "Wydajność chłodnicza [kW]", .defaultText = "150", .unit = units::kW,  // W
                 .range = {.text = "wydajność chłodnicza", .gender = Gender::Feminine}});
    const auto deliveryRatio =
        w.Input({.name = "Edit6", .label = "Stopień dostarczenia", .defaultText = "0",  // 0.75, set at creation
                 .range = {.text = "stopień dostarczenia", .gender = Gender::Masculine}});
    // 1: the theoretical cycle.
    const auto efficiency =
        w.Input({.name = "Edit7", .label = "Sprawność izentropowa sprężania", .defaultText = "1",
                 .range = {.text = "sprawność izentropowa sprężania", .gender = Gender::Feminine}});
    auto models = std::make_shared<ModelChoice>(w, properties);
    if (programModel) models->ReplaceDefault(std::move(programModel));

    // The last cycle computed, for the log p–h chart: the button, or a
    // click on the diagram, opens the chart with it (without it before the
    // first cycle, or after a press that ended without one).
    auto lastCycle = std::make_shared<std::optional<velmira::ChartCycle>>();
    // Captures the pointer, not the cycle, so a click passes on whatever the latest press left
    // there, including nothing.
    const Handler openChart = [lastCycle](WindowAccess& win) { win.OpenWindow(velmira::kChartOpener, *lastCycle); };
    w.Picture(kCircuitPicture, {.name = "Image1", .width = 250, .height = 212});
    // The id is kept because the compute handler gives this drawing new data; the circuit sketch
    // above never changes.
    const auto diagram =
        w.Picture(kDiagramPicture, {.name = "Image2", .width = 250, .height = 220, .onClick = openChart});
    w.resultGroup = "Wielkości cieplne";
    // The result of each CycleQuantity, declared in screen order.
    std::array<ResultId, kCycleQuantities> shown;
    // Precision counts significant digits and decimals fixes the places shown: with 5 and 2,
    // 1434.567 reads 1434.60. The unit converts from the base unit of the calculation, and the
    // default leaves the value as it is.
    auto result = [&](Q quantity, std::string name, std::string caption, int precision, int decimals,
                      Unit unit = units::one) {
        // The sink looks ids up by the same index, so a quantity the calculation reports must be
        // declared here, or it would be shown through an id never assigned.
        shown[static_cast<std::size_t>(quantity)] =
            w.Result(std::move(name), std::move(caption), precision, decimals, unit);
    };
    result(Q::EvaporatingPressure, "Label5", "Ciśnienie parowania (bezwzględne) [bar]", 6, 3, units::bar);
    result(Q::CondensingPressure, "Label7", "Ciśnienie skraplania (bezwzględne) [bar]", 6, 3, units::bar);
    result(Q::SuctionVolume, "Label11", "Objętość właściwa pary na ssaniu [m³/kg]", 5, 4);
    result(Q::DischargeTemperature, "Label14", "Temperatura tłoczenia [°C]", 5, 2);
    result(Q::Quality4, "Label16", "Stopień suchości za zaworem rozprężnym", 5, 3);
    result(Q::H1, "Label18", "h1 [kJ/kg] ", 5, 2, units::kJ);
    result(Q::H2, "Label20", "h2 [kJ/kg]", 5, 2, units::kJ);
    result(Q::H3, "Label22", "h3 [kJ/kg] ", 5, 2, units::kJ);
    result(Q::H4, "Label24", "h4 [kJ/kg] ", 5, 2, units::kJ);
    result(Q::RefrigeratingEffect, "Label26", "Jednostkowa wydajność chłodnicza [kJ/kg]", 5, 2, units::kJ);
    result(Q::CondenserEffect, "Label28", "Jednostkowa wydajność cieplna skraplacza [kJ/kg]", 5, 2, units::kJ);
    result(Q::CompressionWork, "Label30", "Jednostkowa techniczna praca sprężania [kJ/kg]", 5, 2, units::kJ);
    result(Q::MassFlow, "Label32", "Strumień masy czynnika [kg/s]", 5, 4);
    result(Q::VolumeFlow, "Label34", "Wydajność objętościowa sprężarki [m³/s]", 5, 4);
    result(Q::VolumeFlowPerHour, "Label36", "[m³/h]", 5, 3);
    result(Q::Power, "Label38", "Moc napędowa sprężarki [kW]", 5, 3, units::kW);
    result(Q::CondenserDuty, "Label40", "Wydajność cieplna skraplacza [kW]", 5, 3, units::kW);
    result(Q::Cop, "Label42", "COP", 5, 3);
    // The warning of results outside the region of the vapour model.
    const auto warningNote = w.Note({.name = kWarningLabel, .warning = true, .inResults = true, .lines = 3});
    // The text is built here because the decimal separator comes from the window, which is not
    // available while the description is being made.
    w.onCreate = [deliveryRatio](WindowAccess& win) {
        win.SetText(deliveryRatio, std::string("0") + win.DecimalSeparator() + "75");
    };
    w.Button({.name = kChartButton, .caption = "Wykres log p–h…", .onClick = openChart});

    // Capturing the reference itself by value would copy the whole properties object; the pointer
    // copies only its address.
    const ammonia::SatProperties* sat = &properties;
    // The ids are copied at this point, so all results, the note and the diagram must be declared
    // above it.
    w.onCompute = [=](WindowAccess& win) {
        // Cleared before anything is read, so each early return below leaves the chart without a
        // cycle rather than with an outdated one.
        lastCycle->reset();
        // Each failing check has its own message; the reading goes on.
        RangeChecks check(win, kCycleOutOfRange);
        bool inRange = true;
        CycleInputs in;
        in.t0 = win.Read(evaporating);
        in.tk = win.Read(condensing);
        in.superheat = win.Read(superheat);
        if (!check.AtLeast(in.superheat, superheat)) inRange = false;
        in.subcooling = win.Read(subcooling);
        if (!check.AtLeast(in.subcooling, subcooling)) inRange = false;
        in.capacity = win.Read(capacity);  // W
        in.deliveryRatio = win.Read(deliveryRatio);
        if (!check.Between(in.deliveryRatio, deliveryRatio, 0, 1)) inRange = false;
        in.efficiency = win.Read(efficiency);
        if (!check.AboveAtMost(in.efficiency, efficiency, 0, 1)) inRange = false;
        // A cycle lifts the vapour from the evaporating to a higher
        // condensing pressure, and the liquid it expands stays above the
        // evaporating temperature.
        if (!check.Above(in.capacity, capacity)) inRange = false;
        // The subcooling limit makes sense only once condensing lies above evaporating, hence the
        // else. With the defaults, 35 - (-20) allows up to 55 K; the 5 K typed leaves the liquid
        // at 30 °C. Swapped temperatures would give a negative limit and a second message for the
        // same mistake.
        if (!check.AboveOther(in.tk, condensing, in.t0, "temperatury parowania"))
            inRange = false;
        else if (!check.AtMostOther(in.subcooling, subcooling, in.tk - in.t0,
                                    "różnicy temperatur skraplania i parowania"))
            inRange = false;
        if (!inRange) return;
        const ammonia::VapourModel& model = models->Chosen(win);
        // The suction temperature within the range the model can evaluate.
        if (!SuctionWithinModel(check, model, in.superheat, superheat, in.t0)) return;

        // The warning of the cycle before goes with its first result.
        const CycleSink sink = [&win, &shown, &warningNote](CycleQuantity q, Real value) {
            // A press refused by the checks above never gets here, so this handler leaves the
            // earlier warning in place.
            if (q == CycleQuantity::EvaporatingPressure) win.SetText(warningNote, "");
            win.Show(shown[static_cast<std::size_t>(q)], value);
        };
        const CycleResult cycle = ComputeCycle(in, *sat, model, sink, &win.Record());
        // The warning, the diagram and the chart all need the discharge state, so this return must
        // come before them.
        if (!cycle.dischargeFound) {
            win.Message(kDischargeNotFound);
            return;
        }
        const std::string warning = CycleModelWarning(cycle, model, win.DecimalSeparator());
        if (!warning.empty()) win.Record().Assumption(warning);
        // The example reads h1 back from its label, so it must follow the calculation that filled
        // it; the text is built only while a record is being kept.
        if (win.Record().Active())
            win.Record().Assumption(
                "Wyniki w oknie (i w części „Wyniki”) mają 5 cyfr znaczących, dalsze miejsca po przecinku "
                "dopełniają zera: np. h_1 = " +
                win.Record().Number((cycle[CycleQuantity::H1] * units::kJ.fromBase).value()) +
                " kJ/kg z kroku obliczeń okno pokazuje jako " + win.Text(shown[static_cast<std::size_t>(CycleQuantity::H1)].name) +
                "; pełniejsze wartości podają kroki obliczeń.");
        // Set even when empty, which leaves no warning beside results that lie within the model's
        // region.
        win.SetText(warningNote, warning);
        win.SetPictureData(diagram, MakeCycleDiagram(cycle, *sat));
        *lastCycle = MakeChartCycle(cycle, models->ChosenPtr(win));
    };
    return w;
}

}  // namespace r717::velmira
