#include "common/ui/solution_window.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMimeData>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/app.h"
#include "common/ui/save_file.h"

#ifndef R717_VERSION
#define R717_VERSION "1.0"
#endif

namespace r717::ui {

namespace {

// The pages are laid out at the screen's resolution, so that the pictures'
// drawings, whose sizes are screen pixels and whose fonts are in points,
// come out as on the screen; the PDF holds vectors and text all the same.
constexpr int kPageDpi = 96;
constexpr qreal kMarginMm = 15;

// Where each picture stands: its page and its rectangle in the body.
struct PicturePlace {
    int page = 0;
    QRectF rect;
};

QFont PageFont(qreal points) {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(points);
    return font;
}

void PaintHeader(QPainter& painter, const QRectF& area, const SolutionDocument& document) {
    painter.save();
    painter.setFont(PageFont(8));
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QString right = document.dateTime;
    const qreal rightWidth = metrics.horizontalAdvance(right);
    const QString left = metrics.elidedText(document.program + " — " + document.title, Qt::ElideRight,
                                            area.width() - rightWidth - 12);
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop, left);
    painter.drawText(area, Qt::AlignRight | Qt::AlignTop, right);
    const qreal line = area.top() + metrics.height() + 2;
    painter.drawLine(QPointF(area.left(), line), QPointF(area.right(), line));
    painter.restore();
}

void PaintFooter(QPainter& painter, const QRectF& area, int page, int pages) {
    painter.save();
    painter.setFont(PageFont(8));
    painter.setPen(Qt::black);
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignBottom, QString("Strona %1 z %2").arg(page).arg(pages));
    painter.restore();
}

// Polish letters as their ASCII base letters; anything else that is no
// ASCII letter or digit separates words.
QString AsciiWords(const QString& text) {
    static const QString polish = QString::fromUtf8("ąćęłńóśźżĄĆĘŁŃÓŚŹŻ");
    static const QString ascii = "acelnoszzACELNOSZZ";
    QString out;
    for (QChar c : text) {
        const qsizetype at = polish.indexOf(c);
        if (at >= 0)
            out += ascii[at];
        else if (c.unicode() < 128 && c.isLetterOrNumber())
            out += c;
        else
            out += ' ';
    }
    return out;
}

}  // namespace

QString ProgramAndVersion() {
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty()) version = R717_VERSION;
    return ApplicationTitle() + ' ' + version;
}

int PaintSolution(const SolutionDocument& document, QPagedPaintDevice& device) {
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QRectF page(0, 0, device.width(), device.height());  // within the margins

    const QFontMetricsF small(PageFont(8), &device);
    const qreal headerHeight = small.height() + 10;
    const qreal footerHeight = small.height() + 8;
    const QRectF body(0, headerHeight, page.width(), page.height() - headerHeight - footerHeight);

    QTextDocument text;
    text.documentLayout()->setPaintDevice(&device);
    text.setDefaultFont(PageFont(10));
    text.setHtml(document.html);
    text.setPageSize(body.size());
    const int textPages = std::max(1, text.pageCount());

    // The pictures below the text, each at its size on the screen (smaller
    // when it would not fit the page), on a new page when the rest of the
    // page is too short.
    const QRectF lastBlock = text.documentLayout()->blockBoundingRect(text.lastBlock());
    qreal y = lastBlock.bottom() - (textPages - 1) * body.height() + 12;
    int onPage = textPages - 1;
    std::vector<PicturePlace> places;
    for (const SolutionDocument::Picture& picture : document.pictures) {
        QSizeF size = picture.size;
        size.scale(size.boundedTo(body.size()), Qt::KeepAspectRatio);
        if (y + size.height() > body.height()) {
            ++onPage;
            y = 0;
        }
        places.push_back({onPage, QRectF(QPointF((body.width() - size.width()) / 2, y), size)});
        y += size.height() + 12;
    }
    const int pages = std::max(textPages, onPage + 1);

    for (int p = 0; p < pages; ++p) {
        if (p > 0) device.newPage();
        PaintHeader(painter, page, document);
        PaintFooter(painter, page, p + 1, pages);
        if (p < textPages) {
            painter.save();
            painter.translate(body.left(), body.top() - p * body.height());
            text.drawContents(&painter, QRectF(0, p * body.height(), body.width(), body.height()));
            painter.restore();
        }
        for (size_t i = 0; i < places.size(); ++i) {
            if (places[i].page != p) continue;
            const SolutionDocument::Picture& picture = document.pictures[i];
            if (!picture.drawing || picture.size.isEmpty()) continue;
            const QRectF& at = places[i].rect;
            painter.save();
            painter.translate(body.topLeft() + at.topLeft());
            painter.scale(at.width() / picture.size.width(), at.height() / picture.size.height());
            painter.setClipRect(QRect(QPoint(0, 0), picture.size));
            picture.drawing(painter, QRect(QPoint(0, 0), picture.size), picture.data);
            painter.restore();
        }
    }
    painter.end();
    return pages;
}

int PrintSolution(const SolutionDocument& document, QPrinter& printer) {
    printer.setResolution(kPageDpi);
    printer.setDocName(document.title);
    printer.setCreator(document.program);
    return PaintSolution(document, printer);
}

QString WriteSolutionPdf(const SolutionDocument& document, const QString& path) {
    // The whole file is made in memory first: what reaches the disk is a
    // complete document or nothing.
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(kPageDpi);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                         QPageLayout::Millimeter));
        writer.setTitle(document.title);
        writer.setCreator(document.program);
        if (PaintSolution(document, writer) == 0)
            return QString("Nie zapisano pliku „%1”: nie udało się utworzyć dokumentu PDF.")
                .arg(QDir::toNativeSeparators(path));
    }
    return SaveWhole(path, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

QString SuggestedPdfName(const QString& caption, const QDate& date) {
    // Words that only lengthen a file name.
    static const QStringList filler = {"nr", "w", "stanie", "teoretyczny"};
    QStringList words;
    for (const QString& word : AsciiWords(caption).split(' ', Qt::SkipEmptyParts))
        if (!filler.contains(word.toLower())) words << word;
    QString name = words.join('-').left(60);
    if (name.isEmpty()) name = "Rozwiazanie";
    name[0] = name[0].toUpper();
    return name + '-' + date.toString("yyyy-MM-dd") + ".pdf";
}

SolutionWindow::SolutionWindow(SolutionDocument document, QWidget* parent) : QDialog(parent) {
    setObjectName("SolutionWindow");
    setModal(false);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ApplyWindowLook(this);

    browser_ = new QTextBrowser(this);
    browser_->setObjectName("SolutionText");
    browser_->setOpenLinks(false);
    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        b->setToolTip(tip);
        b->setMinimumWidth(std::max(97, b->sizeHint().width()));
        buttons->addWidget(b);
        return b;
    };
    QPushButton* save = button("SavePdfButton", "Zapisz PDF…", "Zapisuje rozwiązanie jako dokument PDF (A4)");
    QPushButton* print = button("PrintButton", "Drukuj…", "Drukuje rozwiązanie");
    QPushButton* copy = button("CopyButton", "Kopiuj", "Kopiuje rozwiązanie do schowka (tekst i HTML)");
    buttons->addStretch();
    QPushButton* close = button("CloseButton", "Zamknij", QString());
    connect(save, &QPushButton::clicked, this, &SolutionWindow::SavePdf);
    connect(print, &QPushButton::clicked, this, &SolutionWindow::Print);
    connect(copy, &QPushButton::clicked, this, &SolutionWindow::Copy);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_, 1);
    layout->addLayout(buttons);
    SetDocument(std::move(document));
    resize(640, 720);
}

void SolutionWindow::SetDocument(SolutionDocument document) {
    document_ = std::move(document);
    setWindowTitle("Rozwiązanie — " + document_.title);
    browser_->setHtml(document_.html);
}

void SolutionWindow::SavePdf() {
    const QString folder = DocumentsFolder();
    const QString proposed = QDir(folder).filePath(SuggestedPdfName(document_.title, QDate::currentDate()));
    // The dialog adds ".pdf" to a name typed without it, and asks before
    // replacing an existing file of that full name.
    QFileDialog dialog(this, "Zapisz rozwiązanie jako PDF");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter("Dokument PDF (*.pdf)");
    dialog.setDefaultSuffix("pdf");
    dialog.setDirectory(folder);
    dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;  // nothing written
    SavePdfTo(dialog.selectedFiles().front());
}

bool SolutionWindow::SavePdfTo(const QString& path) {
    // A drawing that fails is reported as any fault of the program; the
    // file is not written then either.
    QString error;
    if (!RunReported(this, [&] { error = WriteSolutionPdf(document_, path); })) return false;
    if (error.isEmpty()) return true;
    ShowErrorReport(this, error);
    return false;
}

void SolutionWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                      QPageLayout::Millimeter));
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle("Drukuj rozwiązanie");
    if (dialog.exec() != QDialog::Accepted) return;
    int pages = 0;
    if (!RunReported(this, [&] { pages = PrintSolution(document_, printer); })) return;
    if (pages == 0) ShowErrorReport(this, "Nie udało się rozpocząć drukowania. Sprawdź drukarkę i spróbuj ponownie");
}

void SolutionWindow::Copy() {
    auto* mime = new QMimeData;
    mime->setHtml(document_.html);
    mime->setText(document_.text);
    QGuiApplication::clipboard()->setMimeData(mime);
}

}  // namespace r717::ui
