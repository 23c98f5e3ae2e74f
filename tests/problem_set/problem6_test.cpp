/*
 * Checks the window that finds the heat flux q of an evaporator by iteration, and the iteration
 * function itself. The window turns its inputs into a thermal resistance R and a temperature
 * difference Δθ, iterates to q, and shows k = q/Δθ in Label4 and α = 37.72·q^0.4 in Label8. Tests
 * of the function look at the recorded steps and the convergence flag, while tests of the window
 * look at labels and messages. Two situations share one message text: an iteration that never
 * settles writes no results, but one whose step merely grew for a while does.
 */
#include <chrono>
#include <cmath>

#include "common/number_text.h"
#include "problem_set/problem6.h"
#include "tests/problem_set/problem_window.h"

namespace r717::test {
namespace {

using Problem6Test = ProblemWindowTest;

// R of the default evaporator: d_w 25 mm, d_z 30 mm, λ 50, α_s 2500.
const long double kDefaultR = 0.03L * std::log(0.03L / 0.025L) / 100 + 0.03L / (2500 * 0.025L);

TEST_F(Problem6Test, DefaultIterationTakesFourSteps) {
    // The wall gives 0.03·ln(1.2)/100 = 5.47e-5 and the term with α_s gives 0.03/62.5 = 4.8e-4,
    // together 5.347e-4.
    EXPECT_NEAR(double(kDefaultR), 0.000534696, 5e-10);
    int growing = 0;
    // The callback runs when a step is larger than the one before. Here the steps shrink from 649
    // to 2.6e-11, so the counter has to stay at zero.
    problems::HeatFluxIteration it = problems::IterateHeatFlux(kDefaultR, 5, [&] { ++growing; });
    EXPECT_TRUE(it.converged);
    EXPECT_EQ(growing, 0);
    ASSERT_EQ(it.steps.size(), 4u);
    EXPECT_NEAR(double(it.steps[0].value()), 649.08, 0.005);
    EXPECT_NEAR(double(it.steps[1].value()), 0.0209, 0.00005);
    EXPECT_NEAR(double(it.steps[2].value()), 7.4e-7, 0.05e-7);
    EXPECT_NEAR(double(it.steps[3].value()), 2.6e-11, 0.05e-11);
    EXPECT_NEAR(double(it.q.value()), 9350.894, 0.0005);
    // The balance holds at the result.
    EXPECT_NEAR(double(problems::HeatFluxResidual(it.q, kDefaultR, 5).value()), 0, 1e-12);
}

TEST_F(Problem6Test, WorkedResultsInBothLocales) {
    // For λ = 50 the flux is 9350.894, so k = 9350.894 / 5 = 1870.2 and α = 37.72·9350.894^0.4 =
    // 1461.9. A smaller λ raises R and lowers both results.
    struct Case {
        QLocale locale;
        const char* lambda;
        const char* k;
        const char* alpha;
    };
    const QLocale comma(QLocale::Polish, QLocale::Poland), point(QLocale::English, QLocale::UnitedStates);
    for (const Case& c : {Case{comma, "50", "1870,2", "1461,9"}, Case{point, "50", "1870.2", "1461.9"},
                          Case{comma, "10", "1327,1", "1274,5"}, Case{point, "1", "311.0", "713.3"}}) {
        LocaleScope locale(c.locale);
        auto w = Open(6);
        EXPECT_EQ(w->objectName(), "TForm7");
        EXPECT_EQ(Text(w.get(), "Edit6"), c.locale == comma ? "2,5" : "2.5");
        SetText(w.get(), "Edit4", c.lambda);
        Click(w.get(), "Button2");
        EXPECT_EQ(Text(w.get(), "Label4"), c.k) << "λ = " << c.lambda;
        EXPECT_EQ(Text(w.get(), "Label8"), c.alpha) << "λ = " << c.lambda;
        EXPECT_TRUE(watchdog.Take().empty());
    }
}

TEST_F(Problem6Test, IterationThatNeverSettlesEndsWithOneMessageAndLeavesTheResults) {
    LocaleScope locale(QLocale::c());
    auto w = Open(6);
    Click(w.get(), "Button2");
    ASSERT_EQ(Text(w.get(), "Label4"), "1870.2");
    // Without a wall R = 1/α_s = 1e-12: q settles near 5e12, where the steps
    // swing by one unit of the last place, far above the tolerance.
    SetText(w.get(), "Edit3", "1e12");
    // Edit6 is the wall thickness in mm, as 25 + 2·2.5 = 30 shows. At 0 both diameters are equal,
    // the logarithm vanishes and only 1/α_s remains.
    SetText(w.get(), "Edit6", "0");
    auto start = std::chrono::steady_clock::now();
    Click(w.get(), "Button2");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ExpectMessage("Proces iteracyjny jest rozbiezny");
    EXPECT_EQ(Text(w.get(), "Label4"), "1870.2");
    EXPECT_EQ(Text(w.get(), "Label8"), "1461.9");

    // The callback may be null. The run has to end at the step limit with every step recorded.
    problems::HeatFluxIteration it = problems::IterateHeatFlux(1e-12L, 5, nullptr);
    EXPECT_FALSE(it.converged);
    EXPECT_EQ(it.steps.size(), size_t(problems::kHeatFluxMaxSteps));
}

TEST_F(Problem6Test, GrowingStepThatStillConvergesShowsOneMessageAndWritesResults) {
    LocaleScope locale(QLocale::c());
    // Δθ = 0.5 K, no wall and α_s = 1e8: the second step is larger than the first.
    int growing = 0;
    problems::HeatFluxIteration it = problems::IterateHeatFlux(1e-8L, 0.5L, [&] { ++growing; });
    ASSERT_TRUE(it.converged);
    EXPECT_EQ(growing, 1);

    auto w = Open(6);
    // Δθ is Edit2 plus 10 with the other temperature at its default, so -9.5 gives 0.5 K; in the
    // fault test -10 gives 0 and -15 gives -5.
    SetText(w.get(), "Edit2", "-9.5");
    SetText(w.get(), "Edit3", "1e8");
    SetText(w.get(), "Edit6", "0");
    Click(w.get(), "Button2");
    ExpectMessage("Proces iteracyjny jest rozbiezny");
    // The expected texts are built from the q of the direct call, which ties the window to the
    // same R and Δθ.
    EXPECT_EQ(Text(w.get(), "Label4").toStdString(), FormatFixed((it.q / 0.5L).value(), 5, 1, '.'));
    EXPECT_EQ(Text(w.get(), "Label8").toStdString(),
              FormatFixed((37.72L * PowerZeroSafe(it.q, 0.4L)).value(), 5, 1, '.'));
}

TEST_F(Problem6Test, FaultsChangeNoResult) {
    LocaleScope locale(QLocale::c());
    auto w = Open(6);
    Click(w.get(), "Button2");
    struct Case {
        const char* edit;
        const char* text;
        const char* error;
    } cases[] = {
        {"Edit4", "0", "Floating point division by zero."},  // λ = 0
        {"Edit5", "0", "Floating point division by zero."},  // d_w = 0
        {"Edit2", "-10", "Floating point division by zero."},  // Δθ = 0: q reaches 0
        {"Edit2", "-15", "Invalid floating point operation."},  // Δθ < 0: q turns negative
    };
    for (const Case& c : cases) {
        QString saved = Text(w.get(), c.edit);
        SetText(w.get(), c.edit, c.text);
        Click(w.get(), "Button2");
        SCOPED_TRACE(std::string(c.edit) + " = " + c.text);
        auto seen = watchdog.Take();
        // back() on an empty list is undefined, so the test stops here if nothing was reported.
        // Only the last entry is compared, because a message about a growing step may come before
        // the error.
        ASSERT_FALSE(seen.empty());
        EXPECT_TRUE(seen.back().error);
        EXPECT_EQ(seen.back().text, c.error);
        EXPECT_EQ(Text(w.get(), "Label4"), "1870.2");
        EXPECT_EQ(Text(w.get(), "Label8"), "1461.9");
        SetText(w.get(), c.edit, saved);
    }
}

TEST_F(Problem6Test, TextsThatAreNotNumbersChangeNoLabel) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    auto w = Open(6);
    Click(w.get(), "Button2");
    ExpectBadInputsRefused(w.get(), {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"}, {"Label4", "Label8"});
}

}  // namespace
}  // namespace r717::test
