// Every calculation window of both programs with each of its inputs moved
// well away from its default, through its handlers: every result text
// against the texts reference.py computes from the window's formulas
// (windows_expected.inc), rounded as the windows round.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ammonia/sat_properties.h"
#include "kalvento/problems.h"
#include "velmira/windows.h"
#include "tests/support/recording_window.h"
#include "tests/support/working_directory.h"
#include "tests/independent/window_cases.h"

namespace r717::test {
namespace {

#include "windows_expected.inc"

// Plays one case the way a user would: open the window, type, click, press once, then read the
// labels. Both tests over the reference cases go through here, so a check added here applies to
// both. The checks are EXPECT and ADD_FAILURE, which don't end the function, so one wrong label
// still lets the others be compared and reported.
void RunCase(const WindowCase& c) {
    SCOPED_TRACE(c.window);
    // Declared before the window, so it is destroyed after it: the folder stays in place for as
    // long as the window lives. The optional stays empty for the windows that don't need it.
    std::optional<WorkingDirectory> data;
    // Problem 7 alone runs inside the source data folder, and the folder has to be set before
    // MakeWindow builds the window.
    if (c.window == "P7") data.emplace(SourceDataFolder());
    RecordingWindow w(MakeWindow(c.window), c.separator);
    w.Open();
    // The texts are typed as they stand in the case, so their decimal mark has to match the
    // separator given to the window above.
    for (const auto& [edit, text] : c.typed) w.Type(edit, text);
    // Radio buttons follow the typing here, the order WindowCase lays down; the impossible inputs
    // further down do it the other way round.
    for (const std::string& radio : c.clicked) w.Click(radio);
    w.Press();
    // A reference case has valid inputs, so a message box of either kind fails it. The labels are
    // still compared afterwards, which shows what the window held when it complained.
    for (const RecordingWindow::Report& report : w.Take()) ADD_FAILURE() << "message box: " << report.text;

    // Collects the controls the case has a text for, whether or not the text matched, so that a
    // wrong result is reported once and not a second time as missing.
    std::set<std::string> compared;
    for (const auto& [control, text] : c.shown) {
        EXPECT_EQ(w.Text(control), text) << control;
        compared.insert(control);
    }
    // Turns the comparison round: each result field the window declares must appear in the case. A
    // result added to a window without a reference text therefore fails here instead of passing
    // unnoticed. The reverse is allowed: a case may also check a control that isn't among the
    // results.
    for (const ResultField& result : w.Description().results)
        EXPECT_TRUE(compared.count(result.name)) << result.name << " is not compared";
}

TEST(IndependentWindows, EveryWindowWithItsInputsMoved) {
    // A set, because a window may have several cases and must count once.
    std::set<std::string> windows;
    for (const WindowCase& c : kWindowCases) {
        windows.insert(c.window);
        RunCase(c);
    }
    // Guards the coverage: with ten problems and five further windows the set must hold 15 names.
    // A new window raises the constant and fails this test until it has a case. The cast gives
    // both sides the unsigned type of size().
    EXPECT_EQ(windows.size(), static_cast<std::size_t>(kalvento::kProblemCount + velmira::kCalcWindowCount));
}

// Problem 8 repeats its passes until the mean air temperature changes by
// less than 0.001 K; in these cases the shown digits differ from those of
// passes stopped at a change of 0.01 K.
TEST(IndependentWindows, Problem8PassesStopWhereTheMeanTemperatureSettles) {
    // Uses the same RunCase, so these cases too must list every result of their window. There is
    // no count of windows here, since the cases are chosen for the pass limit and not for
    // coverage.
    for (const WindowCase& c : kProblem8IterationCases) RunCase(c);
}

}  // namespace
}  // namespace r717::test

namespace r717::test {
namespace {

// Inputs that make the process impossible, in every window: each press
// shows one plain range message naming the field and the values it
// accepts, and leaves every result label as the defaults' press wrote it.
struct ImpossibleCase {
    // Decides through MakeWindow which window is built, and "P7" also brings in the data folder.
    std::string window;  // as in WindowCase
    // Applies to the typed texts and to the numbers in the expected message alike: with ',' a
    // typed diameter of "20,5" gives a limit written "10,25 mm".
    char separator;
    // Clicked first, so that the typed texts are the last input before the press. This is the
    // opposite order to WindowCase.
    std::vector<std::string> clicked;                        // radio buttons, before the typing
    // Boxes not listed keep their defaults, and limits in the message can depend on them. In
    // problem 1, "10" in Edit2 is refused because half the default diameter of 20 mm is 10 mm, and
    // the wall must be thinner than that. Changing a default therefore means going through these
    // messages again.
    std::vector<std::pair<std::string, std::string>> typed;  // edit box, text
    // The whole text of the message box, compared character by character, including the final full
    // stop and the non-ASCII signs.
    std::string message;
};

// Opening words shared by the KALVENTO problems and VELMIRA's windows V1 to V3. The water
// temperature and R/D messages of problems 4 and 5 open differently and are written out in full in
// the table.
const char* const kZ = "Zmienna poza zakresem: ";

// Adds the opening and the full stop, so a detail is given without either.
std::string Z(const std::string& detail) { return kZ + detail + "."; }
// The same shape for the two cycle windows, V4 and V5, whose messages open with "Wartość" instead
// of "Zmienna".
std::string Cycle(const std::string& detail) { return "Wartość poza zakresem: " + detail + "."; }

// Rows often sit exactly on a limit as well as beyond it, which fixes whether the limit itself is
// accepted. Some limits are derived: in problem 4 the radii 15 … 40 mm are 0,75 … 2 times a 20 mm
// bore, so 14,9 mm gives 0,745 and is refused. In V5 a condensing temperature of 35 °C less a
// typed 10,5 °C leaves 24,5 K, so 25 K of subcooling is too much.
const std::vector<ImpossibleCase>& ImpossibleCases() {
    static const std::vector<ImpossibleCase> cases = {
        // Problem 1: tube length of a shell-and-tube condenser.
        {"P1", '.', {}, {{"Edit1", "0"}}, Z("średnica zewnętrzna musi być większa od 0 mm")},
        {"P1", '.', {}, {{"Edit1", "-20"}}, Z("średnica zewnętrzna musi być większa od 0 mm")},
        {"P1", '.', {}, {{"Edit2", "-1"}}, Z("grubość ścianki nie może być mniejsza od 0 mm")},
        {"P1", '.', {}, {{"Edit2", "10"}},
         Z("grubość ścianki musi być mniejsza od połowy średnicy zewnętrznej (10 mm)")},
        {"P1", ',', {}, {{"Edit1", "20,5"}, {"Edit2", "12"}},
         Z("grubość ścianki musi być mniejsza od połowy średnicy zewnętrznej (10,25 mm)")},
        {"P1", '.', {}, {{"Edit3", "0"}}, Z("współczynnik przewodzenia ciepła musi być większy od 0 W/(m·K)")},
        {"P1", '.', {}, {{"Edit2", "0"}, {"Edit3", "0"}},
         Z("współczynnik przewodzenia ciepła musi być większy od 0 W/(m·K)")},
        {"P1", '.', {}, {{"Edit4", "-2000"}},
         Z("współczynnik wnikania ciepła po stronie skraplanej pary musi być większy od 0 W/(m²·K)")},
        {"P1", '.', {}, {{"Edit5", "0"}},
         Z("współczynnik wnikania ciepła po stronie wody chłodzącej musi być większy od 0 W/(m²·K)")},
        {"P1", '.', {}, {{"Edit6", "-1"}}, Z("opór cieplny osadów nie może być mniejszy od 0 m²·K/W")},
        {"P1", '.', {}, {{"Edit7", "0"}}, Z("średnia różnica temperatur musi być większa od 0 K")},
        {"P1", '.', {}, {{"Edit8", "-20"}}, Z("wydajność cieplna wymiennika musi być większa od 0 kW")},
        // Problem 2: condenser area.
        {"P2", '.', {}, {{"Edit1", "0"}}, Z("wydajność cieplna skraplacza musi być większa od 0 kW")},
        {"P2", '.', {}, {{"Edit3", "0"}}, Z("podgrzew wody musi być większy od 0 K")},
        {"P2", '.', {}, {{"Edit3", "-8"}}, Z("podgrzew wody musi być większy od 0 K")},
        {"P2", '.', {}, {{"Edit4", "5"}},
         Z("temperatura skraplania musi być wyższa od temperatury wody na wylocie (20 °C)")},
        {"P2", '.', {}, {{"Edit4", "16"}},
         Z("temperatura skraplania musi być wyższa od temperatury wody na wylocie (20 °C)")},
        {"P2", '.', {}, {{"Edit4", "20"}},
         Z("temperatura skraplania musi być wyższa od temperatury wody na wylocie (20 °C)")},
        {"P2", ',', {}, {{"Edit2", "12,5"}, {"Edit4", "20"}},
         Z("temperatura skraplania musi być wyższa od temperatury wody na wylocie (20,5 °C)")},
        {"P2", '.', {}, {{"Edit5", "0"}}, Z("współczynnik przenikania ciepła musi być większy od 0 W/(m²·K)")},
        // Problem 3: cross-flow exchanger.
        {"P3", '.', {}, {{"Edit3", "-10"}},
         Z("temperatura czynnika cieplejszego na wlocie musi być wyższa od temperatury czynnika zimniejszego na "
           "wlocie (-10 °C)")},
        {"P3", '.', {}, {{"Edit2", "-9"}}, Z("temperatura czynnika cieplejszego na wylocie -20 … -10 °C")},
        {"P3", ',', {}, {{"Edit1", "-9,5"}, {"Edit4", "-9"}},
         Z("temperatura czynnika zimniejszego na wylocie -20 … -9,5 °C")},
        {"P3", '.', {}, {{"Edit5", "0"}}, Z("współczynnik przenikania ciepła musi być większy od 0 W/(m²·K)")},
        {"P3", '.', {}, {{"Edit6", "-50"}}, Z("wydajność cieplna musi być większa od 0 kW")},
        // Problem 4: water in a pipe with bends.
        {"P4", '.', {}, {{"Edit2", "-0.01"}}, "Temperatura wody poza zakresem: temperatura wody 0 … 200 °C."},
        {"P4", '.', {}, {{"Edit1", "0"}}, Z("prędkość przepływu wody musi być większa od 0 m/s")},
        {"P4", '.', {}, {{"Edit1", "-2"}}, Z("prędkość przepływu wody musi być większa od 0 m/s")},
        {"P4", '.', {}, {{"Edit3", "0"}}, Z("średnica wewnętrzna musi być większa od 0 mm")},
        {"P4", '.', {}, {{"Edit4", "-1"}}, Z("długość odcinków prostych nie może być mniejsza od 0 m")},
        {"P4", '.', {}, {{"Edit5", "-1"}}, Z("ilość kolanek/łuków nie może być mniejsza od 0")},
        {"P4", ',', {}, {{"Edit6", "14,9"}},
         "Stosunek R/D poza zakresem: stosunek promienia gięcia do średnicy wewnętrznej 0,75 … 2 "
         "(promień gięcia 15 … 40 mm)."},
        // Problem 5: turbulent water flow.
        {"P5", '.', {}, {{"Edit2", "200.01"}},
         "Temperatura wody poza zakresem: średnia temperatura wody 0 … 200 °C."},
        {"P5", '.', {}, {{"Edit3", "0"}}, Z("średnica wewnętrzna musi być większa od 0 mm")},
        {"P5", '.', {}, {{"Edit3", "-50"}}, Z("średnica wewnętrzna musi być większa od 0 mm")},
        {"P5", '.', {}, {{"Edit1", "0"}}, Z("strumień objętości wody musi być większy od 0 m³/h")},
        {"P5", '.', {}, {{"Edit5", "0"}}, Z("średnia wysokość nierówności musi być większa od 0 mm")},
        // Problem 6: flooded evaporator.
        {"P6", '.', {}, {{"Edit2", "-10"}}, Z("temperatura solanki musi być wyższa od temperatury parowania (-10 °C)")},
        {"P6", '.', {}, {{"Edit2", "-15"}}, Z("temperatura solanki musi być wyższa od temperatury parowania (-10 °C)")},
        {"P6", '.', {}, {{"Edit3", "0"}},
         Z("współczynnik wnikania ciepła po stronie solanki musi być większy od 0 W/(m²·K)")},
        {"P6", '.', {}, {{"Edit4", "0"}}, Z("współczynnik przewodzenia ciepła rur musi być większy od 0 W/(m·K)")},
        {"P6", '.', {}, {{"Edit5", "0"}}, Z("średnica wewnętrzna rury musi być większa od 0 mm")},
        {"P6", '.', {}, {{"Edit6", "-1"}}, Z("grubość ścianki rury nie może być mniejsza od 0 mm")},
        // Problem 7: pumped evaporator coil.
        {"P7", '.', {}, {{"Edit3", "0"}}, Z("średnica wewnętrzna rury musi być większa od 0 mm")},
        {"P7", '.', {}, {{"Edit4", "0"}},
         Z("całkowita długość prostoliniowych odcinków rur musi być większa od 0 m")},
        {"P7", '.', {}, {{"Edit5", "-1"}}, Z("ilość kolan wężownicy nie może być mniejsza od 0")},
        {"P7", '.', {}, {{"Edit6", "0"}}, Z("gęstość strumienia masy amoniaku musi być większa od 0 kg/(m²·s)")},
        // Problem 8: air cooler.
        {"P8", '.', {}, {{"Edit7", "0"}}, Z("średnica zewnętrzna rur musi być większa od 0 mm")},
        {"P8", '.', {}, {{"Edit1", "20"}},
         Z("podziałka rozstawu rur w kierunku wzdłużnym musi być większa od średnicy zewnętrznej rur (20 mm)")},
        {"P8", '.', {"RadioButton1"}, {{"Edit1", "0"}},
         Z("podziałka rozstawu rur w kierunku wzdłużnym musi być większa od średnicy zewnętrznej rur (20 mm)")},
        {"P8", '.', {}, {{"Edit2", "15"}},
         Z("podziałka rozstawu rur w kierunku poprzecznym musi być większa od średnicy zewnętrznej rur (20 mm)")},
        {"P8", '.', {}, {{"Edit3", "0"}}, Z("prędkość powietrza musi być większa od 0 m/s")},
        {"P8", '.', {}, {{"Edit4", "0"}}, Z("liczba rzędów rur musi być większa od 0")},
        {"P8", '.', {}, {{"Edit5", "0"}}, Z("pole powierzchni wymiany ciepła musi być większe od 0 m²")},
        {"P8", '.', {}, {{"Edit6", "0"}}, Z("strumień objętości powietrza musi być większy od 0 m³/s")},
        {"P8", '.', {}, {{"Edit8", "250"}, {"Edit9", "200"}},
         Z("średnia temperatura powietrza w chłodnicy -50 … 200 °C")},
        // Problem 9: ice on evaporator tubes.
        {"P9", '.', {}, {{"Edit1", "-1"}}, Z("grubość warstwy lodu nie może być mniejsza od 0 mm")},
        {"P9", '.', {}, {{"Edit3", "0"}}, Z("średnica wewnętrzna rur musi być większa od 0 mm")},
        {"P9", '.', {}, {{"Edit4", "-2.5"}}, Z("grubość ścianki rur nie może być mniejsza od 0 mm")},
        {"P9", '.', {}, {{"Edit6", "0"}},
         Z("średnia temperatura zewnętrznej powierzchni rur musi być niższa od 0 °C")},
        {"P9", '.', {}, {{"Edit6", "3"}},
         Z("średnia temperatura zewnętrznej powierzchni rur musi być niższa od 0 °C")},
        {"P9", '.', {}, {{"Edit5", "0"}},
         Z("temperatura parowania musi być niższa od średniej temperatury zewnętrznej powierzchni rur (-5 °C)")},
        {"P9", ',', {}, {{"Edit5", "-4,5"}, {"Edit6", "-4,5"}},
         Z("temperatura parowania musi być niższa od średniej temperatury zewnętrznej powierzchni rur (-4,5 °C)")},
        {"P9", '.', {}, {{"Edit7", "0"}},
         Z("współczynnik wnikania ciepła po stronie amoniaku musi być większy od 0 W/(m²·K)")},
        {"P9", '.', {}, {{"Edit8", "0"}}, Z("współczynnik wnikania ciepła po stronie wody musi być większy od 0 W/(m²·K)")},
        {"P9", '.', {}, {{"Edit9", "0"}}, Z("pole powierzchni wymiany ciepła musi być większe od 0 m²")},
        {"P9", '.', {}, {{"Edit10", "-10"}}, Z("objętość zbiornika musi być większa od 0 m³")},
        // Problem 10: evaporative condenser.
        {"P10", '.', {}, {{"Edit2", "-1"}}, Z("wilgotność względna powietrza na wlocie 0 … 100 %")},
        {"P10", '.', {}, {{"Edit3", "101"}}, Z("wilgotność względna powietrza na wylocie 0 … 100 %")},
        // VELMIRA: saturated thermodynamic and transport properties.
        {"V1", '.', {}, {{"Edit1", "-70.1"}}, Z("temperatura nasycenia -70 … 132 °C")},
        {"V1", ',', {"RadioButton2"}, {{"Edit2", "0,1"}}, Z("ciśnienie nasycenia 0,109 … 112,98 bar")},
        {"V2", '.', {}, {{"Edit1", "116.5"}}, Z("temperatura nasycenia -48 … 116 °C")},
        {"V2", '.', {"RadioButton2"}, {{"Edit2", "84.7"}}, Z("ciśnienie nasycenia 0.459 … 84.621 bar")},
        // Superheated vapour.
        {"V3", '.', {}, {{"Edit1", "170.001"}}, Z("temperatura -60 … 170 °C")},
        {"V3", ',', {}, {{"Edit2", "100,5"}}, Z("ciśnienie 0,109 … 100 bar")},
        // The single-stage cycle.
        {"V4", '.', {}, {{"Edit3", "-1"}}, Cycle("przegrzanie nie może być mniejsze od 0 K")},
        {"V4", '.', {}, {{"Edit4", "-0.5"}}, Cycle("dochłodzenie nie może być mniejsze od 0 K")},
        {"V4", '.', {}, {{"Edit6", "1"}}, Cycle("stopień dostarczenia musi być większy od 0 i mniejszy od 1")},
        {"V4", ',', {}, {{"Edit6", "0"}}, Cycle("stopień dostarczenia musi być większy od 0 i mniejszy od 1")},
        {"V4", '.', {}, {{"Edit5", "0"}}, Cycle("wydajność chłodnicza musi być większa od 0 kW")},
        {"V4", '.', {}, {{"Edit1", "35"}}, Cycle("temperatura skraplania musi być wyższa od temperatury parowania (35 °C)")},
        {"V4", '.', {}, {{"Edit1", "128"}, {"Edit2", "-46"}, {"Edit3", "0"}},
         Cycle("temperatura skraplania musi być wyższa od temperatury parowania (128 °C)")},
        {"V4", '.', {}, {{"Edit4", "56"}},
         Cycle("dochłodzenie nie może być większe od różnicy temperatur skraplania i parowania (55 K)")},
        {"V4", ',', {}, {{"Edit1", "-10,5"}, {"Edit2", "30"}, {"Edit4", "120"}},
         Cycle("dochłodzenie nie może być większe od różnicy temperatur skraplania i parowania (40,5 K)")},
        {"V4", ',', {}, {{"Edit7", "0"}},
         Cycle("sprawność izentropowa sprężania musi być większa od 0 i nie większa od 1")},
        {"V4", '.', {}, {{"Edit7", "1.05"}},
         Cycle("sprawność izentropowa sprężania musi być większa od 0 i nie większa od 1")},
        // The two-stage cycle.
        {"V5", ',', {}, {{"Edit1", "-75"}}, Cycle("temperatura parowania -70 … 132,1 °C")},
        {"V5", '.', {"ModelReference"}, {{"Edit1", "-78"}}, Cycle("temperatura parowania -77.65 … 132.4 °C")},
        {"V5", ',', {}, {{"Edit2", "-45"}},
         Cycle("temperatura skraplania musi być wyższa od temperatury parowania (-40 °C)")},
        {"V5", ',', {"IntermediateTyped"}, {{"Edit6", "-40"}},
         Cycle("temperatura pośrednia musi być wyższa od temperatury parowania (-40 °C)")},
        {"V5", ',', {"IntermediateTyped"}, {{"Edit6", "40"}},
         Cycle("temperatura pośrednia musi być niższa od temperatury skraplania (35 °C)")},
        {"V5", ',', {"IntermediateTyped"}, {{"Edit6", "10,5"}, {"Edit4", "25"}},
         Cycle("dochłodzenie nie może być większe od różnicy temperatur skraplania i pośredniej (24,5 K)")},
        {"V5", ',', {}, {{"Edit3", "-0,1"}}, Cycle("przegrzanie nie może być mniejsze od 0 K")},
        {"V5", ',', {}, {{"Edit5", "-150"}}, Cycle("wydajność chłodnicza musi być większa od 0 kW")},
        {"V5", ',', {}, {{"Edit8", "0"}},
         Cycle("sprawność izentropowa sprężarki wysokiego stopnia musi być większa od 0 i nie większa od 1")},
        {"V5", '.', {}, {{"Edit9", "1.2"}},
         Cycle("stopień dostarczenia sprężarki niskiego stopnia musi być większy od 0 i nie większy od 1")},
    };
    // The table is a function-local static, built on the first call and kept until the program
    // ends, so the returned reference stays valid.
    return cases;
}

// Each case presses twice: once with the defaults, to fill the results, and once with the
// impossible input, which must give one message and leave those results alone. The ASSERT lines
// leave the whole test, so a failure there also skips the remaining cases.
TEST(ImpossibleInputs, RangeMessageAndNoResultChanged) {
    std::set<std::string> windows;
    for (const ImpossibleCase& c : ImpossibleCases()) {
        std::string what = c.window;
        // Builds a trace such as "P4 Edit6=14,9", because many rows share a window and its name
        // alone wouldn't tell which one failed.
        for (const auto& [edit, text] : c.typed) what += " " + edit + "=" + text;
        SCOPED_TRACE(what);
        windows.insert(c.window);
        std::optional<WorkingDirectory> data;
        if (c.window == "P7") data.emplace(SourceDataFolder());
        // A new window for each case, so no typed text, radio button or result carries over from
        // the row before.
        RecordingWindow w(MakeWindow(c.window), c.separator);
        w.Open();
        // Without this press the labels would hold only what opening the window left there, and
        // "unchanged" would say nothing about computed results.
        w.Press();  // the defaults
        ASSERT_TRUE(w.Take().empty());
        std::vector<std::string> before;
        for (const ResultField& result : w.Description().results) before.push_back(w.Text(result.name));
        for (const std::string& radio : c.clicked) w.Click(radio);
        for (const auto& [edit, text] : c.typed) w.Type(edit, text);
        // Throws away the writes recorded so far, those of the default press and of the input, so
        // that the list read at the end holds only what follows the second press.
        w.TakeWrites();
        w.Press();
        const auto seen = w.Take();
        // Exactly one message, even where a row breaks more than one rule. It has to be an ASSERT
        // because seen[0] is read next.
        ASSERT_EQ(seen.size(), 1u);
        // The message must be the plain kind: an impossible input is reported as a range, not as
        // an error.
        EXPECT_FALSE(seen[0].error);
        EXPECT_EQ(seen[0].text, c.message);
        std::vector<std::string> after;
        for (const ResultField& result : w.Description().results) after.push_back(w.Text(result.name));
        // Both lists follow the order of the window's results, so they compare entry by entry.
        // Equal texts alone would miss a result rewritten with the same value, which is why the
        // recorded writes are checked as well.
        EXPECT_EQ(after, before);
        // No result is written at all (the activation after the message may
        // put an edit box back).
        for (const auto& [control, text] : w.TakeWrites())
            EXPECT_FALSE(w.Description().FindResult(control)) << control << " written: " << text;
    }
    // The same coverage rule as for the reference cases: each window needs at least one impossible
    // input in the table.
    EXPECT_EQ(windows.size(), static_cast<std::size_t>(kalvento::kProblemCount + velmira::kCalcWindowCount));
}

}  // namespace
}  // namespace r717::test
