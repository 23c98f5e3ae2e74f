// The cycle press without a window, and the diagram it hands to the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "velmira/cycle.h"
#include "velmira/cycle_diagram.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

const velmira::CycleInputs kDefault{-20, 35, 10, 5, 150000, 0.75L};

TEST(ComputeCycle, HandsOutEveryResultOnceInOrder) {
    std::vector<int> order;
    const velmira::CycleResult r = velmira::ComputeCycle(kDefault, DataProperties(), *DataProgramModel(), [&](velmira::CycleQuantity q, Real value) {
        order.push_back(static_cast<int>(q));
        EXPECT_EQ(value.value(), velmira::ComputeCycle(kDefault, DataProperties(), *DataProgramModel())[q].value());
    });
    ASSERT_TRUE(r.dischargeFound);
    EXPECT_EQ(r.computed, velmira::kCycleQuantities);
    ASSERT_EQ(order.size(), static_cast<size_t>(velmira::kCycleQuantities));
    for (int i = 0; i < velmira::kCycleQuantities; ++i) EXPECT_EQ(order[i], i);
    using Q = velmira::CycleQuantity;
    EXPECT_EQ(r[Q::Cop].value(), (kDefault.capacity / r[Q::Power]).value());
    EXPECT_NEAR(r[Q::Cop].value(), (r[Q::RefrigeratingEffect] / r[Q::CompressionWork]).value(), 1e-15L);
    EXPECT_EQ(r[Q::H4].value(), r[Q::H3].value());
}

// With the solve unresolved nothing is handed out; the states before it are
// kept for the caller.
TEST(ComputeCycle, UnresolvedDischargeHandsOutNothing) {
    int handed = 0;
    const auto unresolved =
        ChangedProgramModel([](ammonia::CompressionEnd& end, const ammonia::VapourState&) { end.found = false; });
    const velmira::CycleResult r = velmira::ComputeCycle(kDefault, DataProperties(), *unresolved,
                                                         [&](velmira::CycleQuantity, Real) { ++handed; });
    EXPECT_FALSE(r.dischargeFound);
    EXPECT_EQ(r.computed, 0);
    EXPECT_EQ(handed, 0);
    EXPECT_GT(r.suction.h.value(), 0.0L);
}

TEST(CycleDiagram, HoldsTheCycleAndTheDome) {
    const velmira::CycleResult r = velmira::ComputeCycle(kDefault, DataProperties(), *DataProgramModel());
    const velmira::CycleDiagram d = velmira::MakeCycleDiagram(r, DataProperties());
    ASSERT_EQ(d.points.size(), 4u);
    EXPECT_EQ(d.levels.front().p, r.p0.value());
    EXPECT_EQ(d.points[1].h, r[velmira::CycleQuantity::H2].value());
    EXPECT_EQ(d.points[1].p, r.pk.value());
    // The dome rises in pressure, the liquid left of the vapour, up to the
    // last rows of the tables (132.1 °C, 113 bar).
    for (size_t i = 0; i < d.dome.size(); ++i) {
        EXPECT_LT(d.dome[i].hLiquid, d.dome[i].hVapour);
        if (i > 0) {
            EXPECT_GT(d.dome[i].p, d.dome[i - 1].p);
        }
    }
    EXPECT_NEAR(d.dome.back().p * 1e-5L, 113.0L, 0.1L);
    EXPECT_NEAR(d.dome.front().p * 1e-5L, 0.109L, 0.001L);
}

// The axes hold the four points, the pressure scale is logarithmic.
TEST(CycleDiagram, AxesHoldTheCycle) {
    const velmira::CycleInputs cases[] = {kDefault, {-60, 50, 30, 0, 1000, 0.5L}, {10, 10, 0, 0, 1000, 0.5L}};
    for (const velmira::CycleInputs& in : cases) {
        const velmira::CycleResult r = velmira::ComputeCycle(in, DataProperties(), *DataProgramModel());
        ASSERT_TRUE(r.dischargeFound);
        const velmira::CycleDiagram d = velmira::MakeCycleDiagram(r, DataProperties());
        const velmira::DiagramAxes axes = velmira::ChooseAxes(d);
        for (const velmira::DiagramPoint& point : d.points) {
            EXPECT_GT(velmira::EnthalpyFraction(axes, point.h), 0.0);
            EXPECT_LT(velmira::EnthalpyFraction(axes, point.h), 1.0);
            EXPECT_GT(velmira::PressureFraction(axes, point.p), 0.0);
            EXPECT_LT(velmira::PressureFraction(axes, point.p), 1.0);
        }
        // The top of the dome is in view.
        EXPECT_LT(velmira::PressureFraction(axes, d.dome.back().p), 1.0);
        // Equal ratios, equal distances.
        const double decade = velmira::PressureFraction(axes, 1e6L) - velmira::PressureFraction(axes, 1e5L);
        EXPECT_NEAR(velmira::PressureFraction(axes, 3e5L) - velmira::PressureFraction(axes, 3e4L), decade, 1e-12);
        const long double h1 = d.points[0].h, h3 = d.points[2].h;
        EXPECT_NEAR(velmira::EnthalpyFraction(axes, (h1 + h3) / 2),
                    (velmira::EnthalpyFraction(axes, h1) + velmira::EnthalpyFraction(axes, h3)) / 2, 1e-12);
    }
}

}  // namespace
}  // namespace r717::test
