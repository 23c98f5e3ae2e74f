/*
 * Works out the theoretical single-stage cycle from the input temperatures, capacity and delivery
 * ratio. ComputeCycle gets both saturation pressures, builds the suction state, passes it to the
 * solver it was given and goes on only if that ends with status 0. From then on each value is
 * stored in the result and offered to the sink as soon as it is known. SolveDischargeState matches
 * that solver's call: it iterates on the residuals of DischargeSystem, starting from the suction
 * point.
 */
#include "tables/cycle.h"

#include "common/units.h"
#include "superheated/superheated.h"

namespace r717 {

SuctionState ComputeSuctionState(Real T1, Real p0) {
    SuctionState s;
    s.T = T1;
    s.p = p0;
    // Narrowed to double first, so that v, h and s below all rest on the same rounded density.
    s.rho = static_cast<double>(SuperheatedDensity(T1, p0).value());
    s.v = 1 / Real(s.rho);
    s.h = SuperheatedEnthalpy(T1, p0, s.rho);
    s.s = SuperheatedEntropy(T1, p0, s.rho);
    return s;
}

Real DischargeSystem::DischargeResidual(int k, int n, const double* x) const {
    // Both x[0] and x[1] are read below, so a shorter vector must not get past here.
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
        kDischargeIterationLimit, kDischargeTolerance, kDischargeTolerance);
    out.tau = x[0];
    out.delta = x[1];
    out.T = kCriticalTemperature * Real(x[0]);
    out.rho = kCriticalDensity * Real(x[1]);
    // After any other status T and ρ are merely where the iteration stopped, and an enthalpy from
    // them would mean nothing.
    if (out.outcome.status == 0) out.h = SuperheatedEnthalpy(out.T, pk, out.rho);
    return out;
}

CycleResult ComputeCycle(const CycleInputs& in, const SatProperties& sat, const CycleSink& sink,
                         const DischargeSolver& solve) {
    CycleResult r;
    r.p0 = sat.SatPressure(in.t0);
    r.pk = sat.SatPressure(in.tk);
    r.T1 = in.t0 + in.superheat + kKelvinOffset;
    r.t3 = in.tk - in.subcooling;
    r.suction = ComputeSuctionState(r.T1, r.p0);
    r.hLiquid0 = sat.LiquidEnthalpy(in.t0);
    r.discharge = solve(r.suction, r.pk);
    // Leaves before the first put: the sink has seen nothing, but the pressures and the suction
    // state are already in r.
    if (r.discharge.outcome.status != 0) return r;
    r.dischargeFound = true;

    auto put = [&](CycleQuantity q, Real value) {
        r.values[static_cast<std::size_t>(q)] = value;
        // Equals the number of stored values only while the put calls follow the order of the
        // enum.
        r.computed = static_cast<int>(q) + 1;
        if (sink) sink(q, value);
        return value;
    };
    using Q = CycleQuantity;
    put(Q::EvaporatingPressure, r.p0);
    put(Q::CondensingPressure, r.pk);
    const Real v1 = put(Q::SuctionVolume, r.suction.v);
    put(Q::DischargeTemperature, r.discharge.T - kKelvinOffset);
    const Real h1 = put(Q::H1, r.suction.h);
    const Real h2 = put(Q::H2, r.discharge.h);
    const Real h3 = put(Q::H3, sat.LiquidEnthalpy(r.t3));
    const Real h4 = put(Q::H4, h3);  // throttling keeps the enthalpy
    put(Q::Quality4, (h4 - r.hLiquid0) / sat.LatentHeat(in.t0));
    const Real q0 = put(Q::RefrigeratingEffect, h1 - h4);
    const Real qk = put(Q::CondenserEffect, h2 - h3);
    const Real l = put(Q::CompressionWork, h2 - h1);
    // W divided by J/kg gives kg/s: 150 000 W at q0 = 1 000 000 J/kg needs 0.15 kg/s.
    const Real m = put(Q::MassFlow, in.capacity / q0);
    // The compressor displaces the suction volume flow divided by λ.
    const Real V = put(Q::VolumeFlow, m * v1 / in.deliveryRatio);
    put(Q::VolumeFlowPerHour, V * 3600);
    const Real N = put(Q::Power, m * l);
    put(Q::CondenserDuty, m * qk);
    put(Q::Cop, in.capacity / N);
    return r;
}

}  // namespace r717
