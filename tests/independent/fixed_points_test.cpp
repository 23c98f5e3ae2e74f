// The iterations against their fixed points, solved to full precision by
// reference.py (fixed_points_expected.inc): the same equations, solved
// independently, so that a loosened tolerance or another stopping rule shows
// in the returned value. Problem 8's passes, which only the window exposes,
// are in windows_test.cpp.
#include <gtest/gtest.h>

#include "kalvento/problem10.h"
#include "kalvento/problem6.h"
#include "ammonia/program_model.h"
#include "velmira/cycle.h"

namespace r717::test {
namespace {

struct HeatFluxCase {
    long double r, dtheta;
    long double q;  // after the step below 1e-8
    std::size_t steps;
    long double root;
};
struct DensityCase {
    long double T, p, rho;
};
struct DischargeCase {
    long double T1, p0, pk, T2, rho2, h2;
};
struct BisectionCase {
    long double t1, phi1, phi2, tw;
    long double outlet;  // exact: 40 significant bits
    int steps;
};

#include "fixed_points_expected.inc"

// Problem 6: the heat flux where 1/(37.72·q^0.6) + q·r = Δθ, by steps
// q' = q − f/g whose divisor g is not the slope of f: they approach the root
// linearly, each step a few 1e-4 of the one before. The iterate after the
// first step below 1e-8 lies a few 1e-16 of q from the root; it is compared
// within 1e-17 of q (the extended rounding of a step is below 1e-18 of q),
// so a step more or less, or a changed step, shows.
TEST(IndependentFixedPoints, Problem6HeatFluxSettlesOnTheRoot) {
    for (const HeatFluxCase& c : kHeatFluxCases) {
        SCOPED_TRACE("r " + std::to_string(static_cast<double>(c.r)) + ", dtheta " +
                     std::to_string(static_cast<double>(c.dtheta)));
        const kalvento::HeatFluxIteration it =
            kalvento::IterateHeatFlux(c.r, c.dtheta, [] { ADD_FAILURE() << "a step grew"; });
        EXPECT_TRUE(it.converged);
        EXPECT_EQ(it.steps.size(), c.steps);
        EXPECT_NEAR(it.q.value(), c.q, 1e-17L * c.q);
        EXPECT_NEAR(it.q.value(), c.root, 1e-15L * c.root);
    }
}

// The superheated vapour density: the smallest root in (0, 1) of the
// equation of state in δ. The root is held as a double: 1e-15 is a few of
// its units in the last place.
TEST(IndependentFixedPoints, SuperheatedDensityIsTheVapourRoot) {
    for (const DensityCase& c : kDensityCases) {
        EXPECT_NEAR(ammonia::SuperheatedDensity(c.T, c.p).value(), c.rho, 1e-15L * c.rho)
            << static_cast<double>(c.T) << " K, " << static_cast<double>(c.p) << " Pa";
    }
}

// The compressor's discharge state: the equation of state at the condensing
// pressure and the suction entropy, solved in τ and δ. The solve is meant to
// stop when the unknowns move by less than 1e-14 (ammonia/program_model.h): ten times
// that, in T = T_c·τ and ρ = ρ_c·δ, bounds what it may leave; the enthalpy
// follows with its derivatives (about 2 kJ/(kg·K) and 10 kJ/kg per kg/m³).
TEST(IndependentFixedPoints, DischargeStateSolvesBothEquations) {
    for (const DischargeCase& c : kDischargeCases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.T1)) + " K from " +
                     std::to_string(static_cast<double>(c.p0)) + " to " + std::to_string(static_cast<double>(c.pk)) +
                     " Pa");
        static const ammonia::SatProperties noTables;
        const ammonia::ProgramModel model(noTables);
        Working none;
        const ammonia::VapourState suction = model.SuctionState(c.T1, c.p0, false, none);
        const ammonia::CompressionEnd end = model.Compress(suction, c.pk, {}, none);
        ASSERT_TRUE(end.found);
        const ammonia::VapourState& d = end.state;
        const long double step = 1e-14L;
        const long double dT = 10 * ammonia::kCriticalTemperature * step;
        const long double dRho = 10 * ammonia::kCriticalDensity * step;
        EXPECT_NEAR(d.T.value(), c.T2, dT);
        EXPECT_NEAR(d.rho.value(), c.rho2, dRho);
        EXPECT_NEAR(d.h.value(), c.h2, 2000 * dT + 10000 * dRho);
    }
}

// Problem 10's bisection at 40 significant bits, set up as the window sets
// it up (heated air on the enthalpy–humidity line between t₁ and t_w, cooled
// air on the enthalpy–temperature line between t_w + 0.01 and t₁): the last
// midpoint is a 40-bit number, so it must come out exactly, after the same
// number of midpoints.
TEST(IndependentFixedPoints, Problem10BisectionEndsOnTheSameMidpoint) {
    using namespace kalvento;
    for (const BisectionCase& c : kBisectionCases) {
        SCOPED_TRACE("t1 " + std::to_string(static_cast<double>(c.t1)) + ", tw " +
                     std::to_string(static_cast<double>(c.tw)));
        const Real t1 = c.t1, tw = c.tw, phi1 = c.phi1;
        OutletLine line{c.phi2, tw, HumidAirEnthalpy(tw, 1), HumidityRatio(tw, 1), 0, 0};
        const Real h1 = HumidAirEnthalpy(t1, phi1);
        line.K1 = (h1 - line.hs) / (HumidityRatio(t1, phi1) - line.xs);
        line.K2 = (h1 - line.hs) / (t1 - tw);
        const Bisection b =
            t1 < tw ? BisectOutletTemperature(t1, tw, [&line](Real t) { return line.HxLineResidual(t); })
                    : BisectOutletTemperature(tw + 0.01L, t1, [&line](Real t) { return line.HtLineResidual(t); });
        ASSERT_TRUE(b.found);
        EXPECT_EQ(b.outlet.value(), c.outlet);
        EXPECT_EQ(b.steps, c.steps);
    }
}

}  // namespace
}  // namespace r717::test
