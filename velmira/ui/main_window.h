// The property-tables program's main window: five large buttons, each
// opening its calculation window modally, a sixth opening the log p–h
// chart, a seventh "Tablice" showing the property tables window,
// "Informacje", "Opis", "Pomoc" (also F1) and "Wyjście"; "Otwórz dane…"
// (also Ctrl+O) at the top opens the window a data file names, filled in.
// It owns the program's saturation tables and their property
// functions for the whole run and hands them to the windows it opens.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "ammonia/sat_properties.h"

class QDialog;

namespace r717::ui {

class AboutBox;
class ChartWindow;
class DescriptionWindow;
class TablesWindow;
class HelpWindow;

class VelmiraMainWindow : public QWidget {
    Q_OBJECT
public:
    // Checks for info.txt in the working directory, loads the four
    // saturation tables from it (a load error is reported and the window
    // opens all the same), then creates the description window and the
    // About box, both hidden. Without info.txt the application ends as soon
    // as its event loop runs, without a message.
    explicit VelmiraMainWindow(QWidget* parent = nullptr);
    ~VelmiraMainWindow() override;

    // Large button 1 … 5: creates its window, runs it modally and destroys
    // it when its modal loop ends. A button whose window is not available
    // opens nothing.
    void OpenWindow(int button);
    // Opens the data file at `path`: the window it names, filled in and
    // computed, modally; a bad file is reported (common/ui/data_window.h).
    void OpenData(const QString& path);
    // The sixth large button (Button8): a new log p–h chart window,
    // modeless; any number may be open.
    ChartWindow* OpenChart();
    // Rows of large buttons, above the row of small buttons: the
    // calculation windows, the chart and the tables.
    static constexpr int kLargeButtonRows = 7;
    // Shows the About box or the description window modelessly (the one and
    // only of each), in front.
    void OpenAbout();
    void OpenDescription();
    // "Tablice": shows the property tables window modelessly, in front; the
    // one and only, created at the first press and kept with what it shows.
    void OpenTables();
    // Shows the help (the windows, how a calculation window is used, the
    // data sources) beside the main window, not modally; one at a time.
    void OpenHelp();
    // The help window while it is open, else null.
    HelpWindow* Help() const;

    const ammonia::SatProperties& Properties() const { return properties_; }
    QDialog* About() const;
    QDialog* Description() const;
    // The tables window, or null before the first press of "Tablice".
    TablesWindow* Tables() const { return tables_; }

    // True when info.txt was missing: the program ends without showing anything.
    bool endsAtStart() const { return endsAtStart_; }

protected:
    // Closing the main window ends the program.
    void closeEvent(QCloseEvent* event) override;
    // F1 opens the help.
    void keyPressEvent(QKeyEvent* event) override;

private:
    ammonia::SatProperties properties_;
    DescriptionWindow* description_ = nullptr;
    AboutBox* about_ = nullptr;
    TablesWindow* tables_ = nullptr;
    bool endsAtStart_ = false;
    QPointer<HelpWindow> help_;
};

}  // namespace r717::ui
