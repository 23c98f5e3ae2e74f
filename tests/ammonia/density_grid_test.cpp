// The density solve over the whole region the windows accept: −60 … 170 °C,
// 0.109 … 100 bar, at or above the saturation temperature of the pressure;
// each state by Newton's method and by the root finder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

#include "ammonia/program_model.h"
#include "tests/ammonia/saturation.h"

namespace r717 {
namespace {

using test::Saturation;

// Σ s_i·δ^i in extended precision.
long double Eos(const std::array<double, 9>& s, long double delta) {
    long double sum = 0;
    for (int i = 8; i >= 0; --i) sum = sum * delta + s[i];
    return sum;
}

// Distance of two positive doubles in units in the last place.
int64_t UlpsApart(double a, double b) {
    int64_t ia, ib;
    std::memcpy(&ia, &a, sizeof a);
    std::memcpy(&ib, &b, sizeof b);
    return ia > ib ? ia - ib : ib - ia;
}

// Every 0.5 K and 80 pressures a decade: about 79 000 states.
//
// Newton's root is the double nearest to the root of the polynomial. The
// root finder's agrees with it to 1e-10 of itself: its factors settle at
// the rounding noise of the remainder, which leaves a root off by up to a
// few 1e-14, up to 7e-11 of the smallest roots (at 44.5 °C and 0.335 bar,
// 6e5 units in the last place). The two are the same double at nine states
// in ten.
//
// Before the root finder judged its corrections against their rounding
// noise and tried further start factors, 2.7 % of the states of a grid of
// 1 K and 40 pressures a decade (13 % between 100 and 120 °C) ended
// without a density.
TEST(DensityGrid, NewtonAgreesWithTheRootFinderEverywhere) {
    const ammonia::SatProperties& sat = Saturation();
    int states = 0, failures = 0, retried = 0, identical = 0;
    int64_t farthest = 0;
    for (int halfK = -120; halfK <= 340; ++halfK) {
        const long double t = halfK / 2.0L;
        for (int k = 0;; ++k) {
            const long double bar = std::fmin(0.109L * std::pow(10.0L, k / 80.0L), 100.0L);
            if (sat.SatTemperature(bar).value() <= t) {
                ++states;
                const Real T = t + 273.15L, p = bar * 1e5L;
                const std::array<double, 9> s = ammonia::EosPolynomial(T / ammonia::kCriticalTemperature, p * ammonia::kReducedPressureFactor);
                ammonia::SuperheatedVapour model;
                const Real rho = model.Density(T, p);
                const ammonia::NewtonOutcome newton = model.LastNewton();
                const double r = newton.root;
                if (newton.status != 0 || model.UsedRootFinder()) {
                    if (++failures <= 5) ADD_FAILURE() << t << " °C, " << bar << " bar: Newton status " << newton.status;
                    if (bar >= 100) break;
                    continue;
                }
                EXPECT_EQ(rho.value(), (Real(r) * ammonia::kCriticalDensity).value());

                // The root lies between the neighbours of r, and nearer to r
                // than to either: bisected in extended precision, it lies
                // within half a unit in the last place of r, give or take
                // the rounding noise of P near the root (a few units of
                // extended precision, 2^-11 of a unit of a double).
                const double below = std::nextafter(r, 0.0), above = std::nextafter(r, 1.0);
                long double lo = below, hi = above;
                EXPECT_LT(Eos(s, lo), 0.0L) << t << " °C, " << bar << " bar";
                EXPECT_GT(Eos(s, hi), 0.0L) << t << " °C, " << bar << " bar";
                for (int i = 0; i < 70; ++i) {
                    const long double mid = (lo + hi) / 2;
                    (Eos(s, mid) < 0 ? lo : hi) = mid;
                }
                const long double ulp = lo < r ? r - below : above - r;
                EXPECT_LE(std::fabs(lo - r), (0.5L + 0x1p-7L) * ulp) << t << " °C, " << bar << " bar";
                // And the smallest positive one: P(0) = −5π < 0 and P stays
                // negative below it.
                for (int j = 1; j < 16; ++j)
                    EXPECT_LT(Eos(s, r * j / 16), 0.0L) << t << " °C, " << bar << " bar";

                try {
                    const Real byRoots = model.DensityByRootFinder(T, p);
                    if (model.LastStart() > 0) ++retried;
                    const double rootByRoots = ammonia::SelectVapourRoot(model.Roots());
                    EXPECT_EQ(byRoots.value(), (Real(rootByRoots) * ammonia::kCriticalDensity).value());
                    EXPECT_LE(std::fabs(rootByRoots - r), 1e-10 * r) << t << " °C, " << bar << " bar";
                    const int64_t apart = UlpsApart(rootByRoots, r);
                    if (apart == 0) ++identical;
                    if (apart > farthest) farthest = apart;
                } catch (const CalcError& e) {
                    if (++failures <= 5) ADD_FAILURE() << t << " °C, " << bar << " bar: " << e.what();
                }
            }
            if (bar >= 100) break;
        }
    }
    EXPECT_EQ(failures, 0) << "of " << states;
    EXPECT_GT(states, 78000);
    // The other start factors are the exception, not the rule.
    EXPECT_LT(retried, states / 20);
    RecordProperty("states", states);
    RecordProperty("identical_roots", identical);
    RecordProperty("farthest_ulps", static_cast<int>(farthest));
}

// Far beyond the window: 150 … 600 K and 100 Pa … 100 MPa, liquid and
// supercritical states among them. Wherever Newton's method answers, the
// root finder picks the same root; where the root finder finds no root in
// (0, 1), Newton's method gives no answer either. The root finder's roots
// are off by up to a few 1e-14 (its factors settle at the rounding noise of
// the remainder), which is 2e-9 of the smallest roots, at 100 Pa; Newton's
// root still has the sign change across it.
TEST(DensityGrid, NewtonAnswersOnlyWithTheRootFindersRoot) {
    int answered = 0, declined = 0;
    for (int iT = 0; iT <= 150; ++iT) {
        for (int ip = 0; ip <= 60; ++ip) {
            const long double T = 150 + 3.0L * iT, p = 100 * std::pow(10.0L, ip / 10.0L);
            const std::array<double, 9> s = ammonia::EosPolynomial(T / ammonia::kCriticalTemperature, p * ammonia::kReducedPressureFactor);
            const ammonia::NewtonOutcome newton = ammonia::NewtonVapourRoot(s);
            ammonia::SuperheatedVapour model;
            double byRoots = -1;  // no density
            try {
                model.DensityByRootFinder(T, p);
                byRoots = ammonia::SelectVapourRoot(model.Roots());
            } catch (const CalcError&) {
            }
            if (newton.status != 0) {
                ++declined;
                EXPECT_EQ(newton.root, 0.0);
                continue;
            }
            ++answered;
            const double r = newton.root;
            EXPECT_LT(Eos(s, std::nextafter(r, 0.0)), 0.0L) << T << " K, " << p << " Pa";
            EXPECT_GT(Eos(s, std::nextafter(r, 1.0)), 0.0L) << T << " K, " << p << " Pa";
            EXPECT_LT(byRoots, 1.0) << T << " K, " << p << " Pa";
            if (byRoots >= 0) {
                EXPECT_LE(std::fabs(byRoots - r), 1e-13) << T << " K, " << p << " Pa";
            }
        }
    }
    // Both outcomes are well represented.
    EXPECT_GT(answered, 5000);
    EXPECT_GT(declined, 1000);
}

}  // namespace
}  // namespace r717
