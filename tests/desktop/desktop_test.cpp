// Both programs on a real X server with a window manager (run by the test
// command's real-desktop step, tools/desktop_session.sh): what the offscreen
// platform cannot show, because only a window manager activates windows and
// moves the focus.
//
// Each program starts from the data folder; once its main window is active
// it must be the only visible window (KALVENTO's list with no current
// entry: the activation's focus must open nothing). A calculation window
// opened as a user opens it computes on "Ok" and closes on Esc, after which
// the main window is active again and nothing else is open. F1 in a
// calculation window, which runs modally, opens its solution window, which
// the modal window must not block: it becomes active and takes the keys.
// Started with a data file on the command line, as a file manager starts
// it, each program opens the file's window filled in, computed and active;
// a bad file is refused with its message.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/solution_window.h"
#include "kalvento/ui/main_window.h"
#include "velmira/ui/main_window.h"

namespace r717::test {
namespace {

QApplication& App() {
    static int argc = 1;
    static char name[] = "test_desktop";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    return app;
}

bool WaitFor(const std::function<bool()>& done, int milliseconds = 10000) {
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > milliseconds) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// Events for a while: whatever the window manager does after an activation
// (focus, a second activation) has happened by then.
void Settle() {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 700) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

std::string Describe(const QWidget* window) {
    return (window->objectName() + " \"" + window->windowTitle() + "\"").toStdString();
}

// The visible top-level windows, described, separated by "; ".
std::string VisibleWindows() {
    std::string shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) shown += (shown.empty() ? "" : "; ") + Describe(widget);
    return shown;
}

class RealDesktop : public ::testing::Test {
protected:
    void SetUp() override {
        App();
        const char* root = std::getenv("R717_SOURCE_DIR");
        ASSERT_TRUE(root) << "R717_SOURCE_DIR is not set";
        saved_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(QString(root) + "/data"));
    }
    void TearDown() override { QDir::setCurrent(saved_); }

    // Shows the main window as the program does and waits until the window
    // manager has made it active and everything has settled.
    // A window that opens by itself (modally) is recorded and closed, so
    // that the fault fails the test instead of blocking it.
    void Start(QWidget& main) {
        std::string opened;
        QTimer guard;
        guard.setInterval(50);
        QObject::connect(&guard, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                opened += (opened.empty() ? "" : "; ") + Describe(modal);
                modal->close();
            }
        });
        guard.start();
        main.show();
        ui::CentreOnScreen(&main);
        ASSERT_TRUE(WaitFor([&] { return main.isActiveWindow(); })) << "the main window never became active";
        Settle();
        guard.stop();
        EXPECT_EQ(opened, "") << "windows opened by themselves at start";
        EXPECT_EQ(VisibleWindows(), Describe(&main));
    }

    // `open` opens a calculation window modally (it returns when the window
    // has closed). While it is open: it must become the active window; then
    // "Ok" is clicked, the first result must no longer be "0", and Esc
    // closes it. Afterwards the main window must be active again, alone.
    void OpenComputeAndClose(QWidget& main, const std::function<void()>& open) {
        bool seen = false, computed = false;
        std::string unexpected;
        QTimer driver;
        QElapsedTimer clock;
        clock.start();
        driver.setInterval(50);
        QObject::connect(&driver, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            auto* window = dynamic_cast<ui::CalcWindow*>(modal);
            if (modal && !window) {  // a message box or another dialog: not expected
                unexpected = Describe(modal);
                modal->close();
                return;
            }
            if (!window) {
                if (clock.elapsed() > 15000) driver.stop();
                return;
            }
            if (!window->isActiveWindow()) return;
            driver.stop();
            seen = true;
            const WindowSpec& description = window->description();
            QTest::mouseClick(window->findChild<QPushButton*>(QString::fromStdString(description.computeName)),
                              Qt::LeftButton);
            auto* first = window->findChild<QLabel*>(QString::fromStdString(description.results.front().name));
            computed = first && first->text() != "0";
            QTest::keyClick(window, Qt::Key_Escape);
        });
        driver.start();
        open();
        driver.stop();
        EXPECT_TRUE(seen) << "no calculation window became active";
        EXPECT_TRUE(computed) << "\"Ok\" wrote no result";
        EXPECT_EQ(unexpected, "");
        ASSERT_TRUE(WaitFor([&] { return main.isActiveWindow(); })) << "the main window is not active again";
        Settle();
        EXPECT_EQ(VisibleWindows(), Describe(&main));
    }

private:
    QString saved_;
};

TEST_F(RealDesktop, KalventoOpensNothingByItselfAndReturnsToItsList) {
    ui::KalventoMainWindow main;
    ASSERT_FALSE(main.endsAtStart());
    Start(main);
    auto* list = main.findChild<QListWidget*>("ListBox1");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->currentRow(), -1) << "an entry became current without the user";
    EXPECT_EQ(ui::KalventoMainWindow::OpenWindow(), nullptr);
    // A click on "Problem nr 1", as a user opens it.
    OpenComputeAndClose(main, [&] {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    });
    EXPECT_EQ(ui::KalventoMainWindow::OpenWindow(), nullptr);
}

TEST_F(RealDesktop, TheSolutionWindowOfAModalCalculationWindowTakesTheKeys) {
    ui::KalventoMainWindow main;
    ASSERT_FALSE(main.endsAtStart());
    Start(main);
    bool active = false, closedByEsc = false, backToWindow = false;
    QTimer driver;
    QElapsedTimer clock;
    clock.start();
    driver.setInterval(50);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto* window = dynamic_cast<ui::CalcWindow*>(QApplication::activeModalWidget());
        if (!window || !window->isActiveWindow()) {
            if (clock.elapsed() > 15000) driver.stop();
            return;
        }
        driver.stop();
        QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_F1);
        active = WaitFor([&] { return window->Solution() && window->Solution()->isActiveWindow(); });
        if (active) {
            QTest::keyClick(window->Solution(), Qt::Key_Escape);
            closedByEsc = WaitFor([&] { return !window->Solution() || !window->Solution()->isVisible(); });
            backToWindow = WaitFor([&] { return window->isActiveWindow(); });
        }
        QTest::keyClick(window, Qt::Key_Escape);
    });
    driver.start();
    main.OpenProblem(0);
    driver.stop();
    EXPECT_TRUE(active) << "the solution window did not become active: " << VisibleWindows();
    EXPECT_TRUE(closedByEsc);
    EXPECT_TRUE(backToWindow) << "the calculation window is not active again after its solution closed";
    ASSERT_TRUE(WaitFor([&] { return main.isActiveWindow(); })) << "the main window is not active again";
    Settle();
    EXPECT_EQ(VisibleWindows(), Describe(&main));
}

TEST_F(RealDesktop, VelmiraShowsItsMainWindowAloneAndReturnsToIt) {
    ui::VelmiraMainWindow main;
    ASSERT_FALSE(main.endsAtStart());
    Start(main);
    OpenComputeAndClose(main, [&] { QTest::mouseClick(main.findChild<QPushButton*>("Button1"), Qt::LeftButton); });
    // The two-stage cycle, the window with the most controls.
    OpenComputeAndClose(main, [&] { QTest::mouseClick(main.findChild<QPushButton*>("Button10"), Qt::LeftButton); });
}

// The built program started from the data folder with a data file, as the
// installed command starts it (common/ui/quit_after_show.h: the program
// reports the window filled in from the file, then ends).
struct Started {
    int exitCode = -1;
    QString output;
};
Started StartWithFile(const QString& program, const QString& file) {
    QProcess process;
    process.setWorkingDirectory(QString(std::getenv("R717_SOURCE_DIR")) + "/data");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("R717_QUIT_AFTER_SHOW", "1");
    environment.insert("LC_ALL", "C.UTF-8");  // numbers with a point: the files have a comma
    process.setProcessEnvironment(environment);
    process.start(program, {file});
    Started started;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        ADD_FAILURE() << program.toStdString() << " did not end";
        return started;
    }
    started.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    started.output = QString::fromUtf8(process.readAllStandardOutput());
    return started;
}

QString Seed(const char* name) { return QString(std::getenv("R717_SOURCE_DIR")) + "/tests/fuzz/seeds/datafile/" + name; }

TEST(CommandLine, EachProgramOpensTheWindowOfItsDataFileFilledInAndActive) {
    struct Case {
        const char* program;
        const char* file;
        const char* window;
        std::vector<const char*> lines;  // lines of the window's inputs, results and choices
    };
    const Case cases[] = {
        {R717_KALVENTO, "problem8.kalvento", "Problem nr 8",
         {"całkowite pole powierzchni wymiany ciepła [m²]\t25", "strumień objętości powietrza [m³/s]\t0.80",
          "checked: RadioButton2"}},
        {R717_VELMIRA, "saturated.velmira", "Własności termodynamiczne w stanie nasycenia",
         {"Ciśnienie nasycenia [bar]\t4.292", "checked: RadioButton1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Started started = StartWithFile(c.program, Seed(c.file));
        EXPECT_EQ(started.exitCode, 0) << started.output.toStdString();
        const QStringList lines = started.output.split('\n');
        EXPECT_EQ(lines.value(0), QString("data window shown: %1, active: yes").arg(QString::fromUtf8(c.window)))
            << started.output.toStdString();
        for (const char* line : c.lines)
            EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line << " not in\n" << started.output.toStdString();
    }
    // The results are the program's, computed from the file's inputs: the
    // results section of the file of Problem 8 holds those of another area
    // (Współczynnik obejścia 0,2098).
    const Started started = StartWithFile(R717_KALVENTO, Seed("problem8.kalvento"));
    EXPECT_TRUE(started.output.contains("Współczynnik obejścia\t0.1421\n")) << started.output.toStdString();
}

TEST(CommandLine, ABadDataFileIsRefusedWithItsMessage) {
    const Started started = StartWithFile(R717_KALVENTO, Seed("not-a-number.kalvento"));
    EXPECT_EQ(started.exitCode, 1);
    EXPECT_TRUE(started.output.startsWith("data file refused: Nie można otworzyć pliku „")) << started.output.toStdString();
    EXPECT_TRUE(started.output.contains("not-a-number.kalvento")) << started.output.toStdString();
    EXPECT_TRUE(started.output.contains("„siedem” nie jest liczbą")) << started.output.toStdString();
}

}  // namespace
}  // namespace r717::test
