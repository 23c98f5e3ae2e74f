/*
 * Interpolates the properties of liquid water from a constant table. Each property function passes
 * its column number to WaterLookup, which copies the temperatures and that column into local
 * arrays and runs a cubic spline through them. Nothing is kept between calls, so they may come in
 * any order.
 */
#include "water/water_table.h"

#include <stdexcept>
#include <string>

#include "common/spline.h"
#include "common/table_range.h"

namespace r717::water {

// Rows must stay in ascending temperature, because column 0 supplies the spline's nodes and the
// first and last rows give the limits quoted in the range error. A new row also needs a larger
// kWaterRows.
const std::array<std::array<long double, kWaterColumns>, kWaterRows> WaterTable = {{
    // t     ρ        cp       λ       μ         σ
    {0, 999.9L, 4226, 0.558L, 1793.6L, 0.07564L},
    {10, 999.7L, 4195, 0.577L, 1296.4L, 0.07416L},
    {20, 998.2L, 4182, 0.597L, 993.4L, 0.07269L},
    {30, 995.7L, 4176, 0.615L, 792.4L, 0.07112L},
    {40, 992.2L, 4175, 0.633L, 658, 0.06965L},
    {50, 988.1L, 4178, 0.647L, 555, 0.06769L},
    {60, 983.2L, 4181, 0.658L, 471.7L, 0.06622L},
    {70, 977.8L, 4187, 0.668L, 404, 0.06435L},
    {80, 971.8L, 4194, 0.673L, 352.1L, 0.06259L},
    {90, 965.3L, 4202, 0.678L, 314.2L, 0.06072L},
    {100, 958.4L, 4211, 0.682L, 277.5L, 0.05886L},
    {110, 951, 4224, 0.684L, 255, 0.0569L},
    {120, 943.1L, 4232, 0.685L, 235.4L, 0.05484L},
    {130, 934.8L, 4250, 0.686L, 211.8L, 0.05288L},
    {140, 926.1L, 4257, 0.685L, 201, 0.05072L},
    {150, 917, 4270, 0.684L, 185.4L, 0.04866L},
    {160, 907.4L, 4285, 0.683L, 171.6L, 0.0466L},
    {170, 897.3L, 4396, 0.679L, 162.3L, 0.04434L},
    {180, 886.9L, 4396, 0.675L, 152, 0.04228L},
    {190, 876, 4480, 0.67L, 145.1L, 0.04002L},
    {200, 864.7L, 4501, 0.663L, 139.3L, 0.03767L},
    {210, 852.8L, 4560, 0.655L, 131.4L, 0.03511L},
    {220, 840.3L, 4605, 0.645L, 124.5L, 0.03316L},
    {230, 827.3L, 4690, 0.637L, 119.6L, 0.031L},
    {240, 813.6L, 4731, 0.628L, 113.8L, 0.02855L},
    {250, 799, 4857, 0.618L, 109.8L, 0.02619L},
    {260, 784, 4982, 0.605L, 104.9L, 0.02374L},
    {270, 767.9L, 5030, 0.59L, 102, 0.02148L},
    {280, 750.7L, 5234, 0.575L, 98.1L, 0.01913L},
    {290, 732.3L, 5445, 0.558L, 94.1L, 0.01687L},
    {300, 712.5L, 5694, 0.54L, 92.2L, 0.01442L},
    {310, 691.1L, 6155, 0.523L, 88.3L, 0.01207L},
    {320, 667.1L, 6610, 0.506L, 85.3L, 0.00981L},
    {330, 640.2L, 7245, 0.484L, 81.4L, 0.00767L},
    {340, 610.1L, 8160, 0.457L, 77.5L, 0.00567L},
    {350, 574.4L, 9295, 0.43L, 72.6L, 0.00382L},
    {360, 528, 9850, 0.395L, 66.7L, 0.00202L},
    {370, 450.5L, 11690, 0.337L, 56.9L, 0.000471L},
}};

Real WaterLookup(int column, Real t) {
    // Column 0 is refused too: it holds the temperatures, the spline's argument rather than a
    // property.
    if (column < 1 || column >= kWaterColumns)
        throw std::out_of_range("column " + std::to_string(column) + " of the water table");
    // kSplineCapacity must be at least kWaterRows; elements beyond the rows stay uninitialised.
    long double X[kSplineCapacity], Y[kSplineCapacity];
    for (int i = 0; i < kWaterRows; ++i) {
        X[i] = WaterTable[static_cast<std::size_t>(i)][kWaterTemperature];
        Y[i] = WaterTable[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)];
    }
    int status = 0;
    // The first argument is the index of the last node, 37 for 38 rows, not the number of rows.
    // Status 3 means that t lies outside the table, and the value is then dropped for an
    // exception.
    long double value = CubicSpline(kWaterRows - 1, X, Y, t.value(), status);
    // The ends are whole numbers: no decimal separator is written.
    if (status == 3) throw TableRangeError("Temperatura wody", X[0], X[kWaterRows - 1], "\u00B0C", '.');
    return Real(value);
}

// At a node the spline gives back the table's entry, so t = 20 yields 998.2. Surface tension has
// no function of its own here; it is reached through WaterLookup with kWaterSurfaceTension.
Real WaterDensity(Real t) { return WaterLookup(kWaterDensity, t); }
Real WaterCp(Real t) { return WaterLookup(kWaterCp, t); }
Real WaterConductivity(Real t) { return WaterLookup(kWaterConductivity, t); }
Real WaterViscosity(Real t) { return WaterLookup(kWaterViscosity, t); }

}  // namespace r717::water
