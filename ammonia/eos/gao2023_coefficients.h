// Coefficients of the Helmholtz-energy equation of state of ammonia:
//   K. Gao, J. Wu, I. H. Bell, A. H. Harvey, E. W. Lemmon, "A Reference Equation of
//   State with an Associating Term for the Thermodynamic Properties of Ammonia",
//   J. Phys. Chem. Ref. Data 52, 013102 (2023), doi:10.1063/5.0128269.
// Copied by tools/eos_coefficients.py from data/reference/gao2023_ammonia_eos.json
// (see data/reference/README.md); do not edit by hand.
//
// Units: K, mol/m³, J/(mol·K), kg/mol; the IIR offsets in J/kg and J/(kg·K).
#pragma once

namespace r717::eos::coefficients {

inline constexpr long double kReducingTemperature = 405.56L;  // T_r [K]
inline constexpr long double kReducingDensity = 13696.0L;  // ρ_r [mol/m³]
inline constexpr long double kMolarGasConstant = 8.3144598L;  // R [J/(mol·K)]
inline constexpr long double kMolarMass = 0.01703052L;  // M [kg/mol]
inline constexpr long double kCriticalPressure = 11363391.162815327L;  // p(T_r, ρ_r) [Pa]

// Ideal part: α⁰ = ln δ + a1 + a2·τ + a·ln τ + Σ n_i·ln(1 − exp(−t_i·τ)).
inline constexpr long double kLeadA1 = -6.59406093943886L;
inline constexpr long double kLeadA2 = 5.60101151987913L;
inline constexpr long double kLogTau = 3.0L;
struct PlanckEinsteinTerm {
    long double n, t;
};
inline constexpr PlanckEinsteinTerm kPlanckEinstein[3] = {
    {2.224L, 4.0585856593352405L},
    {3.148L, 9.776605187888352L},
    {0.9579L, 17.829667620080876L},
};

// Residual part, terms 1–8: n·δ^d·τ^t·exp(−δ^l) (no exponential for l = 0).
struct PowerTerm {
    long double n;
    int d;
    long double t;
    int l;
};
inline constexpr PowerTerm kPower[8] = {
    {0.006132232L, 4, 1.0L, 0},
    {1.7395866L, 1, 0.382L, 0},
    {-2.2261792L, 1, 1.0L, 0},
    {-0.30127553L, 2, 1.0L, 0},
    {0.08967023L, 3, 0.677L, 0},
    {-0.076387037L, 3, 2.915L, 2},
    {-0.84063963L, 2, 3.51L, 2},
    {-0.27026327L, 3, 1.063L, 1},
};

// Terms 9–18: n·δ^d·τ^t·exp(−η·(δ − ε)² − β·(τ − γ)²).
struct GaussianTerm {
    long double n;
    int d;
    long double t, eta, epsilon, beta, gamma;
};
inline constexpr GaussianTerm kGaussian[10] = {
    {6.212578L, 1, 0.655L, 0.42776L, -0.0726L, 1.708L, 1.036L},
    {-5.7844357L, 1, 1.3L, 0.6424L, -0.1274L, 1.4865L, 1.2777L},
    {2.4817542L, 1, 3.1L, 0.8175L, 0.7527L, 2.0915L, 1.083L},
    {-2.3739168L, 2, 1.4395L, 0.7995L, 0.57L, 2.43L, 1.2906L},
    {0.01493697L, 2, 1.623L, 0.91L, 2.2L, 0.488L, 0.928L},
    {-3.7749264L, 1, 0.643L, 0.3574L, -0.243L, 1.1L, 0.934L},
    {0.0006254348L, 3, 1.13L, 1.21L, 2.96L, 0.85L, 0.919L},
    {-1.7359e-05L, 3, 4.5L, 4.14L, 3.02L, 1.14L, 1.852L},
    {-0.13462033L, 1, 1.0L, 22.56L, 0.9574L, 945.64L, 1.05897L},
    {0.07749072839L, 1, 4.0L, 22.68L, 0.9576L, 993.85L, 1.05277L},
};

// Terms 19–20 (associating): n·δ^d·τ^t·exp(η·(δ − ε)² + 1/(b + β·(τ − γ)²)).
// η is stored negative and enters with a plus sign.
struct AssociatingTerm {
    long double n;
    int d;
    long double t, eta, epsilon, beta, gamma, b;
};
inline constexpr AssociatingTerm kAssociating[2] = {
    {-1.6909858L, 1, 4.3315L, -2.8452L, 0.4478L, 0.3696L, 1.108L, 1.244L},
    {0.93739074L, 1, 4.015L, -2.8342L, 0.44689L, 0.2962L, 1.313L, 0.6826L},
};

// IIR reference (saturated liquid at 273.15 K: h = 200 kJ/kg, s = 1 kJ/(kg·K)):
// added to u and h [J/kg] and to s [J/(kg·K)] of the equation's own scale.
inline constexpr long double kIirEnthalpyOffset = -145674.93895377973L;
inline constexpr long double kIirEntropyOffset = -483.49148504227304L;

}  // namespace r717::eos::coefficients
