// Problem 5: heat transfer coefficient and pressure drop of turbulent water
// flow in a rough tube.
#pragma once

#include "common/real.h"
#include "common/working.h"

namespace r717::kalvento {

// Limits of the friction regions for the relative roughness ε = k/d:
// Re₁ = 26.9/ε^1.143 (smooth-pipe law up to here) and
// Re₂ = (271.6 − 165.985638·ln ε)/ε (fully rough above).
Real SmoothRegionLimit(Real epsilon);
Real RoughRegionLimit(Real epsilon);

// Darcy friction factor at Re for the relative roughness ε:
//   Re > Re₂:        [2·log₁₀(3.7/ε)]⁻²        fully rough
//   Re₁ < Re ≤ Re₂:  1.42·[log₁₀(Re/ε)]⁻²      transitional
//   Re ≤ Re₁:        0.3162/Re^0.25             hydraulically smooth
// `rec`, when given, records Re₁, Re₂, the region chosen and the factor.
Real RoughPipeFriction(Real re, Real epsilon, Working* rec = nullptr);

}  // namespace r717::kalvento
