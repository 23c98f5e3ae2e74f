/*
 * Checks Problem 10, which finds the outlet temperature of air in contact with water, on two
 * levels. The moist-air formulas, the outlet line and the bisection are called directly and
 * compared with worked numbers, while the other tests drive a real window. There a test sets the
 * locale, opens the window, fills Edit1 to Edit4, clicks Button2 and reads Label4 and Label7, and
 * the watchdog collects the messages shown meanwhile. Taking the messages empties the watchdog, so
 * a loop has to take them after each press for its count to be right.
 */
#include <cmath>
#include <memory>

#include "common/ui/calc_window.h"
#include "problem_set/problem10.h"
#include "problem_set/problems.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

using problems::HumidAirEnthalpy;
using problems::HumidityRatio;

// Results lists the factor (Label4) before the outlet temperature (Label7), and the expected lists
// below rely on that order.
class Problem10Test : public UiTest {
protected:
    std::unique_ptr<ui::CalcWindow> Open() { return std::make_unique<ui::CalcWindow>(problems::MakeProblem10()); }
    static QStringList Results(QWidget* w) { return {Text(w, "Label4"), Text(w, "Label7")}; }
    // Sets all four edits, so a case does not depend on what the one before it typed. The
    // humidities are in percent: "70" here is the 0.7 of the direct calls.
    static void Inputs(QWidget* w, const char* t1, const char* phi1, const char* phi2, const char* tw) {
        SetText(w, "Edit1", t1);
        SetText(w, "Edit2", phi1);
        SetText(w, "Edit3", phi2);
        SetText(w, "Edit4", tw);
    }
};

TEST(Problem10MoistAir, WorkedValues) {
    // x = 0.622·p_s/(101325 − p_s) at φ = 1 gives back p_s.
    Real x20 = HumidityRatio(20, 1);
    EXPECT_NEAR((101325 * x20 / (0.622L + x20)).value(), 2330.18L, 0.005L);
    Real x0 = HumidityRatio(0, 1);
    EXPECT_NEAR((101325 * x0 / (0.622L + x0)).value(), 610.7L, 1e-12L);  // exactly 610.7 at 0 °C
    EXPECT_NEAR(HumidityRatio(25, 0.7L).value(), 0.0138262L, 5e-8L);
    EXPECT_NEAR(HumidAirEnthalpy(25, 0.7L).value(), 60.3827L, 5e-5L);
    EXPECT_NEAR(HumidAirEnthalpy(32, 1).value(), 109.6034L, 5e-5L);
    EXPECT_NEAR(HumidityRatio(32, 1).value(), 0.0302181L, 5e-8L);
}

TEST(Problem10Bisection, DefaultCaseTakesTenStepsToTheExactMidpoint) {
    Real hs = HumidAirEnthalpy(32, 1), xs = HumidityRatio(32, 1);
    Real h1 = HumidAirEnthalpy(25, 0.7L), x1 = HumidityRatio(25, 0.7L);
    // The line joins the saturated state at the water temperature (32 °C) to the inlet state (25
    // °C, 70 %). Its last two members are the slopes over humidity ratio, 49.22 / 0.016392 ≈ 3003,
    // and over temperature, 49.22 / 7 ≈ 7.03; both are positive because numerator and denominator
    // are both negative.
    problems::OutletLine line{0.9L, 32, hs, xs, (h1 - hs) / (x1 - xs), (h1 - hs) / (25 - 32)};
    EXPECT_NEAR(line.K1.value(), 3002.76L, 0.005L);
    auto b = problems::BisectOutletTemperature(25, 32, [&](Real t) { return line.HxLineResidual(t); });
    ASSERT_TRUE(b.found);
    EXPECT_EQ(b.steps, 10);
    // The tenth midpoint lies on a grid of 7/1024 above 25: 25 + 535·7/1024. Nine halvings would
    // leave a width of 7/512 ≈ 0.0137, still above 0.01.
    EXPECT_EQ(b.outlet.value(), 28.6572265625L);
    EXPECT_EQ(b.width.value(), 7.0L / 1024);  // 0.0068 < 0.01
}

TEST(Problem10Bisection, ValuesAreHeldTo40Bits) {
    EXPECT_EQ(problems::ReducedPrecision(1).value(), 1.0L);
    EXPECT_EQ(problems::ReducedPrecision(0).value(), 0.0L);
    long double third = problems::ReducedPrecision(1.0L / 3).value();
    EXPECT_NE(third, 1.0L / 3);
    // The leading bit of 1/3 is worth 2^-2, so the 40th is worth 2^-41: the error must stay below
    // that unit, and scaling by 2^41 must give a whole number.
    EXPECT_LT(std::fabs(third - 1.0L / 3), std::ldexp(1.0L, -41));
    EXPECT_EQ(std::ldexp(third, 41), std::nearbyint(std::ldexp(third, 41)));  // 40 significant bits
    EXPECT_EQ(problems::ReducedPrecision(-1.0L / 3).value(), -third);
    // A residual that never drops below the tolerance: the width decides,
    // 1/128 < 0.01 after seven midpoints.
    int calls = 0;
    auto b = problems::BisectOutletTemperature(0, 1, [&](Real t) {
        ++calls;
        return t < 0.3L ? Real(-1) : Real(1);
    });
    ASSERT_TRUE(b.found);
    EXPECT_EQ(b.steps, 7);
    // Seven midpoints and the two ends of the bracket.
    EXPECT_EQ(calls, 9);
    // The midpoints run 0.5, 0.25, 0.375, 0.3125, 0.28125, 0.296875, 0.3046875, closing in on the
    // jump at 0.3.
    EXPECT_EQ(b.outlet.value(), 0.3046875L);
    // t + 1 is positive at both ends of [0, 1], so there is no sign change to halve towards.
    EXPECT_FALSE(problems::BisectOutletTemperature(0, 1, [](Real t) { return t + 1; }).found);

    // Far from 0 the neighbouring 40-bit values lie 1/32 apart: after five
    // halvings the ends are neighbours, the sixth midpoint is one of them,
    // and the bisection stops there instead of repeating it for ever.
    const long double far = std::ldexp(1.0L, 34);
    auto stuck = problems::BisectOutletTemperature(far, far + 1, [&](Real t) {
        return t < far + 0.3L ? Real(-1) : Real(1);
    });
    ASSERT_TRUE(stuck.found);
    EXPECT_EQ(stuck.steps, 6);
    // At 2^34 the last of 40 bits is worth 2^-5, which is wider than 0.01, so the width test alone
    // could not end this search.
    EXPECT_EQ(stuck.width.value(), 1.0L / 32);
}

struct WorkedCase {
    const char* t1;
    const char* phi1;
    const char* phi2;
    const char* tw;
    QStringList shown;  // Label4, Label7 in a comma locale
};

TEST_F(Problem10Test, WorkedResults) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    EXPECT_EQ(Results(w.get()), QStringList({"0", "0"}));
    // Water at 22 °C is colder than the air but still above the wet-bulb limit, which 20 °C
    // violates in the message test below, so the second case computes.
    const WorkedCase cases[] = {
        {"25", "70", "90", "32", {"7,08", "28,66"}},  // heated, [25, 32], ten steps
        {"25", "70", "90", "22", {"1,31", "22,91"}},  // cooled, [22.01, 25]
        {"35", "70", "90", "32", {"3,65", "32,92"}},  // cooled, [32.01, 35]
    };
    for (const auto& c : cases) {
        Inputs(w.get(), c.t1, c.phi1, c.phi2, c.tw);
        Click(w.get(), "Button2");
        EXPECT_EQ(Results(w.get()), c.shown) << c.t1 << " " << c.tw;
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

struct MessageCase {
    const char* t1;
    const char* phi2;
    const char* tw;
    const char* message;
};

// The first press with the defaults fills both labels, so the zeros found afterwards must have
// been written by the handler and are not the window's opening text.
TEST_F(Problem10Test, LimitCasesShowTheirMessageAndZeroBothResults) {
    LocaleScope locale(QLocale::c());
    const char* equal = "Jednakowe wartości temperatury powietrza i wody - przypadek graniczny";
    const char* wetBulb = "Temperatura wody niższa od temperatury termometru mokrego powietrza na wlocie";
    const MessageCase cases[] = {
        {"25", "90", "25", equal},
        {"25", "90", "20", wetBulb},
        {"25", "90", "18", wetBulb},
        {"25", "50", "32", equal},  // no sign change of the residual over [25, 32]
    };
    for (const auto& c : cases) {
        auto w = Open();
        Click(w.get(), "Button2");
        ASSERT_EQ(Results(w.get()), QStringList({"7.08", "28.66"}));
        Inputs(w.get(), c.t1, "70", c.phi2, c.tw);
        Click(w.get(), "Button2");
        auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u) << c.tw;
        // These are messages of the handler itself, not faults of the arithmetic.
        EXPECT_FALSE(seen[0].error);
        EXPECT_EQ(seen[0].text, QString::fromUtf8(c.message));
        EXPECT_EQ(Results(w.get()), QStringList({"0", "0"})) << c.tw;
    }
}

TEST_F(Problem10Test, FaultAfterTheOutletTemperatureKeepsItAndLeavesTheFactor) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    Click(w.get(), "Button2");
    // Outlet enthalpy above the saturated one: logarithm of a negative ratio.
    Inputs(w.get(), "20", "25", "60", "10");
    Click(w.get(), "Button2");
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text, "Invalid floating point operation.");
    // Label7 moves from 28.66 to 14.11 while Label4 keeps the 7.08 of the first press: the outlet
    // temperature is written before the logarithm for the factor is taken.
    EXPECT_EQ(Results(w.get()), QStringList({"7.08", "14.11"}));
}

// "2.5" is refused only because the locale's separator is the comma. Each text is put back
// afterwards, so one edit at a time is wrong and the message must quote that one.
TEST_F(Problem10Test, BadTextsChangeNoLabel) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open();
    Click(w.get(), "Button2");
    for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
        for (const char* text : {"", "x", "2.5", "1e"}) {
            QString saved = Text(w.get(), edit);
            SetText(w.get(), edit, text);
            Click(w.get(), "Button2");
            auto seen = watchdog.Take();
            ASSERT_EQ(seen.size(), 1u) << edit << " = " << text;
            EXPECT_TRUE(seen[0].error);
            EXPECT_EQ(seen[0].text, QString("'%1' is not a valid floating point value.").arg(text));
            EXPECT_EQ(Results(w.get()), QStringList({"7,08", "28,66"}));
            SetText(w.get(), edit, saved);
        }
    }
}

TEST_F(Problem10Test, FarInletTemperatureEndsWhenTheBracketCannotBeHalved) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    // The zero lies near -9.7e9 °C, where neighbouring 40-bit values are
    // 1/64 K apart: the width never drops below 0.01.
    Inputs(w.get(), "-1e10", "70", "90", "32");
    Click(w.get(), "Button2");
    auto seen = watchdog.Take();
    // No message is expected; one that does appear is reported with its text, which a bare count
    // would hide.
    for (auto& s : seen) ADD_FAILURE() << s.text.toStdString();
    EXPECT_EQ(Results(w.get()), QStringList({"1.01", "-9.7115E+9"}));
}

TEST_F(Problem10Test, SizeableCentredWindowWithMaximiseButton) {
    LocaleScope locale(QLocale::c());
    auto w = Open();
    EXPECT_EQ(w->objectName(), "TForm14");
    EXPECT_EQ(w->windowTitle(), "Problem nr 10");
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Equal minimum and maximum sizes would fix the window's size.
    EXPECT_NE(w->minimumSize(), w->maximumSize());
    ExpectNoClippedText(w.get());
}

}  // namespace
}  // namespace r717::test
