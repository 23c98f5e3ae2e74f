// One press of "Ok" in the single-stage cycle window, without the window:
// saturation lookups, suction state, discharge solve and every result, and
// the same with the diagram the window hands to its picture; the same press
// on the reference equation of state. The same of the two-stage cycle.
#include <benchmark/benchmark.h>


#include "bench/saturation_data.h"
#include "ammonia/sat_properties.h"
#include "ammonia/vapour_model.h"
#include "velmira/cycle.h"
#include "velmira/cycle_diagram.h"
#include "velmira/two_stage.h"

namespace {

// The window's defaults: −20 °C / 35 °C, 10 K superheat, 5 K subcooling,
// 150 kW, λ = 0.75.
const r717::velmira::CycleInputs kDefault{-20, 35, 10, 5, 150000, 0.75L};

void BM_CyclePress(benchmark::State& state) {
    const r717::ammonia::SatProperties& sat = r717::bench::Saturation();
    const r717::ammonia::VapourModelPtr program = r717::ammonia::MakeProgramModel(sat);
    r717::velmira::CycleInputs in = kDefault;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(r717::velmira::ComputeCycle(in, sat, *program));
    }
}
BENCHMARK(BM_CyclePress)->Unit(benchmark::kMicrosecond);

void BM_CyclePressWithDiagram(benchmark::State& state) {
    const r717::ammonia::SatProperties& sat = r717::bench::Saturation();
    const r717::ammonia::VapourModelPtr program = r717::ammonia::MakeProgramModel(sat);
    r717::velmira::CycleInputs in = kDefault;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        const r717::velmira::CycleResult r = r717::velmira::ComputeCycle(in, sat, *program);
        benchmark::DoNotOptimize(r717::velmira::MakeCycleDiagram(r, sat));
    }
}
BENCHMARK(BM_CyclePressWithDiagram)->Unit(benchmark::kMicrosecond);

// The press on the reference equation: the (T, p) states 1 and 3, the
// isentrope to state 2 and the saturated phases at t₀.
void BM_CyclePressReference(benchmark::State& state) {
    const r717::ammonia::SatProperties& sat = r717::bench::Saturation();
    const r717::ammonia::VapourModelPtr program = r717::ammonia::MakeProgramModel(sat);
    r717::velmira::CycleInputs in = kDefault;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(r717::velmira::ComputeCycle(in, sat, *r717::ammonia::ReferenceModel()));
    }
}
BENCHMARK(BM_CyclePressReference)->Unit(benchmark::kMicrosecond);

// Cycles over the evaporating and condensing temperatures a plant uses.
void BM_CyclePressRange(benchmark::State& state) {
    const r717::ammonia::SatProperties& sat = r717::bench::Saturation();
    const r717::ammonia::VapourModelPtr program = r717::ammonia::MakeProgramModel(sat);
    int presses = 0;
    for (auto _ : state) {
        for (int t0 = -50; t0 <= 0; t0 += 10) {
            for (int tk = 20; tk <= 50; tk += 10) {
                r717::velmira::CycleInputs in = kDefault;
                in.t0 = t0;
                in.tk = tk;
                benchmark::DoNotOptimize(r717::velmira::ComputeCycle(in, sat, *program));
                ++presses;
            }
        }
    }
    state.SetItemsProcessed(presses);
}
BENCHMARK(BM_CyclePressRange)->Unit(benchmark::kMicrosecond);

// The same cycles on the reference equation.
void BM_CyclePressReferenceRange(benchmark::State& state) {
    const r717::ammonia::SatProperties& sat = r717::bench::Saturation();
    const r717::ammonia::VapourModelPtr program = r717::ammonia::MakeProgramModel(sat);
    int presses = 0;
    for (auto _ : state) {
        for (int t0 = -50; t0 <= 0; t0 += 10) {
            for (int tk = 20; tk <= 50; tk += 10) {
                r717::velmira::CycleInputs in = kDefault;
                in.t0 = t0;
                in.tk = tk;
                benchmark::DoNotOptimize(r717::velmira::ComputeCycle(in, sat, *r717::ammonia::ReferenceModel()));
                ++presses;
            }
        }
    }
    state.SetItemsProcessed(presses);
}
BENCHMARK(BM_CyclePressReferenceRange)->Unit(benchmark::kMicrosecond);

}  // namespace

// ---------------------------------------------------------------------------
// The two-stage cycle: one press of "Ok" without the window (the saturation
// line, both compressions, the liquid line, the flows and the single-stage
// comparison). Goals: under 100 µs on the reference equation, under 60 µs on
// the program's model, with the worked solution recorded under 2 ms.

namespace {

// The window's defaults: −40 °C / 35 °C, 5 K, 5 K, 150 kW, p_m = √(p₀·p_k).
r717::velmira::TwoStageInputs TwoStageDefaults() { return {-40, 35, 5, 5, 150000, std::nullopt}; }

void TwoStagePress(benchmark::State& state, const r717::ammonia::VapourModelPtr& model) {
    const r717::ammonia::SatProperties& sat = r717::bench::Saturation();
    r717::velmira::TwoStageInputs in = TwoStageDefaults();
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(r717::velmira::ComputeTwoStage(in, sat, *model));
    }
}

void BM_TwoStagePress(benchmark::State& state) {
    TwoStagePress(state, r717::ammonia::MakeProgramModel(r717::bench::Saturation()));
}
BENCHMARK(BM_TwoStagePress)->Unit(benchmark::kMicrosecond);

void BM_TwoStagePressReference(benchmark::State& state) { TwoStagePress(state, r717::ammonia::ReferenceModel()); }
BENCHMARK(BM_TwoStagePressReference)->Unit(benchmark::kMicrosecond);

// Real compressors: each discharge state from the model at (p, h).
void BM_TwoStagePressEfficiencies(benchmark::State& state) {
    const r717::ammonia::SatProperties& sat = r717::bench::Saturation();
    const r717::ammonia::VapourModelPtr model = state.range(0) == 0 ? r717::ammonia::MakeProgramModel(sat)
                                                                      : r717::ammonia::ReferenceModel();
    r717::velmira::TwoStageInputs in = TwoStageDefaults();
    in.etaLP = 0.78L;
    in.etaHP = 0.82L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(in);
        benchmark::DoNotOptimize(r717::velmira::ComputeTwoStage(in, sat, *model));
    }
}
BENCHMARK(BM_TwoStagePressEfficiencies)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The press of "Rozwiązanie": the same with every step recorded.
void BM_TwoStagePressWithSolution(benchmark::State& state) {
    const r717::ammonia::SatProperties& sat = r717::bench::Saturation();
    const r717::ammonia::VapourModelPtr model = state.range(0) == 0 ? r717::ammonia::MakeProgramModel(sat)
                                                                      : r717::ammonia::ReferenceModel();
    r717::velmira::TwoStageInputs in = TwoStageDefaults();
    for (auto _ : state) {
        r717::Working rec;
        rec.Start(',');
        benchmark::DoNotOptimize(r717::velmira::ComputeTwoStage(in, sat, *model, {}, &rec));
        benchmark::DoNotOptimize(rec.Entries().size());
    }
}
BENCHMARK(BM_TwoStagePressWithSolution)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
