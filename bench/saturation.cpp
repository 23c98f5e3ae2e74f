// Saturated property lookups against a fresh natural spline over 42 rows.
#include <benchmark/benchmark.h>

#include <cmath>

#include "ammonia/sat_properties.h"
#include "common/spline.h"

namespace {

constexpr int kRows = r717::ammonia::SatProperties::kLookupRows;

// Fills the four tables with made-up smooth data, so these benchmarks need no data files.
r717::ammonia::SatTables MakeTables() {
    r717::ammonia::SatTables s;
    for (int table = 1; table <= 4; ++table) {
        for (int row = 1; row <= kRows; ++row) {
            // Tables 1 and 2 spread their rows evenly from -70 to 132; tables 3 and 4 step by 4
            // from -48, so 42 rows end at 116.
            long double t = table <= 2 ? -70 + 202.0L * (row - 1) / (kRows - 1) : -48 + 4.0L * (row - 1);
            s.SetCell(table, 1, row, t);
            // Column 1 is the temperature. The other columns get curves that differ by column: at
            // t = 0 column c holds exactly c.
            for (int c = 2; c <= r717::ammonia::SatTables::Columns(table); ++c)
                s.SetCell(table, c, row, c * std::exp(t / 100) + std::sin(t / 10));
        }
        s.SetLoaded(table, true);
    }
    return s;
}

// Temperatures spread over the transport tables' range.
long double Temperature(int i) { return -48 + (i * 37 % 1640) / 10.0L; }

void BM_SatPropertyLookup(benchmark::State& state) {
    const r717::ammonia::SatProperties p(MakeTables());
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.LiquidViscosity(Temperature(i)));
        // The mask wraps after 1024 temperatures, so i * 37 stays small.
        i = (i + 1) & 1023;
    }
}
BENCHMARK(BM_SatPropertyLookup);

void BM_CubicSpline42(benchmark::State& state) {
    const r717::ammonia::SatTables s = MakeTables();
    long double X[r717::kSplineCapacity] = {}, Y[r717::kSplineCapacity] = {};
    for (int k = 0; k < kRows; ++k) {
        // Table rows count from 1, the spline's arrays from 0; hence k + 1 here and kRows - 1 as
        // the last index below.
        X[k] = s.Cell(3, 1, k + 1);
        Y[k] = s.Cell(3, 4, k + 1) * 1e-6L;
    }
    int i = 0, status = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(r717::CubicSpline(kRows - 1, X, Y, Temperature(i), status));
        i = (i + 1) & 1023;
    }
}
BENCHMARK(BM_CubicSpline42);

void BM_SatPropertiesConstruction(benchmark::State& state) {
    // Made once outside the loop, so filling the tables is not timed.
    const r717::ammonia::SatTables s = MakeTables();
    for (auto _ : state) {
        r717::ammonia::SatProperties p(s);
        benchmark::DoNotOptimize(&p);
    }
}
BENCHMARK(BM_SatPropertiesConstruction);

}  // namespace
