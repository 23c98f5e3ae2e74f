// Viscosity and thermal conductivity of ammonia against reference.py
// (transport_expected.inc): the correlations and the equation of state
// written out once more in 50-digit decimal arithmetic, each density solved
// there by Newton's method to 45 digits. Every term is compared, relative to
// the total it is part of, and the derived quantities with it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ammonia/eos/transport.h"
#include "ammonia/sat_properties.h"
#include "velmira/superheated_window.h"
#include "velmira/vapour_model.h"
#include "tests/support/recording_window.h"
#include "tests/support/working_directory.h"

namespace r717::test {
namespace {

using eos::Region;

struct TransportTRhoCase {
    long double T, rho;
    long double eta[4];     // η₀, η₁·ρ_n, Δη, η [Pa·s]
    long double lambda[4];  // λ₀, Δλ_r, Δλ_c, λ [W/(m·K)]
};
struct TransportTPCase {
    long double T, p;
    Region region;
    long double rho;
    long double eta[4];
    long double lambda[4];
    long double cp, cv, w;
};

struct SuperheatedReferenceCase {
    const char* t;  // °C, as typed
    const char* p;  // bar
    const char* shown[10];  // v, c_p, c_v, κ, w, η, ν, λ, Pr, the phase
};

#include "transport_expected.inc"

long double Relative(long double value, long double reference) { return std::fabs(value / reference - 1); }

// Compares the terms of η and λ, each within `tolerance` of its total (in
// extended precision: EXPECT_NEAR would compare doubles).
void ExpectTerms(const eos::ViscosityTerms& v, const eos::ConductivityTerms& c, const long double (&eta)[4],
                 const long double (&lambda)[4], long double tolerance) {
    const long double ours[] = {v.dilute.value(), v.initialDensity.value(), v.residual.value(), v.total.value()};
    for (int i = 0; i < 4; ++i) EXPECT_LT(std::fabs(ours[i] - eta[i]) / eta[3], tolerance) << "η term " << i;
    const long double ourLambda[] = {c.dilute.value(), c.residual.value(), c.critical.value(), c.total.value()};
    for (int i = 0; i < 4; ++i) {
        EXPECT_LT(std::fabs(ourLambda[i] - lambda[i]) / lambda[3], tolerance) << "λ term " << i;
    }
}

// At (T, ρ) the sums of the correlations and one evaluation of the equation
// of state: within a few units of extended precision (measured: 1.1e-17 of η
// in η₁·ρ_n, whose B* sums terms of alternating sign up to a thousand times
// larger than itself).
TEST(IndependentTransport, TermsAtTemperatureAndDensity) {
    for (const TransportTRhoCase& c : kTransportTRhoCases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.T)) + " K, " + std::to_string(static_cast<double>(c.rho)) +
                     " kg/m3");
        ExpectTerms(eos::ViscosityTRho(c.T, c.rho), eos::ConductivityTRho(c.T, c.rho), c.eta, c.lambda, 3e-17L);
    }
}

// At (T, p) with the density solve, which accepts a density whose error
// moves the pressure by less than 1e-15 (in a dense vapour some 2e-16 of the
// density): measured up to 3e-16 in c_p and 1.5e-16 in λ. Within 2 K of the
// critical point the compressibility magnifies it: 1e-15 in ρ and λ, 3e-15
// in c_p at 406.56 K and 110 bar.
TEST(IndependentTransport, StatesAtTemperatureAndPressure) {
    for (const TransportTPCase& c : kTransportTPCases) {
        SCOPED_TRACE(std::to_string(static_cast<double>(c.T)) + " K, " + std::to_string(static_cast<double>(c.p)) +
                     " Pa");
        const eos::Transport t = eos::TransportTP(c.T, c.p);
        const bool nearCritical = std::fabs(c.T - eos::kCriticalTemperature) <= 2;
        const long double tolerance = nearCritical ? 1e-14L : 1e-15L;
        EXPECT_EQ(t.region, c.region);
        EXPECT_LT(Relative(t.state.rho.value(), c.rho), tolerance);
        ExpectTerms(t.viscosity, t.conductivity, c.eta, c.lambda, tolerance);
        EXPECT_LT(Relative(t.state.cp.value(), c.cp), tolerance);
        EXPECT_LT(Relative(t.state.cv.value(), c.cv), tolerance);
        EXPECT_LT(Relative(t.state.w.value(), c.w), tolerance);
        EXPECT_LT(Relative(t.nu.value(), c.eta[3] / c.rho), tolerance);
        EXPECT_LT(Relative(t.prandtl.value(), c.eta[3] * c.cp / c.lambda[3]), tolerance);
        EXPECT_LT(Relative(t.kappa.value(), c.cp / c.cv), tolerance);
    }
}

// The superheated window on the reference equation: vapour, compressed
// liquid and supercritical states, four within 2 K of the critical point,
// and states beyond the fitted range of the correlations; every further
// result and the phase as the window shows them (u, h and s are checked
// against the equation's published check values in
// tests/velmira/vapour_model_test.cpp).
TEST(IndependentTransport, SuperheatedWindowOnTheReference) {
    ammonia::SatProperties properties;
    properties.Load(SourceDataFolder().string(), '.');
    RecordingWindow w(velmira::MakeSuperheatedWindow(properties), ',');
    w.Open();
    w.Click(velmira::kModelReference);
    const char* const labels[] = {"Label4", "LabelCp",  "LabelCv", "LabelKappa", "LabelW",
                                  "LabelEta", "LabelNu", "LabelLambda", "LabelPr", velmira::kPhaseLabel};
    for (const SuperheatedReferenceCase& c : kSuperheatedReferenceCases) {
        SCOPED_TRACE(std::string(c.t) + " °C, " + c.p + " bar");
        w.Type("Edit1", c.t);
        w.Type("Edit2", c.p);
        w.Press();
        for (const RecordingWindow::Report& report : w.Take()) ADD_FAILURE() << "message box: " << report.text;
        for (int i = 0; i < 10; ++i) EXPECT_EQ(w.Text(labels[i]), c.shown[i]) << labels[i];
    }
}

}  // namespace
}  // namespace r717::test
