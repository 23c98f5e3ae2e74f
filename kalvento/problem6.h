// Problem 6: the heat flux of a flooded shell-and-tube evaporator, found by
// iteration.
#pragma once

#include <functional>
#include <vector>

#include "common/real.h"
#include "common/working.h"

namespace r717::kalvento {

// The boiling coefficient of ammonia between the tubes at the heat flux q
// [W/m²]: α_a = kBoilingFactor·q^0.4 [W/(m²·K)].
inline constexpr long double kBoilingFactor = 37.72L;

// Residual of the heat-flux balance at q [W/m²], for the resistance r of
// the tube wall and the brine film [m²·K/W] and the temperature difference
// dtheta [K]: the drop across the boiling film q/α_a = q^0.6/37.72, plus the
// drop q·r across the wall and the brine film, less Δθ:
// F(q) = q^0.6/37.72 + q·r − Δθ.
Real HeatFluxResidual(Real q, Real r, Real dtheta);
// Its derivative, the divisor of Newton's steps: F'(q) = 0.6·q^-0.4/37.72 + r.
Real HeatFluxSlope(Real q, Real r);
// The first iterate: q₀ = min((Δθ/(2/37.72))^(5/3), Δθ/(2·r)), where each
// term of F is at most Δθ/2, so that F(q₀) ≤ 0: q₀ lies at or below the
// root. F increases and is concave, so Newton's steps from there rise
// towards the root without passing it.
Real HeatFluxStart(Real r, Real dtheta);

// The iteration stops when a step is below this, or fails after this many
// steps.
inline constexpr long double kHeatFluxTolerance = 1e-8L;
inline constexpr int kHeatFluxMaxSteps = 200;
// Where the steps have settled, the balance must hold to this fraction of
// Δθ; else the balance has no root and the iteration has failed.
inline constexpr long double kHeatFluxBalanceTolerance = 1e-6L;

struct HeatFluxIteration {
    Real q;                   // the last value of q
    std::vector<Real> steps;  // |q' − q| of every step, in order
    // The last step was below the tolerance and the balance holds at q.
    bool converged = false;
};

// Newton's method, q' = q − F(q)/F'(q) from HeatFluxStart, until a step is
// below kHeatFluxTolerance, at most kHeatFluxMaxSteps steps.
// `onFirstGrowingStep` is called, once at most, at the first step that is
// larger than the smallest step before it; the iteration then goes on.
// Arithmetic faults propagate. With `rec`, every step is a row of the
// iteration's table in the worked solution (q, F(q), F'(q), q', step), and
// how it ended an assumption.
HeatFluxIteration IterateHeatFlux(Real r, Real dtheta, const std::function<void()>& onFirstGrowingStep,
                                  Working* rec = nullptr);

}  // namespace r717::kalvento
