#include "ammonia/eos/transport.h"

#include <cmath>
#include <iterator>

#include "ammonia/eos/fast_math.h"
#include "ammonia/eos/helmholtz.h"

namespace r717::eos {

namespace {

namespace tc = transport_coefficients;

// The correlations reduce with the critical point of the equation of state
// and use its molar mass (tools/eos_transport_coefficients.py checks the data
// files for it exactly; here within the rounding of the two spellings).
static_assert(tc::kReducingTemperature == kCriticalTemperature);
static_assert(tc::kReducingMolarDensity * 1000 - coefficients::kReducingDensity < 1e-12L &&
              coefficients::kReducingDensity - tc::kReducingMolarDensity * 1000 < 1e-12L);
static_assert(tc::kMolarMass / 1000 - kMolarMass < 1e-18L && kMolarMass - tc::kMolarMass / 1000 < 1e-18L);

constexpr long double kMicro = 1e-6L;  // µPa·s → Pa·s
constexpr long double kMilli = 1e-3L;  // mW/(m·K) → W/(m·K)
constexpr long double kNano = 1e-9L;   // nm → m
// N_A·σ³ [m³/mol] and σ² [nm²].
constexpr long double kSigmaNano = tc::kSigma;
constexpr long double kVirialScale = tc::kAvogadro * (kSigmaNano * kNano) * (kSigmaNano * kNano) * (kSigmaNano * kNano);
constexpr long double kSigmaSquared = kSigmaNano * kSigmaNano;
// ν/γ, the exponent of the correlation length.
constexpr long double kXiExponent = tc::kExponentNu / tc::kExponentGamma;

void CheckTemperature(Real T) {
    if (!(T >= kMinTemperature && T <= kMaxTemperature)) throw CalcError(kTemperatureOutOfRange);
}

// x^n for a whole n ≥ 0 by repeated squaring, on the raw extended value
// (|x| near 1 here; the sums it enters are checked where they end).
long double RawPower(long double x, int n) {
    long double result = 1;
    while (n > 0) {
        if (n & 1) result *= x;
        n >>= 1;
        if (n > 0) x *= x;
    }
    return result;
}

// The viscosity; T and ρ already checked. The sums over the terms run on the
// raw extended values of checked inputs (T*, (T*)^(−1/4), √T_r, ∛δ, all of
// order 1) and are checked where they end, as in helmholtz.h.
ViscosityTerms Viscosity(Real T, Real rho) {
    ViscosityTerms v;
    v.tr = T / kCriticalTemperature;
    v.delta = rho / kCriticalDensity;
    v.reducedTemperature = T / tc::kEpsilonOverK;
    const long double lnT = FastLn(v.reducedTemperature).value();
    long double lnOmega = 0;
    for (int i = static_cast<int>(std::size(tc::kCollision)) - 1; i >= 0; --i) {
        lnOmega = lnOmega * lnT + tc::kCollision[i];
    }
    v.collisionIntegral = FastExp(lnOmega);
    v.dilute = kMicro * tc::kChapmanEnskog * Sqrt(tc::kMolarMass * T) / (kSigmaSquared * v.collisionIntegral);
    // B* = Σ b·(T*)^(q/4) = Σ b·x^(−q) with x = (T*)^(−1/4); the power is
    // carried from one term to the next (the exponents rise).
    const long double x = (1 / Sqrt(Sqrt(v.reducedTemperature))).value();
    long double reduced = 0, power = 1;
    int at = 0;
    for (const tc::VirialTerm& term : tc::kVirial) {
        const int k = -term.quarters;
        power = k >= at ? power * RawPower(x, k - at) : RawPower(x, k);
        at = k;
        reduced += term.b * power;
    }
    v.virial = kVirialScale * Real(reduced);
    v.initialDensity = v.dilute * v.virial * rho / kMolarMass;
    v.residual = 0;
    if (rho > 0) {
        // T_r^(h/2) from √T_r and δ^(j/3) from ∛δ.
        const long double root = Sqrt(v.tr).value();
        const long double cube = Real(std::cbrt(v.delta.value())).value();
        long double sum = 0;
        for (const tc::ResidualViscosityTerm& term : tc::kResidualViscosity) {
            const long double t =
                term.halves >= 0 ? RawPower(root, term.halves) : 1 / RawPower(root, -term.halves);
            sum += term.n * t * RawPower(cube, term.thirds);
        }
        v.residual = kMicro * Real(sum);
    }
    v.total = v.dilute + v.initialDensity + v.residual;
    return v;
}

// λ₀ and Δλ_r; T and ρ already checked.
ConductivityTerms Background(Real T, Real rho) {
    const Real Tr = T / kCriticalTemperature;
    Real numerator = 0, denominator = 0;
    for (int i = static_cast<int>(std::size(tc::kDiluteNumerator)) - 1; i >= 0; --i) {
        numerator = numerator * Tr + tc::kDiluteNumerator[i];
    }
    for (int i = static_cast<int>(std::size(tc::kDiluteDenominator)) - 1; i >= 0; --i) {
        denominator = denominator * Tr + tc::kDiluteDenominator[i];
    }
    ConductivityTerms c;
    c.dilute = kMilli * numerator / denominator;
    const Real delta = rho / kCriticalDensity;
    Real residual = 0;
    for (int i = static_cast<int>(std::size(tc::kResidualConductivity)) - 1; i >= 0; --i) {
        const tc::ResidualConductivityTerm& term = tc::kResidualConductivity[i];
        residual = (residual + term.b1 + term.b2 * Tr) * delta;
    }
    c.residual = residual;
    c.critical = 0;
    c.total = c.dilute + c.residual;
    return c;
}

// (∂p/∂ρ)_T at the reference temperature and δ [Pa·m³/kg]: the two
// δ-derivatives of the residual part at an isotherm computed once; with the
// density parts of the state's own evaluation (`same`, at this δ), without
// an exponential.
Real SlopeAtReference(Real delta, const DensityParts* same) {
    static const Isotherm iso{Real(kEnhancementReferenceTemperature)};
    DensityParts parts;
    const PressureDerivatives r = same ? EvaluatePressureAtDensityOf(iso, *same) : EvaluatePressure(iso, delta, parts);
    return kGasConstant * iso.T * (1 + 2 * r.d + r.dd);
}

// Adds the critical enhancement to the background of a state with ρ > 0;
// `same`: the density parts of the state's evaluation, or null.
void AddEnhancement(ConductivityTerms& c, const State& st, Real viscosity, const DensityParts* same) {
    CriticalEnhancement& e = c.enhancement;
    const Real T = st.T, rho = st.rho;
    if (!(st.dpdrho > 0)) throw CalcError(kUnstableState);
    const Real slopeReference = SlopeAtReference(same ? same->delta : rho / kCriticalDensity, same);
    if (!(slopeReference > 0)) throw CalcError(kUnstableState);
    e.cp = st.cp;
    e.cv = st.cv;
    e.compressibility = 1 / st.dpdrho;
    e.compressibilityReference = 1 / slopeReference;
    e.chi = kCriticalPressure * rho / (kCriticalDensity * kCriticalDensity) *
            (e.compressibility - kEnhancementReferenceTemperature / T * e.compressibilityReference);
    if (!(e.chi > 0)) return;
    e.present = true;
    e.viscosity = viscosity;
    e.xi = tc::kXi0 * FastExp(kXiExponent * FastLn(e.chi / tc::kGamma0));
    const Real y = e.xi / tc::kCutoffInverse;  // q_D·ξ
    const Real ratio = e.cv / e.cp;
    e.omega = 2 / kPi * ((1 - ratio) * ArcTan(y) + ratio * y);
    const Real z = y * kCriticalDensity / rho;
    // 1 − e^(−a) as −expm1(−a), exact also for a small a.
    const Real a = 1 / (1 / y + z * z / 3);
    e.omega0 = 2 / kPi * Real(-std::expm1(-a.value()));
    c.critical = rho * e.cp * tc::kAmplitudeRD * tc::kBoltzmann * T / (6 * kPi * viscosity * e.xi) *
                 (e.omega - e.omega0);
    c.total = c.dilute + c.residual + c.critical;
}

ConductivityTerms Conductivity(const State& state, const ViscosityTerms& viscosity, const DensityParts* same) {
    CheckTemperature(state.T);
    if (!(state.rho > 0 && state.rho <= kMaxDensity)) throw CalcError(kDensityOutOfRange);
    ConductivityTerms c = Background(state.T, state.rho);
    AddEnhancement(c, state, viscosity.total, same);
    return c;
}

Transport Build(const State& st, Region region, Real p, const DensityParts* same) {
    CheckTemperature(st.T);
    if (!(st.rho > 0 && st.rho <= kMaxDensity)) throw CalcError(kDensityOutOfRange);
    Transport t;
    t.state = st;
    t.region = region;
    t.viscosity = Viscosity(st.T, st.rho);
    t.conductivity = Conductivity(st, t.viscosity, same);
    t.eta = t.viscosity.total;
    t.lambda = t.conductivity.total;
    t.nu = t.eta / st.rho;
    t.prandtl = t.eta * st.cp / t.lambda;
    t.kappa = st.cp / st.cv;
    t.viscosityExtrapolated = p > tc::kViscosityMaxPressure;
    t.conductivityExtrapolated = st.T > tc::kConductivityMaxTemperature || p > tc::kConductivityMaxPressure;
    return t;
}

}  // namespace

Transport TransportOfState(const State& state, Region region, Real p) { return Build(state, region, p, nullptr); }

ViscosityTerms ViscosityTRho(Real T, Real rho) {
    CheckTemperature(T);
    if (!(rho >= 0 && rho <= kMaxDensity)) throw CalcError(kTransportDensityOutOfRange);
    return Viscosity(T, rho);
}

ConductivityTerms ConductivityTRho(Real T, Real rho) {
    CheckTemperature(T);
    if (!(rho >= 0 && rho <= kMaxDensity)) throw CalcError(kTransportDensityOutOfRange);
    if (rho == 0) return Background(T, rho);
    const State st = StateTRho(T, rho);
    return ConductivityOfState(st, Viscosity(T, rho));
}

ConductivityTerms ConductivityOfState(const State& state, const ViscosityTerms& viscosity) {
    return Conductivity(state, viscosity, nullptr);
}

Transport TransportTP(Real T, Real p, const IterationLimits& limits) {
    // The compressibility at T_ref with the exponentials of the state's own
    // last evaluation.
    DensityParts parts;
    const PhaseState ps = PhaseStateTP(T, p, limits, parts);
    return Build(ps.state, ps.region, p, &parts);
}

Transport TransportTRho(Real T, Real rho) {
    const State st = StateTRho(T, rho);
    Region region;
    if (T >= kCriticalTemperature) {
        region = st.p < kCriticalPressure ? Region::Vapour : Region::Supercritical;
    } else {
        region = rho >= kCriticalDensity ? Region::Liquid : Region::Vapour;
    }
    return TransportOfState(st, region, st.p);
}

}  // namespace r717::eos
