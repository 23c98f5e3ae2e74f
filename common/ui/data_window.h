// Data files in the windows (the format: common/data_file.h): "Zapisz
// dane…" (Ctrl+S) and "Otwórz dane…" (Ctrl+O) of every calculation window,
// "Otwórz dane…" of the main windows, and the files named on a program's
// command line.
//
// - Saving asks for the file name in a save dialog that proposes the
//   window's name and the date (as the worked solution's PDF does) in the
//   folder of the last data file saved or opened in this run, at first the
//   documents folder; the file is written whole or not at all
//   (common/ui/save_file.h). A field that is not a number refuses the save
//   before the dialog opens, naming the field.
// - Opening a file of the window itself fills its fields and choices and
//   presses its computing button, so that the results shown are the
//   program's; a file of another window opens that window filled in (over
//   the window it was opened from, which stays as it was). A bad file is
//   reported in an error report that names the file and the reason, and
//   changes nothing. A file of a newer version says, once filled in, what
//   this version left out.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/calc.h"
#include "common/data_file.h"

class QPushButton;
class QWidget;

namespace r717::ui {

class CalcWindow;

// The calculation windows of the running program that its data files name:
// registered by the main window when it is created (tests that open
// windows without it register theirs alike).
struct DataWindows {
    std::string program;  // "KALVENTO"
    // The description of the window of an identifier; none: the program has
    // no such window.
    std::function<std::optional<WindowSpec>(const std::string& id)> find;
    // Runs a window opened from a file modally and destroys it when it
    // closes; empty: ExecAndDestroy.
    std::function<void(std::unique_ptr<CalcWindow> window)> run;
};
void RegisterDataWindows(DataWindows windows);

// The extension of a program's data files, without the dot: "kalvento".
QString DataFileExtension(const std::string& program);
// The name the save dialog proposes: "Problem-1-2025-06-01.kalvento".
QString SuggestedDataFileName(const QString& caption, const QDate& date, const std::string& program);
// The folder the dialogs open in: the folder of the last data file saved or
// opened in this run, else the documents folder.
QString DataFolder();

// "Zapisz dane…": the window's data, the save dialog, the file. `over`:
// the window the dialog and messages show over (null: `window`);
// `sections`: what a window of another kind adds to the file (the series
// window: its [series] section).
void SaveDataWithDialog(CalcWindow& window, QWidget* over = nullptr, std::vector<DataSection> sections = {});
// Writes the window's data to the file at `path`: an empty text, or the
// message the user reads (naming the field that is not a number, or the
// file that could not be written).
QString SaveWindowData(CalcWindow& window, const QString& path, std::vector<DataSection> sections = {});

// "Otwórz dane…": the open dialog, then OpenDataFile. `current`: the
// calculation window it was pressed in, or null (a main window).
void OpenDataWithDialog(QWidget* from, const std::string& program, CalcWindow* current);
// Opens the data file at `path` in `program`: into `current` when the file
// is of that window, else the window the file names (modally, over
// `from`). A bad file is reported over `from`. Returns true when a window
// was filled in.
bool OpenDataFile(QWidget* from, const std::string& program, const QString& path, CalcWindow* current = nullptr);
// The files named on a program's command line, opened in turn once the
// program's event loop runs.
void OpenDataFilesAtStart(QWidget* main, const std::string& program, const QStringList& files);
// Shows a program's main window at its start, centred, and opens the data
// files named on the command line (by a file manager too), each in its
// window once the main window is shown. For tests of the installed program
// only: with R717_QUIT_AFTER_SHOW set, the program reports its main window
// (or the window of its data file) and ends once it is shown.
void ShowMainWindowAtStart(QWidget* main, const std::string& program);

// Fills the window from data checked against it and presses its computing
// button; a window not shown yet is filled once it has been shown (after
// its activation handler ran). `path` names the file in the message on what
// a newer version's file held that was left out. Data with a [series]
// section then set the window's series window and run it.
void FillAndCompute(CalcWindow& window, WindowData data, const QString& path);

// "Otwórz dane…" and "Zapisz dane…" of a calculation window: the two
// buttons (SaveDataButton, OpenDataButton) and the actions of the window's
// context menu with their shortcuts.
struct DataButtons {
    QPushButton* open = nullptr;
    QPushButton* save = nullptr;
};
DataButtons AddDataButtons(CalcWindow& window);

// What a test of the installed program watches: a window filled in from a
// file (after its press), or a file refused (with the message shown).
struct DataFileWatch {
    std::function<void(CalcWindow& window)> filled;
    std::function<void(const QString& message)> refused;
};
void WatchDataFiles(DataFileWatch watch);

}  // namespace r717::ui
