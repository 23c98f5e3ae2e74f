// Problem 10 through its handler: the heat-transfer intensification factor
// of the air in an evaporative condenser, with the outlet air temperature
// found by bisection. (The sizeable window with its maximise button is
// checked in windows_test.cpp.)
#include <cmath>

#include "common/number_text.h"
#include "kalvento/problem10.h"
#include "tests/kalvento/problem_window.h"

namespace r717::test {
namespace {

using kalvento::HumidAirEnthalpy;
using kalvento::HumidityRatio;

std::vector<std::string> Results(RecordingWindow& w) { return Texts(w, {"Label4", "Label7"}); }

void Inputs(RecordingWindow& w, const char* t1, const char* phi1, const char* phi2, const char* tw) {
    w.Type("Edit1", t1);
    w.Type("Edit2", phi1);
    w.Type("Edit3", phi2);
    w.Type("Edit4", tw);
}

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
    kalvento::OutletLine line{0.9L, 32, hs, xs, (h1 - hs) / (x1 - xs), (h1 - hs) / (25 - 32)};
    EXPECT_NEAR(line.K1.value(), 3002.76L, 0.005L);
    auto b = kalvento::BisectOutletTemperature(25, 32, [&](Real t) { return line.HxLineResidual(t); });
    ASSERT_TRUE(b.found);
    EXPECT_EQ(b.steps, 10);
    EXPECT_EQ(b.outlet.value(), 28.6572265625L);
    EXPECT_EQ(b.width.value(), 7.0L / 1024);  // 0.0068 < 0.01
}

TEST(Problem10Bisection, ValuesAreHeldTo40Bits) {
    EXPECT_EQ(kalvento::ReducedPrecision(1).value(), 1.0L);
    EXPECT_EQ(kalvento::ReducedPrecision(0).value(), 0.0L);
    long double third = kalvento::ReducedPrecision(1.0L / 3).value();
    EXPECT_NE(third, 1.0L / 3);
    EXPECT_LT(std::fabs(third - 1.0L / 3), std::ldexp(1.0L, -41));
    EXPECT_EQ(std::ldexp(third, 41), std::nearbyint(std::ldexp(third, 41)));  // 40 significant bits
    EXPECT_EQ(kalvento::ReducedPrecision(-1.0L / 3).value(), -third);
    // A residual that never drops below the tolerance: the width decides,
    // 1/128 < 0.01 after seven midpoints.
    int calls = 0;
    auto b = kalvento::BisectOutletTemperature(0, 1, [&](Real t) {
        ++calls;
        return t < 0.3L ? Real(-1) : Real(1);
    });
    ASSERT_TRUE(b.found);
    EXPECT_EQ(b.steps, 7);
    EXPECT_EQ(calls, 9);
    EXPECT_EQ(b.outlet.value(), 0.3046875L);
    EXPECT_FALSE(kalvento::BisectOutletTemperature(0, 1, [](Real t) { return t + 1; }).found);

    // Far from 0 the neighbouring 40-bit values lie 1/32 apart: after five
    // halvings the ends are neighbours, the sixth midpoint is one of them,
    // and the bisection stops there instead of repeating it for ever.
    const long double far = std::ldexp(1.0L, 34);
    auto stuck = kalvento::BisectOutletTemperature(far, far + 1, [&](Real t) {
        return t < far + 0.3L ? Real(-1) : Real(1);
    });
    ASSERT_TRUE(stuck.found);
    EXPECT_EQ(stuck.steps, 6);
    EXPECT_EQ(stuck.width.value(), 1.0L / 32);
}

TEST(Problem10, WorkedResults) {
    RecordingWindow w = OpenProblem(10, ',');
    EXPECT_EQ(w.Description().className, "TForm14");
    EXPECT_EQ(w.Description().caption, "Problem nr 10");
    EXPECT_EQ(Results(w), std::vector<std::string>({"0", "0"}));
    const struct {
        const char* t1;
        const char* phi1;
        const char* phi2;
        const char* tw;
        std::vector<std::string> shown;  // Label4, Label7 in a comma locale
    } cases[] = {
        {"25", "70", "90", "32", {"7,08", "28,66"}},  // heated, [25, 32], ten steps
        {"25", "70", "90", "22", {"1,31", "22,91"}},  // cooled, [22.01, 25]
        {"35", "70", "90", "32", {"3,65", "32,92"}},  // cooled, [32.01, 35]
    };
    for (const auto& c : cases) {
        Inputs(w, c.t1, c.phi1, c.phi2, c.tw);
        w.Press();
        EXPECT_EQ(Results(w), c.shown) << c.t1 << " " << c.tw;
    }
    EXPECT_TRUE(w.Take().empty());
}

TEST(Problem10, LimitCasesShowTheirMessageAndZeroBothResults) {
    const char* equal = "Jednakowe wartości temperatury powietrza i wody - przypadek graniczny";
    const char* wetBulb = "Temperatura wody niższa od temperatury termometru mokrego powietrza na wlocie";
    const struct {
        const char* t1;
        const char* phi2;
        const char* tw;
        const char* message;
    } cases[] = {
        {"25", "90", "25", equal},
        {"25", "90", "20", wetBulb},
        {"25", "90", "18", wetBulb},
        {"25", "50", "32", equal},  // no sign change of the residual over [25, 32]
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tw);
        RecordingWindow w = OpenProblem(10, '.');
        w.Press();
        ASSERT_EQ(Results(w), std::vector<std::string>({"7.08", "28.66"}));
        Inputs(w, c.t1, "70", c.phi2, c.tw);
        w.Press();
        if (c.message == wetBulb) {
            // The message gives the two enthalpies it compared.
            const long double tw = std::stold(c.tw);
            const std::string hs = FormatFixed(kalvento::HumidAirEnthalpy(tw, 1).value(), 7, 2, '.');
            ExpectMessage(w, std::string(wetBulb) + ": entalpia powietrza na wlocie h₁ = 60.38 kJ/kg nie jest "
                                                    "mniejsza od entalpii powietrza nasyconego w temperaturze wody (" +
                                 FormatFixed(tw, 7, 2, '.') + " °C) hₛ = " + hs + " kJ/kg");
            EXPECT_LT(std::stold(hs), 60.38L);
        } else {
            ExpectMessage(w, c.message);
        }
        EXPECT_EQ(Results(w), std::vector<std::string>({"0", "0"}));
    }
}

TEST(Problem10, FaultAfterTheOutletTemperatureKeepsItAndLeavesTheFactor) {
    RecordingWindow w = OpenProblem(10, '.');
    w.Press();
    // Outlet enthalpy above the saturated one: logarithm of a negative ratio.
    Inputs(w, "20", "25", "60", "10");
    w.Press();
    ExpectError(w, "Działanie niewykonalne (np. logarytm lub pierwiastek liczby ujemnej albo 0/0) — sprawdź wpisane dane.");
    EXPECT_EQ(Results(w), std::vector<std::string>({"7.08", "14.11"}));
}

TEST(Problem10, BadTextsChangeNoLabel) {
    RecordingWindow w = OpenProblem(10, ',');
    w.Press();
    for (const char* edit : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
        for (const char* text : {"", "x", "2.5", "1e"}) {
            SCOPED_TRACE(std::string(edit) + " = " + text);
            const std::string saved = w.Text(edit);
            w.Type(edit, text);
            w.Press();
            ExpectNotANumber(w, edit, text);
            EXPECT_EQ(Results(w), std::vector<std::string>({"7,08", "28,66"}));
            w.Type(edit, saved);
        }
    }
}

TEST(Problem10, FarInletTemperatureEndsWhenTheBracketCannotBeHalved) {
    RecordingWindow w = OpenProblem(10, '.');
    // The zero lies near -9.7e9 °C, where neighbouring 40-bit values are
    // 1/64 K apart: the width never drops below 0.01.
    Inputs(w, "-1e10", "70", "90", "32");
    w.Press();
    for (const auto& seen : w.Take()) ADD_FAILURE() << seen.text;
    EXPECT_EQ(Results(w), std::vector<std::string>({"1.01", "-9.7115E+9"}));
}

}  // namespace
}  // namespace r717::test
