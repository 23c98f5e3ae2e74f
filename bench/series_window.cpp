// The series window's plot (Qt Charts): replotting after a change of the
// plotted result, the curves made again from the table and handed to the
// chart, and the same with the chart painted once (the frame the user
// sees). Goal: under 16 ms. Problem 1 with 10 000 points (one curve) and
// the cycle with 3 curves of 1 000 points. Runs on Qt's offscreen platform
// unless another is set.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QtCharts/QChartView>
#include <functional>
#include <memory>

#include "bench/saturation_data.h"
#include "common/ui/calc_window.h"
#include "common/ui/series_window.h"
#include "kalvento/problems.h"
#include "kalvento/ui/pictures.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/windows.h"

namespace {

struct Setup {
    std::function<r717::WindowSpec()> make;
    const char* varied;
    const char* points;
    const char* family;  // "" for none
    const char* values;
};

// The window with its series computed and shown.
struct Shown {
    std::unique_ptr<r717::ui::CalcWindow> window;
    r717::ui::SeriesWindow* series = nullptr;
    QComboBox* result = nullptr;
};

Shown Show(const Setup& setup) {
    Shown shown;
    shown.window = std::make_unique<r717::ui::CalcWindow>(setup.make);
    shown.window->show();
    shown.window->ShowSeries();
    shown.series = shown.window->Series();
    auto* input = shown.series->findChild<QComboBox*>("SeriesInput");
    input->setCurrentIndex(input->findData(QString(setup.varied)));
    shown.series->findChild<QComboBox*>("SeriesStepKind")->setCurrentIndex(1);
    shown.series->findChild<QLineEdit*>("SeriesStep")->setText(setup.points);
    auto* family = shown.series->findChild<QComboBox*>("FamilyInput");
    family->setCurrentIndex(family->findData(QString(setup.family)));
    if (*setup.family) shown.series->findChild<QLineEdit*>("FamilyValues")->setText(setup.values);
    shown.series->Start();
    while (shown.series->Running()) QApplication::processEvents();
    QApplication::processEvents();
    shown.result = shown.series->findChild<QComboBox*>("SeriesResult");
    return shown;
}

const Setup kProblem1{[] { return r717::kalvento::MakeProblem(0); }, "Edit6", "10000", "", ""};
const Setup kCycle{[] { return r717::velmira::CalcWindowAt(3).make(r717::bench::Saturation()); }, "Edit2", "1000",
                   "Edit1", "-30; -20; -10"};

void Replot(benchmark::State& state, const Setup& setup, bool paint) {
    Shown shown = Show(setup);
    auto* view = shown.series->findChild<QChartView*>("SeriesPlot");
    int next = 0;
    for (auto _ : state) {
        next = (next + 1) % shown.result->count();
        shown.result->setCurrentIndex(next);  // replots
        if (paint) benchmark::DoNotOptimize(view->grab());
    }
    state.counters["points"] = static_cast<double>(shown.series->Run()->Rows().size());
}

BENCHMARK_CAPTURE(Replot, Problem1_10000, kProblem1, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Replot, Problem1_10000_Painted, kProblem1, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Replot, Cycle_3x1000, kCycle, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Replot, Cycle_3x1000_Painted, kCycle, true)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    r717::ui::RegisterProblemPictures();
    r717::ui::RegisterCyclePictures();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
