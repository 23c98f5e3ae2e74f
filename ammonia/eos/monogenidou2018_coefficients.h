// Coefficients of the reference correlations for the transport properties of
// ammonia:
//   S. A. Monogenidou, M. J. Assael, M. L. Huber, "Reference Correlation for the
//   Viscosity of Ammonia from the Triple Point to 725 K and up to 50 MPa",
//   J. Phys. Chem. Ref. Data 47, 023102 (2018), doi:10.1063/1.5036724;
//   S. A. Monogenidou, M. J. Assael, M. L. Huber, "Reference Correlation for the
//   Thermal Conductivity of Ammonia from the Triple-Point Temperature to 680 K and
//   Pressures up to 80 MPa", J. Phys. Chem. Ref. Data 47, 043101 (2018),
//   doi:10.1063/1.5053087.
// Copied by tools/eos_transport_coefficients.py from
// data/reference/monogenidou2018_ammonia_transport.json (see data/reference/README.md);
// do not edit by hand.
//
// Units as the papers write the formulas: µPa·s, mW/(m·K) for the dilute-gas
// conductivity, W/(m·K) for its residual and critical terms, nm, g/mol, mol/dm³, K.
#pragma once

namespace r717::eos::transport_coefficients {

// Reducing state (the critical point of the equation of state) and molar mass.
inline constexpr long double kReducingTemperature = 405.56L;  // T_c [K]
inline constexpr long double kReducingMolarDensity = 13.696L;  // ρ_c [mol/dm³]
inline constexpr long double kMolarMass = 17.03052L;  // M [g/mol]

// Avogadro's and Boltzmann's constants (CODATA 2014).
inline constexpr long double kAvogadro = 6.022140857e23L;  // [1/mol]
inline constexpr long double kBoltzmann = 1.38064852e-23L;  // [J/K]

// Viscosity, dilute gas: η₀ = C·√(M·T)/(σ²·Ω(T*)) [µPa·s], T* = T/(ε/k),
// ln Ω = Σ a_i·(ln T*)^i.
inline constexpr long double kChapmanEnskog = 0.021357L;  // C
inline constexpr long double kSigma = 0.2957L;  // σ [nm]
inline constexpr long double kEpsilonOverK = 386.0L;  // ε/k [K]
inline constexpr long double kCollision[5] = {0.39175L, -0.59918L, -0.00022L, 0.19871L, -0.06942L};

// Viscosity, initial density: η₁ = η₀·N_A·σ³·B*(T*), B* = Σ b·(T*)^(q/4).
struct VirialTerm {
    long double b;
    int quarters;  // the exponent of T* times 4
};
inline constexpr VirialTerm kVirial[9] = {
    {-19.572881L, 0},
    {219.73999L, -1},
    {-1015.3226L, -2},
    {2471.0125L, -3},
    {-3375.1717L, -4},
    {2491.6597L, -5},
    {-787.26086L, -6},
    {14.085455L, -10},
    {-0.34664158L, -22},
};

// Viscosity, residual: Δη = Σ n·T_r^(h/2)·δ^(j/3) [µPa·s], T_r = T/T_c, δ = ρ/ρ_c.
struct ResidualViscosityTerm {
    long double n;
    int halves;  // the exponent of T_r times 2
    int thirds;  // the exponent of δ times 3
};
inline constexpr ResidualViscosityTerm kResidualViscosity[5] = {
    {0.0393308L, 1, 2},
    {16.724735L, 1, 5},
    {1.1975934L, 1, 14},
    {0.0016995L, -7, 26},
    {-4.2399794L, 3, 8},
};

// Thermal conductivity, dilute gas: λ₀ = Σ L_i·T_r^i / Σ L′_i·T_r^i [mW/(m·K)].
inline constexpr long double kDiluteNumerator[5] = {86.9294L, -170.5502L, 608.0287L, -100.9764L, 85.1986L};
inline constexpr long double kDiluteDenominator[4] = {4.68994L, 9.21307L, -1.53637L, 1.0L};

// Thermal conductivity, residual: Δλ_r = Σ_{i=1…5} (B1_i + B2_i·T_r)·δ^i [W/(m·K)].
struct ResidualConductivityTerm {
    long double b1, b2;
};
inline constexpr ResidualConductivityTerm kResidualConductivity[5] = {
    {0.103432L, -0.0283976L},
    {-0.112597L, 0.048252L},
    {0.233301L, -0.0644124L},
    {-0.112536L, 0.00529376L},
    {0.0141129L, 0.00891203L},
};

// Thermal conductivity, critical enhancement (simplified Olchowy–Sengers model).
inline constexpr long double kAmplitudeRD = 1.02L;  // R_D
inline constexpr long double kExponentNu = 0.63L;  // ν
inline constexpr long double kExponentGamma = 1.239L;  // γ
inline constexpr long double kXi0 = 0.14e-9L;  // ξ₀ [m]
inline constexpr long double kGamma0 = 0.053L;  // Γ
inline constexpr long double kCutoffInverse = 0.4e-9L;  // 1/q_D [m]
inline constexpr long double kReferenceTemperature = 608.34L;  // T_ref [K]

// Published range of the correlations (beyond it they extrapolate).
inline constexpr long double kViscosityMaxPressure = 50.0L * 1e6L;  // [Pa]
inline constexpr long double kConductivityMaxTemperature = 680.0L;  // [K]
inline constexpr long double kConductivityMaxPressure = 80.0L * 1e6L;  // [Pa]

}  // namespace r717::eos::transport_coefficients
