// Problem 3 through its handler: the heat transfer area of a cross-flow
// exchanger with the mean temperature difference read from the chart. (The
// picture of the exchanger is checked in windows_test.cpp.)
#include <cmath>

#include "kalvento/problem3.h"
#include "tests/kalvento/problem_window.h"

namespace r717::test {
namespace {

TEST(Problem3, DefaultsLieOnTheChartInBothLocales) {
    struct Case {
        char sep;
        const char* dtm;
        const char* area;
    } cases[] = {{',', "6,20", "6,72"}, {'.', "6.20", "6.72"}};
    for (const Case& c : cases) {
        RecordingWindow w = OpenProblem(3, c.sep);
        EXPECT_EQ(w.Description().className, "TForm19");
        w.Press();
        EXPECT_EQ(w.Text("Label10"), c.dtm);   // P₁ = 0.5, P₂ = 0.2: θ = 0.62
        EXPECT_EQ(w.Text("Label11"), c.area);  // 50000 / (1200·6.2)
        EXPECT_TRUE(w.Take().empty());
    }
}

TEST(Problem3, CapacityChangesOnlyTheArea) {
    RecordingWindow w = OpenProblem(3, '.');
    for (auto [capacity, area] : {std::pair{"100", "13.44"}, {"25", "3.36"}}) {
        w.Type("Edit6", capacity);
        w.Press();
        EXPECT_EQ(w.Text("Label10"), "6.20");
        EXPECT_EQ(w.Text("Label11"), area);
    }
}

// With t₁₁ = 0 and t₂₁ = −10 the ratios are P₁ = −t₁₂/10 and P₂ = (t₂₂ + 10)/10,
// and Δt_m = 10·θ.
TEST(Problem3, ChartPointsAndColumnInterpolation) {
    RecordingWindow w = OpenProblem(3, '.');
    w.Type("Edit1", "0");
    w.Type("Edit3", "-10");
    struct Case {
        const char* t12;
        const char* t22;
        const char* dtm;
    } cases[] = {
        {"0", "-10", "10.00"},   // P₁ 0, P₂ 0: θ 1
        {"-3", "-3", "4.30"},    // P₁ 0.3, P₂ 0.7: θ 0.43
        {"-6", "-9", "6.00"},    // P₁ 0.6, P₂ 0.1: θ 0.60 (not the 0.61 of the row above)
        {"-9", "0", "0.20"},     // P₁ 0.9, P₂ 1.0: the last column
        {"-1", "-1", "3.40"},    // P₁ 0.1, P₂ 0.9: θ 0.34
        {"-5", "-7.6", "6.00"},  // P₂ 0.24: 0.62 − (0.62 − 0.57)·0.4 = 0.60
        {"-5", "-7.5", "5.95"},  // P₂ 0.25: halfway between 0.62 and 0.57
        {"-5", "-0.5", "1.35"},  // P₂ 0.95: halfway between 0.17 and 0.10
    };
    for (const Case& c : cases) {
        w.Type("Edit2", c.t12);
        w.Type("Edit4", c.t22);
        w.Press();
        EXPECT_EQ(w.Text("Label10"), c.dtm) << "t12 = " << c.t12 << ", t22 = " << c.t22;
    }
    EXPECT_TRUE(w.Take().empty());
}

TEST(Problem3, BothColumnBranchesAgreeAtAColumn) {
    // Just below a multiple of 0.1 the column search takes the interpolating
    // branch with a weight of 1; the result must match the column itself.
    for (int column = 1; column <= 10; ++column) {
        long double p2 = column / 10.0L;
        long double below = std::nextafter(p2, 0.0L);
        for (long double p1 : {0.0L, 0.15L, 0.5L, 0.73L, 1.0L}) {
            long double on = kalvento::CrossFlowTheta(p1, p2).value();
            EXPECT_NEAR(kalvento::CrossFlowTheta(p1, below).value(), on, 1e-15L)
                << "P1 " << double(p1) << " P2 " << double(p2);
            EXPECT_NEAR(on, kalvento::CrossFlowFactor(column + 1, p1).value(), 1e-18L);
        }
    }
    EXPECT_EQ(kalvento::CrossFlowTheta(0.5L, 1.0L).value(), 0.10L);
}

TEST(Problem3, RatiosOutsideTheChartGiveTheRangeMessage) {
    RecordingWindow w = OpenProblem(3, '.');
    w.Press();
    const char* warm = "Zmienna poza zakresem: temperatura czynnika cieplejszego na wylocie -20 … -10 °C.";
    const char* cold = "Zmienna poza zakresem: temperatura czynnika zimniejszego na wylocie -20 … -10 °C.";
    struct Case {
        const char* t12;
        const char* t22;
        const char* message;
    } cases[] = {
        {"-9", "-18", warm},   // warmer fluid heated: P₁ < 0
        {"-21", "-18", warm},  // warmer fluid below the colder inlet: P₁ > 1
        {"-15", "-21", cold},  // colder fluid cooled: P₂ < 0
        {"-15", "-9", cold},   // colder fluid above the warmer inlet: P₂ > 1
        {"-21", "-9", warm},   // both: the warmer fluid's is named
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("t12 = ") + c.t12 + ", t22 = " + c.t22);
        w.Type("Edit2", c.t12);
        w.Type("Edit4", c.t22);
        w.Press();
        ExpectMessage(w, c.message);
        EXPECT_EQ(w.Text("Label10"), "6.20");
        EXPECT_EQ(w.Text("Label11"), "6.72");
    }
}

TEST(Problem3, TextsThatAreNotNumbersChangeNoLabel) {
    RecordingWindow w = OpenProblem(3, '.');
    w.Press();
    ExpectBadInputsRefused(w, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}, {"Label10", "Label11"});
}

}  // namespace
}  // namespace r717::test
