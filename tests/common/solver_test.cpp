#include "common/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace r717 {
namespace {

// A residual that records every point it is evaluated at.
struct Recorder {
    struct Call {
        int k;
        std::vector<double> x;
    };
    std::vector<Call> calls;
    std::function<Real(int, const double*)> body;

    ResidualFunction Function() {
        return [this](int k, int n, const double* x) {
            calls.push_back({k, std::vector<double>(x, x + n)});
            return body(k, x);
        };
    }
};

TEST(SolveNonlinearSystem, InvalidArgumentsCallNoResidual) {
    struct Case {
        const char* what;
        int n;
        int m;
        double eps;
    };
    const Case cases[] = {
        {"n = 0", 0, 100, 1e-14},
        {"n beyond the two working slots", 3, 100, 1e-14},
        {"M = 0", 1, 0, 1e-14},
        {"eps = 0", 1, 100, 0.0},
        {"eps < 0", 1, 100, -1e-14},
    };
    for (const Case& c : cases) {
        Recorder r;
        r.body = [](int, const double* x) { return Real(x[0]); };
        double x[3] = {0.25, 0.5, 0.75};
        const SolveOutcome out = SolveNonlinearSystem(c.n, x, r.Function(), c.m, c.eps, 1e-14);
        EXPECT_EQ(out.status, 1) << c.what;
        EXPECT_TRUE(r.calls.empty()) << c.what;
        EXPECT_EQ(x[0], 0.25) << c.what;
        EXPECT_EQ(x[1], 0.5) << c.what;
    }
}

// 2x − 1 = 0 from x = 0: the zero unknown is stepped by 0.001 absolute, the
// first sweep lands on 0.5, the second takes the reference copy and the
// third and fourth leave it quiet: status 0 with the count 5.
TEST(SolveNonlinearSystem, LinearEquationConvergesInTheFourthIteration) {
    Recorder r;
    r.body = [](int, const double* x) { return 2 * Real(x[0]) - 1; };
    double x = 0;
    const SolveOutcome out = SolveNonlinearSystem(1, &x, r.Function(), 100, 1e-14, 1e-14);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.iterations, 5);
    EXPECT_NEAR(x, 0.5, 1e-15);
    // Two evaluations per sweep: the residual and one stepped residual.
    ASSERT_EQ(r.calls.size(), 8u);
    EXPECT_EQ(r.calls[0].x[0], 0.0);
    EXPECT_EQ(r.calls[1].x[0], 0.001);
    EXPECT_NEAR(r.calls[2].x[0], 0.5, 1e-15);
    EXPECT_NEAR(r.calls[3].x[0], 0.5005, 1e-15);  // relative step 0.001·x
}

// A residual that does not depend on the unknown: the steps 0.001, 0.01 and
// 0.1 times the unknown are tried, then status 2 in the first sweep.
TEST(SolveNonlinearSystem, NoUsableDerivativeAfterThreeStepSizes) {
    Recorder r;
    r.body = [](int, const double*) { return Real(1); };
    double x = 2;
    const SolveOutcome out = SolveNonlinearSystem(1, &x, r.Function(), 100, 1e-14, 1e-14);
    EXPECT_EQ(out.status, 2);
    EXPECT_EQ(out.iterations, 2);
    EXPECT_EQ(x, 2.0);
    ASSERT_EQ(r.calls.size(), 4u);
    EXPECT_DOUBLE_EQ(r.calls[1].x[0], 2.002);
    EXPECT_DOUBLE_EQ(r.calls[2].x[0], 2.02);
    EXPECT_DOUBLE_EQ(r.calls[3].x[0], 2.2);
}

// A slope visible only with a larger step: below eps at the step 0.001·x,
// usable at 0.01·x.
TEST(SolveNonlinearSystem, StepIsEnlargedUntilTheQuotientIsUsable) {
    Recorder r;
    // Residual flat near 1 and rising beyond 1.005.
    r.body = [](int, const double* x) { return x[0] > 1.005 ? Real(x[0] - 1.005L) : Real(0.5L); };
    double x = 1;
    const SolveOutcome out = SolveNonlinearSystem(1, &x, r.Function(), 1, 1e-14, 1e-14);
    EXPECT_EQ(out.status, 3);
    EXPECT_EQ(out.iterations, 1);
    ASSERT_EQ(r.calls.size(), 3u);
    EXPECT_DOUBLE_EQ(r.calls[1].x[0], 1.001);
    EXPECT_DOUBLE_EQ(r.calls[2].x[0], 1.01);
    // Quotient (0.005 − 0.5)/0.01 = −49.5: the step lands at 1 + 0.5/49.5.
    EXPECT_NEAR(x, 1 + 0.5 / 49.5, 1e-12);
}

TEST(SolveNonlinearSystem, IterationLimitReportsTheLimit) {
    // x² − 2 = 0 from x = 10 does not settle within three iterations.
    const ResidualFunction f = [](int, int, const double* x) { return Real(x[0]) * x[0] - 2; };
    for (int limit : {1, 3}) {
        double x = 10;
        const SolveOutcome out = SolveNonlinearSystem(1, &x, f, limit, 1e-14, 1e-14);
        EXPECT_EQ(out.status, 3) << limit;
        EXPECT_EQ(out.iterations, limit);
    }
    double x = 10;
    const SolveOutcome out = SolveNonlinearSystem(1, &x, f, 100, 1e-14, 1e-14);
    EXPECT_EQ(out.status, 0);
    EXPECT_NEAR(x, std::sqrt(2.0), 1e-14);
}

TEST(SolveNonlinearSystem, TwoEquations) {
    // x² + y² = 4, x·y = 1: the root near (1.93, 0.52).
    const ResidualFunction f = [](int k, int, const double* x) {
        const Real a = x[0], b = x[1];
        return k == 1 ? a * a + b * b - 4 : a * b - 1;
    };
    double x[2] = {2, 0.4};
    const SolveOutcome out = SolveNonlinearSystem(2, x, f, 100, 1e-14, 1e-14);
    EXPECT_EQ(out.status, 0);
    EXPECT_LT(out.iterations, 12);
    EXPECT_NEAR(x[0] * x[0] + x[1] * x[1], 4, 1e-13);
    EXPECT_NEAR(x[0] * x[1], 1, 1e-13);
    EXPECT_GT(x[0], x[1]);
}

// Equal quotients: the later unknown becomes the pivot of level 1, so the
// second level steps x₁ and computes x₂ from it by back-substitution.
TEST(SolveNonlinearSystem, PivotTieGoesToTheLaterUnknown) {
    Recorder r;
    r.body = [](int k, const double* x) {
        const Real a = x[0], b = x[1];
        return k == 1 ? a + b - 3 : a - 2 * b;
    };
    double x[2] = {1, 1};
    const SolveOutcome out = SolveNonlinearSystem(2, x, r.Function(), 1, 1e-14, 1e-14);
    EXPECT_EQ(out.status, 3);
    // Sweep 1: f1, f1 with x₁ stepped, f1 with x₂ stepped; then f2 and f2
    // with x₁ stepped and x₂ = 3 − x₁ back-substituted.
    ASSERT_EQ(r.calls.size(), 5u);
    EXPECT_EQ(r.calls[3].k, 2);
    EXPECT_EQ(r.calls[3].x[0], 1.0);
    EXPECT_NEAR(r.calls[3].x[1], 2.0, 1e-12);  // x₂ = 3 − x₁
    EXPECT_EQ(r.calls[4].x[0], 1.001);
    EXPECT_NEAR(r.calls[4].x[1], 3 - 1.001, 1e-12);
    // A linear system is solved in one sweep: x₁ = 2, x₂ = 1.
    EXPECT_NEAR(x[0], 2, 1e-12);
    EXPECT_NEAR(x[1], 1, 1e-12);
}

// The second equation depends on neither unknown: the sweep ends at its
// level with status 2.
TEST(SolveNonlinearSystem, SecondEquationWithoutUsableDerivative) {
    const ResidualFunction f = [](int k, int, const double* x) { return k == 1 ? Real(x[0]) - x[1] : Real(7); };
    double x[2] = {1, 3};
    const SolveOutcome out = SolveNonlinearSystem(2, x, f, 100, 1e-14, 1e-14);
    EXPECT_EQ(out.status, 2);
    EXPECT_EQ(out.iterations, 2);
}

TEST(SolveNonlinearSystem, ResidualErrorsLeaveTheSolver) {
    const ResidualFunction f = [](int, int, const double* x) { return Ln(x[0]); };
    double x = -1;
    EXPECT_THROW(SolveNonlinearSystem(1, &x, f, 100, 1e-14, 1e-14), ArithmeticError);
}

}  // namespace
}  // namespace r717
