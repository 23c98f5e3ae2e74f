// The two-stage cycle without a window: its equations on both vapour
// models at a table of inputs, the published check case on the reference
// equation, the order of its results, and what it does when a compression
// is not resolved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/number_text.h"
#include "common/units.h"
#include "velmira/cycle.h"
#include "velmira/cycle_diagram.h"
#include "velmira/chart.h"
#include "velmira/two_stage.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

using Q = velmira::TwoStageQuantity;

velmira::TwoStageInputs Defaults() { return {-40, 35, 5, 5, 150000, std::nullopt}; }

long double Rel(Real a, Real b) { return std::fabs((a - b).value()) / std::max(std::fabs(b.value()), 1e-30L); }

struct Case {
    const char* what;
    velmira::TwoStageInputs in;
};

std::vector<Case> Cases() {
    std::vector<Case> cases = {{"defaults", Defaults()}};
    velmira::TwoStageInputs in = Defaults();
    in.intermediate = Real(-5);
    cases.push_back({"typed t_m", in});
    in = Defaults();
    in.etaLP = 0.72L, in.etaHP = 0.81L, in.lambdaLP = 0.6L, in.lambdaHP = 1;
    cases.push_back({"real compressors", in});
    in = Defaults();
    in.superheat = 0, in.subcooling = 0;
    cases.push_back({"no superheat, no subcooling", in});
    in = {-50, 45, 12, 8, 20000, Real(-12.5L), 0.8L, 0.9L, 0.8L, 0.7L};
    cases.push_back({"colder and hotter", in});
    return cases;
}

// The cycle's own equations hold on both models: the pressures, the
// throttles, the intercooler and energy balances, the powers, the
// displacements, the COP and the real compressions.
TEST(TwoStage, ItsEquationsHoldOnBothModels) {
    for (const ammonia::VapourModelPtr& model : {DataProgramModel(), ammonia::ReferenceModel()}) {
        for (const Case& c : Cases()) {
            SCOPED_TRACE(std::string(model->Id()) + ": " + c.what);
            const velmira::TwoStageResult r = velmira::ComputeTwoStage(c.in, DataProperties(), *model);
            ASSERT_TRUE(r.dischargesFound);
            ASSERT_EQ(r.computed, velmira::kTwoStageQuantities);
            EXPECT_TRUE(r.singleFailure.empty()) << r.singleFailure;
            // The saturation line of the model.
            EXPECT_EQ(r[Q::P0].value(), model->SaturationAtT(c.in.t0)->p.value());
            EXPECT_EQ(r[Q::Pk].value(), model->SaturationAtT(c.in.tk)->p.value());
            if (c.in.intermediate) {
                EXPECT_EQ(r[Q::Tm].value(), c.in.intermediate->value());
                EXPECT_EQ(r[Q::Pm].value(), model->SaturationAtT(*c.in.intermediate)->p.value());
            } else {
                EXPECT_EQ(r[Q::Pm].value(), Sqrt(r[Q::P0] * r[Q::Pk]).value());
                // t_m is the saturation temperature of p_m.
                EXPECT_LT(Rel(model->SaturationAtT(r[Q::Tm])->p, r[Q::Pm]), 2e-4L);
            }
            EXPECT_EQ(r[Q::H7].value(), r.atm.hLiquid.value());
            EXPECT_EQ(r[Q::H6].value(), r[Q::H5].value());
            EXPECT_EQ(r[Q::H8].value(), r[Q::H7].value());
            // The real compressions, and their isentropic ends at the
            // start's entropy.
            const Real h2s = r.isentropic2.state.h, h4s = r.isentropic4.state.h;
            EXPECT_LT(Rel(r.isentropic2.state.s, r.state1.s), 1e-12L);
            EXPECT_LT(Rel(r.isentropic4.state.s, r.state3.s), 1e-12L);
            EXPECT_LT(Rel(r[Q::H2], r[Q::H1] + (h2s - r[Q::H1]) / c.in.etaLP), 1e-15L);
            EXPECT_LT(Rel(r[Q::H4], r[Q::H3] + (h4s - r[Q::H3]) / c.in.etaHP), 1e-15L);
            EXPECT_LT(Rel(model->StatePH(r[Q::Pm], r[Q::H2]).T, r[Q::T2] + kKelvinOffset), 1e-8L);
            EXPECT_LT(Rel(model->StatePH(r[Q::Pk], r[Q::H4]).T, r[Q::T4] + kKelvinOffset), 1e-8L);
            // The vapour leaving the intercooler is the model's saturated
            // vapour at t_m; the liquid leaving the condenser at t_k − Δt_d.
            EXPECT_EQ(r[Q::H3].value(), r.state3.h.value());
            EXPECT_EQ(r[Q::H5].value(),
                      model->LiquidEnthalpy(c.in.tk - c.in.subcooling, r[Q::Pk], !(c.in.subcooling > 0)).value.value());
            // Balances.
            const Real mLP = r[Q::MassLP], mHP = r[Q::MassHP];
            EXPECT_LT(Rel(mLP * (r[Q::H1] - r[Q::H8]), c.in.capacity), 1e-15L);
            EXPECT_LT(Rel(mHP * r[Q::H6] + mLP * r[Q::H2], mHP * r[Q::H3] + mLP * r[Q::H7]), 1e-15L);
            EXPECT_LT(Rel(c.in.capacity + r[Q::PowerLP] + r[Q::PowerHP], r[Q::Qk]), 1e-14L);
            EXPECT_LT(Rel(r[Q::PowerLP], mLP * (r[Q::H2] - r[Q::H1])), 1e-15L);
            EXPECT_LT(Rel(r[Q::PowerHP], mHP * (r[Q::H4] - r[Q::H3])), 1e-15L);
            EXPECT_LT(Rel(r[Q::VolumeLP], mLP / r.state1.rho / c.in.lambdaLP * 3600), 1e-15L);
            EXPECT_LT(Rel(r[Q::VolumeHP], mHP / r.state3.rho / c.in.lambdaHP * 3600), 1e-15L);
            EXPECT_LT(Rel(r[Q::Cop], c.in.capacity / (r[Q::PowerLP] + r[Q::PowerHP])), 1e-15L);
            // The qualities after the throttles lie in the two-phase region.
            EXPECT_GE(r.x6.value(), -1e-12L);
            EXPECT_LT(r.x6.value(), 1);
            EXPECT_GT(r.x8.value(), 0);
            EXPECT_LT(r.x8.value(), 1);
            // The comparison is the single-stage window's cycle at η_LP, λ_LP.
            const velmira::CycleResult one = velmira::ComputeCycle(
                {c.in.t0, c.in.tk, c.in.superheat, c.in.subcooling, c.in.capacity, c.in.lambdaLP, c.in.etaLP},
                DataProperties(), *model);
            EXPECT_EQ(r[Q::CopSingle].value(), one[velmira::CycleQuantity::Cop].value());
            EXPECT_LT(Rel(r[Q::Gain], (r[Q::Cop] / r[Q::CopSingle] - 1) * 100), 1e-15L);
            // Two stages need less work than one between these temperatures,
            // and discharge cooler.
            EXPECT_GT(r[Q::Gain].value(), 0);
            EXPECT_LT(r[Q::T4].value(), r.singleDischarge->value());
        }
    }
}

// The check case: the defaults on the reference equation, as the numbers
// the window shows (the discharge temperature t₄ is 96,9537 °C on the
// equation: 96,95).
TEST(TwoStage, TheCheckCaseOnTheReferenceEquation) {
    const velmira::TwoStageResult r = velmira::ComputeTwoStage(Defaults(), DataProperties(), *ammonia::ReferenceModel());
    ASSERT_TRUE(r.dischargesFound);
    const struct {
        Q quantity;
        long double scale;
        int decimals;
        const char* shown;
    } checks[] = {
        {Q::Pm, 1e-5L, 4, "3,1097"},   {Q::Tm, 1, 2, "-8,33"},        {Q::H1, 1e-3L, 2, "1419,24"},
        {Q::H2, 1e-3L, 2, "1619,08"},  {Q::T2, 1, 2, "62,32"},        {Q::H3, 1e-3L, 2, "1452,30"},
        {Q::H4, 1e-3L, 2, "1664,55"},  {Q::T4, 1, 2, "96,95"},        {Q::H5, 1e-3L, 2, "341,63"},
        {Q::H7, 1e-3L, 2, "161,72"},   {Q::H8, 1e-3L, 2, "161,72"},   {Q::MassLP, 1, 5, "0,11928"},
        {Q::MassHP, 1, 5, "0,15652"},  {Q::Cop, 1, 4, "2,6289"},      {Q::CopSingle, 1, 4, "2,2584"},
    };
    for (const auto& c : checks)
        EXPECT_EQ(FormatFixed((r[c.quantity] * c.scale).value(), 7, c.decimals, ','), c.shown)
            << static_cast<int>(c.quantity);
}

// Each result is handed out once, in the order of TwoStageQuantity, after
// both compressions; with recording the values are the same.
TEST(TwoStage, HandsOutEveryResultOnceInOrder) {
    std::vector<int> order;
    const velmira::TwoStageResult plain = velmira::ComputeTwoStage(Defaults(), DataProperties(), *DataProgramModel());
    Working rec;
    rec.Start(',');
    const velmira::TwoStageResult r = velmira::ComputeTwoStage(
        Defaults(), DataProperties(), *DataProgramModel(),
        [&](Q q, Real value) {
            order.push_back(static_cast<int>(q));
            EXPECT_EQ(value.value(), plain[q].value());
        },
        &rec);
    ASSERT_EQ(order.size(), static_cast<std::size_t>(velmira::kTwoStageQuantities));
    for (int i = 0; i < velmira::kTwoStageQuantities; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(r.computed, velmira::kTwoStageQuantities);
}

// A compression the model does not resolve ends the cycle before any
// result is handed out, naming the stage; a single-stage comparison that
// is not resolved leaves out only its COP and the gain.
TEST(TwoStage, UnresolvedCompressions) {
    for (int failing : {1, 2, 3}) {
        SCOPED_TRACE(failing);
        int calls = 0;
        const auto model = ChangedProgramModel([&](ammonia::CompressionEnd& end, const ammonia::VapourState&) {
            if (++calls == failing) end.found = false;
        });
        int handed = 0;
        const velmira::TwoStageResult r =
            velmira::ComputeTwoStage(Defaults(), DataProperties(), *model, [&](Q, Real) { ++handed; });
        if (failing < 3) {
            EXPECT_FALSE(r.dischargesFound);
            EXPECT_EQ(r.unresolved, failing == 1 ? 2 : 4);
            EXPECT_EQ(handed, 0);
            EXPECT_EQ(r.computed, 0);
        } else {
            EXPECT_TRUE(r.dischargesFound);
            EXPECT_EQ(r.singleFailure, velmira::kSingleNotResolved);
            EXPECT_EQ(r.computed, static_cast<int>(Q::Cop) + 1);
            EXPECT_EQ(handed, r.computed);
            EXPECT_FALSE(r.singleDischarge.has_value());
        }
    }
}

// The diagram and the chart's cycle hold the eight states on three
// pressure levels, the path 1–2–…–8–1, the chart's states as the window
// writes them.
TEST(TwoStage, DiagramAndChartCycle) {
    const velmira::TwoStageResult r = velmira::ComputeTwoStage(Defaults(), DataProperties(), *DataProgramModel());
    const velmira::CycleDiagram d = velmira::MakeTwoStageDiagram(r, DataProperties());
    ASSERT_EQ(d.levels.size(), 3u);
    EXPECT_EQ(d.levels[1].subscript, "m");
    EXPECT_EQ(d.levels[1].p, r[Q::Pm].value());
    ASSERT_EQ(d.points.size(), 8u);
    const Q enthalpy[8] = {Q::H1, Q::H2, Q::H3, Q::H4, Q::H5, Q::H6, Q::H7, Q::H8};
    const int level[8] = {0, 1, 1, 2, 2, 1, 1, 0};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(d.points[static_cast<std::size_t>(i)].h, r[enthalpy[i]].value()) << i + 1;
        EXPECT_EQ(d.points[static_cast<std::size_t>(i)].p, d.levels[static_cast<std::size_t>(level[i])].p) << i + 1;
    }
    const std::vector<std::pair<int, int>> path = {{1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}, {7, 8}, {8, 1}};
    EXPECT_EQ(d.path, path);
    const velmira::DiagramAxes axes = velmira::ChooseAxes(d);
    for (const velmira::DiagramPoint& point : d.points) {
        EXPECT_GT(velmira::EnthalpyFraction(axes, point.h), 0.0);
        EXPECT_LT(velmira::EnthalpyFraction(axes, point.h), 1.0);
    }

    const velmira::ChartCycle chart = velmira::MakeTwoStageChartCycle(r, DataProgramModel());
    ASSERT_EQ(chart.points.size(), 8u);
    EXPECT_EQ(chart.path, path);
    EXPECT_EQ(velmira::CyclePointText(chart, 6, ','),
              "6: p = " + FormatFixed((r[Q::Pm] * 1e-5L).value(), 7, 4, ',') +
                  " bar, t = " + FormatFixed(r[Q::Tm].value(), 7, 2, ',') +
                  " °C, h = " + FormatFixed((r[Q::H6] * 1e-3L).value(), 7, 2, ',') +
                  " kJ/kg, x = " + FormatFixed(r.x6.value(), 5, 3, ','));
    EXPECT_FALSE(chart.points[6].x.has_value());
    EXPECT_TRUE(chart.points[7].x.has_value());
}

// The numbers of the states stand outside the corners of the path: to the
// lower right of the suction state 1 and the upper right of the discharge
// of a single-stage cycle drawn on the screen (y down).
TEST(TwoStage, LabelsStandOutsideTheCorners) {
    const std::vector<velmira::ScreenVector> points = {{200, 200}, {260, 100}, {60, 100}, {60, 200}};
    const std::vector<std::pair<int, int>> path = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    const velmira::ScreenVector one = velmira::LabelDirection(points, path, 0);
    const velmira::ScreenVector two = velmira::LabelDirection(points, path, 1);
    const velmira::ScreenVector three = velmira::LabelDirection(points, path, 2);
    const velmira::ScreenVector four = velmira::LabelDirection(points, path, 3);
    EXPECT_GT(one.x, 0);
    EXPECT_GT(one.y, 0);
    EXPECT_GT(two.x, 0);
    EXPECT_LT(two.y, 0);
    EXPECT_LT(three.x, 0);
    EXPECT_LT(three.y, 0);
    EXPECT_LT(four.x, 0);
    EXPECT_GT(four.y, 0);
    for (const velmira::ScreenVector& v : {one, two, three, four}) EXPECT_NEAR(std::hypot(v.x, v.y), 1.0, 1e-12);
    // A state on a straight run stands off to the side away from the rest.
    const std::vector<velmira::ScreenVector> line = {{0, 0}, {50, 0}, {100, 0}, {50, 80}};
    const std::vector<std::pair<int, int>> run = {{1, 2}, {2, 3}};
    const velmira::ScreenVector middle = velmira::LabelDirection(line, run, 1);
    EXPECT_NEAR(middle.x, 0, 1e-12);
    EXPECT_LT(middle.y, 0);
}

}  // namespace
}  // namespace r717::test
