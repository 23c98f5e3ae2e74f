// The reduced Helmholtz energy α(τ, δ) = α⁰ + αr of the equation of state and
// its derivatives, with τ = T_c/T and δ = ρ/ρ_c (see eos.h for the source).
//
// The temperature parts of every term are computed once per temperature
// (Isotherm: one logarithm of τ, one exponential per term), so that an
// evaluation at a density needs only integer powers of δ, exp(−δ), exp(−δ²)
// and one exponential per Gaussian or associating term. A density solve
// evaluates the two δ-derivatives it needs (EvaluatePressure) and keeps the
// density parts of the terms, from which the remaining derivatives at the
// same density follow without another exponential (Complete); the next
// evaluation of the solve, at a density close by, carries those exponentials
// over by a short series instead of computing them again.
//
// Checking. The kernels below are sums of products of checked values: their
// inputs (T, δ), the arguments and results of every exponential, logarithm
// and division, every value compared, and every output pass through Real or
// Checked (an exponential carried over is a checked one times a short series
// of a finite argument not above 2^-10), while the products and sums in
// between (including the temperature factors stored in Isotherm) are formed
// on the raw extended values. An infinity or not-a-number cannot vanish in a
// chain of additions, subtractions and multiplications, so a fault anywhere
// in a chain reaches the checked output and raises there, exactly as a check
// after every operation would (only the operation named in the error can
// differ). This halves the time of an evaluation.
#pragma once

#include <array>

#include "common/real.h"

namespace r717::eos {

// Residual terms: 5 plain power terms, 3 power terms with exp(−δ^l),
// 10 Gaussian and 2 associating terms.
inline constexpr int kPlainPowerTerms = 5;
inline constexpr int kExpPowerTerms = 3;
inline constexpr int kBellTerms = 12;  // Gaussian and associating
// The terms whose density part carries an exponential.
inline constexpr int kDensityTerms = kExpPowerTerms + kBellTerms;

// The temperature parts at one temperature.
struct Isotherm {
    // Not range-checked: any T > 0.
    explicit Isotherm(Real T);

    Real T;    // K
    Real tau;  // T_c/T
    Real lnTau;
    // The plain power terms summed per power d = 1 … 4 of δ (index d):
    // Σ n·τ^t, Σ t·n·τ^t, Σ t(t − 1)·n·τ^t.
    std::array<long double, 5> plain, plainT, plainTT;
    // Term i of the others (exp-power terms first): n·θ(τ) of its temperature
    // part θ (τ^t times the exponential of a Gaussian or associating term),
    // and τθ′/θ, τ²θ″/θ. n·θ is 0 for a Gaussian term whose temperature part
    // lies below e^−80 (its share is then below 1e-27 in every derivative,
    // far under the rounding of the sums).
    std::array<long double, kDensityTerms> b, gt, ggt;
    // The second virial coefficient in reduced form, B = lim ∂αr/∂δ as
    // δ → 0: the reduced pressure of a dilute gas is δ·(1 + B·δ + …).
    long double virial;
};

// αr and its scaled derivatives at one density.
struct Residual {
    Real ar;  // αr
    Real d;   // δ·∂αr/∂δ
    Real dd;  // δ²·∂²αr/∂δ²
    Real t;   // τ·∂αr/∂τ
    Real tt;  // τ²·∂²αr/∂τ²
    Real dt;  // δ·τ·∂²αr/∂δ∂τ
};

// The density parts at one δ: for each term with an exponential its density
// part times its temperature factor, A = a(δ)·n·θ(τ); and the two
// δ-derivatives EvaluatePressure found.
struct DensityParts {
    Real delta;
    std::array<long double, kDensityTerms> A;
    Real d, dd;  // δ·∂αr/∂δ and δ²·∂²αr/∂δ² at δ
    // The exponentials of the density parts at δ: exp(−δ), exp(−δ²), then
    // exp(−η·(δ − ε)²) of each bell the isotherm keeps (0 for a bell it
    // leaves out); the temperature of
    // that isotherm (0 before the first evaluation); and how many evaluations
    // in a row carried them over from the one before. An evaluation at the
    // same temperature and a δ close to the last one multiplies each by the
    // exponential of its small change, a short series.
    std::array<long double, 2 + kBellTerms> E{};
    long double T = 0;
    int carried = 0;
};

// δ·∂αr/∂δ and δ²·∂²αr/∂δ² at δ (the two the pressure and its slope need);
// fills `parts` for Complete, starting from its exponentials where it holds
// an evaluation at the same isotherm.
struct PressureDerivatives {
    Real d;
    Real dd;
};
PressureDerivatives EvaluatePressure(const Isotherm& iso, Real delta, DensityParts& parts);

// The same at another isotherm and the δ of `same` (as filled by
// EvaluatePressure at any isotherm): the exponentials of the density parts,
// which depend on δ alone, are taken from it (those of the bells its
// isotherm left out are computed), so that a second isotherm at one density
// costs no exponential (the critical enhancement of the thermal
// conductivity, transport.h, at T_ref).
PressureDerivatives EvaluatePressureAtDensityOf(const Isotherm& iso, const DensityParts& same);

// Every residual derivative at the δ of `parts` (as filled by
// EvaluatePressure at the same isotherm).
Residual Complete(const Isotherm& iso, const DensityParts& parts);

// Both steps at once.
Residual EvaluateResidual(const Isotherm& iso, Real delta);

// The ideal part at the isotherm, without its ln δ.
struct Ideal {
    Real a;   // α⁰ − ln δ
    Real t;   // τ·∂α⁰/∂τ
    Real tt;  // τ²·∂²α⁰/∂τ²
};

Ideal EvaluateIdeal(const Isotherm& iso);

}  // namespace r717::eos
