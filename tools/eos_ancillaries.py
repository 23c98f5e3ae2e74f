#!/usr/bin/env python3
"""Fits the ancillary saturation curves of ammonia/eos/ancillary.cpp to the fine
saturation grid data/reference/r717_saturation_fine.tsv and prints their
coefficients as C++ arrays with the largest deviation of each fit.

Run by hand; the build never runs it:

    python3 tools/eos_ancillaries.py

With θ = 1 − T/T_c (T_c = 405.56 K, p_c = 11363391.162815327 Pa,
ρ_c = 233.25000192 kg/m³, the critical point of the equation of state):

    ln(p_sat/p_c) = (T_c/T) · Σ a_i θ^(k_i/2)
    ρ′/ρ_c − 1    = Σ b_i θ^(k_i/6)
    ln(ρ″/ρ_c)    = Σ c_i θ^(k_i/6)

Linear least squares (Householder QR in double precision) on every second
row, the density fits weighted by θ^(−1/2) to favour the rows near the
critical point; the deviations are taken over all rows.
"""
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
GRID = os.path.join(ROOT, "data", "reference", "r717_saturation_fine.tsv")

TC = 405.56
PC = 11363391.162815327
RHOC = 13696 * 0.01703052

PRESSURE_POWERS = [2, 3, 4, 5, 6, 7, 8, 10, 12, 14]  # halves
DENSITY_POWERS = [2, 3, 4, 6, 9, 12, 18, 24, 36]  # sixths


def read_grid():
    rows = []
    with open(GRID, encoding="utf-8") as f:
        next(f)
        for line in f:
            x = line.split("\t")
            T = float(x[0]) + 273.15
            rows.append((T, float(x[1]) * 1e5, 1000 / float(x[2]), 1000 / float(x[5])))
    return rows


def lstsq(A, b):
    m, n = len(A), len(A[0])
    A = [r[:] for r in A]
    b = b[:]
    for k in range(n):
        norm = math.sqrt(sum(A[i][k] ** 2 for i in range(k, m)))
        if A[k][k] > 0:
            norm = -norm
        v = [0.0] * m
        v[k] = A[k][k] - norm
        for i in range(k + 1, m):
            v[i] = A[i][k]
        vv = sum(v[i] ** 2 for i in range(k, m))
        for j in range(k, n):
            s = sum(v[i] * A[i][j] for i in range(k, m)) * 2 / vv
            for i in range(k, m):
                A[i][j] -= s * v[i]
        s = sum(v[i] * b[i] for i in range(k, m)) * 2 / vv
        for i in range(k, m):
            b[i] -= s * v[i]
    x = [0.0] * n
    for k in reversed(range(n)):
        x[k] = (b[k] - sum(A[k][j] * x[j] for j in range(k + 1, n))) / A[k][k]
    return x


def fit(rows, exponents, scale, target, weight):
    A, b = [], []
    for row in rows[::2]:
        th = 1 - row[0] / TC
        w = weight(th)
        A.append([w * scale(row[0]) * th ** e for e in exponents])
        b.append(w * target(row))
    x = lstsq(A, b)
    worst = max(
        (abs(sum(scale(row[0]) * c * (1 - row[0] / TC) ** e for c, e in zip(x, exponents)) - target(row)), row[0])
        for row in rows)
    return x, worst


def show(name, powers, x, worst, what):
    print(f"// {what}: largest deviation {worst[0]:.2e} (at {worst[1]:.2f} K)")
    print(f"constexpr int k{name}Powers[{len(powers)}] = {{{', '.join(str(k) for k in powers)}}};")
    print(f"constexpr long double k{name}[{len(x)}] = {{")
    for c in x:
        print(f"    {c!r}L,")
    print("};")


def main():
    rows = read_grid()
    x, w = fit(rows, [k / 2 for k in PRESSURE_POWERS], lambda T: TC / T, lambda r: math.log(r[1] / PC),
               lambda th: 1.0)
    show("Pressure", PRESSURE_POWERS, x, w, "ln(p/p_c)")
    x, w = fit(rows, [k / 6 for k in DENSITY_POWERS], lambda T: 1.0, lambda r: r[2] / RHOC - 1,
               lambda th: th ** -0.5)
    show("Liquid", DENSITY_POWERS, x, w, "ρ′/ρ_c − 1")
    x, w = fit(rows, [k / 6 for k in DENSITY_POWERS], lambda T: 1.0, lambda r: math.log(r[3] / RHOC),
               lambda th: th ** -0.5)
    show("Vapour", DENSITY_POWERS, x, w, "ln(ρ″/ρ_c)")


if __name__ == "__main__":
    main()
