/*
 * Repeats a window's calculation over a range of one input, optionally for several values of a
 * second one, and turns the outcome into table cells, delimited text and plot curves.
 * MakeSeriesPlan checks the typed texts and fixes the input texts of the points and curves;
 * SeriesRun then computes the rows in order, curve after curve. Its single SeriesAccess plays the
 * window for the handlers: Prepare resets it, Press runs the compute handler, and the written
 * texts are read back. Values travel as text in the given decimal separator, so a handler reads
 * them as it would typed input.
 */
#include "common/series.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/delimited_text.h"
#include "common/limits.h"
#include "common/number_text.h"

namespace r717 {

namespace {

const char* const kRangeHeading = "Zakres serii";
const char* const kTooManyHeading = "Za dużo punktów";
// The largest magnitude a series' value may have: its texts, the plot and
// the table stay within double precision.
constexpr long double kLargest = 1e300L;
// The tolerance that keeps the last point of a range the step divides.
constexpr long double kTolerance = 1e-9L;

std::string FieldName(const char* caption) { return std::string("pole „") + caption + "”"; }

[[noreturn]] void Refuse(const std::string& heading, const std::string& detail) {
    throw SeriesInputError(RangeMessage(heading, detail));
}

// The typed text as a number within ±kLargest; a text that is not one is
// refused naming the field, a number typed with the other separator is
// shown as it must be typed.
Real ReadField(const char* caption, const std::string& text, char sep) {
    Real value;
    try {
        // Only ConversionError is translated, into the series' own error naming the field; an
        // exception of another type passes through unchanged.
        value = ParseNumber(text, sep);
    } catch (const ConversionError&) {
        throw SeriesInputError(NotANumberReport(caption, text, sep, false));
    }
    if (!(std::fabs(value.value()) <= kLargest))
        Refuse(kRangeHeading, FieldName(caption) + " musi mieć wartość od " + LimitNumber(-kLargest, sep) + " do " +
                                  LimitNumber(kLargest, sep));
    return value;
}

// The decimal exponent of the last digit a series' value keeps: 12
// significant digits of the range's largest magnitude, and at least three
// digits below the step's first one.
int QuantumExponent(long double from, long double to, long double step) {
    const long double scale = std::max({std::fabs(from), std::fabs(to), step});
    // A count series from 0 to 0 has scale 0, whose logarithm is minus infinity and could not be
    // cast to int.
    if (!(scale > 0)) return 0;
    // For 0 to 100 the exponent of the scale is 2, so the quantum is 2 - 11 = -9: twelve digits
    // counted from the hundreds.
    int exponent = static_cast<int>(std::floor(std::log10(scale))) - 11;
    // Matters for a narrow range far from zero: 1000000 to 1000000.00001 by 0.000002 gives -5 from
    // the scale but -6 - 3 = -9 from the step, and without the smaller one neighbouring points
    // would get the same text. A step of 0 (equal ends, by count) has no logarithm and is skipped.
    if (step > 0) exponent = std::min(exponent, static_cast<int>(std::floor(std::log10(step))) - 3);
    return exponent;
}

// The value as the decimal number a user would type: its digits down to
// 10^quantum, no trailing zeros; a value below that is 0.
std::string ValueText(long double value, int quantum, char sep) {
    if (value == 0) return "0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    // Where a range crosses zero, from + i · step can leave a rounding residue such as 1e-20
    // instead of 0; it lies below the quantum and is written as 0.
    if (exponent < quantum) return "0";
    // The number of significant digits that reaches the quantum: 12.5 with quantum -9 gives 1 + 9
    // + 1 = 11. The cap of 18 is the count of decimal digits an 80-bit value carries reliably.
    return FormatGeneral(value, std::clamp(exponent - quantum + 1, 1, 18), sep);
}

[[noreturn]] void TooMany(const std::string& what, const std::string& remedy) {
    Refuse(kTooManyHeading, "seria może mieć najwyżej " + GroupedDigits(kMaxSeriesPoints) + " punktów, a " + what +
                                " — " + remedy);
}

// A count as the messages write it; beyond a trillion no longer counted.
std::string CountText(long double count) {
    // Written as a negation and placed before the cast, because the count may be infinite and an
    // infinity has no long long value.
    if (!(count < 1e12L)) return "ponad " + GroupedDigits(1000000000000LL);
    return GroupedDigits(static_cast<long long>(count));
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A default text (written with ".") with the locale's separator.
std::string WithSeparatorText(std::string text, char sep) {
    for (char& c : text)
        if (c == '.') c = sep;
    return text;
}

}  // namespace

// Checks the range and returns the texts of its points, from the lowest up. Both ways of giving
// the range end in the same pair, points and step, which the loop at the end expands; every
// refusal is thrown before a text is made.
std::vector<std::string> SeriesValues(const SeriesRangeText& range, char sep) {
    const Real from = ReadField(kSeriesFromCaption, range.from, sep);
    const Real to = ReadField(kSeriesToCaption, range.to, sep);
    long points = 0;
    long double step = 0;
    if (range.byCount) {
        const std::string range2 = "musi być liczbą całkowitą od 2 do " + GroupedDigits(kMaxSeriesPoints);
        try {
            points = ParseInteger(range.step);
        } catch (const ConversionError&) {
            throw SeriesInputError(NotANumberReport(kSeriesCountCaption, range.step, sep, true));
        }
        // Equal ends are accepted: by count they give a step of 0 and the same text at each point,
        // by step they give a single point.
        if (to < from)
            Refuse(kRangeHeading, FieldName(kSeriesToCaption) + " nie może być mniejsze od pola „" +
                                      kSeriesFromCaption + "” (" + LimitNumber(from.value(), sep) + ")");
        // The lower limit of 2 also keeps the divisor of the step, points - 1, from being 0. For 0
        // to 10 with 5 points the step is 10 / 4 = 2.5.
        if (points < 2 || points > kMaxSeriesPoints) Refuse(kRangeHeading, FieldName(kSeriesCountCaption) + " " + range2);
        step = (to.value() - from.value()) / static_cast<long double>(points - 1);
    } else {
        const Real typedStep = ReadField(kSeriesStepCaption, range.step, sep);
        if (to < from)
            Refuse(kRangeHeading, FieldName(kSeriesToCaption) + " nie może być mniejsze od pola „" +
                                      kSeriesFromCaption + "” (" + LimitNumber(from.value(), sep) + ")");
        // Has to come before the division by the step; together with from <= to it makes the count
        // at least 1.
        if (!(typedStep > 0)) Refuse(kRangeHeading, FieldName(kSeriesStepCaption) + " musi być większe od 0");
        step = typedStep.value();
        // Plain arithmetic: a tiny step over a wide range may overflow to
        // infinity, which is then too many points.
        const long double count = std::floor((to.value() - from.value()) / step + kTolerance) + 1;
        // For 0 to 1 by 0.1 the quotient may fall a hair under 10; the tolerance keeps the floor
        // at 10 and the count at 11. The negated test also stops an infinite count before it is
        // cast to long.
        if (!(count <= kMaxSeriesPoints))
            TooMany("zakres " + LimitNumber(from.value(), sep) + " \u2026 " + LimitNumber(to.value(), sep) +
                        " z krokiem " + LimitNumber(step, sep) + " daje ich " + CountText(count),
                    "zwiększ krok lub zawęź zakres");
        points = static_cast<long>(count);
    }
    const int quantum = QuantumExponent(from.value(), to.value(), step);
    std::vector<std::string> values;
    values.reserve(static_cast<std::size_t>(points));
    for (long i = 0; i < points; ++i) {
        // Multiplied afresh for each point rather than added up, so that rounding errors do not
        // accumulate along the series.
        long double value = from.value() + step * static_cast<long double>(i);
        // The tolerance can admit a last point slightly above the end, which is pulled back to it.
        // By count the last point is set to the end exactly; by step it may stay below, as 0 to 1
        // by 0.3 stops at 0.9.
        if (value > to.value() || (range.byCount && i == points - 1)) value = to.value();
        values.push_back(ValueText(value, quantum, sep));
    }
    return values;
}

std::vector<std::string> FamilyValues(const std::string& text, char sep) {
    std::vector<std::string> values;
    std::size_t start = 0;
    // The <= lets the piece after a final semicolon be looked at too. The loop ends because the
    // last piece sets end to the size and start to one past it.
    while (start <= text.size()) {
        std::size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        std::size_t first = start, last = end;
        while (first < last && IsBlank(text[first])) ++first;
        while (last > first && IsBlank(text[last - 1])) --last;
        // Blank pieces are dropped, so "10; ;20;" gives the two values 10 and 20. Repeated values
        // are kept, each as a curve of its own.
        if (last > first) values.push_back(text.substr(first, last - first));
        start = end + 1;
    }
    if (values.empty())
        Refuse(kRangeHeading, FieldName(kFamilyValuesCaption) + " jest puste: wpisz od 1 do " +
                                  std::to_string(kMaxFamilyValues) + " wartości oddzielonych znakiem „;”");
    // Run only for its refusals: the number is discarded and the text stays as typed, apart from
    // the trimmed blanks. A malformed value is therefore reported before an excessive number of
    // values.
    for (const std::string& value : values) ReadField(kFamilyValuesCaption, value, sep);
    if (values.size() > static_cast<std::size_t>(kMaxFamilyValues))
        Refuse(kRangeHeading, FieldName(kFamilyValuesCaption) + " może mieć najwyżej " +
                                  std::to_string(kMaxFamilyValues) + " wartości (wpisano " +
                                  std::to_string(values.size()) + ")");
    return values;
}

Real SeriesNumber(const std::string& text, char sep) { return ParseNumber(text, sep); }

SeriesPlan MakeSeriesPlan(const std::string& varied, const SeriesRangeText& range, const std::string& family,
                          const std::string& familyText, char sep) {
    SeriesPlan plan;
    plan.varied = varied;
    plan.values = SeriesValues(range, sep);
    // An empty family name means a series without a curve parameter; familyText is then ignored,
    // whatever it holds.
    if (!family.empty()) {
        if (family == varied)
            Refuse(kRangeHeading, "parametr krzywych musi być innym polem niż pole zmieniane w serii (wybierz inne "
                                  "pole lub „—”)");
        plan.family = family;
        plan.familyValues = FamilyValues(familyText, sep);
    }
    // SeriesValues limits the points of one curve; this limits the rows of all curves together, so
    // 3 curves are refused when a third of the maximum is exceeded.
    if (plan.Rows() > static_cast<std::size_t>(kMaxSeriesPoints))
        TooMany(std::to_string(plan.Curves()) + " krzywe po " + GroupedDigits(static_cast<long long>(plan.values.size())) +
                    " punktów to " + GroupedDigits(static_cast<long long>(plan.Rows())),
                "zwiększ krok, zawęź zakres lub wpisz mniej wartości parametru krzywych");
    return plan;
}

// Takes the texts of all inputs, including those the series will vary: Prepare writes the row's
// texts after the held ones, so the row wins. The choices are stored with both states, checked and
// unchecked, which Prepare relies on.
HeldState HeldFrom(WindowAccess& window) {
    HeldState held;
    const WindowSpec& d = window.Description();
    for (const InputField& field : d.inputs) held.texts.emplace_back(field.name, window.Text(field.name));
    for (const ChoiceField& choice : d.choices) held.checked.emplace_back(choice.name, window.IsChecked(choice.name));
    return held;
}

std::string SeriesRow::Remarks() const {
    // Messages come first, then warnings, joined by single spaces; empty parts add no space.
    std::string text;
    auto add = [&text](const std::string& part) {
        if (part.empty()) return;
        if (!text.empty()) text += ' ';
        text += part;
    };
    for (const SeriesMessage& message : messages) add(message.text);
    for (const std::string& warning : warnings) add(warning);
    return text;
}

std::string InputCaption(const WindowSpec& description, const std::string& edit) {
    // The caption is searched in order: the input's own label, the caption of the choice that
    // belongs to it, and finally its control name, so a column heading is not left blank.
    const InputField* field = description.FindInput(edit);
    if (!field) throw std::logic_error(edit + " is not an input of " + description.className);
    std::string caption = field->label;
    if (const ChoiceField* choice = description.CaptionChoice(edit); caption.empty() && choice)
        caption = choice->caption;
    caption = OneLineText(caption);
    // The text after the field is taken as part of the caption, giving "label unit", unless it is
    // marked as a warning.
    if (!field->after.empty() && !field->afterWarning) {
        caption.push_back(' ');
        caption.append(OneLineText(field->after));
    }
    return caption.empty() ? edit : caption;
}

std::vector<std::string> ResultCaptions(const WindowSpec& description) {
    std::vector<std::string> captions;
    std::vector<std::string> groups;
    std::size_t groupIndex = 0, inGroup = 0;
    for (const ResultField& field : description.results) {
        std::string caption = OneLineText(field.caption);
        while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
        // "[m³/h]" beside the result above it: that result's words.
        if (!caption.empty() && caption.front() == '[' && !captions.empty()) {
            // Example: after "Flow [l/s]" a bare "[m³/h]" becomes "Flow [m³/h]". The result is
            // stored in captions, so a second bare unit in a row finds the same words again.
            std::string words = captions.back();
            if (const std::size_t open = words.rfind(" ["); open != std::string::npos) words.erase(open);
            caption = words + " " + caption;
        }
        captions.push_back(caption.empty() ? field.name : caption);
        // The group the result stands in (the last takes whatever is left).
        const auto& parts = description.resultGroups;
        // Moves on once the current group has its count of results: with counts 2 and 3 the third
        // result opens the second group. A loop rather than an if, so that a group with count 0 is
        // passed over.
        while (groupIndex + 1 < parts.size() && inGroup >= static_cast<std::size_t>(parts[groupIndex].count)) {
            ++groupIndex;
            inGroup = 0;
        }
        groups.push_back(parts.empty() ? description.resultGroup : parts[groupIndex].caption);
        ++inGroup;
    }
    // Suffixes go into a copy while duplicates are counted in the untouched list. Changed in
    // place, the first of two equal captions would no longer match the second, which would then
    // stay without its group.
    std::vector<std::string> shown = captions;
    for (std::size_t i = 0; i < captions.size(); ++i)
        if (std::count(captions.begin(), captions.end(), captions[i]) > 1 && !groups[i].empty())
            shown[i] += " (" + OneLineText(groups[i]) + ")";
    return shown;
}

std::vector<HeldValue> HeldValues(const WindowSpec& description, const HeldState& held, const SeriesPlan& plan) {
    std::vector<HeldValue> values;
    for (const InputField& field : description.inputs) {
        // These inputs have columns of their own in the table, so they are not constant values of
        // the series.
        if (field.name == plan.varied || field.name == plan.family) continue;
        for (const auto& [name, text] : held.texts)
            if (name == field.name) values.push_back({InputCaption(description, field.name), text});
    }
    for (const ChoiceField& choice : description.choices)
        for (const auto& [name, checked] : held.checked)
            if (name == choice.name && checked)
                values.push_back({choice.group.empty() ? "Wybór" : OneLineText(choice.group), OneLineText(choice.caption)});
    return values;
}

// ---------------------------------------------------------------------------
// SeriesAccess

SeriesAccess::SeriesAccess(const WindowSpec& description, char separator)
    : description_(description), separator_(separator) {
    // The order of the Add calls fixes the slots: inputs first, then results without a gap.
    // Prepare tells inputs by a slot below firstResult_, and WrittenResult counts from
    // firstResult_.
    for (const InputField& field : description_.inputs) Add(field.name, WithSeparatorText(field.defaultText, separator_));
    firstResult_ = controls_.size();
    for (const ResultField& field : description_.results) Add(field.name, "0");
    for (const NoteField& note : description_.notes) {
        // A note without a name cannot be addressed by a handler, so it gets no slot; several of
        // them would also collide in Add.
        if (note.name.empty()) continue;
        const std::size_t slot = Add(note.name, note.text);
        if (note.warning && note.inResults) warningNotes_.push_back(slot);
    }
    std::vector<std::string> groups;
    for (const ChoiceField& choice : description_.choices) {
        const std::size_t slot = Add(choice.name, choice.caption);
        // Groups are numbered from 0 in order of first appearance, so choices of groups A, A, B
        // get 0, 0, 1. A negative group marks a control that is not a radio button.
        auto group = std::find(groups.begin(), groups.end(), choice.group);
        if (group == groups.end()) group = groups.insert(groups.end(), choice.group);
        controls_[slot].group = static_cast<int>(group - groups.begin());
        controls_[slot].checked = choice.checked;
    }
    Add(description_.computeName, description_.computeCaption);
    Add(description_.exitName, description_.exitCaption);
    for (const ButtonField& button : description_.buttons) Add(button.name, button.caption);
    // Runs only after all controls exist, since the handler may address any of them by name.
    Run(description_.onCreate);
    // Texts set during creation are initial contents, not results of a calculation. With the marks
    // cleared before the copy, each row starts with nothing written.
    for (Control& control : controls_) control.written = false;
    created_ = controls_;
}

std::size_t SeriesAccess::Add(const std::string& name, std::string text) {
    // emplace leaves an existing entry alone, so a duplicate name throws before controls_ grows
    // and the index stays in step with the slots.
    const auto [it, added] = index_.emplace(name, controls_.size());
    if (!added) throw std::logic_error("two controls named " + name + " in " + description_.className);
    controls_.push_back({std::move(text)});
    return it->second;
}

SeriesAccess::Control& SeriesAccess::Slot(const std::string& name) {
    const auto it = index_.find(name);
    if (it == index_.end()) throw std::logic_error("no control named " + name + " in " + description_.className);
    return controls_[it->second];
}

void SeriesAccess::Prepare(const HeldState& held, const std::vector<std::pair<std::string, std::string>>& row) {
    // Starting from the copy taken after creation removes everything the previous row left behind,
    // the written marks included, without running onCreate again. The later steps overwrite the
    // earlier ones: created state, held texts and choices, then the row.
    controls_ = created_;
    // Held names without a control are skipped, whereas an unknown name in the row is an error.
    // The texts are assigned directly and not through SetText, so they do not count as written.
    for (const auto& [name, text] : held.texts)
        if (const auto it = index_.find(name); it != index_.end()) controls_[it->second].text = text;
    // Sets the state without clearing the rest of the group, so held must list every button of a
    // group, as HeldFrom does; otherwise the button checked at creation would stay checked beside
    // the held one.
    for (const auto& [name, checked] : held.checked)
        if (const auto it = index_.find(name); it != index_.end() && controls_[it->second].group >= 0)
            controls_[it->second].checked = checked;
    for (const auto& [name, text] : row) {
        // The inputs' slots come first.
        const auto it = index_.find(name);
        if (it == index_.end() || it->second >= firstResult_)
            throw std::logic_error(name + " is not an input of " + description_.className);
        controls_[it->second].text = text;
    }
    // Messages and picture data belong to one row; whoever needs them has to take them before the
    // next Prepare.
    messages_.clear();
    pictures_.clear();
}

void SeriesAccess::Run(const Handler& handler) {
    // A window may leave a handler unset; nothing is run then.
    if (!handler) return;
    // An exception ends the handler but not the series: its report becomes a message with the flag
    // set, and texts written before it remain. This also covers the logic_error thrown by Slot for
    // an unknown control name.
    try {
        handler(*this);
    } catch (const std::exception& e) {
        messages_.push_back({ErrorReportText(e), true});
    }
}

void SeriesAccess::Press() { Run(description_.onCompute); }

void SeriesAccess::PressRecorded() {
    // Goes through Run like Press, so a failure here becomes a message as well and does not reach
    // the caller.
    Run([](WindowAccess& window) { ComputeRecorded(window); });
}

// result is an index into description_.results; the slots behind the results belong to notes and
// choices. An empty optional means the handler did not write the field in this row, which the
// initial text "0" alone could not tell.
std::optional<std::string> SeriesAccess::WrittenResult(std::size_t result) const {
    const Control& control = controls_.at(firstResult_ + result);
    if (!control.written) return std::nullopt;
    return control.text;
}

std::vector<std::string> SeriesAccess::WrittenWarnings() const {
    std::vector<std::string> warnings;
    for (std::size_t slot : warningNotes_) {
        const Control& note = controls_[slot];
        // A warning note keeps its initial text from creation; it counts for a row only when the
        // handler wrote it while computing that row.
        if (!note.written) continue;
        std::string text = OneLineText(note.text);
        if (!text.empty()) warnings.push_back(std::move(text));
    }
    return warnings;
}

const std::any& SeriesAccess::PictureData(const std::string& picture) const {
    // One empty object shared by all calls, so that a reference can be returned for a picture
    // without data. A reference to real data is valid only until the next Prepare.
    static const std::any none;
    for (const auto& [name, data] : pictures_)
        if (name == picture) return data;
    return none;
}

std::string SeriesAccess::Text(const std::string& control) { return Slot(control).text; }

void SeriesAccess::SetText(const std::string& control, const std::string& text) {
    Control& slot = Slot(control);
    slot.text = text;
    // Set even when the text does not change: a calculated "0" has to differ from the "0" the
    // field starts with.
    slot.written = true;
}

bool SeriesAccess::IsChecked(const std::string& radio) {
    const Control& slot = Slot(radio);
    if (slot.group < 0) throw std::logic_error(radio + " is not a radio button");
    return slot.checked;
}

void SeriesAccess::SetChecked(const std::string& radio, bool checked) {
    // Checking a button first clears its whole group, itself included, and then sets it.
    // Unchecking touches only the one button and can leave the group without a choice.
    Control& slot = Slot(radio);
    if (slot.group < 0) throw std::logic_error(radio + " is not a radio button");
    // The radio buttons of one group exclude each other.
    if (checked)
        for (Control& other : controls_)
            if (other.group == slot.group) other.checked = false;
    slot.checked = checked;
}

// The enabled state is not kept; the lookup remains so that a wrong control name still throws.
void SeriesAccess::SetEnabled(const std::string& control, bool) { Slot(control); }

void SeriesAccess::ShowMessage(const std::string& text) {
    // Stored with the flag false, unlike the report of an exception. The activation handler has
    // its own Run, so an error in it adds a message and the handler that showed the box goes on.
    messages_.push_back({text, false});
    // The window gets the focus back when the box closes.
    Run(description_.onActivate);
}

void SeriesAccess::SetPictureAny(const std::string& picture, std::any data) {
    bool known = false;
    for (const PictureField& field : description_.pictures) known = known || field.name == picture;
    if (!known) throw std::logic_error(picture + " is not a picture");
    for (auto& [name, kept] : pictures_)
        if (name == picture) {
            // Only the last data given to a picture within a row is kept.
            kept = std::move(data);
            return;
        }
    pictures_.emplace_back(picture, std::move(data));
}

// ---------------------------------------------------------------------------
// SeriesRun

SeriesRun::SeriesRun(WindowSpec description, HeldState held, SeriesPlan plan, char separator)
    : description_(std::move(description)),
      held_(std::move(held)),
      plan_(std::move(plan)),
      separator_(separator),
      access_(description_, separator) {
    // Checked once here, because Prepare would reject the name only when the first row is
    // computed.
    if (!description_.FindInput(plan_.varied))
        throw std::logic_error(plan_.varied + " is not an input of " + description_.className);
    if (!plan_.family.empty() && !description_.FindInput(plan_.family))
        throw std::logic_error(plan_.family + " is not an input of " + description_.className);
    // Must be taken before the first row: Prepare clears the messages the creation handler left.
    creation_ = access_.Messages();
    rows_.reserve(plan_.Rows());
}

std::vector<std::pair<std::string, std::string>> SeriesRun::RowTexts(std::size_t row) const {
    // The test for an empty plan comes first, as the remainder and the quotient below divide by
    // the number of values.
    if (plan_.values.empty() || row >= plan_.Rows()) throw std::out_of_range("no such row of the series");
    // Rows run through all points of one curve before the next: with 5 values, row 7 is point 2 of
    // curve 1, both counted from 0.
    const std::size_t point = row % plan_.values.size();
    const std::size_t curve = row / plan_.values.size();
    // The varied input stands first and the family second; ComputeNext reads them by these
    // positions.
    std::vector<std::pair<std::string, std::string>> texts{{plan_.varied, plan_.values[point]}};
    if (!plan_.family.empty()) texts.emplace_back(plan_.family, plan_.familyValues[curve]);
    return texts;
}

void SeriesRun::ComputeNext() {
    // The number of finished rows is also the index of the next one. Called after the last row,
    // RowTexts throws before the access is touched.
    const std::size_t index = rows_.size();
    const auto texts = RowTexts(index);
    access_.Prepare(held_, texts);
    access_.Press();
    SeriesRow row;
    row.varied = texts[0].second;
    if (texts.size() > 1) row.family = texts[1].second;
    row.curve = index / plan_.values.size();
    row.results.reserve(description_.results.size());
    for (std::size_t r = 0; r < description_.results.size(); ++r) row.results.push_back(access_.WrittenResult(r));
    row.messages = access_.Messages();
    row.warnings = access_.WrittenWarnings();
    // Appended last, so an exception on the way leaves the row uncounted and the next call
    // computes it again.
    rows_.push_back(std::move(row));
}

bool SeriesRun::Continue(std::chrono::steady_clock::duration budget) {
    const auto start = std::chrono::steady_clock::now();
    while (!Finished()) {
        ComputeNext();
        // The clock is read after a row, not before, so each call on an unfinished run makes
        // progress even with a budget of 0; it can exceed the budget by the time of one row.
        if (std::chrono::steady_clock::now() - start >= budget) break;
    }
    return Finished();
}

void SeriesRun::Finish() {
    while (!Finished()) ComputeNext();
}

SeriesAccess& SeriesRun::Recorded(std::size_t row) {
    // Computes the row again to obtain its recorded data; rows_ is not changed, so this may be
    // called between two Continue calls. The returned access shows this row only until the next
    // Recorded or ComputeNext, which prepare the same object.
    access_.Prepare(held_, RowTexts(row));
    access_.PressRecorded();
    return access_;
}

// ---------------------------------------------------------------------------
// The table and the plot

std::vector<std::string> SeriesHeader(const SeriesRun& run) {
    const WindowSpec& d = run.Description();
    // Column order: varied input, family if there is one, results, remarks. ResultColumn and
    // SeriesCell compute positions from the same order and have to change with it.
    std::vector<std::string> header{InputCaption(d, run.Plan().varied)};
    if (!run.Plan().family.empty()) header.push_back(InputCaption(d, run.Plan().family));
    for (std::string& caption : ResultCaptions(d)) header.push_back(std::move(caption));
    header.push_back("Uwagi");
    return header;
}

std::size_t ResultColumn(const SeriesRun& run, std::size_t result) {
    // With a family, result 0 is column 2, after the varied input and the family; without one it
    // is column 1.
    return (run.Plan().family.empty() ? 1 : 2) + result;
}

std::string SeriesCell(const SeriesRun& run, std::size_t row, std::size_t column) {
    const SeriesRow& r = run.Rows().at(row);
    if (column == 0) return r.varied;
    const std::size_t first = ResultColumn(run, 0);
    // True only for column 1 of a series with a family; without one, first is 1 and column 0 has
    // already been handled.
    if (column < first) return r.family;
    // A result the handler did not write gives an empty cell, not a 0.
    if (column - first < r.results.size()) return r.results[column - first].value_or(std::string());
    if (column - first == r.results.size()) return r.Remarks();
    throw std::out_of_range("no such column of the series");
}

std::string SeriesDelimitedText(const SeriesRun& run, const std::vector<std::size_t>& rows,
                                const std::vector<std::size_t>& columns, bool held, char fieldSeparator,
                                const char* lineEnd) {
    const std::vector<std::string> header = SeriesHeader(run);
    const std::vector<HeldValue> fixed = held ? HeldValues(run.Description(), run.Held(), run.Plan())
                                               : std::vector<HeldValue>{};
    // Held values follow the chosen columns and repeat on every line. With 3 columns and 2 held
    // values, k = 4 reads fixed[1]: its caption in the heading, its text in the rows.
    const std::size_t count = columns.size() + fixed.size();
    std::string text;
    AppendDelimitedLine(
        text, count,
        [&](std::size_t k) { return k < columns.size() ? header.at(columns[k]) : fixed[k - columns.size()].caption; },
        fieldSeparator, lineEnd);
    for (std::size_t row : rows)
        AppendDelimitedLine(
            text, count,
            [&](std::size_t k) {
                return k < columns.size() ? SeriesCell(run, row, columns[k]) : fixed[k - columns.size()].text;
            },
            fieldSeparator, lineEnd);
    return text;
}

namespace {

std::vector<std::size_t> Indices(std::size_t count) {
    std::vector<std::size_t> all(count);
    for (std::size_t i = 0; i < count; ++i) all[i] = i;
    return all;
}

}  // namespace

std::string SeriesCsvText(const SeriesRun& run) {
    // Exports the rows computed so far, so an unfinished run gives a shorter table. The field
    // separator is derived from the decimal separator of the run.
    return kUtf8ByteOrderMark + SeriesDelimitedText(run, Indices(run.Rows().size()), Indices(SeriesHeader(run).size()),
                                                    true, CsvFieldSeparator(run.Separator()), kCsvLineEnd);
}

std::string SeriesTsvText(const SeriesRun& run) {
    return SeriesDelimitedText(run, Indices(run.Rows().size()), Indices(SeriesHeader(run).size()), true, '\t',
                               kTsvLineEnd);
}

std::vector<SeriesCurve> SeriesCurves(const SeriesRun& run, std::size_t result) {
    const char sep = run.Separator();
    // Reads the cell's text back into a number. Text that is no number, and a value beyond double
    // range, which turns infinite in the cast, both give false and so a gap in the curve.
    auto number = [sep](const std::string& text, double& value) {
        try {
            value = static_cast<double>(ParseNumber(text, sep).value());
            return std::isfinite(value);
        } catch (const CalcError&) {
            return false;
        }
    };
    // Sized by the plan and not by the rows, so a curve that is not computed yet is present
    // without segments.
    std::vector<SeriesCurve> curves(run.Plan().Curves());
    for (std::size_t c = 0; c < curves.size(); ++c)
        if (!run.Plan().family.empty()) curves[c].family = run.Plan().familyValues[c];
    bool broken = true;  // the next point starts a segment
    std::size_t curve = 0;
    for (std::size_t i = 0; i < run.Rows().size(); ++i) {
        const SeriesRow& row = run.Rows()[i];
        // Without this break the last point of one curve would not end its segment and the next
        // curve would have none to append to.
        if (row.curve != curve) {
            curve = row.curve;
            broken = true;
        }
        // Keeps the index of its row, since skipped rows make the position within a segment differ
        // from it.
        SeriesPoint point{.row = i};
        const std::optional<std::string>& shown = row.results.at(result);
        // A failed point interrupts the line instead of being bridged: with the third of five
        // points missing, points 1 and 2 form one segment, 4 and 5 another.
        if (!shown || !number(row.varied, point.x) || !number(*shown, point.y)) {
            broken = true;
            continue;
        }
        auto& segments = curves.at(row.curve).segments;
        // The segment is opened only when a valid point arrives, so a run of failures leaves no
        // empty segments.
        if (broken) segments.emplace_back();
        segments.back().push_back(point);
        broken = false;
    }
    return curves;
}

}  // namespace r717
