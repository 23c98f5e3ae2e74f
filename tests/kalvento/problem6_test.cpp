// Problem 6 through its handler: the overall heat transfer coefficient of a
// flooded evaporator, with the heat flux found by Newton's method from the
// heat balance q^0.6/37.72 + q·R = Δθ.
#include <chrono>
#include <cmath>

#include "common/number_text.h"
#include "kalvento/problem6.h"
#include "tests/kalvento/problem_window.h"

namespace r717::test {
namespace {

// R of the default evaporator: d_w 25 mm, d_z 30 mm, λ 50, α_s 2500.
const long double kDefaultR = 0.03L * std::log(0.03L / 0.025L) / 100 + 0.03L / (2500 * 0.025L);

// The residual is the balance of the temperature drops, and the divisor its
// derivative: the boiling film's drop q/α_a = q^0.6/37.72 is what the
// residual adds to q·R.
TEST(Problem6, ResidualIsTheHeatBalanceAndTheDivisorItsDerivative) {
    for (long double q : {50.0L, 3137.97L, 1e6L}) {
        const long double alpha = 37.72L * std::pow(q, 0.4L);
        EXPECT_NEAR(double(kalvento::HeatFluxResidual(q, kDefaultR, 5).value()), double(q / alpha + q * kDefaultR - 5),
                    1e-12 * double(q / alpha + q * kDefaultR + 5));
        const long double h = q * 1e-7L;
        const long double numeric = (kalvento::HeatFluxResidual(q + h, kDefaultR, 5).value() -
                                     kalvento::HeatFluxResidual(q - h, kDefaultR, 5).value()) /
                                    (2 * h);
        EXPECT_NEAR(double(kalvento::HeatFluxSlope(q, kDefaultR).value()), double(numeric), 1e-9 * double(numeric));
    }
    // The first iterate lies at or below the root.
    EXPECT_LE(kalvento::HeatFluxResidual(kalvento::HeatFluxStart(kDefaultR, 5), kDefaultR, 5), 0);
}

TEST(Problem6, DefaultNewtonIterationTakesFiveSteps) {
    EXPECT_NEAR(double(kDefaultR), 0.000534696, 5e-10);
    int growing = 0;
    kalvento::HeatFluxIteration it = kalvento::IterateHeatFlux(kDefaultR, 5, [&] { ++growing; });
    EXPECT_TRUE(it.converged);
    EXPECT_EQ(growing, 0);
    ASSERT_EQ(it.steps.size(), 5u);
    EXPECT_NEAR(double(it.steps[0].value()), 1117.389, 0.0005);
    EXPECT_NEAR(double(it.steps[1].value()), 66.7478, 0.00005);
    EXPECT_NEAR(double(it.steps[2].value()), 0.157308, 0.0000005);
    EXPECT_NEAR(double(it.steps[3].value()), 8.564e-7, 0.0005e-7);
    EXPECT_LT(it.steps[4].value(), 1e-12L);
    EXPECT_NEAR(double(it.q.value()), 3137.97098, 0.000005);
    EXPECT_NEAR(double(kalvento::HeatFluxResidual(it.q, kDefaultR, 5).value()), 0, 1e-15);
    // Resistances in series: k = q/Δθ is 1/(1/α_a + R), below α_a.
    const long double k = it.q.value() / 5;
    const long double alpha = 37.72L * std::pow(it.q.value(), 0.4L);
    EXPECT_NEAR(double(k), double(1 / (1 / alpha + kDefaultR)), 1e-9);
    EXPECT_LT(k, alpha);
}

TEST(Problem6, WorkedResultsInBothLocales) {
    struct Case {
        char sep;
        const char* lambda;
        const char* k;
        const char* alpha;
    } cases[] = {{',', "50", "627,6", "944,6"}, {'.', "50", "627.6", "944.6"},
                 {',', "10", "530,2", "883,0"}, {'.', "1", "205.3", "604.2"}};
    for (const Case& c : cases) {
        RecordingWindow w = OpenProblem(6, c.sep);
        EXPECT_EQ(w.Description().className, "TForm7");
        EXPECT_EQ(w.Text("Edit6"), c.sep == ',' ? "2,5" : "2.5");
        w.Type("Edit4", c.lambda);
        w.Press();
        EXPECT_EQ(w.Text("Label4"), c.k) << "λ = " << c.lambda;
        EXPECT_EQ(w.Text("Label8"), c.alpha) << "λ = " << c.lambda;
        EXPECT_TRUE(w.Take().empty());
    }
}

// A heat flux so large that one step of Newton's method swings by a unit of
// the last place, above the tolerance: the bound ends the iteration with
// one message, and the results stay as they were.
TEST(Problem6, IterationThatNeverSettlesEndsWithOneMessageAndLeavesTheResults) {
    RecordingWindow w = OpenProblem(6, '.');
    w.Press();
    ASSERT_EQ(w.Text("Label4"), "627.6");
    // Without a wall R = 1/α_s = 1e-12, Δθ = 10⁶ K: q near 4e12 W/m².
    w.Type("Edit2", "999990");
    w.Type("Edit3", "1e12");
    w.Type("Edit6", "0");
    auto start = std::chrono::steady_clock::now();
    w.Press();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ExpectMessage(w, "Proces iteracyjny jest rozbieżny");
    EXPECT_EQ(w.Text("Label4"), "627.6");
    EXPECT_EQ(w.Text("Label8"), "944.6");

    kalvento::HeatFluxIteration it = kalvento::IterateHeatFlux(1e-12L, 1e6L, nullptr);
    EXPECT_FALSE(it.converged);
    EXPECT_EQ(it.steps.size(), size_t(kalvento::kHeatFluxMaxSteps));
}

// A temperature difference so small that q itself lies below the step
// tolerance: the steps settle before the balance holds. Settled steps there
// are no solution: the divergence message, and the results stay as they were.
TEST(Problem6, StepsSettledBeforeTheBalanceHoldsAreNoResult) {
    RecordingWindow w = OpenProblem(6, '.');
    w.Press();
    ASSERT_EQ(w.Text("Label4"), "627.6");
    w.Type("Edit2", "-9.999999");
    w.Press();
    ExpectMessage(w, "Proces iteracyjny jest rozbieżny");
    EXPECT_EQ(w.Text("Label4"), "627.6");
    EXPECT_EQ(w.Text("Label8"), "944.6");
}

TEST(Problem6, GrowingStepThatStillConvergesShowsOneMessageAndWritesResults) {
    // Δθ = 10⁸ K: the first step exceeds the starting "smallest step" 10¹⁰.
    int growing = 0;
    kalvento::HeatFluxIteration it = kalvento::IterateHeatFlux(kDefaultR, 1e8L, [&] { ++growing; });
    ASSERT_TRUE(it.converged);
    EXPECT_EQ(growing, 1);

    RecordingWindow w = OpenProblem(6, '.');
    w.Type("Edit2", "99999990");
    w.Press();
    ExpectMessage(w, "Proces iteracyjny jest rozbieżny");
    EXPECT_EQ(w.Text("Label4"), FormatFixed((it.q / 1e8L).value(), 5, 1, '.'));
    EXPECT_EQ(w.Text("Label8"), FormatFixed((37.72L * PowerZeroSafe(it.q, 0.4L)).value(), 5, 1, '.'));
}

TEST(Problem6, TextsThatAreNotNumbersChangeNoLabel) {
    RecordingWindow w = OpenProblem(6, ',');
    w.Press();
    ExpectBadInputsRefused(w, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}, {"Label4", "Label8"});
}

}  // namespace
}  // namespace r717::test
