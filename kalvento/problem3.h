// Problem 3: the cross-flow chart of the ratio θ of the mean temperature
// difference to the difference of the inlet temperatures.
#pragma once

#include <array>

#include "common/data_kinds.h"
#include "common/real.h"
#include "common/working.h"

namespace r717::kalvento {

// The kind of the window's picture of the exchanger (no data).
inline constexpr PictureKind<> kCrossFlowPicture{"crossflow"};

// 11 rows by P₁ = 0.0 … 1.0; column 0 holds P₁, columns 1 … 11 hold θ for
// P₂ = 0.1·(column − 1).
inline constexpr int kCrossFlowRows = 11;
inline constexpr int kCrossFlowColumns = 12;
using CrossFlowChart = std::array<std::array<long double, kCrossFlowColumns>, kCrossFlowRows>;
extern const CrossFlowChart CrossFlowTable;

// θ of column c (1 … 11) at P₁ = x, by the natural cubic spline through the
// 11 points of the column. x must lie within 0 … 1 (outside, the spline
// gives no value and the result means nothing).
Real CrossFlowFactor(int c, Real x);

// θ at (P₁, P₂), both within 0 … 1: the spline along P₁ within a column,
// linear between the two neighbouring columns along P₂. `rec`, when given,
// records the column search and the values read from the chart.
Real CrossFlowTheta(Real p1, Real p2, Working* rec = nullptr);

}  // namespace r717::kalvento
