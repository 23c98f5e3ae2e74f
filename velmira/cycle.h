// The compressor of the theoretical single-stage cycle: the suction state
// from the superheated vapour model, and the discharge state of isentropic
// compression, found by solving two equations in the reduced variables.
//
// The suction and discharge states take the saturation pressures from the
// caller; ComputeCycle, the whole cycle, reads the saturation properties
// it needs from a SatProperties.
#pragma once

#include <array>
#include <functional>

#include "common/real.h"
#include "ammonia/sat_properties.h"
#include "common/working.h"
#include "velmira/solver.h"

namespace r717::velmira {

// State 1, superheated vapour at the compressor inlet.
struct SuctionState {
    Real T;        // K
    Real p;        // Pa
    double rho;    // kg/m³, held as a double as the discharge system keeps it
    Real v;        // 1/ρ, m³/kg
    Real h;        // J/kg
    Real s;        // J/(kg·K)
};

// The suction state at the temperature T₁ (K) and the evaporating pressure
// p₀ (Pa). Throws CalcError when the density cannot be found. With `rec`,
// the vapour model's steps are recorded in it.
SuctionState ComputeSuctionState(Real T1, Real p0, Working* rec = nullptr);

// The two equations of the discharge state in the reduced variables
// x₁ = τ and x₂ = δ: the equation of state at the reduced condensing
// pressure πk, and the entropy equal to the suction entropy s₁.
class DischargeSystem {
public:
    DischargeSystem(double reducedCondensingPressure, Real suctionEntropy)
        : piK_(reducedCondensingPressure), s1_(suctionEntropy) {}

    // Residual of equation k at x: EosResidual for k = 1, EntropyResidual
    // for k = 2, 0 for any other k. Works on its own copy of x.
    Real DischargeResidual(int k, int n, const double* x) const;
    // Σ_{j=0…8} s_j·δ^j, the polynomial of the density solve at τ and πk;
    // the powers through the strict power function (δ ≤ 0 is an arithmetic
    // error), the sum accumulated in double.
    Real EosResidual(double tau, double delta) const;
    // Entropy at T = T_c·τ, ρ = ρ_c·δ, less s₁ [J/(kg·K)].
    Real EntropyResidual(double tau, double delta) const;

    double ReducedCondensingPressure() const { return piK_; }
    Real SuctionEntropy() const { return s1_; }

private:
    double piK_;
    Real s1_;
};

// Settings of the discharge solve.
// The discharge solve uses one tolerance for both of the solver's tests.
inline constexpr double kDischargeTolerance = 1e-14;
inline constexpr int kDischargeIterationLimit = 1000;

// State 2 at the compressor outlet, and how the solve ended.
struct DischargeState {
    double tau = 0;    // x₁ as the solver left it
    double delta = 0;  // x₂ as the solver left it
    SolveOutcome outcome;
    Real T;            // T_c·τ, K
    Real rho;          // ρ_c·δ, kg/m³
    Real h;            // enthalpy at T, pk, ρ; J/kg. Only with outcome.status 0.
};

// Solves the discharge system from the suction state (x₁ = T₁/T_c,
// x₂ = ρ₁/ρ_c) at the condensing pressure pk (Pa). A solve that does not
// converge (status 2 or 3) is returned as it ended, without the enthalpy:
// the caller reports it. Arithmetic faults of the residuals during the
// solve are raised.
DischargeState SolveDischargeState(const SuctionState& suction, Real pk);

// The discharge solve as the cycle calls it; tests hand in their own.
using DischargeSolver = std::function<DischargeState(const SuctionState& suction, Real pk)>;

// ---------------------------------------------------------------------------
// The theoretical single-stage cycle: 1 superheated vapour at the compressor
// inlet (evaporating pressure, t1 = t0 + superheat), 2 the vapour at the
// outlet (condensing pressure, the entropy of 1), 3 the subcooled liquid
// before the expansion valve, 4 the wet vapour after it (the enthalpy of 3).

struct CycleInputs {
    Real t0;             // evaporating temperature, °C
    Real tk;             // condensing temperature, °C
    Real superheat;      // K
    Real subcooling;     // K
    Real capacity;       // refrigerating capacity Q0, W
    Real deliveryRatio;  // λ of the compressor, 0 < λ < 1
};

// The results in the order they are computed and shown.
enum class CycleQuantity {
    EvaporatingPressure,   // p0, Pa
    CondensingPressure,    // pk, Pa
    SuctionVolume,         // v1, m³/kg
    DischargeTemperature,  // t2, °C
    H1,                    // J/kg
    H2,
    H3,
    H4,
    Quality4,              // x4
    RefrigeratingEffect,   // q0 = h1 − h4, J/kg
    CondenserEffect,       // qk = h2 − h3, J/kg
    CompressionWork,       // l = h2 − h1, J/kg
    MassFlow,              // m = Q0/q0, kg/s
    VolumeFlow,            // V = m·v1/λ, m³/s
    VolumeFlowPerHour,     // V·3600, m³/h
    Power,                 // N = m·l, W
    CondenserDuty,         // Qk = m·qk, W
    Cop,                   // Q0/N
};
inline constexpr int kCycleQuantities = 18;

struct CycleResult {
    Real p0, pk;       // Pa
    Real T1;           // K
    Real t3;           // °C
    Real hLiquid0;     // saturated liquid at t0, J/kg
    SuctionState suction;
    DischargeState discharge;
    // False when the discharge solve ended with status 2 or 3: nothing from
    // there on is computed.
    bool dischargeFound = false;
    // The results by CycleQuantity; `computed` of them, from the first.
    std::array<Real, kCycleQuantities> values{};
    int computed = 0;

    Real operator[](CycleQuantity q) const { return values[static_cast<std::size_t>(q)]; }
};

// Receives each result as soon as it is computed, in the order of
// CycleQuantity.
using CycleSink = std::function<void(CycleQuantity quantity, Real value)>;

// One cycle. Saturation pressures of t0 and tk, the suction state, the
// saturated-liquid enthalpy at t0 and the discharge solve come first; when
// the solve does not converge the result says so and nothing else is
// computed. The results follow one by one, each handed to `sink`. Errors
// (a temperature outside the saturation tables, a density that cannot be
// found, q0 = 0 or N = 0) are raised where they occur: the results handed
// out before stay valid. The three input checks are the caller's.
//
// With `rec`, the worked solution is recorded as the cycle is computed: the
// saturation properties looked up, the suction state by the vapour model,
// the discharge solve with its iteration count, each result with its
// formula, and the table of the four states.
CycleResult ComputeCycle(const CycleInputs& inputs, const ammonia::SatProperties& properties, const CycleSink& sink = {},
                         const DischargeSolver& solve = SolveDischargeState, Working* rec = nullptr);

// The start of a cycle, as ComputeCycle and the cycle on the reference
// equation take it: the saturation pressures p₀ and p_k from the tables,
// T₁ and t₃; recorded into `w`.
CycleResult BeginCycle(const CycleInputs& inputs, const ammonia::SatProperties& properties, Working& w);

// The results of a cycle whose states 1 and 2 (r.p0, r.pk, r.T1, r.t3,
// r.suction, r.hLiquid0, r.discharge) are known, in the order of
// CycleQuantity, each handed to `sink`: the discharge temperature, h₁, h₂,
// h₃ from `liquidEnthalpy` (called in its turn), h₄ = h₃, x₄ against h′
// and r of the tables at t₀, and the cycle's quantities; recorded into `w`
// with the table of the four states. ComputeCycle and the cycle on the
// reference equation share it.
void FinishCycle(const CycleInputs& inputs, const ammonia::SatProperties& properties, CycleResult& result,
                 const std::function<Real()>& liquidEnthalpy, const CycleSink& sink, Working& w);

}  // namespace r717::velmira
