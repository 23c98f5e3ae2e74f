#include "common/calc.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "common/number_text.h"

namespace r717 {

InputId WindowSpec::Input(std::string name, std::string label, std::string defaultText, Unit unit, std::string after,
                          bool afterWarning) {
    inputs.push_back({name, std::move(label), std::move(defaultText), unit, std::move(after), afterWarning});
    return {std::move(name)};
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

const InputField* WindowSpec::FindInput(const std::string& name) const {
    for (const auto& f : inputs)
        if (f.name == name) return &f;
    return nullptr;
}

const ResultField* WindowSpec::FindResult(const std::string& name) const {
    for (const auto& f : results)
        if (f.name == name) return &f;
    return nullptr;
}

namespace {

const InputField& InputOf(const WindowSpec& spec, const InputId& input) {
    const InputField* field = spec.FindInput(input.name);
    if (!field) throw std::logic_error(input.name + " is not an input of " + spec.className);
    return *field;
}

const ResultField& ResultOf(const WindowSpec& spec, const ResultId& result) {
    const ResultField* field = spec.FindResult(result.name);
    if (!field) throw std::logic_error(result.name + " is not a result of " + spec.className);
    return *field;
}

}  // namespace

Real WindowAccess::ReadRaw(const std::string& edit) { return ParseNumber(Text(edit), DecimalSeparator()); }

Real WindowAccess::ReadRaw(const InputId& input) { return ReadRaw(InputOf(Description(), input).name); }

Real WindowAccess::Read(const InputId& input) {
    const InputField& field = InputOf(Description(), input);
    const Real value = ReadRaw(field.name);
    return field.unit.toBase != 1 ? value * Real(field.unit.toBase) : value;
}

long WindowAccess::ReadInteger(const InputId& input) { return ParseInteger(Text(InputOf(Description(), input).name)); }

Unit WindowAccess::UnitOf(const ResultId& result) const { return ResultOf(Description(), result).unit; }

void WindowAccess::Show(const ResultId& result, Real value) {
    const ResultField& field = ResultOf(Description(), result);
    if (field.unit.fromBase != 1) value = value * Real(field.unit.fromBase);
    ShowFixed(field.name, value, field.precision, field.decimals);
}

void WindowAccess::ShowFixed(const std::string& control, Real value, int precision, int decimals) {
    // A result beyond the range of double precision only comes from inputs
    // far outside any meaning (a velocity of 1e300 m/s squared); its
    // extended-precision exponent, up to E+4932, tells the user nothing. It
    // ends the handler as an overflow, like any other arithmetic fault.
    if (std::fabs(value.value()) > std::numeric_limits<double>::max()) ThrowArithmetic(kOverflow);
    SetText(control, FormatFixed(value.value(), precision, decimals, DecimalSeparator()));
}

std::string ErrorReportText(const std::exception& error) {
    std::string text = error.what();
    if (text.empty() || text.back() != '.') text += '.';
    return text;
}

}  // namespace r717
