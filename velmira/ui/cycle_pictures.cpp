// The two pictures of the single-stage cycle window, black line drawings on
// white: the circuit (condenser, expansion valve, evaporator, compressor,
// points 1 to 4) and the pressure–enthalpy diagram of the cycle. The
// diagram is a schematic until the window hands it a computed cycle
// (velmira/cycle_diagram.h); it is then drawn to scale.
#include <QLocale>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "common/ui/picture.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/cycle_diagram.h"
#include "velmira/cycle_window.h"
#include "velmira/two_stage_window.h"

namespace r717::ui {
namespace {

const QColor kInk(0, 0, 0);

QFont SmallFont(const QPainter& p, qreal points) {
    QFont f = p.font();
    f.setPointSizeF(points);
    f.setBold(false);
    return f;
}

// A filled arrow head at `tip`, pointing along from → tip.
void ArrowHead(QPainter& p, QPointF from, QPointF tip, qreal size = 7) {
    const QLineF line(from, tip);
    const qreal angle = std::atan2(-line.dy(), line.dx());
    const QPointF a = tip - QPointF(std::cos(angle - 0.4) * size, -std::sin(angle - 0.4) * size);
    const QPointF b = tip - QPointF(std::cos(angle + 0.4) * size, -std::sin(angle + 0.4) * size);
    p.save();
    p.setBrush(kInk);
    p.drawPolygon(QPolygonF({tip, a, b}));
    p.restore();
}

void Dot(QPainter& p, QPointF at, qreal r = 2.2) {
    p.save();
    p.setBrush(kInk);
    p.drawEllipse(at, r, r);
    p.restore();
}

// Text centred on a point.
void Centred(QPainter& p, QPointF at, const QString& text) {
    const QRectF box(at.x() - 60, at.y() - 20, 120, 40);
    p.drawText(box, Qt::AlignCenter, text);
}

// A name written along a vertical line through `at`, turned by `degrees`.
void Turned(QPainter& p, QPointF at, qreal degrees, const QString& name) {
    p.save();
    p.translate(at);
    p.rotate(degrees);
    Centred(p, QPointF(0, 0), name);
    p.restore();
}

// A heat exchanger: a box with a coil inside, `inset` from its top and bottom.
void CoilBox(QPainter& p, const QRectF& box, qreal inset) {
    p.drawRect(box);
    QPainterPath coil;
    const int turns = 6;
    coil.moveTo(box.left() + 4, box.center().y());
    for (int i = 0; i < turns; ++i) {
        const qreal x1 = box.left() + 4 + (box.width() - 8) * (i + 0.5) / turns;
        const qreal x2 = box.left() + 4 + (box.width() - 8) * (i + 1) / turns;
        coil.lineTo(x1, i % 2 ? box.top() + inset : box.bottom() - inset);
        coil.lineTo(x2, box.center().y());
    }
    p.save();
    p.setPen(QPen(kInk, 0.8));
    p.drawPath(coil);
    p.restore();
}

// A compressor: a circle of radius r with its delivery wedge, named on its right.
void Compressor(QPainter& p, QPointF c, qreal r, const QString& name) {
    p.drawEllipse(c, r, r);
    p.drawLine(c + QPointF(-r * 0.75, r * 0.6), c + QPointF(0, -r));
    p.drawLine(c + QPointF(r * 0.75, r * 0.6), c + QPointF(0, -r));
    Turned(p, c + QPointF(r + 7, 0), 90, name);
}

// A throttling valve: a circle of radius r with a cross, named `gap` to its left.
void Valve(QPainter& p, QPointF c, qreal r, qreal gap, const QString& name) {
    p.drawEllipse(c, r, r);
    const qreal d = r * 0.7071;
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
    Turned(p, c + QPointF(-r - gap, 0), -90, name);
}

// ---------------------------------------------------------------------------
// Image1: the circuit.

}  // namespace

void DrawCircuit(QPainter& p, const QRect& area) {
    p.fillRect(area, Qt::white);
    const qreal w = area.width(), h = area.height();
    auto at = [&](qreal x, qreal y) { return QPointF(area.left() + x * w, area.top() + y * h); };
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.setFont(SmallFont(p, 7.5));

    const qreal left = 0.14, right = 0.86, top = 0.21, bottom = 0.79;
    // Condenser (top) and evaporator (bottom): boxes with a coil inside.
    const QRectF condenser(at(0.30, top - 0.09), at(0.70, top + 0.09));
    const QRectF evaporator(at(0.30, bottom - 0.09), at(0.70, bottom + 0.09));
    for (const QRectF& box : {condenser, evaporator}) CoilBox(p, box, 5);
    Centred(p, at(0.50, top - 0.145), "skraplacz");
    Centred(p, at(0.50, bottom + 0.145), "parownik");

    // Compressor (right): a circle with its delivery wedge.
    const QPointF compressor = at(right, 0.50);
    const qreal rc = 0.085 * h;
    Compressor(p, compressor, rc, "sprężarka");

    // Expansion valve (left): a circle with a cross.
    const QPointF valve = at(left, 0.50);
    const qreal rv = 0.055 * h;
    Valve(p, valve, rv, 8, "zawór rozprężny");

    // Piping: 2 compressor → condenser, 3 condenser → valve, 4 valve →
    // evaporator, 1 evaporator → compressor.
    const qreal yTop = condenser.center().y(), yBottom = evaporator.center().y();
    p.drawPolyline(QPolygonF({compressor - QPointF(0, rc), QPointF(compressor.x(), yTop),
                              QPointF(condenser.right(), yTop)}));
    p.drawPolyline(QPolygonF({QPointF(condenser.left(), yTop), QPointF(valve.x(), yTop), valve - QPointF(0, rv)}));
    p.drawPolyline(
        QPolygonF({valve + QPointF(0, rv), QPointF(valve.x(), yBottom), QPointF(evaporator.left(), yBottom)}));
    p.drawPolyline(QPolygonF({QPointF(evaporator.right(), yBottom), QPointF(compressor.x(), yBottom),
                              compressor + QPointF(0, rc)}));

    // Flow direction: out of the evaporator towards the compressor, and
    // round the circuit.
    const qreal x1 = compressor.x();
    ArrowHead(p, QPointF(x1, yBottom - 0.02 * h), QPointF(x1, yBottom - 0.12 * h));
    ArrowHead(p, QPointF(compressor.x() - 0.02 * w, yTop), QPointF(condenser.right() + 0.06 * w, yTop));
    ArrowHead(p, QPointF(valve.x(), yTop + 0.05 * h), QPointF(valve.x(), yTop + 0.15 * h));
    ArrowHead(p, QPointF(valve.x() + 0.02 * w, yBottom), QPointF(evaporator.left() - 0.03 * w, yBottom));

    // The points.
    p.setFont(SmallFont(p, 8.5));
    const QPointF p1(x1, yBottom - 0.19 * h), p2(x1, yTop + 0.08 * h);
    const QPointF p3(valve.x(), yTop + 0.20 * h), p4(valve.x(), yBottom - 0.08 * h);
    for (QPointF pt : {p1, p2, p3, p4}) Dot(p, pt);
    Centred(p, p1 + QPointF(-9, 0), "1");
    Centred(p, p2 + QPointF(-9, 0), "2");
    Centred(p, p3 + QPointF(9, 0), "3");
    Centred(p, p4 + QPointF(9, 0), "4");
}

void DrawTwoStageCircuit(QPainter& p, const QRect& area) {
    p.fillRect(area, Qt::white);
    const qreal w = area.width(), h = area.height();
    auto at = [&](qreal x, qreal y) { return QPointF(area.left() + x * w, area.top() + y * h); };
    p.setPen(QPen(kInk, 1.4));
    p.setBrush(Qt::NoBrush);
    p.setFont(SmallFont(p, 7.5));

    // Condenser (top) and evaporator (bottom): boxes with a coil inside.
    const QRectF condenser(at(0.30, 0.09), at(0.70, 0.19));
    const QRectF evaporator(at(0.30, 0.81), at(0.70, 0.91));
    for (const QRectF& box : {condenser, evaporator}) CoilBox(p, box, 4);
    Centred(p, at(0.50, 0.045), "skraplacz");
    Centred(p, at(0.50, 0.955), "parownik");

    // The open flash intercooler: a vessel with its liquid level.
    const QRectF vessel(at(0.40, 0.40), at(0.58, 0.66));
    p.drawRoundedRect(vessel, 6, 6);
    p.save();
    p.setPen(QPen(kInk, 0.8, Qt::DashLine));
    const qreal level = area.top() + 0.555 * h;
    p.drawLine(QPointF(vessel.left() + 2, level), QPointF(vessel.right() - 2, level));
    p.restore();
    Centred(p, at(0.49, 0.70), "chłodnica");
    Centred(p, at(0.49, 0.75), "międzystopniowa");

    // The compressors (right): circles with their delivery wedge, high stage
    // above, low stage below.
    const qreal rc = 0.06 * h;
    const QPointF high = at(0.84, 0.34), low = at(0.84, 0.70);
    Compressor(p, high, rc, "II stopień");
    Compressor(p, low, rc, "I stopień");

    // The throttling valves (left): circles with a cross.
    const qreal rv = 0.04 * h;
    const QPointF valve1 = at(0.12, 0.30), valve2 = at(0.12, 0.72);
    Valve(p, valve1, rv, 7, "zawór 1");
    Valve(p, valve2, rv, 7, "zawór 2");

    // Piping, along the flow.
    const qreal yCond = condenser.center().y(), yEvap = evaporator.center().y();
    const qreal y6 = area.top() + 0.46 * h, y7 = area.top() + 0.62 * h, y2 = area.top() + 0.60 * h;
    // 4: high-stage discharge → condenser; 5: condenser → valve 1;
    // 6: valve 1 → intercooler; 7: intercooler (liquid) → valve 2;
    // 8: valve 2 → evaporator; 1: evaporator → low stage; 2: low stage →
    // into the intercooler's liquid; 3: intercooler (vapour) → high stage.
    p.drawPolyline(QPolygonF({high - QPointF(0, rc), QPointF(high.x(), yCond), QPointF(condenser.right(), yCond)}));
    p.drawPolyline(
        QPolygonF({QPointF(condenser.left(), yCond), QPointF(valve1.x(), yCond), valve1 - QPointF(0, rv)}));
    p.drawPolyline(QPolygonF({valve1 + QPointF(0, rv), QPointF(valve1.x(), y6), QPointF(vessel.left(), y6)}));
    p.drawPolyline(QPolygonF({QPointF(vessel.left(), y7), QPointF(valve2.x(), y7), valve2 - QPointF(0, rv)}));
    p.drawPolyline(
        QPolygonF({valve2 + QPointF(0, rv), QPointF(valve2.x(), yEvap), QPointF(evaporator.left(), yEvap)}));
    p.drawPolyline(QPolygonF({QPointF(evaporator.right(), yEvap), QPointF(low.x(), yEvap), low + QPointF(0, rc)}));
    p.drawPolyline(QPolygonF({low - QPointF(0, rc), QPointF(low.x(), y2), QPointF(vessel.right(), y2)}));
    const qreal y3 = high.y();
    p.drawPolyline(QPolygonF({QPointF(vessel.center().x(), vessel.top()), QPointF(vessel.center().x(), y3),
                              high - QPointF(rc, 0)}));

    // Flow direction.
    ArrowHead(p, QPointF(low.x(), yEvap - 0.02 * h), QPointF(low.x(), yEvap - 0.07 * h));
    ArrowHead(p, QPointF(low.x() - 0.10 * w, y2), QPointF(vessel.right() + 0.04 * w, y2));
    ArrowHead(p, QPointF(vessel.center().x() + 0.10 * w, y3), QPointF(vessel.center().x() + 0.18 * w, y3));
    ArrowHead(p, QPointF(high.x(), yCond + 0.10 * h), QPointF(high.x(), yCond + 0.05 * h));
    ArrowHead(p, QPointF(valve1.x(), yCond + 0.03 * h), QPointF(valve1.x(), yCond + 0.08 * h));
    ArrowHead(p, QPointF(valve1.x() + 0.04 * w, y6), QPointF(vessel.left() - 0.04 * w, y6));
    ArrowHead(p, QPointF(vessel.left() - 0.04 * w, y7), QPointF(valve2.x() + 0.10 * w, y7));
    ArrowHead(p, QPointF(valve2.x() + 0.04 * w, yEvap), QPointF(evaporator.left() - 0.04 * w, yEvap));

    // The states.
    p.setFont(SmallFont(p, 8.5));
    const QPointF s1(low.x(), yEvap - 0.09 * h), s2(low.x() - 0.06 * w, y2), s3(vessel.center().x() + 0.07 * w, y3);
    const QPointF s4(high.x(), yCond + 0.03 * h), s5(valve1.x(), yCond + 0.10 * h), s6(valve1.x() + 0.13 * w, y6);
    const QPointF s7(valve2.x() + 0.17 * w, y7), s8(valve2.x() + 0.08 * w, yEvap);
    const QPointF label[8] = {QPointF(-9, 0), QPointF(0, -9), QPointF(0, -9), QPointF(-9, 0),
                              QPointF(9, 0),  QPointF(0, -9), QPointF(0, 9),  QPointF(0, -9)};
    const QPointF states[8] = {s1, s2, s3, s4, s5, s6, s7, s8};
    for (int i = 0; i < 8; ++i) {
        Dot(p, states[i]);
        Centred(p, states[i] + label[i], QString::number(i + 1));
    }
}

namespace {

// ---------------------------------------------------------------------------
// Image2: the pressure–enthalpy diagram.

struct Plot {
    QRectF box;  // the plotting area inside the axes
};

Plot PlotArea(const QRect& area) {
    return {QRectF(area.left() + 34, area.top() + 12, area.width() - 46, area.height() - 36)};
}

void DrawAxes(QPainter& p, const Plot& plot, const QString& pCaption, const QString& hCaption) {
    p.setPen(QPen(kInk, 1.2));
    const QPointF origin = plot.box.bottomLeft();
    const QPointF pEnd(origin.x(), plot.box.top() - 8);
    const QPointF hEnd(plot.box.right() + 8, origin.y());
    p.drawLine(origin, pEnd);
    p.drawLine(origin, hEnd);
    ArrowHead(p, origin, pEnd, 6);
    ArrowHead(p, origin, hEnd, 6);
    p.setFont(SmallFont(p, 8));
    p.drawText(QRectF(pEnd.x() + 4, pEnd.y() - 4, 80, 14), Qt::AlignLeft | Qt::AlignVCenter, pCaption);
    p.drawText(QRectF(hEnd.x() - 80, hEnd.y() + 12, 80, 12), Qt::AlignRight | Qt::AlignVCenter, hCaption);
}

// "p" with its subscript, left-aligned in the box.
void PressureMark(QPainter& p, const QRectF& box, const QString& subscript) {
    const QFont base = p.font();
    QFont small = base;
    small.setPointSizeF(base.pointSizeF() * 0.72);
    const QFontMetricsF metrics(base);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, "p");
    p.setFont(small);
    p.drawText(box.adjusted(metrics.horizontalAdvance("p"), metrics.height() * 0.28, 0, metrics.height() * 0.28),
               Qt::AlignLeft | Qt::AlignVCenter, subscript);
    p.setFont(base);
}

// The points and their numbers, and the path through them; an arrow on
// each compression (a segment that rises in pressure, up the screen).
void DrawCycle(QPainter& p, const std::vector<QPointF>& points, const std::vector<std::pair<int, int>>& path) {
    p.setPen(QPen(kInk, 1.8));
    const int n = static_cast<int>(points.size());
    for (const auto& [from, to] : path) {
        if (from < 1 || from > n || to < 1 || to > n) continue;
        const QPointF a = points[static_cast<std::size_t>(from - 1)], b = points[static_cast<std::size_t>(to - 1)];
        p.drawLine(a, b);
        if (b.y() < a.y() - 4) ArrowHead(p, a, a + (b - a) * 0.6, 6);
    }
    p.setFont(SmallFont(p, 8.5));
    std::vector<velmira::ScreenVector> screen;
    for (QPointF pt : points) screen.push_back({pt.x(), pt.y()});
    for (std::size_t i = 0; i < points.size(); ++i) {
        Dot(p, points[i], 2.4);
        const velmira::ScreenVector d = velmira::LabelDirection(screen, path, i);
        Centred(p, points[i] + QPointF(d.x, d.y) * 10, QString::number(i + 1));
    }
}

const std::vector<std::pair<int, int>>& SingleStagePath() {
    static const std::vector<std::pair<int, int>> path = {{1, 2}, {2, 3}, {3, 4}, {4, 1}};
    return path;
}

// The schematic diagram shown before the first computation.
void DrawSchematic(QPainter& p, const Plot& plot) {
    const QRectF& b = plot.box;
    // Fraction u of the height (0 at the bottom) to the two branches of the
    // dome; the critical point at the top.
    const qreal xc = 0.40, domeTop = 0.08;
    auto y = [&](qreal u) { return b.bottom() - u * (b.height() * (1 - domeTop)); };
    auto liquidX = [&](qreal u) { return b.left() + b.width() * (xc - 0.34 * std::pow(1 - u, 0.55)); };
    auto vapourX = [&](qreal u) { return b.left() + b.width() * (xc + 0.25 * std::pow(1 - u, 0.40)); };

    QPainterPath dome;
    const int steps = 40;
    dome.moveTo(liquidX(0), y(0));
    for (int i = 1; i <= steps; ++i) dome.lineTo(liquidX(qreal(i) / steps), y(qreal(i) / steps));
    for (int i = steps - 1; i >= 0; --i) dome.lineTo(vapourX(qreal(i) / steps), y(qreal(i) / steps));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(dome);

    const qreal uk = 0.62, uo = 0.22;
    const QPointF p3(liquidX(uk), y(uk));
    const QPointF p4(p3.x(), y(uo));
    const QPointF p1(vapourX(uo) + 0.05 * b.width(), y(uo));
    const QPointF p2(p1.x() + 0.19 * b.width(), y(uk));

    // Pressure levels, isotherms through 1 and 2, the quality line through 4.
    p.setFont(SmallFont(p, 7.5));
    p.setPen(QPen(kInk, 0.8, Qt::DashLine));
    for (auto [u, name] : {std::pair{uk, QString("k")}, std::pair{uo, QString("0")}}) {
        p.drawLine(QPointF(b.left(), y(u)), QPointF(b.right(), y(u)));
        PressureMark(p, QRectF(b.left() - 20, y(u) - 7, 20, 14), name);
    }
    auto isotherm = [&](QPointF through, const QString& name) {
        QPainterPath path;
        const QPointF start(through.x() - 0.05 * b.width(), through.y() - 0.16 * b.height());
        const QPointF end(through.x() + 0.06 * b.width(), through.y() + 0.17 * b.height());
        path.moveTo(start);
        path.quadTo(through + QPointF(-0.01 * b.width(), -0.02 * b.height()), through);
        path.quadTo(through + QPointF(0.03 * b.width(), 0.10 * b.height()), end);
        p.drawPath(path);
        DrawSymbol(p, QRectF(end.x() + 1, end.y() - 10, 20, 12), Qt::AlignLeft | Qt::AlignVCenter, name);
    };
    isotherm(p1, "t_1");
    isotherm(p2, "t_2");
    const QPointF critical(b.left() + xc * b.width(), y(1));
    const QPointF bottomOfX(critical + (p4 - critical) * 1.12);
    p.drawLine(critical, bottomOfX);
    const QPointF xLabel(critical + (p4 - critical) * 0.8);
    DrawSymbol(p, QRectF(xLabel.x() + 3, xLabel.y() - 6, 20, 12), Qt::AlignLeft | Qt::AlignVCenter, "x_4");

    DrawCycle(p, {p1, p2, p3, p4}, SingleStagePath());
    DrawAxes(p, plot, "p", "h");
}

// The two-stage schematic: the dome, three pressure levels, states 1 … 8.
void DrawTwoStageSchematic(QPainter& p, const Plot& plot) {
    const QRectF& b = plot.box;
    const qreal xc = 0.40, domeTop = 0.08;
    auto y = [&](qreal u) { return b.bottom() - u * (b.height() * (1 - domeTop)); };
    auto liquidX = [&](qreal u) { return b.left() + b.width() * (xc - 0.34 * std::pow(1 - u, 0.55)); };
    auto vapourX = [&](qreal u) { return b.left() + b.width() * (xc + 0.25 * std::pow(1 - u, 0.40)); };
    QPainterPath dome;
    const int steps = 40;
    dome.moveTo(liquidX(0), y(0));
    for (int i = 1; i <= steps; ++i) dome.lineTo(liquidX(qreal(i) / steps), y(qreal(i) / steps));
    for (int i = steps - 1; i >= 0; --i) dome.lineTo(vapourX(qreal(i) / steps), y(qreal(i) / steps));
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(dome);

    const qreal uk = 0.66, um = 0.40, uo = 0.16;
    const QPointF p5(liquidX(uk), y(uk)), p6(p5.x(), y(um)), p7(liquidX(um), y(um)), p8(p7.x(), y(uo));
    const QPointF p1(vapourX(uo) + 0.04 * b.width(), y(uo)), p2(p1.x() + 0.12 * b.width(), y(um));
    const QPointF p3(vapourX(um), y(um)), p4(p3.x() + 0.16 * b.width(), y(uk));
    p.setFont(SmallFont(p, 7.5));
    p.setPen(QPen(kInk, 0.8, Qt::DashLine));
    for (auto [u, name] : {std::pair{uk, QString("k")}, std::pair{um, QString("m")}, std::pair{uo, QString("0")}}) {
        p.drawLine(QPointF(b.left(), y(u)), QPointF(b.right(), y(u)));
        PressureMark(p, QRectF(b.left() - 20, y(u) - 7, 20, 14), name);
    }
    static const std::vector<std::pair<int, int>> path = {{1, 2}, {2, 3}, {3, 4}, {4, 5},
                                                          {5, 6}, {6, 7}, {7, 8}, {8, 1}};
    DrawCycle(p, {p1, p2, p3, p4, p5, p6, p7, p8}, path);
    DrawAxes(p, plot, "p", "h");
}

// An axis number with the locale's decimal separator.
QString AxisNumber(long double v, int decimals) {
    return QLocale().toString(static_cast<double>(v), 'f', decimals);
}

// The diagram of a computed cycle, to scale: enthalpy linear, pressure
// logarithmic, the dome from the saturation tables.
void DrawToScale(QPainter& p, const Plot& plot, const velmira::CycleDiagram& d) {
    const QRectF& b = plot.box;
    const velmira::DiagramAxes axes = velmira::ChooseAxes(d);
    auto at = [&](long double h, long double pressure) {
        return QPointF(b.left() + velmira::EnthalpyFraction(axes, h) * b.width(),
                       b.bottom() - velmira::PressureFraction(axes, pressure) * b.height());
    };

    p.setFont(SmallFont(p, 6.5));
    // Pressure ticks at 1, 2 and 5 of each decade, labelled in bar at the
    // decades.
    p.setPen(QPen(QColor(170, 170, 170), 0.6));
    for (long double decade = std::pow(10.0L, std::floor(std::log10(axes.pMin))); decade <= axes.pMax;
         decade *= 10) {
        for (long double m : {1.0L, 2.0L, 5.0L}) {
            const long double v = decade * m;
            if (v < axes.pMin || v > axes.pMax) continue;
            const qreal yy = at(axes.hMin, v).y();
            p.drawLine(QPointF(b.left(), yy), QPointF(b.right(), yy));
            if (m == 1) {
                p.save();
                p.setPen(kInk);
                p.drawText(QRectF(b.left() - 33, yy - 6, 30, 12), Qt::AlignRight | Qt::AlignVCenter,
                           AxisNumber(v * 1e-5L, std::max(0, static_cast<int>(-std::floor(std::log10(v * 1e-5L) + 1e-9L)))));
                p.restore();
            }
        }
    }
    // Enthalpy ticks every 250 or 500 kJ/kg.
    const long double spanKj = (axes.hMax - axes.hMin) * 1e-3L;
    const long double step = spanKj > 1200 ? 500 : 250;
    for (long double hk = std::ceil(axes.hMin * 1e-3L / step) * step; hk * 1e3L <= axes.hMax; hk += step) {
        const qreal xx = at(hk * 1e3L, axes.pMin).x();
        p.drawLine(QPointF(xx, b.top()), QPointF(xx, b.bottom()));
        p.save();
        p.setPen(kInk);
        p.drawText(QRectF(xx - 20, b.bottom() + 2, 40, 10), Qt::AlignCenter, AxisNumber(hk, 0));
        p.restore();
    }

    p.save();
    p.setClipRect(b.adjusted(-1, -1, 1, 1));
    // The dome: the liquid line up, the vapour line down.
    if (!d.dome.empty()) {
        QPolygonF dome;
        for (const velmira::DomePoint& pt : d.dome) dome << at(pt.hLiquid, pt.p);
        for (auto it = d.dome.rbegin(); it != d.dome.rend(); ++it) dome << at(it->hVapour, it->p);
        p.setPen(QPen(kInk, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(dome);
    }
    // The pressure levels.
    p.setPen(QPen(kInk, 0.8, Qt::DashLine));
    for (const velmira::DiagramLevel& level : d.levels) p.drawLine(at(axes.hMin, level.p), at(axes.hMax, level.p));
    std::vector<QPointF> points;
    for (const velmira::DiagramPoint& point : d.points) points.push_back(at(point.h, point.p));
    DrawCycle(p, points, d.path);
    p.restore();

    // Each level's mark just above its line, at the left.
    p.setFont(SmallFont(p, 7));
    p.setPen(kInk);
    for (const velmira::DiagramLevel& level : d.levels) {
        const qreal yy = at(axes.hMin, level.p).y();
        PressureMark(p, QRectF(b.left() + 2, yy - 12, 30, 11), QString::fromStdString(level.subscript));
    }

    DrawAxes(p, plot, "p [bar]", "h [kJ/kg]");
}

}  // namespace

void DrawDiagram(QPainter& p, const QRect& area, const velmira::CycleDiagram* diagram) {
    p.fillRect(area, Qt::white);
    const Plot plot = PlotArea(area);
    if (diagram)
        DrawToScale(p, plot, *diagram);
    else
        DrawSchematic(p, plot);
}

void DrawTwoStageDiagram(QPainter& p, const QRect& area, const velmira::CycleDiagram* diagram) {
    p.fillRect(area, Qt::white);
    const Plot plot = PlotArea(area);
    if (diagram)
        DrawToScale(p, plot, *diagram);
    else
        DrawTwoStageSchematic(p, plot);
}

void RegisterCyclePictures() {
    RegisterPicture(velmira::kCircuitPicture, DrawCircuit);
    RegisterPicture(velmira::kDiagramPicture, DrawDiagram);
    RegisterPicture(velmira::kTwoStageCircuitPicture, DrawTwoStageCircuit);
    RegisterPicture(velmira::kTwoStageDiagramPicture, DrawTwoStageDiagram);
}

}  // namespace r717::ui
