/*
 * Compares a number with its limits and, where it breaks them, builds a Polish sentence, shows it
 * in the window and returns false. Limits and values are in the base unit and are converted to the
 * typed unit only as the text is made. The functions ending in Text just build the sentence; the
 * RangeChecks methods compare and pass it to Fail, which adds the heading. Checks come in two
 * forms: one is handed a Quantity, the other an input's identifier, from which QuantityOf derives
 * the Quantity using the window's description.
 */
#include "common/limits.h"

#include <stdexcept>

#include "common/number_text.h"

namespace r717 {

namespace {

// "większ" + "a"/"y"/"e".
std::string Adjective(const char* stem, Gender gender) {
    switch (gender) {
        case Gender::Masculine:
            return std::string(stem) + "y";
        case Gender::Neuter:
            return std::string(stem) + "e";
        // Leaves the switch for the return below, which also covers a value outside the three
        // cases.
        case Gender::Feminine:
            break;
    }
    return std::string(stem) + "a";
}

// Both helpers return a bare stem, to be completed by Adjective: a temperature is "wyższa", other
// quantities are "większa".
const char* Greater(const Quantity& q) { return q.temperature ? "wyższ" : "większ"; }
const char* Smaller(const Quantity& q) { return q.temperature ? "niższ" : "mniejsz"; }

// "<number> <unit>", or the number alone for a pure number.
std::string Amount(const Quantity& q, long double value, char separator) {
    // A limit of 0.5 in the base unit with fromBase 1000 is shown as 500.
    std::string text = LimitNumber(value * q.typed.fromBase, separator);
    if (!q.unit.empty()) text += " " + q.unit;
    return text;
}

}  // namespace

// Expects a value already converted to the unit shown; Amount and WithinText multiply by fromBase
// first.
std::string LimitNumber(long double value, char separator) {
    if (value == 0) value = 0;  // no "-0"
    return FormatGeneral(value, 10, separator);
}

// Adds the colon and the closing full stop, so `detail` must come without one.
std::string RangeMessage(const std::string& heading, const std::string& detail) {
    return heading + ": " + detail + ".";
}

std::string AboveText(const Quantity& q, long double limit, char separator) {
    return q.name + " musi być " + Adjective(Greater(q), q.gender) + " od " + Amount(q, limit, separator);
}

// The negated wording tells the user that the limit itself is accepted, unlike "musi być większa"
// in AboveText.
std::string AtLeastText(const Quantity& q, long double limit, char separator) {
    return q.name + " nie może być " + Adjective(Smaller(q), q.gender) + " od " + Amount(q, limit, separator);
}

std::string BelowText(const Quantity& q, long double limit, char separator) {
    return q.name + " musi być " + Adjective(Smaller(q), q.gender) + " od " + Amount(q, limit, separator);
}

// The unit stands once, after the upper limit: 1 and 5 in m read "1 … 5 m".
std::string WithinText(const Quantity& q, long double low, long double high, char separator) {
    return q.name + " " + LimitNumber(low * q.typed.fromBase, separator) + " \u2026 " + Amount(q, high, separator);
}

std::string BetweenText(const Quantity& q, long double low, long double high, char separator) {
    return q.name + " musi być " + Adjective(Greater(q), q.gender) + " od " + Amount(q, low, separator) + " i " +
           Adjective(Smaller(q), q.gender) + " od " + Amount(q, high, separator);
}

// The lower limit is excluded and the upper one allowed, hence "większa od" for the first and "nie
// większa od" for the second.
std::string AboveAtMostText(const Quantity& q, long double low, long double high, char separator) {
    return q.name + " musi być " + Adjective(Greater(q), q.gender) + " od " + Amount(q, low, separator) + " i nie " +
           Adjective(Greater(q), q.gender) + " od " + Amount(q, high, separator);
}

// The other quantity's value is converted and labelled with q's unit, so it must be in the same
// base unit as q.
std::string AboveOtherText(const Quantity& q, const std::string& other, long double value, char separator) {
    return q.name + " musi być " + Adjective(Greater(q), q.gender) + " od " + other + " (" +
           Amount(q, value, separator) + ")";
}

std::string BelowOtherText(const Quantity& q, const std::string& other, long double value, char separator) {
    return q.name + " musi być " + Adjective(Smaller(q), q.gender) + " od " + other + " (" +
           Amount(q, value, separator) + ")";
}

std::string AtMostOtherText(const Quantity& q, const std::string& other, long double value, char separator) {
    return q.name + " nie może być " + Adjective(Greater(q), q.gender) + " od " + other + " (" +
           Amount(q, value, separator) + ")";
}

// The constant false lets a check end in "|| Fail(...)": a value that passes skips the right-hand
// side, so no text is built and no message shown.
bool RangeChecks::Fail(const std::string& detail) {
    win_.Message(RangeMessage(heading_, detail));
    return false;
}

bool RangeChecks::Above(Real value, const Quantity& q, long double limit) {
    return value > limit || Fail(AboveText(q, limit, Separator()));
}

bool RangeChecks::AtLeast(Real value, const Quantity& q, long double limit) {
    return value >= limit || Fail(AtLeastText(q, limit, Separator()));
}

bool RangeChecks::Below(Real value, const Quantity& q, long double limit) {
    return value < limit || Fail(BelowText(q, limit, Separator()));
}

bool RangeChecks::Within(Real value, const Quantity& q, long double low, long double high) {
    return (value >= low && value <= high) || Fail(WithinText(q, low, high, Separator()));
}

bool RangeChecks::AboveOther(Real value, const Quantity& q, Real other, const std::string& otherName) {
    return value > other || Fail(AboveOtherText(q, otherName, other.value(), Separator()));
}

bool RangeChecks::BelowOther(Real value, const Quantity& q, Real other, const std::string& otherName) {
    return value < other || Fail(BelowOtherText(q, otherName, other.value(), Separator()));
}

}  // namespace r717

namespace r717 {

// Both ends are excluded: with limits 0 and 1, the values 0 and 1 fail, while Within accepts them.
bool RangeChecks::Between(Real value, const Quantity& q, long double low, long double high) {
    return (value > low && value < high) || Fail(BetweenText(q, low, high, Separator()));
}

bool RangeChecks::AboveAtMost(Real value, const Quantity& q, long double low, long double high) {
    return (value > low && value <= high) || Fail(AboveAtMostText(q, low, high, Separator()));
}

// Equal values pass here, whereas AboveOther and BelowOther refuse them.
bool RangeChecks::AtMostOther(Real value, const Quantity& q, Real other, const std::string& otherName) {
    return value <= other || Fail(AtMostOtherText(q, otherName, other.value(), Separator()));
}

}  // namespace r717

namespace r717 {

Quantity QuantityOf(const WindowSpec& description, const InputId& input) {
    const InputField* field = description.FindInput(input.name);
    if (!field) throw std::logic_error(input.name + " is not an input of " + description.className);
    if (field->range.text.empty())
        throw std::logic_error(input.name + " of " + description.className + " has no name for range messages");
    // A unit given with the range wins. Otherwise it is taken from the label or, when the label is
    // empty and a choice serves as the caption, from that choice's caption.
    std::string unit = field->range.unit;
    if (unit.empty()) {
        const ChoiceField* choice = description.CaptionChoice(field->name);
        unit = BracketUnit(field->label.empty() && choice ? choice->caption : field->label);
    }
    return {.name = field->range.text,
            .gender = field->range.gender,
            .unit = std::move(unit),
            .typed = field->unit,
            .temperature = field->range.temperature};
}

// A check of an input's value: the input must have a name for range
// messages whatever the value (a fault of the program otherwise); the
// message, and the Quantity it names, are only made for a value that fails.
template <typename Text>
bool RangeChecks::CheckInput(bool passed, const InputId& input, Text&& text) {
    const WindowSpec& description = win_.Description();
    const InputField* field = description.FindInput(input.name);
    // Runs before `passed` is looked at, so a nameless input shows up even with a good value. The
    // condition must match the two throws in QuantityOf; if it were wider, the call could return
    // and the check would go on.
    if (!field || field->range.text.empty()) QuantityOf(description, input);  // throws std::logic_error
    return passed || Fail(text(QuantityOf(description, input)));
}

bool RangeChecks::Above(Real value, const InputId& input, long double limit) {
    // The comparison is done before the call, the text only on failure. The lambda may capture by
    // reference because CheckInput calls it before returning and does not keep it.
    return CheckInput(value > limit, input, [&](const Quantity& q) { return AboveText(q, limit, Separator()); });
}

bool RangeChecks::AtLeast(Real value, const InputId& input, long double limit) {
    return CheckInput(value >= limit, input, [&](const Quantity& q) { return AtLeastText(q, limit, Separator()); });
}

bool RangeChecks::Below(Real value, const InputId& input, long double limit) {
    return CheckInput(value < limit, input, [&](const Quantity& q) { return BelowText(q, limit, Separator()); });
}

bool RangeChecks::Within(Real value, const InputId& input, long double low, long double high) {
    return CheckInput(value >= low && value <= high, input,
                      [&](const Quantity& q) { return WithinText(q, low, high, Separator()); });
}

bool RangeChecks::Between(Real value, const InputId& input, long double low, long double high) {
    return CheckInput(value > low && value < high, input,
                      [&](const Quantity& q) { return BetweenText(q, low, high, Separator()); });
}

bool RangeChecks::AboveAtMost(Real value, const InputId& input, long double low, long double high) {
    // Goes through the Quantity overload instead of CheckInput, so the Quantity is built even for
    // a value that passes; a nameless input still throws, from QuantityOf.
    return AboveAtMost(value, QuantityOf(win_.Description(), input), low, high);
}

bool RangeChecks::AboveOther(Real value, const InputId& input, Real other, const std::string& otherName) {
    return CheckInput(value > other, input,
                      [&](const Quantity& q) { return AboveOtherText(q, otherName, other.value(), Separator()); });
}

bool RangeChecks::BelowOther(Real value, const InputId& input, Real other, const std::string& otherName) {
    return CheckInput(value < other, input,
                      [&](const Quantity& q) { return BelowOtherText(q, otherName, other.value(), Separator()); });
}

bool RangeChecks::AtMostOther(Real value, const InputId& input, Real other, const std::string& otherName) {
    return CheckInput(value <= other, input,
                      [&](const Quantity& q) { return AtMostOtherText(q, otherName, other.value(), Separator()); });
}

// Makes no comparison: the caller has already found the value out of range, and gets the message
// of Within and the result false.
bool RangeChecks::FailWithin(const InputId& input, long double low, long double high) {
    return Fail(WithinText(QuantityOf(win_.Description(), input), low, high, Separator()));
}

}  // namespace r717
