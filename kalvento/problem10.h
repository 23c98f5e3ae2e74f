// Problem 10's moist-air functions and the bisection for the outlet air
// temperature of the evaporative condenser.
//
//   HumidityRatio(t, φ)      kg of water per kg of dry air at 101325 Pa
//   HumidAirEnthalpy(t, φ)   kJ per kg of dry air
//   OutletLine               the straight line from the inlet air to
//                            saturated air at the water temperature, and the
//                            two residuals whose zero is the outlet state
//   ReducedPrecision(x)      x rounded to 40 significant bits
//   BisectOutletTemperature  bisection of a residual on [a, b] with
//                            tolerance 0.01, at reduced precision
#pragma once

#include <functional>

#include "common/real.h"
#include "common/working.h"

namespace r717::kalvento {

// t in °C, φ as a fraction. The saturation pressure of water vapour is
// p_s(t) = 610.7 · 10^(t / (0.000263247·t² + 0.13105·t + 31.6639)) Pa.
Real VapourSaturationPressure(Real t);  // p_s(t), Pa
Real HumidityRatio(Real t, Real phi);
Real HumidAirEnthalpy(Real t, Real phi);

struct OutletLine {
    Real phi2;  // relative humidity of the outlet air
    Real tw;    // water temperature, °C
    Real hs;    // enthalpy of saturated air at tw, kJ/kg
    Real xs;    // humidity ratio of saturated air at tw
    Real K1;    // slope of the line in the enthalpy–humidity plane
    Real K2;    // slope of the line in the enthalpy–temperature plane

    // Zero where the outlet state at t (with φ₂) lies on the line.
    Real HxLineResidual(Real t) const;
    Real HtLineResidual(Real t) const;
};

Real ReducedPrecision(Real x);

struct Bisection {
    bool found = false;  // false: the residual has the same sign at both ends
    Real outlet;         // the last midpoint
    int steps = 0;       // midpoints evaluated
    Real width;          // |b − a| when it stopped
};

// Bracket, midpoint, residual values, width and tolerance are each rounded
// to 40 significant bits when stored. Stops when |b − a| < 0.01, when the
// residual at the midpoint is below 0.01 in magnitude, or when the bracket
// can no longer be halved at that precision (its ends are neighbours).
// With `rec`, every midpoint is a row of the bisection's table in the worked
// solution, and the residuals at the ends and why it stopped assumptions.
Bisection BisectOutletTemperature(Real a, Real b, const std::function<Real(Real)>& residual,
                                  Working* rec = nullptr);

}  // namespace r717::kalvento
