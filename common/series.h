// A series of presses of a calculation window ("Seria obliczeń"): one input
// varied over a range (optionally a second input over a few values, a
// family of curves), the other inputs and the radio buttons held as they
// stand in the window. Each row is one press of the window's computing
// button: the window's own handler runs through a window of its own
// (SeriesAccess, no toolkit) with the row's texts in the fields, and the
// row keeps the texts the press wrote into the result labels, the messages
// and error reports it gave and the warnings it wrote. No result is
// computed here.
//
// The series runs in slices (SeriesRun::Continue), so that a window can
// show its progress and stay responsive between them, on one thread.
//
// Plain C++, no toolkit; the window is common/ui/series_window.h.
#pragma once

#include <any>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/calc.h"

namespace r717 {

// The most rows a series has (all the curves of a family together).
inline constexpr int kMaxSeriesPoints = 10000;
// The most values of the second input (curves of a family).
inline constexpr int kMaxFamilyValues = 10;

// The captions of the series window's fields, as its messages name them.
inline constexpr const char* kSeriesFromCaption = "Od";
inline constexpr const char* kSeriesToCaption = "Do";
inline constexpr const char* kSeriesStepCaption = "Krok";
inline constexpr const char* kSeriesCountCaption = "Liczba punktów";
inline constexpr const char* kFamilyValuesCaption = "Wartości parametru krzywych";

// The series' inputs that the series window refuses: the text names the
// field and says what it accepts.
class SeriesInputError : public CalcError {
public:
    using CalcError::CalcError;
};

// The range of the varied input as typed into the series window, with the
// locale's decimal separator: "Od", "Do" and "Krok", or "Liczba punktów"
// in place of "Krok" when `byCount`.
struct SeriesRangeText {
    std::string from, to, step;
    bool byCount = false;
};

// The texts the varied input takes, one per point, from "Od" up to "Do":
// from + i·step written as the decimal number a user would type (12
// significant digits of the range, more when the step is finer), so that
// the row at 0,1 steps computes what a press with "0,3" computes; the last
// point is "Do" when the step divides the range. `byCount`: that many
// points, "Od" and "Do" included. Throws SeriesInputError for a text that
// is not a number, a value beyond ±1E+300, "Do" below "Od", a step not
// above 0, a number of points outside 2 … kMaxSeriesPoints, or more than
// kMaxSeriesPoints points (the message names the limit and what the range
// gives).
std::vector<std::string> SeriesValues(const SeriesRangeText& range, char decimalSeparator);

// The values of the second input, typed apart by ";" (blanks around each
// ignored, empty entries left out): each a number within ±1E+300, at most
// kMaxFamilyValues of them, at least one. Throws SeriesInputError.
std::vector<std::string> FamilyValues(const std::string& text, char decimalSeparator);

// A number as the series' texts are converted: the window's own conversion.
Real SeriesNumber(const std::string& text, char decimalSeparator);

// What a series computes: the varied input (object name of an edit box of
// the window) with its texts, and the second input with its values
// (`family` empty: none).
struct SeriesPlan {
    std::string varied;
    std::vector<std::string> values;
    std::string family;
    std::vector<std::string> familyValues;

    std::size_t Curves() const { return family.empty() ? 1 : familyValues.size(); }
    std::size_t Rows() const { return values.size() * Curves(); }
};

// The plan of the series window's fields, checked in their order on the
// screen: the range, then the second input's values (`family` empty: none;
// it must be another input than the varied one), then the number of rows
// of all curves together, at most kMaxSeriesPoints. Throws
// SeriesInputError.
SeriesPlan MakeSeriesPlan(const std::string& varied, const SeriesRangeText& range, const std::string& family,
                          const std::string& familyText, char decimalSeparator);

// The state of the window that a series holds fixed: the text of every
// edit box and the check state of every radio button, by object name.
struct HeldState {
    std::vector<std::pair<std::string, std::string>> texts;
    std::vector<std::pair<std::string, bool>> checked;
};
// The state the window shows now.
HeldState HeldFrom(WindowAccess& window);

// A message box or error report a press gave.
struct SeriesMessage {
    std::string text;
    bool error = false;
    bool operator==(const SeriesMessage&) const = default;
};

struct SeriesRow {
    std::string varied;  // the text of the varied input
    std::string family;  // the text of the second input; empty without one
    std::size_t curve = 0;  // the index of the family value (0 without one)
    // The texts the press wrote into the result labels, in the order of the
    // window's results; none where the press wrote nothing (a refused press,
    // one that ended in an error before it).
    std::vector<std::optional<std::string>> results;
    std::vector<SeriesMessage> messages;
    // The texts the press wrote into the window's warning notes of the
    // results (as the worked solution lists them), those not empty.
    std::vector<std::string> warnings;

    // "Uwagi": the messages and the warnings, in order, apart by a blank.
    std::string Remarks() const;
};

// How a series names the window's fields and results.
//   InputCaption: the caption beside the edit box (its label, or the radio
//   button in its place) on one line, with the text to its right unless
//   that is a range warning ("… [m²·K/W] × 10⁻⁴").
//   ResultCaptions: each result's caption on one line without the colon at
//   its end; a caption that is only a unit ("[m³/h]") takes the words of
//   the caption before it; a caption that stands twice is followed by its
//   group's caption in brackets.
std::string InputCaption(const WindowSpec& description, const std::string& edit);
std::vector<std::string> ResultCaptions(const WindowSpec& description);

// What a series held fixed, as its window and files name it: every other
// input ("caption", "text") and the checked radio button of each group
// ("group", "caption"; "Wybór" for a group without a title).
struct HeldValue {
    std::string caption;
    std::string text;
};
std::vector<HeldValue> HeldValues(const WindowSpec& description, const HeldState& held, const SeriesPlan& plan);

// A window without any toolkit for the presses of a series: the controls
// the description declares, their texts and check states, the messages and
// error reports of a press recorded instead of shown, the data handed to
// pictures kept, windows it asks to open left unopened. It runs the
// creation handler when it is made, and the activation handler after each
// message, as the real window does.
class SeriesAccess final : public WindowAccess {
public:
    SeriesAccess(const WindowSpec& description, char separator);

    // Sets the held texts and check states (controls the description does
    // not declare are left out), then the row's texts; the result labels
    // "0" and the notes as declared, as if the window had just opened.
    void Prepare(const HeldState& held, const std::vector<std::pair<std::string, std::string>>& row);
    // One press of the computing button: an error ends it as a report.
    void Press();
    // One press of "Rozwiązanie": the same, with the worked solution
    // recorded (Record()).
    void PressRecorded();
    // The messages and reports since Prepare, and those of the creation
    // handler until the first Prepare.
    const std::vector<SeriesMessage>& Messages() const { return messages_; }
    // The result's text if the press wrote it.
    std::optional<std::string> WrittenResult(std::size_t result) const;
    // The warnings of the results the press wrote (SeriesRow::warnings).
    std::vector<std::string> WrittenWarnings() const;
    // What the press last handed to a picture (empty if nothing).
    const std::any& PictureData(const std::string& picture) const;

    // WindowAccess
    const WindowSpec& Description() const override { return description_; }
    std::string Text(const std::string& control) override;
    void SetText(const std::string& control, const std::string& text) override;
    bool IsChecked(const std::string& radio) override;
    void SetChecked(const std::string& radio, bool checked) override;
    void SetEnabled(const std::string& control, bool enabled) override;
    void SetReadOnly(const std::string&, bool) override {}
    void ShowMessage(const std::string& text) override;
    char DecimalSeparator() override { return separator_; }
    using WindowAccess::IsChecked;
    using WindowAccess::SetChecked;
    using WindowAccess::SetReadOnly;
    using WindowAccess::SetText;
    using WindowAccess::Text;

protected:
    void SetPictureAny(const std::string& picture, std::any data) override;
    void OpenWindowAny(const std::string&, const std::type_info&, std::any) override {}

private:
    struct Control {
        std::string text;
        bool written = false;  // by a handler since Prepare
        bool checked = false;  // radio buttons
        int group = -1;        // radio buttons: their group
    };
    void Run(const Handler& handler);
    Control& Slot(const std::string& name);
    std::size_t Add(const std::string& name, std::string text);

    const WindowSpec& description_;
    char separator_;
    std::vector<Control> controls_;
    std::vector<Control> created_;  // as the creation handler left them
    std::unordered_map<std::string, std::size_t> index_;
    std::size_t firstResult_ = 0;  // the results' slots follow the inputs'
    std::vector<std::size_t> warningNotes_;
    std::vector<std::pair<std::string, std::any>> pictures_;
    std::vector<SeriesMessage> messages_;
};

// One series: the rows of a plan, computed by the window's handlers in
// order (the family's curves one after the other, each over the varied
// input's values).
class SeriesRun {
public:
    // `description`: the window's description, whose creation handler runs
    // here once; best one of its own (a fresh one from the window's maker),
    // so that what its handlers keep between presses is not the window's.
    SeriesRun(WindowSpec description, HeldState held, SeriesPlan plan, char separator);
    SeriesRun(const SeriesRun&) = delete;
    SeriesRun& operator=(const SeriesRun&) = delete;

    // Computes the next rows until all are done or `budget` has passed (at
    // least one row); true when all are done.
    bool Continue(std::chrono::steady_clock::duration budget);
    // Computes every row left.
    void Finish();
    bool Finished() const { return rows_.size() == plan_.Rows(); }
    std::size_t Total() const { return plan_.Rows(); }

    const WindowSpec& Description() const { return description_; }
    const SeriesPlan& Plan() const { return plan_; }
    const HeldState& Held() const { return held_; }
    char Separator() const { return separator_; }
    const std::vector<SeriesRow>& Rows() const { return rows_; }
    // The messages and reports of the creation handler.
    const std::vector<SeriesMessage>& CreationMessages() const { return creation_; }

    // The texts typed into the edit boxes for a row (any row of the plan,
    // computed or not): the varied input's, then the second input's.
    std::vector<std::pair<std::string, std::string>> RowTexts(std::size_t row) const;
    // The press of a row again, with its worked solution recorded: the
    // series' window after that press, for its page (MakeSolutionPage) and
    // its pictures' data; valid until the series computes again.
    SeriesAccess& Recorded(std::size_t row);

private:
    void ComputeNext();

    WindowSpec description_;
    HeldState held_;
    SeriesPlan plan_;
    char separator_;
    SeriesAccess access_;  // on description_
    std::vector<SeriesMessage> creation_;
    std::vector<SeriesRow> rows_;
};

// The series as a table: the varied input, the second input (with a
// family), every result, "Uwagi"; each input and result named as
// InputCaption and ResultCaptions name it, the cells the texts of the rows.
std::vector<std::string> SeriesHeader(const SeriesRun& run);
std::string SeriesCell(const SeriesRun& run, std::size_t row, std::size_t column);
// The column of a result.
std::size_t ResultColumn(const SeriesRun& run, std::size_t result);

// The table as delimited text (common/delimited_text.h): the header and
// the given rows of the given columns (indices in ascending order). With
// `held`, the values the series held fixed follow as columns of their own,
// the same in every row, so that the text says what was computed at what.
std::string SeriesDelimitedText(const SeriesRun& run, const std::vector<std::size_t>& rows,
                                const std::vector<std::size_t>& columns, bool held, char fieldSeparator,
                                const char* lineEnd);
// The whole table and what was held fixed, as a CSV file's bytes, and as
// tab-separated lines for the clipboard.
std::string SeriesCsvText(const SeriesRun& run);
std::string SeriesTsvText(const SeriesRun& run);

// One curve of the plot of a result against the varied input: the points
// of the rows of one value of the second input, in the table's order, as
// the numbers the table's texts stand for; a row without that result (or
// whose text is no number) ends a segment, so that the curve breaks there.
struct SeriesPoint {
    double x = 0;
    double y = 0;
    std::size_t row = 0;  // the table's row
};
struct SeriesCurve {
    std::string family;  // the text of the second input; empty without one
    std::vector<std::vector<SeriesPoint>> segments;
};
std::vector<SeriesCurve> SeriesCurves(const SeriesRun& run, std::size_t result);

}  // namespace r717
