/*
 * Checks Problem 8's air-table lookups directly and its calculation through a real window. The
 * calculation tests set a locale, open a window, type into edit boxes, press Button2 and compare
 * three result labels as text. The locale has to be in force before the window opens, because the
 * default inputs are already written with its decimal separator. Message boxes raised by a press
 * are collected by the fixture's watchdog, and each Take must account for them, so a stray box
 * fails a test as surely as a wrong number.
 */
#include <QRadioButton>
#include <memory>

#include "common/ui/calc_window.h"
#include "problem_set/problem8.h"
#include "problem_set/problems.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

class Problem8Test : public UiTest {
protected:
    std::unique_ptr<ui::CalcWindow> Open() { return std::make_unique<ui::CalcWindow>(problems::MakeProblem8()); }
    // The order fixed here is the order of every expected triple below, so changing it means
    // reordering those lists too.
    static QStringList Results(QWidget* w) { return {Text(w, "Label4"), Text(w, "Label8"), Text(w, "Label16")}; }
    static void Choose(QWidget* w, const char* radio) { Click(w, radio); }
};

// Both ends of the table, -50 and 200, belong to it; a step of 0.0001 beyond either end is already
// refused. A density lookup outside throws CalcError instead of extrapolating.
TEST_F(Problem8Test, AirTableLookupsGiveTheKnotsAndRefuseOutsideTheTable) {
    EXPECT_NEAR(problems::AirDensity(-50).value(), 1.548L, 1e-15L);
    EXPECT_NEAR(problems::AirCp(200).value(), 1.026L, 1e-15L);
    EXPECT_NEAR(problems::AirConductivity(20).value(), 2.59L, 1e-15L);
    EXPECT_NEAR(problems::AirViscosity(60).value(), 21.1L, 1e-15L);
    EXPECT_TRUE(problems::AirInTable(-50));
    EXPECT_TRUE(problems::AirInTable(200));
    EXPECT_FALSE(problems::AirInTable(-50.0001L));
    EXPECT_FALSE(problems::AirInTable(200.0001L));
    EXPECT_THROW(problems::AirDensity(200.5L), CalcError);
}

struct ArrangementCase {
    const char* radio;
    QStringList comma;  // Label4, Label8, Label16 in a comma locale
};

TEST_F(Problem8Test, WorkedResultsOfBothArrangements) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    EXPECT_EQ(Text(w.get(), "Edit6"), "0,80");
    auto* staggered = qobject_cast<QRadioButton*>(Find(w.get(), "RadioButton2"));
    ASSERT_TRUE(staggered);
    EXPECT_TRUE(staggered->isChecked());
    EXPECT_EQ(Results(w.get()), QStringList({"0", "0", "0"}));
    // The first arrangement comes back as the third case to show that switching radio buttons
    // leaves nothing behind: its texts must equal those of the first case.
    const ArrangementCase cases[] = {
        {"RadioButton2", {"84,24", "0,2098", "-10,95"}},   // C ≈ 0.23578, three passes
        {"RadioButton1", {"172,81", "0,0408", "-11,80"}},  // C ≈ 0.48348, two passes
        {"RadioButton2", {"84,24", "0,2098", "-10,95"}},
    };
    for (const auto& c : cases) {
        Choose(w.get(), c.radio);
        for (int press = 0; press < 2; ++press) {  // a second press gives the same texts
            Click(w.get(), "Button2");
            EXPECT_EQ(Results(w.get()), c.comma) << c.radio;
        }
    }
    // One check after the loop covers all six presses, since none of them takes the boxes in
    // between.
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(Problem8Test, TenOrMoreRowsHaveNoRowCorrection) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    // The row correction ends between 9 and 10: nine rows still give the lower 90.40, while 10, 11
    // and 25 share 91.55. Only Edit4 changes between presses, so any difference comes from the row
    // count.
    const struct {
        const char* rows;
        const char* alpha;
    } cases[] = {{"9", "90.40"}, {"10", "91.55"}, {"11", "91.55"}, {"25", "91.55"}};
    for (const auto& c : cases) {
        SetText(w.get(), "Edit4", c.rows);
        Click(w.get(), "Button2");
        EXPECT_EQ(Text(w.get(), "Label4"), c.alpha) << c.rows << " rows";
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(Problem8Test, MeanTemperatureAtTheEndsOfTheTableIsAccepted) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    // With both temperatures equal, their mean is exactly the end of the table, for example (-50 +
    // -50) / 2 = -50, and Label16 shows that same temperature.
    for (const char* t : {"-50", "200"}) {
        SetText(w.get(), "Edit8", t);
        SetText(w.get(), "Edit9", t);
        Click(w.get(), "Button2");
        EXPECT_TRUE(watchdog.Take().empty()) << t;
        EXPECT_EQ(Text(w.get(), "Label16"), QString(t) + ".00");
    }
}

struct StopCase {
    const char* what;
    const char* area;
    const char* inlet;
    const char* surface;
    const char* message;
};

TEST_F(Problem8Test, DivergingOrOutOfTableIterationStopsWithAMessageAndKeepsTheResults) {
    LocaleScope locale(QLocale::c());
    // The iteration starts from the mean of inlet and surface: (250 + 200) / 2 = 225 lies above
    // the table and (-40 - 61) / 2 = -50.5 just below it. The two cases with huge temperatures
    // both start at (99999960 - 100000040) / 2 = -40, inside the table; only the area, 200 or 150,
    // decides whether they cycle or leave it.
    const StopCase cases[] = {
        // The mean temperature jumps between about 6.7 and -31.8 °C for ever.
        {"two-cycle", "200", "99999960", "-100000040", "Proces iteracyjny jest rozbiezny"},
        {"start above the table", "20", "250", "200", "Zmienna poza zakresem"},
        {"start below the table", "20", "-40", "-61", "Zmienna poza zakresem"},
        // Starts at -40 °C and leaves the table on a later pass.
        {"leaves the table", "150", "99999960", "-100000040", "Zmienna poza zakresem"},
    };
    for (const auto& c : cases) {
        // A new window per case restores the default inputs; the first press then fills the labels
        // with known results, so that keeping them can be told from never writing them.
        auto w = Open();
        Click(w.get(), "Button2");
        QStringList before = Results(w.get());
        ASSERT_EQ(before, QStringList({"84.24", "0.2098", "-10.95"}));
        SetText(w.get(), "Edit5", c.area);
        SetText(w.get(), "Edit8", c.inlet);
        SetText(w.get(), "Edit9", c.surface);
        Click(w.get(), "Button2");
        auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u) << c.what;
        // A stopped iteration is a plain message, not an error report, unlike the bad inputs and
        // arithmetic faults tested below.
        EXPECT_FALSE(seen[0].error) << c.what;
        EXPECT_EQ(seen[0].objectName, "MessageBox");
        EXPECT_EQ(seen[0].text, c.message) << c.what;
        EXPECT_EQ(Results(w.get()), before) << c.what;
    }
}

TEST_F(Problem8Test, BadTextsAndArithmeticFaultsChangeNoLabel) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    Click(w.get(), "Button2");
    const QStringList good = {"84,24", "0,2098", "-10,95"};
    ASSERT_EQ(Results(w.get()), good);
    for (int i = 1; i <= 9; ++i) {
        QByteArray edit = "Edit" + QByteArray::number(i);
        // In the Polish locale "0.80" has the wrong separator and "1,2,3" has one too many, so
        // both must be refused like the empty text and the letters.
        for (const char* text : {"", "abc", "0.80", "1,2,3"}) {
            QString saved = Text(w.get(), edit);
            SetText(w.get(), edit, text);
            // When Edit5 is itself under test it has to keep the bad text; otherwise 10 would
            // overwrite it and the press would succeed.
            SetText(w.get(), "Edit5", i == 5 ? text : "10");  // would change every result
            Click(w.get(), "Button2");
            auto seen = watchdog.Take();
            ASSERT_EQ(seen.size(), 1u) << edit.data() << " = " << text;
            EXPECT_TRUE(seen[0].error);
            EXPECT_EQ(seen[0].text, QString("'%1' is not a valid floating point value.").arg(text));
            EXPECT_EQ(Results(w.get()), good);
            SetText(w.get(), edit, saved);
            SetText(w.get(), "Edit5", "20");
        }
    }
    // Zero diameter, zero flow, zero pitch: floating-point faults.
    for (const char* edit : {"Edit7", "Edit6", "Edit1"}) {
        // Zero converts without complaint, so these presses get past the input check and fail in
        // the arithmetic. The old results must survive that as well.
        QString saved = Text(w.get(), edit);
        SetText(w.get(), edit, "0");
        Click(w.get(), "Button2");
        auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u) << edit;
        EXPECT_TRUE(seen[0].error);
        EXPECT_TRUE(seen[0].text.startsWith("Floating point") || seen[0].text.startsWith("Invalid floating point"))
            << seen[0].text.toStdString();
        EXPECT_EQ(Results(w.get()), good) << edit;
        SetText(w.get(), edit, saved);
    }
}

TEST_F(Problem8Test, NothingIsClipped) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    EXPECT_EQ(w->windowTitle(), "Problem nr 8");
    EXPECT_EQ(w->objectName(), "TForm12");
    ExpectNoClippedText(w.get());
}

}  // namespace
}  // namespace r717::test
