#include "kalvento/power.h"

#include <gtest/gtest.h>

namespace r717 {
namespace {

// KALVENTO's Power is zero-safe; VELMIRA's PowerStrict needs a positive base.
TEST(Power, ZeroSafeAndStrictVariants) {
    EXPECT_EQ(kalvento::Power(0, 2), 0);
    EXPECT_EQ(kalvento::Power(0, -1), 0);
    EXPECT_EQ(kalvento::Power(-8, 0), 1);
    EXPECT_NEAR(kalvento::Power(2, -1).value(), 0.5L, 1e-18L);
    EXPECT_THROW(PowerStrict(0, 2), ArithmeticError);
    EXPECT_THROW(PowerStrict(-8, 0), ArithmeticError);
    EXPECT_NEAR(PowerStrict(9, 0.5L).value(), 3.0L, 1e-17L);
    EXPECT_NEAR(kalvento::Power(9, 0.5L).value(), 3.0L, 1e-17L);
}

}  // namespace
}  // namespace r717
