/*
 * Drives the window that computes the pressure drop of water in a pipe with bends, and checks its
 * friction and bend table functions directly. A window test opens window 4, types into the edits,
 * clicks Button2, then compares the result labels and the messages the watchdog recorded. Label4
 * holds the drop of the straight pipe, Label8 that of one bend, and Label13 the straight drop plus
 * the number of bends times the bend drop. Texts and labels persist between clicks in one window,
 * so a case that alters an input has to set or restore it before the next one.
 */
#include <QLabel>
#include <QRadioButton>

#include "problem_set/problem4.h"
#include "problem_set/water_flow.h"
#include "tests/problem_set/problem_window.h"
#include "tests/problem_set/water_boundary.h"

namespace r717::test {
namespace {

using Problem4Test = ProblemWindowTest;

// The expected totals rest on four bends by default: 44.61 + 4·0.30 = 45.81 for 90°, 44.61 +
// 4·0.18 = 45.33 for 45° and 44.61 + 4·0.42 = 46.29 for 180°. Label4 stays the same in each row
// because the angle does not enter the straight drop.
TEST_F(Problem4Test, DefaultsForEveryAngleInBothLocales) {
    struct Case {
        const char* radio;
        const char* bend;
        const char* total;
    } cases[] = {
        {"RadioButton2", "0.30", "45.81"},  // 90°, checked at start
        {"RadioButton1", "0.18", "45.33"},  // 45°
        {"RadioButton3", "0.42", "46.29"},  // 180°
    };
    for (const QLocale& loc : {QLocale(QLocale::Polish, QLocale::Poland), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        LocaleScope locale(loc);
        const QChar sep = loc.decimalPoint().at(0);
        auto w = Open(4);
        EXPECT_EQ(w->objectName(), "TForm6");
        EXPECT_TRUE(qobject_cast<QRadioButton*>(Find(w.get(), "RadioButton2"))->isChecked());
        for (const Case& c : cases) {
            Click(w.get(), c.radio);
            Click(w.get(), "Button2");
            EXPECT_EQ(Text(w.get(), "Label4"), QString("44.61").replace('.', sep)) << c.radio;
            EXPECT_EQ(Text(w.get(), "Label8"), QString(c.bend).replace('.', sep)) << c.radio;
            EXPECT_EQ(Text(w.get(), "Label13"), QString(c.total).replace('.', sep)) << c.radio;
        }
        EXPECT_TRUE(watchdog.Take().empty());
    }
}

TEST_F(Problem4Test, DefaultFlowIsInTheBlasiusRange) {
    long double re = problems::WaterReynolds(2, 0.02L, 20).value();
    EXPECT_NEAR(double(re), 40193.3, 0.1);
    // Blasius: 0.3164 / 40193.3^0.25 = 0.3164 / 14.159 = 0.022346.
    EXPECT_NEAR(double(problems::StraightPipeFriction(re).value()), 0.022346, 5e-7);
}

TEST_F(Problem4Test, BendTableCoefficientGivesTheTableAtItsPoints) {
    // Column 0 of a row is the R/D value looked up and columns 1 to 3 hold the coefficients, so a
    // lookup at a tabulated R/D has to return the entry itself.
    for (int row = 0; row < problems::kBendRows; ++row)
        for (int c = 1; c <= 3; ++c)
            EXPECT_NEAR(double(problems::BendTableCoefficient(c, problems::BendTable[row][0]).value()),
                        double(problems::BendTable[row][c]), 1e-15);
}

TEST_F(Problem4Test, RangeLimitsAreAcceptedAndBeyondThemAMessage) {
    LocaleScope locale(QLocale::c());
    auto w = Open(4);
    // With d = 20 mm the accepted radii 15 and 40 lie exactly on the R/D limits 0.75 and 2, while
    // 14.9 gives 0.745 and 40.1 gives 2.005. Each row sets both edits, so the rows do not depend
    // on their order.
    struct Case {
        const char* t;
        const char* radius;  // d = 20 mm
        const char* message; // nullptr: computed
        const char* bend;    // expected Label8 when computed
    } cases[] = {
        {"0", "40", nullptr, nullptr},
        {"200", "40", nullptr, nullptr},
        {"20", "15", nullptr, "1.00"},  // R/D = 0.75: ζ 0.50
        {"20", "40", nullptr, "0.30"},  // R/D = 2: ζ 0.15
        {"-0.01", "40", "Temperatura wody poza zakresem", nullptr},
        {"200.01", "40", "Temperatura wody poza zakresem", nullptr},
        {"20", "14.9", "Stosunek R/D poza zakresem", nullptr},
        {"20", "40.1", "Stosunek R/D poza zakresem", nullptr},
        {"-5", "100", "Temperatura wody poza zakresem", nullptr},  // the temperature is checked first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("t = ") + c.t + ", R = " + c.radius);
        // The marker "x" is no possible result, so a label that was left alone can be told from
        // one rewritten with the same number.
        for (const char* label : {"Label4", "Label8", "Label13"}) w->SetText(label, "x");
        SetText(w.get(), "Edit2", c.t);
        SetText(w.get(), "Edit6", c.radius);
        Click(w.get(), "Button2");
        if (c.message) {
            ExpectMessage(c.message);
            for (const char* label : {"Label4", "Label8", "Label13"}) EXPECT_EQ(Text(w.get(), label), "x");
        } else {
            EXPECT_TRUE(watchdog.Take().empty());
            for (const char* label : {"Label4", "Label8", "Label13"}) EXPECT_NE(Text(w.get(), label), "x");
            if (c.bend) {
                EXPECT_EQ(Text(w.get(), "Label8"), c.bend);
            }
        }
    }
}

TEST_F(Problem4Test, FrictionFormulaChangesExactlyAtTheReynoldsLimits) {
    LocaleScope locale(QLocale::c());
    // Kept as 20 * 0.001L because an exact hit on a limit depends on the last bit: the diameter
    // here has to round as it does in the window.
    const long double d = 20 * 0.001L;
    auto re = [&](long double w) { return problems::WaterReynolds(w, d, 20).value(); };
    // Each length makes the jump between two formulas visible in two decimals. At Re = 2320 the
    // friction factor goes from 64/2320 = 0.0276 to 0.0456, which matches 9.17 against 15.16; at
    // 100000 it only drops from 0.01779 to 0.01763.
    struct Case {
        long double limit;
        const char* length;
        const char* at;     // Label4 with Re exactly at the limit
        const char* below;  // Label4 one step below it
    } cases[] = {
        {2320, "1000", "15.16", "9.17"},     // 0.3164·Re^−0.25 from 2320, 64/Re below
        {100000, "20", "217.92", "219.88"},  // 0.0032 + 0.221·Re^−0.237 from 100000, Blasius below
    };
    auto w = Open(4);
    for (const Case& c : cases) {
        std::string below;
        // Searches near 2 m/s for a velocity text whose Re equals the limit exactly and also
        // returns the text one step lower. Rounding may leave no such velocity, hence the
        // assertion before *at is used.
        auto at = TextHitting(2, c.limit, re, &below);
        ASSERT_TRUE(at) << "no velocity gives Re = " << double(c.limit) << " exactly";
        SetText(w.get(), "Edit4", c.length);
        SetText(w.get(), "Edit1", QString::fromStdString(*at));
        Click(w.get(), "Button2");
        EXPECT_EQ(Text(w.get(), "Label4"), c.at) << "Re = " << double(c.limit) << " at w = " << *at;
        SetText(w.get(), "Edit1", QString::fromStdString(below));
        Click(w.get(), "Button2");
        EXPECT_EQ(Text(w.get(), "Label4"), c.below) << "Re just below " << double(c.limit);
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(Problem4Test, AngleChangesOnlyTheBendAndNoBendsLeaveTheStraightDrop) {
    LocaleScope locale(QLocale::c());
    auto w = Open(4);
    SetText(w.get(), "Edit5", "0");
    Click(w.get(), "Button2");
    // With zero bends the total has nothing to add to the straight drop, yet Label8 still shows
    // the drop of a single bend.
    EXPECT_EQ(Text(w.get(), "Label13"), Text(w.get(), "Label4"));
    EXPECT_EQ(Text(w.get(), "Label8"), "0.30");
    SetText(w.get(), "Edit5", "2.5");  // a fraction of a bend is accepted
    Click(w.get(), "RadioButton3");
    Click(w.get(), "Button2");
    EXPECT_EQ(Text(w.get(), "Label4"), "44.61");
    EXPECT_EQ(Text(w.get(), "Label8"), "0.42");
    EXPECT_EQ(Text(w.get(), "Label13"), "45.66");  // 44.611 + 2.5·0.419
}

TEST_F(Problem4Test, FaultsChangeNoLabel) {
    LocaleScope locale(QLocale::c());
    auto w = Open(4);
    Click(w.get(), "Button2");
    for (const char* edit : {"Edit1", "Edit3"}) {  // velocity or diameter 0: 64/Re with Re = 0
        // The saved text goes back at the end of the pass, so the diameter case runs with a valid
        // velocity and its fault comes from the diameter alone.
        QString saved = Text(w.get(), edit);
        SetText(w.get(), edit, "0");
        Click(w.get(), "Button2");
        ExpectError("Floating point division by zero.");
        EXPECT_EQ(Text(w.get(), "Label4"), "44.61");
        EXPECT_EQ(Text(w.get(), "Label8"), "0.30");
        EXPECT_EQ(Text(w.get(), "Label13"), "45.81");
        SetText(w.get(), edit, saved);
    }
}

// A velocity of ±1e300 m/s squares to about 1e600 Pa, beyond the range of
// double precision: an overflow, not a label reading "1,5971E+600".
TEST_F(Problem4Test, ResultBeyondDoublePrecisionIsAnOverflow) {
    LocaleScope locale(QLocale::c());
    auto w = Open(4);
    Click(w.get(), "Button2");
    // The bend's drop v²·ζ·ρ/2 overflows in both directions; the straight
    // sections' drop only for +1e300 (for -1e300 the laminar 64/Re is
    // negative and tiny).
    for (const char* v : {"1e300", "-1e300"}) {
        SetText(w.get(), "Edit1", v);
        Click(w.get(), "Button2");
        // Label8 and Label13 must keep the results of the first click for both signs.
        ExpectError("Floating point overflow.");
        EXPECT_EQ(Text(w.get(), "Label8"), "0.30") << v;
        EXPECT_EQ(Text(w.get(), "Label13"), "45.81") << v;
    }
    // The last pass was -1e300, where 64/Re falls as 1/v, so the drop grows with v instead of v²
    // and still fits a double. Label4 is therefore written before the bend's overflow stops the
    // calculation.
    EXPECT_EQ(Text(w.get(), "Label4"), "-1.5894E+300");
    SetText(w.get(), "Edit1", "1e150");  // about 1e300 kPa: still shown
    Click(w.get(), "Button2");
    EXPECT_TRUE(watchdog.Take().empty());
    EXPECT_EQ(Text(w.get(), "Label4"), "1.5971E+300");
}

TEST_F(Problem4Test, TextsThatAreNotNumbersChangeNoLabel) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open(4);
    Click(w.get(), "Button2");
    // All inputs are read before the checks: a bad text is reported even
    // with a temperature out of range.
    SetText(w.get(), "Edit2", "500");
    // Edit2 is left out here because it holds the out-of-range 500; it gets its own check once it
    // is back at 20.
    ExpectBadInputsRefused(w.get(), {"Edit1", "Edit3", "Edit4", "Edit5", "Edit6"}, {"Label4", "Label8", "Label13"});
    SetText(w.get(), "Edit2", "20");
    ExpectBadInputsRefused(w.get(), {"Edit2"}, {"Label4", "Label8", "Label13"});
}

TEST_F(Problem4Test, RangeHintIsARedWarningBesideTheTemperature) {
    auto w = Open(4);
    // The label is looked up by its text, so without this flag the test would pass when no label
    // carries the hint.
    bool found = false;
    for (auto* label : w->findChildren<QLabel*>())
        if (label->text() == "Temperatura wody w zakresie 0 : 200 [°C]") {
            found = true;
            EXPECT_TRUE(label->font().bold());
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::red));
        }
    EXPECT_TRUE(found);
}

}  // namespace
}  // namespace r717::test
