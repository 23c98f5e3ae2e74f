// Natural cubic spline interpolation.
#pragma once

namespace r717 {

// Largest number of points (entries 0 … 100).
inline constexpr int kSplineCapacity = 101;

// Value at x of the natural cubic spline through the points (X[i], Y[i]),
// i = 0 … n (n + 1 points, n ≤ 100). X must be strictly ascending. The spline
// is built anew on every call; the caller's arrays are not changed.
//
// status: 0 value computed; 1 fewer than two points (n < 1); 3 x outside
// X[0] … X[n]; 2 two abscissae are equal (checked in this order). When the
// status is not 0 the value returned is 0 and means nothing.
long double CubicSpline(int n, const long double* X, const long double* Y, long double x, int& status);

}  // namespace r717
