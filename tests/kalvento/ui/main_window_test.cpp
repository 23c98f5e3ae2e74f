/*
 * Checks the program from outside and inside: two tests start the real executable as a separate
 * process, the others build its main, description, about and problem windows in the test process.
 * What the program finds in its current directory decides its behaviour, so tests that depend on
 * it first switch to an empty temporary directory and write just the files they need. That switch
 * must come before a window is constructed or the process started. Dialogs and message boxes that
 * open along the way are collected by the fixture's watchdog, and a test takes them from it after
 * the action that caused them.
 */
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "common/ui/calc_window.h"
#include "common/ui/description_window.h"
#include "kalvento/problems.h"
#include "kalvento/ui/main_window.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

// Runs the test with a temporary working directory.
class WorkingDirectory {
public:
    WorkingDirectory() : saved_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    // The body runs before the members are destroyed, so the process has left the temporary
    // directory by the time dir_ removes it. Some platforms refuse to delete a current directory.
    ~WorkingDirectory() { QDir::setCurrent(saved_); }
    QString File(const QString& name) const { return dir_.filePath(name); }
    // Opening for writing truncates, so a second call with the same name replaces the content. A
    // failed assertion leaves only this function, and the calling test goes on. The file is
    // flushed and closed when f goes out of scope.
    void Write(const QString& name, const QByteArray& bytes) const {
        QFile f(File(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private:
    QTemporaryDir dir_;
    QString saved_;
};

using KalventoTest = UiTest;

// Starts the program offscreen in the current working directory.
void StartProgram(QProcess& program) {
    program.setWorkingDirectory(QDir::currentPath());
    // Starts from the inherited environment, since a set holding just the one variable would drop
    // what the program may need to find its libraries.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(env);
    program.start(KALVENTO_EXE, {});
}

TEST_F(KalventoTest, WithoutInfoTxtTheProgramEndsAtOnceWithoutAWindow) {
    WorkingDirectory cwd;
    // Every other file present.
    for (const char* name : {"r717_ol.dat", "r717_ov.dat", "r717_l.dat", "r717_v.dat"}) cwd.Write(name, "1\t2\n");
    QProcess program;
    StartProgram(program);
    ASSERT_TRUE(program.waitForFinished(10000)) << "the program did not end by itself";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(KalventoTest, WithInfoTxtTheProgramKeepsRunning) {
    WorkingDirectory cwd;
    cwd.Write("info.txt", "opis\n");
    QProcess program;
    StartProgram(program);
    ASSERT_TRUE(program.waitForStarted(10000));
    // A false result alone would also come from a program that never started, hence the wait for
    // the start above. After 1.5 s without an exit the program counts as running; it is then
    // killed and waited for, so that it is gone before its directory is removed.
    EXPECT_FALSE(program.waitForFinished(1500));
    program.kill();
    program.waitForFinished(5000);
}

TEST_F(KalventoTest, ListHoldsTenEntriesAndEachOpensItsWindowModally) {
    WorkingDirectory cwd;
    cwd.Write("info.txt", "x\n");
    ui::KalventoMainWindow main;
    EXPECT_FALSE(main.endsAtStart());
    auto* list = main.findChild<QListWidget*>("ListBox1");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->count(), 10);
    // With no current row, selecting row 0 in the loop is a real change; if it were already
    // current, setCurrentRow(0) would signal nothing.
    EXPECT_EQ(list->currentRow(), -1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(list->item(i)->text(), QString("Problem nr %1").arg(i + 1));
        list->setCurrentRow(i);  // as the arrow keys do
        auto seen = watchdog.Take();
        // Problem 7 may report a missing data file here; its window opens anyway.
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().title, QString("Problem nr %1").arg(i + 1));
        EXPECT_EQ(ui::KalventoMainWindow::OpenWindow(), nullptr) << "the window is destroyed when it closes";
    }
    EXPECT_EQ(list->currentRow(), 9) << "the list keeps its selection";
}

// Each entry's tooltip names its problem's subject (the heading of its
// window), and info.txt lists the ten subjects under the entries' names.
TEST_F(KalventoTest, EachEntryNamesItsSubject) {
    // Opened and read before the working directory changes, so a relative source path still
    // resolves.
    QFile info(QString::fromLocal8Bit(qgetenv("R717_SOURCE_DIR")) + "/data/info.txt");
    ASSERT_TRUE(info.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(info.readAll());
    WorkingDirectory cwd;
    cwd.Write("info.txt", "x\n");
    ui::KalventoMainWindow main;
    auto* list = main.findChild<QListWidget*>("ListBox1");
    ASSERT_TRUE(list);
    EXPECT_EQ(kalvento::Subject(0), "Obliczanie całkowitej długości rur płaszczowo-rurowego wymiennika ciepła");
    for (int i = 0; i < kalvento::kProblemCount; ++i) {
        const QString subject = QString::fromStdString(kalvento::Subject(i));
        // Keeps the tooltip comparison from passing on two empty strings.
        EXPECT_GT(subject.size(), 30) << i;
        EXPECT_EQ(list->item(i)->toolTip(), subject);
        // The closing full stop makes the whole subject match, not just the beginning of a longer
        // one.
        EXPECT_TRUE(text.contains(QString("Problem nr %1 — ").arg(i + 1) + subject + ".")) << subject.toStdString();
    }
}

// A list view that gets the focus without a current entry makes its first
// entry current; with a window manager that happens when the main window is
// activated at start, and must open nothing. The first arrow key opens the
// first entry.
TEST_F(KalventoTest, TheFocusAloneOpensNothing) {
    WorkingDirectory cwd;
    cwd.Write("info.txt", "x\n");
    ui::KalventoMainWindow main;
    auto* list = main.findChild<QListWidget*>("ListBox1");
    ASSERT_TRUE(list);
    for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::TabFocusReason, Qt::OtherFocusReason}) {
        QFocusEvent focus(QEvent::FocusIn, reason);
        QApplication::sendEvent(list, &focus);
        EXPECT_EQ(list->currentRow(), -1) << reason;
        EXPECT_TRUE(watchdog.Take().empty()) << reason;
    }
    // With no current row, Down goes to row 0 rather than row 1. sendEvent delivers at once, so
    // the window has opened and closed before Take.
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(list, &down);
    auto seen = watchdog.Take();
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().title, "Problem nr 1");
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(KalventoTest, AValueTypedBeforeClosingIsGoneAtTheNextOpening) {
    WorkingDirectory cwd;
    cwd.Write("info.txt", "x\n");
    ui::KalventoMainWindow main;
    QString seenText;
    int openings = 0;
    // Each opening overwrites seenText before typing 123, so after two openings it holds what the
    // second window started with: 20 if the window is fresh, 123 if the typed value survived.
    // Dialogs without Edit1 are left alone and not counted.
    watchdog.onDialog = [&](QDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>("Edit1");
        if (!edit) return false;
        seenText = edit->text();
        edit->setText("123");
        ++openings;
        dialog->reject();
        return true;
    };
    main.OpenProblem(0);
    main.OpenProblem(0);
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(seenText, "20");
}

TEST_F(KalventoTest, DescriptionShowsAnEmptyLineAboveInfoTxt) {
    WorkingDirectory cwd;
    cwd.Write("info.txt", "Pierwsza linia — zażółć\r\ndruga\n");
    ui::DescriptionWindow window(ui::ProgramVariant::ProblemSet);
    EXPECT_EQ(window.objectName(), "TForm2");
    EXPECT_EQ(window.windowTitle(), "Opis programu");
    // The CRLF and the LF each count as one line break, and the break ending the file adds no
    // empty line at the bottom.
    EXPECT_EQ(Text(&window, "Memo1"), "\nPierwsza linia — zażółć\ndruga");
    ExpectNoClippedText(&window);
}

TEST_F(KalventoTest, DescriptionReadsWindows1250AndEmptyFiles) {
    WorkingDirectory cwd;
    // These bytes are not valid UTF-8 (0xBF cannot begin a character), while the test above writes
    // UTF-8, so the window has to accept both encodings. A hex escape swallows every hex digit
    // after it; a letter from a to f directly behind one would change the byte.
    cwd.Write("info.txt", "za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1\n");  // Windows-1250
    {
        ui::DescriptionWindow window(ui::ProgramVariant::ProblemSet);
        EXPECT_EQ(Text(&window, "Memo1"), "\nzażółć gęślą jaźń");
    }
    // An empty file gets no empty line above it: the memo keeps the single block that a blank
    // document has. It also differs from a missing file in that nothing is reported.
    cwd.Write("info.txt", "");
    ui::DescriptionWindow empty(ui::ProgramVariant::ProblemSet);
    EXPECT_EQ(Text(&empty, "Memo1"), "");
    auto* memo = empty.findChild<QPlainTextEdit*>("Memo1");
    EXPECT_EQ(memo->document()->blockCount(), 1);
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(KalventoTest, DescriptionWithoutInfoTxtReportsTheErrorAndStillOpens) {
    WorkingDirectory cwd;
    ui::DescriptionWindow window(ui::ProgramVariant::ProblemSet);
    // Taken right after construction, so the report has to come from the constructor itself.
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_EQ(seen[0].text, "File not found.");
    EXPECT_EQ(Text(&window, "Memo1"), "");
}

TEST_F(KalventoTest, AboutBox) {
    ui::AboutBox box(ui::ProgramVariant::ProblemSet);
    EXPECT_EQ(box.windowTitle(), "Informacje o programie");
    EXPECT_EQ(Text(&box, "ProductName"), "KALVENTO");
    EXPECT_EQ(Text(&box, "Version"), "Wersja 1.0");
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) EXPECT_FALSE(Text(&box, name).isEmpty());
    ExpectNoClippedText(&box);
}

TEST_F(KalventoTest, NoTextIsClippedInAnyWindow) {
    WorkingDirectory cwd;
    cwd.Write("info.txt", "x\n");
    ui::KalventoMainWindow main;
    ExpectNoClippedText(&main);
    for (int i = 0; i < kalvento::kProblemCount; ++i) {
        ui::CalcWindow window(kalvento::MakeProblem(i));
        ExpectNoClippedText(&window);
        window.hide();
    }
    // Drops reports that opening the windows may have caused, such as one for a data file absent
    // from this directory; only clipping matters here.
    watchdog.Take();
}

}  // namespace
}  // namespace r717::test
