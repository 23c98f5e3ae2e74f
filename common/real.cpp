/*
 * Computes logarithms, exponentials and powers on raw long doubles; results are wrapped in Real,
 * whose constructor throws when one is not finite.
 */
#include "common/real.h"

namespace r717 {

void ThrowArithmetic(const char* text) { throw ArithmeticError(text); }

Real Ln(Real x) {
    if (x.value() <= 0.0L) ThrowArithmetic(kInvalidOperation);
    return Real(std::log(x.value()));
}

Real Log10(Real x) {
    if (x.value() <= 0.0L) ThrowArithmetic(kInvalidOperation);
    return Real(std::log10(x.value()));
}

Real Exp(Real x) { return Real(std::exp(x.value())); }

Real ArcTan(Real x) { return Real(std::atan(x.value())); }
Real Trunc(Real x) { return Real(std::trunc(x.value())); }

Real PowerZeroSafe(Real base, Real exponent) {
    // Tested before Ln, which throws for 0, and before the zero exponent, so 0 to the power 0
    // gives 0.
    if (base == 0) return 0;
    if (exponent > 0) return Exp(exponent * Ln(base));
    if (exponent == 0) return 1;
    return 1 / Exp(Abs(exponent) * Ln(base));
}

Real PowerStrict(Real base, Real exponent) { return Exp(exponent * Ln(base)); }

}  // namespace r717
