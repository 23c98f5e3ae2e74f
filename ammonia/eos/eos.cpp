#include "ammonia/eos/eos.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "common/number_text.h"
#include "ammonia/eos/fast_math.h"
#include "ammonia/eos/helmholtz.h"

namespace r717::eos {

namespace {

namespace c = coefficients;

// Molar density of the critical point [mol/m³] times R [J/(mol·K)]: the
// pressure at (T, δ) is kPressureScale·T·δ·(1 + δ·αr_δ).
constexpr long double kPressureScale = c::kReducingDensity * c::kMolarGasConstant;
constexpr long double kMaxReducedDensity = kMaxDensity / kCriticalDensity;

// Newton steps below this fraction of the density end the density solve; the
// last step is applied to the density and, to first order, to u, h and s.
constexpr long double kDensityTolerance = 1e-10L;
// So does a Newton step s that follows a Newton step s₀ with |s| ≤ s₀/100
// and |s| below kConvergedStep of the density when the density error it
// leaves, estimated as |s|³/s₀² (Newton's error is C·s² and C ≈ |s|/s₀²),
// changes the pressure by less than kPressureError of it (in the liquid a
// density error moves the pressure some 10⁴ times as much). With linear
// convergence at a rate q the estimate is q times too small, still far below
// what a result shows.
constexpr long double kConvergedStep = 1e-6L;
constexpr long double kPressureError = 1e-15L;
// Rounding of the reduced pressure δ·(1 + δ·αr_δ), relative to δ.
constexpr long double kPressureNoise = 1e-16L;
// A bracket narrower than this fraction of its ends holds the root to the
// last digits.
constexpr long double kBracketClosed = 1e-17L;
// The liquid branch starts at the saturated liquid density: the ancillary
// estimate, or the equilibrium density raised by this fraction (to lie inside
// its bracket).
constexpr long double kLiquidStartAbove = 1e-9L;
// The presumed end of a branch's bracket lies this fraction beyond the
// ancillary saturated density (at most half-way to the critical density).
constexpr long double kBracketMargin = 1e-2L;

Real Min(Real a, Real b) { return a < b ? a : b; }
Real Max(Real a, Real b) { return a > b ? a : b; }
// The phase equilibrium must end with the liquid at least this much (in δ)
// denser than the vapour; less is the trivial solution δ′ = δ″.
constexpr long double kMinimumPhaseGap = 1e-6L;
// Rounding of the equilibrium residuals relative to the sum of the magnitudes
// of their terms (a few dozen ulps of extended precision, with margin).
constexpr long double kEquilibriumNoise = 1e-17L;

void CheckTemperature(Real T) {
    if (!(T >= kMinTemperature && T <= kMaxTemperature)) throw CalcError(kTemperatureOutOfRange);
}

void CheckPressure(Real p) {
    if (!(p > 0 && p <= kMaxPressure)) throw CalcError(kPressureOutOfRange);
}

void CheckDensity(Real rho) {
    if (!(rho > 0 && rho <= kMaxDensity)) throw CalcError(kDensityOutOfRange);
}

// The reduced pressure P = p/(ρ_r·R·T) = δ·(1 + δ·αr_δ) and its derivative
// in δ at a residual evaluation.
template <typename Derivatives>
Real ReducedPressure(Real delta, const Derivatives& r) {
    return delta * (1 + r.d);
}
template <typename Derivatives>
Real ReducedPressureSlope(const Derivatives& r) {
    return 1 + 2 * r.d + r.dd;
}

// ---------------------------------------------------------------------------
// Density solve on one branch.

// One end of a bracket of the density solve. A presumed end is believed to
// bracket the root but has not been evaluated yet.
struct End {
    Real delta;
    bool sure;
};
// The far presumed end of a branch at an isotherm, computed only when needed.
using FarEnd = Real (*)(const Isotherm&);

// Which side of the critical density the branch lies on (for checking a
// presumed end): vapour below, liquid above, none for a supercritical
// isotherm.
enum class Side { Vapour, Liquid, Any };

struct Solved {
    bool ok = false;
    Real delta;    // last iterate, where r was evaluated
    Real step;     // the final Newton step: the density is delta + step
    Residual r;
};

bool OnSide(Real delta, Side side) {
    if (side == Side::Vapour) return delta < 1;
    if (side == Side::Liquid) return delta > 1;
    return true;
}

// Checks a presumed end: the reduced pressure has the sign `below` asks for
// relative to P, the isotherm rises there and the end lies on the branch's
// side of the critical density.
bool Confirm(const Isotherm& iso, Real P, End& end, bool below, Side side) {
    if (end.sure) return true;
    DensityParts parts;
    const PressureDerivatives r = EvaluatePressure(iso, end.delta, parts);
    const Real f = ReducedPressure(end.delta, r) - P;
    const bool ok = (below ? f < 0 : f > 0) && ReducedPressureSlope(r) > 0 && OnSide(end.delta, side);
    end.sure = ok;
    return ok;
}

// Solves δ·(1 + δ·αr_δ) = P for δ in (lo, hi), where the isotherm rises
// (one branch): Newton's method from `start`, each step kept inside the
// bracket, which every evaluation narrows; bisection when a step would leave
// it, when the isotherm does not rise at the iterate, or when the steps do not
// shrink. A presumed end is evaluated before the iteration relies on it; if it
// does not bracket the root, the result has ok = false, as it has when the
// bracket closes on a point where the isotherm does not rise. Converged: a
// Newton step below kDensityTolerance, a residual at the rounding of the
// reduced pressure (at the critical point, where the isotherm is flat, this
// comes first), or a bracket closed to a few units of the last place. Throws
// kDensityNotFound after `limit` evaluations.
//
// `farther`, when given, computes the presumed upper end the branch stands
// on; `hi` is then a nearer presumed end, a stand-in that costs nothing to
// find. As long as the start and every Newton step keep within the stand-in
// they keep within the farther end too, and the solve takes the same steps as
// with it; the farther end is computed only when a step or the bisection
// would reach beyond the stand-in.
//
// The evaluations fill `parts` (each solve starts afresh, as with parts of its
// own); at the end they hold the last evaluation's, at the returned delta when
// the solve converged.
Solved SolveBranch(const Isotherm& iso, Real P, End lo, End hi, Real start, Side side, int limit,
                   DensityParts& parts, FarEnd farther = nullptr) {
    const Real loStart = lo.delta;
    Real lastStep = hi.delta - lo.delta;
    Real stepBefore = lastStep;
    // Puts the farther presumed end in place of a nearer stand-in: the
    // iteration then goes on as if it had started with it (its first steps'
    // sizes are measured against the whole bracket).
    const auto widen = [&](int steps) {
        if (!farther) return false;
        const Real far = Max(farther(iso), hi.delta);
        farther = nullptr;
        if (!hi.sure) hi.delta = far;
        if (steps == 0) lastStep = far - loStart;
        if (steps <= 1) stepBefore = far - loStart;
        return true;
    };
    Real x = start;
    if (!(x > lo.delta && x < hi.delta)) {
        widen(0);
        if (!(x > lo.delta && x < hi.delta)) x = (lo.delta + hi.delta) / 2;
    }
    bool lastNewton = false;  // the last step was Newton's (lastStep)
    bool closed = false;
    parts.T = 0;  // nothing to carry over
    for (int it = 0; it < limit; ++it) {
        const PressureDerivatives r = EvaluatePressure(iso, x, parts);
        const Real f = ReducedPressure(x, r) - P;
        const Real slope = ReducedPressureSlope(r);
        if (closed) {
            if (!(slope > 0)) return {};
            return {true, x, 0, Complete(iso, parts)};
        }
        Real step = 0;
        if (slope > 0) {
            step = -f / slope;
            const Real size = Abs(step);
            if (size <= kDensityTolerance * x) return {true, x, step, Complete(iso, parts)};
            if (lastNewton && size <= kConvergedStep * x && 100 * size <= Abs(lastStep) &&
                size * size * size * slope <= kPressureError * P * lastStep * lastStep) {
                return {true, x, step, Complete(iso, parts)};
            }
            if (Abs(f) <= kPressureNoise * x) return {true, x, 0, Complete(iso, parts)};
        }
        if (f < 0) {
            lo = {x, true};
        } else {
            hi = {x, true};
        }
        const Real next = x + step;
        // Newton while it stays inside and its steps at least halve every
        // second step.
        const auto newton = [&] {
            return slope > 0 && next > lo.delta && next < hi.delta && 2 * Abs(step) <= Abs(stepBefore);
        };
        // Up to here every step was Newton's.
        if (newton() || (widen(it) && newton())) {
            stepBefore = lastStep;
            lastStep = step;
            lastNewton = true;
            x = next;
            continue;
        }
        lastNewton = false;
        // Bisection needs both ends.
        if (!Confirm(iso, P, lo, true, side) || !Confirm(iso, P, hi, false, side)) return {};
        stepBefore = lastStep;
        lastStep = (hi.delta - lo.delta) / 2;
        x = lo.delta + lastStep;
        closed = hi.delta - lo.delta <= kBracketClosed * hi.delta;
    }
    throw CalcError(kDensityNotFound);
}

// ---------------------------------------------------------------------------
// Saturation.

struct Equilibrium {
    Real deltaLiquid, deltaVapour;
    Real P;  // reduced pressure δ·(1 + δ·αr_δ), equal in both phases
};

// Phase equilibrium at the isotherm: δ′ > 1 > δ″ with equal reduced pressure
// J = δ·(1 + δ·αr_δ) and equal K = δ·αr_δ + αr + ln δ (equal Gibbs energy),
// by Newton's method in (δ′, δ″) from the ancillary densities.
Equilibrium SolveEquilibrium(const Isotherm& iso, int limit) {
    Real dl = AncillaryLiquidDensity(iso.T) / kCriticalDensity;
    Real dv = AncillaryVapourDensity(iso.T) / kCriticalDensity;
    for (int it = 0; it < limit; ++it) {
        const Residual rl = EvaluateResidual(iso, dl);
        const Residual rv = EvaluateResidual(iso, dv);
        const Real jl = ReducedPressure(dl, rl), jv = ReducedPressure(dv, rv);
        const Real kl = rl.d + rl.ar + FastLn(dl), kv = rv.d + rv.ar + FastLn(dv);
        const Real jlp = ReducedPressureSlope(rl), jvp = ReducedPressureSlope(rv);
        const Real klp = jlp / dl, kvp = jvp / dv;
        const Real det = jvp * klp - jlp * kvp;
        if (det == 0) break;
        const Real stepL = ((jl - jv) * kvp - jvp * (kl - kv)) / det;
        const Real stepV = ((jl - jv) * klp - jlp * (kl - kv)) / det;
        // Keep the liquid above and the vapour below the critical density.
        Real nextL = dl + stepL, nextV = dv + stepV;
        if (!(nextL > 1)) nextL = (dl + 1) / 2;
        if (!(nextV > 0)) nextV = dv / 2;
        if (!(nextV < 1)) nextV = (dv + 1) / 2;
        // Done when the steps reach the rounding of extended precision or
        // the noise of the residuals (their rounding divided by the
        // determinant), which near the critical point lies far above it.
        const Real step = Abs(stepL) + Abs(stepV);
        const Real residualNoise = kEquilibriumNoise * (Abs(jl) + Abs(jv) + Abs(kl) + Abs(kv));
        const Real stepNoise = residualNoise * (Abs(jlp) + Abs(jvp) + Abs(klp) + Abs(kvp)) / Abs(det);
        const bool done = step <= 1e-17L * (dl + dv) || step <= stepNoise;
        dl = nextL;
        dv = nextV;
        if (done) {
            if (!(dl - dv > kMinimumPhaseGap)) break;
            DensityParts parts;
            return {dl, dv, ReducedPressure(dv, EvaluatePressure(iso, dv, parts))};
        }
    }
    throw CalcError(kSaturationNotFound);
}

Real SaturationPressure(const Isotherm& iso, const Equilibrium& eq) { return eq.P * kPressureScale * iso.T; }

// ---------------------------------------------------------------------------
// (T, p) solve.

// The presumed far end of the vapour branch: the ancillary saturated vapour
// density, moved a little into the metastable region.
Real VapourFarEnd(const Isotherm& iso) {
    const Real rhoV = AncillaryVapourDensity(iso.T) / kCriticalDensity;
    return Min(rhoV * (1 + kBracketMargin), (rhoV + 1) / 2);
}

struct SolvedTP {
    Solved solved;
    Region region;
};

// `parts`, when given, is left holding an evaluation at this isotherm (the
// last one of the solve, or none: T = 0), from which a next evaluation may
// carry its exponentials over.
SolvedTP SolveTP(const Isotherm& iso, Real p, const IterationLimits& limits, DensityParts* parts = nullptr) {
    DensityParts own;
    DensityParts& used = parts ? *parts : own;
    const Real T = iso.T;
    const Real P = p / (kPressureScale * T);
    const Real idealGas = P;  // δ of the ideal gas at (T, p)
    // δ of the dilute gas, δ·(1 + B·δ) = P, closer to the vapour's root than
    // the ideal gas by the order of B·P (the ideal gas where the root of the
    // quadratic does not exist).
    const Real b = iso.virial;
    const Real disc = 1 + 4 * b * P;
    const Real dilute = disc > 0 ? 2 * P / (1 + Sqrt(disc)) : idealGas;
    const End zero{0, true};
    const End top{kMaxReducedDensity, true};

    if (T >= kMaxSaturationTemperature) {
        // One fluid phase: at and above the critical temperature, and in the
        // last microkelvin below it, where the two phases of the equation
        // differ by less than 0.3 % in density and 1e-11 in pressure.
        Region region = p < kCriticalPressure ? Region::Vapour : Region::Supercritical;
        if (T < kCriticalTemperature) region = p > AncillarySaturationPressure(T) ? Region::Liquid : Region::Vapour;
        const Solved s = SolveBranch(iso, P, zero, top, idealGas, Side::Any, limits.density, used);
        if (!s.ok) throw CalcError(kDensityNotFound);
        return {s, region};
    }

    // Away from the saturation pressure the ancillary decides the phase, and
    // the ancillary saturated density, moved a little into the metastable
    // region, is the presumed far end of the bracket (the isotherm rises
    // from there to the root; deep inside the dome it may rise again over
    // spurious loops, which the bracket excludes). Newton's method approaches
    // the root from one side (the vapour isotherm is concave and the
    // ideal-gas density lies below its root; the liquid isotherm is convex and
    // its iterates lie above the root after at most one step), so the solve
    // seldom needs to evaluate that end; if it does not hold, the brackets of
    // the phase equilibrium follow.
    const Real pAnc = AncillarySaturationPressure(T);
    if (p < pAnc * (1 - kAncillaryPressureBand)) {
        // The ideal-gas density at the saturation pressure lies below the
        // saturated vapour's (whose compressibility is below 1) and stands in
        // for the far end until a step reaches it.
        Real hi = pAnc / (kPressureScale * T);
        FarEnd farther = VapourFarEnd;
        if (!(dilute < hi)) {
            hi = Max(VapourFarEnd(iso), hi);
            farther = nullptr;
        }
        const Solved s = SolveBranch(iso, P, zero, {hi, false}, dilute < hi ? dilute : idealGas, Side::Vapour,
                                     limits.density, used, farther);
        if (s.ok) return {s, Region::Vapour};
    } else if (p > pAnc * (1 + kAncillaryPressureBand)) {
        const Real rhoL = AncillaryLiquidDensity(T) / kCriticalDensity;
        const Real lo = Max(rhoL * (1 - kBracketMargin), (rhoL + 1) / 2);
        const Solved s = SolveBranch(iso, P, {lo, false}, top, rhoL, Side::Liquid, limits.density, used);
        if (s.ok) return {s, Region::Liquid};
    }

    // Close to the saturation pressure, or an ancillary bracket that did not
    // hold: the brackets from the phase equilibrium.
    const Equilibrium eq = SolveEquilibrium(iso, limits.saturation);
    // The saturation pressure as SaturationAtT gives it: at exactly that
    // pressure the saturated vapour.
    const Real pSat = SaturationPressure(iso, eq);
    if (p == pSat) return {{true, eq.deltaVapour, 0, EvaluateResidual(iso, eq.deltaVapour)}, Region::Vapour};
    if (p < pSat) {
        const Solved s =
            SolveBranch(iso, P, zero, {eq.deltaVapour, true}, idealGas, Side::Vapour, limits.density, used);
        if (s.ok) return {s, Region::Vapour};
    } else {
        const Solved s = SolveBranch(iso, P, {eq.deltaLiquid, true}, top, eq.deltaLiquid * (1 + kLiquidStartAbove),
                                     Side::Liquid, limits.density, used);
        if (s.ok) return {s, Region::Liquid};
    }
    throw CalcError(kDensityNotFound);
}

PointTP MakePoint(const Isotherm& iso, const SolvedTP& st) {
    const Solved& s = st.solved;
    const Real T = iso.T;
    const Ideal id = EvaluateIdeal(iso);
    const Residual& r = s.r;
    const Real rel = s.step / s.delta;  // relative density change after r
    const Real rt = kGasConstant * T;
    // u/(R·T) = τ·(α⁰_τ + αr_τ); h/(R·T) = 1 + u/(R·T) + δ·αr_δ;
    // s/R = τ·(α⁰_τ + αr_τ) − α⁰ − αr; each moved by its δ-derivative times the
    // last step.
    const Real uRt = id.t + r.t + r.dt * rel;
    const Real hRt = 1 + id.t + r.t + r.d + (r.dt + r.d + r.dd) * rel;
    const Real sR = id.t + r.t - id.a - FastLn(s.delta) - r.ar + (r.dt - 1 - r.d) * rel;
    const Real x = 1 + r.d - r.dt;
    const Real cv = -kGasConstant * (id.tt + r.tt);
    const Real cp = cv + kGasConstant * x * x / ReducedPressureSlope(r);
    return {(s.delta + s.step) * kCriticalDensity,
            rt * uRt + c::kIirEnthalpyOffset,
            rt * hRt + c::kIirEnthalpyOffset,
            kGasConstant * sR + c::kIirEntropyOffset,
            cp,
            st.region};
}

State MakeState(const Isotherm& iso, Real delta, const Residual& r) {
    const Real T = iso.T;
    const Ideal id = EvaluateIdeal(iso);
    const Real slope = ReducedPressureSlope(r);
    if (!(slope > 0)) throw CalcError(kUnstableState);
    const Real rt = kGasConstant * T;
    const Real rho = delta * kCriticalDensity;
    const Real x = 1 + r.d - r.dt;
    const Real tt = id.tt + r.tt;
    const Real cv = -kGasConstant * tt;
    State st;
    st.T = T;
    st.rho = rho;
    st.p = rho * rt * (1 + r.d);
    st.u = rt * (id.t + r.t) + c::kIirEnthalpyOffset;
    st.h = rt * (1 + id.t + r.t + r.d) + c::kIirEnthalpyOffset;
    st.s = kGasConstant * (id.t + r.t - id.a - FastLn(delta) - r.ar) + c::kIirEntropyOffset;
    st.cv = cv;
    st.cp = cv + kGasConstant * x * x / slope;
    st.w = Sqrt(rt * (slope - x * x / tt));
    st.dpdrho = rt * slope;
    return st;
}

// ---------------------------------------------------------------------------
// Temperature from (p, h) or (p, s).

// Newton steps below this fraction of the temperature end the solve (the step
// is applied); a bracket narrower than kTemperatureClosed of its ends has
// closed.
constexpr long double kTemperatureTolerance = 1e-12L;
constexpr long double kTemperatureClosed = 1e-14L;
// Closeness of h or s to a saturated value at which it counts as that value,
// relative to the target plus R·T_c or R (above the rounding of the phase
// equilibrium near the critical point).
constexpr long double kValueNoise = 1e-12L;

enum class Given { Enthalpy, Entropy };

std::string RangeText(const char* head, Real low, Real high, Given given) {
    const bool h = given == Given::Enthalpy;
    const long double scale = 1e-3L;  // J → kJ
    return std::string(head) + ": " + FormatGeneral(low.value() * scale, 6, ',') + " \u2026 " +
           FormatGeneral(high.value() * scale, 6, ',') + (h ? " kJ/kg" : " kJ/(kg·K)");
}

// Newton steps from the caller's estimate before the bracketed method takes
// over (see TemperatureFrom).
constexpr int kEstimateSteps = 8;

Real TemperatureFrom(Real p, Real target, Given given, const IterationLimits& limits,
                     std::optional<Real> estimate = std::nullopt) {
    CheckPressure(p);
    // The function of T whose root is sought and its slope: h − target with
    // c_p, or s − target with c_p/T; both rise with T (h and s jump up across
    // the saturation temperature below the critical pressure).
    struct Value {
        Real f, slope;
    };
    const auto value = [&](Real T) {
        const Isotherm iso(T);
        const PointTP pt = MakePoint(iso, SolveTP(iso, p, limits));
        if (given == Given::Enthalpy) return Value{pt.h - target, pt.cp};
        return Value{pt.s - target, pt.cp / T};
    };
    // From an estimate: Newton's method alone. The value rises with T, so a
    // root it converges to is the root; a step out of the range, a slope that
    // is not positive or no convergence within kEstimateSteps (a start across
    // the saturation dome from the root, say) leaves it to the bracketed
    // method below, which also gives the texts of the range and of the dome.
    // (A solve that fails on the way is left to it as well.)
    if (estimate && *estimate >= kMinTemperature && *estimate <= kMaxTemperature) {
        try {
            Real x = *estimate;
            for (int it = 0; it < std::min(kEstimateSteps, limits.temperature); ++it) {
                const Value v = value(x);
                if (v.f == 0) return x;
                if (!(v.slope > 0)) break;
                const Real step = -v.f / v.slope;
                const Real next = x + step;
                if (!(next >= kMinTemperature && next <= kMaxTemperature)) break;
                if (Abs(step) <= kTemperatureTolerance * x) return next;
                x = next;
            }
        } catch (const CalcError&) {
        }
    }

    const char* outOfRange = given == Given::Enthalpy ? kEnthalpyOutOfRange : kEntropyOutOfRange;
    const char* twoPhase = given == Given::Enthalpy ? kEnthalpyTwoPhase : kEntropyTwoPhase;

    Real a = kMinTemperature, b = kMaxTemperature;
    Value va = value(a), vb = value(b);
    if (va.f > 0 || vb.f < 0) throw CalcError(RangeText(outOfRange, va.f + target, vb.f + target, given));
    if (va.f == 0) return a;
    if (vb.f == 0) return b;

    // The scale of the value (R·T_c or R) and a jump of the value by more than
    // 1e-6 of it across a closed bracket: the saturation dome.
    const Real scale = given == Given::Enthalpy ? kGasConstant * kCriticalTemperature : kGasConstant;
    const Real jump = 1e-6L * scale;
    Real x = a + (b - a) * (-va.f / (vb.f - va.f));
    Real lastStep = b - a, stepBefore = lastStep;
    for (int it = 0; it < limits.temperature; ++it) {
        const Value v = value(x);
        if (v.f == 0) return x;
        if (v.f < 0) {
            a = x;
            va = v;
        } else {
            b = x;
            vb = v;
        }
        if (v.slope > 0) {
            const Real step = -v.f / v.slope;
            const Real next = x + step;
            if (next > a && next < b && 2 * Abs(step) <= Abs(stepBefore)) {
                if (Abs(step) <= kTemperatureTolerance * x) return next;
                stepBefore = lastStep;
                lastStep = step;
                x = next;
                continue;
            }
        }
        if (b - a <= kTemperatureClosed * b) {
            // The bracket has closed. An end whose value lies within its slope
            // times the bracket (and the rounding) of the target is the root;
            // otherwise the value jumps across the bracket: by more than
            // `jump`, that is the saturation dome.
            const Real width = b - a;
            const Real noise = kValueNoise * (Abs(target) + scale);
            const bool rootA = -va.f <= va.slope * width + noise;
            const bool rootB = vb.f <= vb.slope * width + noise;
            if (!rootA && !rootB && vb.f - va.f > jump) {
                throw CalcError(RangeText(twoPhase, va.f + target, vb.f + target, given));
            }
            if (rootA != rootB) return rootA ? a : b;
            return -va.f <= vb.f ? a : b;
        }
        stepBefore = lastStep;
        lastStep = (b - a) / 2;
        x = a + lastStep;
    }
    throw CalcError(kTemperatureNotFound);
}

}  // namespace

// ---------------------------------------------------------------------------

State StateTRho(Real T, Real rho) {
    CheckTemperature(T);
    CheckDensity(rho);
    const Isotherm iso(T);
    const Real delta = rho / kCriticalDensity;
    return MakeState(iso, delta, EvaluateResidual(iso, delta));
}

Real PressureTRho(Real T, Real rho) {
    CheckTemperature(T);
    CheckDensity(rho);
    const Isotherm iso(T);
    const Real delta = rho / kCriticalDensity;
    DensityParts parts;
    return kPressureScale * T * ReducedPressure(delta, EvaluatePressure(iso, delta, parts));
}

PointTP PropertiesTP(Real T, Real p, const IterationLimits& limits) {
    CheckTemperature(T);
    CheckPressure(p);
    const Isotherm iso(T);
    return MakePoint(iso, SolveTP(iso, p, limits));
}

Real DensityTP(Real T, Real p, const IterationLimits& limits) {
    CheckTemperature(T);
    CheckPressure(p);
    const Isotherm iso(T);
    const Solved s = SolveTP(iso, p, limits).solved;
    return (s.delta + s.step) * kCriticalDensity;
}

State StateTP(Real T, Real p, const IterationLimits& limits) { return PhaseStateTP(T, p, limits).state; }

PhaseState PhaseStateTP(Real T, Real p, const IterationLimits& limits) {
    DensityParts parts;
    return PhaseStateTP(T, p, limits, parts);
}

PhaseState PhaseStateTP(Real T, Real p, const IterationLimits& limits, DensityParts& parts) {
    CheckTemperature(T);
    CheckPressure(p);
    const Isotherm iso(T);
    const SolvedTP st = SolveTP(iso, p, limits, &parts);
    // Evaluated again at the solved density, carrying the exponentials of the
    // solve's last evaluation over the final step.
    const Real delta = st.solved.delta + st.solved.step;
    EvaluatePressure(iso, delta, parts);
    return {MakeState(iso, delta, Complete(iso, parts)), st.region};
}

Region RegionTP(Real T, Real p, const IterationLimits& limits) {
    CheckTemperature(T);
    CheckPressure(p);
    const Isotherm iso(T);
    return SolveTP(iso, p, limits).region;
}

Real TemperaturePS(Real p, Real s, const IterationLimits& limits) {
    return TemperatureFrom(p, s, Given::Entropy, limits);
}

Real TemperaturePS(Real p, Real s, Real estimate, const IterationLimits& limits) {
    return TemperatureFrom(p, s, Given::Entropy, limits, estimate);
}

Real TemperaturePH(Real p, Real h, const IterationLimits& limits) {
    return TemperatureFrom(p, h, Given::Enthalpy, limits);
}

Saturation SaturationAtT(Real T, const IterationLimits& limits) {
    if (!(T >= kMinTemperature && T <= kMaxSaturationTemperature)) throw CalcError(kSaturationTemperatureOutOfRange);
    const Isotherm iso(T);
    const Equilibrium eq = SolveEquilibrium(iso, limits.saturation);
    return {T, SaturationPressure(iso, eq), eq.deltaLiquid * kCriticalDensity, eq.deltaVapour * kCriticalDensity};
}

}  // namespace r717::eos
