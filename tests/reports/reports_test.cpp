// The error reports the user reads, through the handlers of every window of
// both programs: a text that is not a number names the box by the caption
// beside it (and, for a number typed with the wrong decimal separator, says
// how to type it); a fault of the program itself is not blamed on the input.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ammonia/sat_properties.h"
#include "kalvento/problems.h"
#include "velmira/windows.h"
#include "tests/support/recording_window.h"

namespace r717::test {
namespace {

using namespace std::string_view_literals;

const ammonia::SatProperties& Properties() {
    static const ammonia::SatProperties properties = [] {
        ammonia::SatProperties p;
        const char* root = std::getenv("R717_SOURCE_DIR");
        p.Load(std::string(root ? root : ".") + "/data", '.');
        return p;
    }();
    return properties;
}

// Window: 0 … 9 the problems, 10 … 13 VELMIRA's windows.
WindowSpec Make(int window) {
    return window < kalvento::kProblemCount ? kalvento::MakeProblem(window)
                                            : velmira::CalcWindowAt(window - kalvento::kProblemCount).make(Properties());
}

struct BadTextCase {
    int window;
    const char* radio;  // clicked first (the box it stands beside becomes editable); nullptr: none
    const char* edit;
    std::string_view text;
    char separator;
    const char* report;
};

const BadTextCase kBadTexts[] = {
    {0, nullptr, "Edit2", "abc", ',', "Pole „grubość ścianki [mm]”: „abc” nie jest liczbą."},
    {1, nullptr, "Edit5", "abc", ',', "Pole „średni współczynnik przenikania ciepła skraplacza [W/(m²·K)]”: „abc” nie jest liczbą."},
    {2, nullptr, "Edit6", "abc", ',', "Pole „wydajność cieplna [kW]”: „abc” nie jest liczbą."},
    {3, nullptr, "Edit4", "abc", ',', "Pole „długość odcinków prostych [m]”: „abc” nie jest liczbą."},
    // A caption over two lines is named on one.
    {4, nullptr, "Edit5", "abc", ',', "Pole „średnia wysokość nierówności powierzchni wewnętrznej rury [mm]”: „abc” nie jest liczbą."},
    {5, nullptr, "Edit3", "abc", ',', "Pole „współczynnik wnikania ciepła po stronie solanki [W/(m²·K)]”: „abc” nie jest liczbą."},
    // The number of bends is a whole number.
    {6, nullptr, "Edit5", "abc", ',', "Pole „ilość kolan wężownicy”: „abc” nie jest liczbą całkowitą."},
    {7, nullptr, "Edit9", "abc", ',', "Pole „średnia temperatura powierzchni chłodnicy [°C]”: „abc” nie jest liczbą."},
    {8, nullptr, "Edit10", "abc", ',', "Pole „objętość zbiornika z ochładzaną wodą [m³]”: „abc” nie jest liczbą."},
    {9, nullptr, "Edit3", "abc", ',', "Pole „wilgotność względna powietrza na wylocie ze skraplacza [%]”: „abc” nie jest liczbą."},
    // The saturated windows' boxes have a radio button for a caption.
    {10, nullptr, "Edit1", "abc", ',', "Pole „Temperatury [°C]”: „abc” nie jest liczbą."},
    {11, "RadioButton2", "Edit2", "abc", ',', "Pole „Ciśnienia [bar]”: „abc” nie jest liczbą."},
    {12, nullptr, "Edit2", "abc", ',', "Pole „Ciśnienie bezwzględne [bar]”: „abc” nie jest liczbą."},
    {13, nullptr, "Edit4", "abc", ',', "Pole „Dochłodzenie [°C]”: „abc” nie jest liczbą."},
    // A number typed with the other decimal separator: how to type it.
    {0, nullptr, "Edit2", "2.5", ',', "Pole „grubość ścianki [mm]”: „2.5” nie jest liczbą — wpisz 2,5."},
    {0, nullptr, "Edit2", " -2.5e1 ", ',', "Pole „grubość ścianki [mm]”: „ -2.5e1 ” nie jest liczbą — wpisz -2,5e1."},
    {13, nullptr, "Edit3", "7,5", '.', "Pole „Przegrzanie [°C]”: „7,5” nie jest liczbą — wpisz 7.5."},
    // No advice where swapping the separator gives no number either, nor
    // for a whole number.
    {0, nullptr, "Edit2", "1.2.3", ',', "Pole „grubość ścianki [mm]”: „1.2.3” nie jest liczbą."},
    {0, nullptr, "Edit2", "2,5", '.', "Pole „grubość ścianki [mm]”: „2,5” nie jest liczbą — wpisz 2.5."},
    {6, nullptr, "Edit5", "7.5", ',', "Pole „ilość kolan wężownicy”: „7.5” nie jest liczbą całkowitą."},
    {6, nullptr, "Edit5", "8,5", ',', "Pole „ilość kolan wężownicy”: „8,5” nie jest liczbą całkowitą."},
    // A caption with a run of blanks is named with one; an empty text.
    {0, nullptr, "Edit1", "", ',', "Pole „średnica zewnętrzna [mm]”: „” nie jest liczbą."},
    // A NUL character would end the report: shown as U+FFFD.
    {0, nullptr, "Edit1", "1\0"sv, ',', "Pole „średnica zewnętrzna [mm]”: „1\uFFFD” nie jest liczbą."},
};

TEST(Reports, ATextThatIsNotANumberNamesItsBox) {
    for (const BadTextCase& c : kBadTexts) {
        const std::string text(c.text);
        SCOPED_TRACE("window " + std::to_string(c.window) + ", " + c.edit + " = \"" + text + "\"");
        RecordingWindow w(Make(c.window), c.separator);
        w.Open();
        w.Take();  // a creation report (Problem 7 without its tables in the working folder)
        if (c.radio) w.Click(c.radio);
        w.Type(c.edit, text);
        w.Press();
        auto seen = w.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].error);
        EXPECT_EQ(seen[0].text, c.report);
    }
}

// A handler that addresses a control its window does not have is a fault of
// the program: reported as such, not as if the user had typed something
// wrong.
TEST(Reports, AFaultOfTheProgramIsReportedAsOne) {
    WindowSpec description;
    description.className = "TTest";
    description.Input("Edit1", "a", "1");
    description.onCompute = [](WindowAccess& win) { win.Read(InputId{"Edit9"}); };
    RecordingWindow w(description, ',');
    w.Press();
    auto seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text,
              "Błąd wewnętrzny programu: Edit9 is not an input of TTest. Prosimy o zgłoszenie go autorom programu (z "
              "opisem, co zostało wpisane i naciśnięte).");
    EXPECT_EQ(ErrorReportText(std::out_of_range("column 9.")), InternalErrorText("column 9"));
    EXPECT_EQ(ErrorReportText(CalcError("Zmienna poza zakresem")), "Zmienna poza zakresem.");
}

}  // namespace
}  // namespace r717::test
