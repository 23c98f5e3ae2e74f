// Reference equation of state: the (T, p) state with density, enthalpy and
// entropy, the temperature from (p, s) and the raw (T, ρ) evaluation; the
// viscosity and thermal conductivity of the reference correlations.
#include <benchmark/benchmark.h>

#include "ammonia/eos/eos.h"
#include "ammonia/eos/transport.h"
#include "ammonia/reference_model.h"
#include "common/working.h"

namespace {

using r717::Real;
namespace eos = r717::eos;

// ρ, h and s at (T, p): p [Pa], T [K] as the benchmark's arguments.
void PropertiesTP(benchmark::State& state, long double T, long double p) {
    Real t = T, pr = p;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(pr);
        const eos::PointTP pt = eos::PropertiesTP(t, pr);
        benchmark::DoNotOptimize(pt.rho);
        benchmark::DoNotOptimize(pt.h);
        benchmark::DoNotOptimize(pt.s);
    }
}
// Superheated vapour, 10 °C and 1.9 bar (a suction state).
BENCHMARK_CAPTURE(PropertiesTP, Vapour, 283.15L, 1.9e5L);
// Discharge vapour, 120 °C and 13.5 bar.
BENCHMARK_CAPTURE(PropertiesTP, HotVapour, 393.15L, 13.5e5L);
// Compressed liquid, 30 °C and 13.5 bar.
BENCHMARK_CAPTURE(PropertiesTP, Liquid, 303.15L, 13.5e5L);
// Supercritical, 180 °C and 300 bar.
BENCHMARK_CAPTURE(PropertiesTP, Supercritical, 453.15L, 300e5L);
// Vapour at 0 °C, 1e-6 below the saturation pressure: inside the band where
// the phase is decided by the phase equilibrium, which is solved as well.
BENCHMARK_CAPTURE(PropertiesTP, NearSaturation, 273.15L, 429247.35L);

// Every property at (T, p), with c_p and w (one more evaluation).
void BM_StateTP(benchmark::State& state) {
    Real T = 283.15L, p = 1.9e5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(eos::StateTP(T, p));
    }
}
BENCHMARK(BM_StateTP);

// The temperature of the isentropic compression end: s of the suction state
// at 13.5 bar.
void BM_TemperaturePS(benchmark::State& state) {
    const Real s = eos::PropertiesTP(263.15L, 1.9e5L).s;
    Real p = 13.5e5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(eos::TemperaturePS(p, s));
    }
}
BENCHMARK(BM_TemperaturePS);

// The temperature of a vapour state from (p, h).
void BM_TemperaturePH(benchmark::State& state) {
    const Real h = eos::PropertiesTP(353.15L, 13.5e5L).h;
    Real p = 13.5e5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(eos::TemperaturePH(p, h));
    }
}
BENCHMARK(BM_TemperaturePH);

// Every property at (T, ρ): one evaluation of the equation.
void BM_StateTRho(benchmark::State& state) {
    Real T = 283.15L, rho = 1.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(rho);
        benchmark::DoNotOptimize(eos::StateTRho(T, rho));
    }
}
BENCHMARK(BM_StateTRho);

// The phase equilibrium at 0 °C.
void BM_SaturationAtT(benchmark::State& state) {
    Real T = 273.15L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(eos::SaturationAtT(T));
    }
}
BENCHMARK(BM_SaturationAtT);

}  // namespace

// η and λ at (T, p) with every term, c_p, c_v, w, ν, Pr: the density solve,
// the state at the solved density, the correlations and, for the critical
// enhancement, the compressibility at T_ref.
void TransportTP(benchmark::State& state, long double T, long double p) {
    Real t = T, pr = p;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(pr);
        const eos::Transport tr = eos::TransportTP(t, pr);
        benchmark::DoNotOptimize(tr.eta);
        benchmark::DoNotOptimize(tr.lambda);
    }
}
BENCHMARK_CAPTURE(TransportTP, Vapour, 283.15L, 1.9e5L);
BENCHMARK_CAPTURE(TransportTP, HotVapour, 393.15L, 13.5e5L);
BENCHMARK_CAPTURE(TransportTP, Liquid, 303.15L, 13.5e5L);
BENCHMARK_CAPTURE(TransportTP, Supercritical, 453.15L, 300e5L);

// The correlations alone at (T, ρ): the viscosity (no equation of state) and
// the conductivity (one evaluation of the equation at T and the
// compressibility at T_ref).
void BM_ViscosityTRho(benchmark::State& state) {
    Real T = 283.15L, rho = 1.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(rho);
        benchmark::DoNotOptimize(eos::ViscosityTRho(T, rho));
    }
}
BENCHMARK(BM_ViscosityTRho);

void BM_ConductivityTRho(benchmark::State& state) {
    Real T = 283.15L, rho = 1.5L;
    for (auto _ : state) {
        benchmark::DoNotOptimize(T);
        benchmark::DoNotOptimize(rho);
        benchmark::DoNotOptimize(eos::ConductivityTRho(T, rho));
    }
}
BENCHMARK(BM_ConductivityTRho);

// The same through the vapour model, as the superheated window and tables
// compute it: the state at (T, p) (with c_p, c_v, w), then its transport
// properties, the compressibility at T_ref evaluated afresh.
void ModelTransportTP(benchmark::State& state, long double T, long double p) {
    const r717::ammonia::VapourModelPtr model = r717::ammonia::ReferenceModel();
    Real t = T, pr = p;
    r717::Working none;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(pr);
        const r717::ammonia::VapourState st = model->StateTP(t, pr, none);
        const auto tr = model->Transport(st, none);
        benchmark::DoNotOptimize(tr->eta);
        benchmark::DoNotOptimize(tr->lambda);
    }
}
BENCHMARK_CAPTURE(ModelTransportTP, Vapour, 283.15L, 1.9e5L);
BENCHMARK_CAPTURE(ModelTransportTP, Liquid, 303.15L, 13.5e5L);
