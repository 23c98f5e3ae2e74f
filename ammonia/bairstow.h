// Bairstow's method as a template over the type of its working values.
//
// Internal to the superheated vapour model: the model instantiates it with
// the checked extended type (PolynomialRoots); tests instantiate it with
// double to show that the density solve needs the extended working
// precision. Callers outside the model and its tests use PolynomialRoots.
#pragma once

#include <cmath>
#include <limits>

#include "ammonia/program_model.h"

namespace r717::ammonia::bairstow {

// Helpers that let the refinement run on the checked extended type or on
// plain doubles.
inline Real AbsOf(Real x) { return Abs(x); }
inline long double Raw(Real x) { return x.value(); }
inline long double Raw(double x) { return x; }
inline double AbsOf(double x) { return std::fabs(x); }
inline Real SqrtOf(Real x) { return Sqrt(x); }
inline double SqrtOf(double x) { return std::sqrt(x); }
inline double ToDouble(Real x) { return static_cast<double>(x.value()); }
inline double ToDouble(double x) { return x; }

// Rounding of one extended-precision operation (2^-63), and how many of them
// a correction may carry and still count as noise.
inline constexpr long double kExtendedEpsilon = std::numeric_limits<long double>::epsilon();
inline constexpr long double kNoiseUlps = 4;

// Bairstow's method; W is the type of the working values (trial factor,
// recurrences, corrections). The working coefficients are doubles. The
// contract is that of PolynomialRoots, with the start factor's p and q in W.
template <typename W>
RootsOutcome Bairstow(int n, const double* a, int maxIterations, W zeroThreshold, W correctionThreshold,
                      W startP, W startQ, RootList& roots) {
    RootsOutcome out;
    if (n < 1 || n > kMaxPolynomialDegree || maxIterations < 1 || !(correctionThreshold > W(0)) ||
        !(zeroThreshold > W(0))) {
        out.status = 1;
        return out;
    }

    // Highest power first.
    double w[kMaxPolynomialDegree + 1];
    for (int k = 0; k <= n; ++k) w[k] = a[n - k];

    W p = startP;
    W q = startQ;
    int j = 0;  // index of the next free slot
    int m = n;

    // x² + p·x + q = 0 into slots j and j + 1.
    auto solveQuadratic = [&] {
        const W P = -p / W(2);
        const W disc = P * P - q;
        const W root = SqrtOf(AbsOf(disc));
        if (disc < W(0)) {
            roots[j] = {ToDouble(P), ToDouble(root)};
            roots[j + 1] = {ToDouble(P), ToDouble(-root)};
        } else {
            const W z = P > W(0) ? P + root : P - root;
            roots[j + 1] = {ToDouble(z), 0.0};
            roots[j] = {z == W(0) ? 0.0 : ToDouble(q / z), 0.0};
        }
    };

    W beta[kMaxPolynomialDegree + 1];
    W gamma[kMaxPolynomialDegree + 1];
    // Running bound of the magnitudes that enter each beta: beta_k carries a
    // rounding error of a few extended ulps of bound_k. An estimate, kept in
    // plain extended precision whatever W is.
    long double bound[kMaxPolynomialDegree + 1];
    for (;;) {
        if (m == 1) {
            roots[j] = {ToDouble(-W(w[1]) / W(w[0])), 0.0};
            return out;
        }
        if (m == 2) {
            p = W(w[1]) / W(w[0]);
            q = W(w[2]) / W(w[0]);
            solveQuadratic();
            return out;
        }

        W lastDp = W(1e63);
        W lastDq = W(1e63);
        for (;;) {
            // The limit is checked before each refinement, which is the same
            // as checking it after the previous one, and also holds when an
            // earlier factor used up the last iteration.
            if (out.iterations >= maxIterations) {
                out.status = 3;
                return out;
            }
            ++out.iterations;
            beta[0] = W(w[0]);
            beta[1] = W(w[1]) - p * W(w[0]);
            gamma[0] = W(0);
            gamma[1] = W(0);
            const long double ap = std::fabs(Raw(p)), aq = std::fabs(Raw(q));
            bound[0] = std::fabs(w[0]);
            bound[1] = std::fabs(w[1]) + ap * bound[0];
            for (int k = 2; k <= m; ++k) {
                beta[k] = W(w[k]) - p * beta[k - 1] - q * beta[k - 2];
                gamma[k] = beta[k - 2] - p * gamma[k - 1] - q * gamma[k - 2];
                bound[k] = std::fabs(w[k]) + ap * bound[k - 1] + aq * bound[k - 2];
            }
            if (AbsOf(beta[m - 1]) + AbsOf(beta[m]) < zeroThreshold) break;  // divides exactly

            const W K = q * gamma[m - 1] + p * gamma[m];
            const W D = gamma[m] * gamma[m] + K * gamma[m - 1];
            if (AbsOf(D) < zeroThreshold) {
                out.status = 2;
                return out;
            }
            const W dp = (gamma[m] * beta[m - 1] - gamma[m - 1] * beta[m]) / D;
            const W dq = (K * beta[m - 1] + gamma[m] * beta[m]) / D;
            const W adp = AbsOf(dp);
            const W adq = AbsOf(dq);
            // A correction counts as large only above the threshold and above
            // the rounding noise it carries from the remainder: where the
            // noise exceeds the threshold, the corrections would cycle on it
            // and never meet the threshold. The noise is estimated with the
            // extended epsilon in either working precision.
            bool largeP = adp > correctionThreshold;
            bool largeQ = adq > correctionThreshold;
            if (largeP || largeQ) {
                const long double scale = kNoiseUlps * kExtendedEpsilon / std::fabs(Raw(D));
                const long double gm = std::fabs(Raw(gamma[m])), gm1 = std::fabs(Raw(gamma[m - 1]));
                const long double noiseP = scale * (gm * bound[m - 1] + gm1 * bound[m]);
                const long double noiseQ = scale * (std::fabs(Raw(K)) * bound[m - 1] + gm * bound[m]);
                // An estimate that overflows says nothing.
                if (std::isfinite(noiseP) && std::isfinite(noiseQ)) {
                    largeP = largeP && Raw(adp) > noiseP;
                    largeQ = largeQ && Raw(adq) > noiseQ;
                }
            }
            const bool large = largeP || largeQ;
            if (large || (adp < lastDp && adq < lastDq)) {
                p = p + dp;
                q = q + dq;
                lastDp = adp;
                lastDq = adq;
            } else {
                break;  // converged: the corrections are tiny and no longer shrink
            }
        }

        solveQuadratic();
        j += 2;
        m -= 2;
        // Divide the factor out in place (w_{-1} = 0).
        for (int k = 1; k <= m; ++k) {
            const W before = k >= 2 ? W(w[k - 2]) : W(0);
            w[k] = ToDouble(W(w[k]) - p * W(w[k - 1]) - q * before);
        }
    }
}

// The model's instantiation is compiled once, in superheated.cpp.
extern template RootsOutcome Bairstow<Real>(int, const double*, int, Real, Real, Real, Real, RootList&);

}  // namespace r717::ammonia::bairstow
