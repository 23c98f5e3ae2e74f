/*
 * Gets the Reynolds number of pipe water from table viscosity and density, passing each
 * intermediate value through the working record, and builds the temperature hint from the same
 * limits the header declares.
 */
#include "kalvento/water_flow.h"

#include "common/number_text.h"
#include "water/water_table.h"

namespace r717::kalvento {

Real WaterReynolds(Real w, Real d, Real t, Working* rec) {
    Working& r = Recording(rec);
    const std::string at = r.At("t", t, "°C");
    // The table value is scaled by 1e-6 to reach Pa·s, so that μ/ρ comes out in m²/s.
    Real mu = r.Property("lepkość dynamiczna wody μ", at, water::WaterViscosity(t) * 1e-6L, "Pa·s", kSourceWater);  // Pa·s
    Real rho = r.Property("gęstość wody ρ", at, water::WaterDensity(t), "kg/m³", kSourceWater);
    Real nu = r.Step("lepkość kinematyczna wody", "ν = {μ}/{ρ}", {{"μ", mu}, {"ρ", rho}}, mu / rho, "m²/s");
    return r.Step("liczba Reynoldsa", "Re = {w}·{d}/{ν}", {{"w", w}, {"d", d}, {"ν", nu}}, w * d / nu, "");
}

std::string WaterTemperatureHint() {
    // Whole numbers: no decimal separator appears.
    return "Temperatura wody w zakresie " + FormatGeneral(kWaterFlowMinTemperature, 6, '.') + " : " +
           FormatGeneral(kWaterFlowMaxTemperature, 6, '.') + " [°C]";
}

}  // namespace r717::kalvento
