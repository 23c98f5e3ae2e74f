// The program's vapour model as a VapourModel (ammonia/program_model.h):
// the phase by the saturation tables, states from the model's equations,
// isentropic compression by the two equations of DischargeSystem, and the
// inverse solves.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ammonia/program_model.h"
#include "ammonia/sat_properties.h"
#include "common/limits.h"
#include "common/number_text.h"
#include "common/units.h"
#include "common/working.h"

namespace r717::ammonia {

namespace {

// Steps of one inverse solve (regula falsi, Illinois).
constexpr int kInverseSolveLimit = 80;

// Temperatures are in °C and pressures in bar, the units in which ProgramModelSource prints the
// same four limits.
constexpr ModelRange kValidity{kSuperheatedTMin, kSuperheatedTMax, kSuperheatedPMin, kSuperheatedPMax};
// The equations can be evaluated anywhere in the vapour: beyond the
// validity region the cycle warns, it does not refuse.
constexpr long double kUnbounded = std::numeric_limits<long double>::infinity();
// The lowest temperature is 0 K written in °C, so the bounds exclude only what has no physical
// meaning.
constexpr ModelRange kEvaluable{-kKelvinOffset, kUnbounded, 0, kUnbounded, true};

// TemperatureAt throws this in two cases: when there is no interval to search, and when the target
// lies outside the values at the ends of that interval.
inline constexpr const char* kTemperatureNotFound =
    "Nie udało się wyznaczyć temperatury pary z modelu pary przegrzanej programu (stan poza obszarem modelu albo "
    "w obszarze pary mokrej)";

// The status of a compression solve, as the worked solution names it.
const char* SolveStatusText(int status) {
    // The order of the texts is the order of the solver's status codes, and entry 0 is the one
    // status that Compress accepts as a solution.
    static const char* const kStatus[] = {"zbieżność", "błędne argumenty", "brak użytecznej pochodnej",
                                          "osiągnięto limit iteracji"};
    // A status outside 0 to 3 gives "?", so the array is not read beyond its ends.
    return status >= 0 && status <= 3 ? kStatus[status] : "?";
}

// The tolerance as the worked solution writes it: "10^-14".
std::string ToleranceText(double tolerance) {
    // The logarithm is rounded, not truncated: a result of -13.9999999 for 1e-14 still gives -14,
    // where a plain cast would give -13. The text is exact for powers of ten only; 5e-14 would
    // read "10^-13".
    return "10^" + std::to_string(static_cast<int>(std::lround(std::log10(tolerance))));
}

// The iterates of a compression solve as a table of the worked solution:
// the start (iteration 0) and each sweep with both residuals there.
void RecordDischargeIterations(Working& rec, const VapourState& from, Real p, const CompressionNames& names,
                               const std::vector<std::array<double, 2>>& iterates) {
    const std::string start = names.from;
    rec.Table("Sprężanie " + start + " → " + names.to + " do p = " + rec.Number((p * units::bar.fromBase).value()) +
                  " bar, iteracje metody Browna: F_1 — równanie stanu przy π = p/p_c, F_2 = s − s_" + start,
              {"iteracja", "τ", "δ", "F_1", "F_2 [J/(kg·K)]"});
    // The residuals are evaluated again here, since the observer hands over only τ and δ. The
    // reduced pressure is narrowed to double just as in SolveDischarge, so both work on the same
    // equations.
    const DischargeSystem system(static_cast<double>((p * kReducedPressureFactor).value()), from.s);
    auto row = [&](int iteration, double tau, double delta) {
        std::vector<std::string> cells{std::to_string(iteration), rec.Number(tau), rec.Number(delta)};
        // An iterate of a solve that went astray may lie where the
        // equations have no value.
        try {
            cells.push_back(rec.Number(system.EosResidual(tau, delta).value()));
            cells.push_back(rec.Number(system.EntropyResidual(tau, delta).value()));
        } catch (const CalcError&) {
            // If F_1 succeeded and F_2 threw, the row already holds four cells. Cutting it back to
            // three before adding two dashes keeps every row at the five columns of the heading.
            cells.resize(3);
            cells.push_back("—");
            cells.push_back("—");
        }
        rec.Row(std::move(cells));
    };
    // The same expressions as the start values in SolveDischarge, with the density passed through
    // double, so row 0 shows the point the solve really began at.
    row(0, static_cast<double>((from.T / kCriticalTemperature).value()),
        static_cast<double>((Real(static_cast<double>(from.rho.value())) / kCriticalDensity).value()));
    // The first observed iterate is labelled 1, because 0 is taken by the start.
    for (std::size_t i = 0; i < iterates.size(); ++i) row(static_cast<int>(i + 1), iterates[i][0], iterates[i][1]);
}

}  // namespace

// Rounds by way of decimal text, so the result is the number that the printed three decimals stand
// for: 12.34567 becomes "12.346" and is read back as 12.346.
Real RoundToPattern000(Real value) {
    // Three decimals; the significant digits never limit a temperature.
    return ParseNumber(FormatFixed(value.value(), 30, 3, '.'), '.');
}

// ---------------------------------------------------------------------------
// The compression system.

Real DischargeSystem::DischargeResidual(int k, int n, const double* x) const {
    // Equations are counted from 1 while x is indexed from 0, with x[0] = τ and x[1] = δ. With
    // fewer than two unknowns x[1] must not be read.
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

// The equation of state at fixed pressure is a polynomial of degree 8 in δ whose coefficients
// depend on τ. They are kept for two values of τ, so a solver that goes back and forth between two
// temperatures does not rebuild them. The method is const yet writes this store; SolveDischarge
// makes a new system for each solve.
Real DischargeSystem::EosResidual(double tau, double delta) const {
    // Written as a negation so that NaN is refused along with zero and negative densities.
    if (!(delta > 0)) ThrowArithmetic(kInvalidOperation);
    const std::array<double, 9>* s = nullptr;
    // The comparison is exact on purpose: coefficients of a merely close τ would give a residual
    // that does not belong to the point asked for.
    for (const Coefficients& c : coefficients_)
        if (c.tau == tau) s = &c.s;
    if (!s) {
        // The two slots are filled in turn, whatever their use since: with older_ = 0 a new τ goes
        // into slot 0 and older_ becomes 1, so the next new τ goes into slot 1.
        Coefficients& replaced = coefficients_[older_];
        older_ = 1 - older_;
        replaced.s = EosPolynomial(tau, piK_);
        replaced.tau = tau;
        s = &replaced.s;
    }
    // The sum is narrowed to double after each term while the power of δ keeps the precision of
    // Real. Another order of summation or another type would change the last digits of the
    // residual, and with them the iterates.
    double sum = 0;
    Real power = 1;
    for (int j = 0; j <= 8; ++j) {
        sum = static_cast<double>((sum + (*s)[j] * power).value());
        power = power * delta;
    }
    return sum;
}

// Gives s(τ, δ) − s_1, which is zero on the isentrope of the starting state. The two logarithms
// are stored separately, so a step in one variable computes only that variable's logarithm again.
Real DischargeSystem::EntropyResidual(double tau, double delta) const {
    // EntropyAt, term by term.
    const Real T = kCriticalTemperature * Real(tau);
    // The logarithm is stored before its key. If Ln throws, the old key still stands beside the
    // old value and the pair stays consistent.
    if (tau != lnTau_) {
        lnT_ = Ln(T);
        lnTau_ = tau;
    }
    if (delta != lnDelta_) {
        lnD_ = Ln(Real(delta));
        lnDelta_ = delta;
    }
    const Real d = delta, d2 = d * d, d3 = d2 * d;
    const Real termB = 1.822851L * d2 - 3.186056L * d - 0.141627L * d3 - 0.270423L * (d3 * d) +
                       0.048565L * (d3 * d2);
    const Real termA = 7.841928L * (d3 / 3 - 1.315L * d2 + 1.494L * d);
    const Real t = tau;
    // At τ = 1 the factor 1 − 1/τ² is zero and termA drops out; below the critical temperature it
    // is negative, above it positive.
    const Real bracket = termB - lnD_ + Real(0.5L) * (1 - 1 / (t * t)) * termA;
    // The caloric part is written in θ = T/100, so 300 K gives 1/θ = 1/3.
    const Real inverseTheta = 100 / T;
    const Real s = kGasConstant * bracket + 6557.278L * inverseTheta + 2947.182L * lnT_ -
                   3806.001L * (inverseTheta * inverseTheta) - 17241.131L + 2436.6L;
    return s - s1_;
}

// Takes T1 in kelvin and p in the base unit, and starts from the reduced temperature and density
// of the initial state. The outcome has to be checked before τ and δ are used, since they are
// returned whatever the status.
DischargeSolve SolveDischarge(Real T1, double rho1, Real s1, Real p, const IterationObserver& observe) {
    const DischargeSystem system(static_cast<double>((p * kReducedPressureFactor).value()), s1);
    double x[2] = {static_cast<double>((T1 / kCriticalTemperature).value()),
                   static_cast<double>((Real(rho1) / kCriticalDensity).value())};
    DischargeSolve out;
    // The array x goes in as the start and holds the solver's last point afterwards. Both
    // tolerances get the same value, which is why the worked solution can write ε = ε_2.
    out.outcome = SolveNonlinearSystem(
        2, x, [&system](int k, int n, const double* v) { return system.DischargeResidual(k, n, v); },
        kDischargeIterationLimit, kDischargeTolerance, kDischargeTolerance, observe);
    out.tau = x[0];
    out.delta = x[1];
    return out;
}

// ---------------------------------------------------------------------------
// The model.

const char* ProgramModel::Source() const { return ProgramModelSource(); }

// The string is built on the first call and lives to the end of the program, so the returned
// pointer may be stored in states and outlive the model.
const char* ProgramModelSource() {
    static const std::string source =
        "model pary przegrzanej programu (równanie stanu w zmiennych zredukowanych; ważny od " +
        LimitNumber(kSuperheatedTMin, ',') + " do " + LimitNumber(kSuperheatedTMax, ',') + " °C i od " +
        LimitNumber(kSuperheatedPMin, ',') + " do " + LimitNumber(kSuperheatedPMax, ',') + " bar)";
    return source.c_str();
}

const char* ProgramModel::RangeHeading() const { return kOutOfRange; }
const ModelRange& ProgramModel::Validity() const { return kValidity; }
const ModelRange& ProgramModel::Evaluable() const { return kEvaluable; }

// Takes °C and bar and answers only Liquid or Vapour. The comparison uses the rounded saturation
// temperature: with 20.0004 °C from the tables, a state at 20.000 °C is vapour, although the
// unrounded value would have put it on the liquid side.
Phase ProgramModel::PhaseAt(Real t, Real bar, Working& rec) const {
    // The saturation temperature as the superheated window would show it; a
    // temperature equal to it counts as superheated.
    const Real tsTable = rec.Property("temperatura nasycenia t_s", rec.At("p", bar, "bar"), sat_->SatTemperature(bar),
                                      "°C", kSourceSaturation);
    const Real ts = rec.Step("temperatura nasycenia zaokrąglona do 0,001 °C, jak ją pokazuje okno",
                             "t_s = zaokr({t_tab}; 0.001)", {{"t_tab", tsTable}}, RoundToPattern000(tsTable), "°C");
    const bool below = ts > t;
    if (rec.Active())
        rec.Assumption("t = " + rec.Number(t.value()) + (below ? " °C < t_s = " : " °C ≥ t_s = ") +
                       rec.Number(ts.value()) +
                       (below ? " °C: stan poniżej temperatury nasycenia przy tym ciśnieniu, to nie para przegrzana."
                              : " °C: para przegrzana."));
    return below ? Phase::Liquid : Phase::Vapour;
}

// Takes kelvin and the base unit of pressure, and does not test the phase; that is left to
// PhaseAt. The order is fixed: energy and entropy need the density, and enthalpy needs both energy
// and density.
VapourState ProgramModel::StateTP(Real T, Real p, Working& rec) const {
    SuperheatedVapour vapour;
    VapourState state;
    state.T = T;
    state.p = p;
    state.rho = vapour.Density(T, p, &rec);
    state.u = vapour.Energy(T, state.rho, &rec);
    state.h = EnthalpyFromEnergy(state.u, p, state.rho, &rec);
    state.s = vapour.Entropy(T, p, state.rho, &rec);
    state.source = Source();
    return state;
}

VapourState ProgramModel::SuctionState(Real T, Real p, bool /*saturated*/, Working& rec) const {
    // At the saturation pressure of T the model's own vapour: it has no
    // saturation line of its own. The density as a double, as the
    // compression system takes it.
    SuperheatedVapour vapour;
    VapourState state;
    state.T = T;
    state.p = p;
    // Narrowed before energy, enthalpy and entropy are computed, so they belong to exactly the
    // density from which Compress starts its solve.
    state.rho = static_cast<double>(vapour.Density(T, p, &rec).value());
    state.u = vapour.Energy(T, state.rho, &rec);
    state.h = EnthalpyFromEnergy(state.u, p, state.rho, &rec);
    state.s = vapour.Entropy(T, p, state.rho, &rec);
    state.source = Source();
    return state;
}

// A failed solve is reported through found, not by an exception from here. The state then carries
// only the pressure, the source and the last iterate's temperature and density; energy, enthalpy
// and entropy are filled in after convergence.
CompressionEnd ProgramModel::Compress(const VapourState& from, Real p, const CompressionNames& names,
                                      Working& rec) const {
    // The iterates, kept only for the worked solution.
    std::vector<std::array<double, 2>> iterates;
    IterationObserver observe;
    // The two numbers are copied out, because x points to the solver's own array. Without an
    // active record the observer stays empty and nothing is collected.
    if (rec.Active()) observe = [&iterates](int, int, const double* x) { iterates.push_back({x[0], x[1]}); };
    const DischargeSolve d = SolveDischarge(from.T, static_cast<double>(from.rho.value()), from.s, p, observe);
    const int status = d.outcome.status;
    const std::string start = rec.Active() ? names.from : "", to = rec.Active() ? names.to : "";
    if (rec.Active()) {
        rec.Assumption("Sprężanie izentropowe " + start + " → " + to +
                       " w modelu pary przegrzanej: układ dwóch równań w zmiennych τ, δ — F_1: równanie stanu przy "
                       "π = p/p_c, F_2: s(τ, δ) − s_" + start +
                       " = 0 — rozwiązany metodą Browna od τ = T/T_c, δ = ρ/ρ_c stanu " + start + " (ε = ε_2 = " +
                       ToleranceText(kDischargeTolerance) + ", najwyżej " + std::to_string(kDischargeIterationLimit) +
                       " iteracji): status " + std::to_string(status) + " (" + SolveStatusText(status) + "), " +
                       std::to_string(d.outcome.iterations) + " iteracji.");
        RecordDischargeIterations(rec, from, p, names, iterates);
        rec.Value("liczba iteracji metody Browna", "n_it", Real(d.outcome.iterations), "");
    }
    CompressionEnd end;
    end.state.p = p;
    end.state.T = kCriticalTemperature * Real(d.tau);
    end.state.rho = kCriticalDensity * Real(d.delta);
    end.state.source = Source();
    if (status != 0) return end;
    end.found = true;
    // The symbols of the end state, written only into a record.
    auto named = [&rec, &to](const char* symbol) { return rec.Active() ? symbol + to : std::string(); };
    const std::string tauName = named("τ_"), deltaName = named("δ_"), TName = named("T_"), rhoName = named("ρ_"),
                      uName = named("u_"), hName = named("h_"), sName = named("s_");
    const Real tau = rec.Value("temperatura zredukowana na końcu sprężania (rozwiązanie układu)", tauName.c_str(),
                               Real(d.tau), "");
    const Real delta = rec.Value("gęstość zredukowana na końcu sprężania (rozwiązanie układu)", deltaName.c_str(),
                                 Real(d.delta), "");
    // A name in braces in the formula must be the same as a key in the list of values, so both are
    // built from the one string.
    rec.Step("temperatura na końcu sprężania", (TName + " = {T_c}·{" + tauName + "}").c_str(),
             {{"T_c", Real(kCriticalTemperature)}, {tauName.c_str(), tau}}, end.state.T, "K");
    rec.Step("gęstość pary na końcu sprężania", (rhoName + " = {ρ_c}·{" + deltaName + "}").c_str(),
             {{"ρ_c", Real(kCriticalDensity)}, {deltaName.c_str(), delta}}, end.state.rho, "kg/m³");
    SuperheatedVapour vapour;
    end.state.u = vapour.Energy(end.state.T, end.state.rho, &rec, uName);
    end.state.h = rec.Step("entalpia właściwa na końcu sprężania",
                           (hName + " = {" + uName + "} + {p}/{" + rhoName + "}").c_str(),
                           {{uName.c_str(), end.state.u}, {"p", p}, {rhoName.c_str(), end.state.rho}},
                           end.state.u + p / end.state.rho, "J/kg");
    // Evaluated at the solution, not copied from the starting state, so it differs from from.s by
    // what is left of F_2.
    end.state.s = EntropyAt(end.state.T, d.tau, d.delta, &rec, sName);
    return end;
}

Sourced ProgramModel::LiquidEnthalpy(Real t, Real /*p*/, bool /*saturated*/) const {
    // The liquid as the saturated liquid at its temperature.
    return {sat_->LiquidEnthalpy(t), kSourceSaturation};
}

VapourState ProgramModel::LiquidState(Real t, Real p, bool /*saturated*/) const {
    // As LiquidEnthalpy: the saturated liquid of the tables at t.
    VapourState liquid;
    liquid.T = t + kKelvinOffset;
    liquid.p = p;
    liquid.rho = sat_->LiquidDensity(t);
    liquid.h = sat_->LiquidEnthalpy(t);
    // The tabulated enthalpy does not depend on p, so the pressure given shifts the energy alone:
    // 1e6 Pa at 600 kg/m³ takes off about 1667 J/kg.
    liquid.u = liquid.h - p / liquid.rho;
    liquid.s = sat_->LiquidEntropy(t);
    liquid.phase = Phase::Liquid;
    liquid.source = kSourceSaturation;
    return liquid;
}

// Finds the temperature in kelvin at which entropy or enthalpy reaches the target at constant
// pressure. It keeps a bracket with f(low) < 0 < f(high), which relies on both properties rising
// with temperature.
Real ProgramModel::TemperatureAt(Real p, Real target, bool entropy) const {
    const Real pBar = p * units::bar.fromBase;
    // The search starts at saturation or at the model's lowest temperature, whichever is higher.
    // The maximum is taken in °C, before the shift to kelvin.
    Real low = std::max(sat_->SatTemperature(pBar), Real(kSuperheatedTMin)) + kKelvinOffset;
    Real high = Real(kInverseTMax) + kKelvinOffset;
    // Reached when the saturation temperature at p is not below kInverseTMax, which leaves nothing
    // to search.
    if (!(high > low)) throw CalcError(kTemperatureNotFound);
    SuperheatedVapour vapour;
    auto f = [&](Real T) {
        const Real rho = vapour.Density(T, p);
        return (entropy ? vapour.Entropy(T, p, rho) : vapour.Enthalpy(T, p, rho)) - target;
    };
    Real a = f(low), b = f(high);
    // A positive a means that the target lies below the value at the lower end, for instance in
    // the wet region; a negative b means that it lies above the value at the top.
    if (a > 0 || b < 0) throw CalcError(kTemperatureNotFound);
    if (a == 0) return low;
    int side = 0;
    for (int i = 0; i < kInverseSolveLimit; ++i) {
        // The zero of the chord through both ends: with 300 K and 400 K, a = −1 and b = 3, it is
        // 400 − 3·100/4 = 325 K.
        Real T = high - b * (high - low) / (b - a);
        // Rounding can put the chord's zero on an end or outside. A target met exactly at high
        // gives b = 0 and T = high, and the midpoint then closes in on high by bisection.
        if (!(T > low && T < high)) T = (low + high) / 2;
        const Real fT = f(T);
        // The absolute part keeps the test usable for a target near zero. The width tested is that
        // of the bracket before this step.
        if (fabsl(fT.value()) <= 1e-10L * fabsl(target.value()) + 1e-9L || high - low < 1e-9L) return T;
        if (fT < 0) {
            low = T, a = fT;
            // When the same end moves twice running, the residual stored for the other end is
            // halved, which draws the next chord towards the end that is stuck. After that a and b
            // are weights, no longer true residuals.
            if (side == -1) b = b / 2;
            side = -1;
        } else {
            high = T, b = fT;
            if (side == 1) a = a / 2;
            side = 1;
        }
    }
    // When the steps run out, the middle of the remaining bracket is returned without an error.
    return (low + high) / 2;
}

// The temperature is solved first and the state then evaluated there, so its entropy matches s to
// the tolerance of the solve. The steps go into a local Working that is dropped on return.
VapourState ProgramModel::StatePS(Real p, Real s) const {
    Working none;
    return StateTP(TemperatureAt(p, s, true), p, none);
}

VapourState ProgramModel::StatePH(Real p, Real h) const {
    Working none;
    return StateTP(TemperatureAt(p, h, false), p, none);
}

// Takes °C. A single failing lookup makes the whole result empty, so a caller never gets a partly
// filled set.
std::optional<SaturatedStates> ProgramModel::SaturationAtT(Real t) const {
    try {
        return SaturatedStates{t,
                               sat_->SatPressure(t),
                               sat_->LiquidEnthalpy(t),
                               sat_->VapourEnthalpy(t),
                               sat_->LiquidEntropy(t),
                               sat_->VapourEntropy(t),
                               sat_->LiquidDensity(t),
                               sat_->VapourDensity(t),
                               kSourceSaturation};
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

std::optional<TemperatureRange> ProgramModel::SaturationRange() const {
    // The temperatures both thermodynamic tables hold (rows 1 … 42), when
    // their lookups work.
    const SatTables& tables = sat_->Tables();
    const int last = SatProperties::kLookupRows;
    // The overlap of the two tables: if one ran from −50 to 50 and the other from −40 to 60, the
    // range would be −40 to 50.
    const TemperatureRange range{std::max(tables.Cell(1, 1, 1), tables.Cell(2, 1, 1)),
                                 std::min(tables.Cell(1, 1, last), tables.Cell(2, 1, last))};
    if (!(range.tMax > range.tMin)) return std::nullopt;
    try {
        // Only whether these lookups throw matters, so their results are dropped.
        sat_->SatPressure(range.tMin);
        sat_->VapourEnthalpy(range.tMax);
    } catch (const CalcError&) {
        return std::nullopt;
    }
    return range;
}

std::optional<SaturatedStates> ProgramModel::SaturationAtP(Real p) const {
    try {
        // The pressure is first turned into a temperature, and both phases are then read at that
        // temperature, not at the pressure.
        return SaturationAtT(sat_->SatTemperature(p * units::bar.fromBase));
    } catch (const CalcError&) {
        return std::nullopt;
    }
}

VapourModelPtr MakeProgramModel(const SatProperties& properties) {
    return std::make_shared<ProgramModel>(properties);
}

}  // namespace r717::ammonia
