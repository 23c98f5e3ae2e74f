#!/usr/bin/env python3
"""Writes ammonia/eos/gao2023_coefficients.h from data/reference/gao2023_ammonia_eos.json.

Run by hand when the data file changes; the build only compiles the header it
wrote and never runs this script:

    python3 tools/eos_coefficients.py > ammonia/eos/gao2023_coefficients.h

Every number is copied as the text it has in the data file (the decimal value
is the coefficient; the compiler rounds it to the nearest long double).
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SOURCE = os.path.join(ROOT, "data", "reference", "gao2023_ammonia_eos.json")


def load():
    with open(SOURCE, encoding="utf-8") as f:
        # Keep every real number as its text.
        return json.load(f, parse_float=lambda text: text)


def ld(text):
    text = str(text)
    if "." not in text and "e" not in text and "E" not in text:
        text += ".0"
    return text + "L"


def kind(groups, name):
    found = [g for g in groups if g["kind"] == name]
    if len(found) != 1:
        raise SystemExit(f"expected one group of kind {name}, found {len(found)}")
    return found[0]


def main():
    eos = load()
    c = eos["constants"]
    red = eos["reducing"]
    lead = kind(eos["alpha0"], "IdealGasHelmholtzLead")
    logtau = kind(eos["alpha0"], "IdealGasHelmholtzLogTau")
    pe = kind(eos["alpha0"], "IdealGasHelmholtzPlanckEinstein")
    power = kind(eos["alphar"], "ResidualHelmholtzPower")
    gauss = kind(eos["alphar"], "ResidualHelmholtzGaussian")
    gaob = kind(eos["alphar"], "ResidualHelmholtzGaoB")
    iir = eos["iir_reference"]

    out = []
    w = out.append
    w("// Coefficients of the Helmholtz-energy equation of state of ammonia:")
    w("//   K. Gao, J. Wu, I. H. Bell, A. H. Harvey, E. W. Lemmon, \"A Reference Equation of")
    w("//   State with an Associating Term for the Thermodynamic Properties of Ammonia\",")
    w("//   J. Phys. Chem. Ref. Data 52, 013102 (2023), doi:10.1063/5.0128269.")
    w("// Copied by tools/eos_coefficients.py from data/reference/gao2023_ammonia_eos.json")
    w("// (see data/reference/README.md); do not edit by hand.")
    w("//")
    w("// Units: K, mol/m³, J/(mol·K), kg/mol; the IIR offsets in J/kg and J/(kg·K).")
    w("#pragma once")
    w("")
    w("namespace r717::eos::coefficients {")
    w("")
    w(f"inline constexpr long double kReducingTemperature = {ld(red['T_r'])};  // T_r [K]")
    w(f"inline constexpr long double kReducingDensity = {ld(red['rho_r'])};  // ρ_r [mol/m³]")
    w(f"inline constexpr long double kMolarGasConstant = {ld(c['R'])};  // R [J/(mol·K)]")
    w(f"inline constexpr long double kMolarMass = {ld(c['M'])};  // M [kg/mol]")
    w(f"inline constexpr long double kCriticalPressure = {ld(c['critical']['p_c'])};  // p(T_r, ρ_r) [Pa]")
    w("")
    w("// Ideal part: α⁰ = ln δ + a1 + a2·τ + a·ln τ + Σ n_i·ln(1 − exp(−t_i·τ)).")
    w(f"inline constexpr long double kLeadA1 = {ld(lead['a1'])};")
    w(f"inline constexpr long double kLeadA2 = {ld(lead['a2'])};")
    w(f"inline constexpr long double kLogTau = {ld(logtau['a'])};")
    w("struct PlanckEinsteinTerm {")
    w("    long double n, t;")
    w("};")
    w(f"inline constexpr PlanckEinsteinTerm kPlanckEinstein[{len(pe['n'])}] = {{")
    for n, t in zip(pe["n"], pe["t"]):
        w(f"    {{{ld(n)}, {ld(t)}}},")
    w("};")
    w("")
    w("// Residual part, terms 1–8: n·δ^d·τ^t·exp(−δ^l) (no exponential for l = 0).")
    w("struct PowerTerm {")
    w("    long double n;")
    w("    int d;")
    w("    long double t;")
    w("    int l;")
    w("};")
    w(f"inline constexpr PowerTerm kPower[{len(power['n'])}] = {{")
    for n, d, t, l in zip(power["n"], power["d"], power["t"], power["l"]):
        w(f"    {{{ld(n)}, {d}, {ld(t)}, {l}}},")
    w("};")
    w("")
    w("// Terms 9–18: n·δ^d·τ^t·exp(−η·(δ − ε)² − β·(τ − γ)²).")
    w("struct GaussianTerm {")
    w("    long double n;")
    w("    int d;")
    w("    long double t, eta, epsilon, beta, gamma;")
    w("};")
    w(f"inline constexpr GaussianTerm kGaussian[{len(gauss['n'])}] = {{")
    for row in zip(gauss["n"], gauss["d"], gauss["t"], gauss["eta"], gauss["epsilon"], gauss["beta"], gauss["gamma"]):
        n, d, t, eta, eps, beta, gamma = row
        w(f"    {{{ld(n)}, {d}, {ld(t)}, {ld(eta)}, {ld(eps)}, {ld(beta)}, {ld(gamma)}}},")
    w("};")
    w("")
    w("// Terms 19–20 (associating): n·δ^d·τ^t·exp(η·(δ − ε)² + 1/(b + β·(τ − γ)²)).")
    w("// η is stored negative and enters with a plus sign.")
    w("struct AssociatingTerm {")
    w("    long double n;")
    w("    int d;")
    w("    long double t, eta, epsilon, beta, gamma, b;")
    w("};")
    w(f"inline constexpr AssociatingTerm kAssociating[{len(gaob['n'])}] = {{")
    for row in zip(gaob["n"], gaob["d"], gaob["t"], gaob["eta"], gaob["epsilon"], gaob["beta"], gaob["gamma"],
                   gaob["b"]):
        n, d, t, eta, eps, beta, gamma, b = row
        w(f"    {{{ld(n)}, {d}, {ld(t)}, {ld(eta)}, {ld(eps)}, {ld(beta)}, {ld(gamma)}, {ld(b)}}},")
    w("};")
    w("")
    w("// IIR reference (saturated liquid at 273.15 K: h = 200 kJ/kg, s = 1 kJ/(kg·K)):")
    w("// added to u and h [J/kg] and to s [J/(kg·K)] of the equation's own scale.")
    w(f"inline constexpr long double kIirEnthalpyOffset = {ld(iir['delta_h'])};")
    w(f"inline constexpr long double kIirEntropyOffset = {ld(iir['delta_s'])};")
    w("")
    w("}  // namespace r717::eos::coefficients")
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
