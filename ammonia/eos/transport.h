// Viscosity and thermal conductivity of ammonia (R717) from the reference
// correlations of Monogenidou, Assael and Huber (J. Phys. Chem. Ref. Data 47,
// 023102 and 043101, 2018; coefficients in monogenidou2018_coefficients.h),
// with the caloric properties of the reference equation of state (eos.h).
//
// Units (SI, per kilogram, as in eos.h): T in K, ρ in kg/m³, p in Pa,
// η in Pa·s, λ in W/(m·K), ν in m²/s, c_p and c_v in J/(kg·K), w in m/s.
//
//   η = η₀(T) + η₁(T)·ρ_n + Δη(T, ρ)              (ρ_n = ρ/M, molar)
//     η₀  dilute gas: 0.021357·√(M·T)/(σ²·Ω(T*)) µPa·s, T* = T/(ε/k),
//         Ω the collision integral, ln Ω a polynomial in ln T*;
//     η₁  initial density: η₀·N_A·σ³·B*(T*), B* the reduced second
//         viscosity virial coefficient (Rainwater–Friend);
//     Δη  residual: a sum of powers of T/T_c and ρ/ρ_c.
//   λ = λ₀(T) + Δλ_r(T, ρ) + Δλ_c(T, ρ)
//     λ₀    dilute gas: a ratio of polynomials in T/T_c;
//     Δλ_r  residual: Σ (B1_i + B2_i·T/T_c)·(ρ/ρ_c)^i;
//     Δλ_c  critical enhancement, the simplified Olchowy–Sengers model:
//           ρ·c_p·R_D·k_B·T/(6π·η·ξ)·(Ω − Ω₀), with the correlation length
//           ξ = ξ₀·(Δχ/Γ)^(ν/γ) from the excess of the compressibility
//           Δχ = p_c·ρ/ρ_c²·[(∂ρ/∂p)_T − (T_ref/T)·(∂ρ/∂p)_T at T_ref and ρ],
//           T_ref = 1.5·T_c; zero where Δχ ≤ 0 (far from the critical
//           point: in the dilute gas, in cold liquid, far above T_c).
// T_c and ρ_c are those of the equation of state (ρ_c = 13.696 mol/dm³·M),
// as in the papers; c_p, c_v, (∂ρ/∂p)_T and p_c come from the equation of
// state at the same (T, ρ).
//
// Range. The arguments are those of the equation of state (kMinTemperature …
// kMaxTemperature; 0 ≤ ρ ≤ kMaxDensity here, ρ = 0 being the dilute-gas
// limit; 0 < p ≤ kMaxPressure); a value outside throws CalcError with the
// equation's range texts. The papers fit the viscosity up to 725 K and
// 50 MPa and the conductivity up to 680 K and 80 MPa: beyond that the
// correlations extrapolate, which Transport reports (not an error).
//
// Near the critical point the enhancement grows as (∂ρ/∂p)_T does. Every
// state the equation holds stable ((∂p/∂ρ)_T > 0) gives a finite value, the
// critical point itself too (the equation's compressibility stays finite
// there: λ some 2500 W/(m·K)); a (T, ρ) state where it is not stable, inside
// the dome, throws kUnstableState. All arithmetic goes through Real: an
// arithmetic fault raises, never a NaN.
#pragma once

#include "common/real.h"
#include "ammonia/eos/eos.h"
#include "ammonia/eos/monogenidou2018_coefficients.h"

namespace r717::eos {

// The reference temperature of the critical enhancement, 1.5·T_c [K].
inline constexpr long double kEnhancementReferenceTemperature = transport_coefficients::kReferenceTemperature;

// Texts of the errors.
// (ViscosityTRho and ConductivityTRho take ρ = 0, the dilute-gas limit.)
inline constexpr const char* kTransportDensityOutOfRange =
    "Gęstość poza zakresem równania stanu: od 0 do 920 kg/m³";

// The terms of the viscosity at (T, ρ).
struct ViscosityTerms {
    Real tr;                  // T_r = T/T_c
    Real delta;               // δ = ρ/ρ_c
    Real reducedTemperature;  // T* = T/(ε/k)
    Real collisionIntegral;   // Ω(T*)
    Real dilute;              // η₀ [Pa·s]
    Real virial;              // B_η = N_A·σ³·B*(T*) [m³/mol]
    Real initialDensity;      // η₀·B_η·ρ/M [Pa·s]
    Real residual;            // Δη [Pa·s]
    Real total;               // η [Pa·s]
};

// The parts of the critical enhancement of the thermal conductivity. Where
// there is none (present false: ρ = 0, or Δχ ≤ 0) ξ, Ω, Ω₀ and η are zero;
// c_p, c_v, the compressibilities and Δχ are filled whenever ρ > 0.
struct CriticalEnhancement {
    bool present = false;
    Real cp, cv;           // at (T, ρ) [J/(kg·K)]
    Real compressibility;  // (∂ρ/∂p)_T at (T, ρ) [kg/(m³·Pa)]
    Real compressibilityReference;  // (∂ρ/∂p)_T at (T_ref, ρ) [kg/(m³·Pa)]
    Real chi;              // Δχ, dimensionless (may be ≤ 0: then no enhancement)
    Real xi;               // ξ [m]
    Real omega;            // Ω
    Real omega0;           // Ω₀
    Real viscosity;        // η at (T, ρ) [Pa·s]
};

// The terms of the thermal conductivity at (T, ρ).
struct ConductivityTerms {
    Real dilute;    // λ₀ [W/(m·K)]
    Real residual;  // Δλ_r [W/(m·K)]
    Real critical;  // Δλ_c [W/(m·K)]
    Real total;     // λ [W/(m·K)]
    CriticalEnhancement enhancement;
};

// The viscosity at (T, ρ), 0 ≤ ρ ≤ kMaxDensity (no equation of state needed).
ViscosityTerms ViscosityTRho(Real T, Real rho);

// The thermal conductivity at (T, ρ), 0 ≤ ρ ≤ kMaxDensity; for ρ > 0 the
// state must be stable (kUnstableState otherwise).
ConductivityTerms ConductivityTRho(Real T, Real rho);
// The same for a state already evaluated (StateTRho or StateTP) and its
// viscosity (ViscosityTRho at the state's T and ρ).
ConductivityTerms ConductivityOfState(const State& state, const ViscosityTerms& viscosity);

// Every property of one state: the equation of state's, the transport
// properties with their terms, and the quantities derived from them.
struct Transport {
    State state;  // T, ρ, p, u, h, s, c_v, c_p, w, (∂p/∂ρ)_T
    Region region;
    ViscosityTerms viscosity;
    ConductivityTerms conductivity;
    Real eta;     // η [Pa·s]
    Real lambda;  // λ [W/(m·K)]
    Real nu;      // ν = η/ρ [m²/s]
    Real prandtl; // Pr = η·c_p/λ
    Real kappa;   // κ = c_p/c_v
    // Beyond the range the correlations were fitted in: η above 50 MPa,
    // λ above 680 K or 80 MPa.
    bool viscosityExtrapolated = false;
    bool conductivityExtrapolated = false;
};

// For a state already evaluated (StateTRho or StateTP) in its region; `p`
// decides whether the correlations extrapolate (the pressure asked for, or
// the state's own).
Transport TransportOfState(const State& state, Region region, Real p);
// At (T, p), including the density solve of the equation of state (its
// phase as eos.h decides it).
Transport TransportTP(Real T, Real p, const IterationLimits& limits = {});
// At (T, ρ), 0 < ρ ≤ kMaxDensity, a stable state (for instance a saturated
// phase from SaturationAtT). Its region: at and above T_c vapour below p_c
// and supercritical from it up; below T_c liquid from ρ_c up and vapour
// below (a metastable state is named after its side of ρ_c).
Transport TransportTRho(Real T, Real rho);

}  // namespace r717::eos
