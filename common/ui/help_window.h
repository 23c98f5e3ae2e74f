// The help of a program's main window (F1, "Pomoc"): what each of its
// windows computes, how a calculation window is used, and where the
// property data come from. Each main window writes the list of its own
// windows; the rest is shared here.
#pragma once

#include <QDialog>
#include <QString>
#include <string>
#include <utility>
#include <vector>

class QTextBrowser;

namespace r717::ui {

// How a calculation window is used: Ok and Enter, Esc, Ctrl+C, and the
// worked solution ("Rozwiązanie", F1) with its PDF, printing and copying.
QString CalcWindowUsageHtml();
// The sources of the property data: what, and the source as the worked
// solutions name it.
QString DataSourcesHtml(const std::vector<std::pair<QString, std::string>>& sources);
// What the small buttons of a main window do ("Informacje", "Opis",
// "Wyjście").
QString MainButtonsHtml();

// A resizable window, not modal, with the help text in a text browser
// ("HelpText"); Esc and "Zamknij" close it.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    HelpWindow(const QString& title, const QString& html, QWidget* parent = nullptr);
    QString PlainText() const;

private:
    QTextBrowser* browser_ = nullptr;
};

}  // namespace r717::ui
