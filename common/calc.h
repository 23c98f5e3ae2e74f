// A calculation window described without any toolkit: its heading lines,
// inputs, choices, pictures, notes, buttons and results, and its handlers
// written against WindowAccess. The description hands back a typed handle
// for each control it declares; the handlers read and write through those
// handles, so that a control's object name ("Edit3", "Label8") is written
// once, where the control is declared. An input carries how range messages
// name it (RangeName), so that a range check names the field from the
// input's own description (common/limits.h). Pictures and the windows a
// handler opens take data of the type their kind declares (PictureKind,
// OpenerKind): the compiler checks what a handler hands over. The frame
// (common/ui) builds the real window from a WindowSpec; tests drive the same
// handlers through a recording WindowAccess (tests/support).
#pragma once

#include <any>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "common/data_kinds.h"
#include "common/real.h"
#include "common/units.h"
#include "common/working.h"

namespace r717 {

// Handles of a window's controls, returned by the WindowSpec that declares
// them.
struct InputId {
    std::string name;
};
struct ResultId {
    std::string name;
};
struct ChoiceId {
    std::string name;
};
struct NoteId {
    std::string name;
};
struct ButtonId {
    std::string name;
};
// A picture whose drawing takes data of type Data (void: none).
template <typename Data>
struct PictureId {
    std::string name;
};

// The grammatical gender of a field's name in range messages: it decides
// the ending of the adjective ("większa", "większy", "większe").
enum class Gender { Feminine, Masculine, Neuter };

// How range messages (common/limits.h) name an input:
//   "średnica zewnętrzna musi być większa od 0 mm".
struct RangeName {
    std::string text;  // "średnica zewnętrzna": lower case, no unit; empty: no range message names the input
    Gender gender = Gender::Feminine;
    bool temperature = false;  // compared as "wyższa"/"niższa" instead of "większa"/"mniejsza"
    // The unit the messages write, when it is not the one in the brackets of
    // the caption the user sees: a difference typed beside "[°C]" is written
    // in "K".
    std::string unit;
};

class WindowAccess;
using Handler = std::function<void(WindowAccess&)>;

struct InputField {
    std::string name;        // "Edit1"
    std::string label;       // caption to the left of the edit box
    std::string defaultText; // written with "."; shown with the locale's separator
    Unit unit = units::one;  // Read() multiplies by unit.toBase
    std::string after;       // optional label to the right of the edit box ("x 10^-4")
    bool afterWarning = false;  // that label is a range warning: red and bold
    // How range messages name it; the unit they write and the conversion of
    // their numbers to the typed unit come from the caption and `unit`.
    RangeName range;
};

// The unit of an input's value in the calculation, from the unit in its
// caption's brackets and the input's conversion: "[mm]" with units::mm is
// "m", "[kW]" with units::kW is "W", "[bar]" with units::bar is "Pa".
std::string CalculationUnit(const InputField& field);
// The unit in the last brackets of a caption ("[mm]": "mm"); empty without
// them.
std::string BracketUnit(const std::string& caption);

struct ResultField {
    std::string name;     // "Label4": the value label, "0" at start
    std::string caption;  // caption beside it
    int precision = 5;
    int decimals = 2;
    Unit unit = units::one;  // Show() multiplies by unit.fromBase
};

struct ChoiceField {
    std::string name;     // "RadioButton1"
    std::string caption;
    std::string group;    // radio buttons of one group exclude each other; the title of its box
    bool checked = false;
    bool enabled = true;
    Handler onClick;      // optional
    bool untitled = false;  // the group's box shows no title (set on its first choice)
    // The group's box stands in the column of the pictures, below them,
    // when the pictures stand beside the groups (set on its first choice).
    bool besidePictures = false;
};

struct PictureField {
    std::string name;     // "Image1"
    int width = 160;
    int height = 160;
    Handler onClick;  // optional: a click on the picture (it then shows the pointing-hand cursor)
    // Set by WindowSpec::Picture from the picture's kind: the identifier of
    // the drawing and the type of the data it draws.
    std::string picture;
    const std::type_info* data = &typeid(void);
};

// An extra push button below the inputs, beside the computing button.
struct ButtonField {
    std::string name;     // "ChartButton"
    std::string caption;
    Handler onClick;
};

// A static label: a red bold range hint, a note, or an extra heading.
struct NoteField {
    std::string name;  // "Label15"; empty for a note that no handler writes
    std::string text;
    bool warning = false;    // red and bold
    // In the results group instead of the inputs group (below several
    // results groups, across them).
    bool inResults = false;
    // A note a handler writes: it wraps within the group's width, and room
    // for this many lines is kept from the start (0: one line, no wrap).
    int lines = 0;
};

struct WindowSpec {
    std::string className;   // "TForm4"
    // The window's stable identifier, "<program>.<window>" in lower case
    // ("kalvento.problem1", "velmira.cycle"): data files name the window by
    // it (common/data_file.h), so it stays when the caption or the class
    // name changes. Its first part names the program and the extension of
    // the program's data files.
    std::string id;
    std::string caption;     // "Problem nr 1"
    int width = 500;         // client area; grown when the contents need more
    int height = 400;
    std::vector<std::string> headings;
    std::string inputGroup = "Dane";
    std::string resultGroup = "Wynik";
    std::string computeName = "Button2";
    std::string computeCaption = "Ok";
    std::string exitName = "Button1";
    std::string exitCaption = "Wyjście";
    std::vector<InputField> inputs;
    std::vector<ChoiceField> choices;
    std::vector<PictureField> pictures;
    std::vector<NoteField> notes;
    std::vector<ResultField> results;
    std::vector<ButtonField> buttons;  // after the computing button, in order
    bool sizeable = false;   // sizeable border instead of the fixed single one
    bool maximizeButton = false;  // the border has the maximise button as well
    bool computeFirstInTabOrder = true;  // else after the inputs and choices
    // Opens centred on the screen, or else with its frame's top left at
    // (left, top) of the screen.
    bool centred = true;
    int left = 0;
    int top = 0;
    // Radio buttons that stand in place of an edit box's caption: pairs of
    // the edit's name and the ChoiceField's name.
    std::vector<std::pair<std::string, std::string>> choiceCaptions;
    // Several results groups side by side, each holding the next `count`
    // results in order; empty: one group resultGroup with every result.
    struct ResultGroup {
        std::string caption;
        int count = 0;
    };
    std::vector<ResultGroup> resultGroups;
    // Pixel height of the font of the group captions and labels (and what
    // stands in the groups); 0 keeps the application font.
    int fontPixels = 0;
    // The pictures stand in a column to the right of the inputs and results
    // groups instead of inside the inputs group (keeps a window with large
    // pictures and many results within the height of a small screen).
    bool picturesBeside = false;

    Handler onCreate;    // after the controls exist, before the window is shown
    Handler onCompute;   // the computing button
    Handler onActivate;  // the window gets the focus back from another window of the program

    // Declaring controls, in screen order; each returns the handle the
    // handlers use.
    InputId Input(InputField input);
    // An input that no range message names, with nothing to its right.
    InputId Input(std::string name, std::string label, std::string defaultText, Unit unit = units::one);
    ResultId Result(std::string name, std::string caption, int precision, int decimals, Unit unit = units::one);
    ChoiceId Choice(ChoiceField choice);
    NoteId Note(NoteField note);
    ButtonId Button(ButtonField button);
    // A picture drawn by the drawing of `kind`, which takes its data.
    template <typename Data>
    PictureId<Data> Picture(PictureKind<Data> kind, PictureField picture) {
        picture.picture = kind.id;
        picture.data = &typeid(Data);
        std::string name = picture.name;
        pictures.push_back(std::move(picture));
        return {std::move(name)};
    }

    const InputField* FindInput(const std::string& name) const;
    const ResultField* FindResult(const std::string& name) const;
    // The radio button standing in place of an edit box's caption, or null.
    const ChoiceField* CaptionChoice(const std::string& edit) const;
};

// Reading and writing the controls of one window. A window implements the
// primitives on object names (text, check state, messages, the locale's
// separator); reading numbers, unit conversion and number output are done
// here, once, for the real window and the tests' recording window alike.
// Every number read or written uses the locale's decimal separator.
class WindowAccess {
public:
    virtual ~WindowAccess() = default;

    // The description the window was built from.
    virtual const WindowSpec& Description() const = 0;

    // The text of a label, edit box, button or group box, and setting it.
    virtual std::string Text(const std::string& control) = 0;
    virtual void SetText(const std::string& control, const std::string& text) = 0;
    virtual bool IsChecked(const std::string& radio) = 0;
    virtual void SetChecked(const std::string& radio, bool checked) = 0;
    virtual void SetEnabled(const std::string& control, bool enabled) = 0;
    // An edit box the user cannot type into but that the handlers still
    // write, shown on the button-face colour; editable edit boxes have the
    // normal window colour. The default disables the control instead.
    virtual void SetReadOnly(const std::string& edit, bool readOnly) { SetEnabled(edit, !readOnly); }
    // A modal message box with one "OK" button, captioned with the
    // application title (ShowMessage); the worked solution of the press
    // records it.
    void Message(const std::string& text) {
        record_.Message(text, false);
        ShowMessage(text);
    }
    virtual void ShowMessage(const std::string& text) = 0;
    // The locale's decimal separator.
    virtual char DecimalSeparator() = 0;
    // Hands data to a picture, which redraws itself from it (until then it
    // draws its own schematic).
    template <typename Data>
    void SetPictureData(const PictureId<Data>& picture, std::type_identity_t<Data> data) {
        SetPictureAny(picture.name, std::any(std::move(data)));
    }
    // Opens another window of the program, modeless, with data for it or
    // without: the frame looks the window up by its kind (common/ui/picture.h,
    // RegisterOpener). It stays open after this window closes.
    template <typename Data>
    void OpenWindow(const OpenerKind<Data>& opener, std::optional<std::type_identity_t<Data>> data) {
        OpenWindowAny(opener.id, typeid(Data), data ? std::any(std::move(*data)) : std::any());
    }

    // The record of the worked solution of the press (inactive unless the
    // frame started it): the handlers and the core they call write their
    // steps into it.
    Working& Record() { return record_; }

    // The edit's text converted as a number, multiplied by the input's
    // unit.toBase; the worked solution records it. A text that is not a number throws ConversionError
    // "Pole „<caption>”: „<text>” nie jest liczbą." naming the edit by the
    // caption the user sees (its label, or the radio button in its place);
    // a number typed with the other decimal separator adds how it must be
    // typed: "… nie jest liczbą — wpisz 2,5.".
    Real Read(const InputId& input);
    // The edit's text converted as a number, without unit.
    Real ReadRaw(const InputId& input);
    Real ReadRaw(const std::string& edit);
    // The edit's text converted as a whole number (ConversionError
    // "Pole „<caption>”: „<text>” nie jest liczbą całkowitą." if it is not
    // one), without unit.
    long ReadInteger(const InputId& input);
    // Writes the value times the result's unit.fromBase as fixed-point text
    // with the result's own precision and decimals. A value beyond the range
    // of double precision is not written: it throws ArithmeticError
    // (overflow).
    void Show(const ResultId& result, Real value);
    // Writes the value as fixed-point text with the given precision and
    // decimals, into a result or an edit box; the same limit as Show. A
    // result written so is a result of the press (Working::Shown); a text
    // written with SetText ("0") is not.
    void ShowFixed(const std::string& control, Real value, int precision, int decimals);
    void ShowFixed(const ResultId& result, Real value, int precision, int decimals) {
        ShowFixed(result.name, value * Real(UnitOf(result).fromBase), precision, decimals);
    }
    void ShowFixed(const InputId& input, Real value, int precision, int decimals) {
        ShowFixed(input.name, value, precision, decimals);
    }

    std::string Text(const InputId& input) { return Text(input.name); }
    void SetText(const InputId& input, const std::string& text) { SetText(input.name, text); }
    void SetText(const ResultId& result, const std::string& text) { SetText(result.name, text); }
    std::string Text(const NoteId& note) { return Text(note.name); }
    void SetText(const NoteId& note, const std::string& text) { SetText(note.name, text); }
    bool IsChecked(const ChoiceId& choice) { return IsChecked(choice.name); }
    void SetChecked(const ChoiceId& choice, bool checked) { SetChecked(choice.name, checked); }
    void SetReadOnly(const InputId& input, bool readOnly) { SetReadOnly(input.name, readOnly); }

protected:
    // The window's side of SetPictureData and OpenWindow: the data in its
    // carrier, under the picture's object name or the opener's identifier
    // (with the type the opener's kind declares).
    virtual void SetPictureAny(const std::string& picture, std::any data) = 0;
    virtual void OpenWindowAny(const std::string& opener, const std::type_info& type, std::any data) = 0;

private:
    Unit UnitOf(const ResultId& result) const;
    // Records an input read into the worked solution, when it is recorded.
    // `converted`: the value is in the calculation's unit (else as typed).
    void Recorded(const InputField& field, Real value, bool converted);

    Working record_;
};

// A caption as one line: line breaks and runs of blanks as one blank, none
// at the end.
std::string OneLineText(const std::string& text);

// A press of "Rozwiązanie": the computing handler runs as for "Ok", with
// the worked solution recorded (window.Record()); an error it raises is
// recorded as the press's last entry, then passed on to the window's error
// report.
void ComputeRecorded(WindowAccess& window);

// The text of the error report of an error a handler raised: the error's
// own text with a full stop added; a fault of the program itself
// (std::logic_error) as InternalErrorText.
std::string ErrorReportText(const std::exception& error);
// "Błąd wewnętrzny programu: <what>. Prosimy o zgłoszenie go autorom …":
// the report of a fault of the program, not of the user's input.
std::string InternalErrorText(std::string what);

}  // namespace r717
