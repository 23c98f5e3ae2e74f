#include "superheated/superheated.h"

#include <cmath>

#include "superheated/bairstow.h"

namespace r717 {

namespace bairstow {
template RootsOutcome Bairstow<Real>(int, const double*, int, Real, Real, Real, Real, RootList&);
}  // namespace bairstow

namespace {

using Polynomial = std::array<double, 9>;

double ToDouble(Real x) { return static_cast<double>(x.value()); }

}  // namespace

RootsOutcome PolynomialRoots(int n, const double* a, int maxIterations, long double zeroThreshold,
                             long double correctionThreshold, RootList& roots, long double startP,
                             long double startQ) {
    return bairstow::Bairstow<Real>(n, a, maxIterations, Real(zeroThreshold), Real(correctionThreshold),
                                    Real(startP), Real(startQ), roots);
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

namespace {

// The unit roundoff of extended precision, 2^-64, and the relative sizes
// that end the Newton iteration: a step below 2^-58 of the iterate is far
// below the half unit of a double (2^-53); a step that no longer shrinks
// once below 2^-40 has reached the rounding noise of the evaluation.
constexpr long double kUnitRoundoff = 0x1p-64L;
constexpr long double kConverged = 0x1p-58L;
constexpr long double kStalled = 0x1p-40L;
// A slope counts as positive above this share of Σ i·|s_i|: far above the
// rounding error of P′ and of the bounds of P″ in (0, 1).
constexpr long double kSlopeMargin = 0x1p-50L;

Real Magnitude(Real x) { return Real(std::fabs(x.value())); }

// P(x) and P′(x) by Horner's scheme.
void Evaluate(const Polynomial& s, Real x, Real& value, Real& slope) {
    Real f = s[8];
    Real d = 0;
    for (int i = 7; i >= 0; --i) {
        d = d * x + f;
        f = f * x + s[i];
    }
    value = f;
    slope = d;
}

Real Slope(const Polynomial& s, Real x) {
    Real d = 8 * Real(s[8]);
    for (int i = 7; i >= 1; --i) d = d * x + i * Real(s[i]);
    return d;
}

// P at x₁ and at x₂ by Horner's scheme, each with a bound of its rounding
// error (the running error bound of the scheme, doubled for the rounding of
// the bound itself). The points and the coefficients are exact; only the
// scheme rounds.
struct Bounded {
    Real value;
    Real error;
};
void EvaluateWithError(const Polynomial& s, Real x1, Real x2, Bounded& at1, Bounded& at2) {
    Real f1 = s[8], f2 = s[8];
    Real mu1 = Magnitude(f1) / 2, mu2 = mu1;
    const Real ax1 = Magnitude(x1), ax2 = Magnitude(x2);
    for (int i = 7; i >= 0; --i) {
        f1 = f1 * x1 + s[i];
        f2 = f2 * x2 + s[i];
        mu1 = ax1 * mu1 + Magnitude(f1);
        mu2 = ax2 * mu2 + Magnitude(f2);
    }
    at1 = {f1, 2 * kUnitRoundoff * (2 * mu1 - Magnitude(f1))};
    at2 = {f2, 2 * kUnitRoundoff * (2 * mu2 - Magnitude(f2))};
}

// Whether P′ > 0 on [0, top], shown on intervals [a, b] from a = 0: each
// term i·(i − 1)·s_i·δ^(i−2) of P″ is monotone in δ ≥ 0, which bounds P″
// on [a, b] from below (low) and above (high). Then P′ > 0 on [a, b] if
// P′(a) + (b − a)·min(low, 0) > 0, or if high ≤ 0 (P′ falls) and
// P′(b) > 0. An interval that shows neither is halved.
bool SlopePositiveUpTo(const Polynomial& s, Real top, int& checks) {
    Real sum = 0;
    for (int i = 1; i <= 8; ++i) sum = sum + i * Magnitude(s[i]);
    const Real margin = kSlopeMargin * sum;
    Real a = 0, b = top;
    Real slopeA = s[1], slopeB = Slope(s, top);
    for (;;) {
        if (checks >= kSlopeCheckLimit) return false;
        ++checks;
        Real low = 0, high = 0, powerA = 1, powerB = 1;
        for (int i = 2; i <= 8; ++i) {
            const Real c = i * (i - 1) * Real(s[i]);
            if (c > 0) {
                low = low + c * powerA;
                high = high + c * powerB;
            } else {
                low = low + c * powerB;
                high = high + c * powerA;
            }
            powerA = powerA * a;
            powerB = powerB * b;
        }
        const bool rising = slopeA + (b - a) * (low < 0 ? low : Real(0)) > margin || (high <= 0 && slopeB > margin);
        if (rising) {
            if (b == top) return true;
            a = b;
            slopeA = slopeB;
            b = top;
            slopeB = Slope(s, top);
        } else {
            b = a + (b - a) / 2;
            slopeB = Slope(s, b);
        }
    }
}

}  // namespace

NewtonOutcome NewtonVapourRoot(const Polynomial& s) {
    NewtonOutcome out;
    out.status = 2;
    for (double c : s) {
        if (!std::isfinite(c)) return out;
    }
    if (!(s[0] < 0 && s[1] > 0)) return out;

    // From the smaller positive root of s_0 + s_1·δ + s_2·δ² (the gas with
    // its second virial coefficient), or of s_0 + s_1·δ (the ideal gas) where
    // that has none.
    const Real discriminant = Real(s[1]) * s[1] - 4 * Real(s[0]) * s[2];
    Real x = discriminant > 0 ? -2 * Real(s[0]) / (s[1] + Sqrt(discriminant)) : -Real(s[0]) / s[1];
    Real last = 2;  // above any step inside (0, 1)
    for (;;) {
        if (!(x > 0 && x < 1)) return out;
        if (out.iterations >= kNewtonIterationLimit) {
            out.status = 1;
            return out;
        }
        ++out.iterations;
        Real f, d;
        Evaluate(s, x, f, d);
        if (!(d > 0)) return out;
        const Real step = f / d;
        x = x - step;
        const Real size = Magnitude(step);
        if (size <= kConverged * x || (size >= last && size <= kStalled * x)) break;
        last = size;
    }
    const double r = static_cast<double>(x.value());
    if (!(r > 0 && r < 1)) return out;

    // A sign change across r, beyond the rounding of each value.
    const double below = std::nextafter(r, 0.0);
    const double above = std::nextafter(r, 1.0);
    Bounded atBelow, atAbove;
    EvaluateWithError(s, below, above, atBelow, atAbove);
    if (!(atBelow.value < -atBelow.error && atAbove.value > atAbove.error)) {
        out.status = 3;
        return out;
    }
    // No root below: P rises all the way from P(0) = s_0 < 0.
    if (!SlopePositiveUpTo(s, above, out.slopeChecks)) {
        out.status = 4;
        return out;
    }
    out.status = 0;
    out.root = r;
    return out;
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
    const Polynomial s = EosPolynomial(T / kCriticalTemperature, p * kReducedPressureFactor);
    // Newton's root is the root the root finder selects, the smallest in
    // (0, 1), as the double nearest to it (the root finder's own lies within
    // a few 1e-14 of it). Where Newton's method cannot vouch for its root,
    // the root finder decides as it always has.
    newton_ = NewtonVapourRoot(s);
    if (newton_.status != 0) return SolveByRootFinder(s);
    roots_ = {};
    lastSolve_ = {};
    lastStart_ = -1;
    return Real(newton_.root) * kCriticalDensity;
}

Real SuperheatedVapour::DensityByRootFinder(Real T, Real p) {
    newton_ = {};
    return SolveByRootFinder(EosPolynomial(T / kCriticalTemperature, p * kReducedPressureFactor));
}

Real SuperheatedVapour::SolveByRootFinder(const std::array<double, 9>& s) {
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

Real SuperheatedVapour::Entropy(Real T, Real /*p*/, Real rho) {
    const Real tau = T / kCriticalTemperature;
    const Real delta = rho / kCriticalDensity;
    tau_ = ToDouble(tau);
    delta_ = ToDouble(delta);
    return EntropyAt(T, tau, Real(delta_));
}

Real SuperheatedDensity(Real T, Real p) { return SuperheatedVapour().Density(T, p); }
Real SuperheatedEnergy(Real T, Real rho) { return SuperheatedVapour().Energy(T, rho); }
Real SuperheatedEnthalpy(Real T, Real p, Real rho) { return SuperheatedVapour().Enthalpy(T, p, rho); }
Real SuperheatedEntropy(Real T, Real p, Real rho) { return SuperheatedVapour().Entropy(T, p, rho); }

}  // namespace r717
