/*
 * Checks the water property table: exact values at its knots, the spline between them, the unit of
 * the viscosity and the refusal of temperatures or columns outside the table. The named accessors
 * and the general lookup by column are both called directly, without a window.
 */
#include "water/water_table.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "common/table_range.h"

namespace r717 {
namespace {

// Expected values at the first knot, an inner one and the last.
struct Accessor {
    const char* name;
    Real (*fn)(Real);
    long double at0, at20, at370;
};

TEST(Water, TableValuesAtTheKnots) {
    const Accessor accessors[] = {
        {"WaterDensity", water::WaterDensity, 999.9L, 998.2L, 450.5L},
        {"WaterCp", water::WaterCp, 4226, 4182, 11690},
        {"WaterConductivity", water::WaterConductivity, 0.558L, 0.597L, 0.337L},
        {"WaterViscosity", water::WaterViscosity, 1793.6L, 993.4L, 56.9L},
    };
    for (const Accessor& a : accessors) {
        SCOPED_TRACE(a.name);
        // The tolerance scales with the value, so one factor suits columns of very different size.
        EXPECT_NEAR(a.fn(0).value(), a.at0, 1e-15L * a.at0);
        EXPECT_NEAR(a.fn(20).value(), a.at20, 1e-15L * a.at20);
        EXPECT_NEAR(a.fn(370).value(), a.at370, 1e-14L * a.at370);
    }
    EXPECT_NEAR(water::WaterLookup(water::kWaterSurfaceTension, 20).value(), 0.07269L, 1e-18L);
    // Every interior knot of every column.
    for (int c = 1; c < water::kWaterColumns; ++c)
        for (const auto& row : water::WaterTable)
            EXPECT_NEAR(water::WaterLookup(c, row[0]).value(), row[c], 1e-14L * row[c]) << c << " at " << (double)row[0];
}

TEST(Water, ViscosityIsIn1e6PaS) {
    // 993.4 · 1e-6 = 0.0009934 Pa·s.
    EXPECT_NEAR((water::WaterViscosity(20) * 1e-6L).value(), 0.0009934L, 1e-18L);
}

TEST(Water, CpBetweenTheTwoEqualKnotsFollowsTheSpline) {
    // 4396 at both 170 and 180 °C: the curve bends between them.
    Real mid = water::WaterCp(175);
    // Linear interpolation would give exactly 4396 here.
    EXPECT_NE(mid, 4396);
    EXPECT_NEAR(mid.value(), 4396, 60);
}

TEST(Water, TemperaturesOutsideTheTableAreRefused) {
    // nextafter gives the closest long double outside each limit, so the limits have no slack.
    for (long double t : {std::nextafter(0.0L, -1.0L), -20.0L, std::nextafter(370.0L, 400.0L), 1000.0L}) {
        try {
            water::WaterDensity(t);
            ADD_FAILURE() << "no error at " << static_cast<double>(t);
        } catch (const TableRangeError& e) {
            EXPECT_STREQ(e.what(), "Temperatura wody poza zakresem tablic: 0 \u2026 370 \u00B0C");
        }
    }
    // Column 0 holds the temperatures themselves. 20 °C is within range, so only the column can be
    // refused.
    EXPECT_THROW(water::WaterLookup(0, 20), std::out_of_range);
    EXPECT_THROW(water::WaterLookup(6, 20), std::out_of_range);
}

}  // namespace
}  // namespace r717
