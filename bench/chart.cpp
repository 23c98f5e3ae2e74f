// The log p–h chart window: the first drawing of the whole chart (every
// line computed, then painted at 1200 × 800), a repaint after resizing,
// zooming or panning (painting only), and writing the PNG file at 300 dpi.
// Runs on Qt's offscreen platform unless another is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "bench/saturation_data.h"
#include "ammonia/sat_properties.h"
#include "velmira/chart.h"
#include "velmira/ui/chart_window.h"

namespace {

// A cycle of the cycle window's defaults (−20 °C / 35 °C, 10 K, 5 K).
r717::velmira::ChartCycle DefaultCycle() {
    r717::velmira::ChartCycle c;
    c.points = {{1447.0, 1.902, -10, {}}, {1707.0, 13.5, 114, {}}, {540.0, 13.5, 30, {}}, {540.0, 1.902, -20, 0.19}};
    c.path = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    c.name = "obieg 1–2–3–4";
    return c;
}

void Paint(QImage& image, const r717::ui::ChartScene& scene) {
    QPainter painter(&image);
    r717::ui::PaintChart(painter, QRectF(image.rect()), scene);
}

void BM_ChartGeometry(benchmark::State& state) {
    const auto model = state.range(0) == 0 ? r717::ammonia::MakeProgramModel(r717::bench::Saturation())
                                           : r717::ammonia::ReferenceModel();
    for (auto _ : state) benchmark::DoNotOptimize(r717::velmira::MakeChart(r717::bench::Saturation(), model, ','));
}
BENCHMARK(BM_ChartGeometry)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// What opening the window costs: the lines of the program's model and the
// first painting at 1200 × 800.
void BM_ChartFirstDrawing(benchmark::State& state) {
    QImage image(1200, 800, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        const r717::velmira::ChartGeometry geometry =
            r717::velmira::MakeChart(r717::bench::Saturation(),
                                     r717::ammonia::MakeProgramModel(r717::bench::Saturation()), ',');
        r717::ui::ChartScene scene{&geometry, DefaultCycle(), r717::velmira::FullRange(), ','};
        Paint(image, scene);
    }
}
BENCHMARK(BM_ChartFirstDrawing)->Unit(benchmark::kMillisecond);

// A repaint: 0 after a resize to 1000 × 700, 1 zoomed in 4 times about the
// cycle, 2 panned by a quarter of the width.
void BM_ChartRepaint(benchmark::State& state) {
    static const r717::velmira::ChartGeometry geometry =
        r717::velmira::MakeChart(r717::bench::Saturation(),
                                     r717::ammonia::MakeProgramModel(r717::bench::Saturation()), ',');
    r717::ui::ChartScene scene{&geometry, DefaultCycle(), r717::velmira::FullRange(), ','};
    QImage image(1200, 800, QImage::Format_ARGB32_Premultiplied);
    switch (state.range(0)) {
        case 0: image = QImage(1000, 700, QImage::Format_ARGB32_Premultiplied); break;
        case 1: scene.range = r717::velmira::Zoomed(scene.range, 4, {1000, 0.7}); break;
        default: scene.range = r717::velmira::Panned(scene.range, 575, 0); break;
    }
    for (auto _ : state) Paint(image, scene);
}
BENCHMARK(BM_ChartRepaint)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ChartPng300(benchmark::State& state) {
    r717::ui::ChartWindow window(r717::bench::Saturation(), DefaultCycle());
    const QString path = QDir::temp().filePath("r717_bench_chart.png");
    for (auto _ : state) benchmark::DoNotOptimize(window.SavePng(path, 300));
    QFile::remove(path);
}
BENCHMARK(BM_ChartPng300)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
