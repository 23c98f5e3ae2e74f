/*
 * Computes a single-stage ammonia refrigeration cycle from its operating temperatures, capacity
 * and compressor figures, and can write out the worked solution alongside. The saturation tables
 * fix the two pressures, and the vapour model gives the suction state, the compression and the
 * liquid before the valve. The energy balance per kilogram then follows from four enthalpies, and
 * the capacity scales it to flows and powers. Each result is stored and handed to the caller's
 * sink in enum order, so the order of the statements is part of the contract. The table of states
 * comes last because it reads values stored earlier.
 */
#include "velmira/cycle.h"

#include <optional>
#include <string>

#include "common/units.h"
#include "velmira/cycle_states.h"

namespace r717::velmira {

namespace {

// The states of the cycle: 1, 2s (when the real compression differs), 2,
// 3 and 4, with their entropy and specific volume; recorded only.
void RecordStates(Working& w, const CycleResult& r, const CycleCompression& c, const ammonia::VapourState& liquid,
                  const std::optional<EntropyVolume>& throttled) {
    // Every value used below is already computed by the caller, so leaving here cannot change a
    // result.
    if (!w.Active()) return;
    w.Table("Stany obiegu", {"stan", "p [bar]", "t [°C]", "h [kJ/kg]", "s [kJ/(kg·K)]", "v [m³/kg]"});
    StateRow(w, "1", r.p0, r.T1 - kKelvinOffset, r.suction.h, r.suction.s, 1 / r.suction.rho);
    const ammonia::VapourState& s = c.isentropic.state;
    // At an efficiency of exactly 1 the row 2s would only repeat row 2.
    if (!(r.inputs.efficiency == 1)) StateRow(w, "2s", r.pk, s.T - kKelvinOffset, s.h, s.s, 1 / s.rho);
    StateRow(w, "2", r.pk, c.t, c.h, c.end.s, 1 / c.end.rho);
    StateRow(w, "3", r.pk, r.t3, liquid.h, liquid.s, 1 / liquid.rho);
    // H4 is read back from the stored results, so it must have been put before this call. Entropy
    // and volume stay empty when no saturated states were found at t_0.
    StateRow(w, "4", r.p0, r.inputs.t0, r[CycleQuantity::H4],
             throttled ? std::optional<Real>(throttled->s) : std::nullopt,
             throttled ? std::optional<Real>(throttled->v) : std::nullopt);
}

}  // namespace

CycleResult ComputeCycle(const CycleInputs& in, const ammonia::SatProperties& sat, const ammonia::VapourModel& model,
                         const CycleSink& sink, Working* rec) {
    // w is used below without a null test, so Recording has to give a usable object for a null rec
    // too. The calculations sit in the arguments of the w calls whose return values are kept, so
    // those calls must run even when nothing is recorded.
    Working& w = Recording(rec);
    CycleResult r;
    r.inputs = in;
    r.p0 = w.Property("ciśnienie parowania p_0", w.At("t_0", in.t0, "°C"), sat.SatPressure(in.t0), "Pa",
                      ammonia::kSourceSaturation);
    r.pk = w.Property("ciśnienie skraplania p_k", w.At("t_k", in.tk, "°C"), sat.SatPressure(in.tk), "Pa",
                      ammonia::kSourceSaturation);
    // T_1 is in kelvin while t_3 stays in °C: t_0 = −10 °C with 5 K of superheat gives 268.15 K.
    r.T1 = w.Step("temperatura pary na ssaniu", "T_1 = {t_0} + {Δt_p} + 273.15",
                  {{"t_0", in.t0}, {"Δt_p", in.superheat}}, in.t0 + in.superheat + kKelvinOffset, "K");
    r.t3 = w.Step("temperatura cieczy przed zaworem rozprężnym", "t_3 = {t_k} − {Δt_d}",
                  {{"t_k", in.tk}, {"Δt_d", in.subcooling}}, in.tk - in.subcooling, "°C");
    // This flag only picks the wording of the assumption. CompressInCycle gets the efficiency
    // itself, and RecordStates repeats the same exact comparison, so keep the two tests alike.
    const bool isentropic = in.efficiency == 1;
    if (w.Active())
        w.Assumption(std::string("Model pary: ") + model.Caption() +
                     ". Stan 1 przy T_1 i p_0 (bez przegrzania: para nasycona sucha), stan 2s na izentropie "
                     "s_2s = s_1 przy p_k, " +
                     (isentropic ? "stan 2 = 2s (η = 1: sprężanie izentropowe, obieg teoretyczny), "
                                 : "stan 2 przy p_k z h_2 = h_1 + (h_2s − h_1)/η (sprężanie ze sprawnością "
                                   "izentropową η), temperatura t_2 z modelu pary przy (p_k, h_2), ") +
                     "stan 3 jako ciecz przy t_3 i p_k (bez dochłodzenia: ciecz nasycona), h_4 = h_3; x_4 względem "
                     "h′ i r z tablic nasycenia przy t_0.");

    // Without superheat, state 1 lies on the saturation line, where temperature and pressure do
    // not tell vapour from liquid; the flag asks for the saturated state.
    const bool saturated = !(in.superheat > 0);
    const std::string state1 = w.At("T_1", r.T1, "K") + ", " + w.At("p_0", r.p0 * units::bar.fromBase, "bar");
    const Suction suction = SuctionOf(model, r.T1, r.p0, saturated, {"1", "na ssaniu"}, state1, w);
    r.suction = suction.state;
    const Real v1 = suction.v;
    r.hLiquid0 = w.Property("entalpia cieczy nasyconej h′_0", w.At("t_0", in.t0, "°C"), sat.LiquidEnthalpy(in.t0),
                            "J/kg", ammonia::kSourceSaturation);

    const CycleCompression compression =
        CompressInCycle(model, r.suction, r.pk, in.efficiency, {"1", "2s", "2", "p_k", "η"}, w);
    r.isentropic = compression.isentropic;
    // On this return `computed` is still 0 and the sink has not been called, but the pressures,
    // T_1, t_3, the suction state and hLiquid0 are filled in.
    if (!r.isentropic.found) return r;
    r.dischargeFound = true;
    r.discharge = compression.end;

    auto put = [&](CycleQuantity q, Real value) {
        r.values[static_cast<std::size_t>(q)] = value;
        // The count holds only if results are put in enum order without gaps: after H1, index 4,
        // it is 5. Storing comes before the sink call.
        r.computed = static_cast<int>(q) + 1;
        if (sink) sink(q, value);
        return value;
    };
    using Q = CycleQuantity;
    put(Q::EvaporatingPressure, r.p0);
    put(Q::CondensingPressure, r.pk);
    put(Q::SuctionVolume, v1);
    put(Q::DischargeTemperature, compression.t);
    const Real h1 = put(Q::H1, r.suction.h);
    const Real h2 = put(Q::H2, compression.h);
    // An error raised here comes after six results have reached the sink, from p_0 to h_2; r
    // itself is then lost to the caller.
    const ammonia::VapourState liquid = model.LiquidState(r.t3, r.pk, !(in.subcooling > 0));
    const std::string state3 = w.At("t_3", r.t3, "°C") + ", " + w.At("p_k", r.pk * units::bar.fromBase, "bar");
    const Real h3 = put(Q::H3, w.Property("entalpia cieczy przed zaworem h_3", state3, liquid.h, "J/kg", liquid.source));
    if (w.Active()) {
        w.Property("entropia właściwa cieczy przed zaworem s_3", state3, liquid.s, "J/(kg·K)", liquid.source);
        w.Property("gęstość cieczy przed zaworem ρ_3", state3, liquid.rho, "kg/m³", liquid.source);
    }
    // Throttling keeps the enthalpy.
    const Real h4 =
        put(Q::H4, w.Value("entalpia za zaworem rozprężnym (dławienie izentalpowe)", "h_4 = h_3", h3, "J/kg"));
    const Real r0 = w.Property("ciepło parowania r_0 = h″_0 − h′_0", w.At("t_0", in.t0, "°C"),
                               sat.LatentHeat(in.t0), "J/kg", ammonia::kSourceSaturation);
    // h_4 comes from the model, h′_0 and r_0 from the tables, so both must count enthalpy from the
    // same zero. With 330, 135 and 1300 kJ/kg, x_4 = 195/1300 = 0.15.
    const Real x4 = put(Q::Quality4, w.Step("stopień suchości za zaworem rozprężnym", "x_4 = ({h_4} − {h′_0})/{r_0}",
                                            {{"h_4", h4}, {"h′_0", r.hLiquid0}, {"r_0", r0}},
                                            (h4 - r.hLiquid0) / r0, ""));
    const Real q0 = put(Q::RefrigeratingEffect, w.Step("jednostkowa wydajność chłodnicza", "q_0 = {h_1} − {h_4}",
                                                       {{"h_1", h1}, {"h_4", h4}}, h1 - h4, "J/kg"));
    // Since h_4 = h_3, q_k equals q_0 + l: for h_1 = 1450, h_2 = 1650 and h_3 = 330 kJ/kg, 1320 =
    // 1120 + 200.
    const Real qk = put(Q::CondenserEffect, w.Step("jednostkowa wydajność cieplna skraplacza", "q_k = {h_2} − {h_3}",
                                                   {{"h_2", h2}, {"h_3", h3}}, h2 - h3, "J/kg"));
    const Real l = put(Q::CompressionWork, w.Step("jednostkowa techniczna praca sprężania", "l = {h_2} − {h_1}",
                                                  {{"h_2", h2}, {"h_1", h1}}, h2 - h1, "J/kg"));
    // Watts over J/kg give kg/s: 112 kW at 1120 kJ/kg needs 0.1 kg/s. With v_1 = 0.4 m³/kg and λ =
    // 0.8 the compressor then displaces 0.05 m³/s, or 180 m³/h.
    const Real m = put(Q::MassFlow, w.Step("strumień masy czynnika", "ṁ = {Q_0}/{q_0}",
                                           {{"Q_0", in.capacity}, {"q_0", q0}}, in.capacity / q0, "kg/s"));
    // The compressor displaces the suction volume flow divided by λ.
    const Real V = put(Q::VolumeFlow, w.Step("wydajność objętościowa sprężarki", "V̇ = {ṁ}·{v_1}/{λ}",
                                             {{"ṁ", m}, {"v_1", v1}, {"λ", in.deliveryRatio}},
                                             m * v1 / in.deliveryRatio, "m³/s"));
    put(Q::VolumeFlowPerHour,
        w.Step("wydajność objętościowa sprężarki na godzinę", "V̇_h = {V̇}·3600", {{"V̇", V}}, V * 3600, "m³/h"));
    const Real N = put(Q::Power, w.Step("moc napędowa sprężarki", "N = {ṁ}·{l}", {{"ṁ", m}, {"l", l}}, m * l, "W"));
    put(Q::CondenserDuty,
        w.Step("wydajność cieplna skraplacza", "Q_k = {ṁ}·{q_k}", {{"ṁ", m}, {"q_k", qk}}, m * qk, "W"));
    // The mass flow cancels out, so this equals q_0/l: 112 kW over 20 kW and 1120/200 both give
    // 5.6.
    put(Q::Cop, w.Step("współczynnik wydajności chłodniczej", "COP = {Q_0}/{N}", {{"Q_0", in.capacity}, {"N", N}},
                       in.capacity / N, ""));
    if (w.Active()) {
        // State 4 in the two-phase region at t₀, for the table of states.
        std::optional<EntropyVolume> throttled;
        // These saturated states serve the recorded solution only. If the model has none at t_0,
        // the table is still written, with row 4 lacking entropy and volume.
        if (const std::optional<ammonia::SaturatedStates> at0 = model.SaturationAtT(in.t0)) {
            const std::string t0 = w.At("t_0", in.t0, "°C");
            w.Property("entropia właściwa cieczy nasyconej s′_0", t0, at0->sLiquid, "J/(kg·K)", at0->source);
            w.Property("entropia właściwa pary nasyconej suchej s″_0", t0, at0->sVapour, "J/(kg·K)", at0->source);
            w.Property("gęstość cieczy nasyconej ρ′_0", t0, at0->rhoLiquid, "kg/m³", at0->source);
            w.Property("gęstość pary nasyconej suchej ρ″_0", t0, at0->rhoVapour, "kg/m³", at0->source);
            throttled = TwoPhaseEntropyVolume(*at0, x4, "4", "0", w);
        }
        RecordStates(w, r, compression, liquid, throttled);
    }
    return r;
}

}  // namespace r717::velmira
