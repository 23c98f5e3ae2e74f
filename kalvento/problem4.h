// Problem 4: pressure drop of water in a pipe with bends.
#pragma once

#include <array>

#include "common/real.h"
#include "common/working.h"

namespace r717::kalvento {

// Loss coefficients ζ of one bend: column 0 the bend ratio R/D (0.75, 1,
// 1.5, 2), columns 1, 2, 3 the angles 45°, 90°, 180°.
inline constexpr int kBendRows = 4;
using BendChart = std::array<std::array<long double, 4>, kBendRows>;
extern const BendChart BendTable;

// ζ of column c (1 … 3) at the bend ratio x (0.75 … 2), by the natural cubic
// spline through the four points of the column.
Real BendTableCoefficient(int c, Real x);

// Darcy friction factor of a straight pipe: 64/Re below 2320, Blasius
// 0.3164·Re^−0.25 up to 100000, 0.0032 + 0.221·Re^−0.237 from there.
// `rec`, when given, records the range of Re chosen and the factor.
Real StraightPipeFriction(Real re, Working* rec = nullptr);

}  // namespace r717::kalvento
