// Water flowing in a pipe, with its properties from the water table.
#pragma once

#include "common/real.h"

namespace r717::problems {

// Reynolds number of water at the velocity w [m/s] in a pipe of inner
// diameter d [m] at t [°C]: w·d/ν with ν = μ/ρ from the water table.
Real WaterReynolds(Real w, Real d, Real t);

}  // namespace r717::problems
