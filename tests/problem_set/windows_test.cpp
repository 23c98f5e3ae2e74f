// The ten problem windows on the screen: what the handler tests cannot see.
// Each window opens with every label "0", nothing clipped, "Ok" as the
// default button; a press shows what the handler computes, and Ctrl+C's
// text holds every caption with its value.
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "common/ui/calc_window.h"
#include "problem_set/problems.h"
#include "problem_set/ui/pictures.h"
#include "tests/support/recording_window.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

class ProblemWindows : public UiTest {
protected:
    void SetUp() override { ui::RegisterProblemPictures(); }
};

TEST_F(ProblemWindows, ShowWhatTheirHandlersCompute) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    for (int position = 0; position < problems::kProblemCount; ++position) {
        SCOPED_TRACE("Problem " + std::to_string(position + 1));
        auto w = std::make_unique<ui::CalcWindow>(problems::MakeProblem(position));
        watchdog.Take();
        RecordingWindow recorded(problems::MakeProblem(position), ',');
        ExpectNoClippedText(w.get());
        const WindowSpec& spec = w->description();
        auto* ok = qobject_cast<QPushButton*>(Find(w.get(), spec.computeName.c_str()));
        ASSERT_TRUE(ok);
        EXPECT_TRUE(ok->isDefault());
        for (const ResultField& result : spec.results) EXPECT_EQ(Text(w.get(), result.name.c_str()), "0");

        Click(w.get(), spec.computeName.c_str());
        recorded.Press();
        EXPECT_EQ(watchdog.Take().size(), recorded.Take().size());
        const QString copied = w->ClipboardText();
        for (const ResultField& result : spec.results) {
            const QString shown = Text(w.get(), result.name.c_str());
            EXPECT_EQ(shown.toStdString(), recorded.Text(result.name)) << result.name;
            EXPECT_TRUE(copied.contains(QString::fromStdString(result.caption) + '\t' + shown)) << result.name;
        }
    }
}

}  // namespace
}  // namespace r717::test
