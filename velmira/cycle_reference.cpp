/*
 * Computes a single-stage cycle whose vapour and liquid states come from the equation of state,
 * while the saturation pressures and the reference values for the quality at t₀ come from the
 * tables. BeginCycle fills in the temperatures and pressures first, then the suction state fixes
 * the entropy that the discharge solve needs, and FinishCycle completes the rest. The state
 * functions can also be called alone, and they choose between a solve at (T, p) and the saturation
 * line.
 */
#include "velmira/cycle_reference.h"

#include <string>

#include "common/units.h"
#include "ammonia/eos/eos.h"

namespace r717::velmira {

SuctionState ReferenceSuctionState(Real T1, Real p0, Real superheat, Working* rec) {
    SuctionState s;
    s.T = T1;
    s.p = p0;
    Real rho;
    bool found = false;
    if (superheat > 0) {
        const eos::PointTP pt = eos::PropertiesTP(T1, p0);
        // The region decides, not the superheat alone: a tiny superheat can still land on the
        // liquid side, and its density would then be that of liquid. Such a point falls through to
        // the saturated vapour below.
        if (pt.region != eos::Region::Liquid) {
            rho = pt.rho;
            s.h = pt.h;
            s.s = pt.s;
            found = true;
        }
    }
    if (!found) {
        const eos::State vapour = eos::StateTRho(T1, eos::SaturationAtT(T1).rhoVapour);
        rho = vapour.rho;
        s.h = vapour.h;
        s.s = vapour.s;
    }
    // The stored density is narrowed to double, but v is computed from the unrounded rho.
    s.rho = static_cast<double>(rho.value());
    s.v = Recording(rec).Step("objętość właściwa pary na ssaniu", "v_1 = 1/{ρ_1}", {{"ρ_1", rho}}, 1 / rho, "m³/kg");
    return s;
}

DischargeState ReferenceDischargeState(const SuctionState& suction, Real pk) {
    DischargeState d;
    try {
        d.T = eos::TemperaturePS(pk, suction.s);
    } catch (const CalcError& error) {
        // Above the entropy at the top of the range: hotter than the range.
        if (std::string(error.what()).starts_with(eos::kEntropyOutOfRange))
            throw CalcError(kReferenceDischargeOutOfRange);
        throw;
    }
    const eos::PointTP pt = eos::PropertiesTP(d.T, pk);
    d.rho = pt.rho;
    d.h = pt.h;
    d.tau = static_cast<double>((d.T / eos::kCriticalTemperature).value());
    d.delta = static_cast<double>((d.rho / eos::kCriticalDensity).value());
    d.outcome.status = 0;
    d.outcome.iterations = 0;
    return d;
}

Real ReferenceLiquidEnthalpy(Real T3, Real pk, Real subcooling) {
    if (subcooling > 0) {
        const eos::PointTP pt = eos::PropertiesTP(T3, pk);
        // The mirror of the suction case: a result that is not liquid is dropped for the saturated
        // liquid at T3.
        if (pt.region == eos::Region::Liquid) return pt.h;
    }
    return eos::StateTRho(T3, eos::SaturationAtT(T3).rhoLiquid).h;
}

CycleResult ComputeReferenceCycle(const CycleInputs& in, const ammonia::SatProperties& sat, const CycleSink& sink,
                                  Working* rec) {
    Working& w = Recording(rec);
    CycleResult r = BeginCycle(in, sat, w);
    if (w.Active())
        w.Assumption("Model pary: referencyjne równanie stanu (Gao i in. 2023). Stan 1 przy T_1 i p_0, stan 2 na "
                     "izentropie s_2 = s_1 przy p_k, stan 3 jako ciecz przy t_3 i p_k (bez dochłodzenia: ciecz "
                     "nasycona równania), h_4 = h_3; x_4 względem h′ i r z tablic nasycenia przy t_0.");
    r.suction = ReferenceSuctionState(r.T1, r.p0, in.superheat, rec);
    const std::string state1 = w.At("T_1", r.T1, "K") + ", " + w.At("p_0", r.p0, "Pa");
    w.Property("gęstość pary na ssaniu ρ_1", state1, Real(r.suction.rho), "kg/m³", kSourceReference);
    w.Property("entalpia właściwa na ssaniu h_1", state1, r.suction.h, "J/kg", kSourceReference);
    w.Property("entropia właściwa na ssaniu s_1", state1, r.suction.s, "J/(kg·K)", kSourceReference);
    // Taken from the tables at t₀ and not from the equation, as the reference for x_4.
    r.hLiquid0 = w.Property("entalpia cieczy nasyconej h′_0", w.At("t_0", in.t0, "°C"), sat.LiquidEnthalpy(in.t0),
                            "J/kg", kSourceSaturation);
    r.discharge = ReferenceDischargeState(r.suction, r.pk);
    // Reached only when the solve did not throw, and set before FinishCycle receives r.
    r.dischargeFound = true;
    const std::string state2 = w.At("p_k", r.pk, "Pa") + ", " + w.At("s", r.suction.s, "J/(kg·K)");
    w.Property("temperatura za sprężarką T_2 (izentropa)", state2, r.discharge.T, "K", kSourceReference);
    w.Property("entalpia właściwa za sprężarką h_2", state2, r.discharge.h, "J/kg", kSourceReference);
    // The enthalpy h_3 is handed over as a callback that reads r.t3 and r.pk by reference when it
    // is called. It adds the Kelvin offset because the equation takes kelvins while t3 is in °C.
    FinishCycle(
        in, sat, r,
        [&] {
            return w.Property("entalpia cieczy przed zaworem h_3", w.At("t_3", r.t3, "°C") + ", " + w.At("p_k", r.pk, "Pa"),
                              ReferenceLiquidEnthalpy(r.t3 + kKelvinOffset, r.pk, in.subcooling), "J/kg",
                              kSourceReference);
        },
        sink, w);
    return r;
}

}  // namespace r717::velmira
