// Range checks of an input named by its own description: the name, gender
// and comparison of its RangeName, the unit of the caption the user sees
// (or the one the RangeName gives), and the numbers in the unit it is typed
// in.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/limits.h"
#include "tests/support/recording_window.h"

namespace r717::test {
namespace {

// The identifiers of the inputs, handed to each check so that a case can read a value and name its
// input without repeating the "Edit1" to "Edit5" names.
struct Inputs {
    InputId diameter, superheat, pressure, temperature, unnamed;
};

// A window of five inputs; the press runs `check` on the value of one.
WindowSpec Window(const std::function<void(WindowAccess&, RangeChecks&, const Inputs&)>& check) {
    WindowSpec w;
    w.className = "TTest";
    Inputs in;
    // Typed in mm but read in m: the default 20 arrives in a check as 0.02, and a limit of 0.025
    // is written back as 25 mm. Limits for this input are therefore given in m.
    in.diameter = w.Input({.name = "Edit1", .label = "średnica zewnętrzna [mm]", .defaultText = "20",
                           .unit = units::mm, .range = {.text = "średnica zewnętrzna", .gender = Gender::Feminine}});
    // The caption says °C, yet a temperature difference is reported in K: a unit given in the
    // range wins over the one in the caption's brackets.
    in.superheat = w.Input({.name = "Edit2", .label = "Przegrzanie [°C]", .defaultText = "10",
                            .range = {.text = "przegrzanie", .gender = Gender::Neuter, .unit = "K"}});
    // No caption of its own: the radio button in its place has the unit.
    in.pressure = w.Input({.name = "Edit3", .defaultText = "1",
                           .range = {.text = "ciśnienie nasycenia", .gender = Gender::Neuter}});
    w.Choice({.name = "RadioButton1", .caption = "Ciśnienia [bar]", .checked = true});
    // Ties Edit3, which has no label, to the caption "Ciśnienia [bar]"; the unit bar in its
    // messages comes from there, so both names must match the fields above.
    w.choiceCaptions = {{"Edit3", "RadioButton1"}};
    // The temperature flag changes the comparison words: "niższa od" here, where another feminine
    // quantity gets "mniejsza od".
    in.temperature = w.Input({.name = "Edit4", .label = "temperatura wody [°C]", .defaultText = "20",
                              .range = {.text = "temperatura wody", .gender = Gender::Feminine, .temperature = true}});
    // Left without a range on purpose. A check on it reports the program fault even though 5 would
    // pass, so a forgotten name shows up on the first press and not only when a user enters a bad
    // value.
    in.unnamed = w.Input("Edit5", "liczba rzędów", "5");
    // The handler runs at the press, after this function has returned, so it holds copies of the
    // check and the identifiers; references would dangle.
    w.onCompute = [check, in](WindowAccess& win) {
        RangeChecks checks(win);
        check(win, checks, in);
    };
    return w;
}

TEST(RangeChecks, AnInputIsNamedByItsDescription) {
    using Check = std::function<void(WindowAccess&, RangeChecks&, const Inputs&)>;
    struct Case {
        const char* what;
        Check check;
        const char* message;  // "": the value passes
    } cases[] = {
        {"a length read in m, written in the mm typed",
         [](WindowAccess& win, RangeChecks& c, const Inputs& in) {
             c.AtLeast(win.Read(in.diameter), in.diameter, 0.025L);
         },
         "Zmienna poza zakresem: średnica zewnętrzna nie może być mniejsza od 25 mm."},
        {"a value that passes",
         [](WindowAccess& win, RangeChecks& c, const Inputs& in) { c.Above(win.Read(in.diameter), in.diameter); }, ""},
        {"a difference typed beside [°C], written in K",
         [](WindowAccess& win, RangeChecks& c, const Inputs& in) {
             c.AtMostOther(win.Read(in.superheat), in.superheat, Real(2.5L), "różnicy temperatur");
         },
         "Zmienna poza zakresem: przegrzanie nie może być większe od różnicy temperatur (2,5 K)."},
        {"the unit of the radio button in place of the caption",
         [](WindowAccess& win, RangeChecks& c, const Inputs& in) {
             // Both ends are open: the default 1 equals the lower limit and is refused.
             c.Between(win.ReadRaw(in.pressure), in.pressure, 1, 112.98L);
         },
         "Zmienna poza zakresem: ciśnienie nasycenia musi być większe od 1 bar i mniejsze od 112,98 bar."},
        {"above one limit, at most the other: the open end refused",
         [](WindowAccess& win, RangeChecks& c, const Inputs& in) {
             // Subtracting 1 from the default 1 puts the value at 0, exactly on the open end.
             c.AboveAtMost(win.ReadRaw(in.pressure) - 1, in.pressure, 0, 1);
         },
         "Zmienna poza zakresem: ciśnienie nasycenia musi być większe od 0 bar i nie większe od 1 bar."},
        {"above one limit, at most the other: the closed end taken",
         [](WindowAccess& win, RangeChecks& c, const Inputs& in) {
             c.AboveAtMost(win.ReadRaw(in.pressure), in.pressure, 0, 1);
         },
         ""},
        {"a temperature is higher or lower",
         [](WindowAccess& win, RangeChecks& c, const Inputs& in) {
             // The default 20 is not below 5, so the message quotes the other temperature with its
             // value.
             c.BelowOther(win.Read(in.temperature), in.temperature, Real(5), "temperatury skraplania");
         },
         "Zmienna poza zakresem: temperatura wody musi być niższa od temperatury skraplania (5 °C)."},
        {"a range the handler compared itself",
         [](WindowAccess&, RangeChecks& c, const Inputs& in) { c.FailWithin(in.temperature, 0, 200); },
         "Zmienna poza zakresem: temperatura wody 0 … 200 °C."},
        {"an input no range message names is a fault of the program",
         [](WindowAccess& win, RangeChecks& c, const Inputs& in) { c.Above(win.Read(in.unnamed), in.unnamed); },
         "Błąd wewnętrzny programu: Edit5 of TTest has no name for range messages. Prosimy o zgłoszenie go autorom "
         "programu (z opisem, co zostało wpisane i naciśnięte)."},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh window with its default texts. The comma separator is what makes
        // the limits read "2,5 K" and "112,98 bar".
        RecordingWindow w(Window(c.check), ',');
        w.Press();
        const auto seen = w.Take();
        if (std::string(c.message).empty()) {
            EXPECT_TRUE(seen.empty()) << c.what;
            continue;
        }
        // Must stop the test here, since the next line reads the first message.
        ASSERT_EQ(seen.size(), 1u) << c.what;
        EXPECT_EQ(seen[0].text, c.message) << c.what;
    }
}

// The Quantity an input gives is the one a range message of a derived value
// would be written with.
TEST(RangeChecks, TheQuantityOfAnInput) {
    // An empty check is enough because only the description is examined; pressing this window
    // would call the empty function and throw.
    const WindowSpec w = Window({});
    const Quantity diameter = QuantityOf(w, InputId{"Edit1"});
    EXPECT_EQ(diameter.name, "średnica zewnętrzna");
    EXPECT_EQ(diameter.gender, Gender::Feminine);
    EXPECT_EQ(diameter.unit, "mm");
    // The conversion travels with the unit's name; with only one of them right, a limit of 0.025 m
    // would not be written as 25 mm.
    EXPECT_EQ(diameter.typed.fromBase, units::mm.fromBase);
    EXPECT_FALSE(diameter.temperature);
    EXPECT_EQ(QuantityOf(w, InputId{"Edit2"}).unit, "K");
    EXPECT_EQ(QuantityOf(w, InputId{"Edit3"}).unit, "bar");
    EXPECT_TRUE(QuantityOf(w, InputId{"Edit4"}).temperature);
    // An identifier that the window does not have is a programming error and throws, unlike a
    // value out of range, which becomes a message to the user.
    EXPECT_THROW(QuantityOf(w, InputId{"Edit9"}), std::logic_error);
}

}  // namespace
}  // namespace r717::test
