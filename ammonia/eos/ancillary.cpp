// Ancillary estimates of the saturation curve: quick screens and starting
// values for the exact solves of eos.cpp, never results of their own.
// Coefficients fitted by tools/eos_ancillaries.py to the fine saturation grid
// data/reference/r717_saturation_fine.tsv (the deviations it reported are
// given at each fit). With θ = 1 − T/T_c:
//   ln(p_sat/p_c) = (T_c/T)·Σ a_i·θ^(k_i/2)
//   ρ′/ρ_c − 1    = Σ b_i·θ^(k_i/6)
//   ln(ρ″/ρ_c)    = Σ c_i·θ^(k_i/6)
#include <algorithm>
#include <array>
#include <iterator>

#include "ammonia/eos/eos.h"
#include "ammonia/eos/fast_math.h"

namespace r717::eos {

namespace {

// ln(p/p_c): largest deviation 2.15e-06 (at 404.90 K)
constexpr int kPressurePowers[10] = {2, 3, 4, 5, 6, 7, 8, 10, 12, 14};
constexpr long double kPressure[10] = {
    -7.212081853658194L,
    0.1624311242065214L,
    14.35768330587925L,
    -80.93807068679399L,
    250.6227291609834L,
    -456.3006794831218L,
    404.40032104160304L,
    -241.81196609132718L,
    157.8388540018004L,
    -51.47382762360372L,
};
// ρ′/ρ_c − 1: largest deviation 7.70e-04 (at 405.40 K)
constexpr int kLiquidPowers[9] = {2, 3, 4, 6, 9, 12, 18, 24, 36};
constexpr long double kLiquid[9] = {
    1.6169883036235784L,
    -0.8303171728351244L,
    4.619910229510172L,
    -7.187121378059723L,
    13.810698651120974L,
    -16.768099770720937L,
    18.730379112577044L,
    -17.386938792761445L,
    9.715335886818131L,
};
// ln(ρ″/ρ_c): largest deviation 4.81e-04 (at 405.40 K)
constexpr int kVapourPowers[9] = {2, 3, 4, 6, 9, 12, 18, 24, 36};
constexpr long double kVapour[9] = {
    -2.0537102284750968L,
    4.279703773993708L,
    -13.59211353695429L,
    18.13433044947474L,
    -40.61892266313316L,
    41.82854095090006L,
    -55.453478614557106L,
    35.60961194559751L,
    -62.1223279376264L,
};

// Σ c_i·r^(k_i) for the density powers k = 2, 3, 4, 6, 9, 12, 18, 24, 36, on
// the raw extended value (a sum of products of checked values; the caller
// checks the result).
static_assert(kLiquidPowers[0] == 2 && kLiquidPowers[1] == 3 && kLiquidPowers[2] == 4 && kLiquidPowers[3] == 6 &&
              kLiquidPowers[4] == 9 && kLiquidPowers[5] == 12 && kLiquidPowers[6] == 18 &&
              kLiquidPowers[7] == 24 && kLiquidPowers[8] == 36);
static_assert(std::equal(std::begin(kLiquidPowers), std::end(kLiquidPowers), std::begin(kVapourPowers)));
long double DensitySum(const long double (&c)[9], long double r) {
    const long double r2 = r * r, r3 = r2 * r, r4 = r2 * r2, r6 = r3 * r3, r9 = r6 * r3, r12 = r6 * r6, r18 = r9 * r9,
                      r24 = r12 * r12, r36 = r18 * r18;
    return c[0] * r2 + c[1] * r3 + c[2] * r4 + c[3] * r6 + c[4] * r9 + c[5] * r12 + c[6] * r18 + c[7] * r24 +
           c[8] * r36;
}

// The pressure sum as a polynomial in √θ split into its even and odd powers,
// E(θ) + √θ·O(θ), each by Horner's scheme in θ (the two chains and the square
// root run side by side): kPressureEven[j] multiplies θ^j, kPressureOdd[j]
// √θ·θ^j.
template <int N>
constexpr std::array<long double, N> PressurePowersOfTheta(int parity) {
    std::array<long double, N> dense{};
    for (int i = 0; i < 10; ++i)
        if (kPressurePowers[i] % 2 == parity) dense[kPressurePowers[i] / 2] = kPressure[i];
    return dense;
}
// (A power beyond an array's end fails to compile.)
constexpr std::array<long double, 8> kPressureEven = PressurePowersOfTheta<8>(0);
constexpr std::array<long double, 4> kPressureOdd = PressurePowersOfTheta<4>(1);

Real Theta(Real T) { return 1 - T / kCriticalTemperature; }

// θ^(1/6).
long double SixthRoot(Real theta) { return FastExpRaw(FastLnRaw(theta.value()) / 6); }

}  // namespace

Real AncillarySaturationPressure(Real T) {
    const Real theta = Theta(T);
    const long double root = Sqrt(theta).value(), t = theta.value();
    long double even = 0, odd = 0;
    for (int j = 7; j >= 0; --j) even = even * t + kPressureEven[j];
    for (int j = 3; j >= 0; --j) odd = odd * t + kPressureOdd[j];
    return kCriticalPressure * FastExp(kCriticalTemperature / T * Real(even + root * odd));
}

Real AncillaryLiquidDensity(Real T) {
    return kCriticalDensity * (1 + Real(DensitySum(kLiquid, SixthRoot(Theta(T)))));
}

Real AncillaryVapourDensity(Real T) {
    return kCriticalDensity * FastExp(Real(DensitySum(kVapour, SixthRoot(Theta(T)))));
}

}  // namespace r717::eos
