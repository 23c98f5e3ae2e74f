/*
 * Computes a two-stage refrigeration cycle with an open intercooler from its temperatures,
 * capacity and compressor ratios. The calculation is one pass: saturation states and the
 * intermediate pressure, the two compressions, the liquid line, the mass flows, then powers,
 * volumes and COP. Later steps read the enthalpies and flows set by earlier ones, so the order is
 * fixed, and both compressions are solved before the first result is handed out. A single-stage
 * cycle is then computed for comparison. The optional recorder receives the worked solution along
 * the way.
 */
#include "velmira/two_stage.h"

#include <optional>
#include <string>

#include "common/units.h"
#include "velmira/cycle.h"
#include "velmira/cycle_states.h"

namespace r717::velmira {

namespace {

// A temperature the model's saturation line does not reach (the window's
// range checks keep the inputs within it).
ammonia::SaturatedStates SaturationAt(const ammonia::VapourModel& model, Real t) {
    if (std::optional<ammonia::SaturatedStates> states = model.SaturationAtT(t)) return *states;
    // The states for t_0, t_k and a typed t_m are looked up before any result is handed out, so
    // this error leaves the sink uncalled. IntermediateTemperature answers the same gap by
    // returning nothing.
    throw CalcError(std::string("Temperatura nasycenia poza zakresem linii nasycenia modelu pary (") + model.Caption() +
                    ")");
}

// The states of the cycle with their entropy and specific volume;
// recorded only.
struct StateTable {
    // The references point at the caller's objects, locals of ComputeTwoStage, so a table must not
    // outlive that call.
    const TwoStageResult& r;
    const CycleCompression& low;
    const CycleCompression& high;
    std::optional<EntropyVolume> state6, state8;
};

// Writes the rows in cycle order. Pressures and enthalpies come from the result array, so this may
// run only after H8 has been put.
void RecordStates(Working& w, const StateTable& t) {
    if (!w.Active()) return;
    const TwoStageResult& r = t.r;
    using Q = TwoStageQuantity;
    // Pressures and enthalpies are handed to StateRow in Pa and J/kg although the headings name
    // bar and kJ/kg; only kelvins are turned into °C here.
    w.Table("Stany obiegu", {"stan", "p [bar]", "t [°C]", "h [kJ/kg]", "s [kJ/(kg·K)]", "v [m³/kg]"});
    const Real pm = r[Q::Pm], tm = r[Q::Tm];
    StateRow(w, "1", r[Q::P0], r.T1 - kKelvinOffset, r.state1.h, r.state1.s, 1 / r.state1.rho);
    const ammonia::VapourState& s2 = t.low.isentropic.state;
    // At η_LP = 1 the real discharge is the isentropic one, h_2 = h_1 + (h_2s − h_1)/1 = h_2s, so
    // a row 2s would only repeat row 2.
    if (!(r.inputs.etaLP == 1)) StateRow(w, "2s", pm, s2.T - kKelvinOffset, s2.h, s2.s, 1 / s2.rho);
    StateRow(w, "2", pm, t.low.t, t.low.h, t.low.end.s, 1 / t.low.end.rho);
    StateRow(w, "3", pm, tm, r.state3.h, r.state3.s, 1 / r.state3.rho);
    const ammonia::VapourState& s4 = t.high.isentropic.state;
    if (!(r.inputs.etaHP == 1)) StateRow(w, "4s", r[Q::Pk], s4.T - kKelvinOffset, s4.h, s4.s, 1 / s4.rho);
    StateRow(w, "4", r[Q::Pk], t.high.t, t.high.h, t.high.end.s, 1 / t.high.end.rho);
    StateRow(w, "5", r[Q::Pk], r.liquid5.T - kKelvinOffset, r.liquid5.h, r.liquid5.s, 1 / r.liquid5.rho);
    auto s = [](const std::optional<EntropyVolume>& ev) { return ev ? std::optional<Real>(ev->s) : std::nullopt; };
    auto v = [](const std::optional<EntropyVolume>& ev) { return ev ? std::optional<Real>(ev->v) : std::nullopt; };
    StateRow(w, "6", pm, tm, r[Q::H6], s(t.state6), v(t.state6));
    StateRow(w, "7", pm, tm, r[Q::H7], r.atm.sLiquid, 1 / r.atm.rhoLiquid);
    StateRow(w, "8", r[Q::P0], r.inputs.t0, r[Q::H8], s(t.state8), v(t.state8));
}

}  // namespace

// Makes the same choice of t_m as ComputeTwoStage without computing the cycle, so that a caller
// can check its inputs against it first. A change in how the cycle picks p_m has to be made here
// too.
std::optional<Real> IntermediateTemperature(const TwoStageInputs& in, const ammonia::VapourModel& model) {
    // A typed value is returned as it stands; whether the saturation line reaches it is not tested
    // here.
    if (in.intermediate) return in.intermediate;
    const std::optional<ammonia::SaturatedStates> at0 = model.SaturationAtT(in.t0), atk = model.SaturationAtT(in.tk);
    if (!at0 || !atk) return std::nullopt;
    // As the cycle computes it.
    const std::optional<ammonia::SaturatedStates> atm = model.SaturationAtP(Sqrt(at0->p * atk->p));
    if (!atm) return std::nullopt;
    return atm->t;
}

// Pressures, enthalpies and powers are in Pa, J/kg and W, temperatures in °C except T_1 and T_3,
// which SuctionOf takes in kelvins. The calculation goes on with the numbers that Step, Value and
// Property return, so removing a recording call removes a step of the cycle.
TwoStageResult ComputeTwoStage(const TwoStageInputs& in, const ammonia::SatProperties& properties,
                               const ammonia::VapourModel& model, const TwoStageSink& sink, Working* rec) {
    // rec may be null: the code below uses w either way, and w.Active() guards work that serves
    // only the record.
    Working& w = Recording(rec);
    TwoStageResult r;
    r.inputs = in;
    const Real bar = units::bar.fromBase;
    if (w.Active())
        w.Assumption(std::string("Model pary: ") + model.Caption() +
                     ". Obieg dwustopniowy z otwartą chłodnicą międzystopniową (pełne chłodzenie międzystopniowe, "
                     "ciecz do parownika nasycona przy p_m): 1 — ssanie niskiego stopnia przy p_0 i T_1 (bez "
                     "przegrzania: para nasycona sucha), 2s — izentropa s_2s = s_1 przy p_m, 2 — h_2 = h_1 + "
                     "(h_2s − h_1)/η_LP, 3 — para nasycona sucha przy p_m, 4s — izentropa s_4s = s_3 przy p_k, "
                     "4 — h_4 = h_3 + (h_4s − h_3)/η_HP, 5 — ciecz przy t_k − Δt_d i p_k (bez dochłodzenia: ciecz "
                     "nasycona), 6 — po pierwszym zaworze h_6 = h_5, 7 — ciecz nasycona przy p_m, 8 — po drugim "
                     "zaworze h_8 = h_7. Stany nasycenia z linii nasycenia modelu pary.");

    // The saturation line: p₀, p_k, and the intermediate pressure.
    r.at0 = SaturationAt(model, in.t0);
    r.atk = SaturationAt(model, in.tk);
    // These are texts naming the condition of a recorded property; the saturation states
    // themselves are r.at0 and r.atk.
    const std::string at0 = w.At("t_0", in.t0, "°C"), atk = w.At("t_k", in.tk, "°C");
    const Real p0 = w.Property("ciśnienie parowania p_0", at0, r.at0.p, "Pa", r.at0.source);
    const Real pk = w.Property("ciśnienie skraplania p_k", atk, r.atk.p, "Pa", r.atk.source);
    Real pm;
    if (in.intermediate) {
        // A typed t_m fixes the state and p_m follows from it; in the other branch p_m comes first
        // and t_m follows. Either way r.atm and pm describe the same point of the saturation line.
        r.atm = SaturationAt(model, *in.intermediate);
        pm = w.Property("ciśnienie pośrednie p_m (nasycenia przy t_m)", w.At("t_m", *in.intermediate, "°C"),
                        r.atm.p, "Pa", r.atm.source);
    } else {
        // The geometric mean gives both stages the same pressure ratio: p_0 = 1 bar and p_k = 9
        // bar give p_m = √9 = 3 bar, a ratio of 3 in each stage.
        pm = w.Step("ciśnienie pośrednie (średnia geometryczna)", "p_m = √({p_0}·{p_k})", {{"p_0", p0}, {"p_k", pk}},
                    Sqrt(p0 * pk), "Pa");
        const std::optional<ammonia::SaturatedStates> atm = model.SaturationAtP(pm);
        if (!atm) throw CalcError(std::string("Ciśnienie pośrednie poza zakresem linii nasycenia modelu pary (") +
                                  model.Caption() + ")");
        r.atm = *atm;
        w.Property("temperatura nasycenia przy ciśnieniu pośrednim t_m", w.At("p_m", pm * bar, "bar"), r.atm.t, "°C",
                   r.atm.source);
    }
    const Real tm = r.atm.t;

    // Low stage.
    r.T1 = w.Step("temperatura pary na ssaniu sprężarki niskiego stopnia", "T_1 = {t_0} + {Δt_p} + 273.15",
                  {{"t_0", in.t0}, {"Δt_p", in.superheat}}, in.t0 + in.superheat + kKelvinOffset, "K");
    // With t_0 = −40 °C and 5 K of superheat the suction is at 238.15 K. Without superheat T_1
    // lies on the saturation line, where temperature and pressure alone do not tell vapour from
    // liquid, so the flag asks for the saturated vapour.
    const Suction suction1 = SuctionOf(model, r.T1, p0, !(in.superheat > 0), {"1", "na ssaniu sprężarki niskiego stopnia"},
                                       w.At("T_1", r.T1, "K") + ", " + w.At("p_0", p0 * bar, "bar"), w);
    r.state1 = suction1.state;
    const CycleCompression low = CompressInCycle(model, r.state1, pm, in.etaLP, {"1", "2s", "2", "p_m", "η_LP"}, w);
    r.isentropic2 = low.isentropic;
    // An unsolved compression is reported through the result, not thrown. Nothing has been put
    // yet, so computed is 0, while the saturation states, T1 and state1 are already filled in.
    if (!low.isentropic.found) {
        r.unresolved = 2;
        return r;
    }
    r.state2 = low.end;

    // High stage: from the saturated vapour of the intercooler.
    const Real T3 = w.Step("temperatura pary nasyconej suchej z chłodnicy międzystopniowej", "T_3 = {t_m} + 273.15",
                           {{"t_m", tm}}, tm + kKelvinOffset, "K");
    // State 3 does not depend on state 2: the intercooler delivers saturated vapour whatever the
    // low-stage discharge temperature, which acts on the high stage only through the mass balance
    // below.
    const Suction suction3 = SuctionOf(model, T3, pm, true, {"3", "na ssaniu sprężarki wysokiego stopnia"},
                                       w.At("T_3", T3, "K") + ", " + w.At("p_m", pm * bar, "bar"), w);
    r.state3 = suction3.state;
    const CycleCompression high = CompressInCycle(model, r.state3, pk, in.etaHP, {"3", "4s", "4", "p_k", "η_HP"}, w);
    r.isentropic4 = high.isentropic;
    if (!high.isentropic.found) {
        r.unresolved = 4;
        return r;
    }
    r.state4 = high.end;
    r.dischargesFound = true;

    // Stores a result, passes it to the sink and returns it for the next formula. computed is
    // taken from the enum position, so the calls must follow the order of TwoStageQuantity without
    // a gap: after Cop, at index 21, it is 22, and it stays 22 when the comparison fails.
    auto put = [&](TwoStageQuantity q, Real value) {
        r.values[static_cast<std::size_t>(q)] = value;
        r.computed = static_cast<int>(q) + 1;
        if (sink) sink(q, value);
        return value;
    };
    using Q = TwoStageQuantity;
    put(Q::P0, p0);
    put(Q::Pk, pk);
    put(Q::Pm, pm);
    put(Q::Tm, tm);
    const Real h1 = put(Q::H1, r.state1.h);
    const Real h2 = put(Q::H2, low.h);
    put(Q::T2, low.t);
    const Real h3 = put(Q::H3, r.state3.h);
    const Real h4 = put(Q::H4, high.h);
    put(Q::T4, high.t);

    // The liquid line: condenser, first throttle, intercooler, second throttle.
    const Real t5 = w.Step("temperatura cieczy za skraplaczem", "t_5 = {t_k} − {Δt_d}",
                           {{"t_k", in.tk}, {"Δt_d", in.subcooling}}, in.tk - in.subcooling, "°C");
    // With t_k = 35 °C and 5 K of subcooling t_5 is 30 °C. Without subcooling the point lies on
    // the saturation line itself, so the flag selects the saturated liquid.
    r.liquid5 = model.LiquidState(t5, pk, !(in.subcooling > 0));
    const std::string at5 = w.At("t_5", t5, "°C") + ", " + w.At("p_k", pk * bar, "bar");
    const Real h5 = put(Q::H5, w.Property("entalpia cieczy za skraplaczem h_5", at5, r.liquid5.h, "J/kg",
                                          r.liquid5.source));
    if (w.Active()) {
        w.Property("entropia właściwa cieczy za skraplaczem s_5", at5, r.liquid5.s, "J/(kg·K)", r.liquid5.source);
        w.Property("gęstość cieczy za skraplaczem ρ_5", at5, r.liquid5.rho, "kg/m³", r.liquid5.source);
    }
    const Real h6 =
        put(Q::H6, w.Value("entalpia za pierwszym zaworem (dławienie izentalpowe)", "h_6 = h_5", h5, "J/kg"));
    // Here atm is the text of the condition; the state is r.atm.
    const std::string atm = w.At("t_m", tm, "°C");
    // The liquid leaves the intercooler saturated, so h_7 is read from the saturation line and not
    // derived from h_6. Subcooling after the condenser therefore changes the high-stage flow but
    // not the evaporator's feed.
    const Real h7 = put(Q::H7, w.Property("entalpia cieczy nasyconej z chłodnicy międzystopniowej h_7 = h′_m", atm,
                                          r.atm.hLiquid, "J/kg", r.atm.source));
    const Real h8 =
        put(Q::H8, w.Value("entalpia za drugim zaworem (dławienie izentalpowe)", "h_8 = h_7", h7, "J/kg"));
    // The qualities after the throttles, against the saturated phases.
    w.Property("entalpia pary nasyconej suchej h″_m", atm, r.atm.hVapour, "J/kg", r.atm.source);
    // Each quality must be taken against the saturation state at its own pressure: state 6 with
    // r.atm at p_m, state 8 with r.at0 at p_0.
    r.x6 = QualityAt(r.atm, h6, "6", "m", w);
    w.Property("entalpia cieczy nasyconej h′_0", at0, r.at0.hLiquid, "J/kg", r.at0.source);
    w.Property("entalpia pary nasyconej suchej h″_0", at0, r.at0.hVapour, "J/kg", r.at0.source);
    r.x8 = QualityAt(r.at0, h8, "8", "0", w);

    // Mass flows: the evaporator's duty, then the intercooler's balance.
    const Real capacity = in.capacity;
    // The heat taken up per kilogram runs to state 1, so the suction superheat counts as useful
    // capacity. For example, 150 kW over h_1 − h_8 = 1250 kJ/kg needs 0.12 kg/s.
    const Real mLP = put(Q::MassLP, w.Step("strumień masy czynnika w niskim stopniu (przez parownik)",
                                           "ṁ_LP = {Q_0}/({h_1} − {h_8})",
                                           {{"Q_0", capacity}, {"h_1", h1}, {"h_8", h8}}, capacity / (h1 - h8),
                                           "kg/s"));
    if (w.Active())
        w.Assumption("Bilans chłodnicy międzystopniowej (otwartej, bez strat ciepła): do niej wpływa ciecz 6 "
                     "(ṁ_HP) i para 2 (ṁ_LP), wypływa para nasycona 3 (ṁ_HP) i ciecz nasycona 7 (ṁ_LP): "
                     "ṁ_HP·h_6 + ṁ_LP·h_2 = ṁ_HP·h_3 + ṁ_LP·h_7, stąd ṁ_HP = ṁ_LP·(h_2 − h_7)/(h_3 − h_6).");
    // With ṁ_LP = 0.12 kg/s, h_2 − h_7 = 1500 kJ/kg and h_3 − h_6 = 1200 kJ/kg the high stage
    // carries 0.12·1.25 = 0.15 kg/s. The excess is the vapour flashed at the first throttle and
    // the liquid evaporated to cool stream 2.
    const Real mHP = put(Q::MassHP, w.Step("strumień masy czynnika w wysokim stopniu (z bilansu chłodnicy "
                                           "międzystopniowej)",
                                           "ṁ_HP = {ṁ_LP}·({h_2} − {h_7})/({h_3} − {h_6})",
                                           {{"ṁ_LP", mLP}, {"h_2", h2}, {"h_7", h7}, {"h_3", h3}, {"h_6", h6}},
                                           mLP * (h2 - h7) / (h3 - h6), "kg/s"));
    if (w.Active())
        w.Assumption("Sprawdzenie bilansu chłodnicy międzystopniowej: ṁ_HP·h_6 + ṁ_LP·h_2 = " +
                     w.Number(((mHP * h6 + mLP * h2) * units::kW.fromBase).value()) +
                     " kW, ṁ_HP·h_3 + ṁ_LP·h_7 = " + w.Number(((mHP * h3 + mLP * h7) * units::kW.fromBase).value()) +
                     " kW.");
    const Real powerLP = put(Q::PowerLP, w.Step("moc sprężarki niskiego stopnia", "P_LP = {ṁ_LP}·({h_2} − {h_1})",
                                                {{"ṁ_LP", mLP}, {"h_2", h2}, {"h_1", h1}}, mLP * (h2 - h1), "W"));
    const Real powerHP = put(Q::PowerHP, w.Step("moc sprężarki wysokiego stopnia", "P_HP = {ṁ_HP}·({h_4} − {h_3})",
                                                {{"ṁ_HP", mHP}, {"h_4", h4}, {"h_3", h3}}, mHP * (h4 - h3), "W"));
    const Real qk = put(Q::Qk, w.Step("wydajność cieplna skraplacza", "Q_k = {ṁ_HP}·({h_4} − {h_5})",
                                      {{"ṁ_HP", mHP}, {"h_4", h4}, {"h_5", h5}}, mHP * (h4 - h5), "W"));
    // The compressors displace the suction volume flows divided by λ.
    put(Q::VolumeLP, w.Step("wydajność objętościowa sprężarki niskiego stopnia", "V̇_LP = {ṁ_LP}·{v_1}/{λ_LP}·3600",
                            {{"ṁ_LP", mLP}, {"v_1", suction1.v}, {"λ_LP", in.lambdaLP}},
                            mLP * suction1.v / in.lambdaLP * 3600, "m³/h"));
    // A delivery ratio below 1 raises the displacement needed: 0.15 kg/s at 0.4 m³/kg and λ_HP =
    // 0.75 is 0.08 m³/s, or 288 m³/h.
    put(Q::VolumeHP, w.Step("wydajność objętościowa sprężarki wysokiego stopnia", "V̇_HP = {ṁ_HP}·{v_3}/{λ_HP}·3600",
                            {{"ṁ_HP", mHP}, {"v_3", suction3.v}, {"λ_HP", in.lambdaHP}},
                            mHP * suction3.v / in.lambdaHP * 3600, "m³/h"));
    const Real cop = put(Q::Cop, w.Step("współczynnik wydajności chłodniczej obiegu dwustopniowego",
                                        "COP = {Q_0}/({P_LP} + {P_HP})",
                                        {{"Q_0", capacity}, {"P_LP", powerLP}, {"P_HP", powerHP}},
                                        capacity / (powerLP + powerHP), ""));
    // The two sides agree by construction. With h_8 = h_7, Q_0 + P_LP is ṁ_LP·(h_2 − h_7); the
    // intercooler's balance makes this ṁ_HP·(h_3 − h_6), and with h_6 = h_5 adding P_HP gives
    // ṁ_HP·(h_4 − h_5). A difference beyond rounding means that one of these steps no longer
    // matches the others.
    if (w.Active())
        w.Assumption("Sprawdzenie bilansu energii instalacji: Q_0 + P_LP + P_HP = " +
                     w.Number(((capacity + powerLP + powerHP) * units::kW.fromBase).value()) + " kW, Q_k = " +
                     w.Number((qk * units::kW.fromBase).value()) + " kW.");

    // The single-stage cycle between the same temperatures, as the
    // single-stage window computes it.
    CycleInputs single{in.t0, in.tk, in.superheat, in.subcooling, capacity, in.lambdaLP, in.etaLP};
    std::optional<CycleResult> one;
    try {
        // No sink or recorder is passed, so only the values repeated below reach the worked
        // solution. A CalcError becomes text in singleFailure and the two-stage results stand;
        // other exceptions still leave the function.
        one = ComputeCycle(single, properties, model);
        if (!one->dischargeFound) r.singleFailure = kSingleNotResolved;
    } catch (const CalcError& error) {
        r.singleFailure = error.what();
    }
    if (w.Active())
        w.Assumption("Dla porównania obieg jednostopniowy między tymi samymi t_0 i t_k, z tym samym przegrzaniem i "
                     "dochłodzeniem, η = η_LP i λ = λ_LP, obliczony jak w oknie „Teoretyczny obieg jednostopniowy” "
                     "(ciśnienia z tablic nasycenia programu)" +
                     (r.singleFailure.empty() ? std::string(".") : ": nie obliczono go — " + r.singleFailure + "."));
    // An empty singleFailure is the mark of success, here as well as in the window and its warning
    // text.
    if (r.singleFailure.empty()) {
        using C = CycleQuantity;
        r.singleDischarge = (*one)[C::DischargeTemperature];
        w.Value("temperatura tłoczenia obiegu jednostopniowego", "t_2j", (*one)[C::DischargeTemperature], "°C");
        w.Value("entalpia właściwa za sprężarką obiegu jednostopniowego", "h_2j", (*one)[C::H2], "J/kg");
        const Real N = w.Value("moc napędowa sprężarki obiegu jednostopniowego", "N_j", (*one)[C::Power], "W");
        const Real copSingle = put(Q::CopSingle, w.Step("współczynnik wydajności chłodniczej obiegu jednostopniowego",
                                                        "COP_j = {Q_0}/{N_j}", {{"Q_0", capacity}, {"N_j", N}},
                                                        capacity / N, ""));
        // A COP of 3 against 2.5 gives (1.2 − 1)·100 = 20 %; a negative gain means that the
        // single-stage cycle does better.
        put(Q::Gain, w.Step("zysk obiegu dwustopniowego względem jednostopniowego", "ΔCOP = ({COP}/{COP_j} − 1)·100",
                            {{"COP", cop}, {"COP_j", copSingle}}, (cop / copSingle - 1) * 100, "%"));
    }

    // What is read here only completes the table of states. No result depends on it, so it is
    // skipped when nothing is recorded.
    if (w.Active()) {
        StateTable table{r, low, high, {}, {}};
        w.Property("entropia właściwa cieczy nasyconej s′_m", atm, r.atm.sLiquid, "J/(kg·K)", r.atm.source);
        w.Property("entropia właściwa pary nasyconej suchej s″_m", atm, r.atm.sVapour, "J/(kg·K)", r.atm.source);
        w.Property("gęstość cieczy nasyconej ρ′_m", atm, r.atm.rhoLiquid, "kg/m³", r.atm.source);
        w.Property("gęstość pary nasyconej suchej ρ″_m", atm, r.atm.rhoVapour, "kg/m³", r.atm.source);
        table.state6 = TwoPhaseEntropyVolume(r.atm, r.x6, "6", "m", w);
        w.Property("entropia właściwa cieczy nasyconej s′_0", at0, r.at0.sLiquid, "J/(kg·K)", r.at0.source);
        w.Property("entropia właściwa pary nasyconej suchej s″_0", at0, r.at0.sVapour, "J/(kg·K)", r.at0.source);
        w.Property("gęstość cieczy nasyconej ρ′_0", at0, r.at0.rhoLiquid, "kg/m³", r.at0.source);
        w.Property("gęstość pary nasyconej suchej ρ″_0", at0, r.at0.rhoVapour, "kg/m³", r.at0.source);
        table.state8 = TwoPhaseEntropyVolume(r.at0, r.x8, "8", "0", w);
        RecordStates(w, table);
    }
    return r;
}

}  // namespace r717::velmira
