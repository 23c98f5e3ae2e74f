// Thermodynamic properties of ammonia (R717) from its reference equation of
// state: the Helmholtz energy of Gao, Wu, Bell, Harvey and Lemmon, J. Phys.
// Chem. Ref. Data 52, 013102 (2023), doi:10.1063/5.0128269 (coefficients in
// gao2023_coefficients.h).
//
// Units, everywhere in this header (SI, per kilogram):
//   T        temperature                         K
//   p        pressure                            Pa
//   ρ (rho)  density                             kg/m³
//   u, h     specific internal energy, enthalpy  J/kg
//   s        specific entropy                    J/(kg·K)
//   cv, cp   specific isochoric/isobaric heat    J/(kg·K)
//   w        speed of sound                      m/s
// u, h and s are on the IIR reference: the saturated liquid at 0 °C
// (273.15 K) has h = 200 kJ/kg and s = 1 kJ/(kg·K).
//
// All arithmetic is done in extended precision and checked through Real (the
// inner sums of the equation run on the raw extended values between checked
// inputs and checked results; see helmholtz.h). Arguments
// outside the range of the equation (kMinTemperature … kMaxTemperature,
// 0 < p ≤ kMaxPressure, 0 < ρ ≤ kMaxDensity) throw CalcError with one of the
// Polish range texts below; a solver that does not converge within its
// iteration bound throws CalcError, it never returns an unconverged number.
//
// Phases. Below the critical temperature the phase of a (T, p) state is
// decided by the saturation pressure p_sat(T) of the equation itself, from its
// phase equilibrium (equal pressure and Gibbs energy of the two phases; see
// SaturationAtT): p < p_sat is vapour, p > p_sat compressed liquid, and a
// state exactly at p = SaturationAtT(T).p is resolved as the saturated
// vapour. An ancillary fit of p_sat only screens: a pressure farther than
// kAncillaryPressureBand from it is decided without solving the equilibrium
// (the fit is within 2.2e-6 of it). At and above the critical temperature
// there is one fluid phase (reported as vapour below the critical pressure and
// as supercritical from it up); so there is in the last microkelvin below it
// (see kMaxSaturationTemperature).
//
// The range is the rectangle of T and p above; the melting line is not
// checked (at high pressures and low temperatures the equation extrapolates
// into the solid region).
#pragma once

#include "common/real.h"
#include "ammonia/eos/gao2023_coefficients.h"

namespace r717::eos {

// ---------------------------------------------------------------------------
// Constants and range.

// Critical point of the equation (its reducing state) [K, kg/m³, Pa].
inline constexpr long double kCriticalTemperature = coefficients::kReducingTemperature;
inline constexpr long double kCriticalDensity = coefficients::kReducingDensity * coefficients::kMolarMass;
inline constexpr long double kCriticalPressure = coefficients::kCriticalPressure;
// Molar mass [kg/mol] and specific gas constant R/M [J/(kg·K)].
inline constexpr long double kMolarMass = coefficients::kMolarMass;
inline constexpr long double kGasConstant = coefficients::kMolarGasConstant / coefficients::kMolarMass;

// Range of the arguments: 195.5 K (−77.65 °C, just above the triple point
// 195.49 K) to 725 K (451.85 °C); pressure above 0 up to 1000 MPa; density
// above 0 up to kMaxDensity, a little above the density at the lowest
// temperature and the highest pressure (the equation gives more than
// kMaxPressure there at every temperature of the range).
inline constexpr long double kMinTemperature = 195.5L;
inline constexpr long double kMaxTemperature = 725.0L;
inline constexpr long double kMaxPressure = 1.0e9L;
inline constexpr long double kMaxDensity = 920.0L;
// The highest temperature of the phase equilibrium (SaturationAtT): one
// microkelvin below the critical temperature. There the two phases differ by
// 0.26 % in density and the loop of the isotherm spans less than 1e-11 of the
// pressure; closer to the critical point the equilibrium drowns in rounding
// (the loop of the equation vanishes some 0.03 µK below T_c). (T, p) states
// above it are solved as one fluid phase.
inline constexpr long double kMaxSaturationTemperature = kCriticalTemperature - 1e-6L;

// Texts of the errors.
inline constexpr const char* kTemperatureOutOfRange =
    "Temperatura poza zakresem równania stanu: -77,65 … 451,85 °C";
inline constexpr const char* kPressureOutOfRange =
    "Ciśnienie poza zakresem równania stanu: od 0 (wyłącznie) do 10000 bar";
inline constexpr const char* kDensityOutOfRange =
    "Gęstość poza zakresem równania stanu: od 0 (wyłącznie) do 920 kg/m³";
inline constexpr const char* kSaturationTemperatureOutOfRange =
    "Temperatura nasycenia poza zakresem równania stanu: od -77,65 °C do temperatury krytycznej 132,41 °C (wyłącznie)";
inline constexpr const char* kUnstableState =
    "Stan niestabilny (wewnątrz obszaru dwufazowego): ciepło właściwe i prędkość dźwięku nie istnieją";
inline constexpr const char* kDensityNotFound =
    "Nie udało się wyznaczyć gęstości z równania stanu (iteracja nie jest zbieżna)";
inline constexpr const char* kTemperatureNotFound =
    "Nie udało się wyznaczyć temperatury z równania stanu (iteracja nie jest zbieżna)";
inline constexpr const char* kSaturationNotFound =
    "Nie udało się wyznaczyć stanu nasycenia z równania stanu (iteracja nie jest zbieżna)";
// Beginnings of the texts of TemperaturePH and TemperaturePS that carry the
// values at the given pressure, e.g.
//   "Entalpia poza zakresem równania stanu przy tym ciśnieniu: -145,2 … 2993,1 kJ/kg"
//   "Entalpia w obszarze pary mokrej przy tym ciśnieniu: h′ = 200 kJ/kg, h″ = 1462,2 kJ/kg"
inline constexpr const char* kEnthalpyOutOfRange = "Entalpia poza zakresem równania stanu przy tym ciśnieniu";
inline constexpr const char* kEntropyOutOfRange = "Entropia poza zakresem równania stanu przy tym ciśnieniu";
inline constexpr const char* kEnthalpyTwoPhase = "Entalpia w obszarze pary mokrej przy tym ciśnieniu";
inline constexpr const char* kEntropyTwoPhase = "Entropia w obszarze pary mokrej przy tym ciśnieniu";

// Iteration bounds of the solvers (every solver takes them, with these
// defaults); a solve that reaches its bound throws its error text.
struct IterationLimits {
    int density = 100;      // evaluations of one density solve (kDensityNotFound)
    int temperature = 100;  // density solves of one temperature solve (kTemperatureNotFound)
    int saturation = 50;    // Newton steps of one phase equilibrium (kSaturationNotFound)
};

// ---------------------------------------------------------------------------
// Properties.

enum class Region {
    Liquid,         // T < T_c and p > p_sat(T)
    Vapour,         // T < T_c and p ≤ p_sat(T), or T ≥ T_c and p < p_c
    Supercritical,  // T ≥ T_c and p ≥ p_c
};
// (In the last microkelvin below T_c, where one phase is solved, liquid and
// vapour follow the ancillary p_sat.)

// One state with all properties.
struct State {
    Real T;    // K
    Real rho;  // kg/m³
    Real p;    // Pa
    Real u;    // J/kg (IIR)
    Real h;    // J/kg (IIR)
    Real s;    // J/(kg·K) (IIR)
    Real cv;   // J/(kg·K)
    Real cp;   // J/(kg·K)
    Real w;    // m/s
    Real dpdrho;  // (∂p/∂ρ)_T, Pa·m³/kg (w²·c_v/c_p)
};

// Every property at (T, ρ). The state may lie anywhere in the range,
// including the metastable states inside the saturation dome; a state where
// the equation is mechanically unstable ((∂p/∂ρ)_T ≤ 0, where c_p and w do
// not exist) throws CalcError (kUnstableState).
State StateTRho(Real T, Real rho);

// Pressure at (T, ρ) [Pa]; no stability requirement (negative inside the
// dome where the equation gives a negative pressure).
Real PressureTRho(Real T, Real rho);

// The result of a (T, p) solve: density, energy, enthalpy, entropy.
struct PointTP {
    Real rho;  // kg/m³
    Real u;    // J/kg (IIR)
    Real h;    // J/kg (IIR)
    Real s;    // J/(kg·K) (IIR)
    Real cp;   // J/(kg·K), at the last iterate (within 1e-6 relative of ρ):
               // a slope for the temperature solvers; StateTP gives c_p at ρ
    Region region;
};

// Density, u, h and s at (T, p): the density from a bracketed Newton method
// on the branch of the phase (see the top of this file); u, h and s at the
// solved density.
PointTP PropertiesTP(Real T, Real p, const IterationLimits& limits = {});
// The density alone.
Real DensityTP(Real T, Real p, const IterationLimits& limits = {});
// Every property at (T, p): PropertiesTP's density evaluated by StateTRho.
State StateTP(Real T, Real p, const IterationLimits& limits = {});
// The phase of (T, p).
Region RegionTP(Real T, Real p, const IterationLimits& limits = {});
// StateTP and RegionTP from one solve.
struct PhaseState {
    State state;
    Region region;
};
PhaseState PhaseStateTP(Real T, Real p, const IterationLimits& limits = {});
// The same, leaving the density parts of its last evaluation in `parts`
// (helmholtz.h: another isotherm at the same density reuses them).
struct DensityParts;
PhaseState PhaseStateTP(Real T, Real p, const IterationLimits& limits, DensityParts& parts);

// Temperature at (p, s) and at (p, h) [K], a single-phase state: a bracketed
// Newton method over kMinTemperature … kMaxTemperature. An entropy or
// enthalpy outside the values at the ends of the range throws kEntropyOutOfRange
// / kEnthalpyOutOfRange with those values; one between the saturated liquid
// and vapour (below the critical pressure) throws kEntropyTwoPhase /
// kEnthalpyTwoPhase with the values of both saturated phases. Exactly the
// saturated liquid or vapour value gives the saturation temperature.
Real TemperaturePS(Real p, Real s, const IterationLimits& limits = {});
// The same from an estimate of the temperature (a compression's end, say):
// Newton's method from it, which takes fewer solves than the bracket when the
// estimate is near; the same root and the same errors as without it.
Real TemperaturePS(Real p, Real s, Real estimate, const IterationLimits& limits = {});
Real TemperaturePH(Real p, Real h, const IterationLimits& limits = {});

// ---------------------------------------------------------------------------
// Saturation.

// The two phases in equilibrium at T (kMinTemperature ≤ T ≤ kMaxSaturationTemperature,
// otherwise kSaturationTemperatureOutOfRange): equal pressure and equal Gibbs
// energy, solved by Newton's method in both densities from the ancillary
// estimates below (bounded; kSaturationNotFound when it does not converge).
struct Saturation {
    Real T;           // K
    Real p;           // Pa
    Real rhoLiquid;   // kg/m³
    Real rhoVapour;   // kg/m³
};
Saturation SaturationAtT(Real T, const IterationLimits& limits = {});

// Ancillary estimates of the saturation pressure and densities at
// T < kCriticalTemperature (fitted to data/reference/r717_saturation_fine.tsv;
// not range-checked). They only screen and start the exact solves: a (T, p)
// state farther than kAncillaryPressureBand (relative) from the ancillary
// pressure is decided without the phase equilibrium.
Real AncillarySaturationPressure(Real T);
// The band: the ancillary pressure lies within 2.2e-6 of the equilibrium over
// the whole range (tested; 7e-7 at 0.1 K below the critical point, falling
// towards it, where both end at p_c). The densities are within 0.6 %.
inline constexpr long double kAncillaryPressureBand = 1e-4L;
Real AncillaryLiquidDensity(Real T);
Real AncillaryVapourDensity(Real T);

}  // namespace r717::eos
