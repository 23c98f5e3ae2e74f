/*
 * Computes the residual and ideal parts of a dimensionless Helmholtz energy with their τ and δ
 * derivatives, splitting the work so that temperature factors are found once per isotherm. The
 * Isotherm constructor turns the coefficient tables into τ factors, EvaluatePressure adds a
 * density and returns the two δ derivatives, and Complete turns the same density parts into the
 * full set of sums. Isotherm and DensityParts share one running term index: exponential power
 * terms first, then Gaussian, then associating. Complete must therefore get the isotherm that
 * filled the parts.
 */
#include "eos/helmholtz.h"

#include "eos/fast_math.h"
#include "eos/gao2023_coefficients.h"

namespace r717::eos {

namespace {

namespace c = coefficients;

// The loops run to these constants, not to the table lengths, so a table that gains or loses a row
// has to stop the build here.
static_assert(std::size(c::kPower) == kPlainPowerTerms + kExpPowerTerms);
static_assert(std::size(c::kGaussian) + std::size(c::kAssociating) == kBellTerms);

// The constructor's first loop ignores l, and EvaluatePressure takes an l other than 1 as 2, so a
// misplaced row would silently get the wrong formula. The bound on d matches the sums written out
// for d = 1 to 4 and the five-entry pw arrays.
constexpr bool PowerTermsInOrder() {
    for (int i = 0; i < kPlainPowerTerms + kExpPowerTerms; ++i) {
        const c::PowerTerm& t = c::kPower[i];
        if (t.d < 1 || t.d > 4) return false;
        if ((i < kPlainPowerTerms) != (t.l == 0)) return false;
        if (t.l > 2) return false;
    }
    return true;
}
static_assert(PowerTermsInOrder(), "terms 1–5 are plain powers, 6–8 carry exp(−δ) or exp(−δ²); d ≤ 4");

// A temperature part below e^−80 is dropped.
constexpr long double kNegligibleExponent = -80.0L;

// The density part δ^d·exp(−η·(δ − ε)²) shared by the Gaussian and the
// associating terms (η > 0: the associating terms store −η).
struct Bell {
    int d;
    long double minusEta, epsilon;
};

// Gaussians come before associating terms because the constructor fills b in that order and
// EvaluatePressure walks both arrays with one index. The sign of η is unified here, so one formula
// serves both kinds.
constexpr std::array<Bell, kBellTerms> MakeBells() {
    std::array<Bell, kBellTerms> bells{};
    int i = 0;
    for (const c::GaussianTerm& t : c::kGaussian) bells[i++] = {t.d, -t.eta, t.epsilon};
    for (const c::AssociatingTerm& t : c::kAssociating) bells[i++] = {t.d, t.eta, t.epsilon};
    return bells;
}
constexpr std::array<Bell, kBellTerms> kBells = MakeBells();

long double Exponential(long double x) { return FastExpRaw(x); }

}  // namespace

// Plain terms with equal d are merged into one sum, weighted by 1, t and t(t − 1) for the value,
// τ∂/∂τ and τ²∂²/∂τ². A term with t = 3 thus enters with weights 1, 3 and 6.
Isotherm::Isotherm(Real temperature)
    : T(temperature), tau(c::kReducingTemperature / temperature), lnTau(FastLn(tau)), plain{}, plainT{}, plainTT{} {
    const long double ta = tau.value(), lt = lnTau.value();
    for (int i = 0; i < kPlainPowerTerms; ++i) {
        const c::PowerTerm& term = c::kPower[i];
        const long double value = term.n * (term.t == 1.0L ? ta : Exponential(term.t * lt));
        plain[term.d] += value;
        plainT[term.d] += term.t * value;
        plainTT[term.d] += term.t * (term.t - 1) * value;
    }
    // The stored factors enter only sums of products whose results are
    // checked (EvaluatePressure, Complete).
    int i = 0;
    // g and gg are ratios to the value, so multiplying them by a term's full contribution later
    // gives its τ derivatives. The order of the store calls fixes the term index.
    const auto store = [&](long double value, long double g, long double gg) {
        b[i] = value;
        gt[i] = g;
        ggt[i] = gg;
        ++i;
    };
    for (int k = kPlainPowerTerms; k < kPlainPowerTerms + kExpPowerTerms; ++k) {
        const c::PowerTerm& term = c::kPower[k];
        store(term.n * (term.t == 1.0L ? ta : Exponential(term.t * lt)), term.t, term.t * (term.t - 1));
    }
    for (const c::GaussianTerm& term : c::kGaussian) {
        // θ = τ^t·exp(−β·(τ − γ)²): τθ′/θ = t − 2βτ(τ − γ), τ²θ″/θ = (τθ′/θ)² − t − 2βτ².
        const long double x = ta - term.gamma;
        const long double exponent = Checked(-term.beta * x * x);
        // The zero stored in b doubles as the mark by which EvaluatePressure skips the density
        // exponential of this term.
        if (exponent < kNegligibleExponent) {
            store(0, 0, 0);
            continue;
        }
        const long double g = term.t - 2 * term.beta * ta * x;
        store(term.n * Exponential(term.t * lt + exponent), g, g * g - term.t - 2 * term.beta * ta * ta);
    }
    for (const c::AssociatingTerm& term : c::kAssociating) {
        // θ = τ^t·exp(1/q), q = b + β·(τ − γ)²: with q′ = 2β(τ − γ),
        // τθ′/θ = t − τq′/q², τ²θ″/θ = (τθ′/θ)² − t + τ²·(2q′²/q − 2β)/q².
        const long double x = ta - term.gamma;
        const Real q = term.b + term.beta * x * x;
        const long double inv = (1 / q).value();
        const long double qp = 2 * term.beta * x;
        const long double g = term.t - ta * qp * inv * inv;
        const long double second = ta * ta * inv * inv * (2 * qp * qp * inv - 2 * term.beta);
        store(term.n * Exponential(term.t * lt + inv), g, g * g - term.t + second);
    }
}

// Returns δA′ and δ²A″ and leaves the value and δ ratios of the terms in parts, so that Complete
// needs no further exponentials.
PressureDerivatives EvaluatePressure(const Isotherm& iso, Real delta, DensityParts& parts) {
    const long double x = delta.value();
    const long double x2 = x * x;
    const std::array<long double, 5> pw{1, x, x2, x2 * x, x2 * x2};
    // Plain powers: A_d = δ^d·Σn·τ^t, δA′ = d·A_d, δ²A″ = d(d − 1)·A_d.
    const long double p1 = pw[1] * iso.plain[1], p2 = pw[2] * iso.plain[2], p3 = pw[3] * iso.plain[3],
                      p4 = pw[4] * iso.plain[4];
    // The weights are d and d(d − 1): for d = 4 they are 4 and 12, and d = 1 drops out of the
    // second sum.
    long double d = p1 + 2 * p2 + 3 * p3 + 4 * p4;
    long double dd = 2 * p2 + 6 * p3 + 12 * p4;
    int i = 0;
    const auto add = [&](long double A, long double g, long double gg) {
        parts.A[i] = A;
        parts.g[i] = g;
        parts.gg[i] = gg;
        d += A * g;
        dd += A * gg;
        ++i;
    };
    // exp(−δ^l): a = δ^d·exp(−δ^l), g = d − l·δ^l, gg = g² − d − l(l − 1)·δ^l.
    const long double e1 = Exponential(-x), e2 = Exponential(-x2);
    for (int k = kPlainPowerTerms; k < kPlainPowerTerms + kExpPowerTerms; ++k) {
        const int dk = c::kPower[k].d, l = c::kPower[k].l;
        const long double dl = l == 1 ? x : x2;
        const long double g = dk - l * dl;
        // For l = 1 the last product vanishes. With d = 1, l = 2 and δ = 1, g = −1 and gg = 1 − 1
        // − 2 = −2.
        add(pw[dk] * (l == 1 ? e1 : e2) * iso.b[i], g, g * g - dk - l * (l - 1) * dl);
    }
    // Bells: a = δ^d·exp(−η(δ − ε)²), g = d − 2ηδ(δ − ε), gg = g² − d − 2ηδ².
    const long double twoX = 2 * x, twoX2 = 2 * x2;
    for (const Bell& bell : kBells) {
        // A skipped term still calls add: the index must move on to stay in step with kBells, and
        // Complete reads this slot too.
        if (iso.b[i] == 0) {
            add(0, 0, 0);
            continue;
        }
        const long double u = x - bell.epsilon;
        const long double y = bell.minusEta * u;
        const long double g = bell.d + y * twoX;
        add(pw[bell.d] * Exponential(y * u) * iso.b[i], g, g * g - bell.d + bell.minusEta * twoX2);
    }
    parts.delta = delta;
    return {Real(d), Real(dd)};
}

// The plain powers are summed again from δ, since parts holds only the other terms. A term is a
// product of a δ factor and a τ factor, so its mixed derivative is A times both first ratios.
Residual Complete(const Isotherm& iso, const DensityParts& parts) {
    const long double x = parts.delta.value();
    const long double x2 = x * x;
    const std::array<long double, 5> pw{1, x, x2, x2 * x, x2 * x2};
    const long double p1 = pw[1] * iso.plain[1], p2 = pw[2] * iso.plain[2], p3 = pw[3] * iso.plain[3],
                      p4 = pw[4] * iso.plain[4];
    const long double q1 = pw[1] * iso.plainT[1], q2 = pw[2] * iso.plainT[2], q3 = pw[3] * iso.plainT[3],
                      q4 = pw[4] * iso.plainT[4];
    long double ar = p1 + p2 + p3 + p4;
    long double d = p1 + 2 * p2 + 3 * p3 + 4 * p4;
    long double dd = 2 * p2 + 6 * p3 + 12 * p4;
    long double t = q1 + q2 + q3 + q4;
    long double tt = pw[1] * iso.plainTT[1] + pw[2] * iso.plainTT[2] + pw[3] * iso.plainTT[3] +
                     pw[4] * iso.plainTT[4];
    long double dt = q1 + 2 * q2 + 3 * q3 + 4 * q4;
    for (int i = 0; i < kDensityTerms; ++i) {
        const long double A = parts.A[i], g = parts.g[i];
        ar += A;
        d += A * g;
        dd += A * parts.gg[i];
        const long double At = A * iso.gt[i];
        t += At;
        tt += A * iso.ggt[i];
        dt += At * g;
    }
    return {Real(ar), Real(d), Real(dd), Real(t), Real(tt), Real(dt)};
}

Residual EvaluateResidual(const Isotherm& iso, Real delta) {
    DensityParts parts;
    EvaluatePressure(iso, delta, parts);
    return Complete(iso, parts);
}

// ln δ is left out, so the result depends on temperature alone and the caller has to add it. The
// a·ln τ term contributes a to the first derivative and −a to the second.
Ideal EvaluateIdeal(const Isotherm& iso) {
    // α⁰ − ln δ = a1 + a2·τ + a·ln τ + Σ n_i·ln(1 − e_i), e_i = exp(−t_i·τ).
    const long double ta = iso.tau.value();
    long double a = c::kLeadA1 + c::kLeadA2 * ta + c::kLogTau * iso.lnTau.value();
    long double t = c::kLeadA2 * ta + c::kLogTau;
    long double tt = -c::kLogTau;
    for (const c::PlanckEinsteinTerm& term : c::kPlanckEinstein) {
        // x = t_i·τ ≥ 2.2 in the range: 1 − e_i ≥ 0.89.
        const long double x = term.t * ta;
        const long double e = FastExpRaw(-x);
        const long double q = (Real(e) / Real(1 - e)).value();  // 1/(exp(x) − 1)
        a += term.n * FastLnRaw(1 - e);
        t += term.n * x * q;
        // Since 1 + q = 1/(1 − e), q·(1 + q) equals e/(1 − e)². At x = 2.2, e ≈ 0.111 and q ≈
        // 0.125, which gives about 0.140.
        tt -= term.n * x * x * q * (1 + q);  // x²·exp(x)/(exp(x) − 1)²
    }
    return {Real(a), Real(t), Real(tt)};
}

}  // namespace r717::eos
