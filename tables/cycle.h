// The compressor of the theoretical single-stage cycle: the suction state
// from the superheated vapour model, and the discharge state of isentropic
// compression, found by solving two equations in the reduced variables.
//
// Saturation properties are not computed here: the caller passes the
// saturation pressures it obtained from the property functions.
#pragma once

#include "common/real.h"
#include "tables/solver.h"

namespace r717 {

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
// p₀ (Pa). Throws CalcError when the density cannot be found.
SuctionState ComputeSuctionState(Real T1, Real p0);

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
inline constexpr double kDischargeEps = 1e-14;
inline constexpr double kDischargeEps2 = 1e-14;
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

}  // namespace r717
