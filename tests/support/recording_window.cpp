/*
 * Keeps the state of a calculation window in maps keyed by control name, so that handlers can run
 * with no toolkit behind them. The constructor fills the maps from the description; after that
 * each handler goes through Run, which passes this object as its WindowAccess. What handlers show,
 * write or open piles up in lists until a Take method empties them. An unknown control name raises
 * std::logic_error, which becomes an error report inside a handler but reaches the test from a
 * direct call.
 */
#include "tests/support/recording_window.h"

#include <exception>
#include <stdexcept>

namespace r717::test {

RecordingWindow::RecordingWindow(WindowSpec description, char separator)
    : description_(std::move(description)), separator_(separator) {
    // Defaults go straight into texts_ rather than through SetText, so TakeWrites does not report
    // them. With ',' as separator a default of "0.5" is held as "0,5".
    for (const InputField& field : description_.inputs) {
        std::string text = field.defaultText;
        for (char& c : text)
            if (c == '.') c = separator_;
        texts_[field.name] = text;
    }
    for (const ResultField& field : description_.results) texts_[field.name] = std::string(1, '0');  // not = "0": a false -Wrestrict of GCC 12
    for (const NoteField& note : description_.notes)
        if (!note.name.empty()) texts_[note.name] = note.text;
    for (const ChoiceField& choice : description_.choices) {
        texts_[choice.name] = choice.caption;
        checked_[choice.name] = choice.checked;
        groupOf_[choice.name] = choice.group;
        if (!choice.enabled) disabled_.insert(choice.name);
    }
    texts_[description_.computeName] = description_.computeCaption;
    texts_[description_.exitName] = description_.exitCaption;
    // Must come last: Slot and IsChecked reject names that are not in the maps yet. A
    // std::exception from the creation handler does not stop construction; it waits in Take as an
    // error report.
    Run(description_.onCreate);
}

void RecordingWindow::Open() { Run(description_.onActivate); }

// The text is kept exactly as given, so tests must type it with the window's own separator. It is
// not recorded as a write.
void RecordingWindow::Type(const std::string& edit, const std::string& text) {
    if (!description_.FindInput(edit)) throw std::logic_error(edit + " is not an edit box");
    texts_[edit] = text;
}

void RecordingWindow::Click(const std::string& control) {
    if (control == description_.computeName) return Run(description_.onCompute);
    if (control == description_.exitName) return;
    for (const ButtonField& button : description_.buttons)
        if (button.name == control) return Run(button.onClick);
    for (const PictureField& picture : description_.pictures)
        if (picture.name == control) return Run(picture.onClick);
    for (const ChoiceField& choice : description_.choices) {
        if (choice.name != control) continue;
        // Checked before the handler runs, so the handler already reads the new choice.
        SetChecked(control, true);
        return Run(choice.onClick);
    }
    throw std::logic_error(control + " is not a button");
}

void RecordingWindow::PressForSolution() {
    Run([](WindowAccess& window) { ComputeRecorded(window); });
}

// Swapping with an empty list hands over the reports and clears the member in one step, so a
// second call returns only what came later.
std::vector<RecordingWindow::Report> RecordingWindow::Take() {
    std::vector<Report> taken;
    taken.swap(reports_);
    return taken;
}

std::vector<std::pair<std::string, std::string>> RecordingWindow::TakeWrites() {
    std::vector<std::pair<std::string, std::string>> taken;
    taken.swap(writes_);
    return taken;
}

std::vector<RecordingWindow::Opened> RecordingWindow::TakeOpenedAny() {
    std::vector<Opened> taken;
    taken.swap(opened_);
    return taken;
}

void RecordingWindow::OpenWindowAny(const std::string& opener, const std::type_info& type, std::any data) {
    // Keeping the address is enough, because type_info objects live until the program ends.
    opened_.push_back({opener, &type, std::move(data)});
}

const std::any& RecordingWindow::PictureAny(const std::string& picture, const std::string& kind,
                                            const std::type_info& type) const {
    const PictureField* field = nullptr;
    for (const PictureField& declared : description_.pictures)
        if (declared.name == picture) field = &declared;
    if (!field) throw std::logic_error(picture + " is not a picture");
    if (field->picture != kind || *field->data != type)
        throw std::logic_error(picture + " is declared with the drawing " + field->picture + ", not " + kind);
    // Gives the returned reference something lasting to refer to when no handler has set this
    // picture yet.
    static const std::any none;
    auto it = pictures_.find(picture);
    return it == pictures_.end() ? none : it->second;
}

// Looks the name up with find, since operator[] would quietly create a control for a misspelt
// name.
std::string& RecordingWindow::Slot(const std::string& control) {
    auto it = texts_.find(control);
    if (it == texts_.end()) throw std::logic_error("no control named " + control + " in " + description_.className);
    return it->second;
}

std::string RecordingWindow::Text(const std::string& control) { return Slot(control); }

void RecordingWindow::SetText(const std::string& control, const std::string& text) {
    // Slot throws first for an unknown name, so a failed write leaves no entry in writes_. Writing
    // the same text again is still recorded.
    Slot(control) = text;
    writes_.emplace_back(control, text);
}

bool RecordingWindow::IsChecked(const std::string& radio) {
    auto it = checked_.find(radio);
    if (it == checked_.end()) throw std::logic_error("no radio button named " + radio);
    return it->second;
}

void RecordingWindow::SetChecked(const std::string& radio, bool checked) {
    // Called only for its exception, before any state changes.
    IsChecked(radio);
    // The radio buttons of one group exclude each other.
    if (checked)
        for (auto& [name, state] : checked_)
            if (groupOf_[name] == groupOf_[radio]) state = false;
    // Set after the loop, because the loop clears the whole group including this button: with A
    // checked, checking B first clears both and then sets B.
    checked_[radio] = checked;
}

void RecordingWindow::SetEnabled(const std::string& control, bool enabled) {
    // Only checks that the name exists; the returned text is not used.
    Slot(control);
    if (enabled)
        disabled_.erase(control);
    else
        disabled_.insert(control);
}

void RecordingWindow::SetReadOnly(const std::string& edit, bool readOnly) {
    if (!description_.FindInput(edit)) throw std::logic_error(edit + " is not an edit box");
    if (readOnly)
        readOnly_.insert(edit);
    else
        readOnly_.erase(edit);
}

void RecordingWindow::ShowMessage(const std::string& text) {
    // Recorded before the activation handler runs, so messages that handler shows come later in
    // the list. Its errors are caught by the inner Run, and the handler that showed the message
    // carries on.
    reports_.push_back({text, false});
    // The window gets the focus back when the box closes.
    Run(description_.onActivate);
}

void RecordingWindow::SetPictureAny(const std::string& picture, std::any data) {
    bool known = false;
    for (const PictureField& field : description_.pictures) known = known || field.name == picture;
    if (!known) throw std::logic_error(picture + " is not a picture");
    pictures_[picture] = std::move(data);
}

// An empty handler counts as nothing to do. Changes made before an exception stay in place, and
// anything thrown that is not a std::exception passes through to the test.
void RecordingWindow::Run(const Handler& handler) {
    if (!handler) return;
    try {
        handler(*this);
    } catch (const std::exception& e) {
        reports_.push_back({ErrorReportText(e), true});
    }
}

}  // namespace r717::test
