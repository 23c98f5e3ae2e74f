// The calculation window: built from a WindowSpec, it lays out the heading
// lines, the inputs group (labelled edit boxes, choices, pictures, notes
// and the computing button), the results group (caption and value labels,
// each value "0" at start) and the "Wyjście" button, and runs the description's
// handlers with itself as their WindowAccess.
//
// Conventions shared by every calculation window:
// - an error a handler raises ends it and is shown as an error report; the
//   labels written before keep their texts and the window stays open; an
//   error in the creation handler still lets the window open;
// - a number beyond the range of double precision is never shown: writing
//   it raises an overflow;
// - Enter in an edit box computes (the computing button is the default
//   button); Esc closes the window like "Wyjście";
// - "Rozwiązanie" beside "Wyjście", and F1, compute as the computing button
//   does (the same handler, labels, messages and error report) with the
//   worked solution recorded, then show it in the window's solution window
//   (not modal; one per calculation window, showing the latest press);
// - "Otwórz dane…" (Ctrl+O) and "Zapisz dane…" (Ctrl+S) beside "Rozwiązanie"
//   open and save the window's data in a data file (common/ui/data_window.h);
// - "Seria…" beside "Rozwiązanie", and Ctrl+R, open the window's series
//   window (common/ui/series_window.h: the window's handler pressed over a
//   range of one input; not modal, one per calculation window, closed with
//   it);
// - Ctrl+C copies the inputs and results as "caption<TAB>value" lines; so
//   does "Kopiuj wyniki" of the window's and the result labels' context menu,
//   and the results group's tooltip says so;
// - a result label that the latest press did not write (the "0" before the
//   first press, the results of a press that ended in a message or an error
//   before it wrote them, every result once the user edits an input or
//   clicks a radio button) is shown greyed with the tooltip "Wynik dla
//   poprzednich danych — naciśnij Ok" until a press writes it again;
// - the window opens with the cursor in its first editable edit box, its
//   text selected; a read-only edit box is no Tab stop;
// - the activation handler runs when the window is first shown and each
//   time a message box of the window closes (the window gets the focus back
//   from another window of the program), not after an error report;
// - a window a handler opens (OpenWindow) is a child of this one while it
//   is open, so that it takes input beside a modal calculation window, and
//   outlives it: when this window goes, the windows it opened pass to its
//   parent.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "common/calc.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace r717::ui {

class SeriesWindow;
class SolutionWindow;

class CalcWindow : public QDialog, public WindowAccess {
    Q_OBJECT
public:
    explicit CalcWindow(WindowSpec description, QWidget* parent = nullptr);
    // The window of the description `make` makes; each series of the
    // window computes on a description of its own from `make`, so that what
    // the handlers keep between presses (the cycle for the chart) stays the
    // window's. A window built from a description alone runs its series on
    // a copy of it, whose handlers share what they keep with the window.
    explicit CalcWindow(std::function<WindowSpec()> make, QWidget* parent = nullptr);
    ~CalcWindow() override;

    const WindowSpec& description() const { return spec_; }
    // One press of the computing button.
    void Compute();
    // One press of "Rozwiązanie": the same computation, recorded, then the
    // solution window shows it (also after a message or an error report).
    void ShowSolution();
    // The solution window, while it is open; else null.
    SolutionWindow* Solution() const;
    // "Seria…": shows the window's series window (made at the first press).
    void ShowSeries();
    // The series window, once made; else null.
    SeriesWindow* Series() const;
    // The inputs and results as "caption<TAB>value" lines, in screen order.
    QString ClipboardText() const;
    // The control of that object name; throws std::logic_error if none.
    QWidget* Control(const std::string& name) const;
    // The result label shows a value that does not belong to the inputs as
    // they stand (greyed, with its tooltip).
    bool IsResultStale(const std::string& name) const;
    // Runs `step` once the window has been shown for the first time and its
    // activation handler has run (at the next turn of the event loop), or
    // at once when it has been shown already.
    void RunWhenShown(std::function<void()> step);

    // WindowAccess
    const WindowSpec& Description() const override { return spec_; }
    std::string Text(const std::string& control) override;
    void SetText(const std::string& control, const std::string& text) override;
    bool IsChecked(const std::string& radio) override;
    void SetChecked(const std::string& radio, bool checked) override;
    void SetEnabled(const std::string& control, bool enabled) override;
    void SetReadOnly(const std::string& edit, bool readOnly) override;
    void ShowMessage(const std::string& text) override;
    char DecimalSeparator() override;
    using WindowAccess::IsChecked;
    using WindowAccess::SetChecked;
    using WindowAccess::SetReadOnly;
    using WindowAccess::SetText;
    using WindowAccess::Text;

protected:
    void SetPictureAny(const std::string& picture, std::any data) override;
    void OpenWindowAny(const std::string& opener, const std::type_info& type, std::any data) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The builder, by what it builds, in screen order. Each piece adds its
    // controls to the layouts of Layout and the tab order.
    struct Layout;
    void Build();
    void BuildHeadings(Layout& layout);
    QPushButton* BuildComputeButton(Layout& layout);
    QRadioButton* BuildChoice(Layout& layout, const ChoiceField& choice);
    void BuildInputs(Layout& layout);
    void BuildChoices(Layout& layout);
    void BuildNotes(Layout& layout);
    void BuildPictures(Layout& layout);
    void BuildResults(Layout& layout);
    void BuildExitButton(Layout& layout);  // with "Rozwiązanie" and "Seria…" beside it
    QPushButton* BuildSeriesButton();
    void RunHandler(const Handler& handler);
    void ApplyFontSize();
    void FitSize();
    void RunActivate();
    void FocusFirstInput();
    void CopyToClipboard();
    // Greys every result label: the inputs changed, or a press begins.
    void MarkResultsStale();
    void SetResultStale(QLabel* label, bool stale);

    WindowSpec spec_;
    bool shownOnce_ = false;
    bool pressing_ = false;  // the computing handler runs
    QAction* copyAction_ = nullptr;
    std::vector<QPointer<QWidget>> opened_;  // windows the handlers opened
    QPointer<SolutionWindow> solution_;
    std::function<void()> whenShown_;
    std::function<WindowSpec()> make_;  // null: built from a description alone
    QPointer<SeriesWindow> series_;
};

// Shows a window modally and destroys it when its modal loop ends, whatever
// ends it.
void ExecAndDestroy(std::unique_ptr<QDialog> window);

}  // namespace r717::ui
