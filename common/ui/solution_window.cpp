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
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextFrame>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <limits>
#include <memory>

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
// Font sizes of the pages: the text, and the tables (smaller, then smaller
// still for a wide table; one split by columns is set at the middle size).
constexpr qreal kTextPoints = 10;
constexpr qreal kTablePoints = 8.5;
constexpr qreal kSmallTablePoints = 7.5;
constexpr qreal kSmallestTablePoints = 7;
// Space after a block, before a heading, and between a picture and the
// text beside it [px].
constexpr qreal kBlockGap = 6;
constexpr qreal kHeadingGap = 10;
constexpr qreal kPictureGap = 12;
// A picture at most this part of the body's width stands beside the text.
constexpr qreal kBesideFraction = 0.45;
// What a cell adds to its text's width: padding 3 on each side, the border
// and a little room [px].
constexpr qreal kCellExtra = 10;
constexpr const char* kPageStyle =
    "h1 { font-size: 16pt; margin-top: 0px; margin-bottom: 4px; }"
    "h2 { font-size: 12pt; margin-top: 0px; margin-bottom: 0px; }"
    "p { margin-top: 0px; margin-bottom: 0px; }";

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

const SolutionDocument::Picture* FindPicture(const SolutionDocument& document, const std::string& name) {
    for (const SolutionDocument::Picture& picture : document.pictures)
        if (picture.name == name) return &picture;
    return nullptr;
}

// Draws a picture into `at`, scaled from its size.
void DrawPicture(QPainter& painter, const SolutionDocument::Picture& picture, const QRectF& at) {
    if (!picture.drawing || picture.size.isEmpty()) return;
    painter.save();
    painter.translate(at.topLeft());
    painter.scale(at.width() / picture.size.width(), at.height() / picture.size.height());
    painter.setClipRect(QRect(QPoint(0, 0), picture.size));
    picture.drawing(painter, QRect(QPoint(0, 0), picture.size), picture.data);
    painter.restore();
}

// The text of a cell's HTML: tags left out, entities as their characters.
QString CellText(const std::string& html) {
    QString text;
    bool inTag = false;
    for (QChar c : QString::fromStdString(html)) {
        if (c == '<') inTag = true;
        if (!inTag) text += c;
        if (c == '>') inTag = false;
    }
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&nbsp;", " ");
    return text.replace("&amp;", "&");
}

// The page layout of a solution: blocks placed on pages, each page a list
// of drawings in the coordinates of the body (below the header).
class PageLayout {
public:
    using Paint = std::function<void(QPainter&)>;

    PageLayout(const SolutionDocument& document, QPagedPaintDevice& device, QSizeF body)
        : document_(document), device_(device), body_(body) {
        pages_.emplace_back();
    }

    void Place(const std::vector<SolutionBlock>& blocks) {
        for (size_t i = 0; i < blocks.size(); ++i) {
            const SolutionBlock& block = blocks[i];
            switch (block.kind) {
                case SolutionBlock::Kind::Heading:
                    PlaceHeading(block, i + 1 < blocks.size() ? &blocks[i + 1] : nullptr);
                    break;
                case SolutionBlock::Kind::Text:
                    PlaceText(block.html);
                    break;
                case SolutionBlock::Kind::Table:
                    PlaceTable(block);
                    break;
                case SolutionBlock::Kind::Picture:
                    PlacePicture(block);
                    break;
            }
        }
    }

    const std::vector<std::vector<Paint>>& Pages() const { return pages_; }

private:
    using Document = std::shared_ptr<QTextDocument>;

    // A table, or one part of it split by columns, laid out at fixed
    // column widths: its header's height and the top of every row.
    struct TablePart {
        std::vector<size_t> columns;
        std::vector<int> widths;
        qreal points = kTablePoints;
        bool continued = false;   // a later part of a table split by columns
        qreal header = 0;         // the header row's height
        std::vector<qreal> rows;  // each row's height
    };

    Document Layout(const QString& html, qreal width, qreal points) const {
        auto doc = std::make_shared<QTextDocument>();
        doc->documentLayout()->setPaintDevice(&device_);
        doc->setDefaultFont(PageFont(points));
        doc->setDefaultStyleSheet(kPageStyle);
        doc->setDocumentMargin(0);
        doc->setHtml(html);
        doc->setTextWidth(width);
        return doc;
    }

    qreal Width() const { return y_ < floatBottom_ ? floatWidth_ : body_.width(); }
    qreal Remaining() const { return body_.height() - y_; }

    void NewPage() {
        pages_.emplace_back();
        y_ = 0;
        floatBottom_ = -1;
    }
    // A block of this height: on a new page unless it fits the rest of this
    // one (or this page is still empty).
    void Reserve(qreal height) {
        if (y_ > 0 && height > Remaining()) NewPage();
    }
    void ClearFloat() {
        if (y_ < floatBottom_) y_ = floatBottom_ + kBlockGap;
        floatBottom_ = -1;
    }
    void Draw(const Document& doc, qreal x) {
        const QPointF at(x, y_);
        pages_.back().push_back([doc, at](QPainter& p) {
            p.save();
            p.translate(at);
            doc->drawContents(&p);
            p.restore();
        });
    }

    void PlaceText(const std::string& html) {
        Document doc = Layout(QString::fromStdString(html), Width(), kTextPoints);
        qreal height = doc->size().height();
        if (height > body_.height() - y_ && y_ > 0) {
            NewPage();
            doc = Layout(QString::fromStdString(html), Width(), kTextPoints);
            height = doc->size().height();
        }
        if (height <= Remaining()) {
            Draw(doc, 0);
            y_ += height + kBlockGap;
            return;
        }
        // Taller than a page: in page-high slices, lines whole.
        doc->setPageSize(QSizeF(Width(), body_.height()));
        for (int page = 0; page < doc->pageCount(); ++page) {
            if (page > 0) NewPage();
            const QRectF slice(0, page * body_.height(), Width(), body_.height());
            pages_.back().push_back([doc, slice](QPainter& p) {
                p.save();
                p.translate(0, -slice.top());
                doc->drawContents(&p, slice);
                p.restore();
            });
        }
        y_ = doc->size().height() - (doc->pageCount() - 1) * body_.height() + kBlockGap;
    }

    void PlaceHeading(const SolutionBlock& heading, const SolutionBlock* next) {
        ClearFloat();
        if (y_ > 0) y_ += kHeadingGap - kBlockGap;
        const Document doc = Layout(QString::fromStdString(heading.html), body_.width(), kTextPoints);
        const qreal height = doc->size().height();
        // The heading and what follows it start on one page.
        Reserve(height + kBlockGap + (next ? FirstUnit(*next) : 0));
        Draw(doc, 0);
        y_ += height + kBlockGap;
    }

    // The height of what must stand on the page of the heading before it:
    // a paragraph, a picture, or a table's caption, header and first row.
    qreal FirstUnit(const SolutionBlock& block) {
        switch (block.kind) {
            case SolutionBlock::Kind::Text:
            case SolutionBlock::Kind::Heading:
                return Layout(QString::fromStdString(block.html), body_.width(), kTextPoints)->size().height();
            case SolutionBlock::Kind::Picture:
                return PictureSize(block).height();
            case SolutionBlock::Kind::Table: {
                const std::vector<TablePart> parts = Parts(block, body_.width());
                qreal height = CaptionHeight(block, body_.width());
                if (!parts.empty()) height += parts[0].header + (parts[0].rows.empty() ? 0 : parts[0].rows[0]);
                return height;
            }
        }
        return 0;
    }

    qreal CaptionHeight(const SolutionBlock& table, qreal width) const {
        if (table.caption.empty()) return 0;
        return Layout(QString::fromStdString(table.caption), width, kTextPoints)->size().height();
    }

    // Each column's least width (a number whole, a word whole) and the width
    // of its longest line, at a font size.
    void ColumnWidths(const SolutionBlock& table, qreal points, std::vector<qreal>& least,
                      std::vector<qreal>& natural) const {
        const QFontMetricsF plain(PageFont(points), &device_);
        QFont boldFont = PageFont(points);
        boldFont.setBold(true);
        const QFontMetricsF bold(boldFont, &device_);
        size_t columns = table.header.size();
        for (const auto& row : table.rows) columns = std::max(columns, row.size());
        least.assign(columns, 0);
        natural.assign(columns, 0);
        auto measure = [&](const std::string& html, size_t c, const QFontMetricsF& metrics, bool whole) {
            const QString text = CellText(html);
            const qreal full = metrics.horizontalAdvance(text);
            natural[c] = std::max(natural[c], full + kCellExtra);
            if (whole) {
                least[c] = std::max(least[c], full + kCellExtra);
                return;
            }
            for (const QString& word : text.split(QRegularExpression("[ \\-/]"), Qt::SkipEmptyParts))
                least[c] = std::max(least[c], metrics.horizontalAdvance(word) + kCellExtra);
        };
        for (size_t c = 0; c < table.header.size(); ++c) measure(table.header[c], c, bold, false);
        for (const auto& row : table.rows)
            for (size_t c = 0; c < row.size(); ++c) {
                const bool numeric = c < table.numeric.size() && table.numeric[c];
                measure(row[c], c, row[c].find("<b>") != std::string::npos ? bold : plain, numeric);
            }
    }

    // Columns 1 … n−1 in the fewest contiguous groups that fit beside
    // column 0, the widest group as narrow as it can be.
    static std::vector<std::vector<size_t>> SplitColumns(const std::vector<qreal>& least, qreal width) {
        const size_t n = least.size();
        const qreal room = width - least[0];
        auto span = [&](size_t from, size_t to) {  // columns [from, to)
            qreal sum = 0;
            for (size_t c = from; c < to; ++c) sum += least[c];
            return sum;
        };
        // The fewest groups: greedily.
        size_t parts = 0;
        for (size_t c = 1; c < n; ++parts) {
            size_t end = c + 1;
            while (end < n && span(c, end + 1) <= room) ++end;
            c = end;
        }
        // widest[k][i]: the narrowest widest group of columns 1 … i−1 in k groups.
        constexpr qreal kNone = std::numeric_limits<qreal>::max();
        std::vector<std::vector<qreal>> widest(parts + 1, std::vector<qreal>(n + 1, kNone));
        std::vector<std::vector<size_t>> cut(parts + 1, std::vector<size_t>(n + 1, 0));
        widest[0][1] = 0;
        for (size_t k = 1; k <= parts; ++k)
            for (size_t i = 2; i <= n; ++i)
                for (size_t j = 1; j < i; ++j) {
                    if (widest[k - 1][j] == kNone) continue;
                    const qreal w = std::max(widest[k - 1][j], span(j, i));
                    if (w < widest[k][i]) {
                        widest[k][i] = w;
                        cut[k][i] = j;
                    }
                }
        std::vector<std::vector<size_t>> groups(parts);
        for (size_t k = parts, i = n; k > 0; i = cut[k][i], --k) {
            groups[k - 1].push_back(0);
            for (size_t c = cut[k][i]; c < i; ++c) groups[k - 1].push_back(c);
        }
        return groups;
    }

    // The parts a table is set in at this width: one, at the table's font
    // size or smaller; else (a table that may be split) several, each with
    // the first column and as many of the next as fit.
    std::vector<TablePart> Parts(const SolutionBlock& table, qreal width) {
        std::vector<qreal> least, natural;
        std::vector<std::vector<size_t>> groups;
        auto sumOf = [](const std::vector<qreal>& widths) {
            qreal sum = 0;
            for (qreal w : widths) sum += w;
            return sum;
        };
        qreal points = kTablePoints;
        for (qreal size : {kTablePoints, kSmallTablePoints, kSmallestTablePoints}) {
            points = size;
            ColumnWidths(table, points, least, natural);
            if (sumOf(least) <= width) break;
        }
        const size_t columns = least.size();
        if (sumOf(least) <= width || !table.splitByColumns || columns < 3) {
            groups.emplace_back();
            for (size_t c = 0; c < columns; ++c) groups.back().push_back(c);
        } else {
            // Split at the middle size: the fewest parts that fit, their
            // widths as even as the columns allow.
            points = kSmallTablePoints;
            ColumnWidths(table, points, least, natural);
            groups = SplitColumns(least, width);
        }
        std::vector<TablePart> parts;
        for (size_t g = 0; g < groups.size(); ++g) {
            TablePart part;
            part.columns = groups[g];
            part.points = points;
            part.continued = g > 0;
            qreal leastSum = 0, naturalSum = 0;
            for (size_t c : part.columns) {
                leastSum += least[c];
                naturalSum += natural[c];
            }
            for (size_t c : part.columns) {
                qreal w = natural[c];
                if (naturalSum > width)  // between least and natural, in proportion
                    w = least[c] + (naturalSum > leastSum ? (natural[c] - least[c]) *
                                                                std::max<qreal>(0, width - leastSum) /
                                                                (naturalSum - leastSum)
                                                          : 0);
                part.widths.push_back(static_cast<int>(w));
            }
            MeasureRows(table, part);
            parts.push_back(std::move(part));
        }
        return parts;
    }

    // The header's and every row's height, from one layout of the part.
    void MeasureRows(const SolutionBlock& table, TablePart& part) const {
        const Document doc = Layout(QString::fromStdString(TableHtml(table, part.columns, 0, table.rows.size(),
                                                                     part.widths, false)),
                                    body_.width(), part.points);
        QTextTable* text = nullptr;
        for (QTextFrame* frame : doc->rootFrame()->childFrames())
            if ((text = qobject_cast<QTextTable*>(frame))) break;
        const qreal total = doc->size().height();
        if (!text) {
            part.header = total;
            return;
        }
        QAbstractTextDocumentLayout* layout = doc->documentLayout();
        auto rowTop = [&](int r) {
            qreal top = total;
            for (int c = 0; c < text->columns(); ++c)
                top = std::min(top, layout->blockBoundingRect(text->cellAt(r, c).firstCursorPosition().block()).top());
            return top;
        };
        const int headerRows = table.header.empty() ? 0 : 1;
        std::vector<qreal> tops;
        for (int r = 0; r < text->rows(); ++r) tops.push_back(rowTop(r));
        tops.push_back(total + tops.front());  // the table's bottom, as a row top would stand
        part.header = headerRows ? tops[1] - tops[0] : 0;
        for (int r = headerRows; r < text->rows(); ++r) part.rows.push_back(tops[r + 1] - tops[r]);
    }

    void PlaceTable(const SolutionBlock& table) {
        // A table beside a picture only when it fits there.
        std::vector<TablePart> parts = Parts(table, Width());
        qreal partWidth = 0;
        for (int w : parts.front().widths) partWidth += w;
        if (y_ < floatBottom_ && (parts.size() > 1 || partWidth > floatWidth_)) {
            ClearFloat();
            parts = Parts(table, Width());
        }
        for (size_t p = 0; p < parts.size(); ++p) {
            const TablePart& part = parts[p];
            std::string caption = table.caption;
            if (parts.size() > 1) {
                // "… (kolumny 1–7):", "… (ciąg dalszy, kolumny 1, 8–12):"
                const std::string first = std::to_string(part.columns[1] + 1);
                const std::string last = std::to_string(part.columns.back() + 1);
                const std::string range = part.columns.size() == 2 ? first : first + "–" + last;
                const std::string columns = part.continued ? "1, " + range : "1–" + last;
                const std::string note = part.continued ? " (ciąg dalszy, kolumny " + columns + ")"
                                                        : " (kolumny " + columns + ")";
                const size_t colon = caption.rfind(':');
                caption = colon == std::string::npos ? "<p>Tablica" + note + ":</p>\n"
                                                     : caption.substr(0, colon) + note + caption.substr(colon);
            }
            Document captionDoc;
            qreal captionHeight = 0;
            if (!caption.empty()) {
                captionDoc = Layout(QString::fromStdString(caption), Width(), kTextPoints);
                captionHeight = captionDoc->size().height();
            }
            // The caption, the header and the first row on one page.
            Reserve(captionHeight + part.header + (part.rows.empty() ? 0 : part.rows[0]));
            if (captionDoc) {
                Draw(captionDoc, 0);
                y_ += captionHeight;
            }
            size_t row = 0;
            do {
                // As many rows as fit under the header on this page.
                size_t last = row;
                qreal height = part.header;
                while (last < part.rows.size() && (last == row || height + part.rows[last] <= Remaining())) {
                    height += part.rows[last];
                    ++last;
                }
                Document doc;
                for (;;) {
                    doc = Layout(QString::fromStdString(TableHtml(table, part.columns, row, last, part.widths, false)),
                                 body_.width(), part.points);
                    if (doc->size().height() <= Remaining() || last <= row + 1) break;
                    --last;  // the estimate was short by a border: one row fewer
                }
                Draw(doc, 0);
                y_ += doc->size().height();
                row = last;
                if (row < part.rows.size()) NewPage();
            } while (row < part.rows.size());
            y_ += kBlockGap;
        }
    }

    QSizeF PictureSize(const SolutionBlock& block) const {
        QSizeF size(std::max(1, block.width), std::max(1, block.height));
        if (const SolutionDocument::Picture* picture = FindPicture(document_, block.picture))
            if (!picture->size.isEmpty()) size = picture->size;
        if (size.width() > body_.width() || size.height() > body_.height() / 2)
            size.scale(QSizeF(body_.width(), body_.height() / 2), Qt::KeepAspectRatio);
        return size;
    }

    void PlacePicture(const SolutionBlock& block) {
        const SolutionDocument::Picture* picture = FindPicture(document_, block.picture);
        if (!picture) return;
        const QSizeF size = PictureSize(block);
        const bool beside = size.width() <= body_.width() * kBesideFraction;
        const SolutionDocument::Picture drawn = *picture;
        // A narrow picture below one already beside the text, in the same
        // column, while the page has room for it.
        if (beside && y_ < floatBottom_ && floatBottom_ + kBlockGap + size.height() <= body_.height()) {
            const qreal top = floatBottom_ + kBlockGap;
            const QRectF at(QPointF(body_.width() - size.width(), top), size);
            pages_.back().push_back([drawn, at](QPainter& p) { DrawPicture(p, drawn, at); });
            floatBottom_ = top + size.height();
            floatWidth_ = std::min(floatWidth_, body_.width() - size.width() - kPictureGap);
            return;
        }
        ClearFloat();
        Reserve(size.height());
        const QRectF at(QPointF(beside ? body_.width() - size.width() : (body_.width() - size.width()) / 2, y_),
                        size);
        pages_.back().push_back([drawn, at](QPainter& p) { DrawPicture(p, drawn, at); });
        if (beside) {
            floatBottom_ = y_ + size.height();
            floatWidth_ = body_.width() - size.width() - kPictureGap;
        } else {
            y_ += size.height() + kBlockGap;
        }
    }

    const SolutionDocument& document_;
    QPagedPaintDevice& device_;
    QSizeF body_;
    std::vector<std::vector<Paint>> pages_;
    qreal y_ = 0;
    qreal floatBottom_ = -1;  // the bottom of a picture beside the text, while there is one
    qreal floatWidth_ = 0;    // the width left for the text beside it
};

// Draws the pictures of a solution in a text document: the images of
// source "picture:<name>" become objects of this kind.
class PictureObjects : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    static constexpr int kType = QTextFormat::UserObject + 17;
    static constexpr int kNameProperty = QTextFormat::UserProperty + 17;

    PictureObjects(std::vector<SolutionDocument::Picture> pictures, QObject* parent)
        : QObject(parent), pictures_(std::move(pictures)) {}

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        const QTextImageFormat image = format.toImageFormat();
        return QSizeF(image.width(), image.height());
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override {
        const std::string name = format.property(kNameProperty).toString().toStdString();
        for (const SolutionDocument::Picture& picture : pictures_)
            if (picture.name == name) DrawPicture(*painter, picture, rect);
    }

private:
    std::vector<SolutionDocument::Picture> pictures_;
};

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

    PageLayout layout(document, device, body.size());
    layout.Place(document.blocks);
    const auto& pages = layout.Pages();
    const int count = static_cast<int>(pages.size());
    for (int p = 0; p < count; ++p) {
        if (p > 0) device.newPage();
        PaintHeader(painter, page, document);
        PaintFooter(painter, page, p + 1, count);
        painter.save();
        painter.translate(body.topLeft());
        for (const PageLayout::Paint& paint : pages[static_cast<size_t>(p)]) paint(painter);
        painter.restore();
    }
    painter.end();
    return count;
}

void ShowPictures(QTextDocument& text, const SolutionDocument& document) {
    auto* objects = new PictureObjects(document.pictures, &text);
    text.documentLayout()->registerHandler(PictureObjects::kType, objects);
    // The images first, then their formats changed: a changed format
    // rearranges the fragments a walk would be on.
    struct Found {
        int position;
        int length;
        QTextCharFormat format;
    };
    std::vector<Found> found;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            const QString name = fragment.charFormat().toImageFormat().name();
            const std::string picture = PictureOfSource(name.toStdString());
            if (picture.empty()) continue;
            QTextCharFormat format = fragment.charFormat();
            format.setObjectType(PictureObjects::kType);
            format.setProperty(PictureObjects::kNameProperty, QString::fromStdString(picture));
            found.push_back({fragment.position(), fragment.length(), format});
        }
    QTextCursor cursor(&text);
    for (const Found& image : found) {
        cursor.setPosition(image.position);
        cursor.setPosition(image.position + image.length, QTextCursor::KeepAnchor);
        cursor.setCharFormat(image.format);
    }
}

QString ClipboardHtml(const SolutionDocument& document) {
    QString html = document.html;
    for (const SolutionDocument::Picture& picture : document.pictures) {
        if (!picture.drawing || picture.size.isEmpty()) continue;
        // Twice the screen's pixels, on white.
        QImage image(picture.size * 2, QImage::Format_RGB32);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.scale(2, 2);
            DrawPicture(painter, picture, QRectF(QPointF(0, 0), picture.size));
        }
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        html.replace("src=\"picture:" + QString::fromStdString(picture.name) + "\"",
                     "src=\"data:image/png;base64," + QString::fromLatin1(png.toBase64()) + "\"");
    }
    return html;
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
    // A fresh document each time: the pictures' drawer belongs to it.
    auto* text = new QTextDocument(browser_);
    text->setDefaultFont(browser_->font());
    for (const SolutionDocument::Picture& picture : document_.pictures) {
        // A blank image of the picture's size, so that the browser looks no
        // further for it; ShowPictures draws the picture there.
        QImage blank(picture.size.isEmpty() ? QSize(1, 1) : picture.size, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        text->addResource(QTextDocument::ImageResource, QUrl("picture:" + QString::fromStdString(picture.name)),
                          blank);
    }
    text->setHtml(document_.html);
    ShowPictures(*text, document_);
    browser_->setDocument(text);  // deletes the document before, its child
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
    mime->setHtml(ClipboardHtml(document_));
    mime->setText(document_.text);
    QGuiApplication::clipboard()->setMimeData(mime);
}

}  // namespace r717::ui

#include "solution_window.moc"
