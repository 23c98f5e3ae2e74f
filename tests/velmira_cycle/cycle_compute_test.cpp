// The cycle press without a window, and the diagram it hands to the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tables/cycle.h"
#include "tables/cycle_diagram.h"
#include "tests/velmira/velmira_data.h"

namespace r717::test {
namespace {

const CycleInputs kDefault{-20, 35, 10, 5, 150000, 0.75L};

TEST(ComputeCycle, HandsOutEveryResultOnceInOrder) {
    std::vector<int> order;
    const CycleResult r = ComputeCycle(kDefault, DataProperties(), [&](CycleQuantity q, Real value) {
        order.push_back(static_cast<int>(q));
        EXPECT_EQ(value.value(), ComputeCycle(kDefault, DataProperties())[q].value());
    });
    ASSERT_TRUE(r.dischargeFound);
    EXPECT_EQ(r.computed, kCycleQuantities);
    ASSERT_EQ(order.size(), static_cast<size_t>(kCycleQuantities));
    for (int i = 0; i < kCycleQuantities; ++i) EXPECT_EQ(order[i], i);
    using Q = CycleQuantity;
    EXPECT_EQ(r[Q::Cop].value(), (kDefault.capacity / r[Q::Power]).value());
    EXPECT_NEAR(r[Q::Cop].value(), (r[Q::RefrigeratingEffect] / r[Q::CompressionWork]).value(), 1e-15L);
    EXPECT_EQ(r[Q::H4].value(), r[Q::H3].value());
}

// With the solve unresolved nothing is handed out; the states before it are
// kept for the caller.
TEST(ComputeCycle, UnresolvedDischargeHandsOutNothing) {
    for (int status : {2, 3}) {
        int handed = 0;
        const CycleResult r = ComputeCycle(
            kDefault, DataProperties(), [&](CycleQuantity, Real) { ++handed; },
            [status](const SuctionState& s, Real pk) {
                DischargeState d = SolveDischargeState(s, pk);
                d.outcome.status = status;
                return d;
            });
        EXPECT_FALSE(r.dischargeFound);
        EXPECT_EQ(r.computed, 0);
        EXPECT_EQ(handed, 0);
        EXPECT_GT(r.suction.h.value(), 0.0L);
    }
}

TEST(CycleDiagram, HoldsTheCycleAndTheDome) {
    const CycleResult r = ComputeCycle(kDefault, DataProperties());
    const CycleDiagram d = MakeCycleDiagram(r, DataProperties());
    EXPECT_EQ(d.p0, r.p0.value());
    EXPECT_EQ(d.h2, r[CycleQuantity::H2].value());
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
    const CycleInputs cases[] = {kDefault, {-60, 50, 30, 0, 1000, 0.5L}, {10, 10, 0, 0, 1000, 0.5L}};
    for (const CycleInputs& in : cases) {
        const CycleResult r = ComputeCycle(in, DataProperties());
        ASSERT_TRUE(r.dischargeFound);
        const CycleDiagram d = MakeCycleDiagram(r, DataProperties());
        const DiagramAxes axes = ChooseAxes(d);
        for (long double h : {d.h1, d.h2, d.h3, d.h4}) {
            EXPECT_GT(EnthalpyFraction(axes, h), 0.0);
            EXPECT_LT(EnthalpyFraction(axes, h), 1.0);
        }
        for (long double p : {d.p0, d.pk}) {
            EXPECT_GT(PressureFraction(axes, p), 0.0);
            EXPECT_LT(PressureFraction(axes, p), 1.0);
        }
        // The top of the dome is in view.
        EXPECT_LT(PressureFraction(axes, d.dome.back().p), 1.0);
        // Equal ratios, equal distances.
        const double decade = PressureFraction(axes, 1e6L) - PressureFraction(axes, 1e5L);
        EXPECT_NEAR(PressureFraction(axes, 3e5L) - PressureFraction(axes, 3e4L), decade, 1e-12);
        EXPECT_NEAR(EnthalpyFraction(axes, (d.h1 + d.h3) / 2),
                    (EnthalpyFraction(axes, d.h1) + EnthalpyFraction(axes, d.h3)) / 2, 1e-12);
    }
}

}  // namespace
}  // namespace r717::test
