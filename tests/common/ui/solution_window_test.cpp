// The worked solution on the screen: "Rozwiązanie" and F1 in every
// calculation window of both programs compute as "Ok" does and open the
// solution window; its PDF (read back with pdfinfo, pdftotext and
// pdfimages), its printing, its clipboard, a failed save; and the help of
// both main windows.
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/help_window.h"
#include "common/ui/solution_window.h"
#include "kalvento/problems.h"
#include "kalvento/ui/main_window.h"
#include "kalvento/ui/pictures.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/ui/main_window.h"
#include "velmira/windows.h"
#include "tests/support/ui_fixture.h"
#include "tests/velmira/velmira_support.h"

namespace r717::test {
namespace {

// One calculation window of either program.
struct Window {
    std::string name;
    const char* program;  // the application title main() sets
    std::function<WindowSpec()> make;
};

std::vector<Window> AllWindows() {
    std::vector<Window> windows;
    for (int i = 0; i < kalvento::kProblemCount; ++i)
        windows.push_back({"Problem nr " + std::to_string(i + 1), "KALVENTO", [i] { return kalvento::MakeProblem(i); }});
    for (int i = 0; i < velmira::kCalcWindowCount; ++i)
        windows.push_back({velmira::CalcWindowAt(i).button, "VELMIRA",
                           [i] { return velmira::CalcWindowAt(i).make(DataProperties()); }});
    return windows;
}

// The output of a command-line tool, or a failure.
struct ToolRun {
    int exitCode = -1;
    QString out;
};
ToolRun Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000)) return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
}

// Sets an environment variable for the lifetime of the object.
class EnvironmentScope {
public:
    EnvironmentScope(const char* name, const QString& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), saved_(qgetenv(name)) {
        qputenv(name, value.toLocal8Bit());
    }
    ~EnvironmentScope() {
        if (had_)
            qputenv(name_, saved_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray saved_;
};

class SolutionUi : public UiTest {
protected:
    void SetUp() override {
        ui::RegisterProblemPictures();
        ui::RegisterCyclePictures();
        cwd.CopyDataFiles();
        cwd.Write("info.txt", "opis\n");
    }
    static std::unique_ptr<ui::CalcWindow> Open(const Window& window) {
        ui::SetApplicationTitle(window.program);
        auto w = std::make_unique<ui::CalcWindow>(window.make());
        w->show();
        QApplication::processEvents();
        return w;
    }
    static QString SolutionText(ui::CalcWindow* w) {
        ui::SolutionWindow* solution = w->Solution();
        if (!solution) return {};
        auto* browser = solution->findChild<QTextBrowser*>("SolutionText");
        EXPECT_TRUE(browser);
        return browser ? browser->toPlainText() : QString();
    }
    static std::vector<QString> Results(ui::CalcWindow* w) {
        std::vector<QString> texts;
        for (const ResultField& result : w->description().results) texts.push_back(Text(w, result.name.c_str()));
        return texts;
    }
    static std::vector<QString> Messages(std::vector<SeenDialog> seen) {
        std::vector<QString> texts;
        for (const SeenDialog& dialog : seen) texts.push_back(dialog.objectName + ": " + dialog.text);
        return texts;
    }
    // The solution of Problem 1's default inputs, as the window makes it.
    ui::SolutionDocument ProblemOneSolution() {
        auto w = Open(AllWindows()[0]);
        Click(w.get(), "SolutionButton");
        EXPECT_TRUE(w->Solution());
        return w->Solution() ? w->Solution()->document() : ui::SolutionDocument{};
    }
    WorkingDirectory cwd;
};

// Every window, in a comma and a point locale: F1 in its first edit box
// and "Rozwiązanie" open the solution window, after writing the labels and
// showing the messages "Ok" writes and shows for the same inputs; the
// solution holds every input's and every result's text.
TEST_F(SolutionUi, EveryWindowComputesAsOkAndShowsItsSolution) {
    for (const QLocale& locale : {QLocale(QLocale::Polish, QLocale::Poland), QLocale::c()}) {
        LocaleScope scope(locale);
        for (const Window& window : AllWindows()) {
            SCOPED_TRACE(window.name + " in " + locale.name().toStdString());
            auto ok = Open(window);
            Click(ok.get(), ok->description().computeName.c_str());
            const std::vector<QString> okMessages = Messages(watchdog.Take());
            EXPECT_EQ(ok->Solution(), nullptr) << "Ok opens no solution";

            auto w = Open(window);
            auto* first = w->findChild<QLineEdit*>(QString::fromStdString(w->description().inputs.at(0).name));
            ASSERT_TRUE(first);
            QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
            QApplication::sendEvent(first, &f1);
            ASSERT_TRUE(w->Solution()) << "F1 opens the solution";
            EXPECT_TRUE(w->Solution()->isVisible());
            EXPECT_FALSE(w->Solution()->isModal());
            EXPECT_NE(w->Solution()->minimumSize(), w->Solution()->maximumSize()) << "resizable";
            EXPECT_EQ(Messages(watchdog.Take()), okMessages);
            w->Solution()->close();
            QApplication::processEvents();
            EXPECT_EQ(w->Solution(), nullptr) << "closing it destroys it";

            Click(w.get(), "SolutionButton");
            ASSERT_TRUE(w->Solution());
            ui::SolutionWindow* solution = w->Solution();
            EXPECT_EQ(Messages(watchdog.Take()), okMessages);
            EXPECT_EQ(Results(w.get()), Results(ok.get()));
            for (const ResultField& result : w->description().results)
                EXPECT_EQ(w->IsResultStale(result.name), ok->IsResultStale(result.name)) << result.name;
            EXPECT_EQ(solution->objectName(), "SolutionWindow");
            EXPECT_EQ(solution->windowTitle().toStdString(), "Rozwiązanie — " + w->description().caption);
            EXPECT_TRUE(solution->document().program.startsWith(QString(window.program) + " 1."))
                << solution->document().program.toStdString();
            const QString text = SolutionText(w.get());
            for (const InputField& input : w->description().inputs) {
                const QString typed = Text(w.get(), input.name.c_str());
                EXPECT_TRUE(text.contains(typed)) << input.name << " " << typed.toStdString();
            }
            for (const ResultField& result : w->description().results) {
                const QString shown = Text(w.get(), result.name.c_str());
                EXPECT_TRUE(text.contains(shown)) << result.name << " " << shown.toStdString();
            }
            for (const QString& message : okMessages)
                EXPECT_TRUE(text.contains(message.section(": ", 1, -1))) << message.toStdString();
            ExpectNoClippedText(solution);

            // A second press shows its solution in the same window.
            Click(w.get(), "SolutionButton");
            EXPECT_EQ(w->Solution(), solution);
            EXPECT_EQ(w->findChildren<ui::SolutionWindow*>().size(), 1);
            watchdog.Take();
        }
    }
}

// A press that ends in a message or an error report: the box appears as
// after "Ok", and the solution holds its text, the error in red.
TEST_F(SolutionUi, APressEndingInAMessageShowsItAndTheSolutionHoldsIt) {
    LocaleScope scope(QLocale(QLocale::Polish, QLocale::Poland));
    const std::vector<Window> windows = AllWindows();
    const struct {
        size_t window;
        const char* edit;
        const char* text;
        const char* seenName;
        const char* message;
    } cases[] = {
        {12, "Edit1", "170,001", "MessageBox", "Zmienna poza zakresem: temperatura -60 … 170 °C."},
        {13, "Edit3", "-1", "MessageBox", "Wartość poza zakresem: przegrzanie nie może być mniejsze od 0 K."},
        {0, "Edit1", "abc", "ErrorReport", "nie jest liczbą"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(windows[c.window].name);
        auto w = Open(windows[c.window]);
        SetText(w.get(), c.edit, QString::fromUtf8(c.text));
        Click(w.get(), "SolutionButton");
        const std::vector<SeenDialog> seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].objectName, c.seenName);
        EXPECT_TRUE(seen[0].text.contains(QString::fromUtf8(c.message))) << seen[0].text.toStdString();
        ASSERT_TRUE(w->Solution()) << "the solution opens after the message";
        EXPECT_TRUE(SolutionText(w.get()).contains(QString::fromUtf8(c.message)));
        if (seen[0].error) {
            EXPECT_TRUE(w->Solution()->document().html.contains("Błąd: "));
        }
    }
}

TEST_F(SolutionUi, ThePdfHoldsTheTextPicturesAsVectorsAndPageNumbers) {
    LocaleScope scope(QLocale(QLocale::Polish, QLocale::Poland));
    const std::vector<Window> windows = AllWindows();
    QTemporaryDir out;
    for (size_t index : {size_t(0), size_t(2), size_t(13)}) {  // Problem 1, Problem 3's picture, the cycle's two
        SCOPED_TRACE(windows[index].name);
        auto w = Open(windows[index]);
        Click(w.get(), "SolutionButton");
        watchdog.Take();
        ASSERT_TRUE(w->Solution());
        const ui::SolutionDocument& document = w->Solution()->document();
        EXPECT_EQ(document.pictures.size(), w->description().pictures.size());
        const QString path = out.filePath(QString("s%1.pdf").arg(index));
        ASSERT_TRUE(w->Solution()->SavePdfTo(path));
        EXPECT_TRUE(watchdog.Take().empty());

        const ToolRun info = Tool("pdfinfo", {path});
        ASSERT_EQ(info.exitCode, 0) << "pdfinfo cannot read the file";
        EXPECT_TRUE(info.out.contains("A4")) << info.out.toStdString();
        const int pages = info.out.section("Pages:", 1).section('\n', 0, 0).trimmed().toInt();
        ASSERT_GE(pages, 1);
        const ToolRun text = Tool("pdftotext", {"-layout", path, "-"});
        ASSERT_EQ(text.exitCode, 0);
        EXPECT_TRUE(text.out.contains(QString::fromStdString(w->description().caption)));
        EXPECT_TRUE(text.out.contains(document.program));
        EXPECT_TRUE(text.out.contains(document.dateTime));
        EXPECT_TRUE(text.out.contains(Text(w.get(), w->description().inputs.at(0).name.c_str())));
        EXPECT_TRUE(text.out.contains(Text(w.get(), w->description().results.at(0).name.c_str())));
        for (int page = 1; page <= pages; ++page)
            EXPECT_TRUE(text.out.contains(QString("Strona %1 z %2").arg(page).arg(pages))) << page;
        EXPECT_EQ(text.out.count(document.program + " — " + document.title), pages) << "a header on every page";
        // The pictures are drawn, not pasted as images.
        const ToolRun images = Tool("pdfimages", {"-list", path});
        ASSERT_EQ(images.exitCode, 0);
        EXPECT_LE(images.out.trimmed().count('\n'), 1) << images.out.toStdString();
    }
}

// The text of a cell of the page's HTML: tags gone, entities as characters.
QString CellText(const std::string& html) {
    QString text = QString::fromStdString(html);
    text.remove(QRegularExpression("<[^>]*>"));
    text.replace("&nbsp;", " ").replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    return text.trimmed();
}

// The saved pages read back as text (pdftotext -layout) of the windows with
// the widest and longest tables: every number of a table stands whole on
// its line, a table's header stands on every page its rows run onto, the
// sources are listed once under "Źródła" and referred to by number, and no
// page ends with a heading.
TEST_F(SolutionUi, ThePdfKeepsNumbersWholeHeadersOnEveryPageAndListsTheSourcesOnce) {
    LocaleScope scope(QLocale(QLocale::Polish, QLocale::Poland));
    const std::vector<Window> windows = AllWindows();
    QTemporaryDir out;
    // Problem 3 (picture and chart lookup), Problem 6 (Newton's table),
    // Problem 8 (the 12-column table of passes), the cycle (its states).
    for (size_t index : {size_t(2), size_t(5), size_t(7), size_t(13)}) {
        SCOPED_TRACE(windows[index].name);
        auto w = Open(windows[index]);
        Click(w.get(), "SolutionButton");
        watchdog.Take();
        ASSERT_TRUE(w->Solution());
        const ui::SolutionDocument& document = w->Solution()->document();
        const QString path = out.filePath(QString("s%1.pdf").arg(index));
        ASSERT_TRUE(w->Solution()->SavePdfTo(path));
        const ToolRun run = Tool("pdftotext", {"-layout", path, "-"});
        ASSERT_EQ(run.exitCode, 0);
        const QStringList pages = run.out.split('\f', Qt::SkipEmptyParts);
        ASSERT_GE(pages.size(), 1);

        // Sources (where the press looked properties up) listed once.
        const bool cites = document.html.contains("<h2>Źródła</h2>");
        EXPECT_EQ(run.out.count(QRegularExpression("^ *Źródła *$", QRegularExpression::MultilineOption)), cites ? 1 : 0);
        EXPECT_EQ(run.out.contains("[1]"), cites);
        for (const QString& page : pages) {
            // The last line of text above the page's footer is no heading.
            QStringList lines = page.split('\n', Qt::SkipEmptyParts);
            while (!lines.isEmpty() && (lines.last().trimmed().isEmpty() || lines.last().contains("Strona ")))
                lines.removeLast();
            ASSERT_FALSE(lines.isEmpty());
            for (const char* heading : {"Dane", "Obliczenia", "Własności", "Wyniki", "Założenia", "Źródła"})
                EXPECT_NE(lines.last().trimmed(), QString::fromUtf8(heading)) << "a heading ends a page";
        }
        int tables = 0;
        for (const SolutionBlock& block : document.blocks) {
            if (block.kind != SolutionBlock::Kind::Table || block.header.empty()) continue;
            ++tables;
            // The header's first cell written without scripts.
            QString header;
            for (const std::string& cell : block.header)
                if (header.isEmpty() && cell.find('<') == std::string::npos) header = CellText(cell);
            for (const auto& row : block.rows)
                for (size_t c = 0; c < row.size(); ++c) {
                    const QString cell = CellText(row[c]);
                    // A number of the table, whole, on the page.
                    if (c < block.numeric.size() && block.numeric[c] && row[c].find('<') == std::string::npos &&
                        cell.contains(QRegularExpression("^[-−]?[0-9][0-9 ,]*$")) && cell.size() >= 4) {
                        EXPECT_TRUE(run.out.contains(cell)) << "broken number " << cell.toStdString();
                    }
                }
            // A page that holds a row of the table holds its header: a row
            // is found by two of its numbers on one line.
            for (const QString& page : pages) {
                const QStringList lines = page.split('\n');
                bool holdsARow = false;
                for (const auto& row : block.rows) {
                    QStringList numbers;
                    for (size_t c = 0; c < row.size(); ++c) {
                        const QString cell = CellText(row[c]);
                        if (row[c].find('<') == std::string::npos && cell.size() >= 3 &&
                            cell.contains(QRegularExpression("^[-−]?[0-9][0-9,]*$")))
                            numbers << cell;
                    }
                    numbers.removeDuplicates();
                    if (numbers.size() < 2) continue;
                    for (const QString& line : lines) {
                        int found = 0;
                        for (const QString& number : numbers) found += line.contains(number) ? 1 : 0;
                        holdsARow = holdsARow || found >= 2;
                    }
                }
                if (holdsARow && !header.isEmpty()) {
                    EXPECT_TRUE(page.contains(header)) << "no header \"" << header.toStdString() << "\" on a page";
                }
            }
        }
        EXPECT_GE(tables, 1);
    }
}

// A folder that cannot be written, or a folder in place of the file: the
// message names the file and the reason, and nothing is left behind; an
// existing file stays as it was.
TEST_F(SolutionUi, ASaveThatFailsLeavesNoFileAndSaysWhy) {
    const ui::SolutionDocument document = ProblemOneSolution();
    watchdog.Take();
    ui::SolutionWindow window(document);
    QTemporaryDir dir;
    QFile plain(dir.filePath("plik"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.write("zawartość");
    plain.close();
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.pdf"));
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {dir.filePath("plik/x.pdf"), "nie jest folderem"},
        {dir.filePath("brak/x.pdf"), "nie istnieje"},
        {dir.filePath("folder.pdf"), "jest folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_FALSE(window.SavePdfTo(c.path));
        const std::vector<SeenDialog> seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].error);
        EXPECT_TRUE(seen[0].text.startsWith("Nie zapisano pliku „" + QDir::toNativeSeparators(c.path) + "”"))
            << seen[0].text.toStdString();
        EXPECT_TRUE(seen[0].text.contains(QString::fromUtf8(c.reason))) << seen[0].text.toStdString();
        EXPECT_FALSE(QFileInfo(c.path).isFile());
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList{"plik"});
    ASSERT_TRUE(plain.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(plain.readAll()), "zawartość");
}

// A drawing that fails while the pages are drawn is reported as a fault of
// the program, and no file is written.
TEST_F(SolutionUi, AFailingDrawingIsReportedAndWritesNoFile) {
    ui::SolutionDocument document = ProblemOneSolution();
    watchdog.Take();
    // Problem 1's sketch stands on its page: its drawing fails.
    ASSERT_FALSE(document.pictures.empty());
    document.pictures[0].drawing = [](QPainter&, const QRect&, const std::any&) {
        throw std::logic_error("a drawing that fails");
    };
    ui::SolutionWindow window(document);
    QTemporaryDir dir;
    EXPECT_FALSE(window.SavePdfTo(dir.filePath("x.pdf")));
    const std::vector<SeenDialog> seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].error);
    EXPECT_TRUE(seen[0].text.startsWith("Błąd wewnętrzny programu: a drawing that fails"));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The save dialog proposes the window's name and the date in the documents
// folder; a cancelled dialog writes nothing, an accepted one the PDF, with
// ".pdf" added.
TEST_F(SolutionUi, TheSaveDialogProposesANameAndWritesWhereTheUserChose) {
    const ui::SolutionDocument document = ProblemOneSolution();
    watchdog.Take();
    ui::SolutionWindow window(document);
    QTemporaryDir dir;
    // The user's documents folder, in a home of the test's own.
    QTemporaryDir home;
    EnvironmentScope homeScope("HOME", home.path());
    EnvironmentScope configScope("XDG_CONFIG_HOME", home.filePath(".config"));
    ASSERT_TRUE(QDir(home.path()).mkdir("Documents"));
    QStringList proposed;
    bool accept = false;
    watchdog.onDialog = [&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files) return false;
        proposed << files->selectedFiles().value(0);
        if (accept) {
            files->selectFile(dir.filePath("wybrany"));
            QMetaObject::invokeMethod(files, "accept");  // as the dialog's "Save" button
        } else {
            files->reject();
        }
        return true;
    };
    Click(&window, "SavePdfButton");
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString name = "Problem-1-" + QDate::currentDate().toString("yyyy-MM-dd") + ".pdf";
    ASSERT_EQ(proposed.size(), 1);
    EXPECT_EQ(QFileInfo(proposed[0]).fileName(), name);
    EXPECT_EQ(QFileInfo(proposed[0]).absolutePath(), QFileInfo(documents).absoluteFilePath());
    EXPECT_FALSE(QFile::exists(proposed[0]));
    accept = true;
    Click(&window, "SavePdfButton");
    EXPECT_TRUE(watchdog.Take().empty());
    EXPECT_EQ(Tool("pdfinfo", {dir.filePath("wybrany.pdf")}).exitCode, 0);
}

TEST_F(SolutionUi, ProposedFileNamesAreShortAscii) {
    const QDate date(2026, 12, 16);
    const struct {
        const char* caption;
        const char* name;
    } cases[] = {
        {"Problem nr 1", "Problem-1-2026-12-16.pdf"},
        {"Problem nr 10", "Problem-10-2026-12-16.pdf"},
        {"Teoretyczny obieg jednostopniowy", "Obieg-jednostopniowy-2026-12-16.pdf"},
        {"Własności termodynamiczne w stanie nasycenia", "Wlasnosci-termodynamiczne-nasycenia-2026-12-16.pdf"},
        {"Własności pary przegrzanej", "Wlasnosci-pary-przegrzanej-2026-12-16.pdf"},
        {"Wykres log p–h", "Wykres-log-p-h-2026-12-16.pdf"},
        {"Żółć / ĄĘ", "Zolc-AE-2026-12-16.pdf"},
        {"", "Rozwiazanie-2026-12-16.pdf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ui::SuggestedPdfName(QString::fromUtf8(c.caption), date), c.name) << c.caption;
}

// The print path draws the same pages onto a printer; "Drukuj…" asks in
// the print dialog first, and a cancelled dialog prints nothing.
TEST_F(SolutionUi, PrintingDrawsThePagesOntoThePrinter) {
    const ui::SolutionDocument document = ProblemOneSolution();
    watchdog.Take();
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath("druk.pdf"));
    const int pages = ui::PrintSolution(document, printer);
    EXPECT_GE(pages, 1);
    const ToolRun text = Tool("pdftotext", {dir.filePath("druk.pdf"), "-"});
    ASSERT_EQ(text.exitCode, 0);
    EXPECT_TRUE(text.out.contains("Problem nr 1"));
    EXPECT_TRUE(text.out.contains(QString("Strona 1 z %1").arg(pages)));

    ui::SolutionWindow window(document);
    int dialogs = 0;
    watchdog.onDialog = [&](QDialog* dialog) {
        if (!qobject_cast<QPrintDialog*>(dialog)) return false;
        ++dialogs;
        dialog->reject();
        return true;
    };
    Click(&window, "PrintButton");
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(watchdog.Take().empty());
}

TEST_F(SolutionUi, CopyPutsHtmlAndTextOnTheClipboard) {
    const ui::SolutionDocument document = ProblemOneSolution();
    watchdog.Take();
    ui::SolutionWindow window(document);
    QApplication::clipboard()->clear();
    Click(&window, "CopyButton");
    const QMimeData* mime = QApplication::clipboard()->mimeData();
    ASSERT_TRUE(mime);
    EXPECT_TRUE(mime->hasHtml());
    EXPECT_TRUE(mime->hasText());
    // The pictures as PNG images within the HTML (a spreadsheet or a word
    // processor has no drawing of its own), the rest as the document.
    EXPECT_EQ(mime->html(), ui::ClipboardHtml(document));
    ASSERT_TRUE(document.html.contains("src=\"picture:Image1\""));
    EXPECT_FALSE(mime->html().contains("src=\"picture:"));
    EXPECT_TRUE(mime->html().contains("src=\"data:image/png;base64,"));
    QString withoutImages = mime->html();
    withoutImages.replace(QRegularExpression("src=\"data:image/png;base64,[^\"]*\""), "src=\"picture:Image1\"");
    EXPECT_EQ(withoutImages, document.html);
    EXPECT_EQ(mime->text(), document.text);
    EXPECT_TRUE(mime->text().contains("Problem nr 1"));
}

// F1 and "Pomoc" in the main windows open the help: the ten problems by
// their subjects, VELMIRA's windows by their names, how a calculation
// window is used and where the data come from.
TEST_F(SolutionUi, HelpOfTheMainWindows) {
    ui::SetApplicationTitle("KALVENTO");
    ui::KalventoMainWindow kalvento;
    ui::SetApplicationTitle("VELMIRA");
    ui::VelmiraMainWindow velmira;
    EXPECT_TRUE(watchdog.Take().empty());
    QStringList kalventoNames, velmiraNames;
    for (int i = 0; i < kalvento::kProblemCount; ++i)
        kalventoNames << QString("Problem nr %1").arg(i + 1) << QString::fromStdString(kalvento::Subject(i));
    for (int i = 0; i < velmira::kCalcWindowCount; ++i) velmiraNames << QString::fromUtf8(velmira::CalcWindowAt(i).button);
    velmiraNames << "Wykres log p–h" << "Tablice" << "referencyjne równanie stanu";
    const struct {
        QWidget* main;
        const char* focus;  // the control the key is typed in: it passes the key on to the window
        std::function<ui::HelpWindow*()> help;
        QStringList names;
    } cases[] = {
        {&kalvento, "ListBox1", [&] { return kalvento.Help(); }, kalventoNames},
        {&velmira, "Button1", [&] { return velmira.Help(); }, velmiraNames},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.main->windowTitle().toStdString());
        c.main->show();
        EXPECT_EQ(c.help(), nullptr);
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(Find(c.main, c.focus), &f1);
        ui::HelpWindow* help = c.help();
        ASSERT_TRUE(help);
        EXPECT_EQ(help->objectName(), "HelpWindow");
        EXPECT_TRUE(help->isVisible());
        EXPECT_FALSE(help->isModal());
        const QString text = help->PlainText();
        for (const QString& name : c.names) EXPECT_TRUE(text.contains(name)) << name.toStdString();
        for (const char* part : {"Enter", "Esc", "Ctrl+C", "Rozwiązanie", "F1", "PDF", "Gao", "h′ = 200 kJ/kg",
                                 "s′ = 1 kJ/(kg·K)", "170 °C", "0,109 do 100 bar", "wody", "powietrza"})
            EXPECT_TRUE(text.contains(QString::fromUtf8(part))) << part;
        ExpectNoClippedText(help);
        // "Pomoc" shows the same window again, in front.
        help->hide();
        Click(c.main, "HelpButton");
        EXPECT_EQ(c.help(), help);
        EXPECT_TRUE(help->isVisible());
        help->close();
        QApplication::processEvents();
        EXPECT_EQ(c.help(), nullptr);
        ExpectNoClippedText(c.main);
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

}  // namespace
}  // namespace r717::test
