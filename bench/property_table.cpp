// The property tables of the tables window: a table of the largest size the
// window accepts (10 000 rows), computed and written as CSV. Goals: a
// saturation table of 10 000 rows with all its columns under 50 ms; a
// superheated table of 1000 rows on the reference equation with every
// column (c_p, c_v, κ, w and the reference correlations' η, ν, λ, Pr too)
// under 10 ms.
#include <benchmark/benchmark.h>


#include "bench/saturation_data.h"
#include "ammonia/sat_properties.h"
#include "ammonia/vapour_model.h"
#include "velmira/property_table.h"

namespace {

using r717::velmira::TableKind;

r717::velmira::PropertyTable Make(const r717::velmira::TableInput& input) {
    return r717::velmira::MakePropertyTable(input, r717::bench::Saturation(), ',');
}

// 10 000 rows: -70 … 129,98 °C by 0,02 K, thermodynamic and transport columns.
const r717::velmira::TableInput kByTemperature{TableKind::SaturationByTemperature, nullptr,
                                              "-70", "129,98", "0,02", ""};
// 10 000 rows: 0,2 … 100,19 bar by 0,01 bar (each row first finds the
// saturation temperature of its pressure, twice: in extended and in double
// precision).
const r717::velmira::TableInput kByPressure{TableKind::SaturationByPressure, nullptr,
                                           "0,2", "100,19", "0,01", ""};

void BM_SaturationTableByTemperature10000(benchmark::State& state) {
    for (auto _ : state) {
        auto table = Make(kByTemperature);
        if (table.rows != r717::velmira::kMaxTableRows) state.SkipWithError("not 10 000 rows");
        benchmark::DoNotOptimize(table.cells.data());
    }
}
BENCHMARK(BM_SaturationTableByTemperature10000)->Unit(benchmark::kMillisecond);

void BM_SaturationTableByPressure10000(benchmark::State& state) {
    for (auto _ : state) {
        auto table = Make(kByPressure);
        if (table.rows != r717::velmira::kMaxTableRows) state.SkipWithError("not 10 000 rows");
        benchmark::DoNotOptimize(table.cells.data());
    }
}
BENCHMARK(BM_SaturationTableByPressure10000)->Unit(benchmark::kMillisecond);

// The CSV text of the 10 000-row saturation table (every cell formatted).
void BM_SaturationCsv10000(benchmark::State& state) {
    const auto table = Make(kByTemperature);
    for (auto _ : state) benchmark::DoNotOptimize(r717::velmira::CsvText(table, ','));
}
BENCHMARK(BM_SaturationCsv10000)->Unit(benchmark::kMillisecond);

// Superheated vapour at 1 bar, -60 … 170 °C: 10 000 rows of the program's
// model, 1000 of the reference equation.
void BM_SuperheatedProgram10000(benchmark::State& state) {
    const r717::velmira::TableInput input{TableKind::Superheated,
                                          r717::ammonia::MakeProgramModel(r717::bench::Saturation()), "-60", "169,97", "0,023",
                                         "1"};
    for (auto _ : state) benchmark::DoNotOptimize(Make(input).cells.data());
}
BENCHMARK(BM_SuperheatedProgram10000)->Unit(benchmark::kMillisecond);

void BM_SuperheatedReference1000(benchmark::State& state) {
    const r717::velmira::TableInput input{TableKind::Superheated, r717::ammonia::ReferenceModel(), "-60", "169,77", "0,23",
                                         "1"};
    for (auto _ : state) {
        auto table = Make(input);
        if (table.rows != 1000 || table.Columns() != 15) state.SkipWithError("not 1000 rows of every column");
        benchmark::DoNotOptimize(table.cells.data());
    }
}
BENCHMARK(BM_SuperheatedReference1000)->Unit(benchmark::kMillisecond);

// Compressed liquid at 100 bar, -77,6 … 122,2 °C: 1000 rows of the
// reference equation, every one liquid.
void BM_SubcooledReference1000(benchmark::State& state) {
    const r717::velmira::TableInput input{TableKind::Subcooled, r717::ammonia::ReferenceModel(), "-77,6", "122,2",
                                         "0,2", "100"};
    for (auto _ : state) {
        auto table = Make(input);
        if (table.rows != 1000 || table.Columns() != 15) state.SkipWithError("not 1000 rows of every column");
        benchmark::DoNotOptimize(table.cells.data());
    }
}
BENCHMARK(BM_SubcooledReference1000)->Unit(benchmark::kMillisecond);

// The saturation table by temperature with the transport columns of the
// reference (the equation's phase equilibrium and both saturated phases
// each row): 1000 rows, -70 … 129,8 °C by 0,2 K.
void BM_SaturationTableReferenceTransport1000(benchmark::State& state) {
    r717::velmira::TableInput input{TableKind::SaturationByTemperature, r717::ammonia::ReferenceModel(), "-70",
                                    "129,8", "0,2", ""};
    input.transport = r717::velmira::TransportSource::Reference;
    for (auto _ : state) {
        auto table = Make(input);
        if (table.rows != 1000) state.SkipWithError("not 1000 rows");
        benchmark::DoNotOptimize(table.cells.data());
    }
}
BENCHMARK(BM_SaturationTableReferenceTransport1000)->Unit(benchmark::kMillisecond);

}  // namespace
