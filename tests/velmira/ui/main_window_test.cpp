// VELMIRA's start-up and main window.
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <utility>
#include <vector>

#include "common/ui/app.h"
#include "common/ui/description_window.h"
#include "velmira/ui/main_window.h"
#include "tests/support/ui_fixture.h"
#include "tests/velmira/velmira_support.h"

namespace r717::test {
namespace {

// Tests the program in two ways: as a separate process, judged by its exit code and output, and as
// a main window built inside the test, whose messages the watchdog records.
class VelmiraTest : public UiTest {
protected:
    VelmiraTest() { ui::SetApplicationTitle("VELMIRA"); }

    // Starts the real program in the given directory, where it looks for its files. A failed
    // assertion here leaves only this helper, and the calling test goes on to its own checks.
    static void StartProgram(QProcess& program, const WorkingDirectory& cwd,
                             const std::vector<std::pair<QString, QString>>& variables = {}) {
        program.setWorkingDirectory(cwd.Path());
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Drops a value inherited from the surroundings of the test run. This comes before the
        // test's own variables are added, so a test can still set it.
        env.remove("R717_QUIT_AFTER_SHOW");
        for (const auto& [name, value] : variables) env.insert(name, value);
        program.setProcessEnvironment(env);
        program.start(VELMIRA_EXE, {});
        ASSERT_TRUE(program.waitForStarted(10000));
    }
};

TEST_F(VelmiraTest, WithoutInfoTxtTheProgramEndsByItself) {
    WorkingDirectory cwd;
    cwd.CopyDataFiles();
    QProcess program;
    StartProgram(program, cwd);
    ASSERT_TRUE(program.waitForFinished(10000)) << "the program did not end by itself";
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    // Even when asked to report its main window, it shows none.
    QProcess asked;
    StartProgram(asked, cwd, {{"R717_QUIT_AFTER_SHOW", "1"}});
    ASSERT_TRUE(asked.waitForFinished(10000));
    EXPECT_EQ(asked.exitCode(), 0);
    // With info.txt present the same variable makes the program print a line about its window, so
    // empty output means that no window was shown.
    EXPECT_EQ(asked.readAllStandardOutput(), "");

    // In-process: nothing is shown, the tables are loaded all the same.
    ui::VelmiraMainWindow main;
    EXPECT_TRUE(main.endsAtStart());
    EXPECT_FALSE(main.About()->isVisible());
    EXPECT_FALSE(main.Description()->isVisible());
    // The missing info.txt does not stop the data files from being read.
    EXPECT_TRUE(main.Properties().Tables().Loaded(4));
    EXPECT_TRUE(watchdog.Take().empty()) << "no message of its own";
    QApplication::removePostedEvents(qApp);  // the termination request, which this test must not act on
}

TEST_F(VelmiraTest, WithInfoTxtTheProgramShowsItsMainWindow) {
    WorkingDirectory cwd;
    cwd.CopyDataFiles();
    cwd.Write("info.txt", "opis\n");
    QProcess program;
    // The variable makes the program report its window and quit, without which the wait below
    // would run out.
    StartProgram(program, cwd, {{"R717_QUIT_AFTER_SHOW", "1"}});
    ASSERT_TRUE(program.waitForFinished(10000));
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardOutput().trimmed(), "main window shown: VELMIRA, icon: yes");
}

TEST_F(VelmiraTest, AMissingDataFileIsReportedOnceAndTheWindowOpens) {
    WorkingDirectory cwd;
    // Copies the data files except the one named.
    cwd.CopyDataFiles("r717_ov.dat");
    cwd.Write("info.txt", "x\n");
    ui::VelmiraMainWindow main;
    // Taken right after construction, so the message was raised while the main window was being
    // built.
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text, "File not found.");
    EXPECT_EQ(seen[0].title, "VELMIRA");
    // Unlike a missing info.txt, a missing data file does not end the program.
    EXPECT_FALSE(main.endsAtStart());
    // One table is loaded and another is not, so the failure is limited to the absent file's data.
    EXPECT_TRUE(main.Properties().Tables().Loaded(1));
    EXPECT_FALSE(main.Properties().Tables().Loaded(3));
    main.show();
    EXPECT_TRUE(main.isVisible());

    // The windows open on the incomplete store.
    QStringList opened;
    watchdog.onDialog = [&](QDialog* dialog) {
        opened << dialog->objectName();
        dialog->reject();
        return true;
    };
    // The click returns only when the modal window has been closed by the handler above, so the
    // list is complete on the next line.
    Click(&main, "Button1");
    EXPECT_EQ(opened, QStringList{"TForm5"});
}

TEST_F(VelmiraTest, MainWindowLayout) {
    WorkingDirectory cwd;
    cwd.CopyDataFiles();
    cwd.Write("info.txt", "x\n");
    ui::VelmiraMainWindow main;
    EXPECT_EQ(main.objectName(), "TForm1");
    EXPECT_EQ(main.windowTitle(), "VELMIRA");
    // Seven large buttons above the small ones.
    EXPECT_EQ(main.size(), QSize(416, 546));
    struct Expected {
        const char* name;
        const char* caption;
        QRect geometry;
    };
    // The order of the rows is also the tab order checked below, so a new button belongs at its
    // place in that order. A null rectangle marks a button whose width depends on its text.
    const Expected buttons[] = {
        {"Button1", "Własności termodynamiczne", {32, 40, 345, 41}},
        {"Button2", "Własności termokinetyczne", {32, 104, 345, 41}},
        {"Button3", "Własności pary przegrzanej", {32, 168, 345, 41}},
        {"Button4", "Teoretyczny obieg jednostopniowy", {32, 232, 345, 41}},
        {"Button10", "Obieg dwustopniowy", {32, 296, 345, 41}},
        {"Button8", "Wykres log p–h", {32, 360, 345, 41}},
        {"Button9", "Tablice", {32, 424, 345, 41}},
        // Above the large buttons, at their right edge, as wide as its text.
        {"OpenDataButton", "Otwórz dane…", {}},
        {"Button5", "Informacje", {32, 496, 81, 25}},
        {"Button6", "Opis", {120, 496, 81, 25}},
        {"HelpButton", "Pomoc", {208, 496, 81, 25}},
        {"Button7", "Wyjście", {296, 496, 81, 25}},
    };
    QWidget* previous = nullptr;
    for (const Expected& b : buttons) {
        QWidget* button = Find(&main, b.name);
        ASSERT_TRUE(button);
        EXPECT_EQ(Text(&main, b.name), b.caption);
        if (b.geometry.isNull()) {
            // QRect counts the right edge as x + width - 1, so large buttons at x = 32 and 345
            // wide end at 376, and this button must end there too.
            EXPECT_EQ(button->geometry().topRight(), QPoint(32 + 345 - 1, 8)) << b.name;
            EXPECT_EQ(button->height(), 25) << b.name;
            EXPECT_GE(button->width(), 81) << b.name;
        } else {
            EXPECT_EQ(button->geometry(), b.geometry) << b.name;
        }
        if (previous) {
            // Each button must be the direct successor of the one before it, so no other widget
            // may come between them. OpenDataButton is at the top of the window but follows
            // Button9.
            EXPECT_EQ(previous->nextInFocusChain(), button) << b.name;
        }
        previous = button;
    }
    EXPECT_EQ(Find(&main, "Button1")->font().pixelSize(), 19);
    ExpectNoClippedText(&main);
}

TEST_F(VelmiraTest, OneAboutBoxAndOneDescriptionShownBesideTheMainWindow) {
    WorkingDirectory cwd;
    cwd.CopyDataFiles();
    cwd.Write("info.txt", "Pierwsza linia\ndruga\n");
    ui::VelmiraMainWindow main;
    main.show();
    // Both windows exist, hidden, as soon as the main window is built; the buttons merely show
    // them.
    QDialog* about = main.About();
    QDialog* description = main.Description();
    ASSERT_TRUE(about && description);
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(description->isVisible());
    EXPECT_EQ(about->windowTitle(), "Informacje");
    EXPECT_EQ(Text(about, "ProductName"), "VELMIRA");
    EXPECT_EQ(description->objectName(), "TForm3");
    // The line break at the end of the file does not appear as an empty last line.
    EXPECT_EQ(Text(description, "Memo1"), "Pierwsza linia\ndruga") << "the text from the first line";

    // The second round clicks while both windows are already open, which must neither hide them
    // nor create others.
    for (int i = 0; i < 2; ++i) {
        Click(&main, "Button5");
        Click(&main, "Button6");
        EXPECT_TRUE(about->isVisible());
        EXPECT_TRUE(description->isVisible());
        EXPECT_FALSE(about->isModal());
        EXPECT_FALSE(description->isModal());
    }
    EXPECT_EQ(main.findChildren<ui::AboutBox*>().size(), 1);
    EXPECT_EQ(main.findChildren<ui::DescriptionWindow*>().size(), 1);
    EXPECT_TRUE(watchdog.Take().empty()) << "nothing modal";

    // Typed text survives hiding; OK and "Wyjście" only hide.
    auto* memo = description->findChild<QPlainTextEdit*>("Memo1");
    // appendPlainText starts a new paragraph, so the word becomes a third line.
    memo->appendPlainText("dopisane");
    Click(description, "Button1");
    Click(about, "OKButton");
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(description->isVisible());
    Click(&main, "Button6");
    Click(&main, "Button5");
    // The same pointers as before show that the windows were hidden and shown again, not rebuilt.
    EXPECT_EQ(main.Description(), description);
    EXPECT_EQ(main.About(), about);
    EXPECT_EQ(Text(description, "Memo1"), "Pierwsza linia\ndruga\ndopisane");
    ExpectNoClippedText(about);
    ExpectNoClippedText(description);
}

TEST_F(VelmiraTest, ClosingTheMainWindowEndsTheProgramWithTheOtherWindowsOpen) {
    WorkingDirectory cwd;
    cwd.CopyDataFiles();
    cwd.Write("info.txt", "x\n");
    for (const char* how : {"Button7", "close box"}) {
        ui::VelmiraMainWindow main;
        main.show();
        Click(&main, "Button5");
        Click(&main, "Button6");
        bool ended = false;
        // A request to quit has no effect before the event loop runs, so the closing is put off
        // until exec has started.
        QTimer::singleShot(0, &main, [&] {
            if (std::string(how) == "Button7")
                Click(&main, "Button7");
            else
                main.close();
        });
        QTimer failSafe;
        failSafe.setSingleShot(true);
        // If closing does not end the loop, this ends it after five seconds with code 1. Only code
        // 0 counts as a proper end, so a hang becomes a failure.
        QObject::connect(&failSafe, &QTimer::timeout, [&] { QApplication::exit(1); });
        failSafe.start(5000);
        ended = QApplication::exec() == 0;
        EXPECT_TRUE(ended) << how;
        EXPECT_FALSE(main.isVisible());
    }
}

// The large buttons open their windows modally, a new one each time.
TEST_F(VelmiraTest, LargeButtonsOpenAFreshModalWindowEachTime) {
    WorkingDirectory cwd;
    cwd.CopyDataFiles();
    cwd.Write("info.txt", "x\n");
    ui::VelmiraMainWindow main;
    main.show();
    QStringList opened;
    QStringList firstTexts;
    // Runs inside each modal window: notes its name and first input, changes that input and closes
    // the window. Windows without an Edit1 add no text to the list.
    watchdog.onDialog = [&](QDialog* dialog) {
        opened << dialog->objectName();
        auto* edit = dialog->findChild<QLineEdit*>("Edit1");
        if (edit) {
            firstTexts << edit->text();
            // Leaves a mark that would show up at the second opening if the window or its input
            // were kept.
            edit->setText("50");
        }
        dialog->reject();
        return true;
    };
    // Each window is opened twice in a row, so the second opening follows directly on the changed
    // input.
    for (const char* button : {"Button1", "Button1", "Button2", "Button2", "Button3", "Button3", "Button4", "Button4",
                               "Button10", "Button10"})
        Click(&main, button);
    EXPECT_EQ(opened, (QStringList{"TForm5", "TForm5", "TForm7", "TForm7", "TForm4", "TForm4", "TForm6", "TForm6",
                                   "TFormTwoStage", "TFormTwoStage"}));
    // Each pair must be equal: a kept input would give "0", "50" for the first window instead of
    // "0", "0".
    EXPECT_EQ(firstTexts, (QStringList{"0", "0", "10", "10", "10", "10", "-20", "-20", "-40", "-40"}))
        << "each opening starts afresh";
    // The search goes through all descendants of the main window, so a closed window that was only
    // hidden would still be found.
    EXPECT_TRUE(main.findChildren<QDialog*>(QString("TForm5")).isEmpty()) << "destroyed when closed";
    for (const char* name : {"TForm7", "TForm4", "TForm6", "TFormTwoStage"})
        EXPECT_TRUE(main.findChildren<QDialog*>(QString(name)).isEmpty()) << name;
    auto seen = watchdog.Take();
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace r717::test
