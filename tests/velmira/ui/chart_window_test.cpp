// The log p–h chart window on the screen: opened from the main window and
// from the cycle window, its files, and the mouse and keys at any zoom.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <memory>

#include "common/number_text.h"
#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "velmira/cycle_window.h"
#include "velmira/ui/chart_window.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/ui/main_window.h"
#include "velmira/windows.h"
#include "tests/support/ui_fixture.h"
#include "tests/velmira/velmira_support.h"

namespace r717::test {
namespace {

// A click with the left button in the middle of a picture.
void ClickPicture(QWidget* picture) {
    ASSERT_TRUE(picture);
    const QPointF at(picture->width() / 2.0, picture->height() / 2.0);
    // The press names the left button both as the one that changed and as held. The release after
    // it lists no held button, which is the state Qt reports once the last button is up.
    QMouseEvent press(QEvent::MouseButtonPress, at, picture->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, picture->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent calls the handlers directly, so both events can live on the stack and the click
    // has been handled on return.
    QApplication::sendEvent(picture, &press);
    QApplication::sendEvent(picture, &release);
}

class ChartWindowTest : public UiTest {
protected:
    ChartWindowTest() { ui::SetApplicationTitle("VELMIRA"); }
    void SetUp() override {
        // Both registrations come before each test body, so the windows that a test creates find
        // them already made.
        ui::RegisterCyclePictures();
        ui::RegisterChartWindow(DataProperties());
    }
    // Every chart window open, newest last.
    static std::vector<ui::ChartWindow*> Charts() {
        std::vector<ui::ChartWindow*> charts;
        // allWidgets also lists hidden widgets and children of other windows. A chart left
        // undeleted would therefore be counted by the next call, which is why tests that expect
        // one chart delete theirs.
        for (QWidget* w : QApplication::allWidgets())
            if (auto* c = qobject_cast<ui::ChartWindow*>(w)) charts.push_back(c);
        return charts;
    }

    // Builds a chart directly, without a button of another window. Without an argument the chart
    // has no cycle; the caller owns the window.
    static std::unique_ptr<ui::ChartWindow> Chart(std::optional<velmira::ChartCycle> cycle = std::nullopt) {
        auto w = std::make_unique<ui::ChartWindow>(DataProperties(), cycle);
        // The unique_ptr must be the only owner: with this attribute set, closing the window would
        // delete it and the pointer would delete it again.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        w->show();
        // Lets the pending show and layout events run, so the view has its real size before a test
        // computes positions from it.
        QApplication::processEvents();
        return w;
    }
};

TEST_F(ChartWindowTest, MainWindowButton8OpensAChartWindowEachTime) {
    WorkingDirectory cwd;
    cwd.CopyDataFiles();
    // Without info.txt the main window would ask for the program to end at start, so the file has
    // to exist before the window is constructed.
    cwd.Write("info.txt", "x\n");
    ui::VelmiraMainWindow main;
    main.show();
    Click(&main, "Button8");
    Click(&main, "Button8");
    QApplication::processEvents();
    const auto charts = Charts();
    // Two clicks must give two windows: the second click neither reuses the first chart nor is
    // blocked by it.
    ASSERT_EQ(charts.size(), 2u);
    for (ui::ChartWindow* c : charts) {
        EXPECT_EQ(c->objectName(), "ChartWindow");
        EXPECT_EQ(c->windowTitle(), QString::fromUtf8("Wykres log p–h"));
        EXPECT_TRUE(c->isVisible());
        EXPECT_TRUE(c->isWindow());
        EXPECT_FALSE(c->isModal());
        // The main window has no computed cycle to hand over, so the optional stays empty.
        EXPECT_FALSE(c->Cycle().has_value());
        // On a screen smaller than the chart's usual size (the offscreen
        // screen, 800 × 600) it opens within the screen, but no narrower
        // than its row of buttons.
        const QSize area = c->screen()->availableGeometry().size();
        // With a screen 800 wide, a minimum hint of 700 allows 800 and a hint of 900 allows 900.
        // The height has no such exception.
        EXPECT_LE(c->width(), std::max(area.width(), c->minimumSizeHint().width()));
        EXPECT_LE(c->height(), area.height());
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

// A cycle computed on a model opens the chart on that model's isolines;
// its points are the cycle window's.
TEST_F(ChartWindowTest, TheChartOpensOnTheCyclesModel) {
    for (const char* model : {"ModelProgram", "ModelReference"}) {
        auto cycleWindow = std::make_unique<ui::CalcWindow>(velmira::MakeCycleWindow(DataProperties()));
        cycleWindow->show();
        QApplication::processEvents();
        // The order matters: the model is chosen first, Button2 then computes with it, and the
        // chart button takes over that result.
        Click(cycleWindow.get(), model);
        Click(cycleWindow.get(), "Button2");
        Click(cycleWindow.get(), velmira::kChartButton);
        QApplication::processEvents();
        auto charts = Charts();
        ASSERT_EQ(charts.size(), 1u) << model;
        const bool reference = std::string(model) == "ModelReference";
        EXPECT_STREQ(charts[0]->Model().Id(), reference ? "reference" : "program");
        EXPECT_EQ(Find(charts[0], "ModelReference")->property("checked").toBool(), reference);
        // The label holds text in the current locale, so it is parsed with the same separator that
        // was used to write it.
        const double h2 = static_cast<double>(
            ParseNumber(Text(cycleWindow.get(), "Label20").toStdString(), ui::DecimalSeparator()).value());
        // The array counts from zero, so points[1] is point 2. A tolerance of 0.05 covers rounding
        // to one decimal: 1765.34 shown as 1765.3 differs by 0.04.
        EXPECT_NEAR(charts[0]->Cycle()->points[1].h, h2, 0.05) << model;
        // Removes this pass's chart, otherwise the next pass would find two and fail its count.
        delete charts[0];
        EXPECT_TRUE(watchdog.Take().empty());
    }
}

// After Ok the chart button opens a chart of the window's cycle, which
// stays open when the cycle window closes.
TEST_F(ChartWindowTest, TheCycleWindowsChartOutlivesIt) {
    auto cycleWindow = std::make_unique<ui::CalcWindow>(velmira::MakeCycleWindow(DataProperties()));
    cycleWindow->show();
    QApplication::processEvents();
    Click(cycleWindow.get(), "Button2");
    Click(cycleWindow.get(), velmira::kChartButton);
    QApplication::processEvents();
    auto charts = Charts();
    ASSERT_EQ(charts.size(), 1u);
    // A QPointer turns null when its object is destroyed, so the check after the cycle window is
    // gone never reads a dead chart.
    QPointer<ui::ChartWindow> chart = charts[0];
    ASSERT_TRUE(chart->Cycle().has_value());
    // Reads the cycle window through a reference, so it may be called only before cycleWindow is
    // reset below.
    auto shown = [&](const char* label) {
        return static_cast<double>(ParseNumber(Text(cycleWindow.get(), label).toStdString(), ui::DecimalSeparator()).value());
    };
    EXPECT_NEAR(chart->Cycle()->points[0].h, shown("Label18"), 0.05);
    EXPECT_NEAR(chart->Cycle()->points[1].h, shown("Label20"), 0.05);
    // points[2] is point 3. Its pressure is compared with Label7, the label that the tooltip of
    // point 2 must show below, because both points lie on the upper pressure. Points 4 and 1 lie
    // on the lower one.
    EXPECT_NEAR(chart->Cycle()->points[2].p, shown("Label7"), 0.0005);
    EXPECT_NEAR(chart->Cycle()->points[3].p, shown("Label5"), 0.0005);
    // The tooltip of point 2 at its place on the view.
    const auto view = chart->View()->Transform();
    const auto& p2 = chart->Cycle()->points[1];
    // The vertical axis is logarithmic, so Y takes the logarithm of the pressure and not the
    // pressure: 13.5 goes in as about 1.13.
    const QString tip = chart->View()->ToolTipAt(QPointF(view.X(p2.h), view.Y(std::log10(p2.p))));
    EXPECT_TRUE(tip.startsWith("2: p = " + Text(cycleWindow.get(), "Label7"))) << tip.toStdString();
    // A position far outside the view is near no point and gives an empty text.
    EXPECT_TRUE(chart->View()->ToolTipAt(QPointF(-100, -100)).isEmpty());

    Click(cycleWindow.get(), "Button1");  // Wyjście
    // Destroying a widget destroys its children too, so the chart survives this only if it does
    // not belong to the cycle window by now.
    cycleWindow.reset();
    QApplication::processEvents();
    ASSERT_FALSE(chart.isNull());
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(chart->isWindow());
    EXPECT_TRUE(chart->Cycle().has_value());
    EXPECT_TRUE(watchdog.Take().empty());
    // No smart pointer owns this chart, and a later test counts the charts that exist.
    delete chart;
}

// The same while the cycle window runs modally, as the main window runs it:
// the chart is a child window of the modal one while it runs (so it takes
// input), and stays when the modal loop ends and the window is destroyed.
TEST_F(ChartWindowTest, TheChartOfAModalCycleWindowStays) {
    // Stands in for the main window and is never shown. It ends up as the chart's parent, so the
    // chart is destroyed with it at the end of the test.
    QWidget owner;
    QPointer<ui::ChartWindow> chart;
    bool childOfModal = false;
    // ExecAndDestroy blocks until the dialog ends, so everything done to the open window happens
    // in this handler. It returns true for the dialog it has dealt with and false for others.
    watchdog.onDialog = [&](QDialog* dialog) {
        if (dialog->objectName() != "TForm6") return false;
        Click(dialog, "Button2");
        // The chart is opened here by a click on the picture, not by the chart button as in the
        // tests above.
        ClickPicture(Find(dialog, "Image2"));
        const auto charts = dialog->findChildren<ui::ChartWindow*>();
        if (charts.size() == 1) chart = charts[0];
        // Kept in a flag because the parent changes once the dialog ends. If there was not exactly
        // one chart, the pointer is still null and the flag stays false.
        childOfModal = chart && chart->parentWidget() == dialog && chart->isVisible();
        dialog->reject();
        return true;
    };
    ui::ExecAndDestroy(std::make_unique<ui::CalcWindow>(velmira::MakeCycleWindow(DataProperties()), &owner));
    EXPECT_TRUE(childOfModal);
    ASSERT_FALSE(chart.isNull());
    // The chart has passed from the cycle window to that window's own parent; as a child of the
    // cycle window it would have been destroyed along with it.
    EXPECT_EQ(chart->parentWidget(), &owner);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_TRUE(chart->Cycle().has_value());
}

// --- Files ------------------------------------------------------------------

TEST_F(ChartWindowTest, PngAtTheResolutionAsked) {
    QTemporaryDir dir;
    auto w = Chart();
    EXPECT_EQ(w->PngDpi(), 300);
    // At 150 dpi the 210 mm become 210 / 25.4 × 150 = 1240.2, so 1240 pixels, and the 148 mm
    // become 874. At 300 dpi the size is 2480 × 1748.
    for (int dpi : {150, 300}) {
        const QString path = dir.filePath(QString("chart%1.png").arg(dpi));
        ASSERT_TRUE(w->SavePng(path, dpi));
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), "png");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        // A5 landscape, 210 × 148 mm.
        EXPECT_EQ(image.size(), QSize(std::lround(210 / 25.4 * dpi), std::lround(148 / 25.4 * dpi)));
        // The resolution is held as whole dots per metre, so it does not come back exactly: 300
        // dpi is 11811 dots per metre, which gives 299.9994.
        EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, dpi, 0.5);
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(ChartWindowTest, SvgIsXmlWithTheLinesAndLabels) {
    QTemporaryDir dir;
    auto w = Chart();
    const QString path = dir.filePath("chart.svg");
    ASSERT_TRUE(w->SaveSvg(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    int lines = 0;
    QString texts;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // Either element can carry a drawn line, so both are counted.
        if (xml.name() == u"polyline" || xml.name() == u"path") ++lines;
        // A text element may hold nested elements, which readElementText treats as an error unless
        // told to include them. The call also moves the reader on to the element's end.
        if (xml.name() == u"text") texts += xml.readElementText(QXmlStreamReader::IncludeChildElements) + '\n';
    }
    // atEnd is also true after a parse error, so only this check tells a complete document from a
    // broken one.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(lines, 60);
    const char sep = ui::DecimalSeparator();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("°C"))) << texts.toStdString();
    // The label is matched only up to the separator, so the test does not depend on the digits
    // that follow it.
    EXPECT_TRUE(texts.contains(QString("s = 6") + sep)) << texts.toStdString();
    EXPECT_TRUE(texts.contains(QString::fromUtf8("Entalpia właściwa h [kJ/kg]")));
}

TEST_F(ChartWindowTest, PdfOpensAndReads) {
    QTemporaryDir dir;
    auto w = Chart();
    const QString path = dir.filePath("chart.pdf");
    ASSERT_TRUE(w->SavePdf(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5).startsWith("%PDF-"));
    // The skip leaves the test here; the signature has already been checked by then, and the rest
    // needs the external tools.
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "no pdfinfo";
    QProcess info;
    info.start("pdfinfo", {path});
    ASSERT_TRUE(info.waitForFinished(20000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_EQ(info.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains(QRegularExpression("Pages:\\s+1\\n"))) << out.toStdString();
    // A5 landscape in points: 595 × 420.
    EXPECT_TRUE(out.contains(QRegularExpression("Page size:\\s+595[.0-9]* x 41[89]|Page size:\\s+595[.0-9]* x 42[01]")))
        << out.toStdString();
    QProcess text;
    // The dash sends the text to standard output. Finding the unit there shows that the labels are
    // stored as text and not just as outlines.
    text.start("pdftotext", {path, "-"});
    ASSERT_TRUE(text.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("kJ/kg"));
}

// A path through a regular file cannot be written (not even by root):
// each format leaves nothing there and says so.
TEST_F(ChartWindowTest, AnUnwritablePathLeavesNoFileAndSaysSo) {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("plik");
    {
        // The inner block closes the file, so its content is on disk before the first attempt to
        // save below it.
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    auto w = Chart();
    struct Case {
        const char* name;
        std::function<bool(const QString&)> save;
    };
    // The savers have different signatures, so each is wrapped to take only a path, and one loop
    // can check them all.
    const Case cases[] = {
        {"x.png", [&](const QString& p) { return w->SavePng(p, 150); }},
        {"x.svg", [&](const QString& p) { return w->SaveSvg(p); }},
        {"x.pdf", [&](const QString& p) { return w->SavePdf(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = blocker + "/" + c.name;
        EXPECT_FALSE(c.save(path));
        EXPECT_FALSE(QFileInfo::exists(path));
        // Take also empties the record, so each format must produce one message of its own.
        const auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].text.startsWith(QString::fromUtf8("Nie zapisano pliku „") + path + "”"))
            << seen[0].text.toStdString();
        EXPECT_TRUE(seen[0].text.contains(QString::fromUtf8("nie jest folderem"))) << seen[0].text.toStdString();
    }
    // Nothing beside the file either (no temporary left behind).
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"plik"});
}

TEST_F(ChartWindowTest, CopyImagePutsTheChartOnTheClipboard) {
    auto w = Chart();
    // Clears the clipboard first, so that an image from earlier cannot satisfy the checks.
    QApplication::clipboard()->clear();
    Click(w.get(), "CopyImageButton");
    const QImage image = QApplication::clipboard()->image();
    EXPECT_FALSE(image.isNull());
    // The image has twice the view's width and height: a view of 700 × 400 gives 1400 × 800.
    EXPECT_EQ(image.size(), w->View()->size() * 2);
}

// --- Interaction ------------------------------------------------------------

bool FiniteView(ui::ChartWindow& w) {
    const auto t = w.View()->Transform();
    const auto& r = w.View()->Scene().range;
    for (double v : {t.sx, t.ox, t.sy, t.oy, r.hMin, r.hMax, r.yMin, r.yMax})
        if (!std::isfinite(v)) return false;
    // Screen y grows downwards while pressure grows upwards, so a proper view has a positive
    // horizontal and a negative vertical scale. A zero scale fails too.
    return t.sx > 0 && t.sy < 0;
}

// Without a button the event is a plain hover. During a press or a move the button counts as held,
// and on release none is.
void Mouse(QWidget* view, QEvent::Type type, QPointF at, Qt::MouseButton button = Qt::NoButton) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, at, view->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(view, &event);
}

void Key(QWidget* window, int key) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(window, &event);
}

// The angle is in eighths of a degree, so 120 is one notch of a usual wheel. The pixel delta is
// left empty, as with a plain mouse.
void Wheel(QWidget* view, QPointF at, int delta) {
    QWheelEvent event(at, view->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &event);
}

// Wheel, drag, Home and resizing at the extremes of the zoom never fault
// and never give a coordinate that is not a number.
TEST_F(ChartWindowTest, WheelDragHomeAndResizeAtExtremeZooms) {
    velmira::ChartCycle cycle;
    cycle.points = {{1458, 1.9, -10, {}}, {1765, 13.5, 110, {}}, {540, 13.5, 30, {}}, {540, 1.9, -20, 0.19}};
    // The pairs number the points from 1, unlike the array, and the last pair closes the loop.
    cycle.path = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    auto w = Chart(cycle);
    QWidget* view = w->View();
    const velmira::ChartRange full = velmira::FullRange();
    for (QPointF at : {QPointF(0, 0), QPointF(view->width() / 2.0, view->height() / 2.0),
                       QPointF(view->width() - 1, view->height() - 1), QPointF(-5000, 1e6)}) {
        // Each event is ten notches, so this makes 1500 notches in one direction about the same
        // place.
        for (int i = 0; i < 150; ++i) Wheel(view, at, 1200);  // far in
        ASSERT_TRUE(FiniteView(*w));
        // grab paints the widget at once, so the drawing code really runs at this zoom instead of
        // waiting for a repaint.
        view->grab();
        Mouse(view, QEvent::MouseButtonPress, QPointF(10, 10), Qt::LeftButton);
        Mouse(view, QEvent::MouseMove, QPointF(view->width() - 10, view->height() - 10), Qt::LeftButton);
        // A drag goes on outside the widget while the button is held, so such far positions can
        // reach the view.
        Mouse(view, QEvent::MouseMove, QPointF(-30000, 30000), Qt::LeftButton);
        Mouse(view, QEvent::MouseButtonRelease, QPointF(-30000, 30000), Qt::LeftButton);
        ASSERT_TRUE(FiniteView(*w));
        view->grab();
        for (int i = 0; i < 150; ++i) Wheel(view, at, -1200);  // far out
        ASSERT_TRUE(FiniteView(*w));
        view->grab();
    }
    for (QSize size : {QSize(200, 150), QSize(1, 1), QSize(3000, 2000)}) {
        w->resize(size);
        QApplication::processEvents();
        ASSERT_TRUE(FiniteView(*w));
        view->grab();
    }
    // The status line reads a state, with the locale's separator.
    Mouse(view, QEvent::MouseMove, QPointF(view->width() / 2.0, view->height() / 2.0));
    EXPECT_TRUE(Text(w.get(), "CursorState").startsWith("p = "));
    // Home and the button show the whole chart again.
    Wheel(view, QPointF(100, 100), 480);
    Key(w.get(), Qt::Key_Home);
    // The comparison is exact on purpose: a reset has to set the very limits of the full range,
    // with no remainder of the zooming.
    auto same = [&](const velmira::ChartRange& r) {
        return r.hMin == full.hMin && r.hMax == full.hMax && r.yMin == full.yMin && r.yMax == full.yMax;
    };
    EXPECT_TRUE(same(w->View()->Scene().range));
    Wheel(view, QPointF(100, 100), 480);
    EXPECT_FALSE(same(w->View()->Scene().range));
    Click(w.get(), "ResetViewButton");
    EXPECT_TRUE(same(w->View()->Scene().range));
    EXPECT_TRUE(watchdog.Take().empty());
}

// The reference equation draws isotherms across the liquid; the view stays.
TEST_F(ChartWindowTest, ModelChoiceRedrawsTheLines) {
    auto w = Chart();
    auto* program = qobject_cast<QRadioButton*>(Find(w.get(), "ModelProgram"));
    auto* reference = qobject_cast<QRadioButton*>(Find(w.get(), "ModelReference"));
    ASSERT_TRUE(program && reference);
    EXPECT_TRUE(program->isChecked());
    EXPECT_EQ(reference->text(), QString::fromUtf8("równanie referencyjne (Gao i in. 2023)"));
    Wheel(w->View(), QPointF(300, 300), 240);
    // A copy, because the click below changes the scene it is compared with.
    const auto range = w->View()->Scene().range;
    reference->click();
    EXPECT_STREQ(w->Model().Id(), "reference");
    // The window's model alone could change while the old lines stay, so the model behind the
    // drawn geometry is checked too.
    EXPECT_STREQ(w->View()->Scene().geometry->model->Id(), "reference");
    EXPECT_EQ(w->View()->Scene().range.hMin, range.hMin);
    program->click();
    EXPECT_STREQ(w->View()->Scene().geometry->model->Id(), "program");
}

// Every label of the chart uses the locale's separator.
TEST_F(ChartWindowTest, LabelsUseTheLocalesSeparator) {
    for (const auto& [locale, sep] : {std::pair{QLocale(QLocale::Polish, QLocale::Poland), ','},
                                      std::pair{QLocale(QLocale::English, QLocale::UnitedStates), '.'}}) {
        // The locale is set before the chart is built, so the labels are formatted under it.
        LocaleScope scope(locale);
        auto w = Chart();
        // The separator that must not appear: under the Polish locale a label such as "s = 6.5"
        // would fail.
        const char other = sep == ',' ? '.' : ',';
        for (const velmira::Isoline& line : w->View()->Scene().geometry->lines) {
            EXPECT_EQ(line.label.find(other), std::string::npos) << line.label;
        }
        Mouse(w->View(), QEvent::MouseMove, QPointF(600, 400));
        EXPECT_FALSE(Text(w.get(), "CursorState").contains(QChar(other)));
        // An empty status line would pass the check above, so the right separator must also be
        // present.
        EXPECT_TRUE(Text(w.get(), "CursorState").contains(QChar(sep)));
    }
}

}  // namespace
}  // namespace r717::test
