// Superheated vapour density and the compressor states of the cycle.
#include <benchmark/benchmark.h>

#include "superheated/superheated.h"
#include "tables/cycle.h"

namespace {

using r717::Real;

// Density at 10 °C and 1 bar (48 refinement iterations).
void BM_SuperheatedDensity(benchmark::State& state) {
    Real T = 283.15L, p = 1e5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(r717::SuperheatedDensity(T, p));
    }
}
BENCHMARK(BM_SuperheatedDensity);

// Density over the validity region: −60 … 170 °C and 0.109 … 100 bar on a
// coarse grid of superheated states.
void BM_SuperheatedDensityRegion(benchmark::State& state) {
    struct Point {
        long double T, p;
    };
    const Point points[] = {{213.15L, 10900}, {273.15L, 1e5L}, {283.15L, 1e5L}, {303.15L, 3e5L},
                            {373.15L, 1e6L},  {403.15L, 5e6L}, {443.15L, 1e7L}, {443.15L, 1e5L}};
    for (auto _ : state) {
        for (const Point& pt : points) benchmark::DoNotOptimize(r717::SuperheatedDensity(pt.T, pt.p));
    }
    state.SetItemsProcessed(state.iterations() * std::size(points));
}
BENCHMARK(BM_SuperheatedDensityRegion);

// The discharge solve alone, from a given suction state.
void BM_DischargeSolve(benchmark::State& state) {
    const r717::SuctionState suction = r717::ComputeSuctionState(263.15L, 1.9e5L);
    Real pk = 13.5e5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pk);
        benchmark::DoNotOptimize(r717::SolveDischargeState(suction, pk));
    }
}
BENCHMARK(BM_DischargeSolve);

// Both compressor states of one cycle: suction density, enthalpy and
// entropy, then the discharge solve and enthalpy (the saturation lookups of
// the window are not included).
void BM_CompressorStates(benchmark::State& state) {
    Real T1 = 263.15L, p0 = 1.9e5L, pk = 13.5e5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T1);
        const r717::SuctionState suction = r717::ComputeSuctionState(T1, p0);
        benchmark::DoNotOptimize(r717::SolveDischargeState(suction, pk));
    }
}
BENCHMARK(BM_CompressorStates);

}  // namespace
