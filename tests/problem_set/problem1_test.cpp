/*
 * Checks Problem 1, the heat transfer coefficient of a tube and the tube length that follows from
 * it, through its real window. A test sets the locale before it opens the window, because the
 * default texts are written with that locale's decimal separator; it then types into the edits,
 * clicks Button2 and reads the labels. Label4, Label8 and Label10 are written in this order as the
 * calculation proceeds, so a fault leaves the later ones with their old text. Kl works out the
 * expected coefficient separately from the handler.
 */
#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <memory>

#include "common/number_text.h"
#include "common/ui/calc_window.h"
#include "problem_set/problems.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

class Problem1Test : public UiTest {
protected:
    std::unique_ptr<ui::CalcWindow> Open() {
        return std::make_unique<ui::CalcWindow>(problems::MakeProblem1());
    }
    // Default k_l with ammonia outside, water inside, fouling on the inner diameter.
    static long double Kl(long double lambda, long double s = 0.0025L) {
        // π over the sum of the resistances of wall, outer side, fouling (zero here) and inner
        // side. For λ = 50 and diameters of 0.02 and 0.015 m: 0.002877 + 0.025 + 0 + 0.011111 =
        // 0.038988, which gives k_l ≈ 80.58.
        long double dz = 0.02L, dw = dz - 2 * s;
        return 3.1415926535897932385L /
               (std::log(dz / dw) / (2 * lambda) + 1 / (2000 * dz) + 0 / dw + 1 / (6000 * dw));
    }
};

TEST_F(Problem1Test, DefaultsAndResultsInACommaLocale) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    EXPECT_EQ(Text(w.get(), "Edit2"), "2,5");
    for (const char* label : {"Label4", "Label8", "Label10"}) EXPECT_EQ(Text(w.get(), label), "0");
    Click(w.get(), "Button2");
    long double kl = Kl(50);
    // The label is compared with the formula and then with a literal, so an error shared by Kl and
    // the handler would still show.
    EXPECT_EQ(Text(w.get(), "Label4"), QString::number(double(kl), 'f', 1).replace('.', ','));
    EXPECT_EQ(Text(w.get(), "Label4"), "80,6");
    EXPECT_EQ(Text(w.get(), "Label8"), "1282,4");  // k_l / (π·0.02)
    EXPECT_EQ(Text(w.get(), "Label10"), "16,5");    // 20000 / (15·k_l)
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(Problem1Test, PointLocaleReadsTheSameDefault) {
    LocaleScope locale(QLocale(QLocale::English, QLocale::UnitedStates));
    auto w = Open();
    EXPECT_EQ(Text(w.get(), "Edit2"), "2.5");
    Click(w.get(), "Button2");
    EXPECT_EQ(Text(w.get(), "Label4"), "80.6");
    EXPECT_EQ(Text(w.get(), "Label10"), "16.5");
}

// λ = 400 cuts the wall term from 0.002877 to about 0.00036, so k_l rises to about 86.1 and the
// length falls from 16.5 to about 15.5.
TEST_F(Problem1Test, RaisingLambdaRaisesKAndShortensTheTubes) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    SetText(w.get(), "Edit3", "400");
    Click(w.get(), "Button2");
    long double kl = Kl(400);
    EXPECT_EQ(Text(w.get(), "Label4").toStdString(), FormatFixed(kl, 5, 1, '.'));
    EXPECT_EQ(Text(w.get(), "Label8").toStdString(), FormatFixed(kl / (3.1415926535897932385L * 0.02L), 5, 1, '.'));
    EXPECT_EQ(Text(w.get(), "Label10").toStdString(), FormatFixed(20000 / (15 * kl), 5, 1, '.'));
    EXPECT_GT(Text(w.get(), "Label4").toDouble(), 80.6);
}

// Without a wall the diameters are equal and the wall term is ln 1 / (2λ) = 0 for a λ other than
// zero, so changing λ from its default to 1 must leave Label4 as it was.
TEST_F(Problem1Test, ZeroWallMakesLambdaIrrelevantExceptZero) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    SetText(w.get(), "Edit2", "0");
    Click(w.get(), "Button2");
    QString k1 = Text(w.get(), "Label4");
    SetText(w.get(), "Edit3", "1");
    Click(w.get(), "Button2");
    EXPECT_EQ(Text(w.get(), "Label4"), k1);
    EXPECT_TRUE(watchdog.Take().empty());

    // λ = 0: 0/0 in the wall term, before any label is written.
    SetText(w.get(), "Edit3", "0");
    SetText(w.get(), "Edit7", "7");
    Click(w.get(), "Button2");
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text, "Invalid floating point operation.");
    EXPECT_EQ(Text(w.get(), "Label4"), k1);
}

// The three faults share one window, and each step first repairs the edit that the step before it
// spoiled. They strike at later and later points of the calculation, which shows which labels are
// already written by then.
TEST_F(Problem1Test, FaultsKeepTheLabelsWrittenBefore) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    SetText(w.get(), "Edit3", "0");  // λ = 0 with a wall: division by zero in step 3
    Click(w.get(), "Button2");
    ASSERT_EQ(watchdog.Take().size(), 1u);
    for (const char* label : {"Label4", "Label8", "Label10"}) EXPECT_EQ(Text(w.get(), label), "0");

    SetText(w.get(), "Edit3", "50");
    // The wall is typed in millimetres: 20 − 2·10 = 0.
    SetText(w.get(), "Edit2", "10");  // inner diameter 0: logarithm fails
    Click(w.get(), "Button2");
    ASSERT_EQ(watchdog.Take().size(), 1u);
    EXPECT_EQ(Text(w.get(), "Label4"), "0");

    SetText(w.get(), "Edit2", "2.5");
    SetText(w.get(), "Edit7", "0");  // Δt_m = 0: fails after two labels
    Click(w.get(), "Button2");
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].text, "Floating point division by zero.");
    EXPECT_EQ(Text(w.get(), "Label4"), "80.6");
    EXPECT_EQ(Text(w.get(), "Label8"), "1282.4");
    EXPECT_EQ(Text(w.get(), "Label10"), "0");
}

TEST_F(Problem1Test, TextsThatAreNotNumbersChangeNoLabel) {
    // The comma locale is what makes "2.5" a bad text here, while "1e5000" is well formed but
    // beyond the extended range.
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    Click(w.get(), "Button2");
    ASSERT_EQ(Text(w.get(), "Label4"), "80,6");
    const char* bad[] = {"", " ", "abc", "1,2,3", "1e", "--1", "nan", "inf", "1e5000", "2.5"};
    for (const char* edit : {"Edit1", "Edit5", "Edit8"}) {
        for (const char* text : bad) {
            auto saved = Text(w.get(), edit);
            SetText(w.get(), edit, QString::fromUtf8(text));
            // With 30 in place of 15 the length would be about 8.3, so an unchanged "16,5" proves
            // that nothing was computed.
            SetText(w.get(), "Edit7", "30");  // would change the length if computed
            Click(w.get(), "Button2");
            auto seen = watchdog.Take();
            ASSERT_EQ(seen.size(), 1u) << edit << " = " << text;
            EXPECT_TRUE(seen[0].error);
            // The message starts with the refused text, which differs from case to case, so only
            // its ending is compared.
            EXPECT_TRUE(seen[0].text.endsWith("is not a valid floating point value.")) << seen[0].text.toStdString();
            EXPECT_EQ(Text(w.get(), "Label10"), "16,5");
            SetText(w.get(), edit, saved);
            SetText(w.get(), "Edit7", "15");
        }
    }
}

TEST_F(Problem1Test, EnterComputesAndNothingIsClipped) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    ExpectNoClippedText(w.get());
    auto* ok = qobject_cast<QPushButton*>(Find(w.get(), "Button2"));
    ASSERT_TRUE(ok);
    // Enter is covered through the button's default flag; no key press is sent.
    EXPECT_TRUE(ok->isDefault());
    // The copied text joins caption and value with a tab, and the value is still the opening "0"
    // because nothing has been pressed.
    EXPECT_TRUE(w->ClipboardText().contains("całkowita długość rur wymiennika [m]:\t0"));
}

}  // namespace
}  // namespace r717::test
