#include "ammonia/program_model.h"

#include <cmath>
#include <string>

#include "common/working.h"
#include "ammonia/bairstow.h"

namespace r717::ammonia {

namespace bairstow {
template RootsOutcome Bairstow<Real>(int, const double*, int, Real, Real, Real, Real, RootList&);
}  // namespace bairstow

namespace {

using Polynomial = std::array<double, 9>;

double ToDouble(Real x) { return static_cast<double>(x.value()); }


}  // namespace

RootsOutcome PolynomialRoots(int n, const double* a, int maxIterations, long double zeroThreshold,
                             long double correctionThreshold, RootList& roots, long double startP,
                             long double startQ) {
    return bairstow::Bairstow<Real>(n, a, maxIterations, Real(zeroThreshold), Real(correctionThreshold),
                                    Real(startP), Real(startQ), roots);
}

double SelectVapourRoot(const RootList& roots) {
    double best = 1.0;
    for (const ComplexRoot& r : roots) {
        if (r.im == 0.0 && r.re > 0.0 && r.re < 1.0 && r.re < best) best = r.re;
    }
    return best;
}

std::array<double, 9> EosPolynomial(Real tau, Real pi) {
    std::array<double, 9> s{};
    s[0] = ToDouble(-5 * pi);
    const Real t1 = tau - 1;
    const Real t1Squared = t1 * t1;
    for (int i = 1; i <= 8; ++i) {
        const EosRow& row = EosCoefficients[i - 1];
        // a + b·(τ − 1) + c·(τ − 1)²/τ + e·π, a term with a zero coefficient
        // left out (adding its zero would change nothing).
        Real value = row.a + row.b * t1;
        if (row.c != 0) value = value + row.c * t1Squared / tau;
        if (row.e != 0) value = value + row.e * pi;
        s[i] = ToDouble(value);
    }
    return s;
}

namespace {

// The unit roundoff of extended precision, 2^-64, and the relative sizes
// that end the Newton iteration: a step below 2^-58 of the iterate is far
// below the half unit of a double (2^-53); a step that no longer shrinks
// once below 2^-40 has reached the rounding noise of the evaluation.
constexpr long double kUnitRoundoff = 0x1p-64L;
constexpr long double kConverged = 0x1p-58L;
constexpr long double kStalled = 0x1p-40L;
// A slope counts as positive above this share of Σ i·|s_i|: far above the
// rounding error of P′ and of the bounds of P″ in (0, 1).
constexpr long double kSlopeMargin = 0x1p-50L;

Real Magnitude(Real x) { return Real(std::fabs(x.value())); }

// P(x) and P′(x) by Horner's scheme.
void Evaluate(const Polynomial& s, Real x, Real& value, Real& slope) {
    Real f = s[8];
    Real d = 0;
    for (int i = 7; i >= 0; --i) {
        d = d * x + f;
        f = f * x + s[i];
    }
    value = f;
    slope = d;
}

Real Slope(const Polynomial& s, Real x) {
    Real d = 8 * Real(s[8]);
    for (int i = 7; i >= 1; --i) d = d * x + i * Real(s[i]);
    return d;
}

// P at x₁ and at x₂ by Horner's scheme, each with a bound of its rounding
// error (the running error bound of the scheme, doubled for the rounding of
// the bound itself). The points and the coefficients are exact; only the
// scheme rounds.
struct Bounded {
    Real value;
    Real error;
};
void EvaluateWithError(const Polynomial& s, Real x1, Real x2, Bounded& at1, Bounded& at2) {
    Real f1 = s[8], f2 = s[8];
    Real mu1 = Magnitude(f1) / 2, mu2 = mu1;
    const Real ax1 = Magnitude(x1), ax2 = Magnitude(x2);
    for (int i = 7; i >= 0; --i) {
        f1 = f1 * x1 + s[i];
        f2 = f2 * x2 + s[i];
        mu1 = ax1 * mu1 + Magnitude(f1);
        mu2 = ax2 * mu2 + Magnitude(f2);
    }
    at1 = {f1, 2 * kUnitRoundoff * (2 * mu1 - Magnitude(f1))};
    at2 = {f2, 2 * kUnitRoundoff * (2 * mu2 - Magnitude(f2))};
}

// Whether P′ > 0 on [0, top], shown on intervals [a, b] from a = 0: each
// term i·(i − 1)·s_i·δ^(i−2) of P″ is monotone in δ ≥ 0, which bounds P″
// on [a, b] from below (low) and above (high). Then P′ > 0 on [a, b] if
// P′(a) + (b − a)·min(low, 0) > 0, or if high ≤ 0 (P′ falls) and
// P′(b) > 0. An interval that shows neither is halved.
bool SlopePositiveUpTo(const Polynomial& s, Real top, int& checks) {
    Real sum = 0;
    for (int i = 1; i <= 8; ++i) sum = sum + i * Magnitude(s[i]);
    const Real margin = kSlopeMargin * sum;
    Real a = 0, b = top;
    Real slopeA = s[1], slopeB = Slope(s, top);
    for (;;) {
        if (checks >= kSlopeCheckLimit) return false;
        ++checks;
        Real low = 0, high = 0, powerA = 1, powerB = 1;
        for (int i = 2; i <= 8; ++i) {
            const Real c = i * (i - 1) * Real(s[i]);
            if (c > 0) {
                low = low + c * powerA;
                high = high + c * powerB;
            } else {
                low = low + c * powerB;
                high = high + c * powerA;
            }
            powerA = powerA * a;
            powerB = powerB * b;
        }
        const bool rising = slopeA + (b - a) * (low < 0 ? low : Real(0)) > margin || (high <= 0 && slopeB > margin);
        if (rising) {
            if (b == top) return true;
            a = b;
            slopeA = slopeB;
            b = top;
            slopeB = Slope(s, top);
        } else {
            b = a + (b - a) / 2;
            slopeB = Slope(s, b);
        }
    }
}

}  // namespace

NewtonOutcome NewtonVapourRoot(const Polynomial& s, Working* rec) {
    NewtonOutcome out;
    out.status = 2;
    for (double c : s) {
        if (!std::isfinite(c)) return out;
    }
    if (!(s[0] < 0 && s[1] > 0)) return out;

    // From the smaller positive root of s_0 + s_1·δ + s_2·δ² (the gas with
    // its second virial coefficient), or of s_0 + s_1·δ (the ideal gas) where
    // that has none.
    const Real discriminant = Real(s[1]) * s[1] - 4 * Real(s[0]) * s[2];
    Real x = discriminant > 0 ? -2 * Real(s[0]) / (s[1] + Sqrt(discriminant)) : -Real(s[0]) / s[1];
    const bool recording = rec && rec->Active();
    if (recording)
        rec->Table("Metoda Newtona dla P(δ) = 0, start δ_0 = " + rec->Number(x.value()) +
                       " (mniejszy dodatni pierwiastek s_0 + s_1·δ + s_2·δ^2)",
                   {"iteracja", "δ", "P(δ)", "P′(δ)", "δ − P(δ)/P′(δ)"});
    Real last = 2;  // above any step inside (0, 1)
    for (;;) {
        if (!(x > 0 && x < 1)) return out;
        if (out.iterations >= kNewtonIterationLimit) {
            out.status = 1;
            return out;
        }
        ++out.iterations;
        Real f, d;
        Evaluate(s, x, f, d);
        if (!(d > 0)) return out;
        const Real step = f / d;
        if (recording)
            rec->Row({static_cast<long double>(out.iterations), x.value(), f.value(), d.value(), (x - step).value()});
        x = x - step;
        const Real size = Magnitude(step);
        if (size <= kConverged * x || (size >= last && size <= kStalled * x)) break;
        last = size;
    }
    const double r = static_cast<double>(x.value());
    if (!(r > 0 && r < 1)) return out;

    // A sign change across r, beyond the rounding of each value.
    const double below = std::nextafter(r, 0.0);
    const double above = std::nextafter(r, 1.0);
    Bounded atBelow, atAbove;
    EvaluateWithError(s, below, above, atBelow, atAbove);
    if (!(atBelow.value < -atBelow.error && atAbove.value > atAbove.error)) {
        out.status = 3;
        return out;
    }
    // No root below: P rises all the way from P(0) = s_0 < 0.
    if (!SlopePositiveUpTo(s, above, out.slopeChecks)) {
        out.status = 4;
        return out;
    }
    out.status = 0;
    out.root = r;
    return out;
}

Real DensityTermA(Real delta) {
    return 7.841928L * (PowerStrict(delta, 3) / 3 - 1.315L * (delta * delta) + 1.494L * delta);
}

Real DensityTermB(Real delta) {
    return 1.822851L * (delta * delta) - 3.186056L * delta - 0.141627L * PowerStrict(delta, 3) -
           0.270423L * PowerStrict(delta, 4) + 0.048565L * PowerStrict(delta, 5);
}

Real IdealGasEnergy(Real T) {
    const Real theta = T / 100;
    return 294718.2L * theta - 655727.8L * Ln(T) - 761200.2L * PowerStrict(theta, -1);
}

Real EntropyAt(Real T, Real tau, Real delta, Working* rec, const std::string& symbol) {
    Working& r = Recording(rec);
    const Real theta = T / 100;
    const Real termB = DensityTermB(delta);
    const Real termA = DensityTermA(delta);
    const Real bracket = r.Step("człon gęstościowy entropii", "S_ρ = {B} − ln {δ} + 0.5·(1 − 1/{τ}^2)·{A}",
                                {{"B", termB}, {"δ", delta}, {"τ", tau}, {"A", termA}},
                                termB - Ln(delta) + Real(0.5L) * (1 - 1 / (tau * tau)) * termA, "");
    const std::string formula =
        r.Active() ? symbol + " = 488.16·{S_ρ} + 6557.278/{θ} + 2947.182·ln {T} − 3806.001/{θ}^2 − 17241.131 + 2436.6"
                   : std::string();
    return r.Step("entropia właściwa (θ = T/100)", formula.c_str(),
                  {{"S_ρ", bracket}, {"θ", theta}, {"T", T}},
                  kGasConstant * bracket + 6557.278L * PowerStrict(theta, -1) + 2947.182L * Ln(T) -
                      3806.001L * PowerStrict(theta, -2) - 17241.131L + 2436.6L,
                  "J/(kg·K)");
}

namespace {

// The reduced variables of the density solve and the polynomial P(δ).
Polynomial RecordedPolynomial(Working& r, Real T, Real p) {
    const Real tau = r.Step("temperatura zredukowana", "τ = {T}/{T_c}", {{"T", T}, {"T_c", Real(kCriticalTemperature)}},
                            T / kCriticalTemperature, "");
    const Real pi = r.Step("ciśnienie zredukowane", "π = {p}·(1/{p_c})", {{"p", p}, {"p_c", Real(kCriticalPressure)}},
                           p * kReducedPressureFactor, "");
    const Polynomial s = EosPolynomial(tau, pi);
    if (r.Active()) {
        r.Assumption("Model pary przegrzanej: równanie stanu π·(1 + 4·(1 − δ)^2) = Σ δ^i·(a_i + b_i·(τ − 1) + "
                     "c_i·(τ − 1)^2/τ), i = 1 … 8, w zmiennych zredukowanych τ = T/T_c, δ = ρ/ρ_c, π = p/p_c; "
                     "T_c = 405.55 K, ρ_c = 235.018 kg/m³, p_c = 11298000 Pa, R = 488.16 J/(kg·K).");
        r.Table("Współczynniki wielomianu P(δ) = Σ s_i·δ^i: s_0 = −5·π, s_i = a_i + b_i·(τ − 1) + "
                "c_i·(τ − 1)^2/τ + e_i·π",
                {"i", "s_i"});
        for (int i = 0; i <= 8; ++i) r.Row({static_cast<long double>(i), static_cast<long double>(s[i])});
    }
    return s;
}

// Why Newton's method gave no certain root.
const char* NewtonFailure(int status) {
    switch (status) {
        case 1: return "przekroczono limit iteracji";
        case 2: return "brak startu w (0, 1), iteracja opuściła przedział (0, 1) albo P′(δ) ≤ 0";
        case 3: return "P(δ) nie zmienia znaku wokół pierwiastka ponad błąd zaokrągleń";
        case 4: return "nie wykazano P′(δ) > 0 od 0 do pierwiastka";
        default: return "metody Newtona nie użyto";
    }
}

}  // namespace

Real SuperheatedVapour::Density(Real T, Real p, Working* rec) {
    Working& r = Recording(rec);
    const Polynomial s = RecordedPolynomial(r, T, p);
    // Newton's root is the root the root finder selects, the smallest in
    // (0, 1), as the double nearest to it (the root finder's own lies within
    // a few 1e-14 of it). Where Newton's method cannot vouch for its root,
    // the root finder decides as it always has.
    newton_ = NewtonVapourRoot(s, rec);
    if (newton_.status != 0) return SolveByRootFinder(s, rec);
    roots_ = {};
    lastSolve_ = {};
    lastStart_ = -1;
    if (r.Active())
        r.Assumption("Gęstość pary: najmniejszy pierwiastek P(δ) = 0 w (0, 1), metodą Newtona w " +
                     std::to_string(newton_.iterations) +
                     " iteracjach; sprawdzono, że P(δ) zmienia znak w sąsiednich liczbach podwójnej precyzji i że "
                     "P′(δ) > 0 od 0 do pierwiastka (liczba sprawdzonych przedziałów: " +
                     std::to_string(newton_.slopeChecks) + "), więc niżej nie ma innego pierwiastka.");
    const Real delta = r.Value("gęstość zredukowana pary (pierwiastek P(δ) = 0)", "δ", Real(newton_.root), "");
    return r.Step("gęstość pary", "ρ = {ρ_c}·{δ}", {{"ρ_c", Real(kCriticalDensity)}, {"δ", delta}},
                  delta * kCriticalDensity, "kg/m³");
}

Real SuperheatedVapour::DensityByRootFinder(Real T, Real p) {
    newton_ = {};
    return SolveByRootFinder(EosPolynomial(T / kCriticalTemperature, p * kReducedPressureFactor));
}

Real SuperheatedVapour::SolveByRootFinder(const std::array<double, 9>& s, Working* rec) {
    // The refinement from x² − x − 1 wanders without converging at about two
    // states in a hundred of the vapour region; from one of the other start
    // factors it then converges. Every solve finds all eight roots, so the
    // start does not change which root is selected.
    for (std::size_t i = 0; i < kDensityStartFactors.size(); ++i) {
        lastStart_ = static_cast<int>(i);
        lastSolve_ = PolynomialRoots(8, s.data(), kDensityIterationLimit, kDensityZeroThreshold,
                                     kDensityCorrectionThreshold, roots_, kDensityStartFactors[i].p,
                                     kDensityStartFactors[i].q);
        if (lastSolve_.status == 0) break;
    }
    Working& r = Recording(rec);
    if (r.Active()) {
        const StartFactor& start = kDensityStartFactors[static_cast<std::size_t>(lastStart_)];
        r.Assumption(std::string("Metoda Newtona nie dała pewnego pierwiastka (") + NewtonFailure(newton_.status) +
                     "): pierwiastki P(δ) metodą Bairstowa, czynnik startowy x^2 + p·x + q z p = " +
                     r.Number(start.p) + ", q = " + r.Number(start.q) + ", " + std::to_string(lastSolve_.iterations) +
                     " iteracji, status " + std::to_string(lastSolve_.status) +
                     (lastSolve_.status == 0 ? " (zbieżność)" : " (brak zbieżności)") +
                     "; gęstość pary z najmniejszego pierwiastka rzeczywistego w (0, 1).");
        r.Table("Pierwiastki wielomianu P(δ) (metoda Bairstowa)", {"nr", "Re δ", "Im δ"});
        for (std::size_t i = 0; i < roots_.size(); ++i)
            r.Row({static_cast<long double>(i + 1), static_cast<long double>(roots_[i].re),
                   static_cast<long double>(roots_[i].im)});
    }
    // Slots a failed solve did not reach hold nothing of this state.
    if (lastSolve_.status != 0) throw CalcError(kDensityNotFound);
    const Real delta = r.Value("gęstość zredukowana pary (pierwiastek P(δ) = 0)", "δ",
                               Real(SelectVapourRoot(roots_)), "");
    return r.Step("gęstość pary", "ρ = {ρ_c}·{δ}", {{"ρ_c", Real(kCriticalDensity)}, {"δ", delta}},
                  delta * kCriticalDensity, "kg/m³");
}

Real SuperheatedVapour::ResidualEnergy(Real T, Real rho, Working* rec) {
    Working& r = Recording(rec);
    const Real tau = T / kCriticalTemperature;
    const Real delta = r.Step("gęstość zredukowana", "δ = {ρ}/{ρ_c}", {{"ρ", rho}, {"ρ_c", Real(kCriticalDensity)}},
                                rho / kCriticalDensity, "");
    tau_ = ToDouble(tau);
    delta_ = ToDouble(delta);
    const Real g = r.Step("zmienna pomocnicza", "g = 1 − {δ}", {{"δ", delta}}, 1 - delta, "");
    const Real g2 = PowerStrict(g, 2);
    const Real g3 = PowerStrict(g, 3);
    const Real g4 = PowerStrict(g, 4);
    const Real g5 = PowerStrict(g, 5);
    const Real g1 = PowerStrict(g, 1);

    const Real series = r.Step("szereg potęg g", "Σ_g = {g} + {g}^2/2 + {g}^3/3 + {g}^4/4 + {g}^5/5", {{"g", g}},
                               g1 + g2 / 2 + g3 / 3 + g4 / 4 + g5 / 5, "");
    // The density terms at δ rounded to double, as the model stores it.
    const Real stored = delta_;
    const Real termA = r.Step("człon gęstościowy A", "A = 7.841928·({δ}^3/3 − 1.315·{δ}^2 + 1.494·{δ})",
                              {{"δ", stored}}, DensityTermA(stored), "");
    const Real termB = r.Step("człon gęstościowy B",
                              "B = 1.822851·{δ}^2 − 3.186056·{δ} − 0.141627·{δ}^3 − 0.270423·{δ}^4 + 0.048565·{δ}^5",
                              {{"δ", stored}}, DensityTermB(stored), "");
    return r.Step("resztkowa energia wewnętrzna (w jednostkach R·T_c)",
                  "U_r = {Σ_g} − 0.242826·(1 − {g}^5)·{g}/{δ} + 0.008101·({g}^4 − {g}^2/2 + ln(1 + 4·{g}^2)/8) + "
                  "0.028541·({g}^5/5 − {g}^3/12 + {g}/16 − arctg(2·{g})/32) + {B} + {A}·(1 − 1/{τ})",
                  {{"Σ_g", series}, {"g", g}, {"δ", delta}, {"B", termB}, {"A", termA}, {"τ", tau}},
                  series - kCriticalCompressibility * (1 - g5) * g1 / delta +
                      0.008101L * (g4 - g2 / 2 + Ln(1 + 4 * (g * g)) / 8) +
                      0.028541L * (g5 / 5 - g3 / 12 + g1 / 16 - ArcTan(2 * g) / 32) + termB + termA * (1 - 1 / tau),
                  "");
}

Real SuperheatedVapour::Energy(Real T, Real rho, Working* rec, const std::string& symbol) {
    Working& r = Recording(rec);
    const Real residual = ResidualEnergy(T, rho, rec);
    const Real ideal = r.Step("składnik temperaturowy energii wewnętrznej (θ = T/100)",
                              "u_0 = 294718.2·{θ} − 655727.8·ln {T} − 761200.2/{θ}", {{"θ", T / 100}, {"T", T}},
                              IdealGasEnergy(T), "J/kg");
    const std::string formula = r.Active() ? symbol + " = {R·T_c}·{U_r} + {u_0} + 4224038.9 + 78500" : std::string();
    return r.Step("energia wewnętrzna właściwa", formula.c_str(),
                  {{"R·T_c", Real(kEnergyScale)}, {"U_r", residual}, {"u_0", ideal}},
                  kEnergyScale * residual + ideal + kEnergyOffset + kReferenceOffset, "J/kg");
}

Real EnthalpyFromEnergy(Real u, Real p, Real rho, Working* rec) {
    return Recording(rec).Step("entalpia właściwa", "h = {u} + {p}/{ρ}", {{"u", u}, {"p", p}, {"ρ", rho}},
                              u + p / rho, "J/kg");
}

Real SuperheatedVapour::Enthalpy(Real T, Real p, Real rho, Working* rec) {
    return EnthalpyFromEnergy(Energy(T, rho, rec), p, rho, rec);
}

Real SuperheatedVapour::Entropy(Real T, Real /*p*/, Real rho, Working* rec) {
    const Real tau = T / kCriticalTemperature;
    const Real delta = rho / kCriticalDensity;
    tau_ = ToDouble(tau);
    delta_ = ToDouble(delta);
    return EntropyAt(T, tau, Real(delta_), rec);
}

Real SuperheatedDensity(Real T, Real p, Working* rec) { return SuperheatedVapour().Density(T, p, rec); }
Real SuperheatedEnergy(Real T, Real rho, Working* rec) { return SuperheatedVapour().Energy(T, rho, rec); }
Real SuperheatedEnthalpy(Real T, Real p, Real rho, Working* rec) {
    return SuperheatedVapour().Enthalpy(T, p, rho, rec);
}
Real SuperheatedEntropy(Real T, Real p, Real rho, Working* rec) {
    return SuperheatedVapour().Entropy(T, p, rho, rec);
}

}  // namespace r717::ammonia
