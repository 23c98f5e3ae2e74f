// Problem 8's table of dry air at atmospheric pressure and its lookups.
//
//   AirTable[column][row]     21 rows, -50 … 200 °C; columns: t [°C],
//                             ρ [kg/m³], cp [kJ/(kg·K)], λ [10⁻² W/(m·K)],
//                             μ [10⁻⁶ Pa·s]
//   AirInTable(t)             t lies within -50 … 200 °C
//   AirLookup(column, t)      natural cubic spline of column 1 … 4 at t
//   AirDensity … AirViscosity columns 1 … 4, in the table's units
//
// A lookup outside the table throws CalcError (the window checks the
// temperature first and shows its range message instead).
#pragma once

#include "common/data_kinds.h"
#include "common/real.h"

namespace r717::kalvento {

// The sketch of the tube bank, in the arrangement of the latest press
// (staggered until then).
struct TubeBankSketch {
    bool inLine = false;
};
inline constexpr PictureKind<TubeBankSketch> kTubeBankSketch{"sketch_tube_bank"};

inline constexpr int kAirRows = 21;
inline constexpr int kAirColumns = 5;

extern const long double AirTable[kAirColumns][kAirRows];

bool AirInTable(Real t);
Real AirLookup(int column, Real t);
Real AirDensity(Real t);       // kg/m³
Real AirCp(Real t);            // kJ/(kg·K)
Real AirConductivity(Real t);  // 10⁻² W/(m·K)
Real AirViscosity(Real t);     // 10⁻⁶ Pa·s

}  // namespace r717::kalvento
