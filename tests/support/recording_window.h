// A calculation window without any toolkit, for tests of the handlers: it
// holds the texts and check states of the controls a WindowSpec declares,
// runs the description's handlers as the real window does (creation at
// construction, activation on Open() and after each message), and records
// every message box (range messages and error reports, with the texts the
// user would read) and every text written. Numbers are read, converted and
// written by WindowAccess's own code, as in the real window.
#pragma once

#include <any>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "common/calc.h"

namespace r717::test {

class RecordingWindow : public WindowAccess {
public:
    // A message box the window showed: a plain range message, or an error
    // report (error icon) with the text as the report shows it.
    struct Report {
        std::string text;
        bool error = false;
    };

    // Builds the controls with their default texts (the default's "." shown
    // as `separator`) and runs the creation handler.
    explicit RecordingWindow(WindowSpec description, char separator = ',');

    // The window is shown for the first time: the activation handler runs.
    void Open();
    // Types a text into an edit box.
    void Type(const std::string& edit, const std::string& text);
    // A click on the computing button, the exit button (nothing happens), an
    // extra button or a picture (its handler runs) or a radio button (it
    // becomes checked, then its handler runs).
    void Click(const std::string& control);
    // Presses the computing button.
    void Press() { Click(description_.computeName); }
    // Presses "Rozwiązanie": the computing handler with the worked solution
    // recorded (Record()).
    void PressForSolution();
    // The message boxes shown since the last call, in order.
    std::vector<Report> Take();
    // Every text written by a handler since the last call, in order: pairs
    // of control and text.
    std::vector<std::pair<std::string, std::string>> TakeWrites();
    bool IsReadOnly(const std::string& edit) const { return readOnly_.count(edit) > 0; }
    bool IsEnabled(const std::string& control) const { return disabled_.count(control) == 0; }
    // What the handler last handed to a picture, as the type of the kind
    // the picture is declared with (null if nothing); throws
    // std::logic_error for a picture declared with another kind.
    template <typename Data>
    const Data* PictureData(const std::string& picture, PictureKind<Data> kind) const {
        return DataOf<Data>(PictureAny(picture, kind.id, typeid(Data)));
    }
    // The windows the handlers asked to open since the last call, in order,
    // each with the data handed over (none: opened without data); throws
    // std::logic_error if one was opened by another kind.
    template <typename Data>
    std::vector<std::optional<Data>> TakeOpened(OpenerKind<Data> kind) {
        std::vector<std::optional<Data>> taken;
        for (const Opened& opened : TakeOpenedAny()) {
            if (opened.opener != kind.id || *opened.type != typeid(Data))
                throw std::logic_error("a window was opened by " + opened.opener + ", not by " + kind.id);
            const Data* data = DataOf<Data>(opened.data);
            taken.push_back(data ? std::optional<Data>(*data) : std::nullopt);
        }
        return taken;
    }

    // WindowAccess
    const WindowSpec& Description() const override { return description_; }
    std::string Text(const std::string& control) override;
    void SetText(const std::string& control, const std::string& text) override;
    bool IsChecked(const std::string& radio) override;
    void SetChecked(const std::string& radio, bool checked) override;
    void SetEnabled(const std::string& control, bool enabled) override;
    void SetReadOnly(const std::string& edit, bool readOnly) override;
    void ShowMessage(const std::string& text) override;
    char DecimalSeparator() override { return separator_; }
    using WindowAccess::IsChecked;
    using WindowAccess::SetChecked;
    using WindowAccess::SetReadOnly;
    using WindowAccess::SetText;
    using WindowAccess::Text;

protected:
    void SetPictureAny(const std::string& picture, std::any data) override;
    void OpenWindowAny(const std::string& opener, const std::type_info& type, std::any data) override;

private:
    struct Opened {
        std::string opener;
        const std::type_info* type;
        std::any data;
    };
    // Runs a handler as the real window does: an error ends it and becomes
    // an error report.
    void Run(const Handler& handler);
    std::string& Slot(const std::string& control);
    // The data last handed to a picture, after checking the kind it is
    // declared with.
    const std::any& PictureAny(const std::string& picture, const std::string& kind, const std::type_info& type) const;
    std::vector<Opened> TakeOpenedAny();

    WindowSpec description_;
    char separator_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, bool> checked_;
    std::map<std::string, std::string> groupOf_;  // radio button → its exclusive group
    std::set<std::string> readOnly_;
    std::set<std::string> disabled_;
    std::map<std::string, std::any> pictures_;
    std::vector<Report> reports_;
    std::vector<std::pair<std::string, std::string>> writes_;
    std::vector<Opened> opened_;
};

}  // namespace r717::test
