#!/usr/bin/env python3
"""Writes ammonia/eos/monogenidou2018_coefficients.h from
data/reference/monogenidou2018_ammonia_transport.json.

Run by hand when the data file changes; the build only compiles the header it
wrote and never runs this script:

    python3 tools/eos_transport_coefficients.py > ammonia/eos/monogenidou2018_coefficients.h

Every coefficient is copied as the text it has in the data file. The
exponents of temperature and density are rational (quarters, halves, thirds):
they are written as whole numbers of their denominator, so that the code forms
the powers from one root and integer powers (the script checks that each
exponent is such a multiple exactly). The reducing state and the molar mass
must equal those of the equation of state (gao2023_ammonia_eos.json).
"""
import json
import os
import sys
from fractions import Fraction

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.join(ROOT, "data", "reference", "monogenidou2018_ammonia_transport.json")
EOS = os.path.join(ROOT, "data", "reference", "gao2023_ammonia_eos.json")


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f, parse_float=lambda text: text)


def ld(text):
    text = str(text)
    if "." not in text and "e" not in text and "E" not in text:
        text += ".0"
    return text + "L"


def multiple(text, denominator):
    """The exponent `text` ("-0.75", "14/3") as a whole number of 1/denominator."""
    value = Fraction(text) * denominator
    if value.denominator != 1:
        raise SystemExit(f"exponent {text} is not a multiple of 1/{denominator}")
    return value.numerator


def main():
    data = load(SOURCE)
    eos = load(EOS)
    red = data["reducing"]
    if Fraction(red["T_c"]) != Fraction(str(eos["reducing"]["T_r"])):
        raise SystemExit("T_c differs from the equation of state's reducing temperature")
    if Fraction(red["rho_c_molar"]) * 1000 != Fraction(str(eos["reducing"]["rho_r"])):
        raise SystemExit("rho_c differs from the equation of state's reducing density")
    if Fraction(red["M"]) / 1000 != Fraction(str(eos["constants"]["M"])):
        raise SystemExit("M differs from the equation of state's molar mass")
    const = data["constants"]
    visc = data["viscosity"]
    dil, ini, res = visc["dilute"], visc["initial_density"], visc["residual"]
    cond = data["thermal_conductivity"]
    cdil, cres, crit = cond["dilute"], cond["residual"], cond["critical_enhancement"]
    if not (len(ini["b"]) == len(ini["t"]) and len(res["n"]) == len(res["t"]) == len(res["d"])
            and len(cres["B1"]) == len(cres["B2"])):
        raise SystemExit("tables of unequal length")

    out = []
    w = out.append
    w("// Coefficients of the reference correlations for the transport properties of")
    w("// ammonia:")
    w("//   S. A. Monogenidou, M. J. Assael, M. L. Huber, \"Reference Correlation for the")
    w("//   Viscosity of Ammonia from the Triple Point to 725 K and up to 50 MPa\",")
    w("//   J. Phys. Chem. Ref. Data 47, 023102 (2018), doi:10.1063/1.5036724;")
    w("//   S. A. Monogenidou, M. J. Assael, M. L. Huber, \"Reference Correlation for the")
    w("//   Thermal Conductivity of Ammonia from the Triple-Point Temperature to 680 K and")
    w("//   Pressures up to 80 MPa\", J. Phys. Chem. Ref. Data 47, 043101 (2018),")
    w("//   doi:10.1063/1.5053087.")
    w("// Copied by tools/eos_transport_coefficients.py from")
    w("// data/reference/monogenidou2018_ammonia_transport.json (see data/reference/README.md);")
    w("// do not edit by hand.")
    w("//")
    w("// Units as the papers write the formulas: µPa·s, mW/(m·K) for the dilute-gas")
    w("// conductivity, W/(m·K) for its residual and critical terms, nm, g/mol, mol/dm³, K.")
    w("#pragma once")
    w("")
    w("namespace r717::eos::transport_coefficients {")
    w("")
    w("// Reducing state (the critical point of the equation of state) and molar mass.")
    w(f"inline constexpr long double kReducingTemperature = {ld(red['T_c'])};  // T_c [K]")
    w(f"inline constexpr long double kReducingMolarDensity = {ld(red['rho_c_molar'])};  // ρ_c [mol/dm³]")
    w(f"inline constexpr long double kMolarMass = {ld(red['M'])};  // M [g/mol]")
    w("")
    w("// Avogadro's and Boltzmann's constants (CODATA 2014).")
    w(f"inline constexpr long double kAvogadro = {ld(const['N_A'])};  // [1/mol]")
    w(f"inline constexpr long double kBoltzmann = {ld(const['k_B'])};  // [J/K]")
    w("")
    w("// Viscosity, dilute gas: η₀ = C·√(M·T)/(σ²·Ω(T*)) [µPa·s], T* = T/(ε/k),")
    w("// ln Ω = Σ a_i·(ln T*)^i.")
    w(f"inline constexpr long double kChapmanEnskog = {ld(dil['C'])};  // C")
    w(f"inline constexpr long double kSigma = {ld(dil['sigma_nm'])};  // σ [nm]")
    w(f"inline constexpr long double kEpsilonOverK = {ld(dil['epsilon_over_k'])};  // ε/k [K]")
    w(f"inline constexpr long double kCollision[{len(dil['a'])}] = {{{', '.join(ld(a) for a in dil['a'])}}};")
    w("")
    w("// Viscosity, initial density: η₁ = η₀·N_A·σ³·B*(T*), B* = Σ b·(T*)^(q/4).")
    w("struct VirialTerm {")
    w("    long double b;")
    w("    int quarters;  // the exponent of T* times 4")
    w("};")
    w(f"inline constexpr VirialTerm kVirial[{len(ini['b'])}] = {{")
    for b, t in zip(ini["b"], ini["t"]):
        w(f"    {{{ld(b)}, {multiple(t, 4)}}},")
    w("};")
    w("")
    w("// Viscosity, residual: Δη = Σ n·T_r^(h/2)·δ^(j/3) [µPa·s], T_r = T/T_c, δ = ρ/ρ_c.")
    w("struct ResidualViscosityTerm {")
    w("    long double n;")
    w("    int halves;  // the exponent of T_r times 2")
    w("    int thirds;  // the exponent of δ times 3")
    w("};")
    w(f"inline constexpr ResidualViscosityTerm kResidualViscosity[{len(res['n'])}] = {{")
    for n, t, d in zip(res["n"], res["t"], res["d"]):
        w(f"    {{{ld(n)}, {multiple(t, 2)}, {multiple(d, 3)}}},")
    w("};")
    w("")
    w("// Thermal conductivity, dilute gas: λ₀ = Σ L_i·T_r^i / Σ L′_i·T_r^i [mW/(m·K)].")
    w(f"inline constexpr long double kDiluteNumerator[{len(cdil['L'])}] = {{{', '.join(ld(v) for v in cdil['L'])}}};")
    w(f"inline constexpr long double kDiluteDenominator[{len(cdil['Lp'])}] = "
      f"{{{', '.join(ld(v) for v in cdil['Lp'])}}};")
    w("")
    w("// Thermal conductivity, residual: Δλ_r = Σ_{i=1…5} (B1_i + B2_i·T_r)·δ^i [W/(m·K)].")
    w("struct ResidualConductivityTerm {")
    w("    long double b1, b2;")
    w("};")
    w(f"inline constexpr ResidualConductivityTerm kResidualConductivity[{len(cres['B1'])}] = {{")
    for b1, b2 in zip(cres["B1"], cres["B2"]):
        w(f"    {{{ld(b1)}, {ld(b2)}}},")
    w("};")
    w("")
    w("// Thermal conductivity, critical enhancement (simplified Olchowy–Sengers model).")
    w(f"inline constexpr long double kAmplitudeRD = {ld(crit['R_D'])};  // R_D")
    w(f"inline constexpr long double kExponentNu = {ld(crit['nu'])};  // ν")
    w(f"inline constexpr long double kExponentGamma = {ld(crit['gamma'])};  // γ")
    w(f"inline constexpr long double kXi0 = {ld(crit['xi_0_m'])};  // ξ₀ [m]")
    w(f"inline constexpr long double kGamma0 = {ld(crit['Gamma'])};  // Γ")
    w(f"inline constexpr long double kCutoffInverse = {ld(crit['q_D_inverse_m'])};  // 1/q_D [m]")
    w(f"inline constexpr long double kReferenceTemperature = {ld(crit['T_ref'])};  // T_ref [K]")
    w("")
    w("// Published range of the correlations (beyond it they extrapolate).")
    w(f"inline constexpr long double kViscosityMaxPressure = {ld(visc['range']['p_max_MPa'])} * 1e6L;  // [Pa]")
    w(f"inline constexpr long double kConductivityMaxTemperature = {ld(cond['range']['T_max'])};  // [K]")
    w(f"inline constexpr long double kConductivityMaxPressure = {ld(cond['range']['p_max_MPa'])} * 1e6L;  // [Pa]")
    w("")
    w("}  // namespace r717::eos::transport_coefficients")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
