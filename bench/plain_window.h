// A calculation window without any toolkit for the benchmarks of the worked
// solution: the texts and check states of the controls its description
// declares, the data handed to its pictures, and one press of
// "Rozwiązanie" (ComputeRecorded) with the messages it shows dropped.
#pragma once

#include <any>
#include <map>
#include <string>
#include <typeinfo>

#include "common/calc.h"
#include "bench/saturation_data.h"
#include "ammonia/sat_properties.h"

namespace r717::bench {

class PlainWindow : public WindowAccess {
public:
    explicit PlainWindow(WindowSpec description) : description_(std::move(description)) {
        for (const InputField& input : description_.inputs) {
            std::string text = input.defaultText;
            for (char& c : text)
                if (c == '.') c = ',';
            texts_[input.name] = text;
        }
        for (const ResultField& result : description_.results) texts_.emplace(result.name, "0");
        for (const NoteField& note : description_.notes)
            if (!note.name.empty()) texts_[note.name] = note.text;
        for (const ChoiceField& choice : description_.choices) {
            texts_[choice.name] = choice.caption;
            checked_[choice.name] = choice.checked;
            group_[choice.name] = choice.group;
        }
        Run(description_.onCreate);
        Run(description_.onActivate);
    }
    // One press of "Rozwiązanie"; an error ends it as in the real window.
    void PressForSolution() {
        try {
            ComputeRecorded(*this);
        } catch (const std::exception&) {
        }
    }
    const std::map<std::string, std::any>& Pictures() const { return pictures_; }

    const WindowSpec& Description() const override { return description_; }
    std::string Text(const std::string& control) override { return texts_[control]; }
    void SetText(const std::string& control, const std::string& text) override { texts_[control] = text; }
    bool IsChecked(const std::string& radio) override { return checked_[radio]; }
    void SetChecked(const std::string& radio, bool checked) override {
        if (checked)
            for (auto& [name, state] : checked_)
                if (group_[name] == group_[radio]) state = false;
        checked_[radio] = checked;
    }
    void SetEnabled(const std::string&, bool) override {}
    void SetReadOnly(const std::string&, bool) override {}
    void ShowMessage(const std::string&) override {}
    char DecimalSeparator() override { return ','; }

protected:
    void SetPictureAny(const std::string& picture, std::any data) override { pictures_[picture] = std::move(data); }
    void OpenWindowAny(const std::string&, const std::type_info&, std::any) override {}

private:
    void Run(const Handler& handler) {
        if (!handler) return;
        try {
            handler(*this);
        } catch (const std::exception&) {
        }
    }
    WindowSpec description_;
    std::map<std::string, std::string> texts_;
    std::map<std::string, bool> checked_;
    std::map<std::string, std::string> group_;
    std::map<std::string, std::any> pictures_;
};

}  // namespace r717::bench
