#include "velmira/cycle.h"

#include <string>

#include "common/units.h"
#include "ammonia/program_model.h"

namespace r717::velmira {

namespace {

// The discharge solve as it ended: the method, its settings, status and
// iteration count.
void RecordDischargeSolve(Working& w, const DischargeState& d) {
    if (!w.Active()) return;
    static const char* const kStatus[] = {"zbieżność", "błędne argumenty", "brak użytecznej pochodnej",
                                          "osiągnięto limit iteracji"};
    const int status = d.outcome.status;
    w.Assumption("Stan 2 (sprężanie izentropowe): układ dwóch równań w zmiennych τ, δ — równanie stanu przy "
                 "π_k = p_k/p_c oraz s(τ, δ) = s_1 — rozwiązany metodą Browna od τ = T_1/T_c, δ = ρ_1/ρ_c "
                 "(ε = ε_2 = 10^-14, najwyżej " + std::to_string(kDischargeIterationLimit) + " iteracji): status " +
                 std::to_string(status) + " (" + (status >= 0 && status <= 3 ? kStatus[status] : "?") + "), " +
                 std::to_string(d.outcome.iterations) + " iteracji.");
    w.Value("liczba iteracji metody Browna", "n_it", Real(d.outcome.iterations), "");
}

// The four states of the cycle; values the program does not compute as "—".
void RecordStates(Working& w, const CycleResult& r, Real t0) {
    if (!w.Active()) return;
    const std::string none = "—";
    auto number = [&w](Real x) { return w.Number(x.value()); };
    const Real bar = units::bar.fromBase;
    const Real kilo = units::kJ.fromBase;
    w.Table("Stany obiegu", {"stan", "p [bar]", "t [°C]", "h [kJ/kg]", "s [kJ/(kg·K)]", "v [m³/kg]"});
    w.Row({"1", number(r.p0 * bar), number(r.T1 - kKelvinOffset), number(r.suction.h * kilo),
           number(r.suction.s * kilo), number(r.suction.v)});
    w.Row({"2", number(r.pk * bar), number(r.discharge.T - kKelvinOffset), number(r[CycleQuantity::H2] * kilo),
           none, none});
    w.Row({"3", number(r.pk * bar), number(r.t3), number(r[CycleQuantity::H3] * kilo), none, none});
    w.Row({"4", number(r.p0 * bar), number(t0), number(r[CycleQuantity::H4] * kilo), none, none});
}

}  // namespace

SuctionState ComputeSuctionState(Real T1, Real p0, Working* rec) {
    SuctionState s;
    s.T = T1;
    s.p = p0;
    s.rho = static_cast<double>(ammonia::SuperheatedDensity(T1, p0, rec).value());
    s.v = Recording(rec).Step("objętość właściwa pary na ssaniu (ρ_1 zaokrąglona do podwójnej precyzji)",
                             "v_1 = 1/{ρ_1}", {{"ρ_1", Real(s.rho)}}, 1 / Real(s.rho), "m³/kg");
    s.h = ammonia::SuperheatedEnthalpy(T1, p0, s.rho, rec);
    s.s = ammonia::SuperheatedEntropy(T1, p0, s.rho, rec);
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
    const std::array<double, 9> s = ammonia::EosPolynomial(tau, piK_);
    double sum = 0;
    for (int j = 0; j <= 8; ++j) sum = static_cast<double>((sum + s[j] * PowerStrict(delta, j)).value());
    return sum;
}

Real DischargeSystem::EntropyResidual(double tau, double delta) const {
    return ammonia::EntropyAt(ammonia::kCriticalTemperature * Real(tau), tau, delta) - s1_;
}

DischargeState SolveDischargeState(const SuctionState& suction, Real pk) {
    const DischargeSystem system(static_cast<double>((pk * ammonia::kReducedPressureFactor).value()), suction.s);
    double x[2] = {static_cast<double>((suction.T / ammonia::kCriticalTemperature).value()),
                   static_cast<double>((Real(suction.rho) / ammonia::kCriticalDensity).value())};
    DischargeState out;
    out.outcome = SolveNonlinearSystem(
        2, x,
        [&system](int k, int n, const double* v) { return system.DischargeResidual(k, n, v); },
        kDischargeIterationLimit, kDischargeTolerance, kDischargeTolerance);
    out.tau = x[0];
    out.delta = x[1];
    out.T = ammonia::kCriticalTemperature * Real(x[0]);
    out.rho = ammonia::kCriticalDensity * Real(x[1]);
    if (out.outcome.status == 0) out.h = ammonia::SuperheatedEnthalpy(out.T, pk, out.rho);
    return out;
}

CycleResult BeginCycle(const CycleInputs& in, const ammonia::SatProperties& sat, Working& w) {
    CycleResult r;
    r.p0 = w.Property("ciśnienie parowania p_0", w.At("t_0", in.t0, "°C"), sat.SatPressure(in.t0), "Pa",
                      kSourceSaturation);
    r.pk = w.Property("ciśnienie skraplania p_k", w.At("t_k", in.tk, "°C"), sat.SatPressure(in.tk), "Pa",
                      kSourceSaturation);
    r.T1 = w.Step("temperatura pary na ssaniu", "T_1 = {t_0} + {Δt_p} + 273.15",
                  {{"t_0", in.t0}, {"Δt_p", in.superheat}}, in.t0 + in.superheat + kKelvinOffset, "K");
    r.t3 = w.Step("temperatura cieczy przed zaworem rozprężnym", "t_3 = {t_k} − {Δt_d}",
                  {{"t_k", in.tk}, {"Δt_d", in.subcooling}}, in.tk - in.subcooling, "°C");
    return r;
}

CycleResult ComputeCycle(const CycleInputs& in, const ammonia::SatProperties& sat, const CycleSink& sink,
                         const DischargeSolver& solve, Working* rec) {
    Working& w = Recording(rec);
    CycleResult r = BeginCycle(in, sat, w);
    if (w.Active())
        w.Assumption("Stan 1 (ssanie sprężarki): para przegrzana przy T_1 i p_0 z modelu pary przegrzanej "
                     "programu; gęstość ρ_1 przechowywana w podwójnej precyzji.");
    r.suction = ComputeSuctionState(r.T1, r.p0, rec);
    r.hLiquid0 = w.Property("entalpia cieczy nasyconej h′_0", w.At("t_0", in.t0, "°C"),
                            sat.LiquidEnthalpy(in.t0), "J/kg", kSourceSaturation);
    r.discharge = solve(r.suction, r.pk);
    RecordDischargeSolve(w, r.discharge);
    if (r.discharge.outcome.status != 0) return r;
    r.dischargeFound = true;
    w.Value("temperatura zredukowana za sprężarką", "τ_2", Real(r.discharge.tau), "");
    w.Value("gęstość zredukowana za sprężarką", "δ_2", Real(r.discharge.delta), "");
    w.Step("temperatura za sprężarką", "T_2 = {T_c}·{τ_2}",
           {{"T_c", Real(ammonia::kCriticalTemperature)}, {"τ_2", Real(r.discharge.tau)}}, r.discharge.T, "K");
    w.Step("gęstość pary za sprężarką", "ρ_2 = {ρ_c}·{δ_2}",
           {{"ρ_c", Real(ammonia::kCriticalDensity)}, {"δ_2", Real(r.discharge.delta)}}, r.discharge.rho, "kg/m³");
    if (w.Active())
        w.Property("entalpia właściwa za sprężarką h_2",
                   w.At("T_2", r.discharge.T, "K") + ", " + w.At("p_k", r.pk * units::bar.fromBase, "bar") + ", " +
                       w.At("ρ_2", r.discharge.rho, "kg/m³"),
                   r.discharge.h, "J/kg", kSourceVapourModel);

    FinishCycle(
        in, sat, r,
        [&] {
            return w.Property("entalpia cieczy nasyconej h_3", w.At("t_3", r.t3, "°C"),
                              sat.LiquidEnthalpy(r.t3), "J/kg", kSourceSaturation);
        },
        sink, w);
    return r;
}

void FinishCycle(const CycleInputs& in, const ammonia::SatProperties& sat, CycleResult& r,
                 const std::function<Real()>& liquidEnthalpy, const CycleSink& sink, Working& w) {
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
    put(Q::DischargeTemperature, w.Step("temperatura tłoczenia", "t_2 = {T_2} − 273.15", {{"T_2", r.discharge.T}},
                                        r.discharge.T - kKelvinOffset, "°C"));
    const Real h1 = put(Q::H1, r.suction.h);
    const Real h2 = put(Q::H2, r.discharge.h);
    const Real h3 = put(Q::H3, liquidEnthalpy());
    // Throttling keeps the enthalpy.
    const Real h4 = put(Q::H4, w.Step("entalpia za zaworem rozprężnym (dławienie izentalpowe)", "h_4 = {h_3}",
                                      {{"h_3", h3}}, h3, "J/kg"));
    const Real r0 = w.Property("ciepło parowania r_0 = h″_0 − h′_0", w.At("t_0", in.t0, "°C"),
                               sat.LatentHeat(in.t0), "J/kg", kSourceSaturation);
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
    RecordStates(w, r, in.t0);
}

}  // namespace r717::velmira
