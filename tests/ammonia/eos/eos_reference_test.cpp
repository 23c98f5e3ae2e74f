// The equation of state against the reference data in data/reference: the 48
// check states, the paper's verification pressures, the states stored with
// the coefficients, the fine saturation grid and the IIR reference.
#include "ammonia/eos/eos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace r717::eos {
namespace {

namespace fs = std::filesystem;

constexpr long double kKelvin = 273.15L;

fs::path ReferenceDir() {
    const char* dir = std::getenv("R717_SOURCE_DIR");
    if (!dir) throw std::runtime_error("R717_SOURCE_DIR is not set");
    return fs::path(dir) / "data" / "reference";
}

// The rows of a tab-separated file with one header line, as texts.
std::vector<std::vector<std::string>> ReadTable(const std::string& name) {
    std::ifstream in(ReferenceDir() / name);
    if (!in) throw std::runtime_error("cannot open " + name);
    std::vector<std::vector<std::string>> rows;
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        std::istringstream fieldStream(line);
        std::string field;
        while (std::getline(fieldStream, field, '\t')) fields.push_back(field);
        rows.push_back(fields);
    }
    return rows;
}

long double Number(const std::string& text) {
    std::size_t used = 0;
    const long double v = std::stold(text, &used);
    if (used != text.size()) throw std::runtime_error("not a number: '" + text + "'");
    return v;
}

long double Relative(Real value, long double reference) { return std::fabs(value.value() / reference - 1); }

// Every state of gao2023_check_values.tsv (10 significant digits, IIR
// reference): the density from the (T, p) solve on the branch the file names,
// and h, s, u, c_p and w at it.
TEST(EosReference, CheckValues) {
    const auto rows = ReadTable("gao2023_check_values.tsv");
    ASSERT_EQ(rows.size(), 48u);
    constexpr long double kTolerance = 2e-9L;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 9u);
        const long double T = Number(row[0]) + kKelvin, p = Number(row[1]) * 1e5L;
        SCOPED_TRACE("t = " + row[0] + " °C, p = " + row[1] + " bar");
        const PointTP point = PropertiesTP(T, p);
        const State state = StateTP(T, p);
        const std::string region = row[8].substr(0, row[8].find(','));
        const Region expected = region == "liquid"          ? Region::Liquid
                                : region == "supercritical" ? Region::Supercritical
                                                            : Region::Vapour;
        EXPECT_EQ(point.region, expected) << row[8];
        EXPECT_LT(Relative(point.rho, Number(row[2])), kTolerance);
        EXPECT_LT(Relative(point.h, Number(row[3]) * 1e3L), kTolerance);
        EXPECT_LT(Relative(point.s, Number(row[4]) * 1e3L), kTolerance);
        EXPECT_LT(Relative(point.u, Number(row[5]) * 1e3L), kTolerance);
        EXPECT_LT(Relative(state.cp, Number(row[6]) * 1e3L), kTolerance);
        EXPECT_LT(Relative(state.w, Number(row[7])), kTolerance);
        // The full state at the solved density agrees with the quick one.
        EXPECT_EQ(state.rho.value(), point.rho.value());
        EXPECT_LT(Relative(state.h, point.h.value()), 1e-15L);
        EXPECT_LT(Relative(state.s, point.s.value()), 1e-15L);
        EXPECT_LT(Relative(state.p, p), 1e-15L);
    }
}

// The paper's verification points (T, molar density → p), as the file's
// coefficients with R = 8.3144598 give them (data/reference/README.md).
TEST(EosReference, PaperPressures) {
    struct Point {
        long double T;       // K
        long double rho;     // mol/dm³
        long double p;       // MPa
    };
    const Point points[] = {
        {320, 35, 27.632739385L}, {405, 16.5L, 11.252864380L}, {275, 0.2L, 0.427065104L},
        {520, 1.5L, 5.968877688L}, {620, 14, 58.527521005L},
    };
    for (const Point& pt : points) {
        SCOPED_TRACE(pt.T);
        const Real rho = pt.rho * 1000 * kMolarMass;
        EXPECT_LT(Relative(PressureTRho(pt.T, rho), pt.p * 1e6L), 1e-9L);
        EXPECT_LT(Relative(StateTRho(pt.T, rho).p, pt.p * 1e6L), 1e-9L);
    }
}

// States stored with the coefficients, on the equation's own scale (before the
// IIR offsets): p, molar h and s. They fix the ideal part's a1 and a2. (The
// two stored saturation states at 195.495 K lie below the range.)
TEST(EosReference, StoredStates) {
    struct Stored {
        long double T, rho;  // K, mol/m³
        long double p, h, s;  // Pa, J/mol, J/(mol·K)
    };
    const Stored states[] = {
        {405.56L, 13696, 11363391.162815327L, 21250.719654127315L, 68.03980435403227L},
        {446.11600000000004L, 12326.4L, 18978172.92808976L, 24847.31547746828L, 75.13663227122962L},
    };
    for (const Stored& st : states) {
        SCOPED_TRACE(st.rho);
        const State state = StateTRho(st.T, st.rho * kMolarMass);
        EXPECT_LT(Relative(state.p, st.p), 1e-12L);
        const long double h = (state.h.value() - coefficients::kIirEnthalpyOffset) * kMolarMass;
        const long double s = (state.s.value() - coefficients::kIirEntropyOffset) * kMolarMass;
        EXPECT_NEAR(h, st.h, 1e-9L);
        EXPECT_NEAR(s, st.s, 1e-12L);
    }
}

// The IIR reference: the saturated liquid at 0 °C has h = 200 kJ/kg and
// s = 1 kJ/(kg·K).
TEST(EosReference, IirReferenceState) {
    const Saturation sat = SaturationAtT(kKelvin);
    const State liquid = StateTRho(kKelvin, sat.rhoLiquid);
    EXPECT_NEAR(liquid.h.value(), 200000.0L, 1e-6L);
    EXPECT_NEAR(liquid.s.value(), 1000.0L, 1e-9L);
    EXPECT_LT(Relative(sat.p, 429247.7987204964L), 1e-13L);
}

// The phase equilibrium at every row of the fine saturation grid (10
// significant digits): pressure and both densities; the ancillary pressure
// within a tenth of the band it screens with, the ancillary densities within
// 1 % (they only start solves). The vapour solve stands in the ideal-gas
// density at the ancillary pressure for its far end, the ancillary vapour
// density: it must lie below it.
TEST(EosReference, SaturationGrid) {
    const auto rows = ReadTable("r717_saturation_fine.tsv");
    ASSERT_EQ(rows.size(), 4198u);
    long double worstP = 0, worstLiquid = 0, worstVapour = 0, worstAncillary = 0;
    for (const auto& row : rows) {
        const long double T = Number(row[0]) + kKelvin;
        SCOPED_TRACE("t = " + row[0] + " °C");
        const Saturation sat = SaturationAtT(T);
        worstP = std::max(worstP, Relative(sat.p, Number(row[1]) * 1e5L));
        worstLiquid = std::max(worstLiquid, Relative(sat.rhoLiquid, 1000 / Number(row[2])));
        worstVapour = std::max(worstVapour, Relative(sat.rhoVapour, 1000 / Number(row[5])));
        worstAncillary = std::max(worstAncillary, Relative(AncillarySaturationPressure(T), sat.p.value()));
        EXPECT_LT(Relative(AncillaryLiquidDensity(T), sat.rhoLiquid.value()), 1e-2L);
        EXPECT_LT(Relative(AncillaryVapourDensity(T), sat.rhoVapour.value()), 1e-2L);
        EXPECT_LT(AncillarySaturationPressure(T) / (kGasConstant * T), AncillaryVapourDensity(T));
    }
    EXPECT_LT(worstP, 7e-10L);
    EXPECT_LT(worstLiquid, 6e-10L);
    EXPECT_LT(worstVapour, 6e-10L);
    EXPECT_LT(worstAncillary, kAncillaryPressureBand / 10);
}

// Beyond the grid, up to the highest saturation temperature, the ancillary
// pressure still lies well inside its band.
TEST(EosReference, AncillaryNearTheCriticalPoint) {
    for (long double below = 0.2L; below >= 1e-6L; below /= 3) {
        const long double T = kCriticalTemperature - below;
        SCOPED_TRACE(T);
        const Saturation sat = SaturationAtT(T);
        EXPECT_LT(Relative(AncillarySaturationPressure(T), sat.p.value()), kAncillaryPressureBand / 10);
        EXPECT_GT(sat.rhoLiquid.value(), kCriticalDensity);
        EXPECT_LT(sat.rhoVapour.value(), kCriticalDensity);
        EXPECT_LT(AncillarySaturationPressure(T) / (kGasConstant * T), AncillaryVapourDensity(T));
    }
}

}  // namespace
}  // namespace r717::eos
