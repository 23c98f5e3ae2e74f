// The extended-precision exponential and logarithm of the equation of state
// against the library's expl and logl.
#include "ammonia/eos/fast_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace r717::eos {
namespace {

constexpr long double kUlp = std::numeric_limits<long double>::epsilon();

// Over the arguments the equation uses (−250 … 40) and up to the end of the
// fast path, on a dense irregular grid: within 4 units of the last place.
TEST(FastMath, ExponentialMatchesTheLibrary) {
    long double worst = 0;
    for (long double x = -699.9L; x < 700; x += 0.0137L) {
        const long double fast = FastExp(x).value(), exact = std::exp(x);
        worst = std::max(worst, std::fabs(fast / exact - 1));
    }
    EXPECT_LT(worst, 4 * kUlp);
    EXPECT_EQ(FastExp(0).value(), 1.0L);
    volatile long double far = -2000;  // beyond the fast path: the library function
    EXPECT_EQ(FastExp(far).value(), std::exp(far));
}

// Over many decades and just around 1: within 1e-19 absolute, or 4 units of
// the last place of the result.
TEST(FastMath, LogarithmMatchesTheLibrary) {
    long double worst = 0;
    const auto check = [&](long double x) {
        const long double fast = FastLn(x).value(), exact = std::log(x);
        worst = std::max(worst, std::fabs(fast - exact) / std::max(1e-19L / (4 * kUlp), std::fabs(exact)));
    };
    for (long double x = 1e-30L; x < 1e30L; x *= 1.0137L) check(x);
    for (long double x = 0.99L; x < 1.01L; x += 1.7e-6L) check(x);
    EXPECT_LT(worst, 4 * kUlp);
    EXPECT_NEAR(FastLn(1).value(), 0.0L, 1e-19L);
}

// Faults are raised, as by Exp and Ln.
TEST(FastMath, FaultsRaise) {
    EXPECT_THROW(FastExp(20000), ArithmeticError);
    EXPECT_THROW(FastLn(0), ArithmeticError);
    EXPECT_THROW(FastLn(-1), ArithmeticError);
    EXPECT_THROW(FastExpRaw(std::numeric_limits<long double>::quiet_NaN()), ArithmeticError);
    EXPECT_THROW(FastLnRaw(std::numeric_limits<long double>::infinity()), ArithmeticError);
}

}  // namespace
}  // namespace r717::eos
