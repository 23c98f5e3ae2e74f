// Look, messages and error reports shared by every window of both programs.
#pragma once

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QSize>
#include <QString>
#include <functional>
#include <string>

class QWidget;
class QApplication;

namespace r717::ui {

// Window colour 10542310: red 230, green 220, blue 160.
inline const QColor kWindowColour(230, 220, 160);
// The red of range warnings: dark enough to read on the window colour
// (contrast 5.5 : 1; pure red would give 2.9 : 1).
inline const QColor kWarningColour(170, 0, 0);

// Sets the application-wide font (8-point sans, the stand-in for
// "MS Sans Serif"). Call once after the QApplication exists.
void ApplyApplicationLook(QApplication& app);
// The palette of every window of both programs: the window colour with
// black text, white edit boxes, light buttons, a dark blue selection, grey
// disabled text; every role set, so that it reads the same on any desktop
// theme, a dark one included.
QPalette WindowPalette();
// The window palette for a top-level window and everything inside it.
void ApplyWindowLook(QWidget* window);
QFont HeadingFont();   // bold, larger: the heading lines
QFont BoldFont();
// Bold red text (kWarningColour): warnings about permitted input ranges.
void MakeWarning(QWidget* label);

// Caption of every message box: the title set here, or the platform's
// default derived from the executable's name.
void SetApplicationTitle(const QString& title);
QString ApplicationTitle();

// The locale's decimal separator ("," or ".").
char DecimalSeparator();

// A modal message box with the text and one "OK" button.
void ShowMessage(QWidget* parent, const QString& text);
// The error report: a modal box with an error icon and the error's text
// with a full stop added.
void ShowErrorReport(QWidget* parent, const QString& text);

// Runs a handler; an error it raises (any std::exception) ends it and is
// shown as an error report. Returns false when an error was reported.
bool RunReported(QWidget* parent, const std::function<void()>& handler);

// A text of the core (UTF-8) as Qt's.
inline QString Q(const std::string& text) { return QString::fromStdString(text); }
// A number written with "." (a default text) shown with the locale's
// decimal separator.
QString WithSeparator(const std::string& text, char separator);

// Moves a top-level window to the centre of its screen.
void CentreOnScreen(QWidget* window);

// The size a window asks for, shrunk to fit 95 % of the free area of the
// screen `on` is shown on (a small laptop screen) and grown to the window's
// smallest size.
QSize WithinScreen(const QWidget* on, const QWidget* window, QSize wanted);

// Shows a window, raised and active (the one and only of its kind, opened
// again, comes to the front).
void ShowInFront(QWidget* window);

}  // namespace r717::ui

namespace r717::ui {
// Ends the application as soon as its event loop runs (or at its next turn),
// without a message.
void RequestTermination();
}  // namespace r717::ui
