// A series of presses ("Seria obliczeń") without the window: the rows of a
// plan computed by the window's own handler (common/series.h), each a press
// with the row's texts. Goals: 1 000 rows of the single-stage cycle on the
// reference equation under 100 ms; 10 000 rows of Problem 1 under 100 ms;
// 1 000 rows of Problem 8 (iterative) under 200 ms. The description and
// its creation handler are made once per series, as the window makes them.
#include <benchmark/benchmark.h>

#include "bench/plain_window.h"
#include "bench/saturation_data.h"
#include "common/series.h"
#include "kalvento/problems.h"
#include "velmira/vapour_model.h"
#include "velmira/windows.h"

namespace {

using r717::HeldState;
using r717::SeriesPlan;
using r717::SeriesRun;
using r717::WindowSpec;

// What a window holds when it opens (its defaults, its creation and
// activation handlers), with radio button `choice` checked.
HeldState Opened(const WindowSpec& description, const char* choice = nullptr) {
    r717::bench::PlainWindow window(description);
    if (choice) window.SetChecked(choice, true);
    return r717::HeldFrom(window);
}

void RunSeries(benchmark::State& state, const WindowSpec& description, const HeldState& held,
               const SeriesPlan& plan) {
    std::size_t rows = 0, refused = 0;
    for (auto _ : state) {
        SeriesRun run(description, held, plan, ',');
        run.Finish();
        rows += run.Rows().size();
        state.PauseTiming();
        for (const r717::SeriesRow& row : run.Rows()) refused += !row.messages.empty();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<int64_t>(rows));
    state.counters["refused"] = benchmark::Counter(static_cast<double>(refused) / static_cast<double>(state.iterations()));
}

// The cycle on the reference equation: t_k from 20 to 50 °C in 1 000 points.
void BM_SeriesCycleReference(benchmark::State& state) {
    const WindowSpec cycle = r717::velmira::CalcWindowAt(3).make(r717::bench::Saturation());
    const HeldState held = Opened(cycle, r717::velmira::kModelReference);
    RunSeries(state, cycle, held, r717::MakeSeriesPlan("Edit2", {"20", "50", "1000", true}, "", "", ','));
}
BENCHMARK(BM_SeriesCycleReference)->Unit(benchmark::kMillisecond);

// The same on the program's own model, for comparison.
void BM_SeriesCycleProgram(benchmark::State& state) {
    const WindowSpec cycle = r717::velmira::CalcWindowAt(3).make(r717::bench::Saturation());
    const HeldState held = Opened(cycle);
    RunSeries(state, cycle, held, r717::MakeSeriesPlan("Edit2", {"20", "50", "1000", true}, "", "", ','));
}
BENCHMARK(BM_SeriesCycleProgram)->Unit(benchmark::kMillisecond);

// Problem 1: the tube length against the fouling, 10 000 points.
void BM_SeriesProblem1(benchmark::State& state) {
    const WindowSpec problem = r717::kalvento::MakeProblem(0);
    RunSeries(state, problem, Opened(problem), r717::MakeSeriesPlan("Edit6", {"0", "4", "10000", true}, "", "", ','));
}
BENCHMARK(BM_SeriesProblem1)->Unit(benchmark::kMillisecond);

// Problem 8 (iterative): the air velocity from 1 to 10 m/s, 1 000 points.
void BM_SeriesProblem8(benchmark::State& state) {
    const WindowSpec problem = r717::kalvento::MakeProblem(7);
    RunSeries(state, problem, Opened(problem), r717::MakeSeriesPlan("Edit3", {"1", "10", "1000", true}, "", "", ','));
}
BENCHMARK(BM_SeriesProblem8)->Unit(benchmark::kMillisecond);

// Saturated thermodynamic properties, 10 000 temperatures.
void BM_SeriesSaturatedThermo(benchmark::State& state) {
    const WindowSpec window = r717::velmira::CalcWindowAt(0).make(r717::bench::Saturation());
    RunSeries(state, window, Opened(window), r717::MakeSeriesPlan("Edit1", {"-70", "130", "10000", true}, "", "", ','));
}
BENCHMARK(BM_SeriesSaturatedThermo)->Unit(benchmark::kMillisecond);

}  // namespace
