// Shared steps of the problem handler tests: opening a problem's window as
// a recording window, reading several labels at once, and checking the
// message boxes a press gave.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "problem_set/problems.h"
#include "tests/support/recording_window.h"

namespace r717::test {

// The window "Problem nr <problem>" in a locale with this decimal separator.
inline RecordingWindow OpenProblem(int problem, char separator) {
    return RecordingWindow(problems::MakeProblem(problem - 1), separator);
}

// The texts of these controls, in order.
inline std::vector<std::string> Texts(RecordingWindow& w, std::initializer_list<const char*> controls) {
    std::vector<std::string> texts;
    for (const char* control : controls) texts.push_back(w.Text(control));
    return texts;
}

// The error report of a text that does not convert.
inline std::string NotANumber(const std::string& text, const char* kind = "floating point") {
    return "'" + text + "' is not a valid " + kind + " value.";
}

// One error report with exactly this text, and nothing else.
inline void ExpectError(RecordingWindow& w, const std::string& text) {
    auto seen = w.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text, text);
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
            ExpectError(w, NotANumber(bad));
            EXPECT_EQ(Texts(w, labels), before);
        }
        w.Type(edit, saved);
    }
}

}  // namespace r717::test
