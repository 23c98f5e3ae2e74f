// Newton's method for the vapour root on polynomials with known roots: the
// smallest positive root when it can vouch for it, no answer otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <initializer_list>
#include <limits>
#include <vector>

#include "ammonia/program_model.h"

namespace r717 {
namespace {

using C = std::complex<long double>;

// c·Π (δ − r) as the coefficients s_0 … s_8, rounded to double; complex
// roots come in conjugate pairs.
std::array<double, 9> FromRoots(long double c, std::initializer_list<C> roots) {
    std::vector<C> poly{c};
    for (const C& r : roots) {
        std::vector<C> next(poly.size() + 1, 0.0L);
        for (size_t i = 0; i < poly.size(); ++i) {
            next[i + 1] += poly[i];
            next[i] -= r * poly[i];
        }
        poly = next;
    }
    std::array<double, 9> s{};
    for (size_t i = 0; i < poly.size(); ++i) s[i] = static_cast<double>(poly[i].real());
    return s;
}

// Σ s_i·δ^i in extended precision.
long double Eos(const std::array<double, 9>& s, long double delta) {
    long double sum = 0;
    for (int i = 8; i >= 0; --i) sum = sum * delta + s[i];
    return sum;
}

// The vapour root the root finder selects, from the first start factor of
// the density solve that succeeds; 0 if none does.
double ByRootFinder(const std::array<double, 9>& s) {
    int n = 8;
    while (n > 1 && s[n] == 0) --n;
    for (const ammonia::StartFactor& start : ammonia::kDensityStartFactors) {
        ammonia::RootList roots{};
        if (ammonia::PolynomialRoots(n, s.data(), 200, 1e-20L, 1e-17L, roots, start.p, start.q).status == 0)
            return ammonia::SelectVapourRoot(roots);
    }
    return 0;
}

TEST(NewtonVapourRoot, Outcomes) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::array<double, 9> s;
        int status;
        double root;  // with status 0; else the root finder's choice, or 0 for none
    };
    const Case cases[] = {
        {"three simple roots: the smallest", FromRoots(1, {0.2L, 0.3L, 0.4L}), 0, 0.2},
        {"roots beyond 1 and below 0 do not count", FromRoots(-1, {0.05L, 1.5L, -0.4L}), 0, 0.05},
        {"a close pair: the smaller", FromRoots(1, {0.1L, 0.11L, 0.5L, -0.05L}), 0, 0.1},
        // From its start (0.88) the iteration reaches the root at 0.71; the
        // two roots below it leave P′ negative on the way up.
        {"two roots below the one reached: refused", FromRoots(1, {0.33L, 0.38L, 0.71L, C(0, 0.1L), C(0, -0.1L)}), 4,
         0.33},
        // P′ is 1e-6 at the root: P at the neighbouring doubles is far
        // inside its rounding error, and the sign says nothing.
        {"roots too close to place one to a double", FromRoots(-1, {0.5L, 0.500001L}), 3, 0.5},
        {"no root in (0, 1)", {-1, 0.5}, 2, 0},
        {"P(0) > 0: no start", FromRoots(1, {0.2L, 0.3L}), 2, 0},
        {"P(0) = 0: no start", {0, 1, -1}, 2, 0},
        {"P'(0) ≤ 0: no start", {-1, 0, 8}, 2, 0},
        {"infinite coefficient", {-1, 8, -inf}, 2, 0},
    };
    for (const Case& c : cases) {
        const ammonia::NewtonOutcome out = ammonia::NewtonVapourRoot(c.s);
        EXPECT_EQ(out.status, c.status) << c.what;
        if (out.status == 0) {
            EXPECT_GT(out.iterations, 0) << c.what;
            EXPECT_GT(out.slopeChecks, 0) << c.what;
            // A root of the rounded coefficients lies between the
            // neighbours of the result.
            EXPECT_LT(Eos(c.s, std::nextafter(out.root, 0.0)), 0.0L) << c.what;
            EXPECT_GT(Eos(c.s, std::nextafter(out.root, 1.0)), 0.0L) << c.what;
            EXPECT_NEAR(out.root, c.root, 1e-12) << c.what;
            EXPECT_NEAR(out.root, ByRootFinder(c.s), 1e-12) << c.what;
        } else {
            EXPECT_EQ(out.root, 0.0) << c.what;
            if (c.root > 0) {
                EXPECT_NEAR(ByRootFinder(c.s), c.root, 1e-6) << c.what;
            }
        }
    }
}

// A double root: Newton's method converges only linearly and cannot see a
// sign change; it never answers.
TEST(NewtonVapourRoot, DoubleRootGivesNoAnswer) {
    const ammonia::NewtonOutcome out = ammonia::NewtonVapourRoot(FromRoots(-1, {0.25L, 0.25L, -1}));
    EXPECT_NE(out.status, 0);
    EXPECT_LE(out.iterations, ammonia::kNewtonIterationLimit);
}

// The equation of state near the critical point, at 100 bar and 125.5 °C
// (just above saturation): the root is the largest the window meets (δ ≈
// 0.49) and P′ there is small, so the slope is shown on several intervals.
TEST(NewtonVapourRoot, NearTheCriticalPoint) {
    const std::array<double, 9> s = ammonia::EosPolynomial(398.65L / ammonia::kCriticalTemperature, 1e7L * ammonia::kReducedPressureFactor);
    const ammonia::NewtonOutcome out = ammonia::NewtonVapourRoot(s);
    ASSERT_EQ(out.status, 0);
    EXPECT_GT(out.slopeChecks, 1);
    EXPECT_LE(out.slopeChecks, ammonia::kSlopeCheckLimit);
    EXPECT_NEAR(out.root, 0.489, 1e-3);
    EXPECT_NEAR(out.root, ByRootFinder(s), 1e-10 * out.root);
}

}  // namespace
}  // namespace r717
