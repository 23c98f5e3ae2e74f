#include "superheated/superheated.h"

#include <cmath>
#include <limits>

namespace r717 {

namespace {

// Helpers that let the refinement run on the checked extended type or on
// plain doubles.
Real AbsOf(Real x) { return Abs(x); }
long double Raw(Real x) { return x.value(); }
long double Raw(double x) { return x; }
double AbsOf(double x) { return std::fabs(x); }
Real SqrtOf(Real x) { return Sqrt(x); }
double SqrtOf(double x) { return std::sqrt(x); }
double ToDouble(Real x) { return static_cast<double>(x.value()); }
double ToDouble(double x) { return x; }

// Rounding of one extended-precision operation (2^-63), and how many of them
// a correction may carry and still count as noise.
constexpr long double kExtendedEpsilon = std::numeric_limits<long double>::epsilon();
constexpr long double kNoiseUlps = 4;

// Bairstow's method; W is the type of the working values (trial factor,
// recurrences, corrections). The working coefficients are doubles.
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

}  // namespace

RootsOutcome PolynomialRoots(int n, const double* a, int maxIterations, long double zeroThreshold,
                             long double correctionThreshold, RootList& roots, long double startP,
                             long double startQ) {
    return Bairstow<Real>(n, a, maxIterations, Real(zeroThreshold), Real(correctionThreshold), Real(startP),
                          Real(startQ), roots);
}

RootsOutcome PolynomialRootsInDouble(int n, const double* a, int maxIterations, double zeroThreshold,
                                     double correctionThreshold, RootList& roots) {
    return Bairstow<double>(n, a, maxIterations, zeroThreshold, correctionThreshold, -1.0, -1.0, roots);
}

double SelectVapourRoot(const RootList& roots) {
    double best = 1.0;
    for (const ComplexRoot& r : roots) {
        if (r.im == 0.0 && r.re > 0.0 && r.re < 1.0 && r.re < best) best = r.re;
    }
    return best;
}

std::array<double, 9> EosPolynomial(Real tau, Real pi) {
    std::array<double, 9> s{};
    s[0] = ToDouble(-5 * pi);
    const Real t1 = tau - 1;
    for (int i = 1; i <= 8; ++i) {
        const EosRow& row = EosCoefficients[i - 1];
        s[i] = ToDouble(row.a + row.b * t1 + row.c * (t1 * t1) / tau + row.e * pi);
    }
    return s;
}

Real DensityTermA(Real delta) {
    return 7.841928L * (PowerStrict(delta, 3) / 3 - 1.315L * (delta * delta) + 1.494L * delta);
}

Real DensityTermB(Real delta) {
    return 1.822851L * (delta * delta) - 3.186056L * delta - 0.141627L * PowerStrict(delta, 3) -
           0.270423L * PowerStrict(delta, 4) + 0.048565L * PowerStrict(delta, 5);
}

Real IdealGasEnergy(Real T) {
    const Real theta = T / 100;
    return 294718.2L * theta - 655727.8L * Ln(T) - 761200.2L * PowerStrict(theta, -1);
}

Real EntropyAt(Real T, Real tau, Real delta) {
    const Real theta = T / 100;
    const Real bracket =
        DensityTermB(delta) - Ln(delta) + Real(0.5L) * (1 - 1 / (tau * tau)) * DensityTermA(delta);
    return kGasConstant * bracket + 6557.278L * PowerStrict(theta, -1) + 2947.182L * Ln(T) -
           3806.001L * PowerStrict(theta, -2) - 17241.131L + 2436.6L;
}

Real SuperheatedVapour::Density(Real T, Real p) {
    const Real tau = T / kCriticalTemperature;
    const Real pi = p * kReducedPressureFactor;
    const std::array<double, 9> s = EosPolynomial(tau, pi);
    // The refinement from x² − x − 1 wanders without converging at about two
    // states in a hundred of the vapour region; from one of the other start
    // factors it then converges. Every solve finds all eight roots, so the
    // start does not change which root is selected.
    for (std::size_t i = 0; i < kDensityStartFactors.size(); ++i) {
        lastStart_ = static_cast<int>(i);
        lastSolve_ = PolynomialRoots(8, s.data(), kDensityIterationLimit, kDensityZeroThreshold,
                                     kDensityCorrectionThreshold, roots_, kDensityStartFactors[i].p,
                                     kDensityStartFactors[i].q);
        if (lastSolve_.status == 0) break;
    }
    // Slots a failed solve did not reach hold nothing of this state.
    if (lastSolve_.status != 0) throw CalcError(kDensityNotFound);
    return Real(SelectVapourRoot(roots_)) * kCriticalDensity;
}

Real SuperheatedVapour::ResidualEnergy(Real T, Real rho) {
    const Real tau = T / kCriticalTemperature;
    const Real delta = rho / kCriticalDensity;
    tau_ = ToDouble(tau);
    delta_ = ToDouble(delta);
    const Real g = 1 - delta;
    const Real g2 = PowerStrict(g, 2);
    const Real g3 = PowerStrict(g, 3);
    const Real g4 = PowerStrict(g, 4);
    const Real g5 = PowerStrict(g, 5);
    const Real g1 = PowerStrict(g, 1);

    const Real series = g1 + g2 / 2 + g3 / 3 + g4 / 4 + g5 / 5;
    const Real stored = delta_;
    return series - kCriticalCompressibility * (1 - g5) * g1 / delta +
           0.008101L * (g4 - g2 / 2 + Ln(1 + 4 * (g * g)) / 8) +
           0.028541L * (g5 / 5 - g3 / 12 + g1 / 16 - ArcTan(2 * g) / 32) + DensityTermB(stored) +
           DensityTermA(stored) * (1 - 1 / tau);
}

Real SuperheatedVapour::Energy(Real T, Real rho) {
    return kEnergyScale * ResidualEnergy(T, rho) + IdealGasEnergy(T) + kEnergyOffset + kReferenceOffset;
}

Real SuperheatedVapour::Enthalpy(Real T, Real p, Real rho) { return Energy(T, rho) + p / rho; }

Real SuperheatedVapour::Entropy(Real T, Real p, Real rho) {
    const Real tau = T / kCriticalTemperature;
    const Real delta = rho / kCriticalDensity;
    tau_ = ToDouble(tau);
    pi_ = ToDouble(p * kReducedPressureFactor);
    delta_ = ToDouble(delta);
    return EntropyAt(T, tau, Real(delta_));
}

Real SuperheatedDensity(Real T, Real p) { return SuperheatedVapour().Density(T, p); }
Real SuperheatedEnergy(Real T, Real rho) { return SuperheatedVapour().Energy(T, rho); }
Real SuperheatedEnthalpy(Real T, Real p, Real rho) { return SuperheatedVapour().Enthalpy(T, p, rho); }
Real SuperheatedEntropy(Real T, Real p, Real rho) { return SuperheatedVapour().Entropy(T, p, rho); }

}  // namespace r717
