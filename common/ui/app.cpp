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
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "DejaVu Sans", "Liberation Sans", "Sans Serif"});
    font.setPointSize(8);
    app.setFont(font);
}

void ApplyWindowLook(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, kWindowColour);
    palette.setColor(QPalette::WindowText, Qt::black);
    window->setPalette(palette);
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
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    label->setPalette(palette);
}

void SetApplicationTitle(const QString& title) { g_title = title; }

QString ApplicationTitle() { return g_title.isEmpty() ? QCoreApplication::applicationName() : g_title; }

char DecimalSeparator() {
    QString point = QLocale().decimalPoint();
    return point == "," ? ',' : '.';
}

void ShowMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Ok, parent);
    box.setObjectName("MessageBox");
    box.exec();
}

void ShowErrorReport(QWidget* parent, const QString& text) {
    QString shown = text;
    if (!shown.endsWith('.')) shown += '.';
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), shown, QMessageBox::Ok, parent);
    box.setObjectName("ErrorReport");
    box.exec();
}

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
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

}  // namespace r717::ui

namespace r717::ui {
void RequestTermination() { QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection); }
}  // namespace r717::ui
