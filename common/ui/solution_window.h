// The worked solution of one press of "Rozwiązanie" in a window of its own:
// the document of the press (common/solution.h) in a text browser, saved as
// an A4 PDF, printed, or copied to the clipboard as HTML and plain text.
// The calculation window's pictures stand among the steps, drawn by their
// own drawings (vector graphics, from the data the handler handed them); on
// the clipboard as images.
//
// Saved and printed pages carry a header with the program and the date on
// every page, the text as text, and "Strona n z N" below. The pages are
// laid out block by block (SolutionBlocks): a step, a paragraph, a picture
// and a table row are never split between pages, a heading stands on the
// page of what follows it, a table's header is repeated on every page it
// runs onto, and a table too wide for the page is set smaller, then split
// by columns (its first column repeated in each part). A narrow picture
// stands at the right of the steps that follow it.
#pragma once

#include <QDate>
#include <QDialog>
#include <QSize>
#include <QString>
#include <any>
#include <vector>

#include "common/solution.h"
#include "common/ui/picture.h"

class QPagedPaintDevice;
class QPrinter;
class QTextBrowser;
class QTextDocument;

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
    std::vector<SolutionBlock> blocks;  // SolutionBlocks: the pages' layout
    // A picture of the calculation window: its object name, its drawing, its
    // size, and the data the handler last handed it.
    struct Picture {
        std::string name;
        Drawing drawing;
        QSize size;
        std::any data;
    };
    std::vector<Picture> pictures;
};

// The HTML for the clipboard: the pictures as PNG images within it.
QString ClipboardHtml(const SolutionDocument& document);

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

// Draws the pictures of `document` in a text document that shows its HTML
// (the images of source "picture:<name>"), as vector drawings.
void ShowPictures(QTextDocument& text, const SolutionDocument& document);

}  // namespace r717::ui
