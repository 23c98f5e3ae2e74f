// Viscosity and thermal conductivity on the reference correlations: the
// papers' check values, continuity across the saturation line, where the
// critical enhancement vanishes, the critical point's neighbourhood, and the
// errors. (Values against an independent evaluator: tests/independent.)
#include "ammonia/eos/transport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace r717::eos {
namespace {

long double Relative(Real value, Real reference) { return std::fabs((value / reference).value() - 1); }

template <typename F>
std::string ErrorOf(F call) {
    try {
        call();
    } catch (const CalcError& e) {
        return e.what();
    }
    return "";
}

// ---------------------------------------------------------------------------
// The papers' check values, to their printed digits: η in µPa·s, λ in
// mW/(m·K) at (T, ρ).

struct CheckValue {
    long double T, rho;
    long double value;
    long double halfUnit;  // half a unit of the last printed digit
};

TEST(Transport, ViscosityCheckValues) {
    const CheckValue cases[] = {
        {300, 0, 10.1812L, 0.5e-4L},
        {300, 8, 9.9219L, 0.5e-4L},
        {300, 609, 133.3937L, 0.5e-4L},
    };
    for (const CheckValue& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.rho)) + " kg/m3");
        EXPECT_NEAR(ViscosityTRho(c.T, c.rho).total.value() * 1e6L, c.value, c.halfUnit);
    }
}

TEST(Transport, ConductivityCheckValues) {
    const CheckValue cases[] = {
        {390, 0, 35.969501L, 0.5e-6L},
        {390, 415, 264.129743L, 0.5e-6L},
    };
    for (const CheckValue& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.rho)) + " kg/m3");
        EXPECT_NEAR(ConductivityTRho(c.T, c.rho).total.value() * 1e3L, c.value, c.halfUnit);
    }
    // The critical enhancement at 390 K and 415 kg/m³, printed 9.409965: the
    // paper evaluated it on a preliminary version of the equation of state;
    // on the published one it is 9.4099644, within one unit of the last
    // printed digit (the sum above is within half a unit).
    const ConductivityTerms c = ConductivityTRho(390, 415);
    EXPECT_TRUE(c.enhancement.present);
    EXPECT_NEAR(c.critical.value() * 1e3L, 9.409965L, 1e-6L);
}

// ---------------------------------------------------------------------------
// Across the saturation line: the vapour just below the saturation pressure
// and the liquid just above it are the saturated phases of the phase
// equilibrium, in η, λ and the enhancement alike.

TEST(Transport, ContinuousAcrossTheSaturationLine) {
    for (long double T : {195.6L, 213.15L, 253.15L, 273.15L, 313.15L, 353.15L, 393.15L, 403.15L, 405.15L}) {
        SCOPED_TRACE(std::to_string(static_cast<double>(T)) + " K");
        const Saturation sat = SaturationAtT(T);
        const Transport vapour = TransportTP(T, sat.p * (1 - 1e-9L));
        const Transport liquid = TransportTP(T, sat.p * (1 + 1e-9L));
        EXPECT_EQ(vapour.region, Region::Vapour);
        EXPECT_EQ(liquid.region, Region::Liquid);
        const Transport saturatedVapour = TransportTRho(T, sat.rhoVapour);
        const Transport saturatedLiquid = TransportTRho(T, sat.rhoLiquid);
        EXPECT_EQ(saturatedVapour.region, Region::Vapour);
        EXPECT_EQ(saturatedLiquid.region, Region::Liquid);
        // A pressure 1e-9 away moves the density by its compressibility and
        // η and λ with it: measured below 1e-8 up to 120 °C, growing towards
        // the critical point to 8e-8 at 130 °C and 1.4e-6 (λ″) at 132 °C.
        const long double tolerance = T < 400 ? 1e-8L : T < 405 ? 2e-7L : 3e-6L;
        for (const auto& [near, saturated] : {std::pair{&vapour, &saturatedVapour}, std::pair{&liquid, &saturatedLiquid}}) {
            EXPECT_LT(Relative(near->eta, saturated->eta), tolerance);
            EXPECT_LT(Relative(near->lambda, saturated->lambda), tolerance);
            EXPECT_LT(Relative(near->prandtl, saturated->prandtl), 10 * tolerance);
            EXPECT_NEAR(near->conductivity.critical.value(), saturated->conductivity.critical.value(),
                        tolerance * near->lambda.value());
        }
    }
}

// ---------------------------------------------------------------------------
// Where the critical enhancement vanishes.

// In the dilute gas Δχ falls as ρ² and the enhancement with it: nothing at
// ρ = 0, a vanishing share of λ as ρ → 0.
TEST(Transport, EnhancementVanishesInTheDiluteGas) {
    for (long double T : {240.0L, 300.0L, 400.0L, 550.0L}) {
        SCOPED_TRACE(std::to_string(static_cast<double>(T)) + " K");
        const ConductivityTerms zero = ConductivityTRho(T, 0);
        EXPECT_FALSE(zero.enhancement.present);
        EXPECT_EQ(zero.critical.value(), 0);
        EXPECT_EQ(zero.residual.value(), 0);
        EXPECT_EQ(zero.total.value(), zero.dilute.value());
        long double share = 1;
        for (long double rho : {1e-1L, 1e-3L, 1e-6L, 1e-9L}) {
            const ConductivityTerms c = ConductivityTRho(T, rho);
            const long double next = (c.critical / c.total).value();
            EXPECT_GE(next, 0);
            EXPECT_LE(next, share * 1e-2L) << rho;  // as ρ²: some 10⁻⁴ for each step
            share = next;
        }
        EXPECT_LT(share, 1e-20L);
    }
}

// In cold liquid (below about 237 K) the liquid is less compressible than at
// T_ref, Δχ < 0 and there is no enhancement at all, from the saturation
// pressure up to 100 MPa.
TEST(Transport, NoEnhancementInColdLiquid) {
    for (long double T : {195.5L, 210.0L, 225.0L, 235.0L}) {
        const Real ps = SaturationAtT(T).p;
        for (long double p : {ps.value() * 1.01L, 1e6L, 1e7L, 1e8L}) {
            SCOPED_TRACE(std::to_string(static_cast<double>(T)) + " K, " + std::to_string(static_cast<double>(p)) +
                         " Pa");
            const Transport t = TransportTP(T, p);
            EXPECT_EQ(t.region, Region::Liquid);
            EXPECT_FALSE(t.conductivity.enhancement.present);
            EXPECT_LT(t.conductivity.enhancement.chi.value(), 0);
            EXPECT_EQ(t.conductivity.critical.value(), 0);
            EXPECT_EQ(t.lambda.value(), (t.conductivity.dilute + t.conductivity.residual).value());
        }
    }
}

// ---------------------------------------------------------------------------
// Within 2 K of the critical point, pressures from 0.9 to 1.1 p_c (p_c itself
// included): every state is finite, the enhancement positive and growing
// towards the critical point; at the critical point itself the equation's
// finite compressibility keeps λ finite (some 2500 W/(m·K)).
TEST(Transport, FiniteAroundTheCriticalPoint) {
    const long double fractions[] = {0.9L, 0.97L, 0.99L, 0.999L, 0.9999L, 1, 1.0001L, 1.001L, 1.01L, 1.03L, 1.1L};
    for (int k = -20; k <= 20; ++k) {
        const Real T = kCriticalTemperature + k * 0.1L;
        for (long double f : fractions) {
            SCOPED_TRACE(std::to_string(static_cast<double>(T.value())) + " K, " + std::to_string(static_cast<double>(f)) +
                         " p_c");
            const Transport t = TransportTP(T, kCriticalPressure * f);
            EXPECT_GT(t.eta.value(), 0);
            EXPECT_TRUE(t.conductivity.enhancement.present);
            EXPECT_GT(t.conductivity.critical.value(), 0);
            EXPECT_GT(t.prandtl.value(), 0);
            EXPECT_LT(t.lambda.value(), 1e4L);
        }
    }
    const Transport atPoint = TransportTRho(kCriticalTemperature, kCriticalDensity);
    const Transport near = TransportTRho(kCriticalTemperature + 0.5L, kCriticalDensity);
    EXPECT_GT(atPoint.lambda.value(), 10 * near.lambda.value());
    EXPECT_LT(atPoint.lambda.value(), 1e4L);
}

// ---------------------------------------------------------------------------
// Phase, derived quantities, range.

TEST(Transport, PhaseOfTheState) {
    EXPECT_EQ(TransportTP(283.15L, 1.9e5L).region, Region::Vapour);
    EXPECT_EQ(TransportTP(303.15L, 13.5e5L).region, Region::Liquid);
    EXPECT_EQ(TransportTP(453.15L, 300e5L).region, Region::Supercritical);
    EXPECT_EQ(TransportTP(453.15L, 100e5L).region, Region::Vapour);
}

// Above 50 MPa the viscosity, above 80 MPa or 680 K the conductivity
// extrapolates its fit.
TEST(Transport, ExtrapolationIsReported) {
    struct Case {
        long double T, p;
        bool viscosity, conductivity;
    };
    const Case cases[] = {
        {300, 50e6L, false, false}, {300, 60e6L, true, false},  {300, 80e6L, true, false},
        {300, 90e6L, true, true},   {680, 1e6L, false, false},  {700, 1e6L, false, true},
        {725, 100e6L, true, true},
    };
    for (const Case& c : cases) {
        const Transport t = TransportTP(c.T, c.p);
        EXPECT_EQ(t.viscosityExtrapolated, c.viscosity) << c.T << " K, " << c.p << " Pa";
        EXPECT_EQ(t.conductivityExtrapolated, c.conductivity) << c.T << " K, " << c.p << " Pa";
    }
}

TEST(Transport, ErrorsOutsideTheRange) {
    struct Case {
        const char* what;
        std::string (*call)();
        const char* text;
    };
    const Case cases[] = {
        {"η below T", [] { return ErrorOf([] { ViscosityTRho(195.4L, 700); }); }, kTemperatureOutOfRange},
        {"η above T", [] { return ErrorOf([] { ViscosityTRho(725.01L, 1); }); }, kTemperatureOutOfRange},
        {"η ρ < 0", [] { return ErrorOf([] { ViscosityTRho(300, -1e-9L); }); }, kTransportDensityOutOfRange},
        {"η ρ > max", [] { return ErrorOf([] { ViscosityTRho(300, 920.01L); }); }, kTransportDensityOutOfRange},
        {"λ ρ < 0", [] { return ErrorOf([] { ConductivityTRho(300, -1); }); }, kTransportDensityOutOfRange},
        {"λ above T", [] { return ErrorOf([] { ConductivityTRho(726, 0); }); }, kTemperatureOutOfRange},
        {"λ inside the dome", [] { return ErrorOf([] { ConductivityTRho(300, 100); }); }, kUnstableState},
        {"(T, ρ) ρ = 0", [] { return ErrorOf([] { TransportTRho(300, 0); }); }, kDensityOutOfRange},
        {"(T, p) p = 0", [] { return ErrorOf([] { TransportTP(300, 0); }); }, kPressureOutOfRange},
        {"(T, p) T", [] { return ErrorOf([] { TransportTP(190, 1e5L); }); }, kTemperatureOutOfRange},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.text) << c.what;
}

}  // namespace
}  // namespace r717::eos
