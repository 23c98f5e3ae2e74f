// Power(base, exponent): the power function of the calculation code, one
// variant per program. Code of the problem-set program (KALVENTO) writes
// `using r717::kalvento::Power;`, code of the property-tables program
// (VELMIRA) `using r717::velmira::Power;`; both variants live in real.h.
//
//   kalvento::Power  PowerZeroSafe: 0 for a zero base, 1 for a zero exponent
//   velmira::Power   PowerStrict: exp(exponent · ln base), base > 0
#pragma once

#include "common/real.h"

namespace r717 {

namespace kalvento {
inline Real Power(Real base, Real exponent) { return PowerZeroSafe(base, exponent); }
}  // namespace kalvento

namespace velmira {
inline Real Power(Real base, Real exponent) { return PowerStrict(base, exponent); }
}  // namespace velmira

}  // namespace r717
