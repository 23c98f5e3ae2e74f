#include "ammonia/eos/helmholtz.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "ammonia/eos/fast_math.h"
#include "ammonia/eos/gao2023_coefficients.h"

namespace r717::eos {

namespace {

namespace c = coefficients;

static_assert(std::size(c::kPower) == kPlainPowerTerms + kExpPowerTerms);
static_assert(std::size(c::kGaussian) + std::size(c::kAssociating) == kBellTerms);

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

constexpr std::array<Bell, kBellTerms> MakeBells() {
    std::array<Bell, kBellTerms> bells{};
    int i = 0;
    for (const c::GaussianTerm& t : c::kGaussian) bells[i++] = {t.d, -t.eta, t.epsilon};
    for (const c::AssociatingTerm& t : c::kAssociating) bells[i++] = {t.d, t.eta, t.epsilon};
    return bells;
}
constexpr std::array<Bell, kBellTerms> kBells = MakeBells();

long double Exponential(long double x) { return FastExpRaw(x); }

// e^c for |c| ≤ kSmallChange by its Taylor polynomial of degree 5 (the first
// term left out is below 2e-21 of the result), and the number of evaluations
// in a row that may carry their exponentials over (each adds about one unit
// of the last place to them).
constexpr long double kSmallChange = 0x1p-10L;
constexpr int kMaxCarried = 4;
inline long double SmallExp(long double c) {
    return 1.0L + c * (1.0L + c * (0.5L + c * (1.0L / 6 + c * (1.0L / 24 + c * (1.0L / 120)))));
}

// Calls f(std::integral_constant<int, I>) for I = 0 … N − 1: the loops over
// the terms unrolled, so that every coefficient and power of δ is a constant
// of the code rather than a load from a table.
template <int N, typename F>
inline void ForTerms(F&& f) {
    [&]<int... I>(std::integer_sequence<int, I...>) {
        (f(std::integral_constant<int, I>{}), ...);
    }(std::make_integer_sequence<int, N>{});
}

// Powers of δ: δ^d for d = 0 … 4 from δ and δ².
template <int D>
inline long double DeltaPower(long double x, long double x2) {
    static_assert(D >= 0 && D <= 4);
    if constexpr (D == 0) return 1;
    if constexpr (D == 1) return x;
    if constexpr (D == 2) return x2;
    if constexpr (D == 3) return x2 * x;
    return x2 * x2;
}

// The density parts of the bells at δ = 0 with d = 1 (the only ones with a
// share in ∂αr/∂δ there): exp(−η·ε²); 0 for d > 1.
const std::array<long double, kBellTerms> kBellsAtZero = [] {
    std::array<long double, kBellTerms> at{};
    for (int i = 0; i < kBellTerms; ++i) {
        if (kBells[i].d == 1) at[i] = Exp(Real(kBells[i].minusEta * kBells[i].epsilon * kBells[i].epsilon)).value();
    }
    return at;
}();

// The density part of term i at δ, as a factor of A = a(δ)·n·θ(τ), and its
// scaled derivatives g = δa′/a, gg = δ²a″/a.
struct Shape {
    long double g, gg;
};
// exp(−δ^l): a = δ^d·exp(−δ^l), g = d − l·δ^l, gg = g² − d − l(l − 1)·δ^l.
template <int K>
inline Shape ExpPowerShape(long double x, long double x2) {
    constexpr c::PowerTerm term = c::kPower[kPlainPowerTerms + K];
    constexpr int d = term.d, l = term.l;
    const long double dl = l == 1 ? x : x2;
    const long double g = d - l * dl;
    return {g, g * g - d - l * (l - 1) * dl};
}
// Bells: a = δ^d·exp(−η(δ − ε)²), g = d − 2ηδ(δ − ε), gg = g² − d − 2ηδ².
template <int J>
inline Shape BellShape(long double x, long double x2) {
    constexpr Bell bell = kBells[J];
    const long double g = bell.d + 2 * bell.minusEta * x * (x - bell.epsilon);
    return {g, g * g - bell.d + 2 * bell.minusEta * x2};
}

// The plain power terms at δ: their shares of αr, δαr_δ, δ²αr_δδ.
struct PlainSums {
    long double ar, d, dd;
};
inline PlainSums Plain(const std::array<long double, 5>& sums, long double x, long double x2) {
    const long double p1 = x * sums[1], p2 = x2 * sums[2], p3 = x2 * x * sums[3], p4 = x2 * x2 * sums[4];
    return {p1 + p2 + p3 + p4, p1 + 2 * p2 + 3 * p3 + 4 * p4, 2 * p2 + 6 * p3 + 12 * p4};
}

}  // namespace

Isotherm::Isotherm(Real temperature)
    : T(temperature),
      tau(c::kReducingTemperature / temperature),
      lnTau(FastLn(tau)),
      plain{},
      plainT{},
      plainTT{},
      virial(0) {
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
    // B: the terms linear in δ at δ = 0 (the plain powers with d = 1, the
    // terms with exp(−δ^l) and d = 1, the bells with d = 1).
    virial = plain[1];
    for (int k = kPlainPowerTerms; k < kPlainPowerTerms + kExpPowerTerms; ++k) {
        if (c::kPower[k].d == 1) virial += b[k - kPlainPowerTerms];
    }
    for (int k = 0; k < kBellTerms; ++k) virial += b[kExpPowerTerms + k] * kBellsAtZero[k];
}

PressureDerivatives EvaluatePressure(const Isotherm& iso, Real delta, DensityParts& parts) {
    const long double x = delta.value();
    const long double x2 = x * x;
    const PlainSums plain = Plain(iso.plain, x, x2);
    long double d = plain.d, dd = plain.dd;
    // exp(argument) for exponential k, from its value at the last δ when the
    // argument changed by less than kSmallChange since (`change`, formed
    // without cancellation).
    const bool carry = parts.T == iso.T.value() && parts.carried < kMaxCarried;
    const long double x0 = parts.delta.value();
    const auto exponential = [&](int k, long double argument, long double change) {
        const long double e =
            carry && std::fabs(change) <= kSmallChange ? parts.E[k] * SmallExp(change) : Exponential(argument);
        parts.E[k] = e;
        return e;
    };
    parts.carried = carry ? parts.carried + 1 : 0;
    parts.T = iso.T.value();
    const long double s = x - x0;
    const long double e1 = exponential(0, -x, -s), e2 = exponential(1, -x2, -s * (x + x0));
    ForTerms<kExpPowerTerms>([&](auto k) {
        constexpr c::PowerTerm term = c::kPower[kPlainPowerTerms + k];
        const long double A = DeltaPower<term.d>(x, x2) * (term.l == 1 ? e1 : e2) * iso.b[k];
        const Shape shape = ExpPowerShape<k>(x, x2);
        parts.A[k] = A;
        d += A * shape.g;
        dd += A * shape.gg;
    });
    ForTerms<kBellTerms>([&](auto j) {
        constexpr Bell bell = kBells[j];
        constexpr int i = kExpPowerTerms + j;
        long double A = 0;
        if (iso.b[i] != 0) {
            const long double u = x - bell.epsilon;
            const long double e =
                exponential(2 + j, bell.minusEta * u * u, bell.minusEta * s * (u + x0 - bell.epsilon));
            A = DeltaPower<bell.d>(x, x2) * e * iso.b[i];
            const Shape shape = BellShape<j>(x, x2);
            d += A * shape.g;
            dd += A * shape.gg;
        } else {
            parts.E[2 + j] = 0;
        }
        parts.A[i] = A;
    });
    parts.delta = delta;
    parts.d = Real(d);
    parts.dd = Real(dd);
    return {parts.d, parts.dd};
}

PressureDerivatives EvaluatePressureAtDensityOf(const Isotherm& iso, const DensityParts& same) {
    // The exponentials carried over a step of zero: the series is exactly 1.
    DensityParts parts = same;
    const long double x = same.delta.value();
    ForTerms<kBellTerms>([&](auto j) {
        constexpr Bell bell = kBells[j];
        if (iso.b[kExpPowerTerms + j] != 0 && parts.E[2 + j] == 0) {
            const long double u = x - bell.epsilon;
            parts.E[2 + j] = Exponential(bell.minusEta * u * u);
        }
    });
    parts.T = iso.T.value();
    parts.carried = 0;
    return EvaluatePressure(iso, same.delta, parts);
}

Residual Complete(const Isotherm& iso, const DensityParts& parts) {
    const long double x = parts.delta.value();
    const long double x2 = x * x;
    const PlainSums q = Plain(iso.plainT, x, x2);
    long double ar = Plain(iso.plain, x, x2).ar;
    long double t = q.ar, dt = q.d;
    long double tt = Plain(iso.plainTT, x, x2).ar;
    // Term i: the τ-derivatives of its temperature part, and g = δa′/a of its
    // density part.
    const auto add = [&](int i, long double g) {
        const long double A = parts.A[i];
        ar += A;
        const long double At = A * iso.gt[i];
        t += At;
        tt += A * iso.ggt[i];
        dt += At * g;
    };
    ForTerms<kExpPowerTerms>([&](auto k) { add(k, ExpPowerShape<k>(x, x2).g); });
    ForTerms<kBellTerms>([&](auto j) {
        constexpr int i = kExpPowerTerms + j;
        if (iso.b[i] != 0) add(i, BellShape<j>(x, x2).g);
    });
    return {Real(ar), parts.d, parts.dd, Real(t), Real(tt), Real(dt)};
}

Residual EvaluateResidual(const Isotherm& iso, Real delta) {
    DensityParts parts;
    EvaluatePressure(iso, delta, parts);
    return Complete(iso, parts);
}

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
        tt -= term.n * x * x * q * (1 + q);  // x²·exp(x)/(exp(x) − 1)²
    }
    return {Real(a), Real(t), Real(tt)};
}

}  // namespace r717::eos
