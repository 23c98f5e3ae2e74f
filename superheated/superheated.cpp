#include "superheated/superheated.h"

#include "superheated/bairstow.h"

namespace r717 {

namespace bairstow {
template RootsOutcome Bairstow<Real>(int, const double*, int, Real, Real, Real, Real, RootList&);
}  // namespace bairstow

namespace {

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
