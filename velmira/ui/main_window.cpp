/*
 * Builds the fixed-size menu window of the program and opens the other windows from it. The
 * constructor lays out the buttons, registers the pictures, the chart opener and the finder for
 * data files, then loads the ammonia properties once into properties_. Calculation windows, the
 * chart and the tables work from that one object. A calculation window is built for each press and
 * handed to ExecAndDestroy, while the description and about boxes are created with the window and
 * shown again on demand. Tables and help are created at their first opening, and closing this
 * window quits the application.
 */
#include "velmira/ui/main_window.h"

#include "ammonia/reference_model.h"
#include "ammonia/sat_properties.h"
#include "ammonia/vapour_model.h"
#include "common/working.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>
#include <optional>

#include "common/text_file.h"
#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/data_window.h"
#include "common/ui/description_window.h"
#include "velmira/ui/chart_window.h"
#include "common/ui/help_window.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/ui/tables_window.h"
#include "velmira/windows.h"

namespace r717::ui {

VelmiraMainWindow::VelmiraMainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("TForm1");
    setWindowTitle("VELMIRA");
    // CustomizeWindowHint switches off the default title bar buttons, so only those listed appear.
    // There is no maximize button, in keeping with the fixed size set below.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ApplyWindowLook(this);
    // The pictures the calculation windows name.
    RegisterCyclePictures();
    // The window the cycle window opens with its cycle.
    RegisterChartWindow(properties_);

    // The size is in pixels because the buttons have fixed pixel geometry; a point size would
    // change with the screen's resolution and could outgrow the 41-pixel height.
    QFont large = font();
    large.setPixelSize(19);
    QWidget* previous = nullptr;
    // Chains the keyboard focus in the order of the calls, so the order in which the buttons are
    // created below is also their Tab order. The first call only records its widget, having no
    // predecessor to link.
    auto tab = [this, &previous](QWidget* next) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    };
    // Rows count from 0 and are 64 pixels apart: row 0 starts at y = 40 and row 1 at y = 104,
    // which leaves 23 pixels between buttons 41 high.
    auto largeButton = [&](const QString& caption, const QString& name, int row) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        button->setFont(large);
        button->setGeometry(32, 40 + 64 * row, 345, 41);
        tab(button);
        return button;
    };
    // One row for each calculation window, from the top. The chart and the tables take the last
    // two of the kLargeButtonRows rows, so that constant must be at least kCalcWindowCount + 2 or
    // buttons would overlap.
    for (int i = 0; i < velmira::kCalcWindowCount; ++i) {
        const velmira::CalcWindowEntry& entry = velmira::CalcWindowAt(i);
        auto* button = largeButton(QString::fromUtf8(entry.button), QString::fromUtf8(entry.objectName), i);
        // The index is captured by value because the click comes long after the loop has ended.
        // OpenWindow counts from 1, so entry 0 opens as window 1.
        connect(button, &QPushButton::clicked, this, [this, i] { OpenWindow(i + 1); });
    }
    // Below the calculation windows: the log p–h chart, modeless.
    auto* chartButton = largeButton(QString::fromUtf8("Wykres log p–h"), "Button8", kLargeButtonRows - 2);
    connect(chartButton, &QPushButton::clicked, this, &VelmiraMainWindow::OpenChart);
    // The last: the property tables, modeless.
    auto* tablesButton = largeButton(QString("Tablice"), "Button9", kLargeButtonRows - 1);
    connect(tablesButton, &QPushButton::clicked, this, &VelmiraMainWindow::OpenTables);
    // The window of a data file, filled in: a small button above the large
    // ones, at their right edge.
    auto* openData = new QPushButton("Otwórz dane…", this);
    openData->setObjectName("OpenDataButton");
    openData->setShortcut(QKeySequence::Open);
    openData->setToolTip("Otwiera okno obliczeń z danymi zapisanymi w pliku (Ctrl+O)");
    // At least as wide as the small buttons, wider if the caption needs it. The left edge moves
    // instead of the right one, which stays at 32 + 345 = 377: a width of 81 gives x = 296.
    const int openWidth = std::max(81, openData->sizeHint().width());
    openData->setGeometry(32 + 345 - openWidth, 8, openWidth, 25);
    tab(openData);
    connect(openData, &QPushButton::clicked, this, [this] { OpenDataWithDialog(this, "VELMIRA", nullptr); });
    // Object name and caption of each small button, from left to right. The tooltip and the
    // connections below refer to the entries by index, so a change of order here must be repeated
    // there.
    const char* small[4][2] = {
        {"Button5", "Informacje"}, {"Button6", "Opis"}, {"HelpButton", "Pomoc"}, {"Button7", "Wyjście"}};
    QPushButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new QPushButton(small[i][1], this);
        buttons[i]->setObjectName(small[i][0]);
        // Steps of 88 put the four buttons at x = 32, 120, 208 and 296; the last ends at 377,
        // level with the large buttons. Their bottom is at 73 + 64 * kLargeButtonRows, 25 pixels
        // above the window's lower edge.
        buttons[i]->setGeometry(32 + 88 * i, 48 + 64 * kLargeButtonRows, 81, 25);
        tab(buttons[i]);
    }
    buttons[2]->setToolTip("Opis okien programu i źródła danych (F1)");
    connect(buttons[0], &QPushButton::clicked, this, &VelmiraMainWindow::OpenAbout);
    connect(buttons[1], &QPushButton::clicked, this, &VelmiraMainWindow::OpenDescription);
    connect(buttons[2], &QPushButton::clicked, this, &VelmiraMainWindow::OpenHelp);
    connect(buttons[3], &QPushButton::clicked, this, &QWidget::close);
    setFixedSize(416, 98 + 64 * kLargeButtonRows);

    // Without info.txt in the working directory the program is to end at once: main() then does
    // not show the window, and the termination is requested at the end of this constructor.
    endsAtStart_ = !FileExists("info.txt");
    RunReported(this, [this] { properties_.Load(".", DecimalSeparator()); });
    // The windows its data files name, by their identifiers.
    RegisterDataWindows({
        .program = "VELMIRA",
        .find = [main = QPointer<VelmiraMainWindow>(this)](const std::string& id) -> std::optional<WindowSpec> {
            // The finder is registered outside this window and may be called after the window is
            // gone. The QPointer is then null, and no window is found instead of properties_ being
            // read from a destroyed object.
            if (!main) return std::nullopt;
            // The identifier is part of the description, so each candidate has to be made before
            // it can be compared; the search stops at the first match.
            for (int i = 0; i < velmira::kCalcWindowCount; ++i)
                if (WindowSpec made = velmira::CalcWindowAt(i).make(main->properties_); made.id == id) return made;
            return std::nullopt;
        },
        .run = {},
    });
    description_ = new DescriptionWindow(ProgramVariant::PropertyTables, this);
    about_ = new AboutBox(ProgramVariant::PropertyTables, this);
    // Requested only now: a load error report above runs an event loop of
    // its own, which would take the request before the program's loop runs.
    if (endsAtStart_) RequestTermination();
}

VelmiraMainWindow::~VelmiraMainWindow() = default;

QDialog* VelmiraMainWindow::About() const { return about_; }
QDialog* VelmiraMainWindow::Description() const { return description_; }

// Opens a calculation window by its number, counted from 1; a number out of range does nothing.
// The window is built inside RunReported but run after it, so `window` is declared outside and
// stays null if building fails.
void VelmiraMainWindow::OpenWindow(int button) {
    if (button < 1 || button > velmira::kCalcWindowCount) return;
    std::unique_ptr<QDialog> window;
    RunReported(this, [&] {
        // Each series of the window on a description of its own.
        const ammonia::SatProperties* properties = &properties_;
        // Both captures are copies: the window keeps this function and may call it after the
        // enclosing lambda, with its local `properties`, has returned. A reference capture would
        // dangle.
        auto make = [make = velmira::CalcWindowAt(button - 1).make, properties] { return make(*properties); };
        window = std::make_unique<CalcWindow>(std::function<WindowSpec()>(make), this);
    });
    ExecAndDestroy(std::move(window));
}

void VelmiraMainWindow::OpenData(const QString& path) { OpenDataFile(this, "VELMIRA", path); }

// Opens a new chart without a cycle at each call. The result is null if building the window
// failed; otherwise the window deletes itself when closed, so the pointer must not be kept beyond
// that.
ChartWindow* VelmiraMainWindow::OpenChart() {
    ChartWindow* window = nullptr;
    RunReported(this, [&] { window = OpenChartWindow(properties_, std::nullopt, this); });
    return window;
}

void VelmiraMainWindow::OpenAbout() { ShowInFront(about_); }
void VelmiraMainWindow::OpenTables() {
    // While tables_ is set, a further press only brings the same window to the front, without
    // computing its table again.
    if (!tables_) {
        tables_ = new TablesWindow(properties_, this);
        // It opens with the table of its default range, not empty.
        tables_->Compute();
    }
    ShowInFront(tables_);
}
void VelmiraMainWindow::OpenDescription() { ShowInFront(description_); }

namespace {
// A sentence on each calculation window, by its button's caption.
const char* WindowSentence(const QString& button) {
    // The captions must match those of the calculation window entries exactly. One that matches
    // none gets an empty sentence, so its help entry shows the name alone.
    if (button == "Własności termodynamiczne")
        return "ciśnienie i temperatura nasycenia, objętość właściwa, gęstość, entalpia, entalpia parowania "
               "i entropia cieczy i pary nasyconej dla wpisanej temperatury albo ciśnienia nasycenia.";
    if (button == "Własności termokinetyczne")
        return "ciepło właściwe, współczynnik przewodzenia ciepła, lepkość, liczba Prandtla i inne własności "
               "cieczy i pary nasyconej dla wpisanej temperatury albo ciśnienia nasycenia.";
    if (button == "Własności pary przegrzanej")
        return "objętość właściwa, energia wewnętrzna, entalpia i entropia pary przegrzanej dla wpisanej "
               "temperatury i ciśnienia (od -60 do 170 °C, od 0,109 do 100 bar); z równaniem referencyjnym "
               "w całym jego zakresie, także cieczy sprężonej i stanu nadkrytycznego, oraz ciepło właściwe cp "
               "i cv, ich stosunek, prędkość dźwięku, lepkość dynamiczna i kinematyczna, współczynnik "
               "przewodzenia ciepła i liczba Prandtla (korelacje referencyjne Monogenidou i in. 2018).";
    if (button == "Teoretyczny obieg jednostopniowy")
        return "stany punktów charakterystycznych i wielkości cieplne obiegu jednostopniowej sprężarkowej "
               "instalacji chłodniczej (sprężanie izentropowe albo z podaną sprawnością izentropową sprężarki), "
               "ze szkicem obiegu i wykresem p–h.";
    if (button == "Obieg dwustopniowy")
        return "obieg dwustopniowy z otwartą chłodnicą międzystopniową: ciśnienie pośrednie jako średnia "
               "geometryczna ciśnień parowania i skraplania albo z wpisanej temperatury pośredniej, sprawności "
               "izentropowe i stopnie dostarczenia obu sprężarek; stany 1–8, strumienie masy z bilansu chłodnicy "
               "międzystopniowej, moce sprężarek, wydajność skraplacza, wydajności objętościowe i COP, a dla "
               "porównania COP obiegu jednostopniowego między tymi samymi temperaturami; ze szkicem obiegu i "
               "wykresem p–h.";
    return "";
}
}  // namespace

HelpWindow* VelmiraMainWindow::Help() const { return help_.data(); }

void VelmiraMainWindow::OpenHelp() {
    // The help text is put together only when no help window exists. Closing the window deletes
    // it, which resets help_ to null, so the next call builds it afresh.
    if (!help_) {
        QString html = "<h1>VELMIRA — pomoc</h1>\n"
                       "<p>Program podaje własności amoniaku (R717) i oblicza obiegi jednostopniowy i "
                       "dwustopniowy. "
                       "Każdy duży przycisk okna głównego otwiera okno obliczeń.</p>\n<h2>Okna programu</h2>\n<ul>\n";
        for (int i = 0; i < velmira::kCalcWindowCount; ++i) {
            const QString button = QString::fromUtf8(velmira::CalcWindowAt(i).button);
            html += "<li><b>" + button.toHtmlEscaped() + "</b>: " +
                    QString::fromUtf8(WindowSentence(button)).toHtmlEscaped() + "</li>\n";
        }
        html += "<li><b>Wykres log p–h</b>: krzywe nasycenia z punktem krytycznym, linie stałego stopnia "
                "suchości, izotermy co 10 K i izentropy, z opisem wartości na liniach; stan pod kursorem myszy "
                "w wierszu stanu, powiększanie kółkiem myszy, przesuwanie przeciąganiem, klawisz Home przywraca "
                "cały wykres; zapis jako PNG, SVG lub PDF i kopiowanie obrazu. Otwarty przyciskiem "
                "„Wykres log p–h…” albo kliknięciem wykresu w oknie „Teoretyczny obieg jednostopniowy” lub "
                "„Obieg dwustopniowy” pokazuje obliczony obieg (punkty 1–4 albo 1–8).</li>\n"
                "<li><b>Tablice</b>: własności nasycenia (według temperatury albo ciśnienia, od–do z krokiem, "
                "do 10\u00A0000 wierszy; własności transportowe z tablic programu albo, do porównania, z korelacji "
                "referencyjnych), pary przegrzanej lub — z równaniem referencyjnym — cieczy przechłodzonej przy "
                "stałym ciśnieniu; „Kopiuj” (Ctrl+C) kopiuje "
                "zaznaczenie lub całą tablicę z nagłówkiem do arkusza kalkulacyjnego, „Zapisz CSV…” zapisuje "
                "plik CSV w formacie liczb systemu.</li>\n</ul>\n"
                "<p>W oknach pary przegrzanej, obu obiegów, wykresu i tablic można wybrać model pary: model programu "
                "(domyślny) albo referencyjne równanie stanu (Gao i in. 2023).</p>\n";
        html += CalcWindowUsageHtml() +
                DataSourcesHtml({{"Własności amoniaku w stanie nasycenia", ammonia::kSourceSaturation},
                                 {"Woda", kSourceWater},
                                 {"Suche powietrze", kSourceAir},
                                 {"Para przegrzana", ammonia::ProgramModelSource()},
                                 {"Do wyboru jako model własności", ammonia::ReferenceModel()->Source()},
                                 {"Lepkość (z równaniem referencyjnym)", ammonia::kSourceViscosity},
                                 {"Przewodzenie ciepła (z równaniem referencyjnym)", ammonia::kSourceConductivity}}) +
                MainButtonsHtml();
        help_ = new HelpWindow("VELMIRA — pomoc", html, this);
        help_->setAttribute(Qt::WA_DeleteOnClose);
    }
    ShowInFront(help_);
}

void VelmiraMainWindow::keyPressEvent(QKeyEvent* event) {
    // Only F1 without modifiers opens the help; other keys go on to the base class, which would
    // otherwise not see them.
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        OpenHelp();
        return;
    }
    QWidget::keyPressEvent(event);
}

void VelmiraMainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Ends the event loop explicitly, so the program does not stay running for a modeless window
    // still open. The exit button calls close() and comes through here as well.
    QApplication::quit();
}

}  // namespace r717::ui
