/*
 * Declares the controls of a window and moves numbers between their texts and a calculation. The
 * declaring functions of WindowSpec append a field and hand back its name as a typed handle, which
 * WindowAccess later resolves against Description() to find the unit, precision and caption. A
 * read goes from text through ParseNumber and unit.toBase into the Working record; a result goes
 * through unit.fromBase and a range check to FormatFixed and SetText. ComputeRecorded brackets the
 * computing handler, so that reads made during a press are recorded.
 */
#include "common/calc.h"

#include <cmath>
#include <stdexcept>

#include "common/number_text.h"

namespace r717 {

InputId WindowSpec::Input(InputField input) {
    // The name is copied before the field is moved into the list, because a moved-from field can't
    // be relied on to keep it.
    std::string name = input.name;
    inputs.push_back(std::move(input));
    return {std::move(name)};
}

InputId WindowSpec::Input(std::string name, std::string label, std::string defaultText, Unit unit) {
    return Input(
        {.name = std::move(name), .label = std::move(label), .defaultText = std::move(defaultText), .unit = unit});
}

ResultId WindowSpec::Result(std::string name, std::string caption, int precision, int decimals, Unit unit) {
    results.push_back({name, std::move(caption), precision, decimals, unit});
    return {std::move(name)};
}

ChoiceId WindowSpec::Choice(ChoiceField choice) {
    std::string name = choice.name;
    choices.push_back(std::move(choice));
    return {std::move(name)};
}

NoteId WindowSpec::Note(NoteField note) {
    std::string name = note.name;
    notes.push_back(std::move(note));
    return {std::move(name)};
}

ButtonId WindowSpec::Button(ButtonField button) {
    std::string name = button.name;
    buttons.push_back(std::move(button));
    return {std::move(name)};
}

// The first field of that name wins. The pointer leads into the vector, so declaring another input
// can invalidate it.
const InputField* WindowSpec::FindInput(const std::string& name) const {
    for (const auto& f : inputs)
        if (f.name == name) return &f;
    return nullptr;
}

const ChoiceField* WindowSpec::CaptionChoice(const std::string& edit) const {
    for (const auto& [editName, choiceName] : choiceCaptions)
        if (editName == edit)
            for (const ChoiceField& choice : choices)
                if (choice.name == choiceName) return &choice;
    return nullptr;
}

const ResultField* WindowSpec::FindResult(const std::string& name) const {
    for (const auto& f : results)
        if (f.name == name) return &f;
    return nullptr;
}

namespace {

const InputField& InputOf(const WindowSpec& description, const InputId& input) {
    const InputField* field = description.FindInput(input.name);
    // std::logic_error marks a fault of the program, which ErrorReportText words differently from
    // a typing error.
    if (!field) throw std::logic_error(input.name + " is not an input of " + description.className);
    return *field;
}

const ResultField& ResultOf(const WindowSpec& description, const ResultId& result) {
    const ResultField* field = description.FindResult(result.name);
    if (!field) throw std::logic_error(result.name + " is not a result of " + description.className);
    return *field;
}

// The caption the user sees beside an edit box: its label, or the radio
// button standing in its place; line breaks and runs of blanks shown as one
// blank. An edit the description does not declare is named by its object
// name.
std::string CaptionOf(const WindowSpec& description, const std::string& edit) {
    std::string caption;
    if (const InputField* field = description.FindInput(edit)) caption = field->label;
    // The label has precedence; the radio button's caption is used only while the label is empty.
    if (const ChoiceField* choice = description.CaptionChoice(edit); caption.empty() && choice)
        caption = choice->caption;
    const std::string shown = OneLineText(caption);
    return shown.empty() ? edit : shown;
}

// The report of a text that is not a number, naming the field.
[[noreturn]] void ThrowNotANumber(const WindowSpec& description, const std::string& edit, const std::string& text,
                                  char separator, bool integer) {
    // Being [[noreturn]], this lets the catch blocks of ReadRaw and ReadInteger end without a
    // return value.
    throw ConversionError(
        ConversionError::Report{NotANumberReport(CaptionOf(description, edit), text, separator, integer)});
}

}  // namespace

std::string BracketUnit(const std::string& caption) {
    // Searching from the end takes the last pair: "p [abs] [bar]" gives "bar". A closing bracket
    // that stands before the last opening one counts as no unit.
    const size_t open = caption.rfind('[');
    const size_t close = caption.rfind(']');
    if (open != std::string::npos && close != std::string::npos && close > open)
        return caption.substr(open + 1, close - open - 1);
    return {};
}

std::string CalculationUnit(const InputField& field) {
    const std::string bracket = BracketUnit(field.label);
    const Unit u = field.unit;
    // Units are compared by their two factors, so units with equal factors are the same unit here.
    auto is = [&u](Unit other) { return u.toBase == other.toBase && u.fromBase == other.fromBase; };
    if (is(units::bar)) return "Pa";
    if (is(units::percent)) return "";
    // The prefix is dropped only if the caption really starts with it: "mm" becomes "m". Otherwise
    // the bracket text is returned unchanged at the end.
    if (is(units::milli) && !bracket.empty() && bracket[0] == 'm') return bracket.substr(1);
    if (is(units::kilo) && !bracket.empty() && bracket[0] == 'k') return bracket.substr(1);
    if (is(units::mega) && !bracket.empty() && bracket[0] == 'M') return bracket.substr(1);
    return bracket;
}

Real WindowAccess::ReadRaw(const std::string& edit) {
    const std::string text = Text(edit);
    const char separator = DecimalSeparator();
    try {
        return ParseNumber(text, separator);
    } catch (const ConversionError&) {
        ThrowNotANumber(Description(), edit, text, separator, false);
    }
}

Real WindowAccess::ReadRaw(const InputId& input) {
    const InputField& field = InputOf(Description(), input);
    // The overload taking a name records nothing, so the value enters the record once, below,
    // marked as not converted.
    const Real value = ReadRaw(field.name);
    Recorded(field, value, false);
    return value;
}

void WindowAccess::Recorded(const InputField& field, Real value, bool converted) {
    if (!record_.Active()) return;
    InputField asTyped = field;
    // Without the input's conversion the unit stays as the caption writes it: 25 typed beside
    // "[mm]" is recorded as 25 mm, not as metres.
    if (!converted) asTyped.unit = units::one;
    record_.Read({field.name, value.value(), CalculationUnit(asTyped)});
}

Real WindowAccess::Read(const InputId& input) {
    const InputField& field = InputOf(Description(), input);
    const Real raw = ReadRaw(field.name);
    // With a toBase of 0.001, a typed 25 becomes 0.025, and that converted value is what gets
    // recorded. A factor of 1 skips the multiplication.
    const Real value = field.unit.toBase != 1 ? raw * Real(field.unit.toBase) : raw;
    Recorded(field, value, true);
    return value;
}

long WindowAccess::ReadInteger(const InputId& input) {
    const InputField& field = InputOf(Description(), input);
    const std::string& edit = field.name;
    const std::string text = Text(edit);
    try {
        const long value = ParseInteger(text);
        Recorded(field, Real(static_cast<long double>(value)), true);
        return value;
    } catch (const ConversionError&) {
        ThrowNotANumber(Description(), edit, text, DecimalSeparator(), true);
    }
}

Unit WindowAccess::UnitOf(const ResultId& result) const { return ResultOf(Description(), result).unit; }

void WindowAccess::Show(const ResultId& result, Real value) {
    const ResultField& field = ResultOf(Description(), result);
    // The conversion comes before ShowFixed, so the range check there tests the number that will
    // be displayed.
    if (field.unit.fromBase != 1) value = value * Real(field.unit.fromBase);
    ShowFixed(field.name, value, field.precision, field.decimals);
}

void WindowAccess::ShowFixed(const std::string& control, Real value, int precision, int decimals) {
    // Checked before SetText, so a value that is refused leaves the control's old text in place.
    CheckShowable(value);
    SetText(control, FormatFixed(value.value(), precision, decimals, DecimalSeparator()));
}

std::string OneLineText(const std::string& text) {
    std::string shown;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        // A blank is added only after a non-blank character, which drops leading blanks and
        // shortens runs: "  a \n b " becomes "a b ", and the last step removes the one blank left
        // at the end.
        if (!blank)
            shown += c;
        else if (!shown.empty() && shown.back() != ' ')
            shown += ' ';
    }
    if (!shown.empty() && shown.back() == ' ') shown.pop_back();
    return shown;
}

void ComputeRecorded(WindowAccess& window) {
    Working& record = window.Record();
    record.Start(window.DecimalSeparator());
    try {
        if (window.Description().onCompute) window.Description().onCompute(window);
    } catch (const std::exception& e) {
        // The message is entered while the record is still running, and the record is stopped
        // before the error travels on. The bare throw keeps the error's dynamic type, which
        // ErrorReportText tests.
        record.Message(ErrorReportText(e), true);
        record.Stop();
        throw;
    }
    record.Stop();
}

std::string ErrorReportText(const std::exception& error) {
    std::string text = error.what();
    // A fault of the program itself (a control that does not exist, a table
    // column out of the store) is no fault of what the user typed.
    if (dynamic_cast<const std::logic_error*>(&error)) return InternalErrorText(text);
    if (text.empty() || text.back() != '.') text += '.';
    return text;
}

// Trailing full stops are stripped because the sentence built here adds its own after the text.
std::string InternalErrorText(std::string what) {
    while (!what.empty() && what.back() == '.') what.pop_back();
    return "Błąd wewnętrzny programu: " + what +
           ". Prosimy o zgłoszenie go autorom programu (z opisem, co zostało wpisane i naciśnięte).";
}

}  // namespace r717
