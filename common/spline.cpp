#include "common/spline.h"

namespace r717 {

void NaturalSplineMoments(int n, const long double* X, const long double* Y, long double* M) {
    // Natural ends M[0] = M[n] = 0; for n = 1 the spline is a straight line.
    // Entries are written before they are read (1 … n−1).
    long double lambda[kSplineCapacity], mu[kSplineCapacity], d[kSplineCapacity];
    long double p[kSplineCapacity], c[kSplineCapacity];
    if (n >= kSplineCapacity) n = kSplineCapacity - 1;  // the working storage holds 101 points
    for (int i = 0; i <= n; ++i) M[i] = 0.0L;
    if (n < 2) return;
    for (int i = 1; i <= n - 1; ++i) {
        long double hPrev = X[i] - X[i - 1], h = X[i + 1] - X[i];
        lambda[i] = h / (hPrev + h);
        mu[i] = 1.0L - lambda[i];
        d[i] = 6.0L * ((Y[i + 1] - Y[i]) / h - (Y[i] - Y[i - 1]) / hPrev) / (hPrev + h);
    }
    // Forward elimination without pivoting (M holds M' on the way).
    p[1] = 2.0L;
    M[1] = d[1] / 2.0L;
    for (int i = 1; i <= n - 2; ++i) {
        c[i] = lambda[i] / p[i];
        p[i + 1] = 2.0L - mu[i + 1] * c[i];
        M[i + 1] = (d[i + 1] - mu[i + 1] * M[i]) / p[i + 1];
    }
    // Back substitution: M[n-1] = M'[n-1].
    for (int i = n - 2; i >= 1; --i) M[i] = M[i] - c[i] * M[i + 1];
}

SplinePiece SplinePieceAt(const long double* X, const long double* Y, const long double* M, int i) {
    long double h = X[i + 1] - X[i];
    return {Y[i],
            (Y[i + 1] - Y[i]) / h - h * (2.0L * M[i] + M[i + 1]) / 6.0L,
            M[i] / 2.0L,
            (M[i + 1] - M[i]) / (6.0L * h)};
}

long double CubicSpline(int n, const long double* X, const long double* Y, long double x, int& status) {
    if (n < 1) {
        status = 1;
        return 0.0L;
    }
    if (n >= kSplineCapacity) n = kSplineCapacity - 1;  // the working storage holds 101 points
    if (x < X[0] || x > X[n]) {
        status = 3;
        return 0.0L;
    }
    // Strictly ascending abscissae hold no equal pair; anything else gets
    // the comparison of every pair.
    bool ascending = true;
    for (int i = 0; i < n && ascending; ++i) ascending = X[i] < X[i + 1];
    if (!ascending)
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j <= n; ++j)
                if (X[i] == X[j]) {
                    status = 2;
                    return 0.0L;
                }
    status = 0;

    long double M[kSplineCapacity];
    NaturalSplineMoments(n, X, Y, M);

    // First interval with X[i] ≤ x ≤ X[i+1]: at an interior knot the left one.
    int i = 0;
    while (i < n - 1 && !(X[i] <= x && x <= X[i + 1])) ++i;
    return SplinePieceAt(X, Y, M, i).At(x - X[i]);
}

}  // namespace r717
