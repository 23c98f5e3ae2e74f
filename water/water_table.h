// Properties of liquid water from 0 to 370 °C, by natural cubic spline over
// a built-in table of 38 rows (every 10 °C).
//
//   WaterTable                 the rows: t [°C], ρ [kg/m³], cp [J/(kg·K)],
//                              λ [W/(m·K)], μ [10⁻⁶ Pa·s], σ [N/m]
//   WaterLookup(column, t)     column 1 … 5 at t in °C
//   WaterDensity(t)            kg/m³
//   WaterCp(t)                 J/(kg·K)
//   WaterConductivity(t)       W/(m·K)
//   WaterViscosity(t)          10⁻⁶ Pa·s (as stored; times 1e-6 for Pa·s)
//
// A temperature outside 0 … 370 °C throws TableRangeError "Temperatura wody
// poza zakresem tablic: 0 … 370 °C"; a column outside 1 … 5 throws
// std::out_of_range. The spline is built anew on every call.
#pragma once

#include <array>

#include "common/real.h"

namespace r717::water {

inline constexpr int kWaterRows = 38;
inline constexpr int kWaterColumns = 6;

// Columns of WaterTable.
enum WaterColumn : int {
    kWaterTemperature = 0,
    kWaterDensity = 1,
    kWaterCp = 2,
    kWaterConductivity = 3,
    kWaterViscosity = 4,
    kWaterSurfaceTension = 5,
};

extern const std::array<std::array<long double, kWaterColumns>, kWaterRows> WaterTable;

Real WaterLookup(int column, Real t);
Real WaterDensity(Real t);
Real WaterCp(Real t);
Real WaterConductivity(Real t);
Real WaterViscosity(Real t);

}  // namespace r717::water
