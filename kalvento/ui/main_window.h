// The problem-set program's main window: the list of ten problems, each
// opening its own window modally; "Otwórz dane…" (also Ctrl+O) below the
// list, opening the window a data file names, filled in; "Informacje",
// "Opis", "Pomoc" (also F1) and "Wyjście".
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QDialog;

namespace r717::ui {

class HelpWindow;

class KalventoMainWindow : public QWidget {
    Q_OBJECT
public:
    // Checks for info.txt in the working directory; without it the
    // application ends as soon as its event loop runs, without a message.
    explicit KalventoMainWindow(QWidget* parent = nullptr);

    // Creates the window of a list position (0 … 9), runs it modally and
    // destroys it when its modal loop ends.
    void OpenProblem(int position);
    // Opens the data file at `path`: the window it names, filled in and
    // computed, modally; a bad file is reported (common/ui/data_window.h).
    void OpenData(const QString& path);
    void OpenAbout();
    void OpenDescription();
    // Shows the help (the ten problems, the calculation windows, the data
    // sources) beside the main window, not modally; one at a time.
    void OpenHelp();
    // The help window while it is open, else null.
    HelpWindow* Help() const;

    // The window that is open (modally) now, or null: the window reference
    // through which a problem window is reached while it exists.
    static QDialog* OpenWindow();

    // True when info.txt was missing: the program ends without showing anything.
    bool endsAtStart() const { return endsAtStart_; }

protected:
    // F1 opens the help.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Runs a window modally as the one open now, and destroys it.
    void RunChild(std::unique_ptr<QDialog> window);
    // A mouse press that changed the selection has opened the entry already;
    // the click that follows must not open it again.
    bool openedByMousePress_ = false;
    bool endsAtStart_ = false;
    QPointer<HelpWindow> help_;
};

}  // namespace r717::ui
