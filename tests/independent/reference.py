#!/usr/bin/env python3
"""Expected values of the tests in this folder.

Everything here is computed from published formulations, or from the
equations of each calculation written out once more, with Python's standard
library only (decimal with 50 digits, fractions for the splines). Nothing is
taken from running the programs. The program's data (the built-in tables and
the four saturation data files) are read as data where a calculation uses
them.

    python3 tests/independent/reference.py

writes, next to this script,

    tables_expected.inc        published values for the built-in tables
    fixed_points_expected.inc  solutions of the iterations, to full precision
    windows_expected.inc       every calculation window with moved inputs
    transport_expected.inc     viscosity and thermal conductivity of ammonia
    two_stage_expected.inc     the two-stage cycle on both vapour models

The build and the tests only read the generated files. Every published
formulation is checked against the verification values of its publication
first (assertions below); every shown text is checked to lie well away from
a rounding boundary of its last digit, so that the last bits of the
program's extended precision cannot change it.
"""

import pathlib
import re
from decimal import ROUND_HALF_UP, Decimal, getcontext
from fractions import Fraction

getcontext().prec = 50
HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent


def D(x):
    """A Decimal from an int, a decimal string or a Fraction."""
    if isinstance(x, Fraction):
        return Decimal(x.numerator) / Decimal(x.denominator)
    return Decimal(x)


def close(a, b, rel):
    return abs(D(a) - D(b)) <= D(rel) * abs(D(b))


# ---------------------------------------------------------------------------
# Elementary functions missing from decimal.

def atan(x):
    x = D(x)
    if x < 0:
        return -atan(-x)
    halvings = 0
    while x > D("0.1"):  # atan x = 2·atan(x / (1 + sqrt(1 + x²)))
        x = x / (1 + (1 + x * x).sqrt())
        halvings += 1
    term, total, k, x2 = x, D(0), 0, x * x
    while abs(term) > D("1e-60"):
        total += term / (2 * k + 1)
        term = -term * x2
        k += 1
    return total * (2 ** halvings)


PI = 4 * atan(D(1))
assert abs(PI - D("3.14159265358979323846264338327950288419716939937510")) < D("1e-48")


# ---------------------------------------------------------------------------
# Output rules of the windows.

def digits_of(v):
    """Exponent of the first significant digit of |v| (v != 0)."""
    return D(abs(v)).adjusted()


def round_significant(v, keep):
    """|v|'s rounding half away from zero to `keep` significant digits, with
    the sign of v; keep may be 0 or negative (then 0 or one unit)."""
    v = D(v)
    e = digits_of(v)
    quantum = D(10) ** (e + 1 - keep)
    return (v / quantum).quantize(D(1), rounding=ROUND_HALF_UP) * quantum


# Smallest relative distance from a rounding boundary that a shown value
# must keep: far above the rounding of extended precision and of a solver's
# last iterate.
MARGIN = D("1e-9")


def check_margin(v, quantum, what):
    frac = abs(D(v)) / quantum
    frac -= frac.to_integral_value(rounding="ROUND_FLOOR")
    distance = abs(frac - D("0.5")) * quantum
    assert distance > MARGIN * abs(D(v)), f"{what}: {v} is too close to a rounding boundary"


def format_fixed(v, precision, decimals, sep, what="value"):
    """The programs' fixed-point output: at most `precision` significant
    digits and exactly `decimals` decimals, rounded half away from zero at
    the tighter of the two limits; scientific when the integer part has
    more digits than `precision`."""
    v = D(v)
    if v == 0:
        text = "0" + ("." + "0" * decimals if decimals > 0 else "")
        return text.replace(".", sep)
    e = digits_of(v)
    assert abs(round_significant(v, precision)).adjusted() + 1 <= precision, f"{what}: scientific notation"
    keep = min(precision, e + 1 + decimals)
    quantum = D(10) ** (e + 1 - keep)
    check_margin(v, quantum, what)
    if keep < 0:
        r = D(0)
    else:
        r = round_significant(v, keep)
    text = f"{abs(r):.{decimals}f}"
    if r != 0 and v < 0:
        text = "-" + text
    return text.replace(".", sep)


def format_general(v, digits, sep, what="value"):
    """The programs' general output: `digits` significant digits, trailing
    zeros dropped, fixed-point while the exponent lies in -5 … digits-1."""
    v = D(v)
    e = digits_of(v)
    check_margin(v, D(10) ** (e + 1 - digits), what)
    r = round_significant(v, digits)
    e = r.adjusted()
    assert -5 <= e < digits, f"{what}: scientific notation"
    mantissa = f"{abs(r):.{max(0, digits - 1 - e)}f}"
    if "." in mantissa:
        mantissa = mantissa.rstrip("0").rstrip(".")
    return (("-" if v < 0 else "") + mantissa).replace(".", sep)


assert format_fixed(D("1450.49"), 5, 2, ",") == "1450,50"
assert format_fixed(D("-0.004"), 5, 2, ".") == "0.00"
assert format_fixed(D("99999.6"), 6, 0, ".") == "100000"
assert format_fixed(D("0.0249999"), 5, 4, ".") == "0.0250"
assert format_general(D("12.3456"), 4, ",") == "12,35"
assert format_general(D("-3.20004"), 4, ".") == "-3.2"


# ---------------------------------------------------------------------------
# Extended (64-bit significand) and reduced (40-bit) binary rounding, for the
# one calculation whose shown result is defined at reduced precision.

def round_bits(x, bits):
    """x (a Fraction) rounded to `bits` significant bits, ties to even."""
    x = Fraction(x)
    if x == 0:
        return x
    sign = -1 if x < 0 else 1
    x = abs(x)
    e = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** e > x:
        e -= 1
    # 2^e <= x < 2^(e+1)
    scaled = x / Fraction(2) ** (e + 1 - bits)
    n = scaled.numerator // scaled.denominator
    rest = scaled - n
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and n % 2 == 1):
        n += 1
    return sign * n * Fraction(2) ** (e + 1 - bits)


def ext(x):
    """The extended-precision value nearest to x (a decimal string or a
    Fraction)."""
    return round_bits(Fraction(x), 64)


def reduced(x):
    return round_bits(Fraction(x), 40)


# frexp: 1/3 = 0.666…·2⁻¹; 0.666…·2⁴⁰ = 733007751850.67 rounds up.
assert reduced(Fraction(1, 3)) == Fraction(733007751851, 2 ** 41)


def exact_decimal(x):
    """The exact decimal expansion of a binary fraction."""
    x = Fraction(x)
    k = 0
    while x.denominator != 1 and k < 200:
        x *= 10
        k += 1
    assert x.denominator == 1
    return str(D(x.numerator).scaleb(-k))


# ---------------------------------------------------------------------------
# The natural cubic spline of the programs' tables: second derivatives zero
# at both ends, the first interval that holds x (at an interior knot the one
# to its left). Exact in rationals.

class NaturalSpline:
    def __init__(self, xs, ys):
        self.x = [Fraction(v) for v in xs]
        self.y = [Fraction(v) for v in ys]
        n = len(self.x) - 1
        h = [self.x[i + 1] - self.x[i] for i in range(n)]
        assert all(v > 0 for v in h)
        m = [Fraction(0)] * (n + 1)
        if n >= 2:
            # Tridiagonal system for m[1] … m[n-1], by elimination.
            diag, rhs, upper = {}, {}, {}
            for i in range(1, n):
                diag[i] = 2 * (h[i - 1] + h[i])
                upper[i] = h[i]
                rhs[i] = 6 * ((self.y[i + 1] - self.y[i]) / h[i] - (self.y[i] - self.y[i - 1]) / h[i - 1])
                if i > 1:
                    f = h[i - 1] / diag[i - 1]
                    diag[i] -= f * upper[i - 1]
                    rhs[i] -= f * rhs[i - 1]
            for i in range(n - 1, 0, -1):
                m[i] = (rhs[i] - (upper[i] * m[i + 1] if i < n - 1 else 0)) / diag[i]
        self.m, self.h = m, h

    def __call__(self, x):
        x = Fraction(x)
        xs, n = self.x, len(self.x) - 1
        assert xs[0] <= x <= xs[n], "outside the table"
        i = 0
        while i < n - 1 and not (xs[i] <= x <= xs[i + 1]):
            i += 1
        t, h, y, m = x - xs[i], self.h[i], self.y, self.m
        return (y[i] + ((y[i + 1] - y[i]) / h - h * (2 * m[i] + m[i + 1]) / 6) * t + m[i] / 2 * t * t
                + (m[i + 1] - m[i]) / (6 * h) * t ** 3)


def spline_at(spline, x):
    """The spline at a Decimal argument, as a Decimal."""
    return D(spline(Fraction(D(x))))


# Through (0, 0), (1, 1), (2, 0): M₁ = −3, so s(½) = ½·(1 + ½) − ⅛·½ = 11/16.
_s = NaturalSpline([0, 1, 2], [0, 1, 0])
assert _s(Fraction(1, 2)) == Fraction(11, 16) and _s(1) == 1
# The natural spline through points of a straight line is the line.
_s = NaturalSpline([0, 1, 3, 4], [1, 3, 7, 9])
assert _s(Fraction(5, 2)) == 6


# ---------------------------------------------------------------------------
# IAPWS-IF97: region 1 (liquid water) and region 4 (saturation pressure).

IF97_REGION1 = [
    (0, -2, "0.14632971213167"), (0, -1, "-0.84548187169114"), (0, 0, "-0.37563603672040e1"),
    (0, 1, "0.33855169168385e1"), (0, 2, "-0.95791963387872"), (0, 3, "0.15772038513228"),
    (0, 4, "-0.16616417199501e-1"), (0, 5, "0.81214629983568e-3"), (1, -9, "0.28319080123804e-3"),
    (1, -7, "-0.60706301565874e-3"), (1, -1, "-0.18990068218419e-1"), (1, 0, "-0.32529748770505e-1"),
    (1, 1, "-0.21841717175414e-1"), (1, 3, "-0.52838357969930e-4"), (2, -3, "-0.47184321073267e-3"),
    (2, 0, "-0.30001780793026e-3"), (2, 1, "0.47661393906987e-4"), (2, 3, "-0.44141845330846e-5"),
    (2, 17, "-0.72694996297594e-15"), (3, -4, "-0.31679644845054e-4"), (3, 0, "-0.28270797985312e-5"),
    (3, 6, "-0.85205128120103e-9"), (4, -5, "-0.22425281908000e-5"), (4, -2, "-0.65171222895601e-6"),
    (4, 10, "-0.14341729937924e-12"), (5, -8, "-0.40516996860117e-6"), (8, -11, "-0.12734301741641e-8"),
    (8, -6, "-0.17424871230634e-9"), (21, -29, "-0.68762131295531e-18"), (23, -31, "0.14478307828521e-19"),
    (29, -38, "0.26335781662795e-22"), (30, -39, "-0.11947622640071e-22"), (31, -40, "0.18228094581404e-23"),
    (32, -41, "-0.93537087292458e-25"),
]
IF97_R = D("0.461526")  # kJ/(kg·K)


def if97_region1(T, p):
    """Specific volume [m³/kg], enthalpy [kJ/kg], cp [kJ/(kg·K)], speed of
    sound [m/s] at T [K] and p [MPa]."""
    T, p = D(T), D(p)
    pi, tau = p / D("16.53"), D(1386) / T
    a, b = D("7.1") - pi, tau - D("1.222")
    g_p = g_pp = g_t = g_tt = g_pt = D(0)
    for I, J, n in IF97_REGION1:
        n = D(n)
        if I:
            g_p -= n * I * a ** (I - 1) * b ** J
        if I >= 2:
            g_pp += n * I * (I - 1) * a ** (I - 2) * b ** J
        if J:
            g_t += n * a ** I * J * b ** (J - 1)
        if J not in (0, 1):
            g_tt += n * a ** I * J * (J - 1) * b ** (J - 2)
        if I and J:
            g_pt -= n * I * a ** (I - 1) * J * b ** (J - 1)
    v = IF97_R * T / p * pi * g_p / 1000
    h = IF97_R * T * tau * g_t
    cp = -IF97_R * tau ** 2 * g_tt
    w = (IF97_R * 1000 * T * g_p ** 2 / ((g_p - tau * g_pt) ** 2 / (tau ** 2 * g_tt) - g_pp)).sqrt()
    return v, h, cp, w


# Verification values of IAPWS-IF97, Table 5: v, h, cp, w.
for (T, p), expected in {
    (300, 3): ("0.100215168e-2", "0.115331273e3", "0.417301218e1", "0.150773921e4"),
    (300, 80): ("0.971180894e-3", "0.184142828e3", "0.401008987e1", "0.163469054e4"),
    (500, 3): ("0.120241800e-2", "0.975542239e3", "0.465580682e1", "0.124071337e4"),
}.items():
    for got, want in zip(if97_region1(T, p), expected):
        assert close(got, want, "1e-8"), (T, p, got, want)

IF97_REGION4 = [None] + [D(x) for x in (
    "0.11670521452767e4", "-0.72421316598537e6", "-0.17073846940092e2", "0.12020824702470e5",
    "-0.32325550322333e7", "0.14915108613530e2", "-0.48232657361591e4", "0.40511340542057e6",
    "-0.23855557567849", "0.65017534844798e3")]


def if97_psat(T):
    """Saturation pressure [MPa] at T [K]."""
    n = IF97_REGION4
    th = D(T) + n[9] / (D(T) - n[10])
    A = th ** 2 + n[1] * th + n[2]
    B = n[3] * th ** 2 + n[4] * th + n[5]
    C = n[6] * th ** 2 + n[7] * th + n[8]
    return (2 * C / (-B + (B * B - 4 * A * C).sqrt())) ** 4


# IAPWS-IF97, Table 35.
for T, want in ((300, "0.353658941e-2"), (500, "0.263889776e1"), (600, "0.123443146e2")):
    assert close(if97_psat(T), want, "1e-8")


# ---------------------------------------------------------------------------
# IAPWS 2008 viscosity of water (without the critical enhancement, which is
# 1 outside the immediate vicinity of the critical point).

VISC_H0 = [D("1.67752"), D("2.20462"), D("0.6366564"), D("-0.241605")]
VISC_H1 = {
    (0, 0): "5.20094e-1", (1, 0): "8.50895e-2", (2, 0): "-1.08374", (3, 0): "-2.89555e-1",
    (0, 1): "2.22531e-1", (1, 1): "9.99115e-1", (2, 1): "1.88797", (3, 1): "1.26613", (5, 1): "1.20573e-1",
    (0, 2): "-2.81378e-1", (1, 2): "-9.06851e-1", (2, 2): "-7.72479e-1", (3, 2): "-4.89837e-1",
    (4, 2): "-2.57040e-1", (0, 3): "1.61913e-1", (1, 3): "2.57399e-1", (0, 4): "-3.25372e-2",
    (3, 4): "6.98452e-2", (4, 5): "8.72102e-3", (3, 6): "-4.35673e-3", (5, 6): "-5.93264e-4",
}


def water_viscosity(T, rho):
    """μ [10⁻⁶ Pa·s] at T [K] and ρ [kg/m³]."""
    Tb, rb = D(T) / D("647.096"), D(rho) / 322
    mu0 = 100 * Tb.sqrt() / sum(VISC_H0[i] / Tb ** i for i in range(4))
    s = sum(D(h) * (1 / Tb - 1) ** i * (rb - 1) ** j for (i, j), h in VISC_H1.items())
    return mu0 * (rb * s).exp()


# IAPWS 2008 (R12-08), Table 4.
for T, rho, want in ((298.15, 998, "889.735100"), (298.15, 1200, "1437.649467"), (373.15, 1000, "307.883622"),
                     (433.15, 1, "14.538324"), (433.15, 1000, "217.685358"), (873.15, 1, "32.619287"),
                     (873.15, 100, "35.802262"), (873.15, 600, "77.430195"), (1173.15, 1, "44.217245"),
                     (1173.15, 100, "47.640433"), (1173.15, 400, "64.154608")):
    assert abs(water_viscosity(D(str(T)), rho) - D(want)) < D("0.0000006"), (T, rho)


# ---------------------------------------------------------------------------
# IAPWS 2011 thermal conductivity of water, λ̄0·λ̄1: the critical
# enhancement λ̄2 is left out, so the conductivity is compared only up to
# 300 °C, where the saturated liquid is still far from the critical point.

COND_L0 = [D(x) for x in ("2.443221e-3", "1.323095e-2", "6.770357e-3", "-3.454586e-3", "4.096266e-4")]
COND_L1 = [[D(x) for x in row] for row in (
    ("1.60397357", "-0.646013523", "0.111443906", "0.102997357", "-0.0504123634", "0.00609859258"),
    ("2.33771842", "-2.78843778", "1.53616167", "-0.463045512", "0.0832827019", "-0.00719201245"),
    ("2.19650529", "-4.54580785", "3.55777244", "-1.40944978", "0.275418278", "-0.0205938816"),
    ("-1.21051378", "1.60812989", "-0.621178141", "0.0716373224", "0", "0"),
    ("-2.7203370", "4.57586331", "-3.18369245", "1.1168348", "-0.19268305", "0.012913842"))]


def water_conductivity(T, rho):
    """λ [W/(m·K)] at T [K] and ρ [kg/m³]."""
    Tb, rb = D(T) / D("647.096"), D(rho) / 322
    l0 = Tb.sqrt() / sum(COND_L0[k] / Tb ** k for k in range(5))
    s = sum(COND_L1[i][j] * (1 / Tb - 1) ** i * (rb - 1) ** j for i in range(5) for j in range(6))
    return l0 * (rb * s).exp() / 1000


# IAPWS 2011 (R15-11), Table 4 (λ̄2 = 0), in mW/(m·K).
for T, rho, want in ((298.15, 0, "18.4341883"), (298.15, 998, "607.712868"), (298.15, 1200, "799.038144"),
                     (873.15, 0, "79.1034659")):
    assert abs(water_conductivity(D(str(T)), rho) * 1000 - D(want)) < D("0.0000006"), (T, rho)


def water_reference(t):
    """Liquid water on the saturation line at t [°C] (the table's states):
    ρ [kg/m³], cp [J/(kg·K)], λ [W/(m·K)], μ [10⁻⁶ Pa·s]."""
    T = D(t) + D("273.15")
    # Region 1 starts at 273.15 K; at 0 °C the pressure of the triple point.
    p = if97_psat(max(T, D("273.16")))
    v, _, cp, _ = if97_region1(T, p)
    rho = 1 / v
    return rho, cp * 1000, water_conductivity(T, rho), water_viscosity(T, rho)


# ---------------------------------------------------------------------------
# Dry air at 101325 Pa.
#   ρ: ideal gas p/(R·T), R = 8.314462618/28.9586 (molar mass of the Lemmon
#      et al. 2000 air mixture); the compressibility at 1 atm (Z ≥ 0.998
#      from -50 °C) is within the tolerance.
#   μ, λ: Lemmon & Jacobsen (2004), dilute-gas terms (the density terms add
#      less than 0.5 % at 1 atm).
#   cp: ideal-gas cp of Lemmon et al. (2000) plus the real-gas part at
#      1 atm from the second virial coefficient (Tsonopoulos correlation,
#      Tc 132.5 K, pc 37.86 bar, ω 0.035): −T·p·B''(T)/M.

AIR_M = D("28.9586")
AIR_R = D("8.314462618") / AIR_M * 1000  # J/(kg·K)
LJ_B = [D("0.431"), D("-0.4623"), D("0.08406"), D("0.005341"), D("-0.00331")]


def air_viscosity(T):
    """η⁰ [10⁻⁶ Pa·s]."""
    l = (D(T) / D("103.3")).ln()
    omega = sum(LJ_B[i] * l ** i for i in range(5)).exp()
    return D("0.0266958") * (AIR_M * D(T)).sqrt() / (D("0.360") ** 2 * omega)


def air_conductivity(T):
    """λ⁰ [mW/(m·K)]."""
    tau = D("132.6312") / D(T)
    return D("1.308") * air_viscosity(T) + D("1.405") * tau ** D("-1.1") - D("1.036") * tau ** D("-0.3")


# Lemmon & Jacobsen (2004), Table V, air at zero density.
assert abs(air_viscosity(100) - D("7.09559")) < D("0.000006")
assert abs(air_viscosity(300) - D("18.5230")) < D("0.00006")
assert abs(air_conductivity(100) - D("9.35902")) < D("0.000006")
assert abs(air_conductivity(300) - D("26.3529")) < D("0.00006")

LEMMON2000_N = [None] + [D(x) for x in (
    "0.6057194e-7", "-0.210274769e-4", "-0.158860716e-3", "-13.841928076", "17.275266575", "-0.195363420e-3",
    "2.490888032", "0.791309509", "0.212236768", "-0.197938904", "25.36365", "16.90741", "87.31279")]


def air_cp0(T):
    """Ideal-gas cp [J/(kg·K)] from −τ²·α⁰_ττ of Lemmon et al. (2000)."""
    N, tau = LEMMON2000_N, D("132.6312") / D(T)
    att = sum(N[i] * (i - 4) * (i - 5) * tau ** (i - 6) for i in range(1, 6))
    att += N[6] * D("0.75") * tau ** D("-0.5") - N[7] / tau ** 2
    for n, c in ((N[8], N[11]), (N[9], N[12])):
        e = (-c * tau).exp()
        att -= n * c * c * e / (1 - e) ** 2
    e = (N[13] * tau).exp()
    att += N[10] * N[13] ** 2 * e * D(2) / 3 / (D(2) / 3 + e) ** 2
    return (1 - tau ** 2 * att) * D("8.31451") / AIR_M * 1000


def air_cp0_rigid_rotor(T):
    """Ideal-gas cp [J/(kg·K)] of N₂, O₂, Ar, CO₂ as rigid rotors with
    harmonic vibrations: a second, simpler estimate to check the first."""
    def einstein(theta):
        x = D(theta) / D(T)
        return x * x * x.exp() / (x.exp() - 1) ** 2
    cp_r = (D("0.78084") * (D("3.5") + einstein(3393.5)) + D("0.20946") * (D("3.5") + einstein(2273.6))
            + D("0.00934") * D("2.5") + D("0.00036") * (D("3.5") + 2 * einstein(960) + einstein(1997) + einstein(3380)))
    m = D("0.78084") * D("28.0134") + D("0.20946") * D("31.9988") + D("0.00934") * D("39.948") + D("0.00036") * D("44.0095")
    return cp_r * D("8.314462618") / m * 1000


for T in (223.15, 300, 473.15):
    assert close(air_cp0(D(str(T))), air_cp0_rigid_rotor(D(str(T))), "0.003")


def air_cp(T):
    Tc, pc, omega = D("132.5"), D("37.86e5"), D("0.035")

    def B(T):
        Tr = T / Tc
        f0 = D("0.1445") - D("0.330") / Tr - D("0.1385") / Tr ** 2 - D("0.0121") / Tr ** 3 - D("0.000607") / Tr ** 8
        f1 = D("0.0637") + D("0.331") / Tr ** 2 - D("0.423") / Tr ** 3 - D("0.008") / Tr ** 8
        return D("8.314462618") * Tc / pc * (f0 + omega * f1)

    h = D("0.001")
    second = (B(T + h) - 2 * B(T) + B(T - h)) / h ** 2
    return air_cp0(T) - T * D(101325) * second / (AIR_M / 1000)


def air_reference(t):
    """ρ [kg/m³], cp [kJ/(kg·K)], λ [10⁻² W/(m·K)], μ [10⁻⁶ Pa·s] at t [°C]."""
    T = D(t) + D("273.15")
    return D(101325) / (AIR_R * T), air_cp(T) / 1000, air_conductivity(T) / 10, air_viscosity(T)


# ---------------------------------------------------------------------------
# Cross-flow exchanger with both fluids unmixed: the temperature efficiency
# P₁ of fluid 1 at NTU₁ and R₁ = C₁/C₂ by the exact series (Mason 1955),
#   P₁ = 1/(R₁N) Σₙ [1 − e^(−N) Σ_{m≤n} Nᵐ/m!]·[1 − e^(−R₁N) Σ_{m≤n} (R₁N)ᵐ/m!].
# The chart's θ = Δt_m/(t₁₁ − t₂₁) = P₁/NTU₁ with R₁ = P₂/P₁.

def crossflow_p1(N, R):
    if R == 0:
        return 1 - (-N).exp()
    a, b = N, R * N
    ea, eb = (-a).exp(), (-b).exp()
    sa = sb = total = D(0)
    ta = tb = D(1)
    n = 0
    while True:
        sa += ta
        sb += tb
        term = (1 - ea * sa) * (1 - eb * sb)
        total += term
        n += 1
        ta, tb = ta * a / n, tb * b / n
        if term < D("1e-40") and n > a + b:
            return total / (R * N)


# R = 1, NTU = 1: P = 0.4762 (the standard tables of ε for this arrangement).
assert abs(crossflow_p1(D(1), D(1)) - D("0.47622")) < D("0.00001")
# The arrangement is symmetric: C₁·P₁ = C₂·P₂ at the same area.
assert abs(crossflow_p1(D(2), D("0.5")) * D("0.5") - crossflow_p1(D(1), D(2))) < D("1e-40")


def crossflow_theta(p1, p2):
    p1, p2 = D(p1), D(p2)
    if p1 == 0 and p2 == 0:
        return D(1)
    if p1 == 0:  # the other fluid's view of the same exchanger
        p1, p2 = p2, p1
    R = p2 / p1
    lo, hi = D(0), D(1)
    while crossflow_p1(hi, R) < p1:
        hi *= 2
    for _ in range(100):
        mid = (lo + hi) / 2
        if crossflow_p1(mid, R) < p1:
            lo = mid
        else:
            hi = mid
    return p1 / ((lo + hi) / 2)


# One fluid at constant temperature: θ is the LMTD ratio P/(−ln(1 − P)).
assert abs(crossflow_theta(D("0.5"), 0) - D("0.5") / D(2).ln()) < D("1e-25")


# ---------------------------------------------------------------------------
# The built-in tables as the program holds them (read as data).

def source(path):
    return (ROOT / path).read_text(encoding="utf-8")


def number(text):
    return Fraction(text.strip().rstrip("L"))


def water_table():
    rows = re.findall(r"\{(\d+), ([\d.]+L?), (\d+L?), ([\d.]+L?), ([\d.]+L?), ([\d.]+L?)\}",
                      source("water/water_table.cpp"))
    assert len(rows) == 38
    return [[number(v) for v in row] for row in rows]


WATER = water_table()
WATER_SPLINE = {c: NaturalSpline([r[0] for r in WATER], [r[c] for r in WATER]) for c in range(1, 5)}


def water_density(t):
    return spline_at(WATER_SPLINE[1], t)


def water_cp(t):
    return spline_at(WATER_SPLINE[2], t)


def water_lambda(t):
    return spline_at(WATER_SPLINE[3], t)


def water_mu(t):  # 10⁻⁶ Pa·s
    return spline_at(WATER_SPLINE[4], t)


def air_table():
    text = source("kalvento/problem8.cpp")
    body = text[text.index("AirTable[kAirColumns][kAirRows] = {"):]
    body = body[:body.index("};")]
    columns = re.findall(r"\{([^{}]*)\}", body)
    assert len(columns) == 5
    table = [[number(v) for v in c.split(",") if v.strip()] for c in columns]
    assert all(len(c) == 21 for c in table)
    return table


AIR = air_table()
AIR_SPLINE = {c: NaturalSpline(AIR[0], AIR[c]) for c in range(1, 5)}


def crossflow_table():
    rows = re.findall(r"\{(0\.\dL|1\.0L), ([^{}]*)\}", source("kalvento/problem3.cpp"))
    assert len(rows) == 11
    columns = [[] for _ in range(11)]
    for row in rows:
        values = [number(v) for v in row[1].split(",")]
        assert len(values) == 11
        for j, v in enumerate(values):
            columns[j].append(v)
    return [NaturalSpline([Fraction(i, 10) for i in range(11)], c) for c in columns]


CROSSFLOW_SPLINE = crossflow_table()


def bend_table():
    rows = re.findall(r"\{(\d\.\d\dL), ([\d.]+L), ([\d.]+L), ([\d.]+L)\}", source("kalvento/problem4.cpp"))
    assert len(rows) == 4
    return [[number(v) for v in row] for row in rows]


BEND = bend_table()
BEND_SPLINE = {c: NaturalSpline([r[0] for r in BEND], [r[c] for r in BEND]) for c in range(1, 4)}


# ---------------------------------------------------------------------------
# Saturation tables of ammonia (the data files), and the lookups the
# windows make: a natural spline through the 42 rows of one column against
# its key column, times the column's scale.

SAT_FILES = {1: "r717_ol.dat", 2: "r717_ov.dat", 3: "r717_l.dat", 4: "r717_v.dat"}


def sat_table(number_):
    rows = [line.split("\t") for line in (ROOT / "data" / SAT_FILES[number_]).read_text().splitlines() if line.strip()]
    assert len(rows) == 42
    return [[Fraction(v) for v in row] for row in rows]


SAT = {k: sat_table(k) for k in SAT_FILES}
_sat_splines = {}


def sat(table, value_column, x, key_column=1, scale=1):
    key = (table, key_column, value_column)
    if key not in _sat_splines:
        rows = SAT[table]
        _sat_splines[key] = NaturalSpline([r[key_column - 1] for r in rows], [r[value_column - 1] for r in rows])
    return spline_at(_sat_splines[key], x) * D(scale)


def sat_pressure(t):  # Pa
    return sat(1, 2, t, scale=100000)


def sat_temperature(bar):  # °C
    return sat(1, 1, bar, key_column=2)


def liquid_volume(t):  # m³/kg
    return sat(1, 3, t, scale="0.001")


def liquid_enthalpy(t):  # J/kg
    return sat(1, 4, t, scale=1000)


def liquid_entropy(t):
    return sat(1, 5, t, scale=1000)


def vapour_volume(t):
    return sat(2, 3, t, scale="0.001")


def vapour_enthalpy(t):
    return sat(2, 4, t, scale=1000)


def vapour_entropy(t):
    return sat(2, 5, t, scale=1000)


def latent_heat(t):
    return vapour_enthalpy(t) - liquid_enthalpy(t)


# ---------------------------------------------------------------------------
# The superheated vapour model (ammonia/program_model.h): its equation of
# state, energy and entropy, written out from the header's formulas.

TC, RHOC = D("405.55"), D("235.018")
PI_FACTOR = D("8.85112409275978e-08")
R_GAS, ENERGY_SCALE, ZC = D("488.16"), D("197973.288"), D("0.242826")
EOS_ROWS = [(D(a), D(b), D(c), D(e)) for a, b, c, e in (
    ("20.5909", "20.5909", "0", "8"), ("-61.90385", "32.658314", "-120.619846", "-4"),
    ("72.598622", "-163.56154", "405.327893", "0"), ("-25.11686", "181.340885", "-516.969876", "0"),
    ("-28.123279", "-51.779487", "299.046792", "0"), ("37.233628", "-33.637855", "-64.58894", "0"),
    ("-17.336289", "25.818398", "0", "0"), ("3.057128", "-4", "0", "0"))]


def eos_polynomial(tau, pi, as_doubles=True):
    """s₀ … s₈; rounded to double as the model holds them, or exact (the
    discharge solve below needs a smooth function of τ; the rounding moves
    its solution by about 1e-16)."""
    s = [-5 * pi]
    for a, b, c, e in EOS_ROWS:
        s.append(a + b * (tau - 1) + c * (tau - 1) ** 2 / tau + e * pi)
    return [D(float(v)) for v in s] if as_doubles else s


def poly(s, x):
    total = D(0)
    for c in reversed(s):
        total = total * x + c
    return total


def poly_slope(s, x):
    total = D(0)
    for i in range(len(s) - 1, 0, -1):
        total = total * x + i * s[i]
    return total


def smallest_root(s, steps=20000):
    """The smallest root of Σ sᵢ·δⁱ in (0, 1): the first sign change on a
    fine grid, then bisection and Newton to the full 50 digits."""
    prev = poly(s, D(0))
    for k in range(1, steps + 1):
        x = D(k) / steps
        v = poly(s, x)
        if v == 0:
            return x
        if (v > 0) != (prev > 0):
            lo, hi = D(k - 1) / steps, x
            break
        prev = v
    else:
        raise AssertionError("no root in (0, 1)")
    f_lo = poly(s, lo)
    for _ in range(60):
        mid = (lo + hi) / 2
        if (poly(s, mid) > 0) == (f_lo > 0):
            lo = mid
        else:
            hi = mid
    x = (lo + hi) / 2
    for _ in range(10):
        x -= poly(s, x) / poly_slope(s, x)
    assert abs(poly(s, x)) < D("1e-40")
    return x


def term_a(delta):
    return D("7.841928") * (delta ** 3 / 3 - D("1.315") * delta ** 2 + D("1.494") * delta)


def term_b(delta):
    return (D("1.822851") * delta ** 2 - D("3.186056") * delta - D("0.141627") * delta ** 3
            - D("0.270423") * delta ** 4 + D("0.048565") * delta ** 5)


def superheated_density(T, p):
    return smallest_root(eos_polynomial(D(T) / TC, D(p) * PI_FACTOR)) * RHOC


def entropy_at(T, tau, delta):
    theta = T / 100
    bracket = term_b(delta) - delta.ln() + D("0.5") * (1 - 1 / (tau * tau)) * term_a(delta)
    return (R_GAS * bracket + D("6557.278") / theta + D("2947.182") * T.ln() - D("3806.001") / theta ** 2
            - D("17241.131") + D("2436.6"))


def superheated_entropy(T, rho):
    return entropy_at(D(T), D(T) / TC, D(rho) / RHOC)


def superheated_energy(T, rho):
    T, delta = D(T), D(rho) / RHOC
    tau, g = T / TC, 1 - delta
    series = g + g ** 2 / 2 + g ** 3 / 3 + g ** 4 / 4 + g ** 5 / 5
    residual = (series - ZC * (1 - g ** 5) * g / delta
                + D("0.008101") * (g ** 4 - g ** 2 / 2 + (1 + 4 * g * g).ln() / 8)
                + D("0.028541") * (g ** 5 / 5 - g ** 3 / 12 + g / 16 - atan(2 * g) / 32)
                + term_b(delta) + term_a(delta) * (1 - 1 / tau))
    theta = T / 100
    ideal = D("294718.2") * theta - D("655727.8") * T.ln() - D("761200.2") / theta
    return ENERGY_SCALE * residual + ideal + D("4224038.9") + D("78500")


def superheated_enthalpy(T, p, rho):
    return superheated_energy(T, rho) + D(p) / D(rho)


def discharge_state(T1, p0, pk):
    """The compressor outlet: (τ, δ) with the equation of state at the
    condensing pressure and the entropy of the suction state. The entropy
    along the vapour root δ(τ) is bisected in τ, then Newton's method on
    the two equations gives the full precision. Returns T₂, ρ₂, h₂."""
    rho1 = superheated_density(T1, p0)
    s1 = superheated_entropy(T1, rho1)
    pi_k = D(float(D(pk) * PI_FACTOR))  # the model holds πk as a double

    def residuals(tau, delta):
        return poly(eos_polynomial(tau, pi_k, False), delta), entropy_at(TC * tau, tau, delta) - s1

    def entropy_excess(tau):
        return entropy_at(TC * tau, tau, smallest_root(eos_polynomial(tau, pi_k, False), 2000)) - s1

    # From the suction temperature up to the first τ at which the condensing
    # pressure has a vapour root.
    lo, hi = D(T1) / TC, D("1.6")
    while True:
        try:
            below = entropy_excess(lo)
            break
        except AssertionError:
            lo += D("0.01")
    assert below < 0 < entropy_excess(hi)
    for _ in range(45):
        mid = (lo + hi) / 2
        if entropy_excess(mid) < 0:
            lo = mid
        else:
            hi = mid
    tau = (lo + hi) / 2
    delta = smallest_root(eos_polynomial(tau, pi_k, False))
    h = D("1e-20")
    for _ in range(60):
        f1, f2 = residuals(tau, delta)
        a11, a21 = [(x - y) / h for x, y in zip(residuals(tau + h, delta), (f1, f2))]
        a12, a22 = [(x - y) / h for x, y in zip(residuals(tau, delta + h), (f1, f2))]
        det = a11 * a22 - a12 * a21
        dtau = (f1 * a22 - f2 * a12) / det
        ddelta = (a11 * f2 - a21 * f1) / det
        tau, delta = tau - dtau, delta - ddelta
        if abs(dtau) + abs(ddelta) < D("1e-28"):
            break
    else:
        raise AssertionError("discharge state not found")
    f1, f2 = residuals(tau, delta)
    assert abs(f1) < D("1e-25") and abs(f2) < D("1e-20")
    # The root of the equation of state must be the vapour root at τ₂.
    assert abs(smallest_root(eos_polynomial(tau, pi_k, False)) - delta) < D("1e-25")
    T2, rho2 = TC * tau, RHOC * delta
    return T2, rho2, superheated_enthalpy(T2, pk, rho2)


# ---------------------------------------------------------------------------
# Problem 10's moist air.

def humidity_ratio(t, phi):
    t, phi = D(t), D(phi)
    ps = D("610.7") * (t / (D("0.000263247") * t * t + (D("0.13105") * t + D("31.6639"))) * D(10).ln()).exp()
    return D("0.622") * phi * ps / (D(101325) - phi * ps)


def humid_enthalpy(t, phi):
    return humidity_ratio(t, phi) * (2500 + D("1.93") * D(t)) + D("1.006") * D(t)


def bisect_outlet(a, b, residual):
    """Problem 10's bisection as specified: bracket, midpoint, residuals,
    width and tolerance stored at 40 significant bits; the midpoint's sum in
    extended precision. Stops on a width below 0.01, a residual below 0.01
    in magnitude, or a bracket that cannot be halved. Returns the last
    midpoint (exact) and the number of midpoints."""
    eps = reduced(ext("0.01"))
    a, b = reduced(a), reduced(b)
    fa, fb = residual(a), residual(b)
    assert fa * fb < 0
    steps = 0
    while True:
        m = reduced(ext(a + b) / 2)
        fm = residual(m)
        steps += 1
        # Neither the sign nor the comparison with the tolerance may be
        # in doubt at the precision of the program.
        assert abs(abs(fm) - D(eps)) > D("1e-9") and abs(fm) > D("1e-12")
        stuck = m in (a, b)
        if fm * fa < 0:
            b = m
        else:
            a, fa = m, fm
        width = reduced(abs(b - a))
        if width < eps or abs(fm) < D(eps) or stuck:
            return m, steps


# ---------------------------------------------------------------------------
# Generated C++ text.

def ld(x, digits=25):
    """A long double literal of x with `digits` significant digits."""
    x = D(x)
    if x == 0:
        return "0.0L"
    return f"{x:.{digits - 1}e}L"


def cstr(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


HEADER = """// Generated by tests/independent/reference.py: do not edit; run the script
// again after a change of a table or of an equation it writes out.
"""


# ---------------------------------------------------------------------------
# 1. The built-in tables against published values.

def tables_inc():
    out = [HEADER]
    out.append("// Liquid water on the saturation line: t [°C], ρ [kg/m³], cp [J/(kg·K)], λ [W/(m·K)],\n"
               "// μ [10⁻⁶ Pa·s]; IAPWS-IF97 region 1 at the region-4 saturation pressure, IAPWS 2008\n"
               "// viscosity, IAPWS 2011 conductivity. At the table's knots and halfway between them.")
    out.append("constexpr WaterReference kWaterReference[] = {")
    for t in range(0, 341, 5):
        rho, cp, lam, mu = water_reference(t)
        out.append(f"    {{{ld(t, 4)}, {ld(rho)}, {ld(cp)}, {ld(lam)}, {ld(mu)}}},")
    out.append("};\n")

    out.append("// Dry air at 101325 Pa: t [°C], ρ [kg/m³], cp [kJ/(kg·K)], λ [10⁻² W/(m·K)], μ [10⁻⁶ Pa·s]\n"
               "// (ideal gas; Lemmon et al. 2000 cp with the second-virial part at 1 atm; Lemmon &\n"
               "// Jacobsen 2004 dilute-gas λ and μ). At the table's knots and halfway between them.")
    out.append("constexpr AirReference kAirReference[] = {")
    knots = [Fraction(v) for v in AIR[0]]
    points = sorted(set(knots) | {(knots[i] + knots[i + 1]) / 2 for i in range(len(knots) - 1)})
    for t in points:
        rho, cp, lam, mu = air_reference(D(t))
        out.append(f"    {{{ld(D(t), 4)}, {ld(rho)}, {ld(cp)}, {ld(lam)}, {ld(mu)}}},")
    out.append("};\n")

    out.append("// Cross-flow exchanger, both fluids unmixed: θ = P₁/NTU₁ at (P₁, P₂) every 0.05 from 0 to 0.9.")
    out.append("constexpr CrossFlowReference kCrossFlowReference[] = {")
    for i in range(19):
        for j in range(19):
            p1, p2 = D(i) / 20, D(j) / 20
            out.append(f"    {{{ld(p1, 3)}, {ld(p2, 3)}, {ld(crossflow_theta(p1, p2))}}},")
    out.append("};\n")
    return "\n".join(out)


# ---------------------------------------------------------------------------
# 2. Fixed points of the iterations.

def heat_flux_iteration(r, dtheta, stop):
    """Problem 6's iteration q' = q − f(q)/g(q) from q = 10000, with the
    residual f = 1/(37.72·q^0.6) + q·r − Δθ and the divisor
    g = 1/(37.72·q^1.6) + r, until a step is below `stop`. Returns the last
    q and the sizes of the steps."""
    r, dtheta = D(r), D(dtheta)
    q, steps = D(10000), []
    while True:
        f = 1 / (D("37.72") * q ** D("0.6")) + q * r - dtheta
        g = 1 / (D("37.72") * q ** D("1.6")) + r
        nxt = q - f / g
        steps.append(abs(nxt - q))
        q = nxt
        assert q > 0 and len(steps) < 200
        if steps[-1] < D(stop):
            return q, steps


def heat_flux_root(r, dtheta):
    """The point the iteration settles on, to full precision: a zero of the
    residual. The program's steps stop below 1e-8 and none of them may grow
    (a growing step is reported as a diverging process)."""
    _, steps = heat_flux_iteration(r, dtheta, "1e-8")
    assert all(steps[i] <= min(steps[:i]) for i in range(1, len(steps)))
    q, _ = heat_flux_iteration(r, dtheta, "1e-40")
    assert abs(1 / (D("37.72") * q ** D("0.6")) + q * D(r) - D(dtheta)) < D("1e-40")
    return q


HEAT_FLUX_CASES = [  # r [m²·K/W], Δθ [K]
    ("0.000823", "7.5"),
    ("0.00215", "3.25"),
    ("0.000179", "12"),
]

DENSITY_CASES = [  # T [K], p [Pa]: dilute to dense vapour
    ("213.15", "20000"),
    ("300.65", "350000"),
    ("358.15", "1250000"),
    ("423.15", "6800000"),
    ("443.15", "9750000"),
]

DISCHARGE_CASES = [  # T₁ [K], p₀ [Pa], p_k [Pa]
    ("248.15", "151500", "1350000"),
    ("268.65", "291000", "1168000"),
    ("228.15", "54560", "1555000"),
]

BISECTION_CASES = [  # t₁ [°C], φ₁, φ₂, t_w [°C]: heated and cooled air
    ("18", "0.55", "0.95", "27.5"),
    ("22.5", "0.8", "0.9", "35"),
    ("36", "0.35", "0.85", "29"),
    ("31", "0.3", "0.6", "24"),
]


def bisection_case(t1, phi1, phi2, tw):
    t1x, twx = ext(t1), ext(tw)  # the inputs as the handler holds them
    phi1, phi2 = D(phi1), D(phi2)
    hs, xs = humid_enthalpy(D(twx), 1), humidity_ratio(D(twx), 1)
    h1, x1 = humid_enthalpy(D(t1x), phi1), humidity_ratio(D(t1x), phi1)
    assert h1 < hs
    if t1x < twx:
        K1 = (h1 - hs) / (x1 - xs)
        residual = lambda t: (humid_enthalpy(D(t), phi2) - hs) / (humidity_ratio(D(t), phi2) - xs) - K1
        a, b = t1x, twx
    else:
        K2 = (h1 - hs) / (D(t1x) - D(twx))
        residual = lambda t: (humid_enthalpy(D(t), phi2) - hs) / (D(t) - D(twx)) - K2
        a, b = ext(twx + ext("0.01")), t1x
    return bisect_outlet(a, b, residual)


def fixed_points_inc():
    out = [HEADER]
    out.append("// Problem 6: r [m²·K/W], Δθ [K]; the heat flux q [W/m²] after the step that\n"
               "// falls below 1e-8, the number of steps, and the root of\n"
               "// 1/(37.72·q^0.6) + q·r = Δθ that the steps approach.")
    out.append("constexpr HeatFluxCase kHeatFluxCases[] = {")
    for r, dtheta in HEAT_FLUX_CASES:
        q, steps = heat_flux_iteration(r, dtheta, "1e-8")
        assert all(abs(D(x) - D("1e-8")) > D("1e-12") for x in steps)  # no step in doubt
        out.append(f"    {{{r}L, {dtheta}L, {ld(q)}, {len(steps)}, {ld(heat_flux_root(r, dtheta))}}},")
    out.append("};\n")

    out.append("// The superheated vapour density [kg/m³]: the smallest root in (0, 1) of the\n"
               "// equation of state's polynomial in δ (coefficients held as doubles), times ρc.")
    out.append("constexpr DensityCase kDensityCases[] = {")
    for T, p in DENSITY_CASES:
        out.append(f"    {{{T}L, {p}L, {ld(superheated_density(D(T), D(p)))}}},")
    out.append("};\n")

    out.append("// The discharge state of isentropic compression from (T₁, p₀) to p_k:\n"
               "// T₂ [K], ρ₂ [kg/m³], h₂ [J/kg].")
    out.append("constexpr DischargeCase kDischargeCases[] = {")
    for T1, p0, pk in DISCHARGE_CASES:
        T2, rho2, h2 = discharge_state(D(T1), D(p0), D(pk))
        out.append(f"    {{{T1}L, {p0}L, {pk}L, {ld(T2)}, {ld(rho2)}, {ld(h2)}}},")
    out.append("};\n")

    out.append("// Problem 10's bisection: the outlet temperature (the last midpoint, exact:\n"
               "// 40 significant bits) and the number of midpoints.")
    out.append("constexpr BisectionCase kBisectionCases[] = {")
    for t1, phi1, phi2, tw in BISECTION_CASES:
        m, steps = bisection_case(t1, phi1, phi2, tw)
        out.append(f"    {{{t1}L, {phi1}L, {phi2}L, {tw}L, {exact_decimal(m)}L, {steps}}},")
    out.append("};\n")
    return "\n".join(out)


# ---------------------------------------------------------------------------
# 3. Every calculation window with its inputs moved.
#
# Each case: the window, the decimal separator, what is typed and clicked,
# and every text the press must show. The handlers are written out below
# from each window's formulas.

def kalvento_power(base, exponent):
    base, exponent = D(base), D(exponent)
    if base == 0:
        return D(0)
    if exponent == 0:
        return D(1)
    return (exponent * base.ln()).exp()


class Case:
    def __init__(self, window, inputs, clicks=(), sep=","):
        self.window, self.sep = window, sep
        self.inputs = dict(inputs)
        self.clicks = list(clicks)
        self.shown = []

    def value(self, name):
        return D(self.inputs[name].replace(self.sep, "."))

    def show(self, control, v, precision, decimals):
        self.shown.append((control, format_fixed(v, precision, decimals, self.sep, f"{self.window} {control}")))


def problem1(c):
    dz, s = c.value("Edit1") / 1000, c.value("Edit2") / 1000
    lam, ap, aw = c.value("Edit3"), c.value("Edit4"), c.value("Edit5")
    rf, dtm, q = c.value("Edit6") / 10000, c.value("Edit7"), c.value("Edit8") * 1000
    dw = dz - 2 * s
    kl = PI / ((dz / dw).ln() / (2 * lam) + 1 / (ap * dz) + rf / dw + 1 / (aw * dw))
    c.show("Label4", kl, 5, 1)
    c.show("Label8", kl / (PI * dz), 5, 1)
    c.show("Label10", q / (kl * dtm), 5, 1)


def problem2(c):
    q, tw1, dtw, tk, k = (c.value(f"Edit{i}") for i in range(1, 6))
    q *= 1000
    inlet, outlet = tk - tw1, tk - (tw1 + dtw)
    dtm = (inlet - outlet) / (inlet / outlet).ln()
    c.show("Label4", dtm, 5, 2)
    c.show("Label8", q / (k * dtm), 5, 2)


def crossflow_chart(p1, p2):
    """θ from the chart: the spline along P₁ within a column, linear between
    the columns of the neighbouring tenths of P₂."""
    hundredths = int(100 * p2)
    assert abs(100 * p2 - hundredths) > D("1e-6") and abs(100 * p2 - hundredths - 1) > D("1e-6")
    if hundredths % 10 == 0:
        return spline_at(CROSSFLOW_SPLINE[hundredths // 10], p1)
    m = hundredths // 10
    a, b = spline_at(CROSSFLOW_SPLINE[m], p1), spline_at(CROSSFLOW_SPLINE[m + 1], p1)
    return a - (a - b) * (p2 - D(m) / 10) * 10


def problem3(c):
    t11, t12, t21, t22, k, q = (c.value(f"Edit{i}") for i in range(1, 7))
    q *= 1000
    p1, p2 = (t11 - t12) / (t11 - t21), (t22 - t21) / (t11 - t21)
    assert 0 < p1 < 1 and 0 < p2 < 1
    dtm = (t11 - t21) * crossflow_chart(p1, p2)
    c.show("Label10", dtm, 5, 2)
    c.show("Label11", q / (k * dtm), 5, 2)


def water_reynolds(w, d, t):
    return w * d / (water_mu(t) / 10 ** 6 / water_density(t))


def problem4(c):
    column = 1 if "RadioButton1" in c.clicks else 3 if "RadioButton3" in c.clicks else 2
    v, t, d, length, bends, radius = (c.value(f"Edit{i}") for i in range(1, 7))
    d, radius = d / 1000, radius / 1000
    assert 0 <= t <= 200
    rho = water_density(t)
    re = water_reynolds(v, d, t)
    lam = 64 / re if re < 2320 else D("0.3164") * re ** D("-0.25") if re < 100000 else \
        D("0.0032") + D("0.221") * re ** D("-0.237")
    ratio = radius / d
    assert D("0.75") <= ratio <= 2
    zeta = spline_at(BEND_SPLINE[column], ratio)
    straight = v * v * lam * D("0.5") * length * rho / d
    bend = v * v * zeta * D("0.5") * rho
    c.show("Label4", straight / 1000, 5, 2)
    c.show("Label8", bend / 1000, 5, 2)
    c.show("Label13", (bends * bend + straight) / 1000, 5, 2)


def problem5(c):
    n = D("0.4") if "RadioButton4" in c.clicks else D("0.3")
    vh, t, d, length, k = (c.value(f"Edit{i}") for i in range(1, 6))
    v, d, k = vh / 3600, d / 1000, k / 1000
    assert length / d > 60
    velocity = 4 * v / (PI * d * d)
    c.show("Label4", velocity, 5, 2)
    re = water_reynolds(velocity, d, t)
    c.show("Label8", re, 6, 0)
    assert re >= 10000
    eps = k / d
    re1 = D("26.9") / eps ** D("1.143")
    re2 = (D("271.6") - D("165.985638") * eps.ln()) / eps
    if re > re2:
        lam = 1 / (2 * (D("3.7") / eps).log10()) ** 2
    elif re > re1:
        lam = D("1.42") / (re / eps).log10() ** 2
    else:
        lam = D("0.3162") / re ** D("0.25")
    assert re1 < re <= re2  # the case is meant for the transitional law
    c.show("Label6", lam, 6, 3)
    mu, rho, cp, cond = water_mu(t) / 10 ** 6, water_density(t), water_cp(t), water_lambda(t)
    pr = mu * cp / cond
    nu = D("0.023") * re ** D("0.8") * pr ** n
    c.show("Label10", nu * cond / d, 6, 1)
    c.show("Label13", velocity * velocity * lam * D("0.5") * length * rho / d / 1000, 6, 1)


def problem6(c):
    t0, ts, alpha_s, lam, dw, s = (c.value(f"Edit{i}") for i in range(1, 7))
    dw = dw / 1000
    dz = s * 2 * D("0.001") + dw
    dtheta = ts - t0
    r = dz * (dz / dw).ln() / (2 * lam) + dz / (alpha_s * dw)
    q = heat_flux_root(r, dtheta)
    c.show("Label8", D("37.72") * q ** D("0.4"), 5, 1)
    c.show("Label4", q / dtheta, 5, 1)


def problem7(c):
    t0, n, d, length = c.value("Edit1"), c.value("Edit2"), c.value("Edit3") / 1000, c.value("Edit4")
    bends, G, R = c.value("Edit5"), c.value("Edit6"), c.value("Edit7") / 1000
    assert n >= D("3.5")
    r = latent_heat(t0)
    rho_l, rho_v = 1 / liquid_volume(t0), 1 / vapour_volume(t0)
    mu_l, mu_v = sat(3, 4, t0, scale="1e-6"), sat(4, 8, t0, scale="1e-6")
    x = 1 / n
    C = D("0.037") * t0 * t0 - D("5.195") * t0 + D("739.2")
    dt = C * d * kalvento_power(x / length, D("0.5"))
    c.show("Label4", dt, 5, 2)
    c.show("Label8", r * G * x / (4 * dt * length / d), 6, 0)
    re_v, re_l = G * d / mu_v, G * d / mu_l
    assert re_v >= 940 and re_l >= 940  # both turbulent
    lam_v = D("0.0032") + D("0.221") * kalvento_power(re_v, D("-0.237"))
    w_v = G / rho_v
    dp_v = lam_v * length * rho_v * w_v * w_v / (2 * d)
    g = lambda re: D("0.43429") * (D("5.74") / kalvento_power(re, D("0.9"))).ln()
    Y = rho_v / rho_l * (g(re_v) / g(re_l)) ** 2

    def F(xi):
        return (D("-0.75") * kalvento_power(1 - xi, D("1.333")) * (Y + 2 * xi * (1 - Y))
                - D("0.643") * (1 - Y) * kalvento_power(1 - xi, D("2.333")) + D("0.305") * kalvento_power(xi, D("3.277")))

    dp_s = (F(x) - F(D(0))) / x * dp_v
    c.show("Label18", dp_s / 1000, 5, 2)
    k = R / d
    assert D("0.75") <= k <= 2
    zeta = kalvento_power(k, D("-1.96716")) * (D("0.18724") * k + D("0.23813"))
    dp_vb = zeta * G * G / (2 * rho_v)
    Bb = 1 + D("0.82") * (180 / (360 * k)) ** 2
    xi = D("0.125")
    local = (Y + 2 * Bb * xi * (1 - Y)) * kalvento_power(1 - xi, D("0.333")) + kalvento_power(xi, D("2.277"))
    dp_b = local * dp_vb
    c.show("Label19", dp_b / 1000, 5, 2)
    c.show("Label20", (bends * dp_b + dp_s) / 1000, 5, 2)


def problem8_passes(inputs, stop=D("0.001")):
    """The passes of Problem 8 until the mean air temperature changes by less
    than `stop`: α, the bypass factor, t₂, the number of passes and the last
    change of the mean temperature."""
    in_line, sl, sq, velocity, z, A, V, d, t1, tw = inputs
    cz = D(1) if z >= 10 else kalvento_power(D("0.1") * z, D("0.12"))
    if in_line:
        g = (sl / d - 1) / ((sl / d) ** 2 + 4 * (sq / d) ** 2 - 1).sqrt()
        C = (D("0.55101") * kalvento_power(sl / d, D("9.8464")) * kalvento_power(sq / d, D("-9.8979"))
             * kalvento_power(sl / sq, D("-9.8556")) * kalvento_power(g, D("0.06456")))
    else:
        C = (D("0.19086") * kalvento_power(sl / d, D("33.49")) * kalvento_power(sq / d, D("-33.328"))
             * kalvento_power(sl / sq, D("-33.508")) * kalvento_power(1 - d / sl, D("-0.14293")))
    tm = (tw + t1) * D("0.5")
    for passes in range(1, 1001):
        assert -50 <= tm <= 200
        previous = tm
        lam = spline_at(AIR_SPLINE[3], tm) * D("0.01")
        rho = spline_at(AIR_SPLINE[1], tm)
        mu = spline_at(AIR_SPLINE[4], tm) * D("1e-6")
        cp = spline_at(AIR_SPLINE[2], tm) * 1000
        re = velocity * d * rho / mu
        alpha = (kalvento_power(mu * cp / lam, D(1) / 3) * kalvento_power(re, D("0.63352")) * lam * C * cz / d)
        bf = (-alpha * A / (cp * rho * V)).exp()
        t2 = tw + bf * (t1 - tw)
        tm = (t2 + t1) * D("0.5")
        change = abs(tm - previous)
        if change < stop:
            return alpha, bf, t2, passes, change
    raise AssertionError("no fixed point")


def problem8(c):
    in_line = "RadioButton1" in c.clicks
    sl, sq = c.value("Edit1") / 1000, c.value("Edit2") / 1000
    velocity, z, A, V = c.value("Edit3"), c.value("Edit4"), c.value("Edit5"), c.value("Edit6")
    d, t1, tw = c.value("Edit7") / 1000, c.value("Edit8"), c.value("Edit9")
    inputs = (in_line, sl, sq, velocity, z, A, V, d, t1, tw)
    alpha, bf, t2, passes, change = problem8_passes(inputs)
    # The stopping pass is not in doubt at the program's precision.
    assert abs(change - D("0.001")) > D("1e-9")
    c.show("Label4", alpha, 5, 2)
    c.show("Label8", bf, 5, 4)
    c.show("Label16", t2, 5, 2)
    return passes


def problem9(c):
    delta, tp, dw, s, t0, ts, aa, aw, A, V = (c.value(f"Edit{i}") for i in range(1, 11))
    delta, dw = delta / 1000, dw / 1000
    dz = s * 2 * D("0.001") + dw
    dl = delta * 2 + dz
    m = water_density(tp) * V
    W = water_cp(tp) * m
    tau1 = ((tp - ts) / (0 - ts)).ln() * W / (aw * 3600 * A)
    c.show("Label4", tau1, 5, 2)
    B = (dz / dw).ln() * D("1.75") * D("0.02") + D("3.5") / (aa * dw)
    Dd = B * dz
    E = ((dl / dz).ln() + B) * dl
    ql = ((0 - ts) * 2090 + 333000) * 900
    tau2 = ql * ((E - dl * D("0.5")) * dl * D("0.5") - (Dd - dz * D("0.5")) * dz * D("0.5")) / ((0 - t0) * 25200)
    c.show("Label8", tau2, 6, 2)
    c.show("Label14", tau1 + tau2, 6, 2)


def problem10(c):
    t1, tw = (c.inputs[e].replace(c.sep, ".") for e in ("Edit1", "Edit4"))
    phi1, phi2 = c.value("Edit2") / 100, c.value("Edit3") / 100
    m, _ = bisection_case(t1, phi1, phi2, tw)
    t1d, twd, t2 = D(ext(t1)), D(ext(tw)), D(m)
    hs, h1 = humid_enthalpy(twd, 1), humid_enthalpy(t1d, phi1)
    c.show("Label7", t2, 5, 2)
    dtm = (t2 - t1d) / ((twd - t1d) / (twd - t2)).ln()
    h2 = humid_enthalpy(t2, phi2)
    dhm = (h2 - h1) / ((hs - h1) / (hs - h2)).ln()
    c.show("Label4", dhm / abs(dtm), 5, 2)


def vapour_volume_decimals(v):
    return 0 if v > 1000 else 1 if v > 100 else 2 if v > 10 else 3


def vapour_density_decimals(rho):
    return 3 if rho < 10 else 2 if rho < 100 else 1


def saturated_thermo(c):
    if "RadioButton2" in c.clicks:  # by pressure
        bar = c.value("Edit2")
        assert D("0.109") <= bar <= D("112.98")
        t = sat_temperature(bar)
        c.show("Edit1", t, 4, 2)
    else:
        t = c.value("Edit1")
        assert -70 <= t <= 132
        bar = sat_pressure(t) / 100000
        c.show("Edit2", bar, 5, 3)
    dec = 3 if bar < 10 else 2
    v1, v2 = liquid_volume(t), vapour_volume(t)
    c.show("Label2", bar, 5, dec)
    c.show("Label4", t, 5, 1)
    c.show("Label6", v1 * 1000, 4, 3)
    c.show("Label8", 1 / v1, 6, 2)
    c.show("Label10", liquid_enthalpy(t) / 1000, 6, 2)
    c.show("Label12", liquid_entropy(t) / 1000, 5, 3)
    c.show("Label14", latent_heat(t) / 1000, 6, 1)
    c.show("Label18", t, 5, 1)
    c.show("Label20", bar, 5, dec)
    c.show("Label22", v2 * 1000, 5, vapour_volume_decimals(v2 * 1000))
    c.show("Label24", 1 / v2, 5, vapour_density_decimals(1 / v2))
    c.show("Label26", vapour_enthalpy(t) / 1000, 5, 1)
    c.show("Label28", latent_heat(t) / 1000, 6, 1)
    c.show("Label30", vapour_entropy(t) / 1000, 5, 3)


def saturated_transport(c):
    # The window holds t and p as doubles: 1e-16 of them, far inside the
    # margin of every shown text.
    if "RadioButton2" in c.clicks:  # by pressure
        bar = c.value("Edit2")
        assert D("0.459") <= bar <= D("84.621")
        t = sat_temperature(bar)
        c.shown.append(("Edit1", format_general(t, 4, c.sep, "transport Edit1")))
    else:
        t = c.value("Edit1")
        assert -48 <= t <= 116 and D(float(t)) == t  # a double exactly
        c.shown.append(("Edit2", format_general(sat_pressure(t) / 100000, 4, c.sep, "transport Edit2")))
    rho = 1 / liquid_volume(t)
    cp = sat(3, 2, t)
    nu, cond = sat(3, 5, t) / 10 ** 6, sat(3, 3, t)
    c.show("Label2", t, 5, 2)
    c.show("Label4", cp, 5, 3)
    c.show("Label6", cond, 5, 3)
    c.show("Label8", sat(3, 4, t), 5, 1)
    c.show("Label10", sat(3, 5, t), 5, 3)
    c.show("Label12", sat(3, 6, t), 5, 3)
    c.show("Label14", nu / (cond / (rho * cp)) * 1000, 5, 3)
    c.show("Label18", sat(3, 8, t), 5, 2)
    c.show("Label20", t, 5, 2)
    for label, column, decimals in (("Label22", 2, 3), ("Label24", 3, 3), ("Label36", 4, 3), ("Label38", 5, 3),
                                    ("Label40", 6, 1), ("Label26", 7, 3), ("Label28", 8, 2), ("Label30", 9, 3),
                                    ("Label32", 10, 3), ("Label34", 11, 3)):
        c.show(label, sat(4, column, t), 5, decimals)


def superheated(c):
    t, bar = c.value("Edit1"), c.value("Edit2")
    assert -60 <= t <= 170 and D("0.109") <= bar <= 100
    assert sat_temperature(bar) < t - 1  # superheated
    p, T = bar * 100000, t + D("273.15")
    rho = superheated_density(T, p)
    c.show("Label4", 1 / rho, 6, 4)
    c.show("Label6", superheated_energy(T, rho) / 1000, 6, 1)
    c.show("Label8", superheated_enthalpy(T, p, rho) / 1000, 6, 1)
    c.show("Label10", superheated_entropy(T, rho) / 1000, 6, 4)
    # What the program's model does not give.
    for label in ("LabelCp", "LabelCv", "LabelKappa", "LabelW", "LabelEta", "LabelNu", "LabelLambda", "LabelPr"):
        c.shown.append((label, "—"))


def cycle(c):
    t0, tk, sh, sc = (c.value(f"Edit{i}") for i in range(1, 5))
    Q0, lam = c.value("Edit5") * 1000, c.value("Edit6")
    eta = c.value("Edit7") if "Edit7" in c.inputs else D(1)
    assert sh >= 0 and sc >= 0 and 0 < lam < 1 and 0 < eta <= 1
    p0, pk = sat_pressure(t0), sat_pressure(tk)
    T1, t3 = t0 + sh + D("273.15"), tk - sc
    rho1 = superheated_density(T1, p0)
    v1, h1 = 1 / rho1, superheated_enthalpy(T1, p0, rho1)
    _, h2, T2 = program_compression(T1, p0, pk, eta)
    h3 = liquid_enthalpy(t3)
    h4 = h3
    x4 = (h4 - liquid_enthalpy(t0)) / latent_heat(t0)
    q0, qk, work = h1 - h4, h2 - h3, h2 - h1
    m = Q0 / q0
    V = m * v1 / lam
    N = m * work
    for label, v, precision, decimals in (
            ("Label5", p0 / 100000, 6, 3), ("Label7", pk / 100000, 6, 3), ("Label11", v1, 5, 4),
            ("Label14", T2 - D("273.15"), 5, 2), ("Label16", x4, 5, 3), ("Label18", h1 / 1000, 5, 2),
            ("Label20", h2 / 1000, 5, 2), ("Label22", h3 / 1000, 5, 2), ("Label24", h4 / 1000, 5, 2),
            ("Label26", q0 / 1000, 5, 2), ("Label28", qk / 1000, 5, 2), ("Label30", work / 1000, 5, 2),
            ("Label32", m, 5, 4), ("Label34", V, 5, 4), ("Label36", V * 3600, 5, 3), ("Label38", N / 1000, 5, 3),
            ("Label40", m * qk / 1000, 5, 3), ("Label42", Q0 / N, 5, 3)):
        c.show(label, v, precision, decimals)


def two_stage_window(c):
    """The two-stage window: the model and the intermediate pressure as
    clicked; its labels in their formats."""
    model = "reference" if "ModelReference" in c.clicks else "program"
    tm = c.value("Edit6") if "IntermediateTyped" in c.clicks else None
    values = dict(zip(TWO_STAGE_NAMES, two_stage(
        model, c.value("Edit1"), c.value("Edit2"), c.value("Edit3"), c.value("Edit4"), c.value("Edit5") * 1000, tm,
        c.value("Edit7"), c.value("Edit8"), c.value("Edit9"), c.value("Edit10"))))
    formats = [("P0", 1e-5, 4), ("Pm", 1e-5, 4), ("Tm", 1, 2), ("Pk", 1e-5, 4), ("T2", 1, 2), ("T4", 1, 2)]
    formats += [(f"H{i}", 1e-3, 2) for i in range(1, 9)]
    formats += [("MassLP", 1, 5), ("MassHP", 1, 5), ("PowerLP", 1e-3, 3), ("PowerHP", 1e-3, 3), ("Qk", 1e-3, 3),
                ("VolumeLP", 1, 2), ("VolumeHP", 1, 2), ("Cop", 1, 4), ("CopSingle", 1, 4), ("Gain", 1, 2)]
    labels = {"Cop": "LabelCOP", "CopSingle": "LabelCOPSingle", "Qk": "LabelQk"}
    for name, scale, decimals in formats:
        c.show(labels.get(name, "Label" + name), values[name] * D(str(scale)), 7, decimals)


# One case per window (the two saturation windows once in each mode); every
# input away from its default and from values where a term vanishes.
WINDOW_CASES = [
    ("P1", problem1, {"Edit1": "25", "Edit2": "2,2", "Edit3": "45", "Edit4": "2400", "Edit5": "5200",
                      "Edit6": "1,8", "Edit7": "7,5", "Edit8": "35"}, []),
    ("P2", problem2, {"Edit1": "85", "Edit2": "18,5", "Edit3": "6,5", "Edit4": "32", "Edit5": "950"}, []),
    ("P3", problem3, {"Edit1": "60", "Edit2": "37", "Edit3": "10", "Edit4": "27,3", "Edit5": "870",
                      "Edit6": "42"}, []),
    ("P4", problem4, {"Edit1": "2,5", "Edit2": "47,5", "Edit3": "40", "Edit4": "37,5", "Edit5": "7",
                      "Edit6": "56"}, ["RadioButton3"]),
    ("P5", problem5, {"Edit1": "9", "Edit2": "63", "Edit3": "40", "Edit4": "6,5", "Edit5": "0,2"},
     ["RadioButton4"]),
    ("P6", problem6, {"Edit1": "-23,5", "Edit2": "-14", "Edit3": "1850", "Edit4": "45", "Edit5": "32",
                      "Edit6": "3,2"}, []),
    ("P7", problem7, {"Edit1": "-18,5", "Edit2": "5,5", "Edit3": "20", "Edit4": "11,5", "Edit5": "12",
                      "Edit6": "95", "Edit7": "28"}, []),
    ("P8", problem8, {"Edit1": "45", "Edit2": "55", "Edit3": "5,5", "Edit4": "7", "Edit5": "32",
                      "Edit6": "1,25", "Edit7": "25", "Edit8": "12", "Edit9": "-3"}, ["RadioButton1"]),
    ("P9", problem9, {"Edit1": "35", "Edit2": "8,5", "Edit3": "32", "Edit4": "3", "Edit5": "-14",
                      "Edit6": "-6,5", "Edit7": "4200", "Edit8": "650", "Edit9": "38", "Edit10": "14,5"}, []),
    ("P10", problem10, {"Edit1": "36", "Edit2": "35", "Edit3": "85", "Edit4": "29"}, []),
    ("V1", saturated_thermo, {"Edit2": "7,35"}, ["RadioButton2"]),
    ("V1", saturated_thermo, {"Edit1": "-41,3"}, []),
    ("V2", saturated_transport, {"Edit2": "3,75"}, ["RadioButton2"]),
    ("V2", saturated_transport, {"Edit1": "57,5"}, []),
    ("V3", superheated, {"Edit1": "85", "Edit2": "6,5"}, []),
    ("V4", cycle, {"Edit1": "-12,5", "Edit2": "31", "Edit3": "7,5", "Edit4": "3,5", "Edit5": "220",
                   "Edit6": "0,82"}, []),
    ("V4", cycle, {"Edit1": "-27,5", "Edit2": "38", "Edit3": "6", "Edit4": "4,5", "Edit5": "85",
                   "Edit6": "0,7", "Edit7": "0,78"}, []),
    ("V5", two_stage_window, {"Edit1": "-37,5", "Edit2": "33", "Edit3": "7", "Edit4": "3,5", "Edit5": "120",
                              "Edit7": "0,76", "Edit8": "0,84", "Edit9": "0,72", "Edit10": "0,81"}, []),
    ("V5", two_stage_window, {"Edit1": "-42", "Edit2": "37,5", "Edit3": "4", "Edit4": "6", "Edit5": "75",
                              "Edit6": "-6,5", "Edit7": "0,81", "Edit8": "0,74", "Edit9": "0,78",
                              "Edit10": "0,69"}, ["IntermediateTyped", "ModelReference"]),
]

# Problem 8 again, where the passes decide a shown digit: with passes that
# stop at a change of 0.01 K instead of 0.001 K some text differs (in the
# first case also with 0.0001 K).
PROBLEM8_ITERATION_CASES = [
    ("P8", problem8, {"Edit1": "44", "Edit2": "40", "Edit3": "4,5", "Edit4": "4", "Edit5": "45",
                      "Edit6": "0,9", "Edit7": "24", "Edit8": "140", "Edit9": "-5"}, []),
    ("P8", problem8, {"Edit1": "36", "Edit2": "40", "Edit3": "2,5", "Edit4": "3", "Edit5": "45",
                      "Edit6": "1,4", "Edit7": "22", "Edit8": "110", "Edit9": "-18"}, ["RadioButton1"]),
]


def run_case(window, handler, inputs, clicks):
    c = Case(window, inputs, clicks)
    handler(c)
    return c


def problem8_stop_matters(c):
    """Some shown text changes if the passes stop at 0.01 K."""
    in_line = "RadioButton1" in c.clicks
    inputs = (in_line, c.value("Edit1") / 1000, c.value("Edit2") / 1000, c.value("Edit3"), c.value("Edit4"),
              c.value("Edit5"), c.value("Edit6"), c.value("Edit7") / 1000, c.value("Edit8"), c.value("Edit9"))
    shown = [t for _, t in c.shown]
    alpha, bf, t2, _, _ = problem8_passes(inputs, D("0.01"))
    return [format_fixed(alpha, 5, 2, c.sep), format_fixed(bf, 5, 4, c.sep), format_fixed(t2, 5, 2, c.sep)] != shown


def windows_inc():
    out = [HEADER]

    def emit(name, cases):
        out.append(f"const WindowCase {name}[] = {{")
        for c in cases:
            typed = ", ".join(f"{{{cstr(k)}, {cstr(v)}}}" for k, v in c.inputs.items())
            clicks = ", ".join(cstr(k) for k in c.clicks)
            shown = ",\n       ".join(f"{{{cstr(k)}, {cstr(v)}}}" for k, v in c.shown)
            out.append(f"    {{{cstr(c.window)}, '{c.sep}',\n      {{{typed}}},\n      {{{clicks}}},\n"
                       f"      {{{shown}}}}},")
        out.append("};\n")

    cases = [run_case(*case) for case in WINDOW_CASES]
    assert len({c.window for c in cases}) == 15
    out.append("// Every calculation window, each input moved from its default.")
    emit("kWindowCases", cases)
    iteration = [run_case(*case) for case in PROBLEM8_ITERATION_CASES]
    for c in iteration:
        assert problem8_stop_matters(c), c.inputs
    out.append("// Problem 8 where the stopping rule of the passes decides a shown digit.")
    emit("kProblem8IterationCases", iteration)
    return "\n".join(out)


# ---------------------------------------------------------------------------
# 4. Viscosity and thermal conductivity of ammonia: the reference correlations
# of Monogenidou, Assael and Huber (2018) on the reference equation of state of
# Gao et al. (2023), both read as data from data/reference/ and written out
# here once more from their formulas (the equation's derivatives analytic,
# term by term; densities solved by Newton's method to 45 digits).

def reference_json(name):
    import json
    with open(ROOT / "data" / "reference" / name, encoding="utf-8") as f:
        return json.load(f, parse_float=D, parse_int=int)


GAO = reference_json("gao2023_ammonia_eos.json")
NH3_TRANSPORT = reference_json("monogenidou2018_ammonia_transport.json")


def gao_kind(groups, kind):
    found = [g for g in groups if g["kind"] == kind]
    assert len(found) == 1
    return found[0]


GAO_R = GAO["constants"]["R"]
GAO_M = GAO["constants"]["M"]  # kg/mol
GAO_RS = GAO_R / GAO_M  # J/(kg·K)
GAO_TC = GAO["reducing"]["T_r"]
GAO_RHOC = GAO["reducing"]["rho_r"] * GAO_M  # kg/m³
GAO_PC = GAO["constants"]["critical"]["p_c"]
GAO_POWER = gao_kind(GAO["alphar"], "ResidualHelmholtzPower")
GAO_GAUSS = gao_kind(GAO["alphar"], "ResidualHelmholtzGaussian")
GAO_ASSOC = gao_kind(GAO["alphar"], "ResidualHelmholtzGaoB")
GAO_LOGTAU = gao_kind(GAO["alpha0"], "IdealGasHelmholtzLogTau")["a"]
GAO_PE = gao_kind(GAO["alpha0"], "IdealGasHelmholtzPlanckEinstein")


def power(x, y):
    """x^y for x > 0 (a whole y by multiplication)."""
    y = D(y)
    if y == y.to_integral_value():
        return D(x) ** int(y)
    return (y * D(x).ln()).exp()


def gao_residual(tau, delta):
    """αr's scaled derivatives: δαr_δ, δ²αr_δδ, τ²αr_ττ, δτ·αr_δτ."""
    return gao_residual_all(tau, delta)[2:]


def gao_residual_all(tau, delta):
    """αr, τ·αr_τ and the scaled derivatives of gao_residual. Each term is
    n·A(δ)·B(τ): with a = δ·A′/A, aa = δ²·A″/A − a², b and bb likewise,
    δ·∂/∂δ gives a, δ²·∂²/∂δ² gives a² + aa, and so on."""
    ar = t1 = d1 = d2 = t2 = dt = D(0)

    def add(f, a, aa, b, bb):
        nonlocal ar, t1, d1, d2, t2, dt
        ar += f
        t1 += f * b
        d1 += f * a
        d2 += f * (a * a + aa)
        t2 += f * (b * b + bb)
        dt += f * a * b

    for n, d, t, l in zip(GAO_POWER["n"], GAO_POWER["d"], GAO_POWER["t"], GAO_POWER["l"]):
        f = n * power(delta, d) * power(tau, t)
        if l:
            dl = delta ** l
            f *= (-dl).exp()
            add(f, d - l * dl, -d - l * (l - 1) * dl, D(t), -D(t))
        else:
            add(f, D(d), -D(d), D(t), -D(t))
    g = GAO_GAUSS
    for n, d, t, eta, eps, beta, gam in zip(g["n"], g["d"], g["t"], g["eta"], g["epsilon"], g["beta"], g["gamma"]):
        f = n * power(delta, d) * power(tau, t) * (-eta * (delta - eps) ** 2 - beta * (tau - gam) ** 2).exp()
        add(f, d - 2 * eta * delta * (delta - eps), -d - 2 * eta * delta * delta,
            t - 2 * beta * tau * (tau - gam), -t - 2 * beta * tau * tau)
    g = GAO_ASSOC
    for n, d, t, eta, eps, beta, gam, b in zip(g["n"], g["d"], g["t"], g["eta"], g["epsilon"], g["beta"],
                                               g["gamma"], g["b"]):
        # η enters with a plus sign (stored negative); the τ factor is exp(1/q).
        q, dq = b + beta * (tau - gam) ** 2, 2 * beta * (tau - gam)
        f = n * power(delta, d) * power(tau, t) * (eta * (delta - eps) ** 2 + 1 / q).exp()
        add(f, d + 2 * eta * delta * (delta - eps), -d + 2 * eta * delta * delta,
            t - tau * dq / q ** 2, -t + tau * tau * (2 * dq * dq / q ** 3 - 2 * beta / q ** 2))
    return ar, t1, d1, d2, t2, dt


def gao_ideal_tt(tau):
    """τ²·α⁰_ττ."""
    total = -D(GAO_LOGTAU)
    for n, t in zip(GAO_PE["n"], GAO_PE["t"]):
        e = (t * tau).exp()
        total -= n * (t * tau) ** 2 * e / (e - 1) ** 2
    return total


def gao_ideal(tau, delta):
    """α⁰ and τ·α⁰_τ."""
    lead = gao_kind(GAO["alpha0"], "IdealGasHelmholtzLead")
    a0 = delta.ln() + D(lead["a1"]) + D(lead["a2"]) * tau + D(GAO_LOGTAU) * tau.ln()
    t0 = D(lead["a2"]) * tau + D(GAO_LOGTAU)
    for n, t in zip(GAO_PE["n"], GAO_PE["t"]):
        a0 += n * (1 - (-t * tau).exp()).ln()
        t0 += n * t * tau / ((t * tau).exp() - 1)
    return a0, t0


def gao_state(T, rho):
    """p [Pa], c_v, c_p [J/(kg·K)], w [m/s], (∂p/∂ρ)_T [Pa·m³/kg] and, on the
    equation's own scale (before the IIR offsets), h [J/kg], s [J/(kg·K)]
    and g [J/kg] at (T, ρ)."""
    T, rho = D(T), D(rho)
    tau, delta = GAO_TC / T, rho / GAO_RHOC
    ar, t1, d1, d2, t2, dt = gao_residual_all(tau, delta)
    a0, t0 = gao_ideal(tau, delta)
    tt = gao_ideal_tt(tau) + t2
    x, slope = 1 + d1 - dt, 1 + 2 * d1 + d2
    cv = -GAO_RS * tt
    return {"p": rho * GAO_RS * T * (1 + d1), "cv": cv, "cp": cv + GAO_RS * x * x / slope,
            "w": (GAO_RS * T * (slope - x * x / tt)).sqrt(), "dpdrho": GAO_RS * T * slope,
            "h": GAO_RS * T * (1 + t0 + t1 + d1), "s": GAO_RS * (t0 + t1 - a0 - ar),
            "g": GAO_RS * T * (1 + a0 + ar + d1)}


def gao_check():
    """The equation against its 48 check states (data/reference): p (except
    the liquid's, which the table's 10-digit density cannot fix), c_p, w."""
    lines = (ROOT / "data" / "reference" / "gao2023_check_values.tsv").read_text().splitlines()[1:]
    for line in lines:
        t, bar, rho, _, _, _, cp, w, region = line.split("\t")
        st = gao_state(D(t) + D("273.15"), D(rho))
        assert region == "liquid" or close(st["p"], D(bar) * 100000, "1e-9"), line
        assert close(st["cp"], D(cp) * 1000, "1e-9") and close(st["w"], D(w), "1e-9"), line


gao_check()


def gao_density(T, p, phase):
    """ρ at (T, p) on the branch of `phase`: Newton's method from the ideal
    gas for the vapour (the isotherm is concave there: the iterates rise to
    the root) and from 920 kg/m³ for the liquid (convex: they fall to it);
    bisection first for a supercritical state."""
    T, p = D(T), D(p)

    def f(rho):
        st = gao_state(T, rho)
        return st["p"] - p, st["dpdrho"]

    if phase == "supercritical":
        lo, hi = D("1e-3"), D(920)
        for _ in range(60):
            mid = (lo + hi) / 2
            if f(mid)[0] < 0:
                lo = mid
            else:
                hi = mid
        rho = (lo + hi) / 2
    else:
        rho = p / (GAO_RS * T) if phase == "vapour" else D(920)
    direction = 0
    for _ in range(100):
        value, slope = f(rho)
        assert slope > 0
        step = -value / slope
        if abs(step) < D("1e-45") * rho:
            if phase == "liquid":
                assert rho > GAO_RHOC
            if phase == "vapour":
                assert rho < GAO_RHOC
            return rho + step
        if phase != "supercritical":  # one direction all the way
            assert direction == 0 or (step > 0) == (direction > 0)
            direction = 1 if step > 0 else -1
        rho += step
    raise AssertionError("density does not converge")


def fine_saturation_pressure(T):
    """p_sat [Pa] from the fine saturation grid (linear between rows), to
    check the phase of a test state below T_c."""
    rows = [line.split("\t") for line in
            (ROOT / "data" / "reference" / "r717_saturation_fine.tsv").read_text().splitlines()[1:]]
    t = D(T) - D("273.15")
    if D(rows[0][0]) - D("0.1") <= t < D(rows[0][0]):  # below the grid's first row: the pressure there, an
        return D(rows[0][1]) * 100000                  # upper bound (enough to call a state liquid)
    for a, b in zip(rows, rows[1:]):
        if D(a[0]) <= t <= D(b[0]):
            pa, pb = D(a[1]), D(b[1])
            return (pa + (pb - pa) * (t - D(a[0])) / (D(b[0]) - D(a[0]))) * 100000
    raise AssertionError("outside the saturation grid")


VISCOSITY = NH3_TRANSPORT["viscosity"]
CONDUCTIVITY = NH3_TRANSPORT["thermal_conductivity"]
NH3_NA = D(NH3_TRANSPORT["constants"]["N_A"])
NH3_KB = D(NH3_TRANSPORT["constants"]["k_B"])
NH3_MG = D(NH3_TRANSPORT["reducing"]["M"])  # g/mol
assert NH3_MG / 1000 == GAO_M and D(NH3_TRANSPORT["reducing"]["T_c"]) == GAO_TC
assert D(NH3_TRANSPORT["reducing"]["rho_c_molar"]) * 1000 == GAO["reducing"]["rho_r"]


def exponent(text):
    f = Fraction(text)
    return D(f.numerator) / D(f.denominator)


def nh3_viscosity(T, rho):
    """η₀, η₁·ρ_n, Δη, η [Pa·s] at (T, ρ)."""
    T, rho = D(T), D(rho)
    dil, ini, res = VISCOSITY["dilute"], VISCOSITY["initial_density"], VISCOSITY["residual"]
    Ts = T / D(dil["epsilon_over_k"])
    lnT = Ts.ln()
    omega = sum(D(a) * lnT ** i for i, a in enumerate(dil["a"])).exp()
    sigma = D(dil["sigma_nm"])
    eta0 = D(dil["C"]) * (NH3_MG * T).sqrt() / (sigma ** 2 * omega) / 10 ** 6
    bstar = sum(D(b) * power(Ts, exponent(t)) for b, t in zip(ini["b"], ini["t"]))
    virial = NH3_NA * (sigma / 10 ** 9) ** 3 * bstar  # m³/mol
    eta1 = eta0 * virial * rho / GAO_M
    residual = D(0)
    if rho > 0:
        Tr, delta = T / GAO_TC, rho / GAO_RHOC
        residual = sum(D(n) * power(Tr, exponent(t)) * power(delta, exponent(d))
                       for n, t, d in zip(res["n"], res["t"], res["d"])) / 10 ** 6
    return eta0, eta1, residual, eta0 + eta1 + residual


def nh3_conductivity(T, rho):
    """λ₀, Δλ_r, Δλ_c, λ [W/(m·K)] at (T, ρ)."""
    T, rho = D(T), D(rho)
    dil, res, crit = CONDUCTIVITY["dilute"], CONDUCTIVITY["residual"], CONDUCTIVITY["critical_enhancement"]
    Tr = T / GAO_TC
    lam0 = (sum(D(c) * Tr ** i for i, c in enumerate(dil["L"])) /
            sum(D(c) * Tr ** i for i, c in enumerate(dil["Lp"]))) / 1000
    if rho == 0:
        return lam0, D(0), D(0), lam0
    delta = rho / GAO_RHOC
    lamr = sum((D(b1) + D(b2) * Tr) * delta ** (i + 1) for i, (b1, b2) in enumerate(zip(res["B1"], res["B2"])))
    st = gao_state(T, rho)
    Tref = D(crit["T_ref"])
    ref = gao_state(Tref, rho)
    chi = GAO_PC * rho / GAO_RHOC ** 2 * (1 / st["dpdrho"] - Tref / T / ref["dpdrho"])
    lamc = D(0)
    if chi > 0:
        xi = D(crit["xi_0_m"]) * power(chi / D(crit["Gamma"]), D(crit["nu"]) / D(crit["gamma"]))
        y = xi / D(crit["q_D_inverse_m"])
        cp, cv = st["cp"], st["cv"]
        omega = 2 / PI * ((cp - cv) / cp * atan(y) + cv / cp * y)
        omega0 = 2 / PI * (1 - (-1 / (1 / y + (y * GAO_RHOC / rho) ** 2 / 3)).exp())
        eta = nh3_viscosity(T, rho)[3]
        lamc = rho * cp * D(crit["R_D"]) * NH3_KB * T / (6 * PI * eta * xi) * (omega - omega0)
    return lam0, lamr, lamc, lam0 + lamr + lamc


def nh3_check():
    """The papers' check values to their printed digits (the critical
    enhancement, computed on the final equation of state rather than the
    preliminary one the paper used, within one unit of its last digit)."""
    cv = NH3_TRANSPORT["check_values"]
    for T, rho, value in cv["viscosity"]:
        got = nh3_viscosity(T, rho)[3] * 10 ** 6
        assert abs(got - D(value)) <= D("0.5e-4"), (T, rho, got)
    for T, rho, value in cv["thermal_conductivity"]:
        got = nh3_conductivity(T, rho)[3] * 1000
        assert abs(got - D(value)) <= D("0.5e-6"), (T, rho, got)
    for T, rho, value in cv["critical_enhancement"]:
        got = nh3_conductivity(T, rho)[2] * 1000
        assert abs(got - D(value)) <= D("1e-6"), (T, rho, got)


nh3_check()

# (T [K], p [Pa], phase): vapour, liquid and supercritical across the range,
# four states within 2 K of the critical point, and the ends of the range
# (50 and 80 MPa, 725 K; 195.5 K).
TRANSPORT_CASES = [
    ("283.15", "190000", "vapour"),
    ("239.15", "50000", "vapour"),
    ("200", "5000", "vapour"),
    ("393.15", "1350000", "vapour"),
    ("350", "2000000", "vapour"),
    ("400", "9000000", "vapour"),
    ("600", "100000", "vapour"),
    ("725", "500000", "vapour"),
    ("195.5", "100000", "liquid"),
    ("240", "1000000", "liquid"),
    ("300", "2000000", "liquid"),
    ("350", "10000000", "liquid"),
    ("380", "15000000", "liquid"),
    ("400", "12000000", "liquid"),
    ("250", "50000000", "liquid"),
    ("300", "80000000", "liquid"),
    ("410", "12000000", "supercritical"),
    ("450", "30000000", "supercritical"),
    ("600", "50000000", "supercritical"),
    ("404.56", "11500000", "liquid"),
    ("404.56", "10500000", "vapour"),
    ("406.56", "11000000", "vapour"),
    ("407.56", "11600000", "supercritical"),
]


def transport_case(T, p, phase):
    T, p = D(T), D(p)
    if T < GAO_TC:
        ps = fine_saturation_pressure(T)
        assert (p > ps * D("1.005")) if phase == "liquid" else (p < ps * D("0.995")), (T, p, ps)
    else:
        assert (p >= GAO_PC) == (phase == "supercritical")
    rho = gao_density(T, p, phase)
    st = gao_state(T, rho)
    return rho, nh3_viscosity(T, rho), nh3_conductivity(T, rho), st


# The superheated window on the reference equation: t [°C] and p [bar] as
# typed (decimal comma), and its phase; vapour, compressed liquid and
# supercritical states, four within 2 K of the critical point (T_c =
# 132.41 °C), and states beyond the pressures and temperature the
# correlations were fitted to.
SUPERHEATED_REFERENCE_CASES = [
    ("85", "6,5", "vapour"),
    ("-40", "0,5", "vapour"),
    ("20", "50", "liquid"),
    ("-70", "10", "liquid"),
    ("100", "80", "liquid"),
    ("150", "150", "supercritical"),
    ("130,5", "114", "liquid"),
    ("131", "105", "vapour"),
    ("134", "112", "vapour"),
    ("134", "120", "supercritical"),
    ("300", "900", "supercritical"),
    ("440", "1", "vapour"),
]

PHASE_TEXT = {
    "vapour": "Stan: para przegrzana",
    "liquid": "Stan: ciecz sprężona (poniżej temperatury nasycenia)",
    "supercritical": "Stan: płyn nadkrytyczny (powyżej temperatury i ciśnienia krytycznego)",
}


def superheated_reference_case(t, bar, phase):
    """The texts of v, c_p, c_v, κ, w, η, ν, λ, Pr (the window's formats and
    units) and of the phase."""
    T, p = D(t.replace(",", ".")) + D("273.15"), D(bar.replace(",", ".")) * 100000
    rho, eta, lam, st = transport_case(T, p, phase)
    what = f"superheated reference {t} °C, {bar} bar"
    # v: 4 decimals for vapour of 0.01 m³/kg or more, else four significant
    # digits.
    v = 1 / rho
    v_decimals = 4 if phase == "vapour" and v >= D("0.01") else \
        3 - int(v.log10().to_integral_value(rounding="ROUND_FLOOR"))
    shown = [format_fixed(v, precision, decimals, ",", what) for v, precision, decimals in (
        (v, 6, v_decimals), (st["cp"] / 1000, 6, 4), (st["cv"] / 1000, 6, 4), (st["cp"] / st["cv"], 6, 4),
        (st["w"], 6, 1), (eta[3] * 10 ** 6, 6, 3), (eta[3] / rho * 10 ** 6, 6, 4), (lam[3] * 1000, 6, 3),
        (eta[3] * st["cp"] / lam[3], 6, 4))]
    return shown + [PHASE_TEXT[phase]]


def transport_inc():
    out = [HEADER]
    out.append("// The papers' check states at (T [K], ρ [kg/m³]): η₀, η₁·ρ_n, Δη, η [Pa·s];\n"
               "// λ₀, Δλ_r, Δλ_c, λ [W/(m·K)].")
    out.append("constexpr TransportTRhoCase kTransportTRhoCases[] = {")
    for T, rho in (("300", "0"), ("300", "8"), ("300", "609"), ("390", "0"), ("390", "415")):
        eta, lam = nh3_viscosity(T, rho), nh3_conductivity(T, rho)
        out.append(f"    {{{ld(T, 4)}, {ld(rho, 4)},\n     {{{', '.join(ld(v) for v in eta)}}},\n"
                   f"     {{{', '.join(ld(v) for v in lam)}}}}},")
    out.append("};\n")
    out.append("// States at (T [K], p [Pa]) and their phase: ρ [kg/m³]; η₀, η₁·ρ_n, Δη, η [Pa·s];\n"
               "// λ₀, Δλ_r, Δλ_c, λ [W/(m·K)]; c_p, c_v [J/(kg·K)], w [m/s].")
    out.append("constexpr TransportTPCase kTransportTPCases[] = {")
    region = {"liquid": "Region::Liquid", "vapour": "Region::Vapour", "supercritical": "Region::Supercritical"}
    for T, p, phase in TRANSPORT_CASES:
        rho, eta, lam, st = transport_case(T, p, phase)
        out.append(f"    {{{ld(T, 6)}, {ld(p, 6)}, {region[phase]}, {ld(rho)},\n"
                   f"     {{{', '.join(ld(v) for v in eta)}}},\n"
                   f"     {{{', '.join(ld(v) for v in lam)}}},\n"
                   f"     {ld(st['cp'])}, {ld(st['cv'])}, {ld(st['w'])}}},")
    out.append("};\n")
    out.append("// The superheated window on the reference equation, decimal comma: t [°C], p [bar] as typed;\n"
               "// the texts of v, c_p, c_v, κ, w, η, ν, λ, Pr and of the phase.")
    out.append("const SuperheatedReferenceCase kSuperheatedReferenceCases[] = {")
    for t, bar, phase in SUPERHEATED_REFERENCE_CASES:
        texts = ", ".join(cstr(x) for x in superheated_reference_case(t, bar, phase))
        out.append(f"    {{{cstr(t)}, {cstr(bar)}, {{{texts}}}}},")
    out.append("};\n")
    return "\n".join(out)


# ---------------------------------------------------------------------------
# 5. The cycles: the single-stage cycle and the two-stage cycle with an open
# flash intercooler, on the reference equation (section 4, with h and s on
# the IIR scale set here by the equation's own phase equilibrium at 0 °C)
# and on the program's model (the superheated model and the saturation
# tables of section 3), from the cycles' equations.

def gao_stored_check():
    """h and s on the equation's own scale against the states stored with
    its coefficients (molar units)."""
    stored = GAO["constants"]["coolprop_stored_states"]
    for name in ("critical", "sat_min_vapour", "hs_anchor"):
        st = stored[name]
        got = gao_state(D(st["T"]), D(st["rho"]) * GAO_M)
        assert close(got["h"] * GAO_M, D(st["h_molar"]), "1e-9"), name
        assert close(got["s"] * GAO_M, D(st["s_molar"]), "1e-9"), name


gao_stored_check()


def gao_saturation(T):
    """The phases in equilibrium at T: equal pressure and Gibbs energy,
    Newton's method in both densities from the densities at the fine
    table's pressure. Returns p, ρ′, ρ″."""
    T = D(T)
    p = fine_saturation_pressure(T)
    rl, rv = gao_density(T, p, "liquid"), gao_density(T, p, "vapour")
    for _ in range(60):
        L, V = gao_state(T, rl), gao_state(T, rv)
        f1, f2 = L["p"] - V["p"], L["g"] - V["g"]
        # dp/dρ, and dg/dρ = (dp/dρ)/ρ at constant T.
        a, b, c, d = L["dpdrho"], -V["dpdrho"], L["dpdrho"] / rl, -V["dpdrho"] / rv
        det = a * d - b * c
        drl, drv = (f1 * d - b * f2) / det, (a * f2 - c * f1) / det
        rl, rv = rl - drl, rv - drv
        if abs(drl) / rl + abs(drv) / rv < D("1e-42"):
            return gao_state(T, rl)["p"], rl, rv
    raise AssertionError("no phase equilibrium")


_T0, _RL0, _ = (D("273.15"),) + gao_saturation("273.15")[1:]
IIR_DH = 200000 - gao_state(_T0, _RL0)["h"]
IIR_DS = 1000 - gao_state(_T0, _RL0)["s"]
# The offsets the equation's data file gives (solved independently there).
assert close(IIR_DH, GAO["iir_reference"]["delta_h"], "1e-9")
assert close(IIR_DS, GAO["iir_reference"]["delta_s"], "1e-9")


def gao_point(T, rho):
    """T, ρ, p, h, s (IIR scale), c_p of a state of the equation."""
    T, rho = D(T), D(rho)
    st = gao_state(T, rho)
    return {"T": T, "rho": rho, "p": st["p"], "h": st["h"] + IIR_DH, "s": st["s"] + IIR_DS, "cp": st["cp"]}


def gao_saturated(T):
    """The saturation pressure and both saturated phases at T."""
    p, rl, rv = gao_saturation(T)
    return {"T": D(T), "p": p, "liquid": gao_point(T, rl), "vapour": gao_point(T, rv)}


def fine_saturation_temperature(p):
    """T [K] at the pressure p [Pa] on the fine saturation grid (linear)."""
    rows = [line.split("\t") for line in
            (ROOT / "data" / "reference" / "r717_saturation_fine.tsv").read_text().splitlines()[1:]]
    bar = D(p) / 100000
    for a, b in zip(rows, rows[1:]):
        if D(a[1]) <= bar <= D(b[1]):
            t = D(a[0]) + (D(b[0]) - D(a[0])) * (bar - D(a[1])) / (D(b[1]) - D(a[1]))
            return t + D("273.15")
    raise AssertionError("outside the saturation grid")


def gao_saturated_at_p(p):
    """The saturated states at the pressure p: Newton's method on T with
    the Clausius–Clapeyron slope (s″ − s′)/(v″ − v′)."""
    p = D(p)
    T = fine_saturation_temperature(p)
    for _ in range(30):
        sat = gao_saturated(T)
        slope = (sat["vapour"]["s"] - sat["liquid"]["s"]) / (1 / sat["vapour"]["rho"] - 1 / sat["liquid"]["rho"])
        step = (sat["p"] - p) / slope
        T -= step
        if abs(step) < D("1e-30"):
            return gao_saturated(T)
    raise AssertionError("no saturation temperature")


def gao_vapour_at(p, target, key):
    """The vapour state at p where h or s (key) equals the target:
    bisection from just above the saturation temperature, then Newton's
    method with the slope c_p (h) or c_p/T (s)."""
    p, target = D(p), D(target)

    def at(T):
        return gao_point(T, gao_density(T, p, "vapour"))

    lo, hi = fine_saturation_temperature(p) + D("0.02"), D(720)
    assert at(lo)[key] < target < at(hi)[key]
    for _ in range(24):
        mid = (lo + hi) / 2
        if at(mid)[key] < target:
            lo = mid
        else:
            hi = mid
    T = (lo + hi) / 2
    for _ in range(30):
        st = at(T)
        slope = st["cp"] if key == "h" else st["cp"] / T
        step = (st[key] - target) / slope
        T -= step
        if abs(step) < D("1e-30"):
            return at(T)
    raise AssertionError("no vapour state")


def program_vapour(T, p, as_doubles=True):
    """T, ρ, h, s of the program's vapour model at (T, p) (its density root
    found on a coarser grid than superheated_density's, then refined); the
    polynomial's coefficients as doubles, as the model holds them, or exact
    (a smooth function of T)."""
    T, p = D(T), D(p)
    rho = smallest_root(eos_polynomial(T / TC, p * PI_FACTOR, as_doubles), 2000) * RHOC
    return {"T": T, "rho": rho, "h": superheated_enthalpy(T, p, rho), "s": superheated_entropy(T, rho)}


def program_temperature_ph(p, h, T_start):
    """T where the program's vapour model has the enthalpy h at p: Newton's
    method with a difference slope, on the exact polynomial (the doubles of
    the model move T by about 1e-13 K)."""
    p, h, T = D(p), D(h), D(T_start)
    for _ in range(40):
        f = program_vapour(T, p, False)["h"] - h
        dT = D("1e-8")
        slope = (program_vapour(T + dT, p, False)["h"] - h - f) / dT
        step = f / slope
        T -= step
        if abs(step) < D("1e-24"):
            return T
    raise AssertionError("no temperature at (p, h)")


def program_compression(T1, p1, p2, eta):
    """From the program model's vapour at (T1, p1) to p2: the isentropic end
    and the real one. Returns h_s, h, T."""
    T2s, _, h2s = discharge_state(T1, p1, p2)
    h1 = program_vapour(T1, p1)["h"]
    if eta == 1:
        return h2s, h2s, T2s
    h2 = h1 + (h2s - h1) / eta
    return h2s, h2, program_temperature_ph(p2, h2, T2s)


def gao_compression(state1, p2, eta):
    """The same on the reference equation: the end of the isentrope and the
    real end at (p2, h)."""
    end_s = gao_vapour_at(p2, state1["s"], "s")
    if eta == 1:
        return end_s["h"], end_s["h"], end_s["T"]
    h2 = state1["h"] + (end_s["h"] - state1["h"]) / eta
    return end_s["h"], h2, gao_vapour_at(p2, h2, "h")["T"]


def single_stage(model, t0, tk, sh, sc, eta):
    """The single-stage cycle as its window computes it (p₀ and p_k from the
    saturation tables on both models): h₁, h₂, t₂, h₃, v₁ and the COP
    (h₁ − h₃)/(h₂ − h₁)."""
    t0, tk, sh, sc, eta = D(t0), D(tk), D(sh), D(sc), D(eta)
    p0, pk = sat_pressure(t0), sat_pressure(tk)
    T1 = t0 + sh + D("273.15")
    if model == "program":
        s1 = program_vapour(T1, p0)
        _, h2, T2 = program_compression(T1, p0, pk, eta)
        h3 = liquid_enthalpy(tk - sc)
    else:
        s1 = gao_point(T1, gao_density(T1, p0, "vapour")) if sh > 0 else gao_saturated(T1)["vapour"]
        _, h2, T2 = gao_compression(s1, pk, eta)
        T3 = tk - sc + D("273.15")
        h3 = gao_point(T3, gao_density(T3, pk, "liquid"))["h"] if sc > 0 else gao_saturated(T3)["liquid"]["h"]
    return {"h1": s1["h"], "h2": h2, "t2": T2 - D("273.15"), "h3": h3, "v1": 1 / s1["rho"],
            "cop": (s1["h"] - h3) / (h2 - s1["h"])}


TWO_STAGE_NAMES = ["P0", "Pk", "Pm", "Tm", "H1", "H2", "T2", "H3", "H4", "T4", "H5", "H6", "H7", "H8", "MassLP",
                   "MassHP", "PowerLP", "PowerHP", "Qk", "VolumeLP", "VolumeHP", "Cop", "CopSingle", "Gain"]


def two_stage(model, t0, tk, sh, sc, Q0, tm, eta_lp, eta_hp, lam_lp, lam_hp):
    """The two-stage cycle: the 24 results in the order of TwoStageQuantity
    (SI units, temperatures in °C, displacements in m³/h, the gain in %)."""
    t0, tk, sh, sc, Q0 = D(t0), D(tk), D(sh), D(sc), D(Q0)
    eta_lp, eta_hp, lam_lp, lam_hp = D(eta_lp), D(eta_hp), D(lam_lp), D(lam_hp)
    K = D("273.15")
    T1, t5 = t0 + sh + K, tk - sc
    if model == "program":
        p0, pk = sat_pressure(t0), sat_pressure(tk)
        if tm is None:
            pm = (p0 * pk).sqrt()
            tm = sat_temperature(pm / 100000)
        else:
            tm = D(tm)
            pm = sat_pressure(tm)
        s1, s3 = program_vapour(T1, p0), program_vapour(tm + K, pm)
        _, h2, T2 = program_compression(T1, p0, pm, eta_lp)
        _, h4, T4 = program_compression(tm + K, pm, pk, eta_hp)
        h5, h7 = liquid_enthalpy(t5), liquid_enthalpy(tm)
    else:
        sat0, satk = gao_saturated(t0 + K), gao_saturated(tk + K)
        p0, pk = sat0["p"], satk["p"]
        if tm is None:
            pm = (p0 * pk).sqrt()
            satm = gao_saturated_at_p(pm)
            tm = satm["T"] - K
        else:
            tm = D(tm)
            satm = gao_saturated(tm + K)
            pm = satm["p"]
        s1 = gao_point(T1, gao_density(T1, p0, "vapour")) if sh > 0 else sat0["vapour"]
        s3 = satm["vapour"]
        _, h2, T2 = gao_compression(s1, pm, eta_lp)
        _, h4, T4 = gao_compression(s3, pk, eta_hp)
        h5 = gao_point(t5 + K, gao_density(t5 + K, pk, "liquid"))["h"] if sc > 0 else satk["liquid"]["h"]
        h7 = satm["liquid"]["h"]
    h1, h3 = s1["h"], s3["h"]
    h6, h8 = h5, h7
    m_lp = Q0 / (h1 - h8)
    m_hp = m_lp * (h2 - h7) / (h3 - h6)
    p_lp, p_hp = m_lp * (h2 - h1), m_hp * (h4 - h3)
    cop = Q0 / (p_lp + p_hp)
    single = single_stage(model, t0, tk, sh, sc, eta_lp)
    return [p0, pk, pm, tm, h1, h2, T2 - K, h3, h4, T4 - K, h5, h6, h7, h8, m_lp, m_hp, p_lp, p_hp,
            m_hp * (h4 - h5), m_lp / s1["rho"] / lam_lp * 3600, m_hp / s3["rho"] / lam_hp * 3600, cop,
            single["cop"], (cop / single["cop"] - 1) * 100]


# The check case of the two-stage cycle on the reference equation (−40 °C /
# 35 °C, 5 K, 5 K, 150 kW, the geometric mean).
_check = two_stage("reference", -40, 35, 5, 5, 150000, None, 1, 1, "0.75", "0.75")
assert [round(_check[i] / 100000, 4) for i in (2,)] == [D("3.1097")]
assert round(_check[13] / 1000, 2) == D("161.72") and round(_check[21], 4) == D("2.6289")
assert round(_check[22], 4) == D("2.2584")

# (model, t₀, t_k, Δt_p, Δt_d, Q₀ [W], t_m typed or None, η_LP, η_HP, λ_LP, λ_HP)
TWO_STAGE_CASES = [
    ("reference", -40, 35, 5, 5, 150000, None, 1, 1, "0.75", "0.75"),
    ("reference", -35, 40, 0, 0, 80000, "-3.5", "0.75", "0.8", "0.7", "0.85"),
    ("reference", -50, 30, 10, 3, 20000, None, "0.82", 1, 1, "0.6"),
    ("program", -40, 35, 5, 5, 150000, None, 1, 1, "0.75", "0.75"),
    ("program", -30, 42, 8, 6, 65000, "-5", "0.7", "0.78", "0.8", "0.75"),
]


def two_stage_inc():
    out = [HEADER]
    out.append("// The two-stage cycle: its inputs (°C, K, W) and its 24 results in the order of\n"
               "// TwoStageQuantity: " + ", ".join(TWO_STAGE_NAMES) + ".")
    out.append("constexpr TwoStageCase kTwoStageCases[] = {")
    for model, t0, tk, sh, sc, Q0, tm, el, eh, ll, lh in TWO_STAGE_CASES:
        values = two_stage(model, t0, tk, sh, sc, Q0, tm, el, eh, ll, lh)
        typed = "true" if tm is not None else "false"
        out.append(f"    {{{'true' if model == 'reference' else 'false'}, {ld(t0, 6)}, {ld(tk, 6)}, {ld(sh, 6)}, "
                   f"{ld(sc, 6)}, {ld(Q0, 9)}, {typed}, {ld(tm if tm is not None else 0, 6)}, {ld(el, 6)}, "
                   f"{ld(eh, 6)}, {ld(ll, 6)}, {ld(lh, 6)},\n     {{{', '.join(ld(v) for v in values)}}}}},")
    out.append("};\n")
    return "\n".join(out)


def main():
    (HERE / "tables_expected.inc").write_text(tables_inc(), encoding="utf-8")
    (HERE / "fixed_points_expected.inc").write_text(fixed_points_inc(), encoding="utf-8")
    (HERE / "windows_expected.inc").write_text(windows_inc(), encoding="utf-8")
    (HERE / "transport_expected.inc").write_text(transport_inc(), encoding="utf-8")
    (HERE / "two_stage_expected.inc").write_text(two_stage_inc(), encoding="utf-8")


if __name__ == "__main__":
    main()
