// Problem 7's correlations for the two-phase flow of boiling ammonia in the
// tubes of a pumped evaporator coil.
//
//   BendLossCoefficient(k)       loss coefficient ζ of a bend, k = R/d
//   TwoPhaseRatio(Re_l, Re_v, ρ_l, ρ_v)
//                                Y: liquid-only over vapour-only pressure
//                                gradient, each phase's friction factor from
//                                its own Reynolds number (laminar below 940)
//   LocalMultiplier(ξ, B, Y)     two-phase multiplier at quality ξ with the
//                                bend factor B (1 in straight tubes)
//   MeanMultiplier(x, Y)         LocalMultiplier(·, 1, Y) averaged over the
//                                quality from 0 to x, in closed form
#pragma once

#include "common/real.h"
#include "common/working.h"

namespace r717::kalvento {

// Reynolds numbers below this are laminar; this one and above are turbulent.
inline constexpr long double kLaminarLimit = 940;

// With `rec`, TwoPhaseRatio and MeanMultiplier write their intermediate
// values, and the flow regimes chosen, into the worked solution.
Real BendLossCoefficient(Real k);
Real TwoPhaseRatio(Real reLiquid, Real reVapour, Real rhoLiquid, Real rhoVapour, Working* rec = nullptr);
Real LocalMultiplier(Real xi, Real bendFactor, Real Y);
Real MeanMultiplier(Real x, Real Y, Working* rec = nullptr);

}  // namespace r717::kalvento
