// Data files in the windows: every calculation window of both programs
// saves its data and opens them again (fields, choices and the results of
// the press equal the saved press's, whatever was typed in between); a file
// of the other locale opens with the numbers meant; a file of another
// window opens that window; a bad file is refused with a message naming the
// file and the reason, and leaves the window as it was; a number that a
// field refuses is put in the field and refused by "Ok"; the save dialog
// proposes a name in the documents folder and remembers the folder.
#include <unistd.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QElapsedTimer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "ammonia/sat_properties.h"
#include "common/data_file.h"
#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/data_window.h"
#include "common/ui/save_file.h"
#include "common/ui/series_window.h"
#include "kalvento/problems.h"
#include "kalvento/ui/main_window.h"
#include "kalvento/ui/pictures.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/ui/main_window.h"
#include "velmira/windows.h"
#include "tests/hostile/hostile_support.h"
#include "tests/support/all_windows.h"
#include "tests/support/ui_fixture.h"

namespace r717::test {
namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// What a window shows: every edit box's text, every radio button's state,
// every result and note.
struct Shown {
    std::vector<QString> inputs;
    std::vector<bool> choices;
    std::vector<QString> results;
    bool operator==(const Shown&) const = default;
};

void PrintTo(const Shown& shown, std::ostream* os) {
    *os << "inputs:";
    for (const QString& t : shown.inputs) *os << " \"" << t.toStdString() << '"';
    *os << " choices:";
    for (bool c : shown.choices) *os << ' ' << c;
    *os << " results:";
    for (const QString& t : shown.results) *os << " \"" << t.toStdString() << '"';
}

Shown Capture(ui::CalcWindow& window) {
    const WindowSpec& description = window.description();
    Shown shown;
    for (const InputField& field : description.inputs)
        shown.inputs.push_back(window.findChild<QLineEdit*>(Q(field.name))->text());
    for (const ChoiceField& choice : description.choices)
        shown.choices.push_back(window.findChild<QAbstractButton*>(Q(choice.name))->isChecked());
    for (const ResultField& result : description.results)
        shown.results.push_back(window.findChild<QLabel*>(Q(result.name))->text());
    for (const NoteField& note : description.notes)
        if (auto* label = window.findChild<QLabel*>(Q(note.name))) shown.results.push_back(label->text());
    return shown;
}

// The last enabled radio button of each group that has more than one,
// clicked as the user clicks it.
void ClickLastOfEachGroup(ui::CalcWindow& window) {
    std::map<std::string, std::string> last;
    for (const ChoiceField& choice : window.description().choices) {
        auto* radio = window.findChild<QAbstractButton*>(Q(choice.name));
        if (radio->isEnabled()) last[choice.group] = choice.name;
    }
    for (const auto& [group, name] : last) window.findChild<QAbstractButton*>(Q(name))->click();
}

void ClickFirstOfEachGroup(ui::CalcWindow& window) {
    std::map<std::string, std::string> first;
    for (const ChoiceField& choice : window.description().choices) {
        auto* radio = window.findChild<QAbstractButton*>(Q(choice.name));
        if (radio->isEnabled() && !first.contains(choice.group)) first[choice.group] = choice.name;
    }
    for (const auto& [group, name] : first) window.findChild<QAbstractButton*>(Q(name))->click();
}

std::string Program(const WindowSpec& description) { return ProgramOfWindow(description.id); }

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class DataWindowTest : public UiTest {
protected:
    DataWindowTest() {
        ui::RegisterProblemPictures();
        ui::RegisterCyclePictures();
    }
    DataDirectory data_;
    QTemporaryDir files_;
    QString File(const QString& name) const { return files_.filePath(name); }

    // A window of the description, shown, its activation handler run.
    static std::unique_ptr<ui::CalcWindow> Open(WindowSpec description) {
        auto window = std::make_unique<ui::CalcWindow>(std::move(description));
        window->show();
        QApplication::processEvents();
        return window;
    }
    // The messages the watchdog closed, as "title: text" lines.
    std::vector<QString> Messages() {
        std::vector<QString> texts;
        for (const SeenDialog& seen : watchdog.Take()) texts.push_back(seen.text);
        return texts;
    }
};

// Save, type something else everywhere, open: the window is back as it was
// after the saved press, and the press on opening showed the same messages.
// Both buttons are in every window.
TEST_F(DataWindowTest, EveryWindowOpensWhatItSaved) {
    for (const char* locale : {"pl_PL", "C"}) {
        LocaleScope scope{QLocale(locale)};
        for (WindowSpec description : AllWindows()) {
            SCOPED_TRACE(description.id + " in locale " + locale);
            // The last choice of each group; where that press is refused
            // (a message box, after which some windows return to their
            // first choice), the defaults.
            auto window = Open(description);
            ClickLastOfEachGroup(*window);
            window->Compute();
            if (!Messages().empty()) {
                window = Open(description);
                window->Compute();
            }
            ASSERT_TRUE(window->findChild<QPushButton*>("SaveDataButton"));
            ASSERT_TRUE(window->findChild<QPushButton*>("OpenDataButton"));
            const Shown saved = Capture(*window);
            const std::vector<QString> savedMessages = Messages();
            const QString path = File(Q(description.id) + '.' + ui::DataFileExtension(Program(description)));
            ASSERT_EQ(ui::SaveWindowData(*window, path), "");
            ASSERT_TRUE(Messages().empty());

            ClickFirstOfEachGroup(*window);
            for (const InputField& field : description.inputs) SetText(window.get(), field.name.c_str(), "7");
            window->Compute();
            Messages();
            ASSERT_NE(Capture(*window), saved) << "the change changed nothing";

            ASSERT_TRUE(ui::OpenDataFile(window.get(), Program(description), path, window.get()));
            EXPECT_EQ(Capture(*window), saved);
            EXPECT_EQ(Messages(), savedMessages);
            for (const ResultField& result : description.results) EXPECT_FALSE(window->IsResultStale(result.name));
        }
    }
}

// Problem 1 saved with a decimal comma opens in a point locale with the
// same numbers, written with a point, and the same results.
TEST_F(DataWindowTest, AFileOfTheOtherLocaleOpensWithTheNumbersMeant) {
    const QString path = File("problem1.kalvento");
    Shown comma;
    {
        LocaleScope scope{QLocale(QLocale::Polish, QLocale::Poland)};
        auto window = Open(kalvento::MakeProblem(0));
        const std::string first = window->description().inputs.front().name;
        SetText(window.get(), first.c_str(), Q(window->Text(first)) + ",5");
        window->Compute();
        comma = Capture(*window);
        ASSERT_TRUE(comma.inputs.front().contains(','));
        ASSERT_EQ(ui::SaveWindowData(*window, path), "");
    }
    EXPECT_TRUE(ReadAll(path).contains("decimal = ,"));
    LocaleScope scope{QLocale::c()};
    auto window = Open(kalvento::MakeProblem(0));
    ASSERT_TRUE(ui::OpenDataFile(window.get(), "KALVENTO", path, window.get()));
    Shown point = Capture(*window);
    for (QString& text : comma.inputs) text.replace(',', '.');
    for (QString& text : comma.results) text.replace(',', '.');
    EXPECT_EQ(point, comma);
    EXPECT_TRUE(Messages().empty());
}

// A file of another window opens that window, filled in and computed, over
// the window it was opened from; that one stays as it was.
TEST_F(DataWindowTest, AFileOfAnotherWindowOpensThatWindow) {
    ui::KalventoMainWindow main;  // registers KALVENTO's windows
    const QString path = File("problem2.kalvento");
    Shown saved;
    {
        auto second = Open(kalvento::MakeProblem(1));
        ClickLastOfEachGroup(*second);
        second->Compute();
        saved = Capture(*second);
        ASSERT_EQ(ui::SaveWindowData(*second, path), "");
    }
    Messages();
    auto first = Open(kalvento::MakeProblem(0));
    const Shown before = Capture(*first);
    std::optional<Shown> opened;
    int ticks = 0;
    watchdog.onDialog = [&](QDialog* dialog) {
        auto* window = dynamic_cast<ui::CalcWindow*>(dialog);
        if (!window || window == first.get()) return false;
        // Given time to fill in and compute, then closed.
        if (++ticks < 40) return true;
        opened = Capture(*window);
        EXPECT_EQ(window->description().id, "kalvento.problem2");
        window->reject();
        return true;
    };
    ASSERT_TRUE(ui::OpenDataFile(first.get(), "KALVENTO", path, first.get()));
    watchdog.onDialog = {};
    ASSERT_TRUE(opened);
    EXPECT_EQ(*opened, saved);
    EXPECT_EQ(Capture(*first), before);
    EXPECT_TRUE(Messages().empty());
}

// The bad files: each refused with one error report that names the file
// and the reason, and the window stays as it was, nothing half filled.
TEST_F(DataWindowTest, ABadFileIsRefusedAndChangesNothing) {
    LocaleScope scope{QLocale::c()};
    ui::KalventoMainWindow main;
    auto window = Open(kalvento::MakeProblem(0));
    const std::string first = window->description().inputs.front().name;
    const QString good = File("good.kalvento");
    SetText(window.get(), first.c_str(), "12.5");
    ASSERT_EQ(ui::SaveWindowData(*window, good), "");
    const QByteArray text = ReadAll(good);
    QByteArray velmira;
    {
        auto cycle = Open(velmira::CalcWindowAt(velmira::kCalcWindowCount - 1).make(Properties()));
        ASSERT_EQ(ui::SaveWindowData(*cycle, File("cycle.velmira")), "");
        velmira = ReadAll(File("cycle.velmira"));
    }
    auto replaced = [&](const char* from, const char* to) {
        QByteArray bytes = text;
        EXPECT_TRUE(bytes.contains(from)) << from;
        return bytes.replace(from, to);
    };
    QByteArray binary(600, '\0');
    for (int i = 0; i < binary.size(); ++i) binary[i] = static_cast<char>((i * 37) % 256);
    QByteArray huge = text;
    huge.insert(huge.indexOf("[inputs]"), QByteArray(1024 * 1024, ';').append('\n'));
    const std::string field = first;

    struct Case {
        const char* name;
        QByteArray bytes;  // empty with `none`: no file written
        const char* reason;
        bool none = false;
    };
    const std::vector<Case> cases = {
        {"missing", {}, "plik nie istnieje", true},
        {"empty", "", "plik jest pusty"},
        {"truncated", text.left(text.size() / 2), "niepełny"},
        {"binary", binary, "binarny"},
        {"huge", huge, "ponad 1 MiB"},
        {"foreign", "<html><body>strona</body></html>\n", "to nie jest plik danych programu KALVENTO"},
        {"of the other program", velmira, "VELMIRA"},
        {"newer major version", replaced("format = 1.0", "format = 2.0"), "nowsza wersja programu"},
        {"unknown window", replaced("window = kalvento.problem1", "window = kalvento.problem99"), "nie ma okna"},
        {"unknown field", replaced(("\n" + field + " = ").c_str(), ("\nEdit99 = 1\n" + field + " = ").c_str()), "Edit99"},
        {"not a number", replaced("= 12.5", "= dwanaście"), "dwanaście"},
    };
    SetText(window.get(), first.c_str(), "3");
    window->Compute();
    Messages();
    const Shown before = Capture(*window);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = File(QString("bad-%1.kalvento").arg(c.name).replace(' ', '-'));
        if (!c.none) WriteAll(path, c.bytes);
        EXPECT_FALSE(ui::OpenDataFile(window.get(), "KALVENTO", path, window.get()));
        const std::vector<QString> messages = Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains(QDir::toNativeSeparators(path))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(QString::fromUtf8(c.reason))) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains("Dane w oknie nie zostały zmienione")) << messages[0].toStdString();
        EXPECT_EQ(Capture(*window), before);
    }
    // Unreadable: only a user without the right to read it sees this.
    if (geteuid() != 0) {
        const QString path = File("unreadable.kalvento");
        WriteAll(path, text);
        QFile::setPermissions(path, QFileDevice::Permissions{});
        EXPECT_FALSE(ui::OpenDataFile(window.get(), "KALVENTO", path, window.get()));
        const std::vector<QString> messages = Messages();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].contains("brak uprawnień")) << messages[0].toStdString();
        EXPECT_EQ(Capture(*window), before);
    }
}

// A number out of a field's range is put in the field; "Ok" gives the
// field's usual range message, as after typing it.
TEST_F(DataWindowTest, ANumberTheFieldRefusesIsRefusedByOk) {
    LocaleScope scope{QLocale::c()};
    auto window = Open(kalvento::MakeProblem(0));
    const std::string first = window->description().inputs.front().name;
    SetText(window.get(), first.c_str(), "-5");
    window->Compute();
    const std::vector<QString> typed = Messages();
    ASSERT_EQ(typed.size(), 1u) << "-5 is no longer out of range";
    ASSERT_EQ(ui::SaveWindowData(*window, File("range.kalvento")), "");
    SetText(window.get(), first.c_str(), "3");
    window->Compute();
    Messages();
    ASSERT_TRUE(ui::OpenDataFile(window.get(), "KALVENTO", File("range.kalvento"), window.get()));
    EXPECT_EQ(window->findChild<QLineEdit*>(Q(first))->text(), "-5");
    EXPECT_EQ(Messages(), typed);
}

// A file of a newer minor version opens with what this version knows and
// says what it left out.
TEST_F(DataWindowTest, ANewerMinorVersionOpensAndSaysWhatItLeftOut) {
    LocaleScope scope{QLocale::c()};
    auto window = Open(kalvento::MakeProblem(0));
    const QString path = File("newer.kalvento");
    ASSERT_EQ(ui::SaveWindowData(*window, path), "");
    QByteArray bytes = ReadAll(path);
    bytes.replace("format = 1.0", "format = 1.7");
    bytes.replace("[inputs]\n", "[inputs]\nEdit77 = 5\n");
    WriteAll(path, bytes);
    ASSERT_TRUE(ui::OpenDataFile(window.get(), "KALVENTO", path, window.get()));
    const std::vector<QString> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("nowsza wersja programu")) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains("Edit77")) << messages[0].toStdString();
}

// A field that is not a number refuses the save, naming the field, before
// any file is asked for; nothing is written.
TEST_F(DataWindowTest, AFieldThatIsNotANumberRefusesTheSave) {
    LocaleScope scope{QLocale::c()};
    auto window = Open(kalvento::MakeProblem(0));
    const InputField& field = window->description().inputs.front();
    SetText(window.get(), field.name.c_str(), "abc");
    const QString refusal = ui::SaveWindowData(*window, File("never.kalvento"));
    EXPECT_TRUE(refusal.startsWith("Nie można zapisać danych okna")) << refusal.toStdString();
    EXPECT_FALSE(QFile::exists(File("never.kalvento")));
    ui::SaveDataWithDialog(*window);
    const std::vector<SeenDialog> seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u) << "the file dialog opened";
    EXPECT_EQ(seen[0].text, refusal);
}

// The save dialog proposes the window's name and the date in the documents
// folder; the file chosen is written; the next dialog opens in its folder
// and the open dialog reads the file back.
TEST_F(DataWindowTest, TheDialogsProposeANameAndRememberTheFolder) {
    LocaleScope scope{QLocale::c()};
    auto window = Open(kalvento::MakeProblem(0));
    const QString expected = ui::SuggestedDataFileName(Q(window->description().caption), QDate::currentDate(), "KALVENTO");
    EXPECT_TRUE(expected.endsWith(".kalvento"));
    QString proposedFolder, proposedName;
    const QString chosen = File("wybrany.kalvento");
    watchdog.onDialog = [&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files) return false;
        proposedFolder = files->directory().absolutePath();
        if (auto* name = files->findChild<QLineEdit*>("fileNameEdit")) proposedName = name->text();
        EXPECT_EQ(files->objectName(), "SaveDataDialog");
        files->selectFile(chosen);
        static_cast<QDialog*>(files)->accept();
        return true;
    };
    Click(window.get(), "SaveDataButton");
    EXPECT_EQ(QDir(proposedFolder), QDir(ui::DocumentsFolder()));
    EXPECT_EQ(proposedName, expected);
    ASSERT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(QDir(ui::DataFolder()), QDir(files_.path()));

    const std::string first = window->description().inputs.front().name;
    const QString saved = window->findChild<QLineEdit*>(Q(first))->text();
    SetText(window.get(), first.c_str(), "3");
    watchdog.onDialog = [&](QDialog* dialog) {
        auto* files = qobject_cast<QFileDialog*>(dialog);
        if (!files) return false;
        proposedFolder = files->directory().absolutePath();
        EXPECT_EQ(files->objectName(), "OpenDataDialog");
        files->selectFile(chosen);
        static_cast<QDialog*>(files)->accept();
        return true;
    };
    Click(window.get(), "OpenDataButton");
    watchdog.onDialog = {};
    EXPECT_EQ(QDir(proposedFolder), QDir(files_.path()));
    EXPECT_EQ(window->findChild<QLineEdit*>(Q(first))->text(), saved);
    EXPECT_TRUE(Messages().empty());
}

// The series window saves the calculation window's data with its settings;
// opening the file sets the series as it was and runs it. A [series]
// section naming a field the window does not have refuses the file.
TEST_F(DataWindowTest, TheSeriesWindowKeepsItsSettings) {
    LocaleScope scope{QLocale::c()};
    const QString path = File("series.kalvento");
    QString input, from, to, step;
    int result = 0;
    {
        auto window = Open(kalvento::MakeProblem(0));
        window->ShowSeries();
        ui::SeriesWindow* series = window->Series();
        ASSERT_TRUE(series);
        ASSERT_TRUE(series->findChild<QPushButton*>("SaveDataButton"));
        ASSERT_TRUE(series->findChild<QPushButton*>("OpenDataButton"));
        auto* inputs = series->findChild<QComboBox*>("SeriesInput");
        inputs->setCurrentIndex(1);
        series->findChild<QComboBox*>("SeriesStepKind")->setCurrentIndex(1);
        SetText(series, "SeriesFrom", "1.5");
        SetText(series, "SeriesTo", "3.5");
        SetText(series, "SeriesStep", "5");
        series->findChild<QComboBox*>("SeriesResult")->setCurrentIndex(1);
        input = inputs->currentData().toString();
        from = "1.5", to = "3.5", step = "5", result = 1;
        ASSERT_EQ(ui::SaveWindowData(*window, path, {series->DataSettings()}), "");
    }
    EXPECT_TRUE(ReadAll(path).contains("[series]"));
    auto window = Open(kalvento::MakeProblem(0));
    ASSERT_TRUE(ui::OpenDataFile(window.get(), "KALVENTO", path, window.get()));
    ui::SeriesWindow* series = window->Series();
    ASSERT_TRUE(series);
    QElapsedTimer clock;
    clock.start();
    while (series->Running() && clock.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(series->findChild<QComboBox*>("SeriesInput")->currentData().toString(), input);
    EXPECT_EQ(series->findChild<QComboBox*>("SeriesStepKind")->currentIndex(), 1);
    EXPECT_EQ(Text(series, "SeriesFrom"), from);
    EXPECT_EQ(Text(series, "SeriesTo"), to);
    EXPECT_EQ(Text(series, "SeriesStep"), step);
    EXPECT_EQ(series->PlottedResult(), static_cast<std::size_t>(result));
    ASSERT_TRUE(series->Run());
    EXPECT_EQ(series->Run()->Rows().size(), 5u);
    EXPECT_TRUE(Messages().empty());

    QByteArray bytes = ReadAll(path);
    bytes.replace(("input = " + input).toUtf8(), "input = Edit99");
    WriteAll(File("series-bad.kalvento"), bytes);
    auto other = Open(kalvento::MakeProblem(0));
    EXPECT_FALSE(ui::OpenDataFile(other.get(), "KALVENTO", File("series-bad.kalvento"), other.get()));
    const std::vector<QString> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].contains("Edit99")) << messages[0].toStdString();
    EXPECT_FALSE(other->Series());
}

TEST_F(DataWindowTest, BothMainWindowsHaveOpenData) {
    ui::KalventoMainWindow kalvento;
    auto* open = kalvento.findChild<QPushButton*>("OpenDataButton");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->text(), "Otwórz dane…");
    EXPECT_FALSE(open->toolTip().isEmpty());
    ui::VelmiraMainWindow velmira;
    open = velmira.findChild<QPushButton*>("OpenDataButton");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->text(), "Otwórz dane…");
    EXPECT_FALSE(open->toolTip().isEmpty());
}

}  // namespace
}  // namespace r717::test
