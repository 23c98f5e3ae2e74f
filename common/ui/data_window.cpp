/*
 * Moves the contents of calculation windows to data files and back, through dialogs, a pair of
 * buttons, shortcuts and the command line. Saving collects the data first, then settles the path,
 * then writes. Opening goes through OpenDataFile, which reads and checks the file before it
 * touches a window, then leaves the filling to FillAndCompute, which waits until the window is
 * shown. The registered windows, the watch and the last folder are function-local statics shared
 * by these steps. RegisterDataWindows has to run before a file of a window other than the current
 * one can be opened.
 */
#include "common/ui/data_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QIODevice>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/quit_after_show.h"
#include "common/ui/save_file.h"
#include "common/ui/series_window.h"
#include "common/ui/solution_window.h"

#ifndef R717_VERSION
#define R717_VERSION "1.0"
#endif

namespace r717::ui {

namespace {

// Built at the first call, so registration does not depend on the order in which static objects
// are initialised. Until something is registered, `find` and `run` are empty functions, which is
// why they are tested before use.
DataWindows& Registered() {
    static DataWindows windows;
    return windows;
}

DataFileWatch& Watch() {
    static DataFileWatch watch;
    return watch;
}

// The folder of the last data file saved or opened in this run.
QString& LastFolder() {
    static QString folder;
    return folder;
}

// absolutePath drops the file name and resolves a relative path against the working directory of
// this moment: "dane/a.kalvento" in /home/u is kept as /home/u/dane. A later change of the working
// directory does not move the remembered folder.
void Remember(const QString& path) { LastFolder() = QFileInfo(path).absolutePath(); }

QString Shown(const QString& path) { return QDir::toNativeSeparators(path); }

// For KALVENTO this gives "Dane programu KALVENTO (*.kalvento)".
QString FileFilter(const std::string& program) {
    return QString("Dane programu %1 (*.%2)").arg(Q(program), DataFileExtension(program));
}

QString ProgramVersion() {
    // The version set on the application wins; the macro, which the build may define, is the
    // fallback for a program that set none.
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QString(R717_VERSION) : version;
}

// The program whose data files a calculation window writes and opens.
std::string ProgramOf(const CalcWindow& window) { return ProgramOfWindow(window.description().id); }

// The file's bytes, at most one more than a data file may hold (the
// loader refuses a larger file). Throws DataFileError.
std::string ReadDataFileBytes(const QString& path) {
    // The checks run from the general to the particular so that the user reads the most exact
    // reason. The last one also turns away things such as named pipes, where a read could wait
    // without end.
    const QFileInfo info(path);
    if (!info.exists()) throw DataFileError("plik nie istnieje — sprawdź jego nazwę i folder");
    if (info.isDir()) throw DataFileError("to folder, nie plik — wybierz plik danych");
    if (!info.isFile()) throw DataFileError("to nie jest zwykły plik — wybierz plik danych");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Permission is looked at only after the open has failed, and only to choose the message;
        // the open itself decides whether the file can be read.
        if (!info.isReadable())
            throw DataFileError("brak uprawnień do odczytu pliku — poproś o nie właściciela pliku albo skopiuj go");
        throw DataFileError("nie udało się odczytać pliku — sprawdź, czy dysk jest dostępny, i spróbuj ponownie");
    }
    const QByteArray bytes = file.read(static_cast<qint64>(kDataFileMaxBytes) + 1);
    // read() returns just the bytes it got and cannot signal a failure, so a disk error would look
    // like a shorter file without this test.
    if (file.error() != QFileDevice::NoError)
        throw DataFileError("nie udało się odczytać pliku — sprawdź, czy dysk jest dostępny, i spróbuj ponownie");
    return bytes.toStdString();
}

// The dialog's own labels in Polish: the program loads no translations of
// the toolkit.
void PolishLabels(QFileDialog& dialog, const char* accept) {
    dialog.setLabelText(QFileDialog::LookIn, "Folder:");
    dialog.setLabelText(QFileDialog::FileName, "Nazwa pliku:");
    dialog.setLabelText(QFileDialog::FileType, "Rodzaj pliku:");
    dialog.setLabelText(QFileDialog::Accept, accept);
    dialog.setLabelText(QFileDialog::Reject, "Anuluj");
}

// The error report of a file that could not be opened; nothing changed.
void Refuse(QWidget* from, const QString& path, const std::string& reason, bool inWindow) {
    // Both arguments go into one arg() call, which replaces the markers in a single pass; a path
    // that itself contains "%2" is shown as it is.
    QString message = QString("Nie można otworzyć pliku „%1”: %2.").arg(Shown(path), Q(reason));
    if (inWindow) message += " Dane w oknie nie zostały zmienione.";
    if (Watch().refused) Watch().refused(message);
    ShowErrorReport(from, message);
}

// The message of a data file that cannot be saved.
QString SaveRefusal(const std::string& reason) { return "Nie można zapisać danych okna: " + Q(reason) + "."; }

// The data of the window as it stands, or the message that refuses them.
std::optional<WindowData> Collect(CalcWindow& window, QString& refusal) {
    // Only DataFileError becomes a refusal text. Other exceptions pass through to the RunReported
    // call that the callers wrap around this function.
    try {
        return CollectWindowData(window);
    } catch (const DataFileError& e) {
        refusal = SaveRefusal(e.what());
    }
    return std::nullopt;
}

// The whole text is built before SaveWhole is called, so an exception from WriteDataFile leaves
// the target file untouched. Returns an empty text on success, and only then is the folder
// remembered.
QString Write(CalcWindow& window, const WindowData& data, const QString& path) {
    const DataFileStamp stamp{
        .version = ProgramVersion().toStdString(),
        .saved = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm").toStdString(),
    };
    const std::string text = WriteDataFile(data, window.description().caption, stamp);
    const QString failure = SaveWhole(path, [&](QIODevice& file) {
        // write() may take fewer bytes than asked or return -1; comparing with the full size makes
        // both count as a failure.
        return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    });
    if (failure.isEmpty()) Remember(path);
    return failure;
}

}  // namespace

// Replaces the earlier registration as a whole; nothing is merged.
void RegisterDataWindows(DataWindows windows) { Registered() = std::move(windows); }

void WatchDataFiles(DataFileWatch watch) { Watch() = std::move(watch); }

QString DataFileExtension(const std::string& program) { return Q(program).toLower(); }

QString SuggestedDataFileName(const QString& caption, const QDate& date, const std::string& program) {
    // The worked solution's name, with the data file's extension.
    QString name = SuggestedPdfName(caption, date);
    // Relies on SuggestedPdfName ending in ".pdf": "Problem-1-2025-06-01.pdf" loses four
    // characters and then gets ".kalvento". A change of that ending has to be followed here.
    name.chop(QString(".pdf").size());
    return name + '.' + DataFileExtension(program);
}

QString DataFolder() {
    // The empty text is tested first because QDir of an empty path means the working directory,
    // which would pass the exists() test. Existence is checked at each call, since the folder may
    // have been removed or its drive unplugged meanwhile.
    const QString& last = LastFolder();
    return !last.isEmpty() && QDir(last).exists() ? last : DocumentsFolder();
}

// The same collecting and writing as in SaveDataWithDialog, but with the path given; a refused
// field or a failed write comes back as text instead of being shown here.
QString SaveWindowData(CalcWindow& window, const QString& path, std::vector<DataSection> sections) {
    QString refusal;
    std::optional<WindowData> data;
    if (!RunReported(&window, [&] { data = Collect(window, refusal); })) return "";
    if (!data) return refusal;
    data->sections = std::move(sections);
    QString failure;
    if (!RunReported(&window, [&] { failure = Write(window, *data, path); })) return "";
    return failure;
}

// The data are collected before the dialog opens and written after it closes, so the file holds
// the values as they stood when saving was asked for.
void SaveDataWithDialog(CalcWindow& window, QWidget* over, std::vector<DataSection> sections) {
    QWidget* const parent = over ? over : &window;
    // A field that is not a number refuses before any file name is asked.
    QString refusal;
    std::optional<WindowData> data;
    if (!RunReported(parent, [&] { data = Collect(window, refusal); })) return;
    if (!data) {
        ShowErrorReport(parent, refusal);
        return;
    }
    // An assignment, not an addition: the file gets exactly the sections the caller passed.
    data->sections = std::move(sections);
    const std::string program = ProgramOf(window);
    const QString folder = DataFolder();
    // The dialog adds the extension to a name typed without it, and asks
    // before replacing an existing file.
    QFileDialog dialog(parent, "Zapisz dane okna");
    dialog.setObjectName("SaveDataDialog");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(FileFilter(program));
    dialog.setDefaultSuffix(DataFileExtension(program));
    PolishLabels(dialog, "Zapisz");
    dialog.setDirectory(folder);
    dialog.selectFile(QDir(folder).filePath(
        SuggestedDataFileName(Q(window.description().caption), QDate::currentDate(), program)));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;  // nothing written
    const QString path = dialog.selectedFiles().front();
    QString failure;
    if (!RunReported(parent, [&] { failure = Write(window, *data, path); })) return;
    if (!failure.isEmpty()) ShowErrorReport(parent, failure);
}

void OpenDataWithDialog(QWidget* from, const std::string& program, CalcWindow* current) {
    QFileDialog dialog(from, "Otwórz dane okna");
    dialog.setObjectName("OpenDataDialog");
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The second filter lets the user pick a renamed file. Its extension does not matter to
    // OpenDataFile, which goes by the contents.
    dialog.setNameFilters({FileFilter(program), "Wszystkie pliki (*)"});
    PolishLabels(dialog, "Otwórz");
    dialog.setDirectory(DataFolder());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    OpenDataFile(from, program, dialog.selectedFiles().front(), current);
}

// Whatever can refuse the file happens inside the try block, before a window is filled or created.
// After it `data` is set, and `other` is empty only if the file belongs to `current`, so
// `*current` may then be used without another test.
bool OpenDataFile(QWidget* from, const std::string& program, const QString& path, CalcWindow* current) {
    std::optional<WindowSpec> other;  // the window the file names, when it is not `current`
    std::optional<WindowData> data;
    try {
        const DataFile file(ReadDataFileBytes(path), program);
        const std::vector<std::string> own = {kSeriesSection};
        if (current && file.Window() == current->description().id) {
            data = file.Read(current->description(), own);
        } else {
            // A registration made for a different program counts as none. In that case, or when
            // `find` does not know the identifier, `other` stays empty and the file is refused.
            if (Registered().find && Registered().program == program) other = Registered().find(file.Window());
            if (!other) throw file.UnknownWindow();
            data = file.Read(*other, own);
        }
        // Series settings are applied much later, in FillAndCompute. Checking them here lets a bad
        // section refuse the file while nothing has changed yet.
        for (const DataSection& section : data->sections)
            if (section.name == kSeriesSection) CheckSeriesSettings(other ? *other : current->description(), section);
    } catch (const DataFileError& e) {
        Refuse(from, path, e.what(), current != nullptr);
        return false;
    }
    Remember(path);
    if (!other) {
        FillAndCompute(*current, std::move(*data), path);
        return true;
    }
    std::unique_ptr<CalcWindow> window;
    if (!RunReported(from, [&] { window = std::make_unique<CalcWindow>(std::move(*other), from); })) return false;
    // The window is not shown yet, so this only queues the filling. It has to come before the
    // lines below, which give the window away and may not return until it is closed.
    FillAndCompute(*window, std::move(*data), path);
    if (Registered().run)
        Registered().run(std::move(window));
    else
        ExecAndDestroy(std::move(window));
    return true;
}

void OpenDataFilesAtStart(QWidget* main, const std::string& program, const QStringList& files) {
    if (files.isEmpty()) return;
    // The zero timer fires once the event loop runs, and not at all if `main` is destroyed first.
    // The list is copied because this function has returned by then. The result of each opening is
    // ignored, so a refused file does not stop the next ones.
    QTimer::singleShot(0, main, [main, program, files] {
        for (const QString& path : files) OpenDataFile(main, program, path);
    });
}

void FillAndCompute(CalcWindow& window, WindowData data, const QString& path) {
    // `data` and `path` are held by value because the callback may run after this function has
    // returned.
    window.RunWhenShown([&window, data = std::move(data), path] {
        // A window that could not be filled is not computed, and the watch does not hear of it.
        if (!RunReported(&window, [&] { FillWindow(window, data); })) return;
        window.Compute();
        if (!data.ignored.empty()) {
            QStringList ignored;
            for (const std::string& what : data.ignored) ignored << Q(what);
            ShowMessage(&window, QString("Plik „%1” zapisała nowsza wersja programu. Pominięto to, czego ta wersja "
                                         "nie zna: %2. Pozostałe dane wczytano.")
                                     .arg(Shown(path), ignored.join(", ")));
        }
        for (const DataSection& section : data.sections) {
            if (section.name != kSeriesSection) continue;
            window.ShowSeries();
            // Series() may still be null after ShowSeries; the settings are then passed over.
            if (SeriesWindow* series = window.Series()) series->ApplyDataSettings(section, data.separator);
        }
        // Called last, so the watch finds the results and the series already in place.
        if (Watch().filled) Watch().filled(window);
    });
}

DataButtons AddDataButtons(CalcWindow& window) {
    // The action does the work and carries the shortcut; the button merely triggers it. Click, key
    // and context menu therefore share one path, and a change to `act` reaches all three.
    auto make = [&window](const char* name, const char* caption, const char* tip, QKeySequence::StandardKey key,
                          std::function<void()> act) {
        auto* action = new QAction(caption, &window);
        action->setShortcut(key);
        action->setShortcutVisibleInContextMenu(true);
        QObject::connect(action, &QAction::triggered, &window, act);
        window.addAction(action);
        auto* button = new QPushButton(caption, &window);
        button->setObjectName(name);
        // 97 is the least width: a caption that needs 80 gets 97, one that needs 110 gets 110.
        button->setFixedSize(std::max(97, button->sizeHint().width()), 25);
        // In a dialog a focused auto-default button would take Enter, the key that computes the
        // results.
        button->setAutoDefault(false);
        button->setToolTip(QString("%1 (%2)").arg(tip, QKeySequence(key).toString(QKeySequence::NativeText)));
        QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
        return button;
    };
    DataButtons buttons;
    // The window is passed both as parent and as `current`, so that its own files are filled into
    // it instead of opening a second window.
    buttons.open = make("OpenDataButton", "Otwórz dane…",
                        "Otwiera dane zapisane w pliku i oblicza wyniki; dane innego okna otwierają tamto okno",
                        QKeySequence::Open, [&window] { OpenDataWithDialog(&window, ProgramOf(window), &window); });
    buttons.save = make("SaveDataButton", "Zapisz dane…", "Zapisuje dane i wybory okna do pliku, by otworzyć je później",
                        QKeySequence::Save, [&window] { SaveDataWithDialog(window); });
    return buttons;
}

void ShowMainWindowAtStart(QWidget* main, const std::string& program) {
    // The first argument is the program itself: "kalvento a.kalvento" leaves just "a.kalvento".
    const QStringList files = QCoreApplication::arguments().mid(1);
    // Being set is enough, even to an empty value. The hooks go in before the main window is shown
    // and before a file is opened, so neither event can be missed.
    if (qEnvironmentVariableIsSet("R717_QUIT_AFTER_SHOW")) {
        if (files.isEmpty())
            QuitAfterShow(main);
        else
            QuitAfterDataShown();
    }
    main->show();
    CentreOnScreen(main);
    OpenDataFilesAtStart(main, program, files);
}

}  // namespace r717::ui
