#include "velmira/cycle.h"

#include <string>

#include "common/units.h"

namespace r717::velmira {

namespace {

// The four states of the cycle; values the cycle does not compute as "—".
void RecordStates(Working& w, const CycleResult& r) {
    if (!w.Active()) return;
    const std::string none = "—";
    auto number = [&w](Real x) { return w.Number(x.value()); };
    const Real bar = units::bar.fromBase;
    const Real kilo = units::kJ.fromBase;
    w.Table("Stany obiegu", {"stan", "p [bar]", "t [°C]", "h [kJ/kg]", "s [kJ/(kg·K)]", "v [m³/kg]"});
    w.Row({"1", number(r.p0 * bar), number(r.T1 - kKelvinOffset), number(r.suction.h * kilo),
           number(r.suction.s * kilo), number(1 / r.suction.rho)});
    w.Row({"2", number(r.pk * bar), number(r.discharge.state.T - kKelvinOffset), number(r[CycleQuantity::H2] * kilo),
           none, none});
    w.Row({"3", number(r.pk * bar), number(r.t3), number(r[CycleQuantity::H3] * kilo), none, none});
    w.Row({"4", number(r.p0 * bar), number(r.inputs.t0), number(r[CycleQuantity::H4] * kilo), none, none});
}

}  // namespace

CycleResult ComputeCycle(const CycleInputs& in, const ammonia::SatProperties& sat, const ammonia::VapourModel& model,
                         const CycleSink& sink, Working* rec) {
    Working& w = Recording(rec);
    CycleResult r;
    r.inputs = in;
    r.p0 = w.Property("ciśnienie parowania p_0", w.At("t_0", in.t0, "°C"), sat.SatPressure(in.t0), "Pa",
                      ammonia::kSourceSaturation);
    r.pk = w.Property("ciśnienie skraplania p_k", w.At("t_k", in.tk, "°C"), sat.SatPressure(in.tk), "Pa",
                      ammonia::kSourceSaturation);
    r.T1 = w.Step("temperatura pary na ssaniu", "T_1 = {t_0} + {Δt_p} + 273.15",
                  {{"t_0", in.t0}, {"Δt_p", in.superheat}}, in.t0 + in.superheat + kKelvinOffset, "K");
    r.t3 = w.Step("temperatura cieczy przed zaworem rozprężnym", "t_3 = {t_k} − {Δt_d}",
                  {{"t_k", in.tk}, {"Δt_d", in.subcooling}}, in.tk - in.subcooling, "°C");
    if (w.Active())
        w.Assumption(std::string("Model pary: ") + model.Caption() +
                     ". Stan 1 przy T_1 i p_0 (bez przegrzania: para nasycona), stan 2 na izentropie s_2 = s_1 przy "
                     "p_k, stan 3 jako ciecz przy t_3 i p_k (bez dochłodzenia: ciecz nasycona), h_4 = h_3; x_4 "
                     "względem h′ i r z tablic nasycenia przy t_0.");

    r.suction = model.SuctionState(r.T1, r.p0, !(in.superheat > 0), w);
    const std::string state1 = w.At("T_1", r.T1, "K") + ", " + w.At("p_0", r.p0 * units::bar.fromBase, "bar");
    w.Property("gęstość pary na ssaniu ρ_1", state1, r.suction.rho, "kg/m³", r.suction.source);
    w.Property("entalpia właściwa na ssaniu h_1", state1, r.suction.h, "J/kg", r.suction.source);
    w.Property("entropia właściwa na ssaniu s_1", state1, r.suction.s, "J/(kg·K)", r.suction.source);
    const Real v1 = w.Step("objętość właściwa pary na ssaniu", "v_1 = 1/{ρ_1}", {{"ρ_1", r.suction.rho}},
                           1 / r.suction.rho, "m³/kg");
    r.hLiquid0 = w.Property("entalpia cieczy nasyconej h′_0", w.At("t_0", in.t0, "°C"), sat.LiquidEnthalpy(in.t0),
                            "J/kg", ammonia::kSourceSaturation);

    r.discharge = model.Compress(r.suction, r.pk, w);
    if (!r.discharge.found) return r;
    r.dischargeFound = true;
    const ammonia::VapourState& d = r.discharge.state;
    const std::string state2 = w.At("p_k", r.pk * units::bar.fromBase, "bar") + ", s = s_1";
    w.Property("temperatura za sprężarką T_2 (izentropa)", state2, d.T, "K", d.source);
    w.Property("entalpia właściwa za sprężarką h_2", state2, d.h, "J/kg", d.source);

    auto put = [&](CycleQuantity q, Real value) {
        r.values[static_cast<std::size_t>(q)] = value;
        r.computed = static_cast<int>(q) + 1;
        if (sink) sink(q, value);
        return value;
    };
    using Q = CycleQuantity;
    put(Q::EvaporatingPressure, r.p0);
    put(Q::CondensingPressure, r.pk);
    put(Q::SuctionVolume, v1);
    put(Q::DischargeTemperature,
        w.Step("temperatura tłoczenia", "t_2 = {T_2} − 273.15", {{"T_2", d.T}}, d.T - kKelvinOffset, "°C"));
    const Real h1 = put(Q::H1, r.suction.h);
    const Real h2 = put(Q::H2, d.h);
    const ammonia::Sourced liquid = model.LiquidEnthalpy(r.t3, r.pk, !(in.subcooling > 0));
    const Real h3 = put(Q::H3, w.Property("entalpia cieczy przed zaworem h_3",
                                          w.At("t_3", r.t3, "°C") + ", " + w.At("p_k", r.pk * units::bar.fromBase, "bar"),
                                          liquid.value, "J/kg", liquid.source));
    // Throttling keeps the enthalpy.
    const Real h4 = put(Q::H4, w.Step("entalpia za zaworem rozprężnym (dławienie izentalpowe)", "h_4 = {h_3}",
                                      {{"h_3", h3}}, h3, "J/kg"));
    const Real r0 = w.Property("ciepło parowania r_0 = h″_0 − h′_0", w.At("t_0", in.t0, "°C"),
                               sat.LatentHeat(in.t0), "J/kg", ammonia::kSourceSaturation);
    put(Q::Quality4, w.Step("stopień suchości za zaworem rozprężnym", "x_4 = ({h_4} − {h′_0})/{r_0}",
                            {{"h_4", h4}, {"h′_0", r.hLiquid0}, {"r_0", r0}}, (h4 - r.hLiquid0) / r0, ""));
    const Real q0 = put(Q::RefrigeratingEffect, w.Step("jednostkowa wydajność chłodnicza", "q_0 = {h_1} − {h_4}",
                                                       {{"h_1", h1}, {"h_4", h4}}, h1 - h4, "J/kg"));
    const Real qk = put(Q::CondenserEffect, w.Step("jednostkowa wydajność cieplna skraplacza", "q_k = {h_2} − {h_3}",
                                                   {{"h_2", h2}, {"h_3", h3}}, h2 - h3, "J/kg"));
    const Real l = put(Q::CompressionWork, w.Step("jednostkowa techniczna praca sprężania", "l = {h_2} − {h_1}",
                                                  {{"h_2", h2}, {"h_1", h1}}, h2 - h1, "J/kg"));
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
    put(Q::Cop, w.Step("współczynnik wydajności chłodniczej", "COP = {Q_0}/{N}", {{"Q_0", in.capacity}, {"N", N}},
                       in.capacity / N, ""));
    RecordStates(w, r);
    return r;
}

}  // namespace r717::velmira
