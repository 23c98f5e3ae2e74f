/*
 * Drives Problem 9's window through its edit boxes and Button2, and compares the three result
 * labels and the error reports as text. Inputs that fail to convert leave all labels alone,
 * whereas an arithmetic fault can strike after the first label has been written, so the two kinds
 * of failure are tested separately. As the default inputs are shown with the locale's decimal
 * separator, each test sets its locale before opening the window.
 */
#include <memory>

#include "common/ui/calc_window.h"
#include "problem_set/problems.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

class Problem9Test : public UiTest {
protected:
    std::unique_ptr<ui::CalcWindow> Open() { return std::make_unique<ui::CalcWindow>(problems::MakeProblem9()); }
    static QStringList Results(QWidget* w) { return {Text(w, "Label4"), Text(w, "Label8"), Text(w, "Label14")}; }
};

// Label14 is the sum of the other two: for 20 mm, 0.4403 + 1.4040 = 1.8443, shown as 1,84. Label4
// stays at 0,44 throughout because the cooling time does not depend on Edit1.
TEST_F(Problem9Test, IceThicknessChangesOnlyTheFreezingTime) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    EXPECT_EQ(Text(w.get(), "Edit4"), "2,5");
    EXPECT_EQ(Results(w.get()), QStringList({"0", "0", "0"}));
    const struct {
        const char* ice;
        QStringList shown;
    } cases[] = {
        // d_z = 0.030 m, d_l = 0.070 m; τ₁ = 0.4403 h, τ₂ = 1.4040 h.
        {"20", {"0,44", "1,40", "1,84"}},
        {"5", {"0,44", "0,08", "0,52"}},
        {"10", {"0,44", "0,33", "0,77"}},
        {"30", {"0,44", "3,40", "3,84"}},
        {"0", {"0,44", "0,00", "0,44"}},  // no layer: τ₂ is exactly 0
    };
    for (const auto& c : cases) {
        SetText(w.get(), "Edit1", c.ice);
        Click(w.get(), "Button2");
        EXPECT_EQ(Results(w.get()), c.shown) << c.ice << " mm";
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(Problem9Test, PointLocale) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    EXPECT_EQ(Text(w.get(), "Edit4"), "2.5");
    Click(w.get(), "Button2");
    EXPECT_EQ(Results(w.get()), QStringList({"0.44", "1.40", "1.84"}));
}

TEST_F(Problem9Test, FaultsKeepTheLabelsWrittenBefore) {
    LocaleScope locale(QLocale::c());
    const struct {
        const char* edit;
        const char* text;
        const char* error;
        QStringList shown;
    } cases[] = {
        // 0 °C surface: division by zero while cooling the water.
        {"Edit6", "0", "Floating point division by zero.", {"9.99", "9.99", "9.99"}},
        // Water below the water table.
        {"Edit2", "-6", "Temperatura wody poza zakresem tablic: 0 … 370 °C.", {"9.99", "9.99", "9.99"}},
        // Water not warmer than the surface: logarithm of 0.
        {"Edit6", "3", "Invalid floating point operation.", {"9.99", "9.99", "9.99"}},
        // 0 °C evaporation: the cooling time is written, the freezing time is not.
        {"Edit5", "0", "Floating point division by zero.", {"0.44", "9.99", "9.99"}},
    };
    for (const auto& c : cases) {
        auto w = Open();
        // The labels start from a text that no case computes, so a label still showing 9.99 was
        // not written by the press. In the last case this shows that Label4 was written before the
        // freezing time failed.
        for (const char* label : {"Label4", "Label8", "Label14"}) w->SetText(label, "9.99");
        SetText(w.get(), c.edit, c.text);
        Click(w.get(), "Button2");
        auto seen = watchdog.Take();
        // Asserting the count first ends the test before seen[0] could index an empty list.
        ASSERT_EQ(seen.size(), 1u) << c.edit << " = " << c.text;
        EXPECT_TRUE(seen[0].error);
        // The water table message contains non-ASCII characters, so the expected text is decoded
        // as UTF-8 explicitly.
        EXPECT_EQ(seen[0].text, QString::fromUtf8(c.error));
        EXPECT_EQ(Results(w.get()), c.shown) << c.edit << " = " << c.text;
    }
}

TEST_F(Problem9Test, BadTextsChangeNoLabel) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    Click(w.get(), "Button2");
    const QStringList good = {"0,44", "1,40", "1,84"};
    for (int i = 1; i <= 10; ++i) {
        QByteArray edit = "Edit" + QByteArray::number(i);
        for (const char* text : {"", "abc", "2.5"}) {
            QString saved = Text(w.get(), edit);
            SetText(w.get(), edit, text);
            // With 30 in Edit1 a completed calculation would show 3,40 and 3,84 in place of 1,40
            // and 1,84, so unchanged labels prove that nothing was computed and shown. For i == 1
            // the bad text itself must stay in the box.
            SetText(w.get(), "Edit1", i == 1 ? text : "30");  // would change two results
            Click(w.get(), "Button2");
            auto seen = watchdog.Take();
            ASSERT_EQ(seen.size(), 1u) << edit.data() << " = " << text;
            EXPECT_TRUE(seen[0].error);
            EXPECT_EQ(seen[0].text, QString("'%1' is not a valid floating point value.").arg(text));
            EXPECT_EQ(Results(w.get()), good);
            SetText(w.get(), edit, saved);
            // Puts back the 20 mm that the expected results belong to, so each pass begins from
            // the same inputs.
            SetText(w.get(), "Edit1", "20");
        }
    }
}

TEST_F(Problem9Test, OpensAtItsDesignedPositionWithStandardBorderButtons) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    EXPECT_EQ(w->objectName(), "TForm13");
    EXPECT_EQ(w->windowTitle(), "Problem nr 9");
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes keep the window from being resized, even though the maximize
    // button hint is set.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());  // fixed single border
    ExpectNoClippedText(w.get());                   // shows the window
    // The position is read last because the window has to be shown first, which the clipping check
    // does.
    EXPECT_EQ(w->pos(), QPoint(214, 26));
}

}  // namespace
}  // namespace r717::test
