/*
 * Lets the user choose a kind of property table, a range and a source, then shows the computed
 * rows and exports them as text. The radio buttons and edit boxes hold the only input state: a
 * change of choice refreshes captions, enabled fields and hint, and the inputs are gathered into
 * one request when a computation is asked for. The result lives in the table model together with
 * the decimal separator it was made with, and the view, the clipboard text and the CSV all read it
 * from there. A failed computation empties the model, so the copy and save buttons are enabled
 * just while there is a table.
 */
#include "velmira/ui/tables_window.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QVBoxLayout>
#include <set>
#include <vector>

#include "ammonia/reference_model.h"
#include "common/ui/app.h"
#include "common/ui/save_file.h"
#include "velmira/vapour_model.h"

namespace r717::ui {

namespace {

// The default texts of a table kind, written with "." (shown with the
// locale's separator): pressure, from, to, step.
struct Defaults {
    const char* pressure;
    const char* from;
    const char* to;
    const char* step;
};
// Superheated leaves the switch by break and takes the return after it, which also gives the
// function a value for a kind outside the enumeration. The saturation kinds carry a pressure text
// too, although their pressure box is disabled.
Defaults DefaultsOf(velmira::TableKind kind) {
    switch (kind) {
        case velmira::TableKind::SaturationByTemperature:
            return {"1", "-40", "40", "5"};
        case velmira::TableKind::SaturationByPressure:
            return {"1", "0.5", "15", "0.5"};
        case velmira::TableKind::Superheated:
            break;
        case velmira::TableKind::Subcooled:
            // All liquid: the saturation temperature at 20 bar is 49,4 °C.
            return {"20", "-50", "40", "10"};
    }
    return {"1", "-30", "150", "10"};
}


}  // namespace

// The table as the view shows it: each cell's text made when it is drawn,
// the header with the unit on its second line.
class PropertyTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // The reset calls must enclose the change of table_, because the row and column counts change
    // with it and an attached view would otherwise keep indexes and a selection belonging to the
    // old table. nullopt empties the view.
    void Set(std::optional<velmira::PropertyTable> table, char sep) {
        beginResetModel();
        table_ = std::move(table);
        sep_ = sep;
        endResetModel();
    }
    // Points into table_, so the pointer must not be kept across a call of Set; null stands for no
    // table.
    const velmira::PropertyTable* Table() const { return table_ ? &*table_ : nullptr; }
    char Separator() const { return sep_; }

    // A valid parent means a cell, and cells of a flat table have no children, hence 0; the same
    // test guards columnCount.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !table_ ? 0 : table_->rows;
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() || !table_ ? 0 : table_->Columns();
    }
    // Called by the view for many roles per cell; roles other than text and alignment get an empty
    // QVariant, which leaves the view's default look. The column index is used unchecked and
    // relies on columnCount having bounded it.
    QVariant data(const QModelIndex& index, int role) const override {
        if (!table_ || !index.isValid()) return {};
        const auto& column = table_->columns[static_cast<std::size_t>(index.column())];
        if (role == Qt::DisplayRole) return Q(velmira::CellText(*table_, index.row(), index.column(), sep_));
        // Text columns align left and numbers right, so that the digits of a numeric column stand
        // under each other.
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(column.text ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (!table_ || role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
        // Sections count from 0, so the first row is labelled 1.
        if (orientation == Qt::Vertical) return section + 1;
        const auto& column = table_->columns[static_cast<std::size_t>(section)];
        // A caption p with the unit bar becomes p, a line break and [bar]; a column without a unit
        // gets no empty brackets.
        return column.unit.empty() ? Q(column.caption) : Q(column.caption) + "\n[" + Q(column.unit) + "]";
    }

private:
    // Empty until the first successful computation and again after a failed one.
    std::optional<velmira::PropertyTable> table_;
    // The separator in force when the table was made. Copying and saving read it from here, so
    // their numbers match the cells on screen.
    char sep_ = '.';
};

TablesWindow::TablesWindow(const ammonia::SatProperties& properties, QWidget* parent)
    : QDialog(parent), properties_(properties) {
    setObjectName("TablesWindow");
    setWindowTitle("Tablice");
    ApplyWindowLook(this);
    // setWindowFlags replaces the whole set, so Qt::Window has to be listed again beside the title
    // bar buttons. It is called before the window is shown, because changing the flags of a
    // visible widget hides it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setModal(false);

    auto* root = new QVBoxLayout(this);
    auto* upper = new QHBoxLayout;
    root->addLayout(upper);

    // What is tabulated.
    auto* kindBox = new QGroupBox("Tablica", this);
    auto* kindLayout = new QVBoxLayout(kindBox);
    auto radio = [this](const char* name, const char* caption) {
        auto* button = new QRadioButton(QString::fromUtf8(caption), this);
        button->setObjectName(name);
        return button;
    };
    saturated_ = radio("Saturated", "Stan nasycenia");
    byTemperature_ = radio("ByTemperature", "według temperatury");
    byPressure_ = radio("ByPressure", "według ciśnienia");
    superheated_ = radio("Superheated", "Para przegrzana (przy stałym ciśnieniu)");
    subcooled_ = radio("Subcooled", "Ciecz przechłodzona (przy stałym ciśnieniu)");
    subcooled_->setToolTip(QString::fromUtf8("Ciecz sprężona na równaniu referencyjnym (Gao i in. 2023) z "
                                             "lepkością i przewodzeniem ciepła z korelacji referencyjnych"));
    // models_ and modelButtons_ share the index of ModelOptions, and ChosenModel depends on that.
    // Both arrays have two entries and later code dereferences both buttons, so the option list
    // must have exactly two; another option needs wider arrays and a change to the pairs grouped
    // below.
    for (std::size_t i = 0; i < velmira::ModelOptions().size(); ++i) {
        models_[i] = velmira::ModelOptions()[i].make(properties_);
        modelButtons_[i] = radio(velmira::ModelOptions()[i].objectName, models_[i]->Caption());
    }
    auto indented = [](QWidget* widget) {
        auto* row = new QHBoxLayout;
        row->addSpacing(20);
        row->addWidget(widget);
        return row;
    };
    kindLayout->addWidget(saturated_);
    kindLayout->addLayout(indented(byTemperature_));
    kindLayout->addLayout(indented(byPressure_));
    kindLayout->addWidget(superheated_);
    for (QRadioButton* model : modelButtons_) kindLayout->addLayout(indented(model));
    kindLayout->addWidget(subcooled_);
    kindLayout->addStretch();
    // The source of the saturation table's transport columns.
    auto* transportBox = new QGroupBox(QString::fromUtf8("Własności transportowe"), this);
    transportBox->setObjectName("TransportBox");
    auto* transportLayout = new QVBoxLayout(transportBox);
    transportTables_ = radio("TransportTables", "tablice programu");
    transportReference_ = radio("TransportReference", "korelacje referencyjne");
    transportTables_->setToolTip(QString::fromUtf8("Wartości tablic programu (jak w oknie własności transportowych)"));
    transportReference_->setToolTip(
        QString::fromUtf8("Lepkość i przewodzenie ciepła z korelacji referencyjnych (Monogenidou, Assael, Huber "
                          "2018), cp, cv i w z równania referencyjnego, w jego stanach nasycenia"));
    transportLayout->addWidget(transportTables_);
    transportLayout->addWidget(transportReference_);
    transportLayout->addStretch();
    {
        // Radio buttons under one parent exclude each other by default, and the first box holds
        // three independent choices. Explicit groups keep them apart: without them, choosing a
        // pressure-based table would uncheck the saturation choice itself.
        auto* kinds = new QButtonGroup(this);
        for (QRadioButton* kind : {saturated_, superheated_, subcooled_}) kinds->addButton(kind);
        saturated_->setChecked(true);
    }
    // The first of each pair becomes the default. This happens before the toggled signals are
    // connected, so UpdateFields cannot run while the edit boxes and labels are still null.
    for (auto pair : {std::pair{byTemperature_, byPressure_}, std::pair{modelButtons_[0], modelButtons_[1]},
                      std::pair{transportTables_, transportReference_}}) {
        auto* group = new QButtonGroup(this);
        group->addButton(pair.first);
        group->addButton(pair.second);
        pair.first->setChecked(true);
    }
    upper->addWidget(kindBox);
    upper->addWidget(transportBox);

    // The range.
    auto* rangeBox = new QGroupBox("Zakres", this);
    auto* rangeLayout = new QVBoxLayout(rangeBox);
    auto* form = new QFormLayout;
    rangeLayout->addLayout(form);
    // Builds one row of the form and hands the label back through the reference parameter, since
    // UpdateFields rewrites its caption later. The label's object name is derived from the box's:
    // PressureEdit gives PressureLabel.
    auto edit = [this, form](const char* name, QLabel*& label) {
        auto* box = new QLineEdit(this);
        box->setObjectName(name);
        label = new QLabel(this);
        label->setObjectName(QString(name).replace("Edit", "Label"));
        label->setBuddy(box);
        form->addRow(label, box);
        connect(box, &QLineEdit::returnPressed, this, &TablesWindow::Compute);
        return box;
    };
    pressure_ = edit("PressureEdit", pressureLabel_);
    from_ = edit("FromEdit", fromLabel_);
    to_ = edit("ToEdit", toLabel_);
    step_ = edit("StepEdit", stepLabel_);
    rangeHint_ = new QLabel(this);
    rangeHint_->setObjectName("RangeHint");
    rangeHint_->setWordWrap(true);
    MakeWarning(rangeHint_);
    rangeLayout->addWidget(rangeHint_);
    rangeLayout->addStretch();
    upper->addWidget(rangeBox, 1);

    // The buttons.
    auto* buttons = new QVBoxLayout;
    auto button = [this, buttons](const char* name, const char* caption) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(name);
        // Push buttons in a QDialog are auto-default, so Enter in an edit box would also click one
        // of them. With this off, Enter reaches Compute only through returnPressed.
        b->setAutoDefault(false);
        b->setMinimumWidth(100);
        buttons->addWidget(b);
        return b;
    };
    QPushButton* compute = button("ComputeButton", "Oblicz");
    copy_ = button("CopyButton", "Kopiuj");
    copy_->setToolTip(QString::fromUtf8("Kopiuje zaznaczone komórki (bez zaznaczenia: całą tablicę) z nagłówkiem "
                                        "do schowka — Ctrl+C"));
    save_ = button("SaveCsvButton", "Zapisz CSV…");
    buttons->addStretch();
    QPushButton* close = button("CloseButton", "Zamknij");
    connect(compute, &QPushButton::clicked, this, &TablesWindow::Compute);
    connect(copy_, &QPushButton::clicked, this, &TablesWindow::CopyToClipboard);
    connect(save_, &QPushButton::clicked, this, &TablesWindow::SaveCsvWithDialog);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    upper->addLayout(buttons);

    // The table.
    model_ = new PropertyTableModel(this);
    view_ = new QTableView(this);
    view_->setObjectName("TableView");
    view_->setModel(model_);
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setAlternatingRowColors(true);
    // Row height follows the font: a font height of 16 pixels gives rows of 22.
    view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
    // TextWordWrap is a text flag and not an alignment, hence the explicit conversion; the header
    // captions carry the unit on a second line.
    view_->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    view_->installEventFilter(this);
    // Ctrl+C anywhere in the window but an edit box, which copies its own text.
    auto* copyKey = new QAction(this);
    copyKey->setShortcut(QKeySequence::Copy);
    connect(copyKey, &QAction::triggered, this, &TablesWindow::CopyToClipboard);
    addAction(copyKey);
    root->addWidget(view_, 1);
    rowCount_ = new QLabel(this);
    rowCount_->setObjectName("RowCount");
    root->addWidget(rowCount_);

    // A change of choice emits toggled twice, once for the button going off and once for the one
    // going on. Acting only on the latter updates the fields once, and the default texts replace
    // whatever was typed.
    for (QRadioButton* kind : {saturated_, superheated_, subcooled_, byTemperature_, byPressure_})
        connect(kind, &QRadioButton::toggled, this, [this](bool on) {
            if (on) UpdateFields(true);
        });
    // Another vapour model changes only the hint, so the typed range stays. The transport buttons
    // need no connection because Input reads them when a table is computed.
    for (QRadioButton* model : modelButtons_)
        connect(model, &QRadioButton::toggled, this, [this](bool on) {
            if (on) UpdateFields(false);
        });
    // Both calls need every widget and model created above, so they stay at the end of the
    // construction.
    UpdateFields(true);
    ClearTable();
    resize(980, 620);
}

// The widgets and the table model are children of the window and are deleted by Qt; properties_ is
// only a reference and is left alone.
TablesWindow::~TablesWindow() = default;

// Also called for saturation tables, where it yields the checked vapour model for the hint; Input
// therefore does not use it for them.
ammonia::VapourModelPtr TablesWindow::ChosenModel() const {
    // The subcooled table is the reference equation's.
    if (subcooled_->isChecked()) return ammonia::ReferenceModel();
    for (std::size_t i = 0; i < modelButtons_.size(); ++i)
        if (modelButtons_[i]->isChecked()) return models_[i];
    // One button of the group is checked from construction on, so this line mainly completes the
    // function.
    return models_[0];
}

// The temperature or pressure choice counts only when neither single-pressure kind is checked. Its
// buttons keep their state while disabled, so returning to saturation restores the earlier choice.
velmira::TableKind TablesWindow::Kind() const {
    if (superheated_->isChecked()) return velmira::TableKind::Superheated;
    if (subcooled_->isChecked()) return velmira::TableKind::Subcooled;
    return byPressure_->isChecked() ? velmira::TableKind::SaturationByPressure
                                    : velmira::TableKind::SaturationByTemperature;
}

// Leaves the table on screen untouched: new choices take effect at the next Compute. Disabled
// boxes keep their text.
void TablesWindow::UpdateFields(bool defaults) {
    const velmira::TableKind kind = Kind();
    const bool superheated = kind == velmira::TableKind::Superheated;
    const bool atPressure = superheated || kind == velmira::TableKind::Subcooled;
    const char sep = DecimalSeparator();
    byTemperature_->setEnabled(!atPressure);
    byPressure_->setEnabled(!atPressure);
    transportTables_->setEnabled(!atPressure);
    transportReference_->setEnabled(!atPressure);
    for (QRadioButton* model : modelButtons_) model->setEnabled(superheated);
    pressure_->setEnabled(atPressure);
    pressureLabel_->setEnabled(atPressure);
    auto caption = [kind](velmira::TableField field) { return Q(velmira::FieldCaption(kind, field)) + ":"; };
    pressureLabel_->setText(caption(velmira::TableField::Pressure));
    fromLabel_->setText(caption(velmira::TableField::From));
    toLabel_->setText(caption(velmira::TableField::To));
    stepLabel_->setText(caption(velmira::TableField::Step));
    rangeHint_->setText(Q(velmira::RangeHint(kind, ChosenModel().get(), sep)));
    if (defaults) {
        const Defaults d = DefaultsOf(kind);
        // The defaults are written with a point, so 0.5 appears as 0,5 where the separator is a
        // comma.
        pressure_->setText(WithSeparator(d.pressure, sep));
        from_->setText(WithSeparator(d.from, sep));
        to_->setText(WithSeparator(d.to, sep));
        step_->setText(WithSeparator(d.step, sep));
    }
}

// Passes the texts on unparsed; MakePropertyTable, called with the separator, turns them down by
// throwing TableInputError. Pressure and transport source are filled in for every kind, even when
// their controls are disabled.
velmira::TableInput TablesWindow::Input() const {
    velmira::TableInput input;
    input.kind = Kind();
    // A saturation table takes its reference transport columns from the
    // reference equation and correlations.
    input.model = Kind() == velmira::TableKind::Superheated || Kind() == velmira::TableKind::Subcooled
                      ? ChosenModel()
                      : ammonia::ReferenceModel();
    input.transport = transportReference_->isChecked() ? velmira::TransportSource::Reference
                                                        : velmira::TransportSource::Tables;
    input.from = from_->text().toStdString();
    input.to = to_->text().toStdString();
    input.step = step_->text().toStdString();
    input.pressure = pressure_->text().toStdString();
    return input;
}

// Emptying the model and disabling both export buttons belong together, as does the reverse in
// Compute.
void TablesWindow::ClearTable() {
    model_->Set(std::nullopt, DecimalSeparator());
    rowCount_->setText(QString::fromUtf8("Brak tablicy — wpisz zakres i naciśnij „Oblicz”."));
    copy_->setEnabled(false);
    save_->setEnabled(false);
}

// The refusal is caught inside the callable, so RunReported sees a normal return and the message
// is shown here, after the old table has gone. That is why a missing table is tested besides ran:
// a refused input has ran true and table empty. When ran is false without a refusal, no message is
// shown from here.
bool TablesWindow::Compute() {
    // Read once, so the inputs are interpreted and the cells written with the same separator.
    const char sep = DecimalSeparator();
    std::optional<velmira::PropertyTable> table;
    QString refused;
    const bool ran = RunReported(this, [&] {
        try {
            table = velmira::MakePropertyTable(Input(), properties_, sep);
        } catch (const velmira::TableInputError& e) {
            refused = Q(e.what());
        }
    });
    if (!ran || !table) {
        ClearTable();
        if (!refused.isEmpty()) ShowMessage(this, refused);
        return false;
    }
    // Copied first, because the table is moved into the model on the next line.
    const int rows = table->rows;
    model_->Set(std::move(table), sep);
    // Measures the new cells, so it has to follow Set.
    view_->resizeColumnsToContents();
    rowCount_->setText(QString::fromUtf8("Wierszy: %1").arg(rows));
    copy_->setEnabled(true);
    save_->setEnabled(true);
    return true;
}

const velmira::PropertyTable* TablesWindow::Table() const { return model_->Table(); }

// The sets drop duplicates and sort, so the copy follows table order whatever the order of
// clicking. The result is every crossing of the rows and columns touched: selecting row 0, column
// 1 and row 2, column 3 copies four cells, rows 0 and 2 by columns 1 and 3. With no selection both
// lists go out empty, which stands for the whole table.
QString TablesWindow::CopyText() const {
    const velmira::PropertyTable* table = Table();
    if (!table) return {};
    std::set<int> rows, columns;
    for (const QModelIndex& index : view_->selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
        columns.insert(index.column());
    }
    return Q(velmira::TsvText(*table, {rows.begin(), rows.end()}, {columns.begin(), columns.end()},
                             model_->Separator()));
}

void TablesWindow::CopyToClipboard() {
    // The shortcut action stays active without a table, so this test keeps the clipboard from
    // being overwritten with empty text.
    if (Table()) QApplication::clipboard()->setText(CopyText());
}

bool TablesWindow::SaveCsv(const QString& path) {
    const velmira::PropertyTable* table = Table();
    if (!table) return false;
    // The whole text is built before any file is touched and ignores the selection, unlike
    // CopyText.
    const std::string text = velmira::CsvText(*table, model_->Separator());
    return SaveWholeOrShow(this, path, [&](QIODevice& file) {
        // write returns the number of bytes taken, or -1 on an error; anything but the full size
        // reports failure to SaveWholeOrShow.
        return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
    });
}

// Both saturation kinds share one file name. filePath only joins folder and name and does not look
// at the disk.
QString TablesWindow::ProposedCsvPath() const {
    const char* name = Kind() == velmira::TableKind::Superheated ? "tablica_pary_przegrzanej.csv"
                       : Kind() == velmira::TableKind::Subcooled ? "tablica_cieczy_przechlodzonej.csv"
                                                                  : "tablica_stanu_nasycenia.csv";
    return QDir(DocumentsFolder()).filePath(name);
}

void TablesWindow::SaveCsvWithDialog() {
    if (!Table()) return;
    const QString path = QFileDialog::getSaveFileName(this, QString::fromUtf8("Zapisz tablicę jako CSV"),
                                                      ProposedCsvPath(),
                                                      QString::fromUtf8("Pliki CSV (*.csv);;Wszystkie pliki (*)"));
    // The path is empty when the dialog was cancelled.
    if (!path.isEmpty()) SaveCsv(path);
}

// Qt offers a key first as ShortcutOverride. Accepting it there makes the key arrive as an
// ordinary KeyPress in place of triggering the window's copy action. The KeyPress then copies and
// returns true, which stops the view from doing its own copy; the override returns false and
// travels on. Other keys and other widgets go to the base class.
bool TablesWindow::eventFilter(QObject* watched, QEvent* event) {
    // Ctrl+C in the table copies the selection with the header, not only
    // the current cell as the view would.
    if (watched == view_ && (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)) {
        // Both event types tested above are delivered as QKeyEvent, which makes the cast valid.
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            if (event->type() == QEvent::KeyPress) CopyToClipboard();
            event->accept();
            return event->type() == QEvent::KeyPress;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace r717::ui
