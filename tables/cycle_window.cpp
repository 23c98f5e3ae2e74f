#include "tables/cycle_window.h"

#include <array>
#include <string>

#include "tables/cycle_diagram.h"

namespace r717::tables {

namespace {

// The label of each CycleQuantity and the factor to its shown unit.
struct Shown {
    const char* label;
    long double factor;
};
constexpr std::array<Shown, kCycleQuantities> kShown{{
    {"Label5", 1e-5L},   // p0, bar
    {"Label7", 1e-5L},   // pk, bar
    {"Label11", 1},      // v1, m³/kg
    {"Label14", 1},      // t2, °C
    {"Label18", 1e-3L},  // h1, kJ/kg
    {"Label20", 1e-3L},  // h2
    {"Label22", 1e-3L},  // h3
    {"Label24", 1e-3L},  // h4
    {"Label16", 1},      // x4
    {"Label26", 1e-3L},  // q0, kJ/kg
    {"Label28", 1e-3L},  // qk
    {"Label30", 1e-3L},  // l
    {"Label32", 1},      // m, kg/s
    {"Label34", 1},      // V, m³/s
    {"Label36", 1},      // V, m³/h
    {"Label38", 1e-3L},  // N, kW
    {"Label40", 1e-3L},  // Qk, kW
    {"Label42", 1},      // COP
}};

}  // namespace

WindowSpec MakeCycleWindow(const SatProperties& properties) {
    return MakeCycleWindowWith(properties, SolveDischargeState);
}

WindowSpec MakeCycleWindowWith(const SatProperties& properties, DischargeSolver solve) {
    WindowSpec w;
    w.className = "TForm6";
    w.picturesBeside = true;
    w.caption = "Teoretyczny obieg jednostopniowy";
    w.width = 736;
    w.height = 525;
    w.inputGroup = "Parametry";
    w.computeName = "Button2";
    w.exitName = "Button1";
    w.inputs = {
        {"Edit1", "Temperatura parowania [°C]", "-20"},
        {"Edit2", "Temperatura skraplania [°C]", "35"},
        {"Edit3", "Przegrzanie [°C]", "10"},
        {"Edit4", "Dochłodzenie [°C]", "5"},
        {"Edit5", "Wydajność chłodnicza [kW]", "150", 1000},
        {"Edit6", "Stopień dostarczenia", "0"},  // 0.75, set at creation
    };
    w.pictures = {
        {"Image1", kCircuitPicture, 250, 212},
        {"Image2", kDiagramPicture, 250, 220},
    };
    w.resultGroup = "Wielkości cieplne";
    w.results = {
        {"Label5", "Ciśnienie parowania [bar]", 6, 3},
        {"Label7", "Ciśnienie skraplania [bar]", 6, 3},
        {"Label11", "Objętość właściwa pary na ssaniu [m^3/kg]", 5, 4},
        {"Label14", "Temperatura tłoczenia [°C]", 5, 2},
        {"Label16", "Stopień suchości za zaworem rozprężnym", 5, 3},
        {"Label18", "h1 [kJ/kg] ", 5, 2},
        {"Label20", "h2 [kJ/kg]", 5, 2},
        {"Label22", "h3 [kJ/kg] ", 5, 2},
        {"Label24", "h4 [kJ/kg] ", 5, 2},
        {"Label26", "Jednostkowa wydajność chłodnicza [kJ/kg]", 5, 2},
        {"Label28", "Jednostkowa wydajność cieplna skraplacza [kJ/kg]", 5, 2},
        {"Label30", "Jednostkowa techniczna praca sprężania [kJ/kg]", 5, 2},
        {"Label32", "Strumień masy czynnika [kg/s]", 5, 4},
        {"Label34", "Wydajność objętościowa sprężarki [m^3/s]", 5, 4},
        {"Label36", "[m^3/h]", 5, 3},
        {"Label38", "Moc napędowa sprężarki [kW]", 5, 3},
        {"Label40", "Wydajność cieplna skraplacza [kW]", 5, 3},
        {"Label42", "COP", 5, 3},
    };
    w.onCreate = [](WindowAccess& win) { win.SetText("Edit6", std::string("0") + win.DecimalSeparator() + "75"); };

    const SatProperties* sat = &properties;
    w.onCompute = [sat, solve](WindowAccess& win) {
        // Each failing check has its own message; the reading goes on.
        bool inRange = true;
        CycleInputs in;
        in.t0 = win.Read("Edit1");
        in.tk = win.Read("Edit2");
        in.superheat = win.Read("Edit3");
        if (in.superheat < 0) {
            win.Message(kCycleOutOfRange);
            inRange = false;
        }
        in.subcooling = win.Read("Edit4");
        if (in.subcooling < 0) {
            win.Message(kCycleOutOfRange);
            inRange = false;
        }
        in.capacity = win.Read("Edit5");  // W
        in.deliveryRatio = win.Read("Edit6");
        if (in.deliveryRatio <= 0 || in.deliveryRatio >= 1) {
            win.Message(kCycleOutOfRange);
            inRange = false;
        }
        if (!inRange) return;

        const CycleResult cycle = ComputeCycle(
            in, *sat,
            [&win](CycleQuantity q, Real value) {
                const Shown& shown = kShown[static_cast<std::size_t>(q)];
                win.Show(shown.label, value * shown.factor);
            },
            solve);
        if (!cycle.dischargeFound) {
            win.Message(kDischargeNotFound);
            return;
        }
        win.SetPictureData("Image2", MakeCycleDiagram(cycle, *sat));
    };
    return w;
}

}  // namespace r717::tables
