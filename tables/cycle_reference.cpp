/*
 * Computes the same cycle as ComputeCycle, but takes the suction, discharge and condensate states
 * from the eos functions instead of the superheated vapour model and its iteration. The discharge
 * temperature comes straight from pressure and entropy, so there is no unconverged outcome: a
 * failure leaves as an exception. Saturation pressures, the evaporator's liquid enthalpy and the
 * latent heat still come from the SatProperties passed in.
 */
#include "tables/cycle_reference.h"

#include <string>

#include "common/units.h"
#include "eos/eos.h"

namespace r717 {

SuctionState ReferenceSuctionState(Real T1, Real p0, Real superheat) {
    SuctionState s;
    s.T = T1;
    s.p = p0;
    Real rho;
    bool found = false;
    // Without superheat the point lies on the saturation line, where temperature and pressure do
    // not settle the phase, so the lookup by T and p is skipped.
    if (superheat > 0) {
        const eos::PointTP pt = eos::PropertiesTP(T1, p0);
        if (pt.region != eos::Region::Liquid) {
            rho = pt.rho;
            s.h = pt.h;
            s.s = pt.s;
            found = true;
        }
    }
    if (!found) {
        // Also reached when the lookup answers with liquid. The saturated vapour is then fixed by
        // T1 alone, while s.p keeps the p0 passed in.
        const eos::State vapour = eos::StateTRho(T1, eos::SaturationAtT(T1).rhoVapour);
        rho = vapour.rho;
        s.h = vapour.h;
        s.s = vapour.s;
    }
    s.rho = static_cast<double>(rho.value());
    s.v = 1 / rho;
    return s;
}

DischargeState ReferenceDischargeState(const SuctionState& suction, Real pk) {
    DischargeState d;
    try {
        // Isentropic compression: the state at pk that has the suction entropy.
        d.T = eos::TemperaturePS(pk, suction.s);
    } catch (const CalcError& error) {
        // Above the entropy at the top of the range: hotter than the range.
        if (std::string(error.what()).starts_with(eos::kEntropyOutOfRange))
            throw CalcError(kReferenceDischargeOutOfRange);
        // Any other CalcError goes on to the caller unchanged.
        throw;
    }
    const eos::PointTP pt = eos::PropertiesTP(d.T, pk);
    d.rho = pt.rho;
    d.h = pt.h;
    d.tau = static_cast<double>((d.T / eos::kCriticalTemperature).value());
    d.delta = static_cast<double>((d.rho / eos::kCriticalDensity).value());
    // Nothing is iterated here; status 0 marks the state as found, as a converged solve would.
    d.outcome.status = 0;
    d.outcome.iterations = 0;
    return d;
}

Real ReferenceLiquidEnthalpy(Real T3, Real pk, Real subcooling) {
    // Same scheme as for the suction state: with no subcooling, or if the lookup does not give
    // liquid, the saturated liquid at T3 is used.
    if (subcooling > 0) {
        const eos::PointTP pt = eos::PropertiesTP(T3, pk);
        if (pt.region == eos::Region::Liquid) return pt.h;
    }
    return eos::StateTRho(T3, eos::SaturationAtT(T3).rhoLiquid).h;
}

CycleResult ComputeReferenceCycle(const CycleInputs& in, const SatProperties& sat, const CycleSink& sink) {
    CycleResult r;
    r.p0 = sat.SatPressure(in.t0);
    r.pk = sat.SatPressure(in.tk);
    r.T1 = in.t0 + in.superheat + kKelvinOffset;
    r.t3 = in.tk - in.subcooling;
    r.suction = ReferenceSuctionState(r.T1, r.p0, in.superheat);
    r.hLiquid0 = sat.LiquidEnthalpy(in.t0);
    r.discharge = ReferenceDischargeState(r.suction, r.pk);
    r.dischargeFound = true;

    auto put = [&](CycleQuantity q, Real value) {
        r.values[static_cast<std::size_t>(q)] = value;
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
    // r.t3 is in °C and the eos functions take kelvin, hence the offset.
    const Real h3 = put(Q::H3, ReferenceLiquidEnthalpy(r.t3 + kKelvinOffset, r.pk, in.subcooling));
    const Real h4 = put(Q::H4, h3);  // throttling keeps the enthalpy
    put(Q::Quality4, (h4 - r.hLiquid0) / sat.LatentHeat(in.t0));
    const Real q0 = put(Q::RefrigeratingEffect, h1 - h4);
    const Real qk = put(Q::CondenserEffect, h2 - h3);
    const Real l = put(Q::CompressionWork, h2 - h1);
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
