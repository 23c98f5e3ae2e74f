#include "common/spline.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace r717 {
namespace {

constexpr long double kNone = -12345.0L;  // no value expected (status ≠ 0)

struct SplineCase {
    std::string name;
    std::vector<long double> X, Y;  // n = size − 1
    long double x;
    int status;
    long double value;      // expected when status is 0
    long double tolerance;  // absolute
};

long double Below(long double v) { return std::nextafter(v, -INFINITY); }
long double Above(long double v) { return std::nextafter(v, INFINITY); }

const std::vector<SplineCase> kCases = {
    // Ends of the range: both ends belong to it, a step outside does not.
    {"first knot", {0, 1, 2.5L, 4}, {3, -1, 2, 7}, 0, 0, 3, 0},
    {"last knot", {0, 1, 2.5L, 4}, {3, -1, 2, 7}, 4, 0, 7, 1e-16L},
    {"just below first knot", {0, 1, 2.5L, 4}, {3, -1, 2, 7}, Below(0), 3, kNone, 0},
    {"just above last knot", {0, 1, 2.5L, 4}, {3, -1, 2, 7}, Above(4), 3, kNone, 0},
    // Fewer than two points: status 1 whatever x is.
    {"one point, x on it", {2}, {5}, 2, 1, kNone, 0},
    {"one point, x away", {2}, {5}, 1e9L, 1, kNone, 0},
    // Two points: the straight line through them.
    {"two points", {1, 3}, {2, 6}, 1.5L, 0, 3, 1e-18L},
    {"two points, end", {1, 3}, {2, 6}, 3, 0, 6, 1e-18L},
    // Points on one line (unevenly spaced): the line itself.
    {"collinear, between", {-2, 0.5L, 1, 4, 10}, {-7, 0.5L, 2, 11, 29}, 2.75L, 0, 7.25L, 1e-16L},
    {"collinear, first interval", {-2, 0.5L, 1, 4, 10}, {-7, 0.5L, 2, 11, 29}, -1, 0, -4, 1e-16L},
    // Hand-solved natural splines: (0,0) (1,1) (2,0): M1 = −3.
    {"three points", {0, 1, 2}, {0, 1, 0}, 0.5L, 0, 0.6875L, 1e-18L},
    {"three points, right half", {0, 1, 2}, {0, 1, 0}, 1.5L, 0, 0.6875L, 1e-18L},
    // (0,0) (1,1) (2,0) (3,1): M1 = −4, M2 = 4 (the elimination runs once).
    {"four points, first interval", {0, 1, 2, 3}, {0, 1, 0, 1}, 0.5L, 0, 0.75L, 1e-18L},
    {"four points, middle interval", {0, 1, 2, 3}, {0, 1, 0, 1}, 1.5L, 0, 0.5L, 1e-18L},
    {"four points, last interval", {0, 1, 2, 3}, {0, 1, 0, 1}, 2.5L, 0, 0.25L, 1e-18L},
    // Equal abscissae: status 2 inside the range, 3 outside it.
    {"equal abscissae, x inside", {0, 1, 1, 2}, {0, 1, 2, 3}, 0.5L, 2, kNone, 0},
    {"equal abscissae, x outside", {0, 1, 1, 2}, {0, 1, 2, 3}, 5, 3, kNone, 0},
    {"equal first and last", {1, 2, 1}, {0, 1, 2}, 1, 2, kNone, 0},
    // Descending abscissae: no x lies within X[0] … X[n].
    {"descending, x at a knot", {3, 2, 1}, {0, 1, 2}, 2, 3, kNone, 0},
    {"descending, x at first", {3, 2, 1}, {0, 1, 2}, 3, 3, kNone, 0},
    {"descending, x outside", {3, 2, 1}, {0, 1, 2}, 0, 3, kNone, 0},
};

TEST(CubicSpline, Cases) {
    for (const SplineCase& c : kCases) {
        SCOPED_TRACE(c.name);
        int status = -1;
        long double v = CubicSpline(static_cast<int>(c.X.size()) - 1, c.X.data(), c.Y.data(), c.x, status);
        EXPECT_EQ(status, c.status);
        if (c.status == 0) {
            EXPECT_NEAR(v, c.value, c.tolerance);
        }
    }
}

// Unevenly spaced points with a curved shape.
struct Irregular {
    std::vector<long double> X{-70, -61.5L, -50, -48, -30, -2.25L, 0, 17, 40, 41, 77.5L, 100, 132};
    std::vector<long double> Y;
    Irregular() {
        for (long double x : X) Y.push_back(std::exp(x / 40) + std::sin(x / 9));
    }
    int n() const { return static_cast<int>(X.size()) - 1; }
};

TEST(CubicSpline, InteriorKnotsGiveTheirOrdinateFromTheLeftInterval) {
    Irregular p;
    long double M[kSplineCapacity];
    NaturalSplineMoments(p.n(), p.X.data(), p.Y.data(), M);
    int leftDiffersFromRight = 0;
    for (int k = 1; k < p.n(); ++k) {
        int status = -1;
        long double v = CubicSpline(p.n(), p.X.data(), p.Y.data(), p.X[k], status);
        ASSERT_EQ(status, 0);
        EXPECT_NEAR(v, p.Y[k], 1e-15L * (1 + std::fabs(p.Y[k])));
        // The left piece ends at the knot; the right piece starts there with Y[k] exactly.
        long double left = SplinePieceAt(p.X.data(), p.Y.data(), M, k - 1).At(p.X[k] - p.X[k - 1]);
        EXPECT_EQ(v, left) << "knot " << k;
        if (left != p.Y[k]) ++leftDiffersFromRight;
    }
    EXPECT_GT(leftDiffersFromRight, 0) << "the fixture does not tell the two intervals apart";
}

// The spline is the natural one: continuous with continuous first and second
// derivatives at every interior knot, second derivative 0 at both ends.
TEST(CubicSpline, PiecesJoinSmoothlyWithNaturalEnds) {
    Irregular p;
    long double M[kSplineCapacity];
    NaturalSplineMoments(p.n(), p.X.data(), p.Y.data(), M);
    std::vector<SplinePiece> s;
    for (int i = 0; i < p.n(); ++i) s.push_back(SplinePieceAt(p.X.data(), p.Y.data(), M, i));
    for (int i = 0; i + 1 < p.n(); ++i) {
        SCOPED_TRACE(i);
        long double h = p.X[i + 1] - p.X[i];
        EXPECT_NEAR(s[i].At(h), s[i + 1].a, 1e-15L);
        EXPECT_NEAR((3 * s[i].d * h + 2 * s[i].c) * h + s[i].b, s[i + 1].b, 1e-15L);
        EXPECT_NEAR(6 * s[i].d * h + 2 * s[i].c, 2 * s[i + 1].c, 1e-15L);
    }
    EXPECT_EQ(s.front().c, 0.0L);
    long double hLast = p.X[p.n()] - p.X[p.n() - 1];
    EXPECT_NEAR(6 * s.back().d * hLast + 2 * s.back().c, 0.0L, 1e-15L);
}

TEST(CubicSpline, RepeatableAndLeavesTheCallersArraysAlone) {
    Irregular p;
    const std::vector<long double> X0 = p.X, Y0 = p.Y;
    int s1 = -1, s2 = -1;
    long double v1 = CubicSpline(p.n(), p.X.data(), p.Y.data(), 12.3L, s1);
    long double v2 = CubicSpline(p.n(), p.X.data(), p.Y.data(), 12.3L, s2);
    EXPECT_EQ(s1, 0);
    EXPECT_EQ(s2, 0);
    EXPECT_EQ(v1, v2);
    EXPECT_EQ(p.X, X0);
    EXPECT_EQ(p.Y, Y0);
}

}  // namespace
}  // namespace r717
