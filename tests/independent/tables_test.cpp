// The built-in tables against published values, at their knots and between
// them (the lookups' splines included). The reference values are computed
// by reference.py from the publications (tables_expected.inc); the
// tolerances are those of each table, derived below where the table states
// none.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "kalvento/problem3.h"
#include "kalvento/problem4.h"
#include "kalvento/problem8.h"
#include "water/water_table.h"

namespace r717::test {
namespace {

struct WaterReference {
    long double t, density, cp, conductivity, viscosity;
};
struct AirReference {
    long double t, density, cp, conductivity, viscosity;
};
struct CrossFlowReference {
    long double p1, p2, theta;
};

#include "tables_expected.inc"

// A column of a table checked over a range of temperatures (both ends
// included) with a relative tolerance.
template <typename Reference>
struct Band {
    const char* column;
    Real (*lookup)(Real);
    long double Reference::*reference;
    long double from, to;
    long double tolerance;
};

template <typename Reference, std::size_t N, std::size_t M>
void ExpectWithinBands(const Reference (&references)[N], const Band<Reference> (&bands)[M]) {
    for (const Band<Reference>& band : bands) {
        int checked = 0;
        for (const Reference& r : references) {
            if (r.t < band.from || r.t > band.to) continue;
            const long double expected = r.*band.reference;
            const long double got = band.lookup(r.t).value();
            EXPECT_LE(std::fabs(got - expected), band.tolerance * expected)
                << band.column << " at " << static_cast<double>(r.t) << " °C: table " << static_cast<double>(got)
                << ", published " << static_cast<double>(expected) << " ("
                << static_cast<double>(100 * (got - expected) / expected) << " %)";
            ++checked;
        }
        EXPECT_GT(checked, 2) << band.column;
    }
}

// Liquid water on the saturation line (the table's states: 958.4 kg/m³ at
// 100 °C, 450.5 kg/m³ at 370 °C) against IAPWS-IF97 region 1 at the
// saturation pressure, the IAPWS 2008 viscosity and the IAPWS 2011
// conductivity, every 5 K. The table states no accuracy, and its four or
// five digits promise more than its sources give: its columns follow older
// data. The tolerances are the agreement the table keeps with the
// publications over each range, rounded up; an entry that leaves it (a
// transposed or shifted digit, a misread value) is a fault of the table.
//   ρ: within 0.06 % at every knot up to 300 °C (0.1 % from there to the
//      critical region);
//   cp: within 0.4 % up to 130 °C; old data within 1.8 % from there to
//      340 °C;
//   λ: within 1.3 % up to 300 °C (the reference leaves out the critical
//      enhancement, so the comparison stops there, far from the critical
//      point);
//   μ: read by the windows only up to 200 °C; within 2.4 % up to 150 °C,
//      and the old data run 2–3.5 % above IAPWS 2008 from 150 to 200 °C.
TEST(IndependentTables, WaterAgainstIapws) {
    const Band<WaterReference> bands[] = {
        {"density", water::WaterDensity, &WaterReference::density, 0, 300, 0.001L},
        {"density", water::WaterDensity, &WaterReference::density, 300, 340, 0.002L},
        {"cp", water::WaterCp, &WaterReference::cp, 0, 130, 0.004L},
        {"cp", water::WaterCp, &WaterReference::cp, 130, 340, 0.02L},
        {"conductivity", water::WaterConductivity, &WaterReference::conductivity, 0, 300, 0.02L},
        {"viscosity", water::WaterViscosity, &WaterReference::viscosity, 0, 150, 0.03L},
        {"viscosity", water::WaterViscosity, &WaterReference::viscosity, 150, 200, 0.04L},
    };
    ExpectWithinBands(kWaterReference, bands);
}

// Dry air at 101325 Pa against the ideal gas (density), the ideal-gas cp of
// Lemmon et al. (2000) with its second-virial part at 1 atm, and the
// dilute-gas viscosity and conductivity of Lemmon & Jacobsen (2004), at the
// knots and halfway between them. No accuracy is stated; the tolerances:
//   ρ: the compressibility at 1 atm (within 0.2 % of 1) and the rounding
//      of three or four digits: 0.3 %;
//   cp: the column moves in steps of 0.004 (whole thousandths of
//      kcal/(kg·K)), 0.4 %; with the spread of its source: 1 %;
//   λ: the reference's 2 % and the old data's rise above it at 200 °C: 3 %;
//   μ: the reference's 1 %.
TEST(IndependentTables, DryAirAgainstPublishedFormulations) {
    const Band<AirReference> bands[] = {
        {"density", kalvento::AirDensity, &AirReference::density, -50, 200, 0.003L},
        {"cp", kalvento::AirCp, &AirReference::cp, -50, 200, 0.01L},
        {"conductivity", kalvento::AirConductivity, &AirReference::conductivity, -50, 200, 0.03L},
        {"viscosity", kalvento::AirViscosity, &AirReference::viscosity, -50, 200, 0.01L},
    };
    ExpectWithinBands(kAirReference, bands);
}

// Problem 3's chart is θ = Δt_m/(t₁₁ − t₂₁) of a cross-flow exchanger with
// both fluids unmixed (symmetric in P₁ and P₂; P₁/(−ln(1 − P₁)) along
// P₂ = 0): the exact series solution every 0.05 in P₁ and P₂, so between the
// knots in both directions (the spline along P₁, the straight line between
// columns). Tolerance 0.025: the chart's two decimals (0.005) and the
// accuracy of a drawn and read chart, whose curves lie up to 0.02 from the
// exact solution. Beyond 0.9 the chart cannot follow θ: it drops to 0 with
// an infinite slope at P₁ = 1, and the column P₂ = 1.0 holds values where
// the exact θ is 0 (an infinite area), so neither is compared.
TEST(IndependentTables, CrossFlowChartAgainstTheUnmixedExchanger) {
    for (const CrossFlowReference& r : kCrossFlowReference) {
        const long double got = kalvento::CrossFlowTheta(r.p1, r.p2).value();
        EXPECT_NEAR(got, r.theta, 0.025L) << "P1 " << static_cast<double>(r.p1) << ", P2 "
                                          << static_cast<double>(r.p2);
    }
}

// Problem 4's bend chart follows the loss coefficient of a smooth bend
// ζ = A₁(δ)·B₁(R/D) of Idel'chik's handbook in two of its parts: the angle
// factor A₁ = 0.7 + 0.35·δ/90° from 100°, 1.4 at 180° (the 180° column is
// 1.4 times the 90° column), and B₁ = 0.21/√(R/D) of the 90° column at
// R/D = 1.5 and 2. The 45° column keeps to the 90° column in a ratio
// between the handbook's tabulated A₁ = 0.60 and its formula
// 0.9·sin 45° = 0.636 (the entries give 0.60 … 0.65). Not compared: the
// 90° values at R/D = 0.75 and 1 (0.50, 0.25), above B₁ (0.43, 0.21) and
// of no formula found; and the spline between the knots, which those shape.
// Tolerances: the rounding of the entries to hundredths, of both entries
// where one is a multiple of the other.
TEST(IndependentTables, BendChartAgainstTheAngleAndRadiusFactors) {
    const long double a180 = 0.7L + 0.35L * 180 / 90;
    const long double a45Low = 0.60L, a45High = 0.9L * std::sin(45 * std::acos(-1.0L) / 180);
    for (const auto& row : kalvento::BendTable) {
        SCOPED_TRACE("R/D " + std::to_string(static_cast<double>(row[0])));
        EXPECT_NEAR(row[3], a180 * row[2], 0.005L + a180 * 0.005L);
        EXPECT_GE(row[1], a45Low * row[2] - (0.005L + a45Low * 0.005L));
        EXPECT_LE(row[1], a45High * row[2] + (0.005L + a45High * 0.005L));
        if (row[0] >= 1.5L) {
            EXPECT_NEAR(row[2], 0.21L / std::sqrt(row[0]), 0.005L);
        }
    }
}

}  // namespace
}  // namespace r717::test
