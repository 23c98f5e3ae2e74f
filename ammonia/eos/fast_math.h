// e^x and ln x in extended precision for the equation of state, several
// times faster than the library's expl and logl (one (T, p) state takes some
// sixty exponentials). FastExp and FastLn take and return Real; the Raw forms
// take and return plain extended values for the kernels of helmholtz.cpp and
// check their argument the same way: an argument outside the fast path
// (including an infinity or a not-a-number) goes through Real to the library
// function, which raises for it, and a fast-path result is always finite. Accuracy: within a few units of the last place of
// long double for e^x, within 1e-19 absolute for ln x (tested against the
// library functions). Tables in fast_math_tables.cpp.
//
//   e^x:  x = (256·k + j)·ln2/256 + r, |r| ≤ ln2/512: e^x = 2^k·2^(j/256)·e^r,
//         ln2/256 subtracted in two parts (the first exact in the product),
//         e^r by its Taylor polynomial of degree 5 (truncation below 1e-20).
//         |x| ≥ 700 goes to the library function.
//   ln x: x = 2^e·m, 1 ≤ m < 2, m near c_j = 1 + (j + 1/2)/256 (j from the
//         leading bits of m): ln x = e·ln2 − ln(1/c_j) + ln(1 + r) with
//         r = m/c_j − 1 (|r| < 1/511) from a rounded 1/c_j, ln(1 + r) by its
//         series to r⁶ (truncation below 2e-20).
#pragma once

#include <cstdint>
#include <cstring>

#include "common/real.h"

namespace r717::eos {

namespace fast_math_detail {

// 2^(j/256) = kExpHigh[j] + kExpLow[j], exact in long double.
extern const double kExpHigh[256];
extern const double kExpLow[256];
extern const long double kLnInverse[256];
extern const long double kLnTable[256];

// Constants that need no more than a double's 53 bits are doubles: a double
// loads faster than a long double, and their rounding stays far below the last
// place of the results (a tail of 2e-16, rounded to 53 bits, is off by 2e-32;
// a coefficient of r³ or higher, by 2e-17 of r³ ≤ 2.5e-9).
inline constexpr long double kExpLimit = 700.0L;
inline constexpr double kExpInvStep = 369.3299304675746322841407;  // 256/ln2 (rounding only)
inline constexpr double kExpStepHead = 0x1.62e42fefa3800p-9;        // ln2/256, 44 bits
inline constexpr double kExpStepTail = 2.147626179182957490122059e-16;
inline constexpr double kLn2Head = 0x1.62e42fefa39e0p-1;  // ln2, 48 bits
inline constexpr double kLn2Tail = 1.688525005076197806790396e-15;
// 1/n rounded to a double, for the series' terms of third and higher order.
inline constexpr double kThird = 1.0 / 3, kSixth = 1.0 / 6, kFifth = 0.2, kTwentyFourth = 1.0 / 24,
                        kHundredTwentieth = 1.0 / 120;

}  // namespace fast_math_detail

inline long double FastExpRaw(long double v) {
    using namespace fast_math_detail;
    if (!(v > -kExpLimit && v < kExpLimit)) return Exp(Real(v)).value();
    // m = round(v·256/ln2) through the double-precision shift 1.5·2^52.
    const double shifted = static_cast<double>(v * kExpInvStep) + 0x1.8p52;
    std::int64_t bits = 0;
    std::memcpy(&bits, &shifted, sizeof bits);
    const std::int32_t m = static_cast<std::int32_t>(bits);
    const long double mf = m;
    const long double r = (v - mf * kExpStepHead) - mf * kExpStepTail;
    const long double poly =
        1.0L + r * (1.0L + r * (0.5L + r * (kSixth + r * (kTwentyFourth + r * kHundredTwentieth))));
    // 2^k, k = floor(m/256), as a double (|k| ≤ 1010).
    const std::uint64_t scaleBits = static_cast<std::uint64_t>((m >> 8) + 1023) << 52;
    double scale = 0.0;
    std::memcpy(&scale, &scaleBits, sizeof scale);
    const long double table = kExpHigh[m & 255] + static_cast<long double>(kExpLow[m & 255]);
    return table * poly * scale;
}

inline Real FastExp(Real x) { return Real(FastExpRaw(x.value())); }

inline long double FastLnRaw(long double v) {
    using namespace fast_math_detail;
    struct {
        std::uint64_t significand;
        std::uint16_t exponent;
    } parts{};
    std::memcpy(&parts, &v, 10);
    // Zero, negative, subnormal, infinite or not a number: the library
    // function (raises for all but a subnormal).
    if (!(v > 0) || (parts.exponent & 0x7fff) == 0 || (parts.exponent & 0x7fff) == 0x7fff) return Ln(Real(v)).value();
    const long double e = static_cast<int>(parts.exponent & 0x7fff) - 16383;
    // m − 1 = f·2^−63 with f the significand below its leading 1.
    const std::uint64_t f = parts.significand & 0x7fffffffffffffffULL;
    const int j = static_cast<int>(f >> 55);
    const long double mMinus1 = static_cast<long double>(static_cast<std::int64_t>(f)) * 0x1p-63L;
    // r = m·(1/c_j) − 1 = (1/c_j − 1) + (m − 1)·(1/c_j).
    const long double inverseMinus1 = kLnInverse[j];
    const long double r = inverseMinus1 + mMinus1 * (1.0L + inverseMinus1);
    const long double series =
        r * (1.0L + r * (-0.5L + r * (kThird + r * (-0.25L + r * (kFifth - r * kSixth)))));
    return e * kLn2Head + (e * kLn2Tail + kLnTable[j] + series);
}

inline Real FastLn(Real x) { return Real(FastLnRaw(x.value())); }

}  // namespace r717::eos
