/*
 * Builds the program's main window and routes its seven buttons. Constructing it lays out the
 * buttons, loads the saturation properties and creates the two information windows. A click on one
 * of the four large buttons picks a factory from a table, which builds a calculation window over
 * the shared properties and runs it until it closes. The information windows are created once and
 * shown again on request.
 */
#include "tables/ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPushButton>

#include "common/text_file.h"
#include "common/ui/app.h"
#include "common/ui/calc_window.h"
#include "common/ui/description_window.h"
#include "tables/cycle_window.h"
#include "tables/saturated_windows.h"
#include "tables/superheated_window.h"

namespace r717::ui {

namespace {

// The window of a large button, created afresh for each opening.
using WindowFactory = std::unique_ptr<QDialog> (*)(const SatProperties& properties, QWidget* parent);

// Make is a template argument, so each instance is a plain function without captures and fits the
// WindowFactory pointer type.
template <WindowSpec (*Make)(const SatProperties&)>
std::unique_ptr<QDialog> Calculation(const SatProperties& properties, QWidget* parent) {
    return std::make_unique<CalcWindow>(Make(properties), parent);
}

// Buttons 1 … 4.
constexpr WindowFactory kWindows[4] = {
    Calculation<tables::MakeSaturatedThermoWindow>,      // "Własności termodynamiczne"
    Calculation<tables::MakeSaturatedTransportWindow>,   // "Własności termokinetyczne"
    Calculation<tables::MakeSuperheatedWindow>,          // "Własności pary przegrzanej"
    Calculation<tables::MakeCycleWindow>,                // "Teoretyczny obieg jednostopniowy"
};

}  // namespace

VelmiraMainWindow::VelmiraMainWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("TForm1");
    setWindowTitle("VELMIRA");
    // CustomizeWindowHint drops the default title bar buttons, so just those listed appear; there
    // is no maximize button, in keeping with the fixed size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    ApplyWindowLook(this);

    QFont large = font();
    large.setPixelSize(19);
    const char* captions[4] = {"Własności termodynamiczne", "Własności termokinetyczne",
                               "Własności pary przegrzanej", "Teoretyczny obieg jednostopniowy"};
    QWidget* previous = nullptr;
    // Chains the tab order in call order; the first call has no predecessor and is just
    // remembered.
    auto tab = [this, &previous](QWidget* next) {
        if (previous) setTabOrder(previous, next);
        previous = next;
    };
    for (int i = 0; i < 4; ++i) {
        auto* button = new QPushButton(captions[i], this);
        button->setObjectName(QString("Button%1").arg(i + 1));
        button->setFont(large);
        button->setGeometry(32, 40 + 64 * i, 345, 41);
        // i is captured by value, since the loop variable is gone by the time of a click.
        connect(button, &QPushButton::clicked, this, [this, i] { OpenWindow(i + 1); });
        tab(button);
    }
    const char* small[3] = {"Informacje", "Opis", "Wyjście"};
    QPushButton* buttons[3];
    for (int i = 0; i < 3; ++i) {
        buttons[i] = new QPushButton(small[i], this);
        buttons[i]->setObjectName(QString("Button%1").arg(i + 5));
        // Left edges at 32, 156 and 280; the last button ends at 377, flush with the large ones
        // (32 + 345).
        buttons[i]->setGeometry(32 + 124 * i, 304, 97, 25);
        tab(buttons[i]);
    }
    connect(buttons[0], &QPushButton::clicked, this, &VelmiraMainWindow::OpenAbout);
    connect(buttons[1], &QPushButton::clicked, this, &VelmiraMainWindow::OpenDescription);
    connect(buttons[2], &QPushButton::clicked, this, &QWidget::close);
    setFixedSize(416, 354);

    endsAtStart_ = !FileExists("info.txt");
    RunReported(this, [this] { properties_.Load(".", DecimalSeparator()); });
    description_ = new DescriptionWindow(ProgramVariant::PropertyTables, this);
    about_ = new AboutBox(ProgramVariant::PropertyTables, this);
    // Requested only now: a load error report above runs an event loop of
    // its own, which would take the request before the program's loop runs.
    if (endsAtStart_) RequestTermination();
}

VelmiraMainWindow::~VelmiraMainWindow() = default;

QDialog* VelmiraMainWindow::About() const { return about_; }
QDialog* VelmiraMainWindow::Description() const { return description_; }

void VelmiraMainWindow::OpenWindow(int button) {
    // The range test comes first, so the table is not read outside its four entries.
    if (button < 1 || button > 4 || !kWindows[button - 1]) return;
    std::unique_ptr<QDialog> window;
    RunReported(this, [&] { window = kWindows[button - 1](properties_, this); });
    ExecAndDestroy(std::move(window));
}

namespace {
// show() does nothing for a window already visible, so raise and activate bring one hidden behind
// others to the front.
void ShowInFront(QDialog* window) {
    window->show();
    window->raise();
    window->activateWindow();
}
}  // namespace

void VelmiraMainWindow::OpenAbout() { ShowInFront(about_); }
void VelmiraMainWindow::OpenDescription() { ShowInFront(description_); }

void VelmiraMainWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Ends the program even if an information window is still open.
    QApplication::quit();
}

}  // namespace r717::ui
