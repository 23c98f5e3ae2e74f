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
// dtheta [K]: 1/(37.72·q^0.6) + q·r − Δθ (q/α_a + q·r = Δθ).
Real HeatFluxResidual(Real q, Real r, Real dtheta);
// The step divisor of the iteration: 1/(37.72·q^1.6) + r.
Real HeatFluxSlope(Real q, Real r);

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

// q' = q − HeatFluxResidual(q)/HeatFluxSlope(q) from q = 10000 until a step
// is below kHeatFluxTolerance, at most kHeatFluxMaxSteps steps.
// `onFirstGrowingStep` is called, once at most, at the first step that is
// larger than the smallest step before it; the iteration then goes on.
// Arithmetic faults (a heat flux that becomes negative or zero) propagate.
// With `rec`, every step is a row of the iteration's table in the worked
// solution (q, residual, divisor, q', step), and how it ended an assumption.
HeatFluxIteration IterateHeatFlux(Real r, Real dtheta, const std::function<void()>& onFirstGrowingStep,
                                  Working* rec = nullptr);

}  // namespace r717::kalvento
