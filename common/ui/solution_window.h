// The worked solution of one press of "Rozwiązanie" in a window of its own:
// the document of the press (common/solution.h) in a text browser, saved as
// an A4 PDF, printed, or copied to the clipboard as HTML and plain text.
// Saved and printed pages carry a header with the program and the date on
// every page, the text as text, the calculation window's pictures drawn by
// their own drawings (vector graphics, from the data the handler handed
// them), and "Strona n z N" below.
#pragma once

#include <QDate>
#include <QDialog>
#include <QSize>
#include <QString>
#include <any>
#include <vector>

#include "common/ui/picture.h"

class QPagedPaintDevice;
class QPrinter;
class QTextBrowser;

namespace r717::ui {

// The program as the solution names it: the application title and the
// version ("KALVENTO 1.0").
QString ProgramAndVersion();

// What the solution window shows, saves and prints.
struct SolutionDocument {
    QString program;   // "KALVENTO 1.0"
    QString dateTime;  // "16.12.2026, 17:30"
    QString title;     // the calculation window's caption
    QString html;      // SolutionHtml
    QString text;      // SolutionText
    // A picture of the calculation window: its drawing, its size on the
    // screen, and the data the handler last handed it.
    struct Picture {
        Drawing drawing;
        QSize size;
        std::any data;
    };
    std::vector<Picture> pictures;
};

// Paints the pages onto a paged device (a PDF writer, a printer) that has
// not been painted on yet: A4 portrait unless the device was set otherwise.
// Returns the number of pages.
int PaintSolution(const SolutionDocument& document, QPagedPaintDevice& device);
// Prints onto a printer the user has set up (the print dialog's, or one
// set to PdfFormat with an output file). Returns the number of pages, 0
// when the printer could not be started.
int PrintSolution(const SolutionDocument& document, QPrinter& printer);
// Writes the pages as a PDF file through QSaveFile: all of it or nothing.
// Returns an empty text on success, else the message naming the file and
// the reason ("Nie zapisano pliku „…”: …").
QString WriteSolutionPdf(const SolutionDocument& document, const QString& path);
// The file name proposed for the PDF: the caption in ASCII, its words
// joined by "-" (filler words left out), and the date:
// "Problem-1-2026-12-16.pdf", "Obieg-jednostopniowy-2026-12-16.pdf".
QString SuggestedPdfName(const QString& caption, const QDate& date);

// The solution window: resizable, not modal, closed with its calculation
// window. "Zapisz PDF…", "Drukuj…", "Kopiuj" and "Zamknij"; Esc closes.
class SolutionWindow : public QDialog {
    Q_OBJECT
public:
    explicit SolutionWindow(SolutionDocument document, QWidget* parent = nullptr);

    // Shows the solution of a newer press in the same window.
    void SetDocument(SolutionDocument document);
    const SolutionDocument& document() const { return document_; }

    // The buttons: the save dialog in the documents folder, the print
    // dialog, and the clipboard.
    void SavePdf();
    void Print();
    void Copy();
    // Writes the PDF without the dialog; an error is reported in a message
    // box. Returns true when the file was written.
    bool SavePdfTo(const QString& path);

private:
    SolutionDocument document_;
    QTextBrowser* browser_ = nullptr;
};

}  // namespace r717::ui
