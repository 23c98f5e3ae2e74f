// The program model's isentropic compression: the two equations in the
// reduced variables and their solve.
#include <gtest/gtest.h>

#include "ammonia/program_model.h"
#include "ammonia/sat_properties.h"
#include "common/working.h"

namespace r717 {
namespace {

// The suction state needs no tables: the program's model has its own
// vapour; the tables give only its saturation line.
const ammonia::SatProperties kNoTables;

ammonia::VapourState Suction() {
    Working none;
    return ammonia::ProgramModel(kNoTables).SuctionState(263.15L, 1.9e5L, false, none);
}

// Compression from −10 °C at 1.9 bar to 13.5 bar.
TEST(Compression, IsentropicCompressionToTheCondensingPressure) {
    const ammonia::VapourState suction = Suction();
    EXPECT_NEAR((1 / suction.rho).value(), 0.651508L, 5e-7L);
    EXPECT_NEAR(suction.h.value() * 1e-3L, 1457.966L, 5e-4L);
    EXPECT_NEAR(suction.s.value() * 1e-3L, 5.9819L, 5e-5L);
    // The density held as a double, as the compression system takes it.
    EXPECT_EQ(suction.rho.value(), static_cast<long double>(static_cast<double>(suction.rho.value())));

    const ammonia::DischargeSolve solve =
        ammonia::SolveDischarge(suction.T, static_cast<double>(suction.rho.value()), suction.s, 13.5e5L);
    EXPECT_EQ(solve.outcome.status, 0);
    EXPECT_LT(solve.outcome.iterations, 10);

    Working none;
    const ammonia::CompressionEnd end = ammonia::ProgramModel(kNoTables).Compress(suction, 13.5e5L, {}, none);
    ASSERT_TRUE(end.found);
    const ammonia::VapourState& d = end.state;
    EXPECT_EQ(d.T.value(), (ammonia::kCriticalTemperature * Real(solve.tau)).value());
    EXPECT_NEAR(d.T.value() - 273.15L, 138.968L, 5e-4L);
    EXPECT_NEAR(d.rho.value(), 6.98485L, 5e-6L);
    EXPECT_NEAR(d.h.value() * 1e-3L, 1765.381L, 5e-4L);
    EXPECT_NEAR((d.h - suction.h).value() * 1e-3L, 307.415L, 5e-4L);
    EXPECT_NEAR(d.s.value(), suction.s.value(), 1e-9L);

    // State 2 lies on the condensing pressure with the suction entropy.
    const Real rho = ammonia::SuperheatedDensity(d.T, 13.5e5L);
    EXPECT_NEAR(rho.value(), d.rho.value(), 1e-9L);
    EXPECT_NEAR(ammonia::SuperheatedEntropy(d.T, 13.5e5L, d.rho).value(), suction.s.value(), 1e-9L);
}

// No compression: the solve stays at the suction state.
TEST(Compression, EqualPressuresKeepTheSuctionState) {
    const ammonia::VapourState suction = Suction();
    Working none;
    const ammonia::CompressionEnd end = ammonia::ProgramModel(kNoTables).Compress(suction, 1.9e5L, {}, none);
    ASSERT_TRUE(end.found);
    EXPECT_NEAR(end.state.T.value(), 263.15L, 1e-9L);
    EXPECT_NEAR(end.state.rho.value(), suction.rho.value(), 1e-10L);
    EXPECT_NEAR(end.state.h.value(), suction.h.value(), 1e-6L);
}

TEST(Compression, Residuals) {
    const ammonia::VapourState suction = Suction();
    const double rho1 = static_cast<double>(suction.rho.value());
    const double piK = 13.5e5 * 8.85112409275978e-08;
    const ammonia::DischargeSystem system(piK, suction.s);
    const double tau = 263.15 / 405.55;
    const double delta = rho1 / 235.018;
    const double x[2] = {tau, delta};
    // Equation 2 at the suction state is zero: the entropies agree.
    EXPECT_NEAR(system.DischargeResidual(2, 2, x).value(), 0.0L, 1e-9L);
    EXPECT_EQ(system.DischargeResidual(2, 2, x).value(), system.EntropyResidual(tau, delta).value());
    EXPECT_EQ(system.DischargeResidual(1, 2, x).value(), system.EosResidual(tau, delta).value());
    EXPECT_EQ(system.DischargeResidual(3, 2, x).value(), 0.0L);
    EXPECT_EQ(system.DischargeResidual(0, 2, x).value(), 0.0L);
    // At the suction pressure the equation of state holds at the suction
    // density; at the condensing pressure the vapour is too thin for it.
    const ammonia::DischargeSystem atSuction(1.9e5 * 8.85112409275978e-08, suction.s);
    EXPECT_NEAR(atSuction.EosResidual(tau, delta).value(), 0.0L, 1e-12L);
    EXPECT_LT(system.EosResidual(tau, delta).value(), 0.0L);
    // δ ≤ 0 is an arithmetic error of the power function.
    EXPECT_THROW(system.EosResidual(tau, 0), ArithmeticError);
    EXPECT_THROW(system.EosResidual(tau, -0.01), ArithmeticError);
}

}  // namespace
}  // namespace r717
