/*
 * Keeps two process-wide tables, one of drawings and one of openers, in which a function is filed
 * under a text identifier together with the type of data it expects. A lookup compares that type
 * with the one the caller declares and throws on a mismatch, so a wrongly typed carrier is caught
 * before the function runs. The rest is painting: DrawSymbol splits a symbol into base and script
 * pieces and sets them side by side on one baseline, and PictureBox holds a drawing with its
 * latest data, repaints when that data changes and turns a left click into a callback.
 */
#include "common/ui/picture.h"

#include <QMouseEvent>
#include <algorithm>
#include <vector>
#include <map>
#include <stdexcept>
#include <typeindex>

namespace r717::ui {

namespace {

// A drawing or an opener with the type of the data it takes.
template <typename Function>
struct Filed {
    Function function;
    std::type_index data;
};

// The table is a function-local static, built on the first call, so a registration made during
// static initialisation of another source file finds it ready.
std::map<std::string, Filed<Drawing>>& Registry() {
    static std::map<std::string, Filed<Drawing>> registry;
    return registry;
}
std::map<std::string, Filed<Opener>>& Openers() {
    static std::map<std::string, Filed<Opener>> openers;
    return openers;
}

}  // namespace

// Filing under an identifier already in use replaces the earlier opener and its type, so
// registering the same set twice does no harm.
void RegisterOpenerFor(const std::string& id, const std::type_info& data, Opener opener) {
    Openers().insert_or_assign(id, Filed<Opener>{std::move(opener), data});
}

Opener FindOpener(const std::string& id, const std::type_info& data) {
    auto it = Openers().find(id);
    if (it == Openers().end()) throw std::logic_error("no window registered for the opener " + id);
    if (it->second.data != data) throw std::logic_error("the opener " + id + " takes data of another type");
    return it->second.function;
}

void RegisterDrawing(const std::string& id, const std::type_info& data, Drawing drawing) {
    Registry().insert_or_assign(id, Filed<Drawing>{std::move(drawing), data});
}

Drawing WithoutData(std::function<void(QPainter&, const QRect&)> draw) {
    return [draw = std::move(draw)](QPainter& p, const QRect& area, const std::any&) { draw(p, area); };
}

void RegisterPicture(PictureKind<void> kind, std::function<void(QPainter&, const QRect&)> draw) {
    RegisterDrawing(kind.id, typeid(void), WithoutData(std::move(draw)));
}

// picture.data must point to a type, as it is dereferenced for the comparison. The drawing is
// returned as a copy, so a later registration under the same identifier does not change a box that
// already holds one.
Drawing FindPicture(const PictureField& picture) {
    auto it = Registry().find(picture.picture);
    if (it == Registry().end()) throw std::logic_error("no drawing registered for the picture " + picture.picture);
    if (it->second.data != *picture.data)
        throw std::logic_error("the drawing " + picture.picture + " takes data of another type than " + picture.name);
    return it->second.function;
}

namespace {

// The pieces of a symbol: its text and its level (0 base, -1 subscript,
// 1 superscript).
struct SymbolPiece {
    QString text;
    int level = 0;
};

// A script runs over letters, digits and primes, and over a comma between
// digits ("t_1,1").
bool ContinuesScript(const QString& symbol, qsizetype i) {
    const QChar c = symbol[i];
    if (c.isLetterOrNumber() || c == '\'' || c == QChar(0x2032) || c == QChar(0x2033)) return true;
    return c == ',' && i > 0 && symbol[i - 1].isDigit() && i + 1 < symbol.size() && symbol[i + 1].isDigit();
}

// "t_1,1" gives "t" at level 0 and "1,1" at level -1; in "p_k + 1" the blank ends the subscript
// and " + 1" opens a new base piece. The list starts with one empty base piece, so back() is valid
// from the first character. A marker at the very end has nothing to raise or lower and is kept as
// ordinary text.
std::vector<SymbolPiece> SymbolPieces(const QString& symbol) {
    std::vector<SymbolPiece> pieces(1);
    for (qsizetype i = 0; i < symbol.size(); ++i) {
        const QChar c = symbol[i];
        if ((c == '_' || c == '^') && i + 1 < symbol.size()) {
            pieces.push_back({QString(), c == '_' ? -1 : 1});
            continue;
        }
        if (pieces.back().level != 0 && !ContinuesScript(symbol, i)) pieces.push_back({QString(), 0});
        pieces.back().text += c;
    }
    return pieces;
}

}  // namespace

qreal DrawSymbol(QPainter& painter, const QRectF& box, Qt::Alignment alignment, const QString& symbol) {
    const QFont base = painter.font();
    QFont script = base;
    // pointSizeF() is -1 for a font set in pixels, so such a font is scaled by its pixel size
    // instead, and kept at 1 or more because Qt rejects a pixel size of 0.
    if (base.pointSizeF() > 0)
        script.setPointSizeF(base.pointSizeF() * 0.72);
    else
        script.setPixelSize(std::max(1, static_cast<int>(base.pixelSize() * 0.72)));
    const QFontMetricsF baseMetrics(base, painter.device());
    const QFontMetricsF scriptMetrics(script, painter.device());
    const std::vector<SymbolPiece> pieces = SymbolPieces(symbol);
    qreal width = 0;
    for (const SymbolPiece& piece : pieces)
        width += (piece.level == 0 ? baseMetrics : scriptMetrics).horizontalAdvance(piece.text);
    qreal x = box.left();
    if (alignment & Qt::AlignRight) x = box.right() - width;
    if (alignment & Qt::AlignHCenter) x = box.center().x() - width / 2;
    // Centres the base font's height on the box: with an ascent of 12 and a descent of 4 the
    // baseline lies 4 below the centre, and the text reaches 8 to either side.
    const qreal baseline = box.center().y() + (baseMetrics.ascent() - baseMetrics.descent()) / 2;
    for (const SymbolPiece& piece : pieces) {
        const bool scripted = piece.level != 0;
        painter.setFont(scripted ? script : base);
        // y grows downwards, so a positive shift lowers a subscript and a negative one raises a
        // superscript.
        const qreal shift = piece.level < 0 ? baseMetrics.ascent() * 0.28 : piece.level > 0 ? -baseMetrics.ascent() * 0.42 : 0;
        painter.drawText(QPointF(x, baseline + shift), piece.text);
        x += (scripted ? scriptMetrics : baseMetrics).horizontalAdvance(piece.text);
    }
    painter.setFont(base);
    return width;
}

PictureBox::PictureBox(Drawing drawing, QSize size, QWidget* parent) : QWidget(parent), drawing_(std::move(drawing)) {
    setFixedSize(size);
}

void PictureBox::SetData(std::any data) {
    data_ = std::move(data);
    update();
}

void PictureBox::SetOnClick(std::function<void()> onClick) {
    onClick_ = std::move(onClick);
    setCursor(onClick_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (onClick_ && event->button() == Qt::LeftButton) {
        // Accepting the press makes this widget the one that gets the release; the base class
        // would ignore it and pass it to the parent.
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the box does not count as a click, so the user can still drag away to
    // cancel.
    if (onClick_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        onClick_();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (drawing_) drawing_(painter, rect(), data_);
}

}  // namespace r717::ui
