// Natural cubic spline interpolation.
//
//   CubicSpline(n, X, Y, x, status)   value at x of the spline through
//                                     (X[i], Y[i]), i = 0 … n, built anew
//   NaturalSplineMoments(n, X, Y, M)  its second derivatives at the knots
//   SplinePieceAt(X, Y, M, i)         its cubic on interval i
//
// The last two are the steps of CubicSpline; code that evaluates one set of
// points many times (the saturation property lookups) runs them once and
// keeps the pieces, and gets the same values, bit for bit.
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

// Second derivatives M[0] … M[n] of the natural spline through the points
// (M[0] = M[n] = 0), for 1 ≤ n ≤ 100 and distinct abscissae: the tridiagonal
// system solved by elimination without pivoting (n above 100 is taken as
// 100, as in CubicSpline).
void NaturalSplineMoments(int n, const long double* X, const long double* Y, long double* M);

// The cubic of interval i (X[i] … X[i+1]):
// value = ((d·t + c)·t + b)·t + a with t = x − X[i].
struct SplinePiece {
    long double a, b, c, d;
    long double At(long double t) const { return ((d * t + c) * t + b) * t + a; }
};
SplinePiece SplinePieceAt(const long double* X, const long double* Y, const long double* M, int i);

}  // namespace r717
