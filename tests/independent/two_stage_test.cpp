// The two-stage cycle against the same cycle computed independently by
// reference.py (two_stage_expected.inc): the cycle's equations written out
// once more, on the reference equation (its own phase equilibrium, the IIR
// scale set there, the isentropes and isenthalps solved to 30 digits) and on
// the program's model (its equations and the saturation tables), at a few
// inputs each.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ammonia/program_model.h"
#include "ammonia/sat_properties.h"
#include "ammonia/vapour_model.h"
#include "tests/support/working_directory.h"
#include "tests/independent/window_cases.h"
#include "velmira/two_stage.h"

namespace r717::test {
namespace {

struct TwoStageCase {
    bool reference;
    long double t0, tk, superheat, subcooling, capacity;
    bool typed;
    long double tm;
    long double etaLP, etaHP, lambdaLP, lambdaHP;
    long double values[velmira::kTwoStageQuantities];
};

#include "two_stage_expected.inc"

// Every result within 1e-9 of its value (the temperatures within 1e-6 K):
// far below what the window shows, far above the solves' tolerances.
TEST(IndependentTwoStage, EveryResultAtEveryCase) {
    using Q = velmira::TwoStageQuantity;
    for (const TwoStageCase& c : kTwoStageCases) {
        const ammonia::VapourModelPtr model =
            c.reference ? ammonia::ReferenceModel() : ammonia::MakeProgramModel(Properties());
        SCOPED_TRACE(std::string(model->Id()) + " " + std::to_string(static_cast<double>(c.t0)) + "/" +
                     std::to_string(static_cast<double>(c.tk)));
        velmira::TwoStageInputs in{c.t0, c.tk, c.superheat, c.subcooling, c.capacity, std::nullopt,
                                   c.etaLP, c.etaHP, c.lambdaLP, c.lambdaHP};
        if (c.typed) in.intermediate = Real(c.tm);
        const velmira::TwoStageResult r = velmira::ComputeTwoStage(in, Properties(), *model);
        ASSERT_TRUE(r.dischargesFound);
        ASSERT_EQ(r.computed, velmira::kTwoStageQuantities);
        for (int i = 0; i < velmira::kTwoStageQuantities; ++i) {
            const Q q = static_cast<Q>(i);
            const long double got = r[q].value(), expected = c.values[i];
            if (q == Q::Tm || q == Q::T2 || q == Q::T4)
                EXPECT_NEAR(got, expected, 1e-6L) << "quantity " << i;
            else
                EXPECT_NEAR(got, expected, 1e-9L * std::fabs(expected)) << "quantity " << i;
        }
    }
}

}  // namespace
}  // namespace r717::test
