#!/usr/bin/env python3
"""Writes ammonia/eos/fast_math_tables.cpp: the tables of the extended-precision
exponential and logarithm of ammonia/eos/fast_math.h. Needs mpmath; run by hand, the
build never runs it:

    python3 tools/eos_fast_math.py > ammonia/eos/fast_math_tables.cpp

  kExpHigh[j] + kExpLow[j] = 2^(j/256)           j = 0 … 255
                   rounded to the 64-bit significand of long double, as
                   two doubles: the high part rounded to 53 bits and the
                   rest (at most 11 bits, so exact); their sum in long
                   double is exact
  kLnInverse[j]  = 1/c_j − 1, 1/c_j rounded to the 64-bit significand of
                   long double, c_j = 1 + (j + 1/2)/256
  kLnTable[j]    = −ln(1/c_j) of that rounded 1/c_j
The doubles in hexadecimal (exact); the rest to 25 significant digits (the
compiler rounds them to the nearest long double; 1/c_j − 1 is exact in long
double).
"""
import mpmath as mp


def digits(x):
    return mp.nstr(x, 25, strip_zeros=False, min_fixed=-30, max_fixed=30) + "L"


def main():
    mp.mp.prec = 200
    out = ["// Tables of ammonia/eos/fast_math.h, written by tools/eos_fast_math.py; do not edit by hand.",
           "#include \"ammonia/ammonia/eos/fast_math.h\"", "", "namespace r717::eos::fast_math_detail {", ""]
    highs, lows = [], []
    for j in range(256):
        with mp.workprec(64):
            value = +mp.power(2, mp.mpf(j) / 256)  # rounded to a 64-bit significand
        with mp.workprec(53):
            high = +value
        low = value - high
        assert float(low) == low and float(high) == high
        highs.append(float(high).hex())
        lows.append(float(low).hex())
    out.append("// 2^(j/256) = kExpHigh[j] + kExpLow[j] (64 bits).")
    out.append("const double kExpHigh[256] = {")
    out += [f"    {v}," for v in highs]
    out.append("};")
    out.append("const double kExpLow[256] = {")
    out += [f"    {v}," for v in lows]
    out.append("};")
    inverses, logs = [], []
    for j in range(256):
        c = 1 + (mp.mpf(j) + mp.mpf(1) / 2) / 256
        with mp.workprec(64):
            inv = mp.mpf(1) / c  # rounded to a 64-bit significand
        inverses.append(inv - 1)
        logs.append(-mp.log(inv))
    out.append("")
    out.append("// 1/c_j − 1, c_j = 1 + (j + 1/2)/256, 1/c_j rounded to 64 bits.")
    out.append("const long double kLnInverse[256] = {")
    out += [f"    {digits(v)}," for v in inverses]
    out.append("};")
    out.append("")
    out.append("// −ln of the rounded 1/c_j.")
    out.append("const long double kLnTable[256] = {")
    out += [f"    {digits(v)}," for v in logs]
    out.append("};")
    out.append("")
    out.append("}  // namespace r717::eos::fast_math_detail")
    print("\n".join(out))


if __name__ == "__main__":
    main()
