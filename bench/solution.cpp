// The worked solution of one press, without any toolkit: the press of
// "Rozwiązanie" with its steps recorded, the page of the window
// (MakeSolutionPage) and its HTML and plain text, for windows of both
// programs. The goal: under 20 ms a window.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/plain_window.h"
#include "common/solution.h"
#include "kalvento/problems.h"
#include "velmira/windows.h"

namespace {

using r717::bench::PlainWindow;

void Solution(benchmark::State& state, const std::function<r717::WindowSpec()>& make) {
    PlainWindow window(make());
    window.PressForSolution();
    for (auto _ : state) {
        const r717::SolutionPage page = r717::MakeSolutionPage(window, "KALVENTO 1.0", "16.12.2026, 17:30");
        benchmark::DoNotOptimize(r717::SolutionHtml(page));
        benchmark::DoNotOptimize(r717::SolutionText(page));
    }
}

void PressAndSolution(benchmark::State& state, const std::function<r717::WindowSpec()>& make) {
    PlainWindow window(make());
    for (auto _ : state) {
        window.PressForSolution();
        const r717::SolutionPage page = r717::MakeSolutionPage(window, "KALVENTO 1.0", "16.12.2026, 17:30");
        benchmark::DoNotOptimize(r717::SolutionHtml(page));
    }
}

r717::WindowSpec Problem(int position) { return r717::kalvento::MakeProblem(position); }
r717::WindowSpec Velmira(int index) { return r717::velmira::CalcWindowAt(index).make(r717::bench::Saturation()); }

}  // namespace

BENCHMARK_CAPTURE(Solution, Problem1, [] { return Problem(0); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solution, Problem7, [] { return Problem(6); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solution, Problem10, [] { return Problem(9); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solution, SaturatedTransport, [] { return Velmira(1); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Solution, Cycle, [] { return Velmira(3); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressAndSolution, Problem1, [] { return Problem(0); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressAndSolution, Problem10, [] { return Problem(9); })->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PressAndSolution, Cycle, [] { return Velmira(3); })->Unit(benchmark::kMicrosecond);
