#include "ammonia/program_model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <complex>
#include <vector>

namespace r717 {
namespace {

// Slots pre-filled with a marker, to see which ones a call writes.
ammonia::RootList Marked() {
    ammonia::RootList r;
    r.fill({42.0, 42.0});
    return r;
}

TEST(PolynomialRoots, InvalidArgumentsWriteNoSlot) {
    const double a[] = {-1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    struct Case {
        const char* what;
        int n;
        int m;
        long double zero;
        long double correction;
    };
    const Case cases[] = {
        {"degree 0", 0, 200, 1e-20L, 1e-17L},
        {"negative degree", -1, 200, 1e-20L, 1e-17L},
        {"degree beyond the eight slots", 9, 200, 1e-20L, 1e-17L},
        {"iteration limit 0", 2, 0, 1e-20L, 1e-17L},
        {"zero threshold 0", 2, 200, 0, 1e-17L},
        {"correction threshold 0", 2, 200, 1e-20L, 0},
        {"negative correction threshold", 2, 200, 1e-20L, -1e-17L},
    };
    for (const Case& c : cases) {
        ammonia::RootList roots = Marked();
        const ammonia::RootsOutcome out = ammonia::PolynomialRoots(c.n, a, c.m, c.zero, c.correction, roots);
        EXPECT_EQ(out.status, 1) << c.what;
        EXPECT_EQ(out.iterations, 0) << c.what;
        for (const ammonia::ComplexRoot& r : roots) EXPECT_EQ(r.re, 42.0) << c.what;
    }
}

TEST(PolynomialRoots, LinearAndQuadratic) {
    {
        // 3 + 2x: −a_0/a_1 into slot 1, nothing else written.
        const double a[] = {3, 2};
        ammonia::RootList roots = Marked();
        const ammonia::RootsOutcome out = ammonia::PolynomialRoots(1, a, 200, 1e-20L, 1e-17L, roots);
        EXPECT_EQ(out.status, 0);
        EXPECT_EQ(out.iterations, 0);
        EXPECT_EQ(roots[0].re, -1.5);
        EXPECT_EQ(roots[0].im, 0.0);
        EXPECT_EQ(roots[1].re, 42.0);
    }
    {
        // 2 − 3x + x²: the root of larger magnitude in slot 2, q/z in slot 1.
        const double a[] = {2, -3, 1};
        ammonia::RootList roots = Marked();
        EXPECT_EQ(ammonia::PolynomialRoots(2, a, 200, 1e-20L, 1e-17L, roots).status, 0);
        EXPECT_EQ(roots[0].re, 1.0);
        EXPECT_EQ(roots[1].re, 2.0);
        EXPECT_EQ(roots[0].im, 0.0);
        EXPECT_EQ(roots[1].im, 0.0);
        EXPECT_EQ(roots[2].re, 42.0);
    }
    {
        // Negative roots: 6 + 5x + x² = (x + 2)(x + 3); z = P − w.
        const double a[] = {12, 10, 2};  // not monic: p and q are divided by a_2
        ammonia::RootList roots = Marked();
        EXPECT_EQ(ammonia::PolynomialRoots(2, a, 200, 1e-20L, 1e-17L, roots).status, 0);
        EXPECT_EQ(roots[0].re, -2.0);
        EXPECT_EQ(roots[1].re, -3.0);
    }
    {
        // 5 + 2x + x²: the conjugate pair −1 ± 2i.
        const double a[] = {5, 2, 1};
        ammonia::RootList roots = Marked();
        EXPECT_EQ(ammonia::PolynomialRoots(2, a, 200, 1e-20L, 1e-17L, roots).status, 0);
        EXPECT_EQ(roots[0].re, -1.0);
        EXPECT_EQ(roots[0].im, 2.0);
        EXPECT_EQ(roots[1].re, -1.0);
        EXPECT_EQ(roots[1].im, -2.0);
    }
    {
        // x²: z = 0, and slot 1 is 0 rather than q/0.
        const double a[] = {0, 0, 1};
        ammonia::RootList roots = Marked();
        EXPECT_EQ(ammonia::PolynomialRoots(2, a, 200, 1e-20L, 1e-17L, roots).status, 0);
        EXPECT_EQ(roots[0].re, 0.0);
        EXPECT_EQ(roots[1].re, 0.0);
    }
}

TEST(PolynomialRoots, ZeroLeadingCoefficientIsADivisionByZero) {
    const double a[] = {1, 2, 0};
    ammonia::RootList roots{};
    EXPECT_THROW(ammonia::PolynomialRoots(2, a, 200, 1e-20L, 1e-17L, roots), ArithmeticError);
}

// Products of known factors: every root is found, the factors are split off
// one after another and the last one or two roots come from the deflated
// remainder.
TEST(PolynomialRoots, HigherDegreesFindEveryRoot) {
    using C = std::complex<long double>;
    struct Case {
        const char* what;
        std::vector<C> roots;
    };
    const Case cases[] = {
        {"cubic, real roots", {1, -2, 3}},
        {"quartic, two conjugate pairs", {C(1, 1), C(1, -1), C(-0.5L, 2), C(-0.5L, -2)}},
        {"quintic, mixed", {0.25L, -4, 2, C(0, 1), C(0, -1)}},
        {"degree 8", {0.1L, 0.2L, -0.3L, 0.7L, C(2, 0.5L), C(2, -0.5L), -1.5L, 5}},
    };
    for (const Case& c : cases) {
        // Expand Π (x − r) into a_0 … a_n.
        std::vector<C> poly{1};
        for (const C& r : c.roots) {
            std::vector<C> next(poly.size() + 1);
            for (size_t i = 0; i < poly.size(); ++i) {
                next[i + 1] += poly[i];
                next[i] -= r * poly[i];
            }
            poly = next;
        }
        std::vector<double> a;
        for (const C& v : poly) a.push_back(static_cast<double>(v.real()));
        const int n = static_cast<int>(c.roots.size());

        ammonia::RootList roots{};
        const ammonia::RootsOutcome out = ammonia::PolynomialRoots(n, a.data(), 200, 1e-20L, 1e-17L, roots);
        ASSERT_EQ(out.status, 0) << c.what;
        EXPECT_GT(out.iterations, 0) << c.what;
        std::vector<bool> matched(n, false);
        for (int j = 0; j < n; ++j) {
            const C found(roots[j].re, roots[j].im);
            bool ok = false;
            for (int i = 0; i < n && !ok; ++i) {
                if (!matched[i] && std::abs(found - c.roots[i]) < 1e-9L) matched[i] = ok = true;
            }
            EXPECT_TRUE(ok) << c.what << ": slot " << j + 1 << " = " << roots[j].re << " + " << roots[j].im << "i";
        }
    }
}

// The iteration count runs over the whole call: the degree-8 polynomial
// needs three refined factors, and every limit below the total spent ends
// with status 3 and the count at the limit, also a limit that a factor uses
// up exactly, leaving the next factor none.
TEST(PolynomialRoots, IterationLimitCountsOverTheWholeCall) {
    const std::array<double, 9> s = ammonia::EosPolynomial(283.15L / ammonia::kCriticalTemperature, 1e5L * ammonia::kReducedPressureFactor);
    ammonia::RootList roots{};
    const ammonia::RootsOutcome full = ammonia::PolynomialRoots(8, s.data(), 200, 1e-20L, 1e-17L, roots);
    ASSERT_EQ(full.status, 0);

    ammonia::RootList again{};
    const ammonia::RootsOutcome exact = ammonia::PolynomialRoots(8, s.data(), full.iterations, 1e-20L, 1e-17L, again);
    EXPECT_EQ(exact.status, 0);
    EXPECT_EQ(exact.iterations, full.iterations);

    for (int limit = 1; limit < full.iterations; ++limit) {
        ammonia::RootList cut = Marked();
        const ammonia::RootsOutcome limited = ammonia::PolynomialRoots(8, s.data(), limit, 1e-20L, 1e-17L, cut);
        EXPECT_EQ(limited.status, 3) << limit;
        EXPECT_EQ(limited.iterations, limit) << limit;
        // The last pair comes from the remainder after the third factor,
        // which a limited call never reaches.
        EXPECT_EQ(cut[7].re, 42.0) << limit;
    }
}

// At 25 °C and 8 bar the corrections of the first factor settle at about
// 1e-17, the rounding noise of the remainder, and a threshold of 1e-17 alone
// would let them cycle there until the iteration limit (as it did before
// the noise estimate). Judged against their noise they stop, and the solve
// succeeds with the same roots as at a coarser threshold.
TEST(PolynomialRoots, CorrectionsAtTheRoundingNoiseCountAsConverged) {
    const std::array<double, 9> s = ammonia::EosPolynomial(298.15L / ammonia::kCriticalTemperature, 8e5L * ammonia::kReducedPressureFactor);
    ammonia::RootList roots{};
    const ammonia::RootsOutcome out = ammonia::PolynomialRoots(8, s.data(), 200, 1e-20L, 1e-17L, roots);
    EXPECT_EQ(out.status, 0);
    EXPECT_LT(out.iterations, 80);

    ammonia::RootList coarse{};
    ASSERT_EQ(ammonia::PolynomialRoots(8, s.data(), 200, 1e-20L, 1e-12L, coarse).status, 0);
    EXPECT_NEAR(ammonia::SelectVapourRoot(roots), ammonia::SelectVapourRoot(coarse), 1e-15);
}

// The start factor is the caller's: every start that converges finds the
// same roots.
TEST(PolynomialRoots, StartFactor) {
    const std::array<double, 9> s = ammonia::EosPolynomial(283.15L / ammonia::kCriticalTemperature, 1e5L * ammonia::kReducedPressureFactor);
    ammonia::RootList standard{};
    ASSERT_EQ(ammonia::PolynomialRoots(8, s.data(), 200, 1e-20L, 1e-17L, standard).status, 0);
    for (const ammonia::StartFactor& start : ammonia::kDensityStartFactors) {
        ammonia::RootList roots{};
        ASSERT_EQ(ammonia::PolynomialRoots(8, s.data(), 200, 1e-20L, 1e-17L, roots, start.p, start.q).status, 0) << start.p;
        EXPECT_NEAR(ammonia::SelectVapourRoot(roots), ammonia::SelectVapourRoot(standard), 1e-12 * ammonia::SelectVapourRoot(standard))
            << start.p;
        std::vector<std::complex<double>> a, b;
        for (int i = 0; i < 8; ++i) {
            a.emplace_back(roots[i].re, roots[i].im);
            b.emplace_back(standard[i].re, standard[i].im);
        }
        auto order = [](auto x, auto y) { return x.real() != y.real() ? x.real() < y.real() : x.imag() < y.imag(); };
        std::sort(a.begin(), a.end(), order);
        std::sort(b.begin(), b.end(), order);
        for (int i = 0; i < 8; ++i) EXPECT_LT(std::abs(a[i] - b[i]), 1e-9) << start.p << " root " << i;
    }
}

}  // namespace
}  // namespace r717
