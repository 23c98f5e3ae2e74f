// The residual Helmholtz energy evaluated along a density solve: an
// evaluation that carries the exponentials of its density parts over from
// the evaluation before must agree with a fresh one at the same density.
#include "ammonia/eos/helmholtz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace r717::eos {
namespace {

// Agreement of two evaluations of a residual derivative: the carried
// exponentials differ from fresh ones by a few units of the last place, and
// the sums cancel terms up to some ten times their result.
void ExpectSame(Real carried, Real fresh, const char* what) {
    EXPECT_NEAR(carried.value(), fresh.value(), 1e-16L * (1 + std::fabs(fresh.value()))) << what;
}

// Steps as a Newton solve takes them (shrinking, changing sign, a bisection's
// jump), more in a row than may carry, in the dilute vapour, the liquid, near
// the critical density and far out in the supercritical region.
TEST(Helmholtz, CarriedExponentialsMatchAFreshEvaluation) {
    struct Case {
        long double T, delta;
    };
    const Case cases[] = {{283.15L, 0.006L}, {393.15L, 0.05L}, {250.0L, 2.9L}, {405.0L, 1.0L}, {700.0L, 3.5L}};
    const long double steps[] = {3e-3L, 4e-5L, -2e-7L, 1e-10L, 1e-14L, 0.2L, -1e-4L, 5e-9L, 1e-6L, -3e-12L, 2e-5L};
    for (const Case& c : cases) {
        const Isotherm iso(c.T);
        DensityParts carried;
        Real delta = c.delta;
        for (long double step : steps) {
            delta = delta * (1 + step);
            SCOPED_TRACE(std::to_string(static_cast<double>(c.T)) + " K, δ = " +
                         std::to_string(static_cast<double>(delta.value())));
            EvaluatePressure(iso, delta, carried);
            const Residual a = Complete(iso, carried);
            const Residual b = EvaluateResidual(iso, delta);
            ExpectSame(a.ar, b.ar, "αr");
            ExpectSame(a.d, b.d, "δαr_δ");
            ExpectSame(a.dd, b.dd, "δ²αr_δδ");
            ExpectSame(a.t, b.t, "ταr_τ");
            ExpectSame(a.tt, b.tt, "τ²αr_ττ");
            ExpectSame(a.dt, b.dt, "δταr_δτ");
        }
    }
}

// Parts filled at another temperature are not carried over (they would
// miss the bells that isotherm drops).
TEST(Helmholtz, PartsOfAnotherIsothermStartAfresh) {
    const Isotherm cold(283.15L), hot(405.0L);
    DensityParts parts;
    EvaluatePressure(cold, 1.5L, parts);
    EvaluatePressure(hot, 1.5L * (1 + 1e-9L), parts);
    const Residual a = Complete(hot, parts);
    const Residual b = EvaluateResidual(hot, 1.5L * (1 + 1e-9L));
    EXPECT_EQ(a.d.value(), b.d.value());
    EXPECT_EQ(a.ar.value(), b.ar.value());
}

}  // namespace
}  // namespace r717::eos
