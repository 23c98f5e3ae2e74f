#include "tables/cycle.h"

#include "superheated/superheated.h"

namespace r717 {

SuctionState ComputeSuctionState(Real T1, Real p0) {
    SuctionState s;
    s.T = T1;
    s.p = p0;
    s.rho = static_cast<double>(SuperheatedDensity(T1, p0).value());
    s.v = 1 / Real(s.rho);
    s.h = SuperheatedEnthalpy(T1, p0, s.rho);
    s.s = SuperheatedEntropy(T1, p0, s.rho);
    return s;
}

Real DischargeSystem::DischargeResidual(int k, int n, const double* x) const {
    if (n < 2) return 0;
    const double tau = x[0];
    const double delta = x[1];
    switch (k) {
        case 1:
            return EosResidual(tau, delta);
        case 2:
            return EntropyResidual(tau, delta);
        default:
            return 0;
    }
}

Real DischargeSystem::EosResidual(double tau, double delta) const {
    const std::array<double, 9> s = EosPolynomial(tau, piK_);
    double sum = 0;
    for (int j = 0; j <= 8; ++j) sum = static_cast<double>((sum + s[j] * PowerStrict(delta, j)).value());
    return sum;
}

Real DischargeSystem::EntropyResidual(double tau, double delta) const {
    return EntropyAt(kCriticalTemperature * Real(tau), tau, delta) - s1_;
}

DischargeState SolveDischargeState(const SuctionState& suction, Real pk) {
    const DischargeSystem system(static_cast<double>((pk * kReducedPressureFactor).value()), suction.s);
    double x[2] = {static_cast<double>((suction.T / kCriticalTemperature).value()),
                   static_cast<double>((Real(suction.rho) / kCriticalDensity).value())};
    DischargeState out;
    out.outcome = SolveNonlinearSystem(
        2, x,
        [&system](int k, int n, const double* v) { return system.DischargeResidual(k, n, v); },
        kDischargeIterationLimit, kDischargeEps, kDischargeEps2);
    out.tau = x[0];
    out.delta = x[1];
    out.T = kCriticalTemperature * Real(x[0]);
    out.rho = kCriticalDensity * Real(x[1]);
    if (out.outcome.status == 0) out.h = SuperheatedEnthalpy(out.T, pk, out.rho);
    return out;
}

}  // namespace r717
