// "Seria obliczeń — <caption>": a series of presses of a calculation window
// (common/series.h), opened by its "Seria…" button. Not modal; it belongs
// to its calculation window (a child of it: it stays open beside it and
// closes with it).
//
// - What to vary: one of the window's inputs (SeriesInput, by the captions
//   of its edit boxes top to bottom), "Od", "Do" and "Krok" or "Liczba
//   punktów" (pre-filled from the field's text in the window), optionally a
//   second input with up to 10 values apart by ";" (FamilyInput,
//   FamilyValues), one curve each. The other inputs and the radio buttons
//   are held as they stand in the window when "Oblicz" is pressed and are
//   listed read-only ("Stałe dane").
// - "Oblicz" runs the window's own handler once per row, in slices on the
//   GUI thread: the window stays responsive; a series that takes longer
//   than 0,3 s shows its progress and "Przerwij", which stops it at the
//   end of the current slice (the rows computed stay).
// - The table: the varied input(s), every result of the window as its
//   labels show it, "Uwagi" with the messages, error reports and warnings
//   of the row's press (never a message box per row). "Kopiuj" puts it on
//   the clipboard tab-separated with the header and the values held fixed,
//   Ctrl+C in the table the selected cells with the header; "Zapisz CSV…"
//   writes it as the tables window does. A double click on a row opens
//   that row's worked solution.
// - The plot (Qt Charts): the result chosen in SeriesResult against the
//   varied input, one curve per value of the second input, broken where a
//   row has no result; the cursor's read-out below it (the nearest point's
//   texts, else the coordinates); "PNG…", "SVG…", "PDF…" and "Kopiuj
//   obraz", each with the values held fixed below the plot.
// - "Zapisz dane…" (SaveDataButton) writes the calculation window's data
//   file with the series' settings in a section [series] (the varied field,
//   its range and step or number of points, the second field and its
//   values, the plotted result); "Otwórz dane…" (OpenDataButton) opens a
//   data file in the calculation window, and a file with a [series] section
//   sets the series and runs it (common/ui/data_window.h).
#pragma once

#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "common/data_file.h"
#include "common/series.h"

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QLineSeries;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableView;
class QValueAxis;
class QPainter;

namespace r717::ui {

class CalcWindow;
class SeriesPlotView;
class SeriesTableModel;
class SolutionWindow;

class SeriesWindow : public QDialog {
    Q_OBJECT
public:
    // The length of one slice of a series; a stop takes effect at its end.
    static constexpr std::chrono::milliseconds kSlice{20};
    // A series still running after this long shows its progress.
    static constexpr std::chrono::milliseconds kProgressAfter{300};

    // `window`: the calculation window the series belongs to (its parent);
    // `make`: a fresh description of it for each series (null: the
    // window's own description, whose handlers then share what they keep
    // between presses with the window).
    SeriesWindow(CalcWindow* window, std::function<WindowSpec()> make);
    ~SeriesWindow() override;

    // "Oblicz": checks the series' fields (a refused field is one message)
    // and starts the series; false when it was refused or could not start.
    bool Start();
    // "Przerwij".
    void Stop();
    bool Running() const { return running_; }
    // The series shown (null before the first one).
    const SeriesRun* Run() const { return run_.get(); }
    // The longest slice of the latest series (tests).
    std::chrono::steady_clock::duration LongestSlice() const { return longestSlice_; }

    // The plotted result (an index of the window's results).
    std::size_t PlottedResult() const;
    // What the plot shows: its curves (the last series' points of the
    // plotted result), redrawn after each series and each choice of result.
    // A segment is drawn through all its points, or, with more points than
    // the plot is wide in pixels, through those that cover the same pixels
    // (in each strip of three pixels the first, lowest, highest and last).
    const std::vector<SeriesCurve>& Curves() const { return curves_; }
    void Replot();
    // The chart's lines, by curve and segment of Curves().
    const std::vector<std::vector<QLineSeries*>>& Lines() const { return drawn_; }
    // The read-out of the cursor at a point of the plot's widget.
    QString CursorText(QPointF position) const;

    QString CopyText() const;       // "Kopiuj"
    QString SelectionText() const;  // Ctrl+C in the table
    bool SaveCsv(const QString& path);
    bool SavePng(const QString& path);
    bool SaveSvg(const QString& path);
    bool SavePdf(const QString& path);
    QImage PlotImage(double scale) const;
    void CopyImage();
    // The series' settings as a data file keeps them (section [series]).
    DataSection DataSettings() const;
    // Sets the series from a [series] section that CheckSeriesSettings
    // accepted (its numbers written with `separator`) and runs it.
    void ApplyDataSettings(const DataSection& settings, char separator);
    // The worked solution of a row, in the series' solution window.
    void ShowRowSolution(int row);
    SolutionWindow* Solution() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void FillRange();         // from the varied field's text in the window
    void FillFamilyValues();  // from the second field's text in the window
    void ChangeStepKind();
    void ShowHeld();
    void Slice();
    void Finish(bool stopped);
    void ShowCount();
    void FillResultChoice();
    // A saved plot: the chart as the window shows it, with the values held
    // fixed below it, on a page of PlotPage() (pixels of the screen).
    QSizeF PlotPage() const;
    QString FooterText() const;
    void PaintPlot(QPainter& painter) const;
    QString HeldText() const;
    QString ProposedPath(const char* extension) const;
    QString AskPath(const QString& title, const char* extension, const QString& filter);

    QPointer<CalcWindow> window_;
    std::function<WindowSpec()> make_;
    std::unique_ptr<SeriesRun> run_;
    bool running_ = false;
    QElapsedTimer elapsed_;
    std::chrono::steady_clock::duration longestSlice_{};
    std::vector<SeriesCurve> curves_;
    int stepKind_ = 0;  // 0: "Krok", 1: "Liczba punktów"

    QComboBox* input_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QComboBox* stepKindBox_ = nullptr;
    QLineEdit* step_ = nullptr;
    QComboBox* family_ = nullptr;
    QLineEdit* familyValues_ = nullptr;
    QLabel* held_ = nullptr;
    QPushButton* runButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QPushButton* stop_ = nullptr;
    QLabel* count_ = nullptr;
    QTableView* table_ = nullptr;
    SeriesTableModel* model_ = nullptr;
    QComboBox* result_ = nullptr;
    SeriesPlotView* plot_ = nullptr;
    QChart* chart_ = nullptr;
    QValueAxis* axisX_ = nullptr;
    QValueAxis* axisY_ = nullptr;
    QLabel* cursor_ = nullptr;
    // The chart's lines, by curve and segment, and the curves' names they
    // were made for.
    std::vector<std::vector<QLineSeries*>> drawn_;
    QStringList drawnNames_;
    QPointer<SolutionWindow> solution_;
};

// The name of the data files' section of a series.
inline constexpr const char* kSeriesSection = "series";
// Checks a [series] section against the window's description: the fields
// it names are the window's, the kind of step and the plotted result are
// known. Throws DataFileError (the numbers get their usual checks when the
// series runs).
void CheckSeriesSettings(const WindowSpec& window, const DataSection& settings);

}  // namespace r717::ui
