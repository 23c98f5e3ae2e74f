#include "ammonia/program_model.h"

#include <gtest/gtest.h>

#include "ammonia/bairstow.h"

#include <cmath>
#include <string>
#include <vector>

namespace r717 {
namespace {

constexpr long double kKelvin = 273.15L;

struct ReferenceState {
    long double t;  // °C
    long double p;  // bar
    long double v;  // m³/kg
    long double u;  // kJ/kg, with the 78.5 kJ/kg reference term
    long double h;  // kJ/kg
    long double s;  // kJ/(kg·K)
    // Half a unit of the last digit given for v.
    long double vTolerance;
};

constexpr ReferenceState kReferenceStates[] = {
    {10, 1, 1.36292L, 1373.636L, 1509.928L, 6.478433L, 5e-6L},
    {0, 1, 1.311812L, 1357.274L, 1488.455L, 6.401229L, 5e-7L},
    {100, 10, 0.174021L, 1501.889L, 1675.910L, 5.894266L, 5e-7L},
    {170, 100, 0.016065L, 1482.977L, 1643.632L, 4.834672L, 5e-7L},
    {-60, 0.109L, 9.501862L, 1269.872L, 1373.442L, 6.997121L, 5e-7L},
};

class ReferenceStateTest : public ::testing::TestWithParam<ReferenceState> {};

TEST_P(ReferenceStateTest, PropertiesToTheDigitsGiven) {
    const ReferenceState& r = GetParam();
    const Real T = r.t + kKelvin;
    const Real p = r.p * 1e5L;
    const Real rho = ammonia::SuperheatedDensity(T, p);
    EXPECT_NEAR((1 / rho).value(), r.v, r.vTolerance);
    EXPECT_NEAR(ammonia::SuperheatedEnergy(T, rho).value() * 1e-3L, r.u, 5e-4L);
    EXPECT_NEAR(ammonia::SuperheatedEnthalpy(T, p, rho).value() * 1e-3L, r.h, 5e-4L);
    EXPECT_NEAR(ammonia::SuperheatedEntropy(T, p, rho).value() * 1e-3L, r.s, 5e-7L);
}

// u = h − p/ρ for every state: the energy carries the same reference terms
// as the enthalpy.
TEST_P(ReferenceStateTest, EnergyIsEnthalpyLessFlowWork) {
    const ReferenceState& r = GetParam();
    const Real T = r.t + kKelvin;
    const Real p = r.p * 1e5L;
    const Real rho = ammonia::SuperheatedDensity(T, p);
    const Real rest = ammonia::SuperheatedEnthalpy(T, p, rho) - ammonia::SuperheatedEnergy(T, rho) - p / rho;
    EXPECT_NEAR(rest.value(), 0.0L, 1e-9L);
}

TEST_P(ReferenceStateTest, EntropyDoesNotDependOnThePressureArgument) {
    const ReferenceState& r = GetParam();
    const Real T = r.t + kKelvin;
    const Real rho = ammonia::SuperheatedDensity(T, r.p * 1e5L);
    const Real s = ammonia::SuperheatedEntropy(T, r.p * 1e5L, rho);
    for (long double p : {0.0L, -1.0L, 1e9L, 12345.678L}) EXPECT_EQ(ammonia::SuperheatedEntropy(T, p, rho).value(), s.value());
}

// The refinement meets its 1e-17 correction threshold only in extended
// precision: every reference polynomial is solved well inside the limit,
// and the same refinement in double precision runs into the limit.
TEST_P(ReferenceStateTest, ExtendedPrecisionIsNeededForTheRootFinder) {
    const ReferenceState& r = GetParam();
    const Real tau = (r.t + kKelvin) / ammonia::kCriticalTemperature;
    const Real pi = r.p * 1e5L * ammonia::kReducedPressureFactor;
    const std::array<double, 9> s = ammonia::EosPolynomial(tau, pi);

    ammonia::RootList extended{};
    const ammonia::RootsOutcome ext = ammonia::PolynomialRoots(8, s.data(), 200, 1e-20L, 1e-17L, extended);
    EXPECT_EQ(ext.status, 0);
    EXPECT_LT(ext.iterations, 60);

    ammonia::RootList plain{};
    const ammonia::RootsOutcome dbl = ammonia::bairstow::Bairstow<double>(8, s.data(), 200, 1e-20, 1e-17, -1.0, -1.0, plain);
    EXPECT_EQ(dbl.status, 3);
    EXPECT_EQ(dbl.iterations, 200);
}

std::string StateName(const ::testing::TestParamInfo<ReferenceState>& info) {
    static const char* const names[] = {"t10_p1", "t0_p1", "t100_p10", "t170_p100", "tm60_p0109"};
    return names[info.index];
}

INSTANTIATE_TEST_SUITE_P(Superheated, ReferenceStateTest, ::testing::ValuesIn(kReferenceStates), StateName);

// A solve that does not succeed raises a clear error; it never returns a
// density picked from root slots of another state. Far outside the vapour
// region (0.647 K, 6.1e12 Pa) Newton's method finds no root in (0, 1), and
// the root finder wanders without converging from every start factor.
TEST(SuperheatedDensity, FailedRootSolveIsAnError) {
    const Real T = 0.64728429569035351L, p = 6085660936928.708L;
    ammonia::SuperheatedVapour model;
    const Real before = model.Density(283.15L, 1e5L);
    EXPECT_GT(before.value(), 0.0L);
    try {
        model.Density(T, p);
        FAIL() << "no error";
    } catch (const ArithmeticError&) {
        FAIL() << "not an arithmetic fault";
    } catch (const CalcError& e) {
        EXPECT_STREQ(e.what(), ammonia::kDensityNotFound);
    }
    EXPECT_NE(model.LastNewton().status, 0);
    EXPECT_TRUE(model.UsedRootFinder());
    EXPECT_EQ(model.LastSolve().status, 3);
    EXPECT_EQ(model.LastSolve().iterations, ammonia::kDensityIterationLimit);
    EXPECT_EQ(model.LastStart(), static_cast<int>(ammonia::kDensityStartFactors.size()) - 1);
    EXPECT_THROW(ammonia::SuperheatedDensity(T, p), CalcError);
    EXPECT_THROW(model.DensityByRootFinder(T, p), CalcError);
}

// At 109 °C and 1 bar the refinement from x² − x − 1 wanders for all its
// 200 iterations; the next start factor finds the roots, and the density is
// that of a nearly ideal gas (p/(ρ·R·T) a little below 1). Newton's method
// needs no retry and gives the same density.
TEST(SuperheatedDensity, AnotherStartFactorWhenTheFirstDoesNotConverge) {
    const Real T = 382.15L, p = 1e5L;
    const std::array<double, 9> s = ammonia::EosPolynomial(T / ammonia::kCriticalTemperature, p * ammonia::kReducedPressureFactor);
    ammonia::RootList roots{};
    const ammonia::RootsOutcome first = ammonia::PolynomialRoots(8, s.data(), 200, 1e-20L, 1e-17L, roots);
    EXPECT_EQ(first.status, 3);

    ammonia::SuperheatedVapour model;
    const Real rho = model.DensityByRootFinder(T, p);
    EXPECT_EQ(model.LastNewton().status, -1);
    EXPECT_EQ(model.LastSolve().status, 0);
    EXPECT_GT(model.LastStart(), 0);
    const long double z = (p / (rho * ammonia::kGasConstant * T)).value();
    EXPECT_GT(z, 0.99L);
    EXPECT_LT(z, 1.0L);

    EXPECT_EQ(model.Density(T, p).value(), rho.value());
    EXPECT_EQ(model.LastNewton().status, 0);
    EXPECT_FALSE(model.UsedRootFinder());
}

// Real roots of the equation of state in (0, 1), by the root finder, and
// the density both ways.
struct UnitIntervalRoots {
    std::vector<double> roots;
    Real byRootFinder;
    Real byNewton;
};

UnitIntervalRoots RootsAt(Real T, Real p) {
    UnitIntervalRoots out;
    ammonia::SuperheatedVapour model;
    out.byRootFinder = model.DensityByRootFinder(T, p);
    for (const ammonia::ComplexRoot& r : model.Roots())
        if (r.im == 0.0 && r.re > 0.0 && r.re < 1.0) out.roots.push_back(r.re);
    out.byNewton = model.Density(T, p);
    return out;
}

// At 10 °C and 1 bar the equation of state has two real roots in (0, 1);
// the larger one (about 0.3052) has no physical meaning. Both ways find the
// smaller one.
TEST(SuperheatedDensity, SecondRootInTheUnitIntervalIsRejected) {
    const UnitIntervalRoots r = RootsAt(283.15L, 1e5L);
    ASSERT_EQ(r.roots.size(), 2u);
    const bool sawSecond = std::fabs(r.roots[0] - 0.3052) < 5e-5 || std::fabs(r.roots[1] - 0.3052) < 5e-5;
    EXPECT_TRUE(sawSecond);
    for (const Real rho : {r.byRootFinder, r.byNewton}) {
        EXPECT_NEAR(rho.value(), 0.733719L, 5e-7L);
        EXPECT_NEAR((rho / ammonia::kCriticalDensity).value(), 0.003122L, 5e-7L);
    }
}

TEST(SuperheatedDensity, SingleRootInTheUnitIntervalAtHighPressure) {
    const UnitIntervalRoots r = RootsAt(443.15L, 1e7L);
    EXPECT_EQ(r.roots.size(), 1u);
    EXPECT_NEAR((r.byRootFinder / ammonia::kCriticalDensity).value(), 0.2649L, 5e-5L);
    EXPECT_NEAR(r.byNewton.value(), r.byRootFinder.value(), 1e-10L * r.byRootFinder.value());
}

// Beyond the critical pressure (160 °C, 160 bar) the slope of the equation
// of state comes close to zero below the root, and Newton's method cannot
// vouch for its root: the root finder gives the density, as
// DensityByRootFinder does.
TEST(SuperheatedDensity, RootFinderWhereNewtonGivesNoAnswer) {
    const Real T = 433.15L, p = 1.6e7L;
    ammonia::SuperheatedVapour model;
    const Real rho = model.Density(T, p);
    EXPECT_EQ(model.LastNewton().status, 4);
    EXPECT_EQ(model.LastNewton().root, 0.0);
    EXPECT_TRUE(model.UsedRootFinder());
    EXPECT_EQ(model.LastSolve().status, 0);
    EXPECT_EQ(rho.value(), (Real(ammonia::SelectVapourRoot(model.Roots())) * ammonia::kCriticalDensity).value());
    EXPECT_EQ(rho.value(), ammonia::SuperheatedVapour().DensityByRootFinder(T, p).value());
    EXPECT_GT((rho / ammonia::kCriticalDensity).value(), 0.5L);
}

// After a density that Newton's method answered, the accessors of the root
// finder say that it did not run, whatever an earlier solve left there.
TEST(SuperheatedDensity, RootFinderAccessorsAfterANewtonSolve) {
    ammonia::SuperheatedVapour model;
    model.DensityByRootFinder(382.15L, 1e5L);
    ASSERT_GT(model.LastStart(), 0);
    model.Density(283.15L, 1e5L);
    EXPECT_EQ(model.LastNewton().status, 0);
    EXPECT_GT(model.LastNewton().iterations, 0);
    EXPECT_FALSE(model.UsedRootFinder());
    EXPECT_EQ(model.LastStart(), -1);
    EXPECT_EQ(model.LastSolve().status, 0);
    EXPECT_EQ(model.LastSolve().iterations, 0);
    for (const ammonia::ComplexRoot& r : model.Roots()) {
        EXPECT_EQ(r.re, 0.0);
        EXPECT_EQ(r.im, 0.0);
    }
}

// The result depends on the arguments alone, whatever the object computed
// before.
TEST(SuperheatedDensity, ResultDoesNotDependOnEarlierCalls) {
    const Real fresh = ammonia::SuperheatedDensity(373.15L, 1e6L);
    const Real freshByRoots = ammonia::SuperheatedVapour().DensityByRootFinder(373.15L, 1e6L);
    ammonia::SuperheatedVapour model;
    model.Density(213.15L, 10900);
    model.Entropy(443.15L, 1e7L, 62.2L);
    EXPECT_THROW(model.Density(0.64728429569035351L, 6085660936928.708L), CalcError);
    EXPECT_EQ(model.Density(373.15L, 1e6L).value(), fresh.value());
    model.DensityByRootFinder(382.15L, 1e5L);
    EXPECT_EQ(model.DensityByRootFinder(373.15L, 1e6L).value(), freshByRoots.value());
}

TEST(SelectVapourRoot, SmallestRealRootStrictlyInsideTheUnitInterval) {
    struct Case {
        const char* what;
        ammonia::RootList roots;
        double expected;
    };
    const Case cases[] = {
        {"smallest qualifying root wins", {{{0.3, 0}, {0.003, 0}, {-1.8, 0}, {3.0, 0}}}, 0.003},
        {"root exactly at 0 never qualifies", {{{0.0, 0}, {0.5, 0}}}, 0.5},
        {"root exactly at 1 never qualifies", {{{1.0, 0}}}, 1.0},
        {"tiny imaginary part never qualifies", {{{0.01, 1e-300}, {0.01, -1e-300}, {0.7, 0}}}, 0.7},
        {"negative roots never qualify", {{{-0.2, 0}, {-1e-9, 0}}}, 1.0},
        {"none qualifies: 1", {{{2.0, 0}, {0.2, 0.1}, {0.2, -0.1}}}, 1.0},
    };
    for (const Case& c : cases) EXPECT_EQ(ammonia::SelectVapourRoot(c.roots), c.expected) << c.what;
}

// Without a root in (0, 1) the density is the reducing density, δ = 1, where
// the energy has no value: the powers of 1 − δ = 0 are arithmetic errors.
TEST(SuperheatedEnergy, ReducedDensityOneIsAnArithmeticError) {
    EXPECT_THROW(ammonia::SuperheatedEnergy(300, ammonia::kCriticalDensity), ArithmeticError);
    EXPECT_THROW(ammonia::SuperheatedEnthalpy(300, 1e5L, ammonia::kCriticalDensity), ArithmeticError);
    EXPECT_NO_THROW(ammonia::SuperheatedEntropy(300, 1e5L, ammonia::kCriticalDensity));
}

TEST(DensityTerms, ClosedForms) {
    // At δ = 1: A = 7.841928·(1/3 − 1.315 + 1.494), B = sum of the coefficients.
    EXPECT_NEAR(ammonia::DensityTermA(1).value(), 7.841928L * (1.0L / 3 + 0.179L), 1e-15L);
    EXPECT_NEAR(ammonia::DensityTermB(1).value(), 1.822851L - 3.186056L - 0.141627L - 0.270423L + 0.048565L, 1e-15L);
    EXPECT_NEAR(ammonia::DensityTermA(0.5L).value(), 7.841928L * (0.125L / 3 - 1.315L * 0.25L + 0.747L), 1e-15L);
    EXPECT_THROW(ammonia::DensityTermA(0), ArithmeticError);  // δ³ through the power function
    EXPECT_THROW(ammonia::DensityTermB(-0.1L), ArithmeticError);
}

// The energy and entropy agree with the equation of state: at constant
// density T·(∂s/∂T) = ∂u/∂T, and at constant temperature
// ∂u/∂ρ = (p − T·∂p/∂T)/ρ², to the rounding of the coefficients.
TEST(SuperheatedVapour, EnergyAndEntropyAreConsistent) {
    const long double T = 373.15L, rho = 5.75L, dT = 1e-3L, dr = 1e-4L;
    const long double duT = (ammonia::SuperheatedEnergy(T + dT, rho) - ammonia::SuperheatedEnergy(T - dT, rho)).value() / (2 * dT);
    const long double dsT =
        (ammonia::SuperheatedEntropy(T + dT, 0, rho) - ammonia::SuperheatedEntropy(T - dT, 0, rho)).value() / (2 * dT);
    EXPECT_NEAR(T * dsT / duT, 1.0L, 2e-3L);

    // p(T, ρ) from the equation of state.
    auto pressure = [](long double t, long double r) {
        const long double tau = t / ammonia::kCriticalTemperature, delta = r / ammonia::kCriticalDensity;
        long double sum = 0, power = 1;
        for (const ammonia::EosRow& row : ammonia::EosCoefficients) {
            power *= delta;
            sum += power * (row.a + row.b * (tau - 1) + row.c * (tau - 1) * (tau - 1) / tau);
        }
        return sum / (1 + 4 * (1 - delta) * (1 - delta)) / ammonia::kReducedPressureFactor;
    };
    const long double dur = (ammonia::SuperheatedEnergy(T, rho + dr) - ammonia::SuperheatedEnergy(T, rho - dr)).value() / (2 * dr);
    const long double dpT = (pressure(T + dT, rho) - pressure(T - dT, rho)) / (2 * dT);
    const long double expected = (pressure(T, rho) - T * dpT) / (rho * rho);
    EXPECT_NEAR(dur / expected, 1.0L, 2e-2L);
}

}  // namespace
}  // namespace r717
