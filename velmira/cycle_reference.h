// The theoretical single-stage cycle on the reference equation of state
// (ammonia/eos/eos.h) instead of the program's vapour model: the same inputs, the
// same results in the same order (CycleQuantity), the saturation pressures
// from the tables as in ComputeCycle.
//
//   1  the vapour at (T₁ = t₀ + superheat, p₀) from the equation;
//   2  the isentrope: T₂ = TemperaturePS(p_k, s₁), h₂ at (T₂, p_k);
//   3  the liquid at (t₃ = t_k − subcooling, p_k) from the equation;
//   4  h₄ = h₃; x₄ against h′ and r of the tables at t₀ as in ComputeCycle
//      (the tables are made from the equation: their h′ and h″ agree with
//      it to 0.1 J/kg up to 80 °C and to 10 J/kg near the critical point,
//      far under the three decimals of x₄, and the lookup spares the phase
//      equilibrium, a quarter of the press).
//
// The tables and the equation put the saturation line a hair apart (their
// saturation pressures differ by up to some 1.5e-6 of the pressure, either
// way), so a state the cycle places on the saturation line is taken from the
// equation's own phase equilibrium at its temperature, not solved at (T, p),
// where it could fall on the wrong side: state 1 without superheat is the
// equation's saturated vapour at t₀, state 3 without subcooling its
// saturated liquid at t_k. The equation's rather than the tables' h′, so
// that h₃ rests on the same equation as h₁ and h₂: the differences between
// the models are then the equation's alone. A superheat or subcooling
// so small (below some 1e-7 K) that its (T, p) still lands on the other side
// of the equation's line is taken the same way, at T₁ or t₃.
#pragma once

#include "common/real.h"
#include "ammonia/sat_properties.h"
#include "velmira/cycle.h"

namespace r717::velmira {

// The suction state at T₁ (K) and p₀ (Pa); `superheat` (K) 0 takes the
// saturated vapour of the equation at T₁. With `rec`, the step v₁ = 1/ρ₁.
SuctionState ReferenceSuctionState(Real T1, Real p0, Real superheat, Working* rec = nullptr);

// The discharge state on the isentrope of the suction state at pk (Pa):
// status 0 with T, ρ and h; tau and delta reduced by the equation's critical
// point. A discharge temperature beyond the equation's range throws
// kReferenceDischargeOutOfRange.
DischargeState ReferenceDischargeState(const SuctionState& suction, Real pk);
inline constexpr const char* kReferenceDischargeOutOfRange =
    "Stan pary za sprężarką poza zakresem równania referencyjnego (temperatura tłoczenia powyżej 451,85 °C): "
    "zmniejsz temperaturę skraplania, podnieś temperaturę parowania lub zmniejsz przegrzanie";

// The enthalpy of the liquid before the expansion valve at T₃ (K) and pk
// (Pa) [J/kg]; `subcooling` (K) 0 takes the saturated liquid of the
// equation at T₃.
Real ReferenceLiquidEnthalpy(Real T3, Real pk, Real subcooling);

// One cycle, as ComputeCycle: the results handed to `sink` one by one;
// errors of the equation (its range, a solve that does not converge) and of
// the tables are raised where they occur. The discharge state is always
// found (dischargeFound) when no error is raised.
// With `rec`, the press's worked solution as ComputeCycle records it, the
// states from the equation as its properties.
CycleResult ComputeReferenceCycle(const CycleInputs& inputs, const ammonia::SatProperties& properties,
                                  const CycleSink& sink = {}, Working* rec = nullptr);

}  // namespace r717::velmira
