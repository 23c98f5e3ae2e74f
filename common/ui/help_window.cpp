/*
 * Shows HTML help in a window of its own and supplies ready pieces of that HTML. The free
 * functions return fragments without a surrounding document, so a caller can join them in the
 * order it wants and pass the result to HelpWindow. The window hands the text to its browser once,
 * at construction, and PlainText reads it back from there.
 */
#include "common/ui/help_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "common/ui/app.h"
#include "common/working.h"

namespace r717::ui {

namespace {
// Takes UTF-8 and escapes angle brackets, ampersands and double quotes, so a source such as "a <
// b" is shown literally.
QString Escaped(const char* text) { return QString::fromUtf8(text).toHtmlEscaped(); }
}  // namespace

QString CalcWindowUsageHtml() {
    // The keys and button captions are written out by hand, so a change to them in the windows has
    // to be repeated here.
    return "<h2>Okno obliczeń</h2>\n<ul>\n"
           "<li>Wpisz dane w pola okna (część dziesiętną oddziela się separatorem dziesiętnym systemu, "
           "po polsku przecinkiem) i wybierz warianty obliczeń.</li>\n"
           "<li><b>Ok</b> albo klawisz <b>Enter</b> oblicza wyniki. Wynik, który nie odpowiada już "
           "wpisanym danym, jest wyszarzony do następnego obliczenia.</li>\n"
           "<li><b>Ctrl+C</b> kopiuje dane i wyniki do schowka (także prawy przycisk myszy → "
           "„Kopiuj wyniki”).</li>\n"
           "<li><b>Rozwiązanie</b> albo klawisz <b>F1</b> oblicza tak jak Ok i otwiera rozwiązanie krok po "
           "kroku: dane, wzory z podstawionymi liczbami, odczytane własności z ich źródłem, wyniki, "
           "założenia i komunikaty. Rozwiązanie można zapisać jako PDF (<b>Zapisz PDF…</b>), "
           "wydrukować (<b>Drukuj…</b>) albo skopiować do schowka (<b>Kopiuj</b>).</li>\n"
           "<li><b>Esc</b> albo <b>Wyjście</b> zamyka okno.</li>\n"
           "</ul>\n"
           "<p>W oknach obliczeń klawisz F1 pokazuje rozwiązanie; w oknie głównym programu F1 otwiera "
           "tę pomoc.</p>\n";
}

QString MainButtonsHtml() {
    return "<p>„Informacje” pokazuje wersję programu, „Opis” — plik info.txt, „Wyjście” kończy program.</p>\n";
}

QString DataSourcesHtml(const std::vector<std::pair<QString, std::string>>& sources) {
    QString html = "<h2>Źródła danych</h2>\n<ul>\n";
    // `what` goes in as HTML and may carry markup, while `source` is treated as plain text. The
    // full stop is added here, so a source should come without one. An empty list leaves the
    // heading above an empty list.
    for (const auto& [what, source] : sources) html += "<li>" + what + ": " + Escaped(source.c_str()) + ".</li>\n";
    html += "</ul>\n";
    return html;
}

HelpWindow::HelpWindow(const QString& title, const QString& html, QWidget* parent) : QDialog(parent) {
    setObjectName("HelpWindow");
    setWindowTitle(title);
    setModal(false);
    // A plain window type instead of a dialog, with a maximise button, since long text gains from
    // room.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ApplyWindowLook(this);
    browser_ = new QTextBrowser(this);
    browser_->setObjectName("HelpText");
    // With this off, a click on a link does not replace the help text in the browser.
    browser_->setOpenLinks(false);
    browser_->setHtml(html);
    auto* close = new QPushButton("Zamknij", this);
    close->setObjectName("CloseButton");
    close->setFixedSize(97, 25);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    // The stretch of 1 gives extra height to the text, while the button row keeps its own.
    layout->addWidget(browser_, 1);
    layout->addLayout(row);
    resize(620, 640);
}

QString HelpWindow::PlainText() const { return browser_->toPlainText(); }

}  // namespace r717::ui
