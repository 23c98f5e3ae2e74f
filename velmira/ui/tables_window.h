// The property tables window "Tablice": saturated ammonia over a range of
// temperatures or pressures (its transport columns from the program's
// tables or, to compare, from the reference correlations), superheated
// vapour at one pressure over a range of temperatures (the program's vapour
// model or the reference equation) and compressed liquid at one pressure
// (the reference equation), shown in a table that copies to the clipboard and saves as CSV in the
// locale's number format. The rows come from velmira/property_table.h; this
// window only reads the inputs and shows them.
//
// Modeless and resizable; the main window keeps one and shows it in front.
// A press of "Oblicz" (Enter in an edit box) replaces the table; an input
// that cannot be tabulated shows a message naming the field and clears the
// table. "Kopiuj" and Ctrl+C put the selected cells (every cell when none is
// selected) on the clipboard as tab-separated lines with the header;
// "Zapisz CSV…" asks for a file name in the documents folder and writes
// the whole table.
#pragma once

#include <QDialog>
#include <QString>
#include <array>
#include <optional>

#include "ammonia/sat_properties.h"
#include "velmira/property_table.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace r717::ui {

class PropertyTableModel;

class TablesWindow : public QDialog {
    Q_OBJECT
public:
    // The properties must outlive the window.
    explicit TablesWindow(const ammonia::SatProperties& properties, QWidget* parent = nullptr);
    ~TablesWindow() override;

    // One press of "Oblicz": true when it gave a table.
    bool Compute();
    // The table shown, if any.
    const velmira::PropertyTable* Table() const;
    // The selection (the rows and columns that hold a selected cell), or
    // every cell when nothing is selected, with the header, as the clipboard
    // receives it; empty without a table.
    QString CopyText() const;
    void CopyToClipboard();
    // Writes the whole table as CSV to the path through QSaveFile; a failure
    // leaves no file (and an existing one unchanged) and shows a Polish
    // message. Returns true when the file was written.
    bool SaveCsv(const QString& path);
    // The save dialog, then SaveCsv.
    void SaveCsvWithDialog();
    // The name the save dialog proposes: in the user's documents folder (in
    // the home folder when there is none).
    QString ProposedCsvPath() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    velmira::TableInput Input() const;
    velmira::TableKind Kind() const;
    ammonia::VapourModelPtr ChosenModel() const;
    // Captions, enabled fields and the range hint of the current choices;
    // `defaults` also writes the default texts of the table kind.
    void UpdateFields(bool defaults);
    void ClearTable();

    const ammonia::SatProperties& properties_;
    PropertyTableModel* model_ = nullptr;
    QTableView* view_ = nullptr;
    QRadioButton* saturated_ = nullptr;
    QRadioButton* superheated_ = nullptr;
    QRadioButton* subcooled_ = nullptr;
    // The source of a saturation table's transport columns.
    QRadioButton* transportTables_ = nullptr;
    QRadioButton* transportReference_ = nullptr;
    QRadioButton* byTemperature_ = nullptr;
    QRadioButton* byPressure_ = nullptr;
    // The vapour models in the order of their choices (velmira::ModelOptions).
    std::array<ammonia::VapourModelPtr, 2> models_;
    std::array<QRadioButton*, 2> modelButtons_{};
    QLineEdit* pressure_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* step_ = nullptr;
    QLabel* pressureLabel_ = nullptr;
    QLabel* fromLabel_ = nullptr;
    QLabel* toLabel_ = nullptr;
    QLabel* stepLabel_ = nullptr;
    QLabel* rangeHint_ = nullptr;
    QLabel* rowCount_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* save_ = nullptr;
};

}  // namespace r717::ui
