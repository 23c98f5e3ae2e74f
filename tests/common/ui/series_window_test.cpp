// "Seria obliczeń" on the screen: the button "Seria…" (and Ctrl+R) of
// every calculation window of both programs opens its series window, which
// belongs to it; a series fills the table with what the core computes (no
// message box per row) and the plot with the table's points; the fields'
// pre-filling and checks, the family of curves, the breaks, the cursor's
// read-out, the files and the clipboard, a row's worked solution, a long
// series' progress and "Przerwij", and a series that leaves the window's
// own state alone.
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "common/number_text.h"
#include "common/series.h"
#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/series_window.h"
#include "common/ui/solution_window.h"
#include "kalvento/problems.h"
#include "kalvento/ui/pictures.h"
#include "velmira/chart.h"
#include "velmira/cycle_window.h"
#include "velmira/ui/chart_window.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/windows.h"
#include "tests/support/ui_fixture.h"
#include "tests/velmira/velmira_support.h"

namespace r717::test {
namespace {

using namespace std::chrono_literals;
using ui::Q;

struct Window {
    std::string name;
    std::function<WindowSpec()> make;
};

std::vector<Window> AllWindows() {
    std::vector<Window> windows;
    for (int i = 0; i < kalvento::kProblemCount; ++i)
        windows.push_back({"Problem nr " + std::to_string(i + 1), [i] { return kalvento::MakeProblem(i); }});
    for (int i = 0; i < velmira::kCalcWindowCount; ++i)
        windows.push_back({velmira::CalcWindowAt(i).button, [i] { return velmira::CalcWindowAt(i).make(DataProperties()); }});
    return windows;
}

class SeriesUi : public UiTest {
protected:
    void SetUp() override {
        ui::RegisterProblemPictures();
        ui::RegisterCyclePictures();
        ui::RegisterChartWindow(DataProperties());
        cwd.CopyDataFiles();  // Problem 7 reads the data files of the working directory
    }
    static std::unique_ptr<ui::CalcWindow> Open(std::function<WindowSpec()> make) {
        auto w = std::make_unique<ui::CalcWindow>(std::move(make));
        w->show();
        QApplication::processEvents();
        return w;
    }
    static ui::SeriesWindow* OpenSeries(ui::CalcWindow* w) {
        Click(w, "SeriesButton");
        QApplication::processEvents();
        return w->Series();
    }
    // "Oblicz", and the event loop until the series ends.
    static bool Run(ui::SeriesWindow* s) {
        Click(s, "SeriesRunButton");
        const auto start = std::chrono::steady_clock::now();
        while (s->Running() && std::chrono::steady_clock::now() - start < 60s) QApplication::processEvents();
        QApplication::processEvents();
        return !s->Running();
    }
    static void SetRange(ui::SeriesWindow* s, const char* input, const QString& from, const QString& to,
                         const QString& step, bool byCount = false) {
        Choose(s, "SeriesInput", input);
        Find<QComboBox>(s, "SeriesStepKind")->setCurrentIndex(byCount ? 1 : 0);
        SetText(s, "SeriesFrom", from);
        SetText(s, "SeriesTo", to);
        SetText(s, "SeriesStep", step);
    }
    // Chooses the entry of a combo box that stands for an input's object
    // name ("" for "—").
    static void Choose(ui::SeriesWindow* s, const char* combo, const char* input) {
        auto* box = Find<QComboBox>(s, combo);
        const int index = box->findData(QString(input));
        ASSERT_GE(index, 0) << input;
        box->setCurrentIndex(index);
    }
    template <typename T>
    static T* Find(QWidget* w, const char* name) {
        auto* found = w->findChild<T*>(name);
        EXPECT_TRUE(found) << name;
        return found;
    }
    static QAbstractItemModel* Table(ui::SeriesWindow* s) { return Find<QTableView>(s, "SeriesTable")->model(); }
    static QString Cell(ui::SeriesWindow* s, int row, int column) {
        QAbstractItemModel* model = Table(s);
        return model->data(model->index(row, column)).toString();
    }
    static QChart* Chart(ui::SeriesWindow* s) { return Find<QChartView>(s, "SeriesPlot")->chart(); }

    WorkingDirectory cwd;
};

// Every window: "Seria…" beside "Rozwiązanie", Ctrl+R; the series window
// is its child, modeless, one per window, named after it, listing its
// inputs and results; a series that the window partly refuses fills the
// table with the core's texts without a single message box, and the plot
// holds the table's points; the series window goes with its window.
TEST_F(SeriesUi, EveryWindowHasItsSeries) {
    for (const Window& window : AllWindows()) {
        SCOPED_TRACE(window.name);
        auto w = Open(window.make);
        auto* button = Find<QPushButton>(w.get(), "SeriesButton");
        ASSERT_TRUE(button);
        EXPECT_EQ(button->text(), QString::fromUtf8("Seria…"));
        EXPECT_EQ(button->shortcut(), QKeySequence("Ctrl+R"));
        auto* solution = Find<QPushButton>(w.get(), "SolutionButton");
        EXPECT_EQ(button->y(), solution->y());
        EXPECT_GT(button->x(), solution->x());
        EXPECT_FALSE(w->Series());

        ui::SeriesWindow* s = OpenSeries(w.get());
        ASSERT_TRUE(s);
        EXPECT_EQ(s->objectName(), "SeriesWindow");
        EXPECT_EQ(s->windowTitle(), QString::fromUtf8("Seria obliczeń — ") + Q(w->description().caption));
        EXPECT_TRUE(s->isVisible());
        EXPECT_TRUE(s->isWindow());
        EXPECT_FALSE(s->isModal());
        EXPECT_EQ(s->parentWidget(), w.get());
        EXPECT_EQ(OpenSeries(w.get()), s) << "one series window per calculation window";

        auto* inputs = Find<QComboBox>(s, "SeriesInput");
        auto* family = Find<QComboBox>(s, "FamilyInput");
        const WindowSpec& d = w->description();
        ASSERT_EQ(inputs->count(), static_cast<int>(d.inputs.size()));
        ASSERT_EQ(family->count(), static_cast<int>(d.inputs.size()) + 1);
        EXPECT_EQ(family->itemText(0), QString::fromUtf8("—"));
        for (std::size_t i = 0; i < d.inputs.size(); ++i) {
            EXPECT_EQ(inputs->itemText(static_cast<int>(i)), Q(InputCaption(d, d.inputs[i].name)));
            EXPECT_EQ(family->itemText(static_cast<int>(i) + 1), inputs->itemText(static_cast<int>(i)));
        }
        auto* results = Find<QComboBox>(s, "SeriesResult");
        const std::vector<std::string> captions = ResultCaptions(d);
        ASSERT_EQ(results->count(), static_cast<int>(captions.size()));
        for (std::size_t i = 0; i < captions.size(); ++i) EXPECT_EQ(results->itemText(static_cast<int>(i)), Q(captions[i]));

        // A wide range: refused rows and computed ones, no message box.
        SetRange(s, d.inputs[0].name.c_str(), "-1000", "1000", "21", true);
        ASSERT_TRUE(Run(s));
        EXPECT_TRUE(watchdog.Take().empty());
        const SeriesRun* run = s->Run();
        ASSERT_TRUE(run);
        ASSERT_EQ(Table(s)->rowCount(), 21);
        const std::vector<std::string> header = SeriesHeader(*run);
        ASSERT_EQ(Table(s)->columnCount(), static_cast<int>(header.size()));
        for (int r = 0; r < 21; ++r)
            for (std::size_t c = 0; c < header.size(); ++c)
                ASSERT_EQ(Cell(s, r, static_cast<int>(c)), Q(SeriesCell(*run, static_cast<std::size_t>(r), c)));
        EXPECT_EQ(Text(s, "SeriesCount"), QString::fromUtf8("Punktów: 21"));

        // The plot: the plotted result's cells, curve by curve, segment by
        // segment, in the chart's series.
        const char sep = ui::DecimalSeparator();
        for (int result = 0; result < results->count(); ++result) {
            results->setCurrentIndex(result);
            int lines = 0;
            ASSERT_EQ(s->Lines().size(), s->Curves().size());
            for (std::size_t c = 0; c < s->Curves().size(); ++c) {
                const SeriesCurve& curve = s->Curves()[c];
                ASSERT_EQ(s->Lines()[c].size(), std::max<std::size_t>(curve.segments.size(), 1));
                for (std::size_t k = 0; k < curve.segments.size(); ++k) {
                    const auto& segment = curve.segments[k];
                    QLineSeries* line = s->Lines()[c][k];
                    EXPECT_TRUE(Chart(s)->series().contains(line));
                    ASSERT_EQ(line->count(), static_cast<int>(segment.size()));
                    for (std::size_t i = 0; i < segment.size(); ++i) {
                        const int row = static_cast<int>(segment[i].row);
                        const QString y = Cell(s, row, static_cast<int>(ResultColumn(*run, static_cast<std::size_t>(result))));
                        EXPECT_EQ(line->at(static_cast<int>(i)).x(),
                                  static_cast<double>(ParseNumber(Cell(s, row, 0).toStdString(), sep).value()));
                        EXPECT_EQ(line->at(static_cast<int>(i)).y(),
                                  static_cast<double>(ParseNumber(y.toStdString(), sep).value()));
                    }
                }
                lines += static_cast<int>(s->Lines()[c].size());
            }
            EXPECT_EQ(Chart(s)->series().size(), lines);
            // Each row with a number in the column is a point of the plot
            // (not an empty cell, nor the "—" of a result the model does
            // not give).
            int points = 0;
            for (int r = 0; r < 21; ++r) {
                const QString cell = Cell(s, r, static_cast<int>(ResultColumn(*run, static_cast<std::size_t>(result))));
                points += !cell.isEmpty() && cell != QString::fromUtf8("—");
            }
            int plotted = 0;
            for (const SeriesCurve& curve : s->Curves())
                for (const auto& segment : curve.segments) plotted += static_cast<int>(segment.size());
            EXPECT_EQ(plotted, points) << result;
        }

        QPointer<ui::SeriesWindow> kept = s;
        w.reset();
        EXPECT_TRUE(kept.isNull()) << "the series window closes with its window";
    }
}

// Problem 1: the tube length against the fouling, 0 … 4 × 10⁻⁴; the
// pre-filled fields, what was held fixed, the axes, the clipboard and the
// CSV file in both locales.
TEST_F(SeriesUi, LengthAgainstFoulingInBothLocales) {
    for (bool comma : {true, false}) {
        SCOPED_TRACE(comma ? "comma" : "point");
        LocaleScope locale(comma ? QLocale(QLocale::Polish, QLocale::Poland) : QLocale::c());
        const char sep = comma ? ',' : '.';
        auto w = Open([] { return kalvento::MakeProblem(0); });
        SetText(w.get(), "Edit7", comma ? "12,5" : "12.5");
        ui::SeriesWindow* s = OpenSeries(w.get());
        Choose(s, "SeriesInput", "Edit6");
        // From the field's text: 0 … 10 in steps of 1.
        EXPECT_EQ(Text(s, "SeriesFrom"), "0");
        EXPECT_EQ(Text(s, "SeriesTo"), "10");
        EXPECT_EQ(Text(s, "SeriesStep"), "1");
        SetText(s, "SeriesTo", "4");
        SetText(s, "SeriesStep", comma ? "0,5" : "0.5");
        ASSERT_TRUE(Run(s));
        ASSERT_EQ(Table(s)->rowCount(), 9);
        EXPECT_EQ(Cell(s, 1, 0), comma ? "0,5" : "0.5");
        EXPECT_EQ(Table(s)->headerData(0, Qt::Horizontal).toString().simplified(),
                  QString::fromUtf8("opór cieplny osadów po stronie wody chłodzącej [m²·K/W] × 10⁻⁴"));
        EXPECT_TRUE(Text(s, "SeriesHeld").contains(QString::fromUtf8("średnia różnica temperatur [K]: ") +
                                                   (comma ? "12,5" : "12.5")));
        // The length grows with the fouling.
        Find<QComboBox>(s, "SeriesResult")->setCurrentIndex(2);
        double previous = 0;
        for (int r = 0; r < 9; ++r) {
            const double length = static_cast<double>(ParseNumber(Cell(s, r, 3).toStdString(), sep).value());
            EXPECT_GT(length, previous);
            previous = length;
        }
        auto* axisX = qobject_cast<QValueAxis*>(Chart(s)->axes(Qt::Horizontal).value(0));
        auto* axisY = qobject_cast<QValueAxis*>(Chart(s)->axes(Qt::Vertical).value(0));
        ASSERT_TRUE(axisX && axisY);
        EXPECT_EQ(axisX->titleText(),
                  QString::fromUtf8("opór cieplny osadów po stronie wody chłodzącej [m²·K/W] ×<br>10⁻⁴"));
        EXPECT_EQ(axisY->titleText(), QString::fromUtf8("całkowita długość rur wymiennika [m]"));
        EXPECT_EQ(axisX->min(), 0);
        EXPECT_EQ(axisX->max(), 4);
        EXPECT_FALSE(Chart(s)->legend()->isVisible()) << "one curve needs no legend";

        Click(s, "SeriesCopyButton");
        EXPECT_EQ(QApplication::clipboard()->text(), Q(SeriesTsvText(*s->Run())));
        QTemporaryDir dir;
        const QString path = dir.filePath("seria.csv");
        ASSERT_TRUE(s->SaveCsv(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_EQ(bytes.toStdString(), SeriesCsvText(*s->Run()));
        // Read back as a spreadsheet of the locale reads it.
        ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
        ASSERT_EQ(lines.size(), 11);  // header, nine rows, nothing after the last line end
        EXPECT_TRUE(lines.back().isEmpty());
        const QChar field = comma ? ';' : ',';
        for (int r = 0; r < 9; ++r) {
            const QStringList fields = lines[r + 1].split(field);
            ASSERT_GE(fields.size(), 5);
            for (int c = 0; c < 4; ++c) EXPECT_EQ(fields[c], Cell(s, r, c)) << r << " " << c;
            EXPECT_EQ(ParseNumber(fields[0].toStdString(), sep).value(), ParseNumber(s->Run()->Rows()[static_cast<std::size_t>(r)].varied, sep).value());
        }
        EXPECT_TRUE(watchdog.Take().empty());
    }
}

// A family: the cycle's COP against t_k, one curve per t₀, each with its
// entry in the legend.
TEST_F(SeriesUi, FamilyOfCurves) {
    auto w = Open([] { return velmira::CalcWindowAt(3).make(DataProperties()); });
    ui::SeriesWindow* s = OpenSeries(w.get());
    Choose(s, "SeriesInput", "Edit2");
    EXPECT_EQ(Text(s, "SeriesFrom"), "35");
    EXPECT_EQ(Text(s, "SeriesTo"), "70");
    EXPECT_EQ(Text(s, "SeriesStep"), "5");
    SetRange(s, "Edit2", "20", "50", "1");
    EXPECT_FALSE(Find<QLineEdit>(s, "FamilyValues")->isEnabled());
    Choose(s, "FamilyInput", "Edit1");
    EXPECT_TRUE(Find<QLineEdit>(s, "FamilyValues")->isEnabled());
    EXPECT_EQ(Text(s, "FamilyValues"), "-20");
    SetText(s, "FamilyValues", "-30; -20; -10");
    auto* results = Find<QComboBox>(s, "SeriesResult");
    results->setCurrentIndex(results->findText("COP"));
    ASSERT_TRUE(Run(s));
    EXPECT_EQ(Table(s)->rowCount(), 93);
    EXPECT_EQ(Text(s, "SeriesCount"), QString::fromUtf8("Punktów: 93"));
    ASSERT_EQ(s->Curves().size(), 3u);
    QChart* chart = Chart(s);
    EXPECT_TRUE(chart->legend()->isVisible());
    QStringList legend;
    for (QLegendMarker* marker : chart->legend()->markers())
        if (marker->isVisible()) legend << marker->label();
    EXPECT_EQ(legend, (QStringList{QString::fromUtf8("-30 °C"), QString::fromUtf8("-20 °C"), QString::fromUtf8("-10 °C")}));
    EXPECT_TRUE(chart->title().endsWith(QString::fromUtf8("<br>krzywe: Temperatura parowania [°C]")))
        << chart->title().toStdString();
    EXPECT_EQ(qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0))->titleText(), "COP");
    EXPECT_TRUE(Text(s, "SeriesHeld").contains(QString::fromUtf8("Model pary: ")));
    EXPECT_FALSE(Text(s, "SeriesHeld").contains(QString::fromUtf8("Temperatura parowania")));

    // The cursor near a point names its row; elsewhere it reads the axes.
    const SeriesPoint& point = s->Curves()[1].segments[0][10];
    auto* view = Find<QChartView>(s, "SeriesPlot");
    const QPointF at = view->mapFromScene(chart->mapToScene(chart->mapToPosition(QPointF(point.x, point.y))));
    const QString near = s->CursorText(at);
    EXPECT_TRUE(near.startsWith(QString::fromUtf8("Punkt %1: Temperatura skraplania [°C] = 30; COP = ").arg(point.row + 1)))
        << near.toStdString();
    EXPECT_TRUE(near.endsWith(QString::fromUtf8("Temperatura parowania [°C] = -20"))) << near.toStdString();
    const QRectF area = chart->plotArea();
    const QString away = s->CursorText(view->mapFromScene(chart->mapToScene(QPointF(area.center().x(), area.bottom() - 3))));
    EXPECT_TRUE(away.startsWith(QString::fromUtf8("Temperatura skraplania [°C] = "))) << away.toStdString();
    EXPECT_TRUE(s->CursorText(QPointF(-50, -50)).isEmpty());
    EXPECT_TRUE(watchdog.Take().empty());
}

// A window whose press is refused in the middle of the range: the curve
// breaks there, with one entry in the legend; the refused row says why.
TEST_F(SeriesUi, CurveBreaksWhereARowHasNoResult) {
    auto make = [] {
        WindowSpec w;
        w.className = "TFormTest";
        w.caption = "Test";
        const InputId x = w.Input("Edit1", "x [m]", "1");
        const InputId family = w.Input("Edit2", "a [s]", "1");
        const ResultId y = w.Result("Label1", "y [m]", 5, 3);
        w.onCompute = [x, y, family](WindowAccess& win) {
            const Real value = win.Read(x);
            const Real a = win.Read(family);
            if (value > 1.5L && value < 2.5L) {
                win.Message("x poza zakresem");
                return;
            }
            win.Show(y, a * value * value);
        };
        return w;
    };
    auto w = Open(make);
    ui::SeriesWindow* s = OpenSeries(w.get());
    SetRange(s, "Edit1", "0", "4", "1");
    Choose(s, "FamilyInput", "Edit2");
    SetText(s, "FamilyValues", "1;2");
    ASSERT_TRUE(Run(s));
    EXPECT_TRUE(watchdog.Take().empty());
    ASSERT_EQ(Table(s)->rowCount(), 10);
    EXPECT_EQ(Cell(s, 2, 2), "");
    EXPECT_EQ(Cell(s, 2, 3), "x poza zakresem");
    ASSERT_EQ(s->Curves().size(), 2u);
    for (const SeriesCurve& curve : s->Curves()) {
        ASSERT_EQ(curve.segments.size(), 2u);
        EXPECT_EQ(curve.segments[0].size(), 2u);
        EXPECT_EQ(curve.segments[1].size(), 2u);
    }
    QChart* chart = Chart(s);
    EXPECT_EQ(chart->series().size(), 4);
    int entries = 0;
    for (QLegendMarker* marker : chart->legend()->markers()) entries += marker->isVisible();
    EXPECT_EQ(entries, 2);
}

// A curve of more points than the plot has pixels is drawn through the
// points that keep its extremes: each drawn point is a point of the table,
// in order, the ends and every crest and trough among them.
TEST_F(SeriesUi, LongCurvesAreDrawnThroughTheirExtremes) {
    auto make = [] {
        WindowSpec w;
        w.className = "TFormWave";
        w.caption = "Fala";
        const InputId x = w.Input("Edit1", "x", "1");
        const ResultId y = w.Result("Label1", "y", 12, 10);  // ten decimals: no crest shown flat
        w.onCompute = [x, y](WindowAccess& win) { win.Show(y, Real(std::sin(win.Read(x).value()))); };
        return w;
    };
    auto w = Open(make);
    ui::SeriesWindow* s = OpenSeries(w.get());
    SetRange(s, "Edit1", "0", "100", "8000", true);
    ASSERT_TRUE(Run(s));
    ASSERT_EQ(s->Curves().size(), 1u);
    ASSERT_EQ(s->Curves()[0].segments.size(), 1u);
    const std::vector<SeriesPoint>& points = s->Curves()[0].segments[0];
    ASSERT_EQ(points.size(), 8000u);
    QLineSeries* line = s->Lines().at(0).at(0);
    EXPECT_LT(line->count(), 4000);
    std::size_t at = 0;
    for (int i = 0; i < line->count(); ++i) {
        while (at < points.size() && QPointF(points[at].x, points[at].y) != line->at(i)) ++at;
        ASSERT_LT(at, points.size()) << "drawn point " << i << " is no point of the table, or out of order";
    }
    EXPECT_EQ(line->at(0), QPointF(points.front().x, points.front().y));
    EXPECT_EQ(line->at(line->count() - 1), QPointF(points.back().x, points.back().y));
    int crests = 0;
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        if ((points[i].y > points[i - 1].y && points[i].y > points[i + 1].y) ||
            (points[i].y < points[i - 1].y && points[i].y < points[i + 1].y)) {
            ++crests;
            EXPECT_TRUE(line->points().contains(QPointF(points[i].x, points[i].y))) << points[i].x;
        }
    EXPECT_GE(crests, 30);
}

// The fields: "Krok" and "Liczba punktów" stand for each other; a refused
// field is one message naming it, and no series; the limit of 10 000
// points is named.
TEST_F(SeriesUi, FieldsAndTheirChecks) {
    auto w = Open([] { return kalvento::MakeProblem(0); });
    ui::SeriesWindow* s = OpenSeries(w.get());
    SetRange(s, "Edit6", "0", "4", "2");
    auto* kind = Find<QComboBox>(s, "SeriesStepKind");
    kind->setCurrentIndex(1);
    EXPECT_EQ(Text(s, "SeriesStep"), "3");
    SetText(s, "SeriesStep", "5");
    kind->setCurrentIndex(0);
    EXPECT_EQ(Text(s, "SeriesStep"), "1");

    struct Case {
        const char* from;
        const char* to;
        const char* step;
        const char* message;
    } cases[] = {
        {"x", "4", "1", "Pole „Od”: „x” nie jest liczbą."},
        {"0", "4,5.", "1", "Pole „Do”: „4,5.” nie jest liczbą."},
        {"0", "10000", "1", "seria może mieć najwyżej 10\u00A0000 punktów"},
        {"4", "0", "1", "pole „Do” nie może być mniejsze od pola „Od” (4)"},
    };
    for (const Case& c : cases) {
        SetRange(s, "Edit6", c.from, c.to, c.step);
        const SeriesRun* before = s->Run();
        Click(s, "SeriesRunButton");
        EXPECT_FALSE(s->Running());
        EXPECT_EQ(s->Run(), before);
        auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u) << c.message;
        EXPECT_EQ(seen[0].objectName, "MessageBox");
        EXPECT_TRUE(seen[0].text.contains(QString::fromUtf8(c.message))) << seen[0].text.toStdString();
    }
    SetRange(s, "Edit6", "0", "4", "1");
    Choose(s, "FamilyInput", "Edit6");
    SetText(s, "FamilyValues", "1");
    Click(s, "SeriesRunButton");
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.contains(QString::fromUtf8("parametr krzywych musi być innym polem")));
}

// A double click on a row opens its worked solution: the press of that
// row's texts, in the series' own solution window.
TEST_F(SeriesUi, DoubleClickOpensTheRowsSolution) {
    auto w = Open([] { return kalvento::MakeProblem(0); });
    ui::SeriesWindow* s = OpenSeries(w.get());
    SetRange(s, "Edit6", "0", "4", "1");
    ASSERT_TRUE(Run(s));
    auto* table = Find<QTableView>(s, "SeriesTable");
    emit table->doubleClicked(Table(s)->index(3, 1));
    QApplication::processEvents();
    ui::SolutionWindow* solution = s->Solution();
    ASSERT_TRUE(solution);
    EXPECT_TRUE(solution->isVisible());
    const QString text = solution->findChild<QTextBrowser*>("SolutionText")->toPlainText();
    EXPECT_TRUE(text.contains(Cell(s, 3, 3))) << "the row's length";
    EXPECT_TRUE(solution->windowTitle().contains(QString::fromUtf8("punkt 4 serii")));
    // The window itself was not pressed.
    EXPECT_EQ(Text(w.get(), "Label10"), "0");
    EXPECT_FALSE(w->Solution());
    EXPECT_TRUE(watchdog.Take().empty());
}

// The plot's files and image: PNG, SVG and PDF with what was held fixed; a
// folder that does not exist is one message.
TEST_F(SeriesUi, PlotFilesAndImage) {
    auto w = Open([] { return kalvento::MakeProblem(0); });
    ui::SeriesWindow* s = OpenSeries(w.get());
    SetRange(s, "Edit6", "0", "4", "1");
    ASSERT_TRUE(Run(s));
    QTemporaryDir dir;
    ASSERT_TRUE(s->SavePng(dir.filePath("a.png")));
    QImage png(dir.filePath("a.png"));
    EXPECT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), s->PlotImage(2).size());
    ASSERT_TRUE(s->SaveSvg(dir.filePath("a.svg")));
    QFile svg(dir.filePath("a.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svg.readAll());
    EXPECT_TRUE(svgText.contains("<svg"));
    EXPECT_TRUE(svgText.contains(QString::fromUtf8("Stałe dane")));
    ASSERT_TRUE(s->SavePdf(dir.filePath("a.pdf")));
    QFile pdf(dir.filePath("a.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
    s->CopyImage();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    EXPECT_TRUE(watchdog.Take().empty());

    EXPECT_FALSE(s->SavePng(dir.filePath("missing/a.png")));
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.startsWith(QString::fromUtf8("Nie zapisano pliku"))) << seen[0].text.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("missing/a.png")));
}

// A long series: the window stays responsive (its slices are short), its
// progress shows after 0,3 s, and "Przerwij" stops it at once: the rows
// computed stay, none follows.
TEST_F(SeriesUi, LongSeriesShowsProgressAndStops) {
    auto make = [] {
        WindowSpec w;
        w.className = "TFormSlow";
        w.caption = "Wolne";
        const InputId x = w.Input("Edit1", "x", "1");
        const ResultId y = w.Result("Label1", "y", 5, 1);
        w.onCompute = [x, y](WindowAccess& win) {
            const auto until = std::chrono::steady_clock::now() + 1ms;
            while (std::chrono::steady_clock::now() < until) {
            }
            win.Show(y, win.Read(x));
        };
        return w;
    };
    auto w = Open(make);
    ui::SeriesWindow* s = OpenSeries(w.get());
    SetRange(s, "Edit1", "1", "10000", "10000", true);
    auto* progress = Find<QProgressBar>(s, "SeriesProgress");
    auto* stop = Find<QPushButton>(s, "SeriesStopButton");
    EXPECT_FALSE(progress->isVisible());
    Click(s, "SeriesRunButton");
    ASSERT_TRUE(s->Running());
    EXPECT_FALSE(Find<QPushButton>(s, "SeriesRunButton")->isEnabled());
    // A timer of the window keeps ticking while the series runs.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(5);
    const auto start = std::chrono::steady_clock::now();
    while (s->Running() && !stop->isVisible() && std::chrono::steady_clock::now() - start < 20s)
        QApplication::processEvents();
    ASSERT_TRUE(s->Running());
    ASSERT_TRUE(stop->isVisible());
    EXPECT_TRUE(progress->isVisible());
    EXPECT_GE(std::chrono::steady_clock::now() - start, ui::SeriesWindow::kProgressAfter);
    EXPECT_GT(progress->value(), 0);
    EXPECT_GT(ticks, 3);
    Click(s, "SeriesStopButton");
    EXPECT_FALSE(s->Running());
    const int rows = Table(s)->rowCount();
    EXPECT_GT(rows, 0);
    EXPECT_LT(rows, 10000);
    const auto after = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - after < 200ms) QApplication::processEvents();
    EXPECT_EQ(Table(s)->rowCount(), rows) << "no row after the stop";
    EXPECT_EQ(static_cast<int>(s->Run()->Rows().size()), rows);
    // A stop waits at most for the slice running: a generous bound.
    EXPECT_LT(s->LongestSlice(), 100ms);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_FALSE(stop->isVisible());
    EXPECT_TRUE(Find<QPushButton>(s, "SeriesRunButton")->isEnabled());
    EXPECT_TRUE(Text(s, "SeriesCount").startsWith(QString::fromUtf8("Punktów: %1 z 10\u00A0000").arg(Q(GroupedDigits(rows)))))
        << Text(s, "SeriesCount").toStdString();
    EXPECT_TRUE(Text(s, "SeriesCount").endsWith(QString::fromUtf8("przerwano")));
    // The rows computed are plotted.
    int plotted = 0;
    for (const auto& segment : s->Curves().at(0).segments) plotted += static_cast<int>(segment.size());
    EXPECT_EQ(plotted, rows);
    EXPECT_TRUE(watchdog.Take().empty());
}

// The series computes on a description of its own: the cycle window's
// chart still opens the window's cycle, not the series' last row.
TEST_F(SeriesUi, SeriesLeavesTheWindowsStateAlone) {
    auto w = Open([] { return velmira::MakeCycleWindow(DataProperties()); });
    Click(w.get(), "Button2");
    const QString h2 = Text(w.get(), "Label20");
    ui::SeriesWindow* s = OpenSeries(w.get());
    SetRange(s, "Edit2", "20", "50", "10");
    ASSERT_TRUE(Run(s));
    EXPECT_EQ(Text(w.get(), "Label20"), h2);
    EXPECT_FALSE(w->IsResultStale("Label20"));
    Click(w.get(), velmira::kChartButton);
    QApplication::processEvents();
    ui::ChartWindow* chart = nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<ui::ChartWindow*>(widget)) chart = c;
    for (QObject* child : w->children())
        if (auto* c = qobject_cast<ui::ChartWindow*>(child)) chart = c;
    ASSERT_TRUE(chart);
    ASSERT_TRUE(chart->Cycle().has_value());
    EXPECT_NEAR(chart->Cycle()->points[1].h,
                static_cast<double>(ParseNumber(h2.toStdString(), ui::DecimalSeparator()).value()), 0.05);
    delete chart;
    EXPECT_TRUE(watchdog.Take().empty());
}

}  // namespace
}  // namespace r717::test
