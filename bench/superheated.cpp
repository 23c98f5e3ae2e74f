// Superheated vapour density and state, by Newton's method and by the root
// finder alone, and the compressor states of the cycle.
#include <benchmark/benchmark.h>

#include "ammonia/program_model.h"
#include "bench/saturation_data.h"
#include "common/working.h"

namespace {

using r717::Real;

// The two density solves: Newton's method with the root finder behind it
// (the model's Density), and the root finder alone.
using DensitySolve = Real (r717::ammonia::SuperheatedVapour::*)(Real T, Real p);

struct Point {
    long double T, p;
};

// A coarse grid of superheated states over the validity region: −60 … 170 °C
// and 0.109 … 100 bar.
constexpr Point kRegion[] = {{213.15L, 10900}, {273.15L, 1e5L}, {283.15L, 1e5L}, {303.15L, 3e5L},
                             {373.15L, 1e6L},  {403.15L, 5e6L}, {443.15L, 1e7L}, {443.15L, 1e5L}};

// Density at 10 °C and 1 bar (4 Newton steps; the root finder spends 48
// refinement iterations).
void BM_SuperheatedDensity(benchmark::State& state, DensitySolve solve) {
    Real T = 283.15L, p = 1e5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(p);
        r717::ammonia::SuperheatedVapour model;
        benchmark::DoNotOptimize((model.*solve)(T, p));
    }
}
BENCHMARK_CAPTURE(BM_SuperheatedDensity, newton, &r717::ammonia::SuperheatedVapour::Density);
BENCHMARK_CAPTURE(BM_SuperheatedDensity, root_finder, &r717::ammonia::SuperheatedVapour::DensityByRootFinder);

void BM_SuperheatedDensityRegion(benchmark::State& state, DensitySolve solve) {
    for (auto _ : state) {
        for (const Point& pt : kRegion) {
            r717::ammonia::SuperheatedVapour model;
            benchmark::DoNotOptimize((model.*solve)(pt.T, pt.p));
        }
    }
    state.SetItemsProcessed(state.iterations() * std::size(kRegion));
}
BENCHMARK_CAPTURE(BM_SuperheatedDensityRegion, newton, &r717::ammonia::SuperheatedVapour::Density);
BENCHMARK_CAPTURE(BM_SuperheatedDensityRegion, root_finder, &r717::ammonia::SuperheatedVapour::DensityByRootFinder);

// One vapour state as the window computes it: the density, then enthalpy and
// entropy, at 10 °C and 1 bar.
void BM_VapourState(benchmark::State& state, DensitySolve solve) {
    Real T = 283.15L, p = 1e5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(p);
        r717::ammonia::SuperheatedVapour model;
        const Real rho = (model.*solve)(T, p);
        benchmark::DoNotOptimize(model.Enthalpy(T, p, rho));
        benchmark::DoNotOptimize(model.Entropy(T, p, rho));
    }
}
BENCHMARK_CAPTURE(BM_VapourState, newton, &r717::ammonia::SuperheatedVapour::Density);
BENCHMARK_CAPTURE(BM_VapourState, root_finder, &r717::ammonia::SuperheatedVapour::DensityByRootFinder);

// The same over the grid of the region.
void BM_VapourStateRegion(benchmark::State& state, DensitySolve solve) {
    for (auto _ : state) {
        for (const Point& pt : kRegion) {
            r717::ammonia::SuperheatedVapour model;
            const Real rho = (model.*solve)(pt.T, pt.p);
            benchmark::DoNotOptimize(model.Enthalpy(pt.T, pt.p, rho));
            benchmark::DoNotOptimize(model.Entropy(pt.T, pt.p, rho));
        }
    }
    state.SetItemsProcessed(state.iterations() * std::size(kRegion));
}
BENCHMARK_CAPTURE(BM_VapourStateRegion, newton, &r717::ammonia::SuperheatedVapour::Density);
BENCHMARK_CAPTURE(BM_VapourStateRegion, root_finder, &r717::ammonia::SuperheatedVapour::DensityByRootFinder);

// Enthalpy and entropy alone, from a given density: the part of a state that
// does not depend on the density solve.
void BM_EnthalpyAndEntropy(benchmark::State& state) {
    Real T = 283.15L, p = 1e5L, rho = 0.733719L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        r717::ammonia::SuperheatedVapour model;
        benchmark::DoNotOptimize(model.Enthalpy(T, p, rho));
        benchmark::DoNotOptimize(model.Entropy(T, p, rho));
    }
}
BENCHMARK(BM_EnthalpyAndEntropy);

// The program model's compression alone, from a given suction state.
void BM_DischargeSolve(benchmark::State& state) {
    const r717::ammonia::ProgramModel model(r717::bench::Saturation());
    r717::Working none;
    const r717::ammonia::VapourState suction = model.SuctionState(263.15L, 1.9e5L, false, none);
    Real pk = 13.5e5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(pk);
        benchmark::DoNotOptimize(model.Compress(suction, pk, {}, none));
    }
}
BENCHMARK(BM_DischargeSolve);

// Both compressor states of one cycle: suction density, enthalpy and
// entropy, then the discharge solve and enthalpy (the saturation lookups of
// the window are not included).
void BM_CompressorStates(benchmark::State& state) {
    const r717::ammonia::ProgramModel model(r717::bench::Saturation());
    r717::Working none;
    Real T1 = 263.15L, p0 = 1.9e5L, pk = 13.5e5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T1);
        const r717::ammonia::VapourState suction = model.SuctionState(T1, p0, false, none);
        benchmark::DoNotOptimize(model.Compress(suction, pk, {}, none));
    }
}
BENCHMARK(BM_CompressorStates);

}  // namespace
