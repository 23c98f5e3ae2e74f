// The choice of the vapour model on the screen, in the superheated-vapour
// and cycle windows: the two radio buttons of one group, the program's
// model checked as the window opens, and a press on the reference equation
// that changes the results, with nothing clipped (in the superheated window
// the phase and the note that the further results need the reference
// equation within their lines).
#include <QLabel>
#include <QRadioButton>
#include <memory>
#include <string>
#include <vector>

#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "velmira/superheated_window.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/vapour_model.h"
#include "velmira/windows.h"
#include "tests/support/ui_fixture.h"
#include "tests/velmira/velmira_support.h"

namespace r717::test {
namespace {

class VapourModelWindows : public UiTest {
protected:
    VapourModelWindows() { ui::SetApplicationTitle("VELMIRA"); }
    void SetUp() override { ui::RegisterCyclePictures(); }
};

TEST_F(VapourModelWindows, TheReferenceChangesTheResults) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    struct Case {
        int index;  // in the order of the main window's buttons
        const char* className;
        bool notes;  // the phase and the note below the results
    };
    const Case cases[] = {{2, "TForm4", true}, {3, "TForm6", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        auto w = std::make_unique<ui::CalcWindow>(velmira::CalcWindowAt(c.index).make(DataProperties()));
        w->show();
        QApplication::processEvents();
        ASSERT_EQ(w->objectName(), c.className);
        auto* program = qobject_cast<QRadioButton*>(Find(w.get(), velmira::kModelProgram));
        auto* reference = qobject_cast<QRadioButton*>(Find(w.get(), velmira::kModelReference));
        ASSERT_TRUE(program);
        ASSERT_TRUE(reference);
        EXPECT_TRUE(program->isChecked());
        EXPECT_FALSE(reference->isChecked());
        EXPECT_EQ(program->text(), "model programu");
        EXPECT_EQ(reference->text(), "równanie referencyjne (Gao i in. 2023)");
        ExpectNoClippedText(w.get());

        const char* ok = w->description().computeName.c_str();
        auto results = [&] {
            std::vector<QString> texts;
            for (const ResultField& result : w->description().results) texts.push_back(Text(w.get(), result.name.c_str()));
            return texts;
        };
        Click(w.get(), ok);
        const auto onProgram = results();
        Click(w.get(), velmira::kModelReference);
        EXPECT_TRUE(reference->isChecked());
        EXPECT_FALSE(program->isChecked());
        Click(w.get(), ok);
        const auto onReference = results();
        EXPECT_TRUE(watchdog.Take().empty());
        ASSERT_EQ(onReference.size(), onProgram.size());
        for (std::size_t i = 0; i < onProgram.size(); ++i) {
            EXPECT_NE(onReference[i], "0");
            EXPECT_NE(onReference[i], QString::fromUtf8(velmira::kNotGiven));
        }
        EXPECT_NE(onReference, onProgram);
        ExpectNoClippedText(w.get());

        // Back on the program's model: its results again.
        Click(w.get(), velmira::kModelProgram);
        Click(w.get(), ok);
        EXPECT_EQ(results(), onProgram);
        EXPECT_TRUE(watchdog.Take().empty());
        ExpectNoClippedText(w.get());
        if (c.notes) {
            for (const char* name : {velmira::kPhaseLabel, velmira::kFurtherNote}) {
                SCOPED_TRACE(name);
                auto* note = w->findChild<QLabel*>(name);
                ASSERT_TRUE(note);
                EXPECT_FALSE(note->text().isEmpty());
                EXPECT_TRUE(note->isVisible());
                EXPECT_LE(note->heightForWidth(note->contentsRect().width()), note->contentsRect().height());
            }
        }
    }
}

}  // namespace
}  // namespace r717::test
