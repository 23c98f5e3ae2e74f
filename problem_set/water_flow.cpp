/*
 * Derives the Reynolds number of water from table properties, and keeps the temperature limits in
 * one check and one hint text.
 */
#include "problem_set/water_flow.h"

#include "common/number_text.h"
#include "water/water_table.h"

namespace r717::problems {

Real WaterReynolds(Real w, Real d, Real t) {
    // Scaled to Pa·s so that μ/ρ comes out in m²/s.
    Real mu = WaterViscosity(t) * 1e-6L;  // Pa·s
    Real rho = WaterDensity(t);
    Real nu = mu / rho;
    return w * d / nu;
}

std::string WaterTemperatureHint() {
    // Whole numbers: no decimal separator appears.
    return "Temperatura wody w zakresie " + FormatGeneral(kWaterFlowMinTemperature, 6, '.') + " : " +
           FormatGeneral(kWaterFlowMaxTemperature, 6, '.') + " [°C]";
}

// Both limits themselves count as in range.
bool WaterFlowTemperatureInRange(Real t) { return !(t < kWaterFlowMinTemperature || t > kWaterFlowMaxTemperature); }

}  // namespace r717::problems
