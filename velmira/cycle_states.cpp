/*
 * Computes the building blocks of a cycle's states on an exchangeable vapour model and writes each
 * into the worked solution as it goes. A suction state feeds a compression, whose end gives the
 * discharge enthalpy and temperature; two-phase states get their quality first, and entropy and
 * volume follow from it. The remaining functions write table rows and judge states against the
 * model's limits, one as a warning after the fact and one as an input check. Numbers are in Pa,
 * J/kg and J/(kg·K) until they are written out. The Working object is shared by the recording
 * functions, so the order of calls is the order of the record.
 */
#include "velmira/cycle_states.h"

#include <cmath>
#include <vector>

#include "common/limits.h"
#include "common/number_text.h"
#include "common/units.h"

namespace r717::velmira {

namespace {

// The parts of a symbol or formula joined, only while a record is kept (a
// computation without one builds no text).
template <typename... Parts>
std::string Text(const Working& w, const Parts&... parts) {
    // The parts are still evaluated by the caller, but nothing is joined, so without a record the
    // symbols passed on to the steps are empty.
    if (!w.Active()) return {};
    std::string text;
    (text += ... += parts);
    return text;
}

}  // namespace

Suction SuctionOf(const ammonia::VapourModel& model, Real T, Real p, bool saturated, const SuctionNames& names,
                  const std::string& at, Working& w) {
    const std::string index = names.index;
    if (w.Active() && saturated)
        w.Assumption("Stan " + index + " bez przegrzania: para nasycona sucha przy T_" + index +
                     " i ciśnieniu nasycenia, jej własności z modelu pary (" + model.Caption() +
                     ") w tym punkcie linii nasycenia.");
    Suction suction;
    suction.state = model.SuctionState(T, p, saturated, w);
    // "gęstość pary na ssaniu ρ_1", "entalpia właściwa pary nasyconej suchej na ssaniu h_1"
    // The names of the state are written only into a record.
    const Real v1 = 1 / suction.state.rho;
    // Leaves before any of the names below are built; v is the same quotient that the recorded
    // step receives.
    if (!w.Active()) {
        suction.v = v1;
        return suction;
    }
    const std::string where = names.where;
    // Ends in a space so that it can be dropped in whole. Density and volume fall back to a plain
    // "pary ", while enthalpy and entropy leave the word out: a superheated state gives "gęstość
    // pary na ssaniu ρ_1" but "entalpia właściwa na ssaniu h_1".
    const std::string vapour = saturated ? "pary nasyconej suchej " : "";
    const std::string density = "gęstość " + (saturated ? vapour : std::string("pary ")) + where + " ρ_" + index;
    const std::string enthalpy = "entalpia właściwa " + vapour + where + " h_" + index;
    const std::string entropy = "entropia właściwa " + vapour + where + " s_" + index;
    const char* source = suction.state.source;
    w.Property(density.c_str(), at, suction.state.rho, "kg/m³", source);
    w.Property(enthalpy.c_str(), at, suction.state.h, "J/kg", source);
    w.Property(entropy.c_str(), at, suction.state.s, "J/(kg·K)", source);
    const std::string what = "objętość właściwa " + (saturated ? vapour : std::string("pary ")) + where;
    const std::string v = "v_" + index, rho = "ρ_" + index;
    suction.v = w.Step(what.c_str(), (v + " = 1/{" + rho + "}").c_str(), {{rho.c_str(), suction.state.rho}}, v1,
                       "m³/kg");
    return suction;
}

CycleCompression CompressInCycle(const ammonia::VapourModel& model, const ammonia::VapourState& from, Real p,
                                 Real efficiency, const CompressionSymbols& names, Working& w) {
    CycleCompression c;
    c.isentropic = model.Compress(from, p, {names.from, names.isentropic}, w);
    // The end state, h and t are not computed here, so a caller has to test isentropic.found
    // before using them.
    if (!c.isentropic.found) return c;
    const ammonia::VapourState& s = c.isentropic.state;
    const std::string sFrom = Text(w, "s_", names.from), sIso = Text(w, "s_", names.isentropic),
                      hFrom = Text(w, "h_", names.from), hIso = Text(w, "h_", names.isentropic),
                      hEnd = Text(w, "h_", names.end), TIso = Text(w, "T_", names.isentropic),
                      TEnd = Text(w, "T_", names.end), tEnd = Text(w, "t_", names.end);
    // The solve's end lies on the isentrope of the start.
    const Real ds = w.Step("sprawdzenie izentropy: różnica entropii końca i początku sprężania",
                           Text(w, "Δs = {", sIso, "} − {", sFrom, "}").c_str(),
                           {{sIso.c_str(), s.s}, {sFrom.c_str(), from.s}}, s.s - from.s, "J/(kg·K)");
    if (w.Active())
        w.Assumption("Sprawdzenie: " + sIso + " = " + w.Number(s.s.value()) + " J/(kg·K), " + sFrom + " = " +
                     w.Number(from.s.value()) + " J/(kg·K); różnica Δs = " + w.Number(ds.value()) +
                     " J/(kg·K), względnie " + w.Number((ds / from.s).value()) + ": koniec sprężania " +
                     names.isentropic + " leży na izentropie stanu " + names.from + ".");
    // An exact comparison, so that the theoretical cycle keeps the isentropic end itself. Going
    // through StatePH would solve for the same state again and could return slightly different
    // digits.
    if (efficiency == 1) {
        // The theoretical compression: the isentropic end itself.
        c.end = s;
        c.h = w.Value("entalpia właściwa za sprężarką (η = 1: sprężanie izentropowe)",
                      Text(w, hEnd, " = ", hIso).c_str(), s.h, "J/kg");
        c.t = w.Step("temperatura za sprężarką", Text(w, tEnd, " = {", TIso, "} − 273.15").c_str(),
                     {{TIso.c_str(), s.T}}, s.T - kKelvinOffset, "°C");
        return c;
    }
    const std::string eta = Text(w, names.efficiency);
    // The efficiency divides the isentropic rise, so the real end lies higher for values below 1.
    // From 1600 to 1800 kJ/kg with an efficiency of 0.8 the rise is 200/0.8 = 250, which gives
    // 1850 kJ/kg. It must not be zero.
    c.h = w.Step("entalpia właściwa za sprężarką (sprężanie rzeczywiste)",
                 Text(w, hEnd, " = {", hFrom, "} + ({", hIso, "} − {", hFrom, "})/{", eta, "}").c_str(),
                 {{hFrom.c_str(), from.h}, {hIso.c_str(), s.h}, {eta.c_str(), efficiency}},
                 from.h + (s.h - from.h) / efficiency, "J/kg");
    // Pressure and enthalpy fix the real end, so h has to be known first; temperature, density and
    // entropy are then read from this state.
    c.end = model.StatePH(p, c.h);
    if (w.Active()) {
        // The inputs are held in Pa and J/kg and converted just for this text.
        const std::string at = w.At(names.pressure, p * units::bar.fromBase, "bar") + ", " +
                               w.At(hEnd.c_str(), c.h * units::kJ.fromBase, "kJ/kg");
        const std::string temperature = "temperatura za sprężarką " + TEnd,
                          density = std::string("gęstość pary za sprężarką ρ_") + names.end,
                          entropy = std::string("entropia właściwa za sprężarką s_") + names.end;
        w.Property(temperature.c_str(), at, c.end.T, "K", c.end.source);
        w.Property(density.c_str(), at, c.end.rho, "kg/m³", c.end.source);
        w.Property(entropy.c_str(), at, c.end.s, "J/(kg·K)", c.end.source);
    }
    c.t = w.Step("temperatura za sprężarką", Text(w, tEnd, " = {", TEnd, "} − 273.15").c_str(),
                 {{TEnd.c_str(), c.end.T}}, c.end.T - kKelvinOffset, "°C");
    return c;
}

Real QualityAt(const ammonia::SaturatedStates& sat, Real h, const std::string& index, const std::string& satIndex,
               Working& w) {
    const std::string x = Text(w, "x_", index), hState = Text(w, "h_", index), hL = Text(w, "h′_", satIndex),
                      hV = Text(w, "h″_", satIndex);
    // With h = 500, h′ = 200 and h″ = 1400 kJ/kg the quality is 300/1200 = 0.25. The result is not
    // clamped: a subcooled liquid gives a negative value and a superheated vapour one above 1. The
    // two saturation enthalpies must differ, which they no longer do at the critical point.
    return w.Step("stopień suchości",
                  Text(w, x, " = ({", hState, "} − {", hL, "})/({", hV, "} − {", hL, "})").c_str(),
                  {{hState.c_str(), h}, {hL.c_str(), sat.hLiquid}, {hV.c_str(), sat.hVapour}},
                  (h - sat.hLiquid) / (sat.hVapour - sat.hLiquid), "");
}

std::optional<EntropyVolume> TwoPhaseEntropyVolume(const ammonia::SaturatedStates& sat, Real x,
                                                   const std::string& index, const std::string& satIndex,
                                                   Working& w) {
    // An empty result means that no record is kept, not that the state failed, so no cycle result
    // may depend on it.
    if (!w.Active()) return std::nullopt;
    const std::string xs = "x_" + index, s = "s_" + index, v = "v_" + index, sL = "s′_" + satIndex,
                      sV = "s″_" + satIndex, vL = "v′_" + satIndex, vV = "v″_" + satIndex;
    EntropyVolume ev;
    ev.s = w.Step("entropia właściwa pary mokrej",
                  (s + " = {" + sL + "} + {" + xs + "}·({" + sV + "} − {" + sL + "})").c_str(),
                  {{sL.c_str(), sat.sLiquid}, {xs.c_str(), x}, {sV.c_str(), sat.sVapour}},
                  sat.sLiquid + x * (sat.sVapour - sat.sLiquid), "J/(kg·K)");
    // Volumes mix linearly with the quality, densities do not, hence the reciprocals first. With
    // v′ = 0.0016, v″ = 0.3 and x = 0.25 the mixture has 0.0016 + 0.25·0.2984 = 0.0762 m³/kg.
    const Real vLiquid = 1 / sat.rhoLiquid, vVapour = 1 / sat.rhoVapour;
    ev.v = w.Step("objętość właściwa pary mokrej",
                  (v + " = {" + vL + "} + {" + xs + "}·({" + vV + "} − {" + vL + "})").c_str(),
                  {{vL.c_str(), vLiquid}, {xs.c_str(), x}, {vV.c_str(), vVapour}}, vLiquid + x * (vVapour - vLiquid),
                  "m³/kg");
    return ev;
}

void StateRow(Working& w, const std::string& state, Real p, Real t, Real h, std::optional<Real> s,
              std::optional<Real> v) {
    if (!w.Active()) return;
    auto number = [&w](Real x) { return w.Number(x.value()); };
    // Entropy takes the same factor as enthalpy, since only the joule in its unit changes to
    // kilojoule. The cells must stay in the order of the table's columns.
    w.Row({state, number(p * units::bar.fromBase), number(t), number(h * units::kJ.fromBase),
           s ? number(*s * units::kJ.fromBase) : "—", v ? number(*v) : "—"});
}

std::string OutsideModel(const ammonia::ModelRange& range, const WarnedState& state, char sep) {
    // The range is stated in bar, so the pressure is converted before the test as well as for the
    // text.
    const Real bar = state.p * units::bar.fromBase;
    if (range.Contains(state.t, bar)) return {};
    return std::string(state.where) + " (" + FormatFixed(state.t.value(), 6, 1, sep) + " °C, " +
           FormatFixed(bar.value(), 6, 3, sep) + " bar)";
}

std::string ModelWarning(const ammonia::ModelRange& range, std::initializer_list<WarnedState> states, char sep,
                         const std::string& hint) {
    std::vector<std::string> outside;
    // An empty text marks a state within the range. The others keep the order in which the caller
    // listed them.
    for (const WarnedState& state : states) {
        std::string text = OutsideModel(range, state, sep);
        if (!text.empty()) outside.push_back(std::move(text));
    }
    if (outside.empty()) return {};
    std::string list;
    // Joins the states as a Polish list: one stands alone, two become "A i B", three become "A, B
    // i C".
    for (std::size_t i = 0; i < outside.size(); ++i)
        list += (i == 0 ? "" : i + 1 == outside.size() ? " i " : ", ") + outside[i];
    return "Uwaga: stan pary " + list + " poza obszarem ważności modelu pary przegrzanej (" +
           LimitNumber(range.tMin, sep) + " \u2026 " + LimitNumber(range.tMax, sep) + " °C, " +
           LimitNumber(range.pMin, sep) + " \u2026 " + LimitNumber(range.pMax, sep) + " bar): wyniki są przybliżone." +
           (hint.empty() ? "" : " " + hint);
}

bool SuctionWithinModel(RangeChecks& check, const ammonia::VapourModel& model, Real superheat,
                        const InputId& superheatField, Real t0) {
    const long double tMax = model.Evaluable().tMax;
    // An infinite upper limit stands for a model without one; it must be caught here, before a
    // difference and a message are formed from it.
    if (!std::isfinite(tMax)) return true;
    // The limit is moved over to the superheat, so that the message names the field the user
    // filled in. With tMax = 150 °C and t₀ = −10 °C the superheat may be at most 160 K.
    return check.AtMostOther(superheat, superheatField, tMax - t0,
                             std::string("różnicy górnej granicy ") + model.Genitive() + " (" +
                                 LimitNumber(tMax, check.Separator()) + " °C) i temperatury parowania");
}

}  // namespace r717::velmira
