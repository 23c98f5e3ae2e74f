// The solvers of the equation of state: the density at (T, p) on the right
// branch near saturation and the critical point, the temperature at (p, s) and
// (p, h), the range ends and one step beyond them, round trips, and solves
// that cannot converge.
#include "ammonia/eos/eos.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace r717::eos {
namespace {

constexpr long double kKelvin = 273.15L;

long double Relative(Real value, Real reference) { return std::fabs((value / reference).value() - 1); }

// Runs `call` and returns the text of the CalcError it throws ("" if none).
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
// Near saturation.

// Saturation temperatures across the range, up to 0.05 K below the critical
// point.
const long double kSaturationTemperatures[] = {195.6L, 213.15L, 273.15L, 333.15L, 393.15L, 403.15L, 405.51L};

// At the saturation pressure of T_s, 0.1 K below T_s is compressed liquid and
// 0.1 K above it superheated vapour; every solver lands on that side and
// returns to the state it came from.
TEST(EosSolvers, TenthOfAKelvinAroundSaturation) {
    for (long double Ts : kSaturationTemperatures) {
        const Saturation sat = SaturationAtT(Ts);
        for (long double dT : {-0.1L, 0.1L}) {
            const Real T = Ts + dT;
            SCOPED_TRACE(std::to_string(static_cast<double>(T.value())) + " K");
            const PointTP pt = PropertiesTP(T, sat.p);
            if (dT < 0) {
                EXPECT_EQ(pt.region, Region::Liquid);
                EXPECT_GT(pt.rho.value(), sat.rhoLiquid.value());
            } else {
                EXPECT_EQ(pt.region, Region::Vapour);
                EXPECT_LT(pt.rho.value(), sat.rhoVapour.value());
            }
            EXPECT_LT(Relative(PressureTRho(T, pt.rho), sat.p), 1e-12L);
            EXPECT_NEAR(TemperaturePH(sat.p, pt.h).value(), T.value(), 1e-9L);
            EXPECT_NEAR(TemperaturePS(sat.p, pt.s).value(), T.value(), 1e-9L);
        }
    }
}

// A hair away from the saturation pressure (inside the band where the phase
// equilibrium decides), a little outside the band (where the ancillary
// decides) and 1 % away: the solve finds the liquid above ρ′ and the vapour
// below ρ″ (next to them for the small offsets), never the other branch or a
// root of the loops inside the dome.
TEST(EosSolvers, BranchNextToTheSaturationPressure) {
    for (long double Ts : kSaturationTemperatures) {
        const Saturation sat = SaturationAtT(Ts);
        for (long double offset : {1e-12L, 1e-9L, 2 * kAncillaryPressureBand, 1e-2L}) {
            SCOPED_TRACE(std::to_string(double(Ts)) + " K, offset " + std::to_string(double(offset)));
            const Real liquid = DensityTP(Ts, sat.p * (1 + offset));
            const Real vapour = DensityTP(Ts, sat.p * (1 - offset));
            EXPECT_GE(liquid.value(), sat.rhoLiquid.value());
            EXPECT_LE(vapour.value(), sat.rhoVapour.value());
            if (offset < 1e-6L) {
                EXPECT_LT(Relative(liquid, sat.rhoLiquid), 1e-5L);
                EXPECT_LT(Relative(vapour, sat.rhoVapour), 1e-5L);
            }
            EXPECT_EQ(RegionTP(Ts, sat.p * (1 + offset)), Region::Liquid);
            EXPECT_EQ(RegionTP(Ts, sat.p * (1 - offset)), Region::Vapour);
        }
    }
}

// Exactly at the saturation pressure the state is the saturated vapour; the
// saturated values of h and s give back the saturation temperature, and a
// value between them is the wet region, reported with both saturated values.
TEST(EosSolvers, ExactlyAtSaturation) {
    for (long double Ts : kSaturationTemperatures) {
        SCOPED_TRACE(Ts);
        const Saturation sat = SaturationAtT(Ts);
        const PointTP at = PropertiesTP(Ts, sat.p);
        EXPECT_EQ(at.region, Region::Vapour);
        EXPECT_EQ(at.rho.value(), sat.rhoVapour.value());
        const State liquid = StateTRho(Ts, sat.rhoLiquid), vapour = StateTRho(Ts, sat.rhoVapour);
        EXPECT_NEAR(TemperaturePH(sat.p, liquid.h).value(), Ts, 1e-9L);
        EXPECT_NEAR(TemperaturePH(sat.p, vapour.h).value(), Ts, 1e-9L);
        EXPECT_NEAR(TemperaturePS(sat.p, liquid.s).value(), Ts, 1e-9L);
        EXPECT_NEAR(TemperaturePS(sat.p, vapour.s).value(), Ts, 1e-9L);
        const std::string wetH = ErrorOf([&] { TemperaturePH(sat.p, (liquid.h + vapour.h) / 2); });
        const std::string wetS = ErrorOf([&] { TemperaturePS(sat.p, (liquid.s + vapour.s) / 2); });
        EXPECT_EQ(wetH.rfind(kEnthalpyTwoPhase, 0), 0u) << wetH;
        EXPECT_EQ(wetS.rfind(kEntropyTwoPhase, 0), 0u) << wetS;
    }
    // At 0 °C the wet-region text names h′ and h″ [kJ/kg].
    const Saturation sat = SaturationAtT(kKelvin);
    EXPECT_EQ(ErrorOf([&] { TemperaturePH(sat.p, 800e3L); }),
              std::string(kEnthalpyTwoPhase) + ": 200 \u2026 1461,77 kJ/kg");
}

// ---------------------------------------------------------------------------
// Near the critical point.

// (T, p) around the critical point: the density solve converges on the flat
// isotherms, gives back the pressure, and lands on the side of ρ_c that the
// pressure asks for: above the critical temperature the side where the
// isochore ρ_c lies below p (the isotherm rises everywhere), below it the
// liquid side above the saturation pressure. The temperature solves return.
TEST(EosSolvers, NearTheCriticalPoint) {
    struct Case {
        long double dT;  // T − T_c [K]
        long double dp;  // p/p_c − 1
    };
    const Case cases[] = {
        {1e-3L, 0},  {1e-3L, 1e-4L},  {0.05L, 1e-4L},   {0.05L, 1e-3L},    {0.05L, -1e-3L}, {2, 0},
        {-1e-3L, 0}, {-1e-3L, 1e-5L}, {-1e-3L, -1e-5L}, {-0.05L, 1e-3L},   {-0.05L, -1e-3L},
    };
    for (const Case& c : cases) {
        const Real T = kCriticalTemperature + c.dT;
        const Real p = kCriticalPressure * (1 + c.dp);
        SCOPED_TRACE("T − T_c = " + std::to_string(double(c.dT)) + " K, p/p_c − 1 = " + std::to_string(double(c.dp)));
        const PointTP pt = PropertiesTP(T, p);
        EXPECT_LT(Relative(PressureTRho(T, pt.rho), p), 1e-12L);
        const bool dense = c.dT > 0 ? p > PressureTRho(T, kCriticalDensity) : p > SaturationAtT(T).p;
        EXPECT_EQ(pt.rho.value() > kCriticalDensity, dense);
        EXPECT_EQ(pt.region, c.dT > 0 ? (c.dp < 0 ? Region::Vapour : Region::Supercritical)
                                      : (dense ? Region::Liquid : Region::Vapour));
        // The temperature from (p, h) and (p, s) within 1e-7 K (c_p grows
        // without bound at the critical point).
        EXPECT_NEAR(TemperaturePH(p, pt.h).value(), T.value(), 1e-7L);
        EXPECT_NEAR(TemperaturePS(p, pt.s).value(), T.value(), 1e-7L);
    }
    // At the critical point itself, and in the last microkelvin below it
    // (one fluid phase there): the critical density.
    EXPECT_LT(Relative(DensityTP(kCriticalTemperature, kCriticalPressure), kCriticalDensity), 1e-3L);
    EXPECT_LT(Relative(DensityTP(kCriticalTemperature - 1e-7L, kCriticalPressure), kCriticalDensity), 1e-2L);
}

// Above the critical temperature the isotherms rise at every density of the
// range, so one bracket (0, kMaxDensity] holds one root.
TEST(EosSolvers, SupercriticalIsothermsRise) {
    for (long double T : {kCriticalTemperature, kCriticalTemperature + 1e-6L, 405.6L, 410.0L, 450.0L, 550.0L,
                          kMaxTemperature}) {
        Real last = 0;
        for (int i = 1; i <= 4000; ++i) {
            const Real rho = kMaxDensity * i / 4000;
            const Real p = PressureTRho(T, rho);
            EXPECT_GT(p.value(), last.value()) << T << " K, " << rho.value() << " kg/m³";
            last = p;
        }
    }
}

// ---------------------------------------------------------------------------
// Range.

// The corners of the range solve and come back.
TEST(EosSolvers, RangeEnds) {
    for (long double T : {kMinTemperature, kMaxTemperature}) {
        for (long double p : {1e-3L, 1e5L, kMaxPressure}) {
            SCOPED_TRACE(std::to_string(double(T)) + " K, " + std::to_string(double(p)) + " Pa");
            const PointTP pt = PropertiesTP(T, p);
            EXPECT_LE(pt.rho.value(), kMaxDensity);
            EXPECT_LT(Relative(PressureTRho(T, pt.rho), p), 1e-12L);
            EXPECT_NEAR(TemperaturePH(p, pt.h).value(), T, 1e-9L);
            EXPECT_NEAR(TemperaturePS(p, pt.s).value(), T, 1e-9L);
        }
    }
    const Saturation low = SaturationAtT(kMinTemperature);
    EXPECT_LT(low.p.value(), 6100);
    EXPECT_NO_THROW(SaturationAtT(kMaxSaturationTemperature));
}

// The density bound is the top of the liquid bracket: above the highest
// pressure at every temperature.
TEST(EosSolvers, MaximumDensityLiesAboveTheMaximumPressure) {
    for (long double T = kMinTemperature; T <= kMaxTemperature; T += 2.5L) {
        EXPECT_GT(PressureTRho(T, kMaxDensity).value(), kMaxPressure) << T;
    }
}

// One step beyond each end: the range text of the quantity.
TEST(EosSolvers, BeyondTheRange) {
    struct Case {
        const char* what;
        std::string (*call)();
        const char* text;
    };
    const Case cases[] = {
        {"T below", [] { return ErrorOf([] { PropertiesTP(195.49L, 1e5L); }); }, kTemperatureOutOfRange},
        {"T above", [] { return ErrorOf([] { DensityTP(725.01L, 1e5L); }); }, kTemperatureOutOfRange},
        {"T of (T, ρ)", [] { return ErrorOf([] { StateTRho(725.01L, 1); }); }, kTemperatureOutOfRange},
        {"p zero", [] { return ErrorOf([] { PropertiesTP(300, 0); }); }, kPressureOutOfRange},
        {"p negative", [] { return ErrorOf([] { StateTP(300, -1); }); }, kPressureOutOfRange},
        {"p above", [] { return ErrorOf([] { PropertiesTP(300, 1.0000001e9L); }); }, kPressureOutOfRange},
        {"p of (p, h)", [] { return ErrorOf([] { TemperaturePH(0, 1e6L); }); }, kPressureOutOfRange},
        {"p of (p, s)", [] { return ErrorOf([] { TemperaturePS(1.01e9L, 5e3L); }); }, kPressureOutOfRange},
        {"ρ zero", [] { return ErrorOf([] { StateTRho(300, 0); }); }, kDensityOutOfRange},
        {"ρ above", [] { return ErrorOf([] { PressureTRho(300, 920.01L); }); }, kDensityOutOfRange},
        {"T_s below", [] { return ErrorOf([] { SaturationAtT(195.49L); }); }, kSaturationTemperatureOutOfRange},
        {"T_s critical", [] { return ErrorOf([] { SaturationAtT(kCriticalTemperature); }); },
         kSaturationTemperatureOutOfRange},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.text) << c.what;
    EXPECT_EQ(std::string(kTemperatureOutOfRange), "Temperatura poza zakresem równania stanu: -77,65 … 451,85 °C");
}

// h and s beyond the values at the ends of the temperature range at the given
// pressure: the text names those values [kJ/kg, kJ/(kg·K)].
TEST(EosSolvers, EnthalpyAndEntropyBeyondTheRange) {
    const Real p = 1e5L;
    const PointTP cold = PropertiesTP(kMinTemperature, p), hot = PropertiesTP(kMaxTemperature, p);
    const std::string hText = std::string(kEnthalpyOutOfRange) + ": -145,535 \u2026 2610,33 kJ/kg";
    const std::string sText = std::string(kEntropyOutOfRange) + ": -0,483472 \u2026 8,77402 kJ/(kg·K)";
    EXPECT_EQ(ErrorOf([&] { TemperaturePH(p, cold.h - 1e-3L); }), hText);
    EXPECT_EQ(ErrorOf([&] { TemperaturePH(p, hot.h + 1e-3L); }), hText);
    EXPECT_EQ(ErrorOf([&] { TemperaturePS(p, cold.s - 1e-6L); }), sText);
    EXPECT_EQ(ErrorOf([&] { TemperaturePS(p, hot.s + 1e-6L); }), sText);
    EXPECT_EQ(TemperaturePH(p, cold.h).value(), kMinTemperature);
    EXPECT_NEAR(TemperaturePS(p, hot.s).value(), kMaxTemperature, 1e-9L);
}

// From an estimate of the temperature the (p, s) solve gives the root of the
// bracketed solve and its errors, whether the estimate is near, far, across
// the saturation dome from the root or outside the range.
TEST(EosSolvers, EntropySolveFromAnEstimate) {
    const Real p = 13.5e5L;  // T_s ≈ 308 K
    const Real Ts = 308.0L;
    const Saturation sat = SaturationAtT(Ts);
    const Real sLiquid = StateTRho(Ts, sat.rhoLiquid).s, sVapour = StateTRho(Ts, sat.rhoVapour).s;
    struct Case {
        const char* what;
        Real pressure, s;
    };
    const Case cases[] = {
        {"compression end", p, PropertiesTP(263.15L, 1.9e5L).s},
        {"compressed liquid", p, PropertiesTP(280.0L, p).s},
        {"hot vapour", p, PropertiesTP(700.0L, p).s},
        {"saturated liquid", sat.p, sLiquid},
        {"saturated vapour", sat.p, sVapour},
        {"wet", sat.p, (sLiquid + sVapour) / 2},
        {"below the range", p, PropertiesTP(kMinTemperature, p).s - 1e-3L},
        {"above the range", p, PropertiesTP(kMaxTemperature, p).s + 1e-3L},
    };
    const long double estimates[] = {kMinTemperature, 250, 300, 309, 340, 500, kMaxTemperature, 150, 900};
    for (const Case& c : cases) {
        Real bracketed = 0;
        const std::string error = ErrorOf([&] { bracketed = TemperaturePS(c.pressure, c.s); });
        for (long double estimate : estimates) {
            SCOPED_TRACE(std::string(c.what) + ", from " + std::to_string(estimate) + " K");
            Real fromEstimate = 0;
            EXPECT_EQ(ErrorOf([&] { fromEstimate = TemperaturePS(c.pressure, c.s, estimate); }), error);
            if (error.empty()) {
                EXPECT_NEAR(fromEstimate.value(), bracketed.value(), 1e-9L);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Round trips over the range.

// (T, p) → ρ → p, (T, p) → h → T and (T, p) → s → T on a grid over all
// regions (saturation is kept a kelvin away; it has its own tests).
TEST(EosSolvers, RoundTrips) {
    const long double temperatures[] = {196, 220, 250, 290, 330, 370, 400, 405, 410, 450, 550, 720};
    const long double pressures[] = {5e2L, 1e4L, 1e5L, 1e6L, 5e6L, 1.1e7L, 2e7L, 1e8L, 5e8L};
    for (long double T : temperatures) {
        for (long double p : pressures) {
            if (T < kCriticalTemperature) {
                const Saturation sat = SaturationAtT(T);
                if (std::fabs(p / sat.p.value() - 1) < 0.02L) continue;
            }
            SCOPED_TRACE(std::to_string(double(T)) + " K, " + std::to_string(double(p)) + " Pa");
            const PointTP pt = PropertiesTP(T, p);
            EXPECT_LT(Relative(PressureTRho(T, pt.rho), p), 1e-12L);
            EXPECT_LT(std::fabs(TemperaturePH(p, pt.h).value() / T - 1), 1e-12L);
            EXPECT_LT(std::fabs(TemperaturePS(p, pt.s).value() / T - 1), 1e-12L);
        }
    }
}

// ---------------------------------------------------------------------------
// Faults.

// A solve that cannot converge within its bound throws its text; it never
// returns a number. Each solver with a bound too small for the state.
TEST(EosSolvers, UnconvergedSolveThrows) {
    IterationLimits density, temperature, saturation;
    density.density = 1;
    temperature.temperature = 1;
    saturation.saturation = 1;
    const Real pNearSaturation = SaturationAtT(300).p * (1 + 1e-9L);
    struct Case {
        const char* what;
        std::string text;
        const char* expected;
    };
    const Case cases[] = {
        {"vapour density", ErrorOf([&] { PropertiesTP(300, 1e5L, density); }), kDensityNotFound},
        {"liquid density", ErrorOf([&] { DensityTP(300, 1e7L, density); }), kDensityNotFound},
        {"density inside (p, h)", ErrorOf([&] { TemperaturePH(1e5L, 1.5e6L, density); }), kDensityNotFound},
        {"temperature from (p, h)", ErrorOf([&] { TemperaturePH(1e5L, 1.5e6L, temperature); }),
         kTemperatureNotFound},
        {"temperature from (p, s)", ErrorOf([&] { TemperaturePS(1e6L, 6e3L, temperature); }),
         kTemperatureNotFound},
        {"saturation", ErrorOf([&] { SaturationAtT(300, saturation); }), kSaturationNotFound},
        {"saturation inside (T, p)", ErrorOf([&] { PropertiesTP(300, pNearSaturation, saturation); }),
         kSaturationNotFound},
        {"default bounds", ErrorOf([&] { PropertiesTP(300, pNearSaturation); }), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.what;
}

// Inside the spinodal (∂p/∂ρ)_T < 0: the pressure exists, c_p and w do not.
TEST(EosSolvers, UnstableState) {
    EXPECT_LT(PressureTRho(300, 100).value(), 0);
    EXPECT_EQ(ErrorOf([] { StateTRho(300, 100); }), kUnstableState);
    EXPECT_NO_THROW(StateTRho(300, 600));
}

}  // namespace
}  // namespace r717::eos
