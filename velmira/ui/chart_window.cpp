/*
 * Draws the log p–h chart of ammonia and shows it in a window with zoom, pan, point tips, a cursor
 * readout and export to PNG, SVG, PDF and the clipboard. The window gathers a scene (isolines, an
 * optional cycle, the visible range, the decimal separator) and hands it to the view; PaintChart
 * turns that scene into a drawing on whichever painter it is given, so the screen and the exports
 * share one drawing routine. The mouse handlers go back from pixels to enthalpy and log10 of
 * pressure through the same plot area. The isolines of a vapour model are computed when it is
 * first shown and then kept.
 */
#include "velmira/ui/chart_window.h"

#include "velmira/cycle_diagram.h"

#include "velmira/vapour_model.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgGenerator>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/number_text.h"
#include "common/ui/app.h"
#include "common/ui/picture.h"
#include "common/ui/save_file.h"

namespace r717::ui {

namespace {

using velmira::ChartPoint;
using velmira::LineKind;

// The logical size of a page: A5 at 96 dots per inch.
constexpr double kLogicalDpi = 96;
// Millimetres become logical units at 96 per inch, so a side of 210 mm gives about 793.7. The file
// exports lay the chart out in this size and only scale the painter, which keeps fonts and line
// widths in proportion at every resolution.
QSizeF PageLogicalSize() { return {kPageWidthMm / 25.4 * kLogicalDpi, kPageHeightMm / 25.4 * kLogicalDpi}; }

const QColor kDomeColour(0, 0, 0);
const QColor kQualityColour(90, 90, 160);
const QColor kIsothermColour(190, 30, 30);
const QColor kIsentropeColour(20, 130, 40);
const QColor kCycleColour(0, 60, 200);
const QColor kGridColour(215, 215, 215);

// There is no default case, so a compiler can warn when a new kind lacks a colour; the return
// after the switch serves values outside the enumeration. The legend uses the same constants, so a
// colour changed there changes in both places.
QColor LineColour(LineKind kind) {
    switch (kind) {
        case LineKind::Dome: return kDomeColour;
        case LineKind::Quality: return kQualityColour;
        case LineKind::Isotherm: return kIsothermColour;
        case LineKind::Isentrope: return kIsentropeColour;
    }
    return kDomeColour;
}

// Widths are in logical units and grow with the painter's scale. The flat cap keeps lines and
// dashes from reaching past their ends.
QPen LinePen(LineKind kind) {
    QPen pen(LineColour(kind), kind == LineKind::Dome ? 1.8 : 0.9);
    if (kind == LineKind::Quality) pen.setStyle(Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The size is set in pixels, not points, so it follows the painter's scale alone and not the dots
// per inch of the device; with points the text would outgrow its boxes in a 600 dpi image. Qt
// requires a pixel size above zero, hence the lower bound of 1.
QFont ChartFont(double pixels, bool bold = false) {
    QFont font = QApplication::font();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    font.setBold(bold);
    return font;
}

// A step of 1, 2 or 5 times a power of ten near `rough`.
double NiceStep(double rough) {
    // Written as a negation so that NaN is caught along with zero and negative values. The
    // fallback of 1 keeps the tick loops advancing, which a step of 0 would not.
    if (!(rough > 0) || !std::isfinite(rough)) return 1;
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    const double f = rough / power;
    // For example, 130 has power 100 and f 1.3 and gives 100; 160 has f 1.6 and gives 200; 80 has
    // power 10 and f 8 and gives 100.
    return (f < 1.5 ? 1 : f < 3.5 ? 2 : f < 7.5 ? 5 : 10) * power;
}

// Decimals that show a step in full.
int StepDecimals(double step) { return std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 8); }

// The pressures (bar) of the ticks within [yMin, yMax] (log10): 1, 2, 5 in
// each decade; every digit when those are too few; evenly spaced ones when
// the range lies within one step. `decimals` is set for the evenly spaced
// ones (0 for the others, each written with the decimals it needs).
std::vector<double> PressureTicks(double yMin, double yMax, int& decimals) {
    std::vector<double> ticks;
    decimals = 0;
    // The coarse set is tried first and the second pass starts afresh. From 2.5 to 6.5 bar the
    // first pass finds only 5, so the second gives 3, 4, 5 and 6.
    for (const auto& mantissas : {std::vector<double>{1, 2, 5}, std::vector<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}}) {
        ticks.clear();
        // Whole decades around the range are walked and the values outside it dropped below. The
        // limit of 100 is checked between decades and ends the walk on an extreme range.
        for (double d = std::floor(yMin); d <= std::ceil(yMax) && ticks.size() < 100; ++d)
            for (double m : mantissas) {
                const double p = m * std::pow(10.0, d);
                if (std::log10(p) >= yMin && std::log10(p) <= yMax) ticks.push_back(p);
            }
        if (ticks.size() >= 2) return ticks;
    }
    // Reached when even the nine digits of a decade give fewer than two ticks. From 10.2 to 10.8
    // bar the rough step is 0.12, which becomes 0.1 and needs one decimal.
    const double low = std::pow(10.0, yMin), high = std::pow(10.0, yMax);
    const double step = NiceStep((high - low) / 5);
    ticks.clear();
    for (double p = std::ceil(low / step) * step; p <= high && ticks.size() < 20; p += step) ticks.push_back(p);
    // The small subtraction in StepDecimals keeps rounding in the logarithm from adding a digit:
    // 0.1 needs 1 decimal, 0.05 needs 2, 20 needs 0. A step of 1 or more leaves 0 here, and the
    // caller's own rule then also arrives at whole numbers.
    decimals = StepDecimals(step);
    return ticks;
}

QString Number(double value, int decimals, char sep) { return Q(FormatFixed(value, 15, decimals, sep)); }

// A filled arrow head at the middle of a segment, pointing along it.
void MidArrow(QPainter& p, QPointF from, QPointF to, double size) {
    // The tip lies half the size past the middle, so the head is centred on the segment; the two
    // other corners go back from the tip at 0.4 radians to either side. The fill is the painter's
    // current brush, which the caller must set.
    const QPointF mid = (from + to) / 2;
    const double angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    const QPointF tip = mid + QPointF(std::cos(angle), std::sin(angle)) * size / 2;
    const QPointF a = tip - QPointF(std::cos(angle - 0.4), std::sin(angle - 0.4)) * size;
    const QPointF b = tip - QPointF(std::cos(angle + 0.4), std::sin(angle + 0.4)) * size;
    p.drawPolygon(QPolygonF({tip, a, b}));
}

// Tick marks, numbers and titles lie outside the plot rectangle, in the margins that PlotArea
// leaves, so this must run before PaintChart sets the clip. Changing an offset here may call for a
// change of the margins there.
void PaintAxes(QPainter& p, const QRectF& plot, const velmira::ViewTransform& view, const ChartScene& scene) {
    const velmira::ChartRange& r = scene.range;
    const char sep = scene.decimalSeparator;
    p.setFont(ChartFont(11));
    QPen grid(kGridColour, 0.6);
    // Pressure: logarithmic, 1–2–5.
    int decimals = 0;
    for (double bar : PressureTicks(r.yMin, r.yMax, decimals)) {
        const double y = view.Y(std::log10(bar));
        p.setPen(grid);
        p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        p.setPen(Qt::black);
        p.drawLine(QPointF(plot.left() - 4, y), QPointF(plot.left(), y));
        // Ticks from the digit sets get the decimals their own size needs: 0.2 has a logarithm of
        // about −0.7, floored to −1, so one decimal; 0.05 gets two; 5 and 50 get none. The 1e-9
        // keeps 0.1 from gaining a digit when its logarithm comes out just below −1.
        const int shown = decimals > 0 ? decimals : std::max(0, static_cast<int>(-std::floor(std::log10(bar) + 1e-9)));
        const QString text = Number(bar, shown, sep);
        p.drawText(QRectF(plot.left() - 60, y - 8, 54, 16), Qt::AlignRight | Qt::AlignVCenter, text);
    }
    // Enthalpy: linear.
    const double step = NiceStep((r.hMax - r.hMin) / std::max(2.0, plot.width() / 90));
    // The step aims at one grid line per 90 logical units, and at no fewer than two intervals on a
    // narrow plot. A plot 900 wide showing 1800 kJ/kg asks for 180 and gets 200.
    const int hDecimals = StepDecimals(step);
    int count = 0;
    // Starts at the first multiple of the step inside the range, so the lines stay on round values
    // while the chart is dragged. The counter bounds the loop whatever the range.
    for (double h = std::ceil(r.hMin / step) * step; h <= r.hMax && count < 200; h += step, ++count) {
        const double x = view.X(h);
        p.setPen(grid);
        p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        p.setPen(Qt::black);
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 4));
        // Repeated addition can leave a tiny remainder where the tick should be zero, which might
        // be printed with a minus sign. The ticks are multiples of the step, so only that one lies
        // within half a step of zero.
        const double shown = std::fabs(h) < step / 2 ? 0 : h;
        p.drawText(QRectF(x - 40, plot.bottom() + 5, 80, 16), Qt::AlignHCenter | Qt::AlignTop,
                   Number(shown, hDecimals, sep));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    // Titles with units.
    p.setFont(ChartFont(12, true));
    p.drawText(QRectF(plot.left(), plot.bottom() + 20, plot.width(), 20), Qt::AlignHCenter | Qt::AlignTop,
               QString::fromUtf8("Entalpia właściwa h [kJ/kg]"));
    // After the turn by −90° the local x axis runs up the page, so the box is as wide as the plot
    // is high and the text reads upwards. Its bottom edge faces the column of tick numbers. The
    // save and restore keep the turn from reaching later drawing.
    p.save();
    p.translate(plot.left() - 62, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, -20, plot.height(), 20), Qt::AlignHCenter | Qt::AlignBottom,
               QString::fromUtf8("Ciśnienie bezwzględne p [bar]"));
    p.restore();
}

// The isoline points already hold log10 of the pressure, so no logarithm is taken here. Each piece
// is drawn on its own so that gaps in a line are not bridged. Points outside the range are not
// filtered; the clip set by PaintChart cuts them off.
void PaintLines(QPainter& p, const velmira::ViewTransform& view, const ChartScene& scene) {
    for (const velmira::Isoline& line : scene.geometry->lines) {
        p.setPen(LinePen(line.kind));
        for (const velmira::Polyline& piece : line.pieces) {
            QPolygonF polygon;
            polygon.reserve(static_cast<int>(piece.size()));
            for (const ChartPoint& point : piece) polygon << QPointF(view.X(point.h), view.Y(point.y));
            p.drawPolyline(polygon);
        }
    }
    if (scene.geometry->hasCritical) {
        const QPointF c(view.X(scene.geometry->critical.h), view.Y(scene.geometry->critical.y));
        p.setPen(Qt::NoPen);
        p.setBrush(kDomeColour);
        p.drawEllipse(c, 3.5, 3.5);
        p.setBrush(Qt::NoBrush);
    }
}

// Points without a positive pressure have no logarithm and are left out, so positions in this list
// need not match the numbers of the cycle's points. It serves only as the set of places handed to
// the label placement.
std::vector<ChartPoint> CyclePoints(const ChartScene& scene) {
    std::vector<ChartPoint> points;
    if (!scene.cycle) return points;
    for (const auto& s : scene.cycle->points)
        if (s.p > 0) points.push_back({s.h, std::log10(s.p)});
    return points;
}

// Texts and widths run parallel to the lines, with empty entries for lines without a label,
// because a returned place refers to its line by index.
void PaintLabels(QPainter& p, const QRectF& plot, const velmira::ViewTransform& view, const ChartScene& scene) {
    const QFont font = ChartFont(10);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    const auto& lines = scene.geometry->lines;
    std::vector<double> widths(lines.size(), 0);
    std::vector<QString> texts(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].label.empty()) continue;
        texts[i] = Q(lines[i].label);
        widths[i] = metrics.horizontalAdvance(texts[i]) + 4;
    }
    const double height = metrics.height();
    const auto places = velmira::PlaceLabels(lines, widths, height, view, plot.left(), plot.top(), plot.right(),
                                           plot.bottom(), CyclePoints(scene));
    for (const velmira::LabelPlace& place : places) {
        p.save();
        p.translate(place.x, place.y);
        p.rotate(place.angle * 180 / std::numbers::pi);
        const QRectF box(-place.width / 2, -place.height / 2, place.width, place.height);
        // The white box interrupts the isoline behind the text. Labels must therefore follow the
        // lines and come before the cycle, which would otherwise be blotted out.
        p.fillRect(box, Qt::white);
        p.setPen(LineColour(lines[static_cast<std::size_t>(place.line)].kind).darker(120));
        p.drawText(box, Qt::AlignCenter, texts[static_cast<std::size_t>(place.line)]);
        p.restore();
    }
}

void PaintCycle(QPainter& p, const velmira::ViewTransform& view, const ChartScene& scene) {
    if (!scene.cycle) return;
    const auto& points = scene.cycle->points;
    std::vector<QPointF> at;
    std::vector<velmira::ScreenVector> screen;
    for (const auto& s : points) {
        // A point without a positive pressure still takes a place, at the level of 1 bar, so that
        // the positions keep matching the point numbers used by the path.
        at.emplace_back(view.X(s.h), view.Y(s.p > 0 ? std::log10(s.p) : 0));
        screen.push_back({at.back().x(), at.back().y()});
    }
    const int n = static_cast<int>(at.size());
    p.setPen(QPen(kCycleColour, 2.2));
    p.setBrush(kCycleColour);
    for (const auto& [from, to] : scene.cycle->path) {
        // The path names points from 1, the vector counts from 0. Pairs naming a point that does
        // not exist are skipped before the indexing below.
        if (from < 1 || from > n || to < 1 || to > n) continue;
        const QPointF a = at[static_cast<std::size_t>(from - 1)], b = at[static_cast<std::size_t>(to - 1)];
        p.drawLine(a, b);
        // Segments of 24 units or less get no arrow, since a head 9 long would cover much of them.
        if (QLineF(a, b).length() > 24) MidArrow(p, a, b, 9);
    }
    const QFont font = ChartFont(13, true);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    // The numbers stand outside the corners of the path.
    for (std::size_t i = 0; i < at.size(); ++i) {
        p.setPen(Qt::NoPen);
        p.drawEllipse(at[i], 4, 4);
        p.setPen(kCycleColour);
        const velmira::ScreenVector d = velmira::LabelDirection(screen, scene.cycle->path, i);
        const QString number = QString::number(i + 1);
        const QPointF centre = at[i] + QPointF(d.x, d.y) * 15;
        const QRectF box(centre.x() - metrics.horizontalAdvance(number) / 2 - 2, centre.y() - metrics.height() / 2,
                         metrics.horizontalAdvance(number) + 4, metrics.height());
        p.drawText(box, Qt::AlignCenter, number);
    }
    p.setBrush(Qt::NoBrush);
}

// Needs a scene with geometry, which PaintChart has checked. It is painted last, over the curves,
// on a nearly opaque ground.
void PaintLegend(QPainter& p, const QRectF& plot, const ChartScene& scene) {
    // A model without liquid draws the liquid's isotherms at h′(t) and its
    // isentropes in the vapour only.
    const ammonia::VapourModel& model = *scene.geometry->model;
    const bool vapourOnly = !model.CoversLiquid();
    struct Entry {
        QColor colour;
        Qt::PenStyle style;
        QString text;
    };
    std::vector<Entry> entries = {
        {kDomeColour, Qt::SolidLine, QString::fromUtf8("krzywe nasycenia (tablice), ● punkt krytyczny")},
        {kQualityColour, Qt::DashLine, QString::fromUtf8("stały stopień suchości x")},
        {kIsothermColour, Qt::SolidLine,
         vapourOnly ? QString::fromUtf8("izotermy t [°C]; w cieczy przechłodzonej pionowe przy h′(t)")
                 : QString::fromUtf8("izotermy t [°C]")},
        {kIsentropeColour, Qt::SolidLine,
         vapourOnly ? QString::fromUtf8("izentropy s [kJ/(kg·K)] w parze przegrzanej")
                 : QString::fromUtf8("izentropy s [kJ/(kg·K)]")},
    };
    if (scene.cycle) entries.push_back({kCycleColour, Qt::SolidLine, QString::fromStdString(scene.cycle->name)});
    const QString modelText =
        vapourOnly ? QString::fromUtf8("para przegrzana: ") + QString::fromUtf8(model.Caption()) +
                         QString::fromUtf8(" (tylko w obszarze jego ważności)")
                   : QString::fromUtf8(model.Caption());
    const QFont font = ChartFont(10);
    p.setFont(font);
    const QFontMetricsF metrics(font);
    double width = metrics.horizontalAdvance(modelText);
    // The 30 stands for the line sample in front of the text. The model's caption has no sample
    // and counts with its bare width; the box then adds 16 for the margins.
    for (const Entry& e : entries) width = std::max(width, 30 + metrics.horizontalAdvance(e.text));
    const double line = metrics.height() + 2;
    // One row more than there are entries, for the model's caption: with a cycle there are five
    // entries and six rows.
    const QRectF box(plot.left() + 8, plot.top() + 8, width + 16, line * (entries.size() + 1) + 10);
    p.setPen(QPen(Qt::black, 0.6));
    p.setBrush(QColor(255, 255, 255, 235));
    p.drawRect(box);
    p.setBrush(Qt::NoBrush);
    double y = box.top() + 5 + line / 2;
    for (const Entry& e : entries) {
        QPen pen(e.colour, 1.6, e.style);
        p.setPen(pen);
        p.drawLine(QPointF(box.left() + 8, y), QPointF(box.left() + 30, y));
        p.setPen(Qt::black);
        p.drawText(QRectF(box.left() + 36, y - line / 2, width, line), Qt::AlignLeft | Qt::AlignVCenter, e.text);
        y += line;
    }
    p.drawText(QRectF(box.left() + 8, y - line / 2, width + 8, line), Qt::AlignLeft | Qt::AlignVCenter, modelText);
}

}  // namespace

// The margins hold the axis numbers and titles. Both the painting and ChartView::Transform take
// the plot from here, which keeps the mouse positions in step with the drawing. An area of 800 by
// 600 leaves a plot of 706 by 538.
QRectF PlotArea(const QRectF& area) { return area.adjusted(78, 14, -16, -48); }

void PaintChart(QPainter& p, const QRectF& area, const ChartScene& scene) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(area, Qt::white);
    const QRectF plot = PlotArea(area);
    // Without geometry, or with almost no room, only the white ground is painted.
    if (scene.geometry && plot.width() > 10 && plot.height() > 10) {
        const velmira::ViewTransform view =
            velmira::MapRange(scene.range, plot.left(), plot.top(), plot.width(), plot.height());
        PaintAxes(p, plot, view, scene);
        p.save();
        // Curves, labels and the cycle may reach past the visible range after a zoom or pan; the
        // clip keeps them off the axis numbers. The restore lifts it before the legend.
        p.setClipRect(plot);
        PaintLines(p, view, scene);
        PaintLabels(p, plot, view, scene);
        PaintCycle(p, view, scene);
        p.restore();
        PaintLegend(p, plot, scene);
    }
    p.restore();
}

// ---------------------------------------------------------------------------
// ChartView

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setObjectName("ChartView");
    // Without tracking, Qt sends moves only while a button is held, and the cursor readout would
    // stand still.
    setMouseTracking(true);
    setMinimumSize(320, 240);
    // The view takes the focus on a click but handles no keys, so they pass on to the window,
    // where Home resets the range.
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
}

// The scene is copied, but its geometry is only a pointer into the window's geometry_ slots; a
// slot must not be emptied while the view still shows it.
void ChartView::SetScene(const ChartScene& scene) {
    scene_ = scene;
    update();
}

void ChartView::SetRange(const velmira::ChartRange& range) {
    scene_.range = range;
    update();
}

// The lower bounds of 1 keep the scales usable as divisors in the mouse handlers when the widget
// is smaller than its margins.
velmira::ViewTransform ChartView::Transform() const {
    const QRectF plot = PlotArea(QRectF(rect()));
    return velmira::MapRange(scene_.range, plot.left(), plot.top(), std::max(1.0, plot.width()),
                           std::max(1.0, plot.height()));
}

// Looks for a cycle point within 8 pixels of a position in widget coordinates. Where points lie
// close together, the one with the lowest number wins.
QString ChartView::ToolTipAt(QPointF position) const {
    if (!scene_.cycle) return {};
    const velmira::ViewTransform view = Transform();
    for (std::size_t i = 0; i < scene_.cycle->points.size(); ++i) {
        const auto& s = scene_.cycle->points[i];
        if (!(s.p > 0)) continue;
        const QPointF at(view.X(s.h), view.Y(std::log10(s.p)));
        if (QLineF(at, position).length() <= 8)
            return Q(velmira::CyclePointText(*scene_.cycle, static_cast<int>(i) + 1, scene_.decimalSeparator));
    }
    return {};
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintChart(painter, QRectF(rect()), scene_);
}

void ChartView::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one notch of an ordinary wheel; finer devices send fractions. Two notches
    // give a factor of 1.25² = 1.5625, half a notch about 1.118. A purely sideways scroll gives 0
    // and changes nothing.
    const double steps = event->angleDelta().y() / 120.0;
    if (steps == 0) return;
    const velmira::ViewTransform view = Transform();
    const QPointF at = event->position();
    SetRange(velmira::Zoomed(scene_.range, std::pow(1.25, steps), {view.H(at.x()), view.LogP(at.y())}));
    event->accept();
}

void ChartView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = true;
        last_ = event->position();
        setCursor(Qt::ClosedHandCursor);
    }
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    const velmira::ViewTransform view = Transform();
    if (dragging_) {
        const QPointF d = event->position() - last_;
        last_ = event->position();
        // The range moves against the pointer so that the drawing follows it: at 0.5 pixels per
        // kJ/kg, a drag of 50 pixels to the right moves the range by −100 kJ/kg. Since last_ is
        // renewed with each move, only the newest increment is applied.
        SetRange(velmira::Panned(scene_.range, -d.x() / view.sx, -d.y() / view.sy));
    }
    emit CursorMoved(QPointF(view.H(event->position().x()), view.LogP(event->position().y())));
}

void ChartView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
        setCursor(Qt::CrossCursor);
    }
}

void ChartView::leaveEvent(QEvent*) { emit CursorLeft(); }

// The tip depends on the place under the pointer, so the event is answered here instead of through
// a fixed tool tip. An empty text hides a tip left from another point.
bool ChartView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = ToolTipAt(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, this);
        return true;
    }
    return QWidget::event(event);
}

// ---------------------------------------------------------------------------
// ChartWindow

ChartWindow::ChartWindow(const ammonia::SatProperties& properties, std::optional<velmira::ChartCycle> cycle, QWidget* parent)
    : QWidget(parent, Qt::Window), properties_(properties), cycle_(std::move(cycle)) {
    setObjectName("ChartWindow");
    setWindowTitle(QString::fromUtf8("Wykres log p–h"));
    // The window frees itself when closed, so a pointer to it must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    ApplyWindowLook(this);

    auto* root = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    auto* models = new QGroupBox(QString::fromUtf8("Izotermy i izentropy"), this);
    auto* modelsLayout = new QHBoxLayout(models);
    // One index stands for the same model in models_, buttons_ and geometry_. The loop writes by
    // index and makes no room, so the first two must have a place for every option.
    for (std::size_t i = 0; i < velmira::ModelOptions().size(); ++i) {
        const velmira::ModelOption& option = velmira::ModelOptions()[i];
        models_[i] = option.make(properties_);
        buttons_[i] = new QRadioButton(QString::fromUtf8(models_[i]->Caption()), models);
        buttons_[i]->setObjectName(option.objectName);
        modelsLayout->addWidget(buttons_[i]);
        // Switching models toggles two buttons, one off and one on; only the one going on sets the
        // model.
        connect(buttons_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) SetModel(models_[i]->Id());
        });
    }
    bar->addWidget(models);

    auto button = [this, bar](const char* name, const char* caption, const char* tip, auto slot) {
        auto* b = new QPushButton(QString::fromUtf8(caption), this);
        b->setObjectName(name);
        b->setToolTip(QString::fromUtf8(tip));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        bar->addWidget(b);
        return b;
    };
    button("ResetViewButton", "Widok początkowy", "Cały wykres (klawisz Home)", &ChartWindow::ResetView);
    bar->addSpacing(12);
    button("ExportPngButton", "PNG…", "Zapisz wykres jako obraz PNG (arkusz A5)", &ChartWindow::ExportPng);
    dpi_ = new QComboBox(this);
    dpi_->setObjectName("DpiBox");
    dpi_->setToolTip(QString::fromUtf8("Rozdzielczość obrazu PNG"));
    for (int dpi : {150, 300, 600}) dpi_->addItem(QString("%1 dpi").arg(dpi), dpi);
    // Index 1 is 300 dpi. The number itself is kept as the item's data, from which PngDpi reads
    // it, so the captions can change freely.
    dpi_->setCurrentIndex(1);
    bar->addWidget(dpi_);
    button("ExportSvgButton", "SVG…", "Zapisz wykres jako rysunek wektorowy SVG", &ChartWindow::ExportSvg);
    button("ExportPdfButton", "PDF…", "Zapisz wykres jako dokument PDF (arkusz A5)", &ChartWindow::ExportPdf);
    button("CopyImageButton", "Kopiuj obraz", "Kopiuj wykres do schowka jako obraz", &ChartWindow::CopyImage);
    bar->addStretch();
    root->addLayout(bar);

    view_ = new ChartView(this);
    root->addWidget(view_, 1);
    status_ = new QLabel(QString::fromUtf8("Kółko myszy powiększa, przeciąganie przesuwa wykres, Home przywraca cały."),
                         this);
    status_->setObjectName("CursorState");
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    root->addWidget(status_);
    connect(view_, &ChartView::CursorMoved, this, &ChartWindow::ShowCursor);

    // A cycle is shown on the isolines of the model it was computed with.
    for (std::size_t i = 0; i < models_.size(); ++i)
        if (cycle_ && cycle_->model && std::string(cycle_->model->Id()) == models_[i]->Id()) model_ = i;
    // Checking the button emits toggled and so runs SetModel and UpdateScene at once. The view,
    // the models and model_ must all be in place before this line.
    buttons_[model_]->setChecked(true);
    UpdateScene();
    resize(WithinScreen(parent, this, QSize(1200, 800)));
}

ChartWindow::~ChartWindow() = default;

// Returns the isolines of the current model, computing them on first use under a wait cursor. The
// reference points into the slot for that model, so switching models leaves earlier results valid
// and switching back costs no new computation.
const velmira::ChartGeometry& ChartWindow::Geometry() {
    auto& slot = geometry_[model_];
    if (!slot) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        slot = velmira::MakeChart(properties_, models_[model_], DecimalSeparator());
        QApplication::restoreOverrideCursor();
    }
    return *slot;
}

void ChartWindow::SetModel(const std::string& id) {
    std::size_t index = models_.size();
    for (std::size_t i = 0; i < models_.size(); ++i)
        if (id == models_[i]->Id()) index = i;
    // An unknown id leaves the index at the size and is ignored. The current model passes only
    // while its geometry is still missing, as on the first call from the constructor. This also
    // ends the nested call that setChecked below causes through toggled, once the geometry exists.
    if (index == models_.size() || (index == model_ && geometry_[index])) return;
    model_ = index;
    buttons_[index]->setChecked(true);
    UpdateScene();
}

void ChartWindow::UpdateScene() {
    ChartScene scene;
    scene.geometry = &Geometry();
    scene.cycle = cycle_;
    // A change of model keeps the zoom and position the user has chosen; only the first scene,
    // when the view has no geometry yet, starts at the full range.
    scene.range = view_->Scene().geometry ? view_->Scene().range : velmira::FullRange();
    scene.decimalSeparator = DecimalSeparator();
    view_->SetScene(scene);
}

void ChartWindow::ResetView() { view_->SetRange(velmira::FullRange()); }

void ChartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Home) {
        ResetView();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The position is the one the view emits: x is the enthalpy, y is log10 of the pressure in bar.
void ChartWindow::ShowCursor(QPointF at) {
    const velmira::CursorState state = velmira::StateAt(*models_[model_], {at.x(), at.y()});
    status_->setText(Q(velmira::CursorText(state, DecimalSeparator())));
}

int ChartWindow::PngDpi() const { return dpi_->currentData().toInt(); }

// ---------------------------------------------------------------------------
// Files.


QImage ChartWindow::Render(int dpi) const {
    // At 300 dpi the scale is 3.125 and a side of 210 mm becomes 2480 pixels. The layout stays
    // that of the logical page, so a higher resolution gives finer detail, not more room.
    const double scale = dpi / kLogicalDpi;
    const QSizeF logical = PageLogicalSize();
    const QSize pixels(static_cast<int>(std::lround(kPageWidthMm / 25.4 * dpi)),
                       static_cast<int>(std::lround(kPageHeightMm / 25.4 * dpi)));
    QImage image(pixels, QImage::Format_RGB32);
    // Stores the resolution in dots per metre (300 dpi is 11811), so that programs which honour it
    // show the image at the size of the page.
    image.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(scale, scale);
    PaintChart(painter, QRectF(QPointF(0, 0), logical), view_->Scene());
    // Ended explicitly so that the painter has let go of the image before it is returned.
    painter.end();
    return image;
}

bool ChartWindow::SavePng(const QString& path, int dpi) {
    return SaveWholeOrShow(this, path, [&](QIODevice& file) { return Render(dpi).save(&file, "PNG"); });
}

bool ChartWindow::SaveSvg(const QString& path) {
    return SaveWholeOrShow(this, path, [&](QIODevice& file) {
        const QSizeF logical = PageLogicalSize();
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(logical.toSize());
        // The view box keeps the exact fractional size, while the size set above is rounded to
        // whole units. With 96 as the resolution, one unit of the drawing is one logical unit.
        svg.setViewBox(QRectF(QPointF(0, 0), logical));
        svg.setResolution(static_cast<int>(kLogicalDpi));
        svg.setTitle(QString::fromUtf8("Wykres log p–h amoniaku (R717)"));
        QPainter painter;
        if (!painter.begin(&svg)) return false;
        PaintChart(painter, QRectF(QPointF(0, 0), logical), view_->Scene());
        // Ending the painter completes the document, so it has to happen while the device is still
        // open, and its result is part of the success reported.
        return painter.end();
    });
}

bool ChartWindow::SavePdf(const QString& path) {
    return SaveWholeOrShow(this, path, [&](QIODevice& file) {
        QPdfWriter pdf(&file);
        pdf.setTitle(QString::fromUtf8("Wykres log p–h amoniaku (R717)"));
        // Sets the grid of the painter's coordinates; lines and text stay vector. The scale below
        // is 300 / 96 = 3.125.
        pdf.setResolution(300);
        pdf.setPageSize(QPageSize(QSizeF(kPageWidthMm, kPageHeightMm), QPageSize::Millimeter));
        // The drawing covers the whole page. With margins the origin would move inwards and the
        // right and bottom edges would be lost.
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter;
        if (!painter.begin(&pdf)) return false;
        const double scale = pdf.resolution() / kLogicalDpi;
        painter.scale(scale, scale);
        PaintChart(painter, QRectF(QPointF(0, 0), PageLogicalSize()), view_->Scene());
        return painter.end();
    });
}

void ChartWindow::CopyImage() {
    // Unlike the files, the copy takes the size of the view and not of the page, so it has the
    // layout seen on the screen, at twice the pixels.
    const QSize size = view_->size() * 2;
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.scale(2, 2);
    PaintChart(painter, QRectF(QPointF(0, 0), QSizeF(view_->size())), view_->Scene());
    painter.end();
    QApplication::clipboard()->setImage(image);
}

// The dialog gives an empty path when the user cancels, and the export methods then save nothing.
QString ChartWindow::AskPath(const QString& title, const QString& name, const QString& filter) {
    return QFileDialog::getSaveFileName(this, title, name, filter);
}

void ChartWindow::ExportPng() {
    const QString path = AskPath(QString::fromUtf8("Zapisz wykres jako PNG"), "wykres_log_p-h.png",
                                 QString::fromUtf8("Obraz PNG (*.png)"));
    if (!path.isEmpty()) SavePng(path, PngDpi());
}

void ChartWindow::ExportSvg() {
    const QString path = AskPath(QString::fromUtf8("Zapisz wykres jako SVG"), "wykres_log_p-h.svg",
                                 QString::fromUtf8("Rysunek SVG (*.svg)"));
    if (!path.isEmpty()) SaveSvg(path);
}

void ChartWindow::ExportPdf() {
    const QString path = AskPath(QString::fromUtf8("Zapisz wykres jako PDF"), "wykres_log_p-h.pdf",
                                 QString::fromUtf8("Dokument PDF (*.pdf)"));
    if (!path.isEmpty()) SavePdf(path);
}

void RegisterChartWindow(const ammonia::SatProperties& properties) {
    // The opener keeps the address, not a copy, so the properties must outlive every later call of
    // it. A null cycle opens the plain chart; otherwise the cycle is copied, and the caller's may
    // go away once the window is open.
    const ammonia::SatProperties* sat = &properties;
    RegisterOpener(velmira::kChartOpener, [sat](QWidget* parent, const velmira::ChartCycle* cycle) {
        OpenChartWindow(*sat, cycle ? std::optional(*cycle) : std::nullopt, parent);
    });
}

ChartWindow* OpenChartWindow(const ammonia::SatProperties& properties, std::optional<velmira::ChartCycle> cycle,
                             QWidget* parent) {
    auto* window = new ChartWindow(properties, std::move(cycle), parent);
    ShowInFront(window);
    return window;
}

}  // namespace r717::ui
