// Range checks of a window's inputs, and the range messages they give.
//
// Every range message names the field and the values it accepts, after the
// window's heading of the message ("Zmienna poza zakresem" unless the window
// has its own):
//   "Zmienna poza zakresem: średnica zewnętrzna musi być większa od 0 mm."
//   "Zmienna poza zakresem: temperatura wody 0 … 200 °C."
//   "Zmienna poza zakresem: temperatura skraplania musi być wyższa od
//    temperatury wody na wylocie (20 °C)."
// Numbers are written with the locale's decimal separator, in the unit the
// field is typed in.
//
// A check passes or shows its message (a plain box, win.Message) and
// fails; the handler then returns before it writes any result. A check of
// an input's value takes the input's handle: the message names the field
// as the input's description does (InputField::range). A value that is no
// input (a derived value the handler checks) is named by a Quantity.
#pragma once

#include <string>
#include <utility>

#include "common/calc.h"

namespace r717 {

// A field as a range message names it.
struct Quantity {
    std::string name;        // "średnica zewnętrzna": lower case, no unit
    Gender gender = Gender::Feminine;
    std::string unit;        // "mm", "°C", "" for a pure number
    Unit typed = units::one; // the calculation value × typed.fromBase is the number typed
    bool temperature = false;  // compared as "wyższa"/"niższa" instead of "większa"/"mniejsza"
};

// The Quantity of an input: its RangeName, the unit in the brackets of the
// caption the user sees (its label, or the radio button in its place)
// unless the RangeName gives one, and the input's unit as the typed unit.
// Throws std::logic_error for an input the description does not declare or
// that has no RangeName.
Quantity QuantityOf(const WindowSpec& description, const InputId& input);

// "<heading>: <detail>."
std::string RangeMessage(const std::string& heading, const std::string& detail);

// The details, the limit given as a calculation value (converted to the
// typed unit for the text):
//   "<name> musi być większa od <limit> <unit>"          Above
//   "<name> nie może być mniejsza od <limit> <unit>"     AtLeast
//   "<name> musi być mniejsza od <limit> <unit>"         Below
//   "<name> <low> … <high> <unit>"                       Within
//   "<name> musi być większa od <low> <unit> i mniejsza od <high> <unit>"
//                                                        Between
//   "<name> musi być większa od <low> <unit> i nie większa od <high> <unit>"
//                                                        AboveAtMost
std::string AboveText(const Quantity& q, long double limit, char separator);
std::string AtLeastText(const Quantity& q, long double limit, char separator);
std::string BelowText(const Quantity& q, long double limit, char separator);
std::string WithinText(const Quantity& q, long double low, long double high, char separator);
std::string BetweenText(const Quantity& q, long double low, long double high, char separator);
std::string AboveAtMostText(const Quantity& q, long double low, long double high, char separator);
// Against another value, named in the genitive ("temperatury wody na
// wylocie"), shown in brackets:
//   "<name> musi być wyższa od <other> (<value> <unit>)"   AboveOther
//   "<name> musi być niższa od <other> (<value> <unit>)"   BelowOther
//   "<name> nie może być większa od <other> (<value> <unit>)"  AtMostOther
std::string AboveOtherText(const Quantity& q, const std::string& other, long double value, char separator);
std::string BelowOtherText(const Quantity& q, const std::string& other, long double value, char separator);
std::string AtMostOtherText(const Quantity& q, const std::string& other, long double value, char separator);
// A number as range messages write it: up to 10 significant digits, no
// trailing zeros, with the separator given.
std::string LimitNumber(long double value, char separator);

// The checks of one press of a window's computing button. Each returns true
// when the value passes; otherwise it shows the range message and returns
// false. Values and limits are calculation values (the unit's base).
class RangeChecks {
public:
    explicit RangeChecks(WindowAccess& win, std::string heading = kOutOfRange)
        : win_(win), heading_(std::move(heading)) {}

    // value > limit (0 unless given).
    bool Above(Real value, const Quantity& q, long double limit = 0);
    // value ≥ limit (0 unless given).
    bool AtLeast(Real value, const Quantity& q, long double limit = 0);
    // value < limit.
    bool Below(Real value, const Quantity& q, long double limit);
    // low ≤ value ≤ high.
    bool Within(Real value, const Quantity& q, long double low, long double high);
    // low < value < high.
    bool Between(Real value, const Quantity& q, long double low, long double high);
    // low < value ≤ high.
    bool AboveAtMost(Real value, const Quantity& q, long double low, long double high);
    // value > other / value < other, the other value named in the genitive.
    bool AboveOther(Real value, const Quantity& q, Real other, const std::string& otherName);
    bool BelowOther(Real value, const Quantity& q, Real other, const std::string& otherName);
    // value ≤ other.
    bool AtMostOther(Real value, const Quantity& q, Real other, const std::string& otherName);
    // Shows the message with this detail; always false.
    bool Fail(const std::string& detail);

    // The same checks of an input's value (a calculation value, as Read
    // gives it), the message naming the input (QuantityOf).
    bool Above(Real value, const InputId& input, long double limit = 0);
    bool AtLeast(Real value, const InputId& input, long double limit = 0);
    bool Below(Real value, const InputId& input, long double limit);
    bool Within(Real value, const InputId& input, long double low, long double high);
    bool Between(Real value, const InputId& input, long double low, long double high);
    bool AboveAtMost(Real value, const InputId& input, long double low, long double high);
    bool AboveOther(Real value, const InputId& input, Real other, const std::string& otherName);
    bool BelowOther(Real value, const InputId& input, Real other, const std::string& otherName);
    bool AtMostOther(Real value, const InputId& input, Real other, const std::string& otherName);
    // Shows the message of Within for a value of the input that the handler
    // found outside low … high by a comparison of its own; always false.
    bool FailWithin(const InputId& input, long double low, long double high);

    char Separator() { return win_.DecimalSeparator(); }

private:
    template <typename Text>
    bool CheckInput(bool passed, const InputId& input, Text&& text);

    WindowAccess& win_;
    std::string heading_;
};

}  // namespace r717
