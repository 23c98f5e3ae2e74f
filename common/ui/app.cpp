/*
 * Gives the program's Qt windows a common look and wraps message boxes, error reporting, placement
 * and shutdown. WindowPalette supplies the colours for both windows and message boxes, so neither
 * depends on the desktop theme. RunReported is the bridge from calculation to screen: it runs a
 * handler and turns a standard exception into text for ShowErrorReport. Both kinds of box take
 * their caption from the one title held here, which SetApplicationTitle should set before the
 * first box opens.
 */
#include "common/ui/app.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <exception>

#include "common/calc.h"

namespace r717::ui {

namespace {
QString g_title;
}

void ApplyApplicationLook(QApplication& app) {
    QFont font;
    // Qt takes the first family it finds installed, so the order is the order of preference.
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans", "Liberation Sans", "Sans Serif"});
    font.setPointSize(8);
    app.setFont(font);
}

QPalette WindowPalette() {
    // Every role, so that nothing of the desktop's palette (a dark theme's
    // light text, say) mixes with the window colour.
    // The grey of disabled text still reads at 4.5 : 1 on the window colour.
    const QColor black(0, 0, 0), white(255, 255, 255), grey(88, 88, 88);
    const QColor button(240, 240, 240), highlight(0, 84, 166);
    QPalette palette(button, kWindowColour);  // button and window colours; the rest derived, then set below
    // Each colour group is set separately because only the disabled one differs, with grey text, a
    // grey highlight and a button-coloured base.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool disabled = group == QPalette::Disabled;
        const QColor text = disabled ? grey : black;
        palette.setColor(group, QPalette::Window, kWindowColour);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Base, disabled ? button : white);
        palette.setColor(group, QPalette::AlternateBase, QColor(245, 240, 215));
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::PlaceholderText, grey);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::BrightText, white);
        palette.setColor(group, QPalette::Highlight, disabled ? grey : highlight);
        palette.setColor(group, QPalette::HighlightedText, white);
        palette.setColor(group, QPalette::ToolTipBase, QColor(255, 255, 220));
        palette.setColor(group, QPalette::ToolTipText, black);
        palette.setColor(group, QPalette::Link, QColor(0, 0, 170));
        palette.setColor(group, QPalette::LinkVisited, QColor(85, 26, 139));
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, QColor(227, 227, 227));
        palette.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Dark, QColor(105, 105, 105));
        palette.setColor(group, QPalette::Shadow, black);
    }
    return palette;
}

void ApplyWindowLook(QWidget* window) {
    window->setPalette(WindowPalette());
    // Without this a child widget would not paint its own background and the window colour could
    // be missing behind it.
    window->setAutoFillBackground(true);
}

QFont HeadingFont() {
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPointSize(10);
    return font;
}

QFont BoldFont() {
    QFont font = QApplication::font();
    font.setBold(true);
    return font;
}

void MakeWarning(QWidget* label) {
    label->setFont(BoldFont());
    // Works on a copy of the label's palette, so its other roles keep their colours; setColor
    // without a group changes all three groups.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, kWarningColour);
    label->setPalette(palette);
}

void SetApplicationTitle(const QString& title) { g_title = title; }

// An unset or empty title falls back to the name Qt holds for the application.
QString ApplicationTitle() { return g_title.isEmpty() ? QCoreApplication::applicationName() : g_title; }

char DecimalSeparator() {
    QString point = QLocale().decimalPoint();
    // Any decimal mark other than a comma is treated as a point, so callers deal with just two
    // cases.
    return point == "," ? ',' : '.';
}

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.setPalette(WindowPalette());
    box.setObjectName("MessageBox");
    // Blocks here until the user closes the box.
    box.exec();
}

void ShowErrorReport(QWidget* parent, const QString& text) {
    QString shown = text;
    // Ends the report with a full stop without doubling one the text already has.
    if (!shown.endsWith('.')) shown += '.';
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), shown, QMessageBox::Ok, parent);
    box.setPalette(WindowPalette());
    box.setObjectName("ErrorReport");
    box.exec();
}

// Returns true when the handler finished and false when it threw, after the user has closed the
// report. An exception not derived from std::exception passes through to the caller.
bool RunReported(QWidget* parent, const std::function<void()>& handler) {
    try {
        handler();
        return true;
    } catch (const std::exception& e) {
        ShowErrorReport(parent, QString::fromStdString(ErrorReportText(e)));
    }
    return false;
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QApplication::primaryScreen();
    if (!screen) return;
    QRect area = screen->availableGeometry();
    // The frame's rectangle is used because move() places the corner of the frame, not that of the
    // contents.
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

QSize WithinScreen(const QWidget* on, const QWidget* window, QSize wanted) {
    const QScreen* screen = on && on->screen() ? on->screen() : QApplication::primaryScreen();
    // Width and height are limited separately: on an available area of 1000 × 800, a wish for 1200
    // × 700 becomes 950 × 700.
    if (screen) wanted = wanted.boundedTo(screen->availableGeometry().size() * 0.95);
    // Applied last, so the minimum the contents need wins even over the screen limit.
    return wanted.expandedTo(window->minimumSizeHint());
}

QString WithSeparator(const std::string& text, char separator) {
    QString shown = Q(text);
    // Replaces every point in the text, so it suits a number but would also alter the full stops
    // of a sentence.
    shown.replace('.', QChar(separator));
    return shown;
}

void ShowInFront(QWidget* window) {
    // Showing alone may leave an already open window behind others, so it is also raised and given
    // the focus.
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace r717::ui

namespace r717::ui {
// The queued call lets the running handler return to the event loop before the program quits. It
// needs an existing application object.
void RequestTermination() { QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection); }
}  // namespace r717::ui
