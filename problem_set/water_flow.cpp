#include "problem_set/water_flow.h"

#include "water/water_table.h"

namespace r717::problems {

Real WaterReynolds(Real w, Real d, Real t) {
    Real mu = WaterViscosity(t) * 1e-6L;  // Pa·s
    Real rho = WaterDensity(t);
    Real nu = mu / rho;
    return w * d / nu;
}

}  // namespace r717::problems
