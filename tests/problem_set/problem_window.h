// Shared steps of the problem-window tests: opening a problem's window and
// checking that texts which are not numbers are refused in every edit box.
#pragma once

#include <initializer_list>
#include <memory>

#include "common/ui/calc_window.h"
#include "problem_set/problems.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {

class ProblemWindowTest : public UiTest {
protected:
    static std::unique_ptr<ui::CalcWindow> Open(int problem) {
        return std::make_unique<ui::CalcWindow>(problems::MakeProblem(problem - 1));
    }

    // Types each bad text into each edit box in turn and presses "Ok": every
    // press gives one conversion error report and leaves every result label
    // as it was. The edit's own text is put back after each press.
    void ExpectBadInputsRefused(ui::CalcWindow* w, std::initializer_list<const char*> edits,
                                std::initializer_list<const char*> labels) {
        std::vector<QString> before;
        for (const char* label : labels) before.push_back(Text(w, label));
        for (const char* edit : edits) {
            QString saved = Text(w, edit);
            for (const char* bad : {"", "abc", "1x", "--1", "1e5000"}) {
                SetText(w, edit, QString::fromUtf8(bad));
                Click(w, "Button2");
                auto seen = watchdog.Take();
                ASSERT_EQ(seen.size(), 1u) << edit << " = '" << bad << "'";
                EXPECT_TRUE(seen[0].error);
                EXPECT_EQ(seen[0].text, QString("'%1' is not a valid floating point value.").arg(QString::fromUtf8(bad)));
                size_t i = 0;
                for (const char* label : labels) EXPECT_EQ(Text(w, label), before[i++]) << edit << " = '" << bad << "'";
            }
            SetText(w, edit, saved);
        }
    }

    // One error report with exactly this text, and nothing else.
    void ExpectError(const char* text) {
        auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].error);
        EXPECT_EQ(seen[0].text, text);
    }

    // One plain message box with exactly this text, and nothing else.
    void ExpectMessage(const char* text) {
        auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_FALSE(seen[0].error);
        EXPECT_EQ(seen[0].text, QString::fromUtf8(text));
    }
};

}  // namespace r717::test
