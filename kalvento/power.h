// Power(base, exponent): the power function of the problem-set program
// (KALVENTO); its code writes `using r717::kalvento::Power;`. It is
// PowerZeroSafe of real.h: 0 for a zero base, 1 for a zero exponent. The
// property-tables program (VELMIRA) calls PowerStrict of real.h directly:
// exp(exponent · ln base), base > 0.
#pragma once

#include "common/real.h"

namespace r717::kalvento {
inline Real Power(Real base, Real exponent) { return PowerZeroSafe(base, exponent); }
}  // namespace r717::kalvento
