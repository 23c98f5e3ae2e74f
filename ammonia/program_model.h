// Superheated ammonia vapour.
//
// One pressure-explicit equation of state in the reduced density δ = ρ/ρc and
// the reduced temperature τ = T/Tc:
//
//   π·(1 + 4·(1 − δ)²) = Σ_{i=1…8} δ^i·(a_i + b_i·(τ − 1) + c_i·(τ − 1)²/τ)
//
// The density is the smallest root in (0, 1) of that equation written as a
// polynomial of degree 8 in δ, found by Newton's method and, where Newton's
// method gives no certain answer, by Bairstow's method; internal energy,
// enthalpy and entropy follow in closed form from T and ρ.
//
// Units: T in K, p in Pa, ρ in kg/m³, u and h in J/kg, s in J/(kg·K).
// No argument is range-checked; the callers keep to the vapour region.
//
// ProgramModel (at the end) is the model as a VapourModel: its validity
// region, the saturation line and the liquid from the saturation tables, the
// isentropic compression solved as two equations in the reduced variables,
// and the inverse solves T(p, s) and T(p, h).
#pragma once

#include <array>
#include <string>

#include "ammonia/vapour_model.h"
#include "common/real.h"
#include "common/solver.h"

namespace r717 {
class Working;
}

namespace r717::ammonia {

// Reducing values and constants of the equation of state.
inline constexpr long double kCriticalTemperature = 405.55L;      // T_c [K]
inline constexpr long double kCriticalDensity = 235.018L;         // ρ_c [kg/m³]
inline constexpr long double kCriticalPressure = 11298000.0L;     // p_c [Pa]
inline constexpr long double kReducedPressureFactor = 8.85112409275978e-08L;  // π = p·this
inline constexpr long double kGasConstant = 488.16L;              // R [J/(kg·K)]
inline constexpr long double kEnergyScale = 197973.288L;          // R·T_c [J/kg]
inline constexpr long double kCriticalCompressibility = 0.242826L;  // Z_c

// Reference-state terms of the energy and the enthalpy [J/kg].
inline constexpr long double kEnergyOffset = 4224038.9L;
inline constexpr long double kReferenceOffset = 78500.0L;

// One row i of the equation of state: the coefficient of δ^i is
// a + b·(τ − 1) + c·(τ − 1)²/τ, and e·π is the share of the pressure side.
struct EosRow {
    long double a;
    long double b;
    long double c;
    long double e;
};

// Rows i = 1 … 8 at indices 0 … 7.
inline constexpr std::array<EosRow, 8> EosCoefficients{{
    {20.5909L, 20.5909L, 0.0L, 8.0L},
    {-61.90385L, 32.658314L, -120.619846L, -4.0L},
    {72.598622L, -163.56154L, 405.327893L, 0.0L},
    {-25.11686L, 181.340885L, -516.969876L, 0.0L},
    {-28.123279L, -51.779487L, 299.046792L, 0.0L},
    {37.233628L, -33.637855L, -64.58894L, 0.0L},
    {-17.336289L, 25.818398L, 0.0L, 0.0L},
    {3.057128L, -4.0L, 0.0L, 0.0L},
}};

// Coefficients s_0 … s_8 (of δ⁰ … δ⁸) of the equation of state at the
// reduced temperature τ and reduced pressure π, as doubles:
// s_0 = −5π, s_i = a_i + b_i·(τ − 1) + c_i·(τ − 1)²/τ + e_i·π.
std::array<double, 9> EosPolynomial(Real tau, Real pi);

// ---------------------------------------------------------------------------
// Polynomial roots (Bairstow's method).

// A complex root as two doubles.
struct ComplexRoot {
    double re = 0.0;
    double im = 0.0;
};

inline constexpr int kMaxPolynomialDegree = 8;

// Root slots 1 … 8 at indices 0 … 7.
using RootList = std::array<ComplexRoot, kMaxPolynomialDegree>;

struct RootsOutcome {
    // 0 success; 1 invalid arguments; 2 singular correction system;
    // 3 iteration limit reached.
    int status = 0;
    // Refinement iterations spent over the whole call.
    int iterations = 0;
};

// Roots of a_0 + a_1·x + … + a_n·xⁿ (n ≤ 8) into slots 1 … n of `roots`.
// The trial factor, recurrences and corrections are worked in extended
// precision (the correction threshold of 1e-17 is out of reach in double);
// the coefficients and the roots are held as doubles. The first trial factor
// is x² + startP·x + startQ. A factor x² + p·x + q is refined until its
// corrections fall below correctionThreshold and stop shrinking, until it
// divides exactly (remainder below zeroThreshold), or until maxIterations
// refinements have been spent in the whole call; it is then split off and
// the next factor starts from the same p and q.
//
// Where the rounding noise of a correction, estimated from the magnitudes
// that enter the remainder (a few ulps of extended precision), lies above
// correctionThreshold, a correction counts as small when it lies below that
// noise instead: refining further would only cycle on the noise.
//
// Status 1 (n outside 1 … 8, maxIterations < 1, a threshold ≤ 0) writes no
// slot; with status 2 or 3 the slots of the factors not reached keep what
// they held. A zero leading coefficient met when the remaining degree is 1
// or 2 is a division by zero (ArithmeticError).
RootsOutcome PolynomialRoots(int n, const double* a, int maxIterations, long double zeroThreshold,
                             long double correctionThreshold, RootList& roots, long double startP = -1,
                             long double startQ = -1);

// The vapour root: the smallest real part r among the slots with an
// imaginary part of exactly 0 and 0 < r < 1; 1 when no slot qualifies.
double SelectVapourRoot(const RootList& roots);

// Settings of the density solve.
inline constexpr int kDensityIterationLimit = 200;
inline constexpr long double kDensityZeroThreshold = 1e-20L;
inline constexpr long double kDensityCorrectionThreshold = 1e-17L;

// Start factors x² + p·x + q of the density solve, tried in this order until
// one solve succeeds.
struct StartFactor {
    long double p;
    long double q;
};
inline constexpr std::array<StartFactor, 4> kDensityStartFactors{{{-1, -1}, {2, 1}, {-2, 1}, {1, 1}}};

// ---------------------------------------------------------------------------
// The vapour root by Newton's method.

struct NewtonOutcome {
    // 0 the root was found; 1 the iteration limit was reached; 2 there was
    // no start in (0, 1), an iterate left (0, 1) or met a slope ≤ 0; 3 the
    // polynomial does not change sign, beyond its rounding error, across the
    // rounded root; 4 the slope could not be shown to be positive from 0 up
    // to the root within kSlopeCheckLimit intervals. −1: not attempted.
    int status = -1;
    // Newton steps taken.
    int iterations = 0;
    // Intervals examined by the slope check.
    int slopeChecks = 0;
    // With status 0: the root, rounded to double.
    double root = 0;
};

inline constexpr int kNewtonIterationLimit = 40;
inline constexpr int kSlopeCheckLimit = 40;

// The smallest positive root of P(δ) = s_0 + s_1·δ + … + s_8·δ⁸ (the
// coefficients of EosPolynomial), by Newton's method in extended precision,
// rounded to double. Needs s_0 < 0 < s_1; the start is the smaller positive
// root of s_0 + s_1·δ + s_2·δ² (of s_0 + s_1·δ, the ideal gas, where that
// quadratic has none). Before it is returned the root is checked:
//   - P changes sign across the rounded root r: P(r⁻) < 0 < P(r⁺) at the
//     neighbouring doubles, each by more than the rounding error of its
//     evaluation, so r lies within one unit in the last place of a root;
//   - P′ > 0 on [0, r⁺], shown interval by interval from bounds of P″, so
//     that P rises from P(0) = s_0 < 0 and has no other root below r.
// The root is then the one SelectVapourRoot picks from exact roots. Any
// other status leaves `root` 0; the caller falls back to the root finder.
// With `rec`, the iterations are recorded as a table of the worked solution.
NewtonOutcome NewtonVapourRoot(const std::array<double, 9>& s, Working* rec = nullptr);

// The text of the error raised when the density solve fails.
inline constexpr const char* kDensityNotFound =
    "Nie udało się wyznaczyć gęstości pary przegrzanej (równanie stanu nie zostało rozwiązane)";

// ---------------------------------------------------------------------------
// Parts of the energy and entropy.

// 7.841928·(δ³/3 − 1.315·δ² + 1.494·δ).
Real DensityTermA(Real delta);
// 1.822851·δ² − 3.186056·δ − 0.141627·δ³ − 0.270423·δ⁴ + 0.048565·δ⁵.
Real DensityTermB(Real delta);
// The temperature part of the internal energy [J/kg], θ = T/100:
// 294718.2·θ − 655727.8·ln T − 761200.2/θ.
Real IdealGasEnergy(Real T);

// Entropy [J/(kg·K)] at the temperature T = T_c·τ given both as T and as τ
// (so that a caller working in reduced variables need not convert back), at
// the reduced density δ.
// With `rec`, its terms are recorded as steps of the worked solution, the
// entropy under the symbol given.
Real EntropyAt(Real T, Real tau, Real delta, Working* rec = nullptr, const std::string& symbol = "s");

// ---------------------------------------------------------------------------
// The model.

// The state of one evaluation: the reduced variables of the latest call
// (held as doubles) and how the latest density solve went. Every function
// sets what it reads before reading it, so results depend on the arguments
// alone; an object serves one thread at a time.
//
// A function given a Working records its steps in it (the reduced
// variables, the polynomial, the iterations of the density solve and the
// root finder when it is used, the terms of the energy and the entropy);
// the values are those computed without it.
class SuperheatedVapour {
public:
    // Density from temperature and pressure: ρ_c times the vapour root as a
    // double. NewtonVapourRoot first; when it gives no answer,
    // DensityByRootFinder. Throws CalcError (kDensityNotFound) when the root
    // finder then succeeds from none of the start factors.
    Real Density(Real T, Real p) { return Density(T, p, nullptr); }
    Real Density(Real T, Real p, Working* rec);
    // The density by the root finder alone: Bairstow's method from each of
    // kDensityStartFactors in turn until one solve succeeds, and the root
    // SelectVapourRoot picks. The same errors as Density.
    Real DensityByRootFinder(Real T, Real p);
    // Internal energy from temperature and density; recorded under the
    // symbol given.
    Real Energy(Real T, Real rho, Working* rec = nullptr, const std::string& symbol = "u");
    // Enthalpy: Energy(T, ρ) + p/ρ.
    Real Enthalpy(Real T, Real p, Real rho, Working* rec = nullptr);
    // Entropy; the pressure does not enter the result.
    Real Entropy(Real T, Real p, Real rho, Working* rec = nullptr);
    // Residual internal energy in units of R·T_c. δ ≥ 1 is an arithmetic
    // error (a power of 1 − δ ≤ 0).
    Real ResidualEnergy(Real T, Real rho, Working* rec = nullptr);

    double ReducedTemperature() const { return tau_; }
    double ReducedDensity() const { return delta_; }

    // The Newton attempt of the latest density solve (status −1 after
    // DensityByRootFinder, which makes none).
    const NewtonOutcome& LastNewton() const { return newton_; }
    // Whether the latest density solve ran the root finder.
    bool UsedRootFinder() const { return lastStart_ >= 0; }
    // The root finder of the latest density solve: its root slots, the
    // status and iteration count of its last attempt, and the index in
    // kDensityStartFactors of that attempt. After a solve that Newton's
    // method answered (and before any solve) the root finder did not run:
    // every slot is 0, the outcome is {0, 0} and the start is −1.
    const RootList& Roots() const { return roots_; }
    RootsOutcome LastSolve() const { return lastSolve_; }
    int LastStart() const { return lastStart_; }

private:
    // The root finder's part of Density and DensityByRootFinder.
    Real SolveByRootFinder(const std::array<double, 9>& s, Working* rec = nullptr);

    double tau_ = 0.0;
    double delta_ = 0.0;
    NewtonOutcome newton_{};
    RootList roots_{};
    RootsOutcome lastSolve_{};
    int lastStart_ = -1;
};

// h = u + p/ρ, recorded as the model's step.
Real EnthalpyFromEnergy(Real u, Real p, Real rho, Working* rec = nullptr);

// The four properties, each evaluated on a fresh model (recorded in `rec`
// when given).
Real SuperheatedDensity(Real T, Real p, Working* rec = nullptr);
Real SuperheatedEnergy(Real T, Real rho, Working* rec = nullptr);
Real SuperheatedEnthalpy(Real T, Real p, Real rho, Working* rec = nullptr);
Real SuperheatedEntropy(Real T, Real p, Real rho, Working* rec = nullptr);

// ---------------------------------------------------------------------------
// The model as a VapourModel.

// The validity region of the model's equations (°C, bar; the limits
// belong to it).
inline constexpr long double kSuperheatedTMin = -60, kSuperheatedTMax = 170;
inline constexpr long double kSuperheatedPMin = 0.109L, kSuperheatedPMax = 100;

// The highest temperature the inverse solves T(p, s) and T(p, h) look up to
// (°C): beyond the validity region, where a real compression may end (the
// cycle then warns of the state).
inline constexpr long double kInverseTMax = 450;

// The two equations of isentropic compression in the reduced variables
// x₁ = τ and x₂ = δ: the equation of state at the reduced end pressure πk,
// and the entropy equal to the entropy s₁ of the start.
class DischargeSystem {
public:
    DischargeSystem(double reducedCondensingPressure, Real suctionEntropy)
        : piK_(reducedCondensingPressure), s1_(suctionEntropy) {}

    // Residual of equation k at x: EosResidual for k = 1, EntropyResidual
    // for k = 2, 0 for any other k. Works on its own copy of x.
    Real DischargeResidual(int k, int n, const double* x) const;
    // Σ_{j=0…8} s_j·δ^j, the polynomial of the density solve at τ and πk;
    // the powers of δ by repeated multiplication in extended precision
    // (δ ≤ 0 is an arithmetic error, as for the strict power function), the
    // sum accumulated in double. The coefficients of the latest τ are kept:
    // the solve evaluates several δ at one τ.
    Real EosResidual(double tau, double delta) const;
    // Entropy at T = T_c·τ, ρ = ρ_c·δ, less s₁ [J/(kg·K)]: EntropyAt's
    // formula with the powers of δ and θ = T/100 multiplied out (within a
    // few units in the last place of EntropyAt, far below the solve's
    // tolerance; two logarithms where EntropyAt takes eight).
    Real EntropyResidual(double tau, double delta) const;

    double ReducedCondensingPressure() const { return piK_; }
    Real SuctionEntropy() const { return s1_; }

private:
    double piK_;
    Real s1_;
    // Caches of what the latest arguments gave: the coefficients of the two
    // latest τ (the solve returns to a τ after a difference step in it), and
    // the logarithms of the latest T and δ. The results depend on the
    // arguments alone.
    struct Coefficients {
        double tau = -1;
        std::array<double, 9> s{};
    };
    mutable std::array<Coefficients, 2> coefficients_{};
    mutable std::size_t older_ = 0;
    mutable double lnTau_ = -1, lnDelta_ = -1;
    mutable Real lnT_, lnD_;
};

// Settings of the compression solve: one tolerance for both of the
// solver's tests.
inline constexpr double kDischargeTolerance = 1e-14;
inline constexpr int kDischargeIterationLimit = 1000;

// The end of a compression solve: the unknowns as the solver left them and
// how it ended.
struct DischargeSolve {
    double tau = 0;
    double delta = 0;
    SolveOutcome outcome;
};
// Solves the compression system from (T₁, ρ₁) with entropy s₁ to the
// pressure p (Pa), starting at x₁ = T₁/T_c, x₂ = ρ₁/ρ_c. Arithmetic faults
// of the residuals are raised. `observe`, when given, sees each iterate
// (x₁ = τ, x₂ = δ).
DischargeSolve SolveDischarge(Real T1, double rho1, Real s1, Real p, const IterationObserver& observe = {});

// The program's model. The saturation line and the liquid are those of the
// saturation tables (`properties`, which must outlive it): a state at or
// above the saturation temperature of its pressure, as the tables give it
// rounded to 0,001 °C, is vapour; the liquid's enthalpy is that of the
// saturated liquid at its temperature. A compressor's suction density is
// held as a double, as the compression system takes it.
class ProgramModel : public VapourModel {
public:
    explicit ProgramModel(const SatProperties& properties) : sat_(&properties) {}

    const char* Id() const override { return "program"; }
    const char* Caption() const override { return "model programu"; }
    const char* Source() const override;
    const char* Genitive() const override { return "modelu pary przegrzanej programu"; }
    const char* RangeHeading() const override;
    const ModelRange& Validity() const override;
    const ModelRange& Evaluable() const override;
    bool CoversLiquid() const override { return false; }
    Real CriticalTemperature() const override { return kCriticalTemperature; }

    Phase PhaseAt(Real t, Real bar, Working& rec) const override;
    VapourState StateTP(Real T, Real p, Working& rec) const override;
    VapourState SuctionState(Real T, Real p, bool saturated, Working& rec) const override;
    CompressionEnd Compress(const VapourState& from, Real p, const CompressionNames& names,
                            Working& rec) const override;
    Sourced LiquidEnthalpy(Real t, Real p, bool saturated) const override;
    VapourState LiquidState(Real t, Real p, bool saturated) const override;
    // The model has no transport properties.
    std::optional<TransportProperties> Transport(const VapourState&, Working&) const override { return {}; }
    VapourState StatePS(Real p, Real s) const override;
    VapourState StatePH(Real p, Real h) const override;
    std::optional<SaturatedStates> SaturationAtT(Real t) const override;
    std::optional<SaturatedStates> SaturationAtP(Real p) const override;
    std::optional<TemperatureRange> SaturationRange() const override;

    const SatProperties& Properties() const { return *sat_; }

private:
    // The temperature (K) at p where the model's entropy or enthalpy equals
    // the target, between the saturation temperature (not below
    // kSuperheatedTMin) and kInverseTMax.
    Real TemperatureAt(Real p, Real target, bool entropy) const;

    const SatProperties* sat_;
};

// The saturation temperature as the superheated-vapour window shows it:
// rounded to three decimals ("#0.000").
Real RoundToPattern000(Real value);

}  // namespace r717::ammonia
