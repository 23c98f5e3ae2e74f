// Problem 6 through its handler: the overall heat transfer coefficient of a
// flooded evaporator, with the heat flux found by iteration.
#include <chrono>
#include <cmath>

#include "common/number_text.h"
#include "kalvento/problem6.h"
#include "tests/kalvento/problem_window.h"

namespace r717::test {
namespace {

// R of the default evaporator: d_w 25 mm, d_z 30 mm, λ 50, α_s 2500.
const long double kDefaultR = 0.03L * std::log(0.03L / 0.025L) / 100 + 0.03L / (2500 * 0.025L);

TEST(Problem6, DefaultIterationTakesFourSteps) {
    EXPECT_NEAR(double(kDefaultR), 0.000534696, 5e-10);
    int growing = 0;
    kalvento::HeatFluxIteration it = kalvento::IterateHeatFlux(kDefaultR, 5, [&] { ++growing; });
    EXPECT_TRUE(it.converged);
    EXPECT_EQ(growing, 0);
    ASSERT_EQ(it.steps.size(), 4u);
    EXPECT_NEAR(double(it.steps[0].value()), 649.08, 0.005);
    EXPECT_NEAR(double(it.steps[1].value()), 0.0209, 0.00005);
    EXPECT_NEAR(double(it.steps[2].value()), 7.4e-7, 0.05e-7);
    EXPECT_NEAR(double(it.steps[3].value()), 2.6e-11, 0.05e-11);
    EXPECT_NEAR(double(it.q.value()), 9350.894, 0.0005);
    // The balance holds at the result.
    EXPECT_NEAR(double(kalvento::HeatFluxResidual(it.q, kDefaultR, 5).value()), 0, 1e-12);
}

TEST(Problem6, WorkedResultsInBothLocales) {
    struct Case {
        char sep;
        const char* lambda;
        const char* k;
        const char* alpha;
    } cases[] = {{',', "50", "1870,2", "1461,9"}, {'.', "50", "1870.2", "1461.9"},
                 {',', "10", "1327,1", "1274,5"}, {'.', "1", "311.0", "713.3"}};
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

TEST(Problem6, IterationThatNeverSettlesEndsWithOneMessageAndLeavesTheResults) {
    RecordingWindow w = OpenProblem(6, '.');
    w.Press();
    ASSERT_EQ(w.Text("Label4"), "1870.2");
    // Without a wall R = 1/α_s = 1e-12: q settles near 5e12, where the steps
    // swing by one unit of the last place, far above the tolerance.
    w.Type("Edit3", "1e12");
    w.Type("Edit6", "0");
    auto start = std::chrono::steady_clock::now();
    w.Press();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ExpectMessage(w, "Proces iteracyjny jest rozbiezny");
    EXPECT_EQ(w.Text("Label4"), "1870.2");
    EXPECT_EQ(w.Text("Label8"), "1461.9");

    kalvento::HeatFluxIteration it = kalvento::IterateHeatFlux(1e-12L, 5, nullptr);
    EXPECT_FALSE(it.converged);
    EXPECT_EQ(it.steps.size(), size_t(kalvento::kHeatFluxMaxSteps));
}

// A temperature difference too small for any heat flux: the balance has no
// root, and the steps shrink with q towards zero. Settled steps there are
// no solution: the divergence message, and the results stay as they were.
TEST(Problem6, BalanceWithoutRootIsNoResult) {
    RecordingWindow w = OpenProblem(6, '.');
    w.Press();
    ASSERT_EQ(w.Text("Label4"), "1870.2");
    w.Type("Edit2", "-9.988");
    w.Type("Edit3", "2000");
    w.Press();
    ExpectMessage(w, "Proces iteracyjny jest rozbiezny");
    EXPECT_EQ(w.Text("Label4"), "1870.2");
    EXPECT_EQ(w.Text("Label8"), "1461.9");
}

TEST(Problem6, GrowingStepThatStillConvergesShowsOneMessageAndWritesResults) {
    // Δθ = 0.5 K, no wall and α_s = 1e8: the second step is larger than the first.
    int growing = 0;
    kalvento::HeatFluxIteration it = kalvento::IterateHeatFlux(1e-8L, 0.5L, [&] { ++growing; });
    ASSERT_TRUE(it.converged);
    EXPECT_EQ(growing, 1);

    RecordingWindow w = OpenProblem(6, '.');
    w.Type("Edit2", "-9.5");
    w.Type("Edit3", "1e8");
    w.Type("Edit6", "0");
    w.Press();
    ExpectMessage(w, "Proces iteracyjny jest rozbiezny");
    EXPECT_EQ(w.Text("Label4"), FormatFixed((it.q / 0.5L).value(), 5, 1, '.'));
    EXPECT_EQ(w.Text("Label8"), FormatFixed((37.72L * PowerZeroSafe(it.q, 0.4L)).value(), 5, 1, '.'));
}

TEST(Problem6, TextsThatAreNotNumbersChangeNoLabel) {
    RecordingWindow w = OpenProblem(6, ',');
    w.Press();
    ExpectBadInputsRefused(w, {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}, {"Label4", "Label8"});
}

}  // namespace
}  // namespace r717::test
