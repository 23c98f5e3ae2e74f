// What the windows show with the density by Newton's method (the model as it
// is) and with the density by the root finder alone: the same texts over the
// superheated vapour window's region and over a grid of typical cycles.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "ammonia/program_model.h"
#include "velmira/cycle.h"
#include "velmira/cycle_window.h"
#include "velmira/superheated.h"
#include "velmira/superheated_window.h"
#include "tests/ammonia/saturation.h"
#include "tests/support/recording_window.h"

namespace r717 {
namespace {

using test::Saturation;

// The texts a window writes for `label` when the value shown is `value`
// (already in the shown unit), with the result's own precision and
// decimals.
std::string Shown(const WindowSpec& description, const std::string& label, Real value) {
    const ResultField* f = description.FindResult(label);
    return f ? FormatFixed(value.value(), f->precision, f->decimals, '.') : "no such result";
}

// The texts of the messages the window showed since the last call.
std::vector<std::string> Messages(test::RecordingWindow& window) {
    std::vector<std::string> texts;
    for (const auto& report : window.Take()) texts.push_back(report.text);
    return texts;
}

std::string Text(long double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6Lg", v);
    return buffer;
}

// Every 0.5 K and 80 pressures a decade (as typed, to six digits) over the
// window's region: about 79 000 states the window takes as superheated.
// Where both solves give the same double the window's texts are the same
// by construction; where they differ (one state in thirteen) the window
// shows what it would have shown with the root finder's density.
TEST(ShownValues, SuperheatedWindowIsTheSameWithTheRootFinder) {
    const WindowSpec description = velmira::MakeSuperheatedWindow(Saturation());
    int states = 0, compared = 0;
    for (int halfK = -120; halfK <= 340; ++halfK) {
        for (int k = 0;; ++k) {
            const long double bar = std::fmin(0.109L * std::pow(10.0L, k / 80.0L), 100.0L);
            test::RecordingWindow screen(description, '.');
            screen.Type("Edit1", Text(halfK / 2.0L));
            screen.Type("Edit2", Text(bar));
            const Real t = ParseNumber(screen.Text("Edit1"), '.');
            const Real pBar = ParseNumber(screen.Text("Edit2"), '.');
            // The window's test for a superheated state.
            if (ammonia::RoundToPattern000(Saturation().SatTemperature(pBar)) <= t) {
                ++states;
                const Real T = t + 273.15L, p = pBar * 100000;
                ammonia::SuperheatedVapour model;
                const Real rho = model.DensityByRootFinder(T, p);
                if (rho.value() != ammonia::SuperheatedDensity(T, p).value()) {
                    ++compared;
                    screen.Press();
                    const std::string where = screen.Text("Edit1") + " °C, " + screen.Text("Edit2") + " bar";
                    ASSERT_TRUE(Messages(screen).empty()) << where;
                    EXPECT_EQ(screen.Text("Label4"), Shown(description, "Label4", 1 / rho)) << where;
                    EXPECT_EQ(screen.Text("Label6"), Shown(description, "Label6", model.Energy(T, rho) * 0.001L)) << where;
                    EXPECT_EQ(screen.Text("Label8"), Shown(description, "Label8", model.Enthalpy(T, p, rho) * 0.001L))
                        << where;
                    EXPECT_EQ(screen.Text("Label10"), Shown(description, "Label10", model.Entropy(T, p, rho) * 0.001L))
                        << where;
                }
            }
            if (bar >= 100) break;
        }
    }
    EXPECT_GT(states, 78000);
    // The comparison is not empty.
    EXPECT_GT(compared, 1000);
    RecordProperty("states", states);
    RecordProperty("compared", compared);
}

// The label of each CycleQuantity in the cycle window and the factor to its
// shown unit.
struct CycleLabel {
    const char* label;
    long double factor;
};
constexpr std::array<CycleLabel, velmira::kCycleQuantities> kCycleLabels{{
    {"Label5", 1e-5L}, {"Label7", 1e-5L},  {"Label11", 1},     {"Label14", 1},     {"Label18", 1e-3L},
    {"Label20", 1e-3L}, {"Label22", 1e-3L}, {"Label24", 1e-3L}, {"Label16", 1},     {"Label26", 1e-3L},
    {"Label28", 1e-3L}, {"Label30", 1e-3L}, {"Label32", 1},     {"Label34", 1},     {"Label36", 1},
    {"Label38", 1e-3L}, {"Label40", 1e-3L}, {"Label42", 1},
}};

// The program model's suction state with the density of the root finder.
ammonia::VapourState SuctionByRootFinder(Real T1, Real p0) {
    ammonia::VapourState s;
    s.T = T1;
    s.p = p0;
    s.rho = static_cast<double>(ammonia::SuperheatedVapour().DensityByRootFinder(T1, p0).value());
    s.h = ammonia::SuperheatedEnthalpy(T1, p0, s.rho);
    s.s = ammonia::SuperheatedEntropy(T1, p0, s.rho);
    return s;
}

// The results of ComputeCycle from a given suction state; empty when the
// compression does not converge.
std::vector<Real> CycleFrom(const velmira::CycleInputs& in, const ammonia::SatProperties& sat,
                            const ammonia::VapourState& suction) {
    const Real p0 = sat.SatPressure(in.t0), pk = sat.SatPressure(in.tk);
    Working none;
    const ammonia::CompressionEnd discharge = ammonia::ProgramModel(sat).Compress(suction, pk, {}, none);
    if (!discharge.found) return {};
    const Real v1 = 1 / suction.rho;
    const Real h1 = suction.h, h2 = discharge.state.h, h3 = sat.LiquidEnthalpy(in.tk - in.subcooling), h4 = h3;
    const Real q0 = h1 - h4, qk = h2 - h3, l = h2 - h1;
    const Real m = in.capacity / q0;
    const Real V = m * v1 / in.deliveryRatio;
    const Real N = m * l;
    return {p0, pk, v1, discharge.state.T - 273.15L, h1, h2, h3, h4,
            (h4 - sat.LiquidEnthalpy(in.t0)) / sat.LatentHeat(in.t0), q0, qk, l, m, V, V * 3600, N, m * qk,
            in.capacity / N};
}

// Evaporating −50 … 10 °C and condensing 20 … 50 °C every 2.5 K, superheat
// 0 … 30 K, subcooling 0 … 10 K: 4875 cycles.
TEST(ShownValues, CycleWindowIsTheSameWithTheRootFinder) {
    const ammonia::SatProperties& sat = Saturation();
    const WindowSpec description = velmira::MakeCycleWindow(sat);
    int cycles = 0, unresolved = 0;
    for (int i0 = 0; i0 <= 24; ++i0) {
        for (int ik = 0; ik <= 12; ++ik) {
            for (int superheat : {0, 5, 10, 20, 30}) {
                for (int subcooling : {0, 5, 10}) {
                    ++cycles;
                    test::RecordingWindow screen(description, '.');
                    screen.Type("Edit1", Text(-50 + 2.5L * i0));
                    screen.Type("Edit2", Text(20 + 2.5L * ik));
                    screen.Type("Edit3", Text(superheat));
                    screen.Type("Edit4", Text(subcooling));
                    screen.Type("Edit5", "150");
                    screen.Type("Edit6", "0.75");
                    screen.Press();
                    const std::string where = screen.Text("Edit1") + " / " + screen.Text("Edit2") + " °C, " +
                                              screen.Text("Edit3") + " K, " + screen.Text("Edit4") + " K";

                    const velmira::CycleInputs in{ParseNumber(screen.Text("Edit1"), '.'),
                                         ParseNumber(screen.Text("Edit2"), '.'),
                                         superheat,
                                         subcooling,
                                         150000,
                                         0.75L};
                    const Real T1 = in.t0 + in.superheat + 273.15L, p0 = sat.SatPressure(in.t0);
                    // CycleFrom is ComputeCycle's chain: from the model's own
                    // suction state it gives ComputeCycle's results.
                    const ammonia::ProgramModel model(sat);
                    const velmira::CycleResult cycle = velmira::ComputeCycle(in, sat, model);
                    Working none;
                    const std::vector<Real> same = CycleFrom(in, sat, model.SuctionState(T1, p0, false, none));
                    ASSERT_EQ(same.size(), cycle.dischargeFound ? static_cast<size_t>(velmira::kCycleQuantities) : 0u) << where;
                    for (size_t q = 0; q < same.size(); ++q) ASSERT_EQ(same[q].value(), cycle.values[q].value()) << where;

                    const std::vector<Real> before = CycleFrom(in, sat, SuctionByRootFinder(T1, p0));
                    if (before.empty()) {
                        ++unresolved;
                        EXPECT_EQ(Messages(screen), std::vector<std::string>{velmira::kDischargeNotFound}) << where;
                        continue;
                    }
                    EXPECT_TRUE(Messages(screen).empty()) << where;
                    for (int q = 0; q < velmira::kCycleQuantities; ++q) {
                        const CycleLabel& shown = kCycleLabels[q];
                        EXPECT_EQ(screen.Text(shown.label), Shown(description, shown.label, before[q] * shown.factor))
                            << where << ": " << shown.label;
                    }
                }
            }
        }
    }
    EXPECT_EQ(cycles, 4875);
    EXPECT_LT(unresolved, cycles / 100);
}

}  // namespace
}  // namespace r717
