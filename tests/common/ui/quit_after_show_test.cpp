// The start-up check of the installed programs: R717_QUIT_AFTER_SHOW makes a
// program report its main window and end once the window has been painted.
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <string>

#include "common/ui/quit_after_show.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

using QuitAfterShowTest = UiTest;

// Runs the event loop; a loop that does not end by itself is ended after
// `limitMs` with exit code 99.
int RunLoop(int limitMs) {
    // The timer is local, so it is destroyed on return: when the loop ends early with 0, no late
    // exit(99) can reach the next loop of the same test.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QApplication::exit(99); });
    limit.start(limitMs);
    return App().exec();
}

TEST_F(QuitAfterShowTest, EndsTheEventLoopWithZeroOnceTheWindowHasBeenShown) {
    QWidget window;
    window.setWindowTitle("KALVENTO");
    window.resize(120, 80);
    ui::QuitAfterShow(&window);
    window.show();
    // Capturing starts after show(), so the line is found only if it is printed while the event
    // loop runs. The 10000 ms are just an upper limit; a passing run ends sooner.
    testing::internal::CaptureStdout();
    const int code = RunLoop(10000);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "main window shown: KALVENTO, icon: no\n");
    EXPECT_EQ(code, 0);
}

TEST_F(QuitAfterShowTest, ReportsAWindowIconThatCanBeDrawn) {
    QPixmap picture(16, 16);
    // A new pixmap has undefined contents, so it is filled before it becomes the icon.
    picture.fill(Qt::blue);
    QWidget window;
    window.setWindowTitle("VELMIRA");
    window.setWindowIcon(QIcon(picture));
    window.resize(120, 80);
    ui::QuitAfterShow(&window);
    window.show();
    testing::internal::CaptureStdout();
    const int code = RunLoop(10000);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "main window shown: VELMIRA, icon: yes\n");
    EXPECT_EQ(code, 0);
}

TEST_F(QuitAfterShowTest, AWindowNotYetShownDoesNotEndTheProgram) {
    QWidget window;
    window.setWindowTitle("KALVENTO");
    window.resize(120, 80);
    ui::QuitAfterShow(&window);
    testing::internal::CaptureStdout();
    // Code 99 shows that the limit ended this loop and not the program's own quit.
    EXPECT_EQ(RunLoop(300), 99);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    // QuitAfterShow is not called again: the one call above must still work after a whole event
    // loop has come and gone.
    window.show();
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunLoop(10000), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "main window shown: KALVENTO, icon: no\n");
}

TEST_F(QuitAfterShowTest, ReportsOnlyOnce) {
    QWidget window;
    window.setWindowTitle("KALVENTO");
    window.resize(120, 80);
    ui::QuitAfterShow(&window);
    window.show();
    testing::internal::CaptureStdout();
    EXPECT_EQ(RunLoop(10000), 0);
    // Asks for another paint of the window, which is still visible. The second loop must then run
    // into its limit, and as one capture spans both loops, a repeated report would show up as a
    // second line.
    window.update();
    EXPECT_EQ(RunLoop(300), 99);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "main window shown: KALVENTO, icon: no\n");
}

}  // namespace
}  // namespace r717::test
