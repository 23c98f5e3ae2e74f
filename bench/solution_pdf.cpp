// The PDF of a worked solution: A4 pages with the header, the text and the
// window's pictures drawn as vectors, written through QSaveFile. The goal:
// under 300 ms a window. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <functional>

#include "bench/plain_window.h"
#include "common/solution.h"
#include "common/ui/app.h"
#include "common/ui/solution_window.h"
#include "kalvento/problems.h"
#include "kalvento/ui/pictures.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/windows.h"

namespace {

using r717::bench::PlainWindow;

// The document the solution window saves, made from the window after one
// press of "Rozwiązanie".
r717::ui::SolutionDocument Document(const r717::WindowSpec& description) {
    PlainWindow window(description);
    // The press has to come before the page and the picture lookup, since both read what it leaves
    // in the window. An exception derived from std::exception is swallowed there, so a failed
    // press still yields a document.
    window.PressForSolution();
    const r717::SolutionPage page = r717::MakeSolutionPage(window, "KALVENTO 1.0", "16.12.2026, 17:30");
    r717::ui::SolutionDocument document;
    document.program = "KALVENTO 1.0";
    document.dateTime = "16.12.2026, 17:30";
    document.title = QString::fromStdString(description.caption);
    document.html = QString::fromStdString(r717::SolutionHtml(page));
    document.text = QString::fromStdString(r717::SolutionText(page));
    for (const r717::PictureField& field : description.pictures) {
        // Pictures() returns a const map, so the lookup uses find. A picture that was handed no
        // data stays in the list with an empty std::any.
        auto data = window.Pictures().find(field.name);
        document.pictures.push_back({.drawing = r717::ui::FindPicture(field),
                                     .size = QSize(field.width, field.height),
                                     .data = data == window.Pictures().end() ? std::any() : data->second});
    }
    return document;
}

void WritePdf(benchmark::State& state, const std::function<r717::WindowSpec()>& make) {
    // The press, the page and its texts are made once before the loop; only the writing of the PDF
    // is timed.
    const r717::ui::SolutionDocument document = Document(make());
    QTemporaryDir dir;
    // Every iteration writes to this same path, so all but the first meet an existing file. The
    // directory is removed when dir goes out of scope.
    const QString path = QDir(dir.path()).filePath("solution.pdf");
    for (auto _ : state) {
        // An empty string means success; other text is passed on as the benchmark's error.
        const QString error = r717::ui::WriteSolutionPdf(document, path);
        if (!error.isEmpty()) state.SkipWithError(error.toStdString().c_str());
    }
}

r717::WindowSpec Problem(int position) { return r717::kalvento::MakeProblem(position); }
r717::WindowSpec Velmira(int index) { return r717::velmira::CalcWindowAt(index).make(r717::bench::Saturation()); }

}  // namespace

// Positions count from 0, so Problem3 asks for 2 and Problem10 for 9.
BENCHMARK_CAPTURE(WritePdf, Problem1, [] { return Problem(0); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePdf, Problem3, [] { return Problem(2); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePdf, Problem10, [] { return Problem(9); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePdf, SaturatedTransport, [] { return Velmira(1); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WritePdf, Cycle, [] { return Velmira(3); })->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    // Has to precede the application object, which picks its platform plugin on construction. A
    // variable that is set but empty also gets offscreen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    r717::ui::SetApplicationTitle("KALVENTO");
    // Both sets of pictures are registered before the benchmarks run, because Document looks up
    // drawings with FindPicture for windows of both programs.
    r717::ui::RegisterProblemPictures();
    r717::ui::RegisterCyclePictures();
    // Qt has already taken its own options out of argv, and this call removes the benchmark
    // library's; anything left over ends the program with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
