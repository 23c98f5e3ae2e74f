// Shared steps of the problem handler tests: opening a problem's window as
// a recording window, reading several labels at once, and checking the
// message boxes a press gave.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "kalvento/problems.h"
#include "tests/support/recording_window.h"

namespace r717::test {

// The window "Problem nr <problem>" in a locale with this decimal separator.
inline RecordingWindow OpenProblem(int problem, char separator) {
    return RecordingWindow(kalvento::MakeProblem(problem - 1), separator);
}

// The texts of these controls, in order.
inline std::vector<std::string> Texts(RecordingWindow& w, std::initializer_list<const char*> controls) {
    std::vector<std::string> texts;
    for (const char* control : controls) texts.push_back(w.Text(control));
    return texts;
}

// The caption a report names an edit box by: its label with a line break or
// a run of blanks as one blank.
inline std::string CaptionOf(RecordingWindow& w, const std::string& edit) {
    const InputField* field = w.Description().FindInput(edit);
    EXPECT_TRUE(field) << edit;
    std::string caption;
    for (char c : field ? field->label : std::string()) {
        if (c != ' ' && c != '\n')
            caption += c;
        else if (!caption.empty() && caption.back() != ' ')
            caption += ' ';
    }
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    return caption;
}

// One error report with exactly this text, and nothing else.
inline void ExpectError(RecordingWindow& w, const std::string& text) {
    auto seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text, text);
}

// One error report that the text typed into the edit box is not a number
// (a whole number), naming the box by its caption. What follows the quoted
// text (how a number must be typed) is checked where it matters.
inline void ExpectNotANumber(RecordingWindow& w, const std::string& edit, const std::string& text,
                             bool integer = false) {
    auto seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    const std::string start = "Pole „" + CaptionOf(w, edit) + "”: „" + text +
                              "” nie jest liczbą" + (integer ? " całkowitą" : "");
    EXPECT_EQ(seen[0].text.substr(0, start.size()), start) << seen[0].text;
    const std::string hint = " — wpisz ";
    EXPECT_TRUE(seen[0].text.size() == start.size() + 1 || seen[0].text.compare(start.size(), hint.size(), hint) == 0)
        << seen[0].text;
    EXPECT_EQ(seen[0].text.back(), '.');
}

// One plain message box with exactly this text, and nothing else.
inline void ExpectMessage(RecordingWindow& w, const std::string& text) {
    auto seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].error);
    EXPECT_EQ(seen[0].text, text);
}

// Types each bad text into each edit box in turn and presses "Ok": every
// press gives one conversion error report and leaves every result label as
// it was. The edit's own text is put back after each edit.
inline void ExpectBadInputsRefused(RecordingWindow& w, std::initializer_list<const char*> edits,
                                   std::initializer_list<const char*> labels) {
    const std::vector<std::string> before = Texts(w, labels);
    for (const char* edit : edits) {
        const std::string saved = w.Text(edit);
        for (const char* bad : {"", "abc", "1x", "--1", "1e5000"}) {
            SCOPED_TRACE(std::string(edit) + " = '" + bad + "'");
            w.Type(edit, bad);
            w.Press();
            ExpectNotANumber(w, edit, bad);
            EXPECT_EQ(Texts(w, labels), before);
        }
        w.Type(edit, saved);
    }
}

}  // namespace r717::test
