// The density solve over the whole region the windows accept: −60 … 170 °C,
// 0.109 … 100 bar, at or above the saturation temperature of the pressure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "common/sat_properties.h"
#include "superheated/superheated.h"

namespace r717 {
namespace {

const SatProperties& Saturation() {
    static const SatProperties properties = [] {
        const char* root = std::getenv("R717_SOURCE_DIR");
        SatProperties p;
        p.Load(std::string(root ? root : ".") + "/data", '.');
        return p;
    }();
    return properties;
}

// Σ s_i·δ^i in extended precision.
long double Eos(const std::array<double, 9>& s, long double delta) {
    long double sum = 0;
    for (int i = 8; i >= 0; --i) sum = sum * delta + s[i];
    return sum;
}

// Its derivative with respect to δ.
long double EosSlope(const std::array<double, 9>& s, long double delta) {
    long double sum = 0;
    for (int i = 8; i >= 1; --i) sum = sum * delta + i * s[i];
    return sum;
}

// Every 1 K and 40 pressures a decade: about 20 000 states. Before the root
// finder judged its corrections against their rounding noise and tried
// further start factors, 525 of them (2.7 %; 13 % between 100 and 120 °C)
// ended without a density.
TEST(DensityGrid, EverySuperheatedStateHasADensity) {
    const SatProperties& sat = Saturation();
    int states = 0, failures = 0, retried = 0;
    for (int t = -60; t <= 170; ++t) {
        for (int k = 0;; ++k) {
            const long double bar = std::fmin(0.109L * std::pow(10.0L, k / 40.0L), 100.0L);
            if (sat.SatTemperature(bar).value() <= t) {
                ++states;
                const Real T = t + 273.15L, p = bar * 1e5L;
                SuperheatedVapour model;
                try {
                    const long double delta = (model.Density(T, p) / kCriticalDensity).value();
                    if (model.LastStart() > 0) ++retried;
                    // A root of the equation of state (one Newton step from
                    // it moves it by less than 1e-10 of itself), and the
                    // smallest positive one: P(0) = −5π < 0 and P stays
                    // negative below it.
                    const std::array<double, 9> s = EosPolynomial(T / kCriticalTemperature, p * kReducedPressureFactor);
                    EXPECT_LT(std::fabs(Eos(s, delta) / EosSlope(s, delta)), 1e-10L * delta)
                        << t << " °C, " << bar << " bar";
                    for (int j = 1; j < 16; ++j)
                        EXPECT_LT(Eos(s, delta * j / 16), 0.0L) << t << " °C, " << bar << " bar";
                } catch (const CalcError& e) {
                    if (++failures <= 5) ADD_FAILURE() << t << " °C, " << bar << " bar: " << e.what();
                }
            }
            if (bar >= 100) break;
        }
    }
    EXPECT_EQ(failures, 0) << "of " << states;
    EXPECT_GT(states, 19000);
    // The other start factors are the exception, not the rule.
    EXPECT_LT(retried, states / 20);
}

}  // namespace
}  // namespace r717
