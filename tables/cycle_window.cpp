/*
 * Describes the window of the single-stage cycle: its inputs, pictures, result labels and the two
 * handlers that run it. On compute the inputs are read and checked, ComputeCycle runs with the
 * chosen solver, and its sink writes each value to the label registered for that quantity. Only
 * after a complete cycle is the diagram redrawn. The handlers outlive the function that builds
 * them, so they hold copies of the ids and a pointer to the saturation properties.
 */
#include "tables/cycle_window.h"

#include <array>
#include <string>
#include <utility>

#include "tables/cycle_diagram.h"

namespace r717::tables {

WindowSpec MakeCycleWindow(const SatProperties& properties) {
    // The usual window; MakeCycleWindowWith lets a caller put another discharge solver behind the
    // same screen.
    return MakeCycleWindowWith(properties, SolveDischargeState);
}

WindowSpec MakeCycleWindowWith(const SatProperties& properties, DischargeSolver solve) {
    using Q = CycleQuantity;
    WindowSpec w;
    w.className = "TForm6";
    w.picturesBeside = true;
    w.caption = "Teoretyczny obieg jednostopniowy";
    w.width = 736;
    w.height = 525;
    w.inputGroup = "Parametry";
    w.computeName = "Button2";
    w.exitName = "Button1";
    const auto evaporating = w.Input("Edit1", "Temperatura parowania [°C]", "-20");
    const auto condensing = w.Input("Edit2", "Temperatura skraplania [°C]", "35");
    const auto superheat = w.Input("Edit3", "Przegrzanie [°C]", "10");
    const auto subcooling = w.Input("Edit4", "Dochłodzenie [°C]", "5");
    const auto capacity = w.Input("Edit5", "Wydajność chłodnicza [kW]", "150", units::kW);  // W
    const auto deliveryRatio = w.Input("Edit6", "Stopień dostarczenia", "0");  // 0.75, set at creation
    w.pictures = {
        {"Image1", kCircuitPicture, 250, 212},
        {"Image2", kDiagramPicture, 250, 220},
    };
    w.resultGroup = "Wielkości cieplne";
    // The result of each CycleQuantity, declared in screen order.
    std::array<ResultId, kCycleQuantities> shown;
    // Registers a label and files its id under the number of its quantity, which is how the sink
    // finds it later. A CycleQuantity without such a call would leave its slot in the array unset.
    auto result = [&](Q quantity, std::string name, std::string caption, int precision, int decimals,
                      Unit unit = units::one) {
        shown[static_cast<std::size_t>(quantity)] =
            w.Result(std::move(name), std::move(caption), precision, decimals, unit);
    };
    result(Q::EvaporatingPressure, "Label5", "Ciśnienie parowania [bar]", 6, 3, units::bar);
    result(Q::CondensingPressure, "Label7", "Ciśnienie skraplania [bar]", 6, 3, units::bar);
    result(Q::SuctionVolume, "Label11", "Objętość właściwa pary na ssaniu [m^3/kg]", 5, 4);
    result(Q::DischargeTemperature, "Label14", "Temperatura tłoczenia [°C]", 5, 2);
    // Stands before h1 on the screen although ComputeCycle delivers it after h4; the lookup by
    // quantity makes the two orders independent.
    result(Q::Quality4, "Label16", "Stopień suchości za zaworem rozprężnym", 5, 3);
    result(Q::H1, "Label18", "h1 [kJ/kg] ", 5, 2, units::kJ);
    result(Q::H2, "Label20", "h2 [kJ/kg]", 5, 2, units::kJ);
    result(Q::H3, "Label22", "h3 [kJ/kg] ", 5, 2, units::kJ);
    result(Q::H4, "Label24", "h4 [kJ/kg] ", 5, 2, units::kJ);
    result(Q::RefrigeratingEffect, "Label26", "Jednostkowa wydajność chłodnicza [kJ/kg]", 5, 2, units::kJ);
    result(Q::CondenserEffect, "Label28", "Jednostkowa wydajność cieplna skraplacza [kJ/kg]", 5, 2, units::kJ);
    result(Q::CompressionWork, "Label30", "Jednostkowa techniczna praca sprężania [kJ/kg]", 5, 2, units::kJ);
    result(Q::MassFlow, "Label32", "Strumień masy czynnika [kg/s]", 5, 4);
    result(Q::VolumeFlow, "Label34", "Wydajność objętościowa sprężarki [m^3/s]", 5, 4);
    result(Q::VolumeFlowPerHour, "Label36", "[m^3/h]", 5, 3);
    result(Q::Power, "Label38", "Moc napędowa sprężarki [kW]", 5, 3, units::kW);
    result(Q::CondenserDuty, "Label40", "Wydajność cieplna skraplacza [kW]", 5, 3, units::kW);
    result(Q::Cop, "Label42", "COP", 5, 3);
    // Writes 0.75 or 0,75 to suit the locale, so that the text can be read back as a number.
    w.onCreate = [deliveryRatio](WindowAccess& win) {
        win.SetText(deliveryRatio, std::string("0") + win.DecimalSeparator() + "75");
    };

    // The handler keeps this pointer, so the properties must live as long as the window.
    const SatProperties* sat = &properties;
    w.onCompute = [=](WindowAccess& win) {
        // Each failing check has its own message; the reading goes on.
        bool inRange = true;
        CycleInputs in;
        in.t0 = win.Read(evaporating);
        in.tk = win.Read(condensing);
        in.superheat = win.Read(superheat);
        if (in.superheat < 0) {
            win.Message(kCycleOutOfRange);
            inRange = false;
        }
        in.subcooling = win.Read(subcooling);
        if (in.subcooling < 0) {
            win.Message(kCycleOutOfRange);
            inRange = false;
        }
        in.capacity = win.Read(capacity);  // W
        in.deliveryRatio = win.Read(deliveryRatio);
        // Both ends are refused: the volume flow is divided by this ratio, so 0 would break it,
        // and 1 would mean a compressor without losses.
        if (in.deliveryRatio <= 0 || in.deliveryRatio >= 1) {
            win.Message(kCycleOutOfRange);
            inRange = false;
        }
        // Several messages may have appeared by now, one for each failed check, and nothing has
        // been calculated.
        if (!inRange) return;

        const CycleResult cycle = ComputeCycle(
            in, *sat,
            [&win, &shown](CycleQuantity q, Real value) { win.Show(shown[static_cast<std::size_t>(q)], value); },
            solve);
        // The sink was not called in this case, so no result label has been written during this
        // run.
        if (!cycle.dischargeFound) {
            win.Message(kDischargeNotFound);
            return;
        }
        // Replaces the static diagram picture with one drawn from the values just computed.
        win.SetPictureData("Image2", MakeCycleDiagram(cycle, *sat));
    };
    return w;
}

}  // namespace r717::tables
