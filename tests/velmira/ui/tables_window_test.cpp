// The property tables window "Tablice" on the screen: opened by the main
// window, its choices, the clipboard text, the CSV file read back in both
// locales and a file that cannot be written.
#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cmath>
#include <string>
#include <tuple>

#include "common/number_text.h"
#include "common/ui/app.h"
#include "velmira/property_table.h"
#include "velmira/ui/main_window.h"
#include "velmira/ui/tables_window.h"
#include "tests/support/ui_fixture.h"
#include "tests/velmira/velmira_support.h"

namespace r717::test {
namespace {

class TablesWindowTest : public UiTest {
protected:
    TablesWindowTest() { ui::SetApplicationTitle("VELMIRA"); }

    static QTableView* View(QWidget* window) { return window->findChild<QTableView*>("TableView"); }
};

TEST_F(TablesWindowTest, Button9OpensOneModelessTablesWindow) {
    WorkingDirectory cwd;
    cwd.CopyDataFiles();
    cwd.Write("info.txt", "x\n");
    ui::VelmiraMainWindow main;
    main.show();
    EXPECT_EQ(main.Tables(), nullptr);
    Click(&main, "Button9");
    ui::TablesWindow* tables = main.Tables();
    ASSERT_TRUE(tables);
    EXPECT_EQ(tables->objectName(), "TablesWindow");
    EXPECT_EQ(tables->windowTitle(), "Tablice");
    EXPECT_TRUE(tables->isVisible());
    EXPECT_FALSE(tables->isModal());
    for (const char* name : {"Saturated", "Superheated", "Subcooled", "ByTemperature", "ByPressure", "ModelProgram",
                             "ModelReference", "TransportTables", "TransportReference", "PressureEdit", "FromEdit", "ToEdit", "StepEdit", "ComputeButton",
                             "CopyButton", "SaveCsvButton", "TableView"})
        EXPECT_TRUE(Find(tables, name)) << name;
    // It opens with the table of its default range, from the main
    // window's properties.
    ASSERT_TRUE(tables->Table());
    EXPECT_EQ(tables->Table()->rows, 17);  // -40 … 40 °C by 5 K
    Click(tables, "ComputeButton");
    ASSERT_TRUE(tables->Table());
    EXPECT_EQ(tables->Table()->rows, 17);  // -40 … 40 °C by 5 K
    // A second press shows the same window, with its table.
    tables->hide();
    Click(&main, "Button9");
    EXPECT_EQ(main.Tables(), tables);
    EXPECT_TRUE(tables->isVisible());
    EXPECT_TRUE(tables->Table());
    EXPECT_EQ(main.findChildren<ui::TablesWindow*>().size(), 1);
    EXPECT_TRUE(watchdog.Take().empty());
    ExpectNoClippedText(tables);
}

TEST_F(TablesWindowTest, ChoicesSetTheFieldsAndTheTable) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    ui::TablesWindow w(DataProperties());
    w.show();
    EXPECT_TRUE(qobject_cast<QRadioButton*>(Find(&w, "Saturated"))->isChecked());
    EXPECT_TRUE(qobject_cast<QRadioButton*>(Find(&w, "ModelProgram"))->isChecked());
    EXPECT_FALSE(Find(&w, "PressureEdit")->isEnabled());
    EXPECT_FALSE(Find(&w, "ModelReference")->isEnabled());
    EXPECT_EQ(Text(&w, "FromLabel"), "Od [°C]:");

    Click(&w, "ByPressure");
    EXPECT_EQ(Text(&w, "StepLabel"), "Krok [bar]:");
    EXPECT_EQ(Text(&w, "StepEdit"), "0,5");
    ASSERT_TRUE(w.Compute());
    EXPECT_EQ(w.Table()->columns[0].caption, "Ciśnienie nasycenia");
    EXPECT_EQ(View(&w)->model()->data(View(&w)->model()->index(0, 0)).toString(), "0,500");

    Click(&w, "Superheated");
    EXPECT_TRUE(Find(&w, "PressureEdit")->isEnabled());
    EXPECT_FALSE(Find(&w, "ByPressure")->isEnabled());
    EXPECT_EQ(Text(&w, "FromLabel"), "Od [°C]:");
    Click(&w, "ModelReference");
    SetText(&w, "PressureEdit", "150");
    SetText(&w, "FromEdit", "120");
    SetText(&w, "ToEdit", "140");
    ASSERT_TRUE(w.Compute());
    const velmira::PropertyTable& table = *w.Table();
    const int state = table.Columns() - 1;
    EXPECT_STREQ(table.Cell(0, state).word, velmira::kStateLiquid);
    EXPECT_STREQ(table.Cell(table.rows - 1, state).word, velmira::kStateSupercritical);
    EXPECT_TRUE(watchdog.Take().empty());
}

// The subcooled table: the reference's liquid at one pressure, the model
// choice not its own; its default range all liquid, a range crossing the
// saturation temperature with the rows above it marked and empty.
TEST_F(TablesWindowTest, SubcooledTableOnTheReference) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    ui::TablesWindow w(DataProperties());
    w.show();
    Click(&w, "Subcooled");
    EXPECT_TRUE(Find(&w, "PressureEdit")->isEnabled());
    EXPECT_FALSE(Find(&w, "ModelProgram")->isEnabled());
    EXPECT_FALSE(Find(&w, "ModelReference")->isEnabled());
    EXPECT_FALSE(Find(&w, "TransportReference")->isEnabled());
    EXPECT_FALSE(Find(&w, "ByPressure")->isEnabled());
    EXPECT_EQ(Text(&w, "PressureEdit"), "20");
    EXPECT_EQ(Text(&w, "FromEdit"), "-50");
    EXPECT_EQ(Text(&w, "ToEdit"), "40");
    EXPECT_TRUE(Text(&w, "RangeHint").contains(QString::fromUtf8("-77,65 … 451,85 °C (wartości poniżej temperatury "
                                                                 "nasycenia)")))
        << Text(&w, "RangeHint").toStdString();
    EXPECT_TRUE(w.ProposedCsvPath().endsWith("/tablica_cieczy_przechlodzonej.csv"));
    ASSERT_TRUE(w.Compute());
    const velmira::PropertyTable* table = w.Table();
    ASSERT_EQ(table->rows, 10);
    const int state = table->Columns() - 1;
    for (int row = 0; row < table->rows; ++row) EXPECT_STREQ(table->Cell(row, state).word, velmira::kStateLiquid);
    QAbstractItemModel* model = View(&w)->model();
    EXPECT_EQ(model->headerData(10, Qt::Horizontal).toString(), QString::fromUtf8("Lepkość dynamiczna η\n[10⁻⁶ Pa·s]"));
    ExpectNoClippedText(&w);

    // The program's model checked for the superheated table changes nothing here.
    Click(&w, "Superheated");
    Click(&w, "ModelProgram");
    Click(&w, "Subcooled");
    SetText(&w, "PressureEdit", "10");  // t_s = 24,90 °C
    ASSERT_TRUE(w.Compute());
    table = w.Table();
    EXPECT_STREQ(table->Cell(7, state).word, velmira::kStateLiquid);  // 20 °C
    EXPECT_STREQ(table->Cell(8, state).word, velmira::kStateAboveSaturation);  // 30 °C
    EXPECT_EQ(model->data(model->index(8, 10)).toString(), "");
    EXPECT_TRUE(watchdog.Take().empty());
}

// The saturation table's transport columns from the tables or from the
// reference correlations: the choice only for a saturation table; the
// reference fills the rows beyond the tables' -48 … 116 °C.
TEST_F(TablesWindowTest, TransportSourceOfTheSaturationTable) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    ui::TablesWindow w(DataProperties());
    w.show();
    EXPECT_TRUE(qobject_cast<QRadioButton*>(Find(&w, "TransportTables"))->isChecked());
    EXPECT_TRUE(Find(&w, "TransportReference")->isEnabled());
    EXPECT_EQ(Text(&w, "TransportTables"), QString::fromUtf8("tablice programu"));
    EXPECT_EQ(Text(&w, "TransportReference"), QString::fromUtf8("korelacje referencyjne"));
    SetText(&w, "FromEdit", "-60");
    SetText(&w, "ToEdit", "0");
    SetText(&w, "StepEdit", "20");
    ASSERT_TRUE(w.Compute());
    const int viscosity = 13;  // η′
    ASSERT_EQ(w.Table()->columns[viscosity].caption, "Lepkość dynamiczna cieczy η′");
    QAbstractItemModel* model = View(&w)->model();
    EXPECT_EQ(model->data(model->index(0, viscosity)).toString(), "");  // -60 °C: beyond the tables
    const QString tables = model->data(model->index(2, viscosity)).toString();  // -20 °C
    EXPECT_NE(tables, "");

    Click(&w, "TransportReference");
    ASSERT_TRUE(w.Compute());
    EXPECT_NE(model->data(model->index(0, viscosity)).toString(), "");
    const QString reference = model->data(model->index(2, viscosity)).toString();
    EXPECT_NE(reference, "");
    EXPECT_NE(reference, tables);
    // The thermodynamic columns stay the tables'.
    EXPECT_EQ(model->data(model->index(2, 4)).toString(), QString::fromStdString(velmira::CellText(
                                                              *w.Table(), 2, 4, ',')));

    Click(&w, "Superheated");
    EXPECT_FALSE(Find(&w, "TransportTables")->isEnabled());
    EXPECT_FALSE(Find(&w, "TransportReference")->isEnabled());
    EXPECT_TRUE(watchdog.Take().empty());
}

// An input that cannot be tabulated: the message names the field, and the
// table is gone.
TEST_F(TablesWindowTest, ARefusedRangeShowsTheMessageAndNoTable) {
    LocaleScope locale(QLocale::c());
    ui::TablesWindow w(DataProperties());
    w.show();
    ASSERT_TRUE(w.Compute());
    for (const auto& [edit, text, shown] :
         {std::tuple{"StepEdit", "0", "Zmienna poza zakresem: pole „Krok [°C]” musi być większe od 0 °C."},
          std::tuple{"FromEdit", "x", "Pole „Od [°C]”: „x” nie jest liczbą."}}) {
        SetText(&w, "StepEdit", "5");
        SetText(&w, "FromEdit", "-40");
        ASSERT_TRUE(w.Compute());
        SetText(&w, edit, text);
        EXPECT_FALSE(w.Compute());
        auto seen = watchdog.Take();
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0].text, QString::fromUtf8(shown));
        EXPECT_EQ(w.Table(), nullptr);
        EXPECT_EQ(View(&w)->model()->rowCount(), 0);
        EXPECT_FALSE(Find(&w, "CopyButton")->isEnabled());
        EXPECT_FALSE(Find(&w, "SaveCsvButton")->isEnabled());
    }
}

// Without the saturation tables (a data file missing at start): the tables
// that read them report the load error and show no table (the saturation
// table with the reference's transport columns too: its other columns are
// the tables'); the reference equation's tables need none of them.
TEST_F(TablesWindowTest, WithoutTheDataFilesOnlyTheReferenceTableIsMade) {
    LocaleScope locale(QLocale::c());
    const ammonia::SatProperties nothing;
    ui::TablesWindow w(nothing);
    w.show();
    for (const char* choice : {"ByTemperature", "ByPressure", "TransportReference", "ModelProgram", "ModelReference",
                               "Subcooled"}) {
        SCOPED_TRACE(choice);
        const std::string name = choice;
        Click(&w, name.rfind("By", 0) == 0 || name == "TransportReference" ? "Saturated"
                  : name == "Subcooled"                                     ? "Subcooled"
                                                                            : "Superheated");
        Click(&w, choice);
        const bool made = w.Compute();
        auto seen = watchdog.Take();
        if (name == "ModelReference" || name == "Subcooled") {
            EXPECT_TRUE(made);
            EXPECT_TRUE(seen.empty());
            continue;
        }
        EXPECT_FALSE(made);
        EXPECT_EQ(w.Table(), nullptr);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].error);
        EXPECT_TRUE(seen[0].text.startsWith("Nie wczytano pliku danych")) << seen[0].text.toStdString();
    }
}

// The clipboard gets the selection (everything without one) with the header,
// tab-separated, numbers in the locale's format; from the button and from
// Ctrl+C in the table.
TEST_F(TablesWindowTest, CopyPutsTheHeaderAndTabSeparatedCellsOnTheClipboard) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    ui::TablesWindow w(DataProperties());
    w.show();
    ASSERT_TRUE(w.Compute());
    const velmira::PropertyTable& table = *w.Table();
    const QString all = w.CopyText();
    const QStringList lines = all.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), table.rows + 1);
    EXPECT_TRUE(lines[0].startsWith(QString::fromUtf8("Temperatura nasycenia [°C]\tCiśnienie nasycenia [bar]\t")));
    for (const QString& line : lines) EXPECT_EQ(line.count('\t'), table.Columns() - 1);
    EXPECT_TRUE(lines[1].startsWith("-40,00\t"));

    QApplication::clipboard()->clear();
    Click(&w, "CopyButton");
    EXPECT_EQ(QApplication::clipboard()->text(), all);

    QTableView* view = View(&w);
    view->selectionModel()->select(QItemSelection(view->model()->index(1, 0), view->model()->index(2, 1)),
                                   QItemSelectionModel::Select);
    const QString expected = QString::fromUtf8("Temperatura nasycenia [°C]\tCiśnienie nasycenia [bar]\n") +
                             "-35,00\t" + QString::fromStdString(velmira::CellText(table, 1, 1, ',')) + "\n" +
                             "-30,00\t" + QString::fromStdString(velmira::CellText(table, 2, 1, ',')) + "\n";
    EXPECT_EQ(w.CopyText(), expected);
    QApplication::clipboard()->clear();
    view->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "c");
    QApplication::sendEvent(view, &press);
    EXPECT_EQ(QApplication::clipboard()->text(), expected);
    EXPECT_TRUE(watchdog.Take().empty());
}

// The CSV file read back: UTF-8 with the units in the header, the field
// separator and decimal separator of the locale, each number the one shown.
TEST_F(TablesWindowTest, CsvReadsBackInTheLocalesNumberFormat) {
    struct Case {
        QLocale locale;
        char decimal;
        char field;
    };
    for (const Case& c : {Case{QLocale(QLocale::Polish, QLocale::Poland), ',', ';'}, Case{QLocale::c(), '.', ','}}) {
        SCOPED_TRACE(std::string("separator ") + c.decimal);
        LocaleScope locale(c.locale);
        ui::TablesWindow w(DataProperties());
        SetText(&w, "FromEdit", "-10");
        SetText(&w, "ToEdit", "10");
        SetText(&w, "StepEdit", "10");
        ASSERT_TRUE(w.Compute());
        const velmira::PropertyTable& table = *w.Table();
        QTemporaryDir dir;
        const QString path = dir.filePath("tablica.csv");
        ASSERT_TRUE(w.SaveCsv(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF")) << "the byte-order mark";
        const QStringList lines = QString::fromUtf8(bytes.mid(3)).split("\r\n");
        ASSERT_EQ(lines.size(), table.rows + 2) << "the header, the rows and an empty end";
        EXPECT_EQ(lines.back(), "");
        const QStringList header = lines[0].split(QChar(c.field));
        ASSERT_EQ(header.size(), table.Columns());
        for (int column = 0; column < table.Columns(); ++column)
            EXPECT_EQ(header[column].toStdString(), velmira::HeaderText(table.columns[column]));
        EXPECT_EQ(header[4], QString::fromUtf8("Entalpia właściwa cieczy h′ [kJ/kg]"));
        for (int row = 0; row < table.rows; ++row) {
            const QStringList fields = lines[row + 1].split(QChar(c.field));
            ASSERT_EQ(fields.size(), table.Columns());
            for (int column = 0; column < table.Columns(); ++column) {
                const std::string field = fields[column].toStdString();
                SCOPED_TRACE(header[column].toStdString() + " = " + field);
                const velmira::TableCell& cell = table.Cell(row, column);
                ASSERT_EQ(cell.kind, velmira::TableCell::Kind::Number);
                EXPECT_EQ(field, velmira::CellText(table, row, column, c.decimal));
                const long double read = ParseNumber(field, c.decimal).value();
                const int decimals = static_cast<int>(field.size() - field.find(c.decimal) - 1);
                EXPECT_LE(std::fabs(read - cell.number), 0.5000001L * std::pow(10.0L, -decimals));
            }
        }
        EXPECT_EQ(lines[1].split(QChar(c.field))[0], "-10" + QString(QChar(c.decimal)) + "00");
    }
    EXPECT_TRUE(watchdog.Take().empty());
}

// A path that cannot be written (through a regular file): a Polish message
// naming the file, and no file.
TEST_F(TablesWindowTest, AnUnwritablePathLeavesNoFileAndSaysSo) {
    LocaleScope locale(QLocale(QLocale::Polish, QLocale::Poland));
    ui::TablesWindow w(DataProperties());
    ASSERT_TRUE(w.Compute());
    QTemporaryFile blocker;
    ASSERT_TRUE(blocker.open());
    const QString path = blocker.fileName() + "/x.csv";
    EXPECT_FALSE(w.SaveCsv(path));
    auto seen = watchdog.Take();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].text.startsWith(QString::fromUtf8("Nie zapisano pliku „") + path + "”"))
        << seen[0].text.toStdString();
    EXPECT_TRUE(seen[0].text.contains(QString::fromUtf8("nie jest folderem"))) << seen[0].text.toStdString();
    EXPECT_EQ(seen[0].title, "VELMIRA");
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(blocker.size(), 0) << "the file in the way is untouched";
}

// A home folder for the lifetime of the object, with or without its
// documents folder.
class HomeScope {
public:
    explicit HomeScope(bool documents) : saved_(qgetenv("HOME")), savedConfig_(qgetenv("XDG_CONFIG_HOME")) {
        if (documents) QDir(home_.path()).mkdir("Documents");
        qputenv("HOME", home_.path().toLocal8Bit());
        qunsetenv("XDG_CONFIG_HOME");
    }
    ~HomeScope() {
        qputenv("HOME", saved_);
        if (savedConfig_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    QString Path() const { return home_.path(); }

private:
    QTemporaryDir home_;
    QByteArray saved_, savedConfig_;
};

// "Zapisz CSV…" proposes a name in the user's documents folder, or in the
// home folder when there is none.
TEST_F(TablesWindowTest, TheSaveDialogProposesANameInTheDocumentsFolder) {
    for (bool documents : {true, false}) {
        SCOPED_TRACE(documents ? "with Documents" : "without Documents");
        HomeScope home(documents);
        ui::TablesWindow w(DataProperties());
        w.show();
        ASSERT_TRUE(w.Compute());
        const QString folder = documents ? home.Path() + "/Documents" : home.Path();
        EXPECT_EQ(w.ProposedCsvPath(), folder + "/tablica_stanu_nasycenia.csv");
        QStringList proposed;
        watchdog.onDialog = [&](QDialog* dialog) {
            auto* files = qobject_cast<QFileDialog*>(dialog);
            if (!files) return false;
            proposed = files->selectedFiles();
            dialog->reject();
            return true;
        };
        Click(&w, "SaveCsvButton");
        watchdog.onDialog = nullptr;
        ASSERT_EQ(proposed.size(), 1);
        EXPECT_EQ(proposed[0], w.ProposedCsvPath());
        EXPECT_TRUE(watchdog.Take().empty());
    }
}

}  // namespace
}  // namespace r717::test
