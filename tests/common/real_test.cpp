/*
 * Checks that Real arithmetic and its functions throw ArithmeticError instead of yielding an
 * infinity or NaN, which message each fault carries, and how the two power functions differ.
 */
#include "common/real.h"

#include <gtest/gtest.h>

namespace r717 {
namespace {

TEST(Real, FaultsAreRaisedNotTurnedIntoInfinities) {
    EXPECT_THROW(Real(1) / Real(0), ArithmeticError);
    EXPECT_THROW(Real(0) / Real(0), ArithmeticError);
    EXPECT_THROW(Ln(0), ArithmeticError);
    EXPECT_THROW(Ln(-1), ArithmeticError);
    EXPECT_THROW(Log10(0), ArithmeticError);
    EXPECT_THROW(Sqrt(-1e-30L), ArithmeticError);
    EXPECT_THROW(Exp(20000), ArithmeticError);
    // Each factor fits an 80-bit long double, whose largest value is about 1.2E+4932; the product,
    // 1E+8000, does not.
    EXPECT_THROW(Real(1e4000L) * Real(1e4000L), ArithmeticError);
    EXPECT_THROW(Real(std::numeric_limits<long double>::quiet_NaN()), ArithmeticError);
    EXPECT_EQ(Exp(-20000).value(), 0.0L);  // underflow is not a fault
}

TEST(Real, ErrorTexts) {
    auto text = [](auto f) {
        try {
            f();
        } catch (const ArithmeticError& e) {
            return std::string(e.what());
        }
        // Reached only when nothing was thrown; the empty text then fails the comparison.
        return std::string();
    };
    EXPECT_EQ(text([] { return Real(1) / 0; }), "Dzielenie przez zero — sprawdź wpisane dane");
    EXPECT_EQ(text([] { return Real(0) / 0; }),
              "Działanie niewykonalne (np. logarytm lub pierwiastek liczby ujemnej albo 0/0) — sprawdź wpisane dane");
    EXPECT_EQ(text([] { return Exp(1e6L); }), "Wynik poza zakresem liczb — sprawdź wpisane dane");
}

TEST(Power, ZeroSafeVariant) {
    EXPECT_EQ(PowerZeroSafe(0, -1).value(), 0.0L);
    // A zero base wins over a zero exponent: the result is 0, not the 1 that std::pow gives.
    EXPECT_EQ(PowerZeroSafe(0, 0).value(), 0.0L);
    EXPECT_EQ(PowerZeroSafe(-8, 0).value(), 1.0L);
    EXPECT_NEAR(PowerZeroSafe(2, -1).value(), 0.5L, 1e-18L);
    EXPECT_NEAR(PowerZeroSafe(9, 0.5L).value(), 3.0L, 1e-17L);
    // A negative base is refused even where the power exists, here 64; only exponent 0 above gets
    // through.
    EXPECT_THROW(PowerZeroSafe(-8, 2), ArithmeticError);
}

TEST(Power, StrictVariant) {
    EXPECT_NEAR(PowerStrict(9, 0.5L).value(), 3.0L, 1e-17L);
    EXPECT_THROW(PowerStrict(0, 2), ArithmeticError);
    EXPECT_THROW(PowerStrict(-1, 2), ArithmeticError);
}

}  // namespace
}  // namespace r717
