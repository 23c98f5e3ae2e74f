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

#include "common/ui/picture.h"
#include "velmira/ui/cycle_pictures.h"
#include "velmira/cycle_diagram.h"
#include "velmira/cycle_window.h"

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
    for (const QRectF& box : {condenser, evaporator}) {
        p.drawRect(box);
        QPainterPath coil;
        const int turns = 6;
        coil.moveTo(box.left() + 4, box.center().y());
        for (int i = 0; i < turns; ++i) {
            const qreal x1 = box.left() + 4 + (box.width() - 8) * (i + 0.5) / turns;
            const qreal x2 = box.left() + 4 + (box.width() - 8) * (i + 1) / turns;
            coil.lineTo(x1, i % 2 ? box.top() + 5 : box.bottom() - 5);
            coil.lineTo(x2, box.center().y());
        }
        p.save();
        p.setPen(QPen(kInk, 0.8));
        p.drawPath(coil);
        p.restore();
    }
    Centred(p, at(0.50, top - 0.145), "skraplacz");
    Centred(p, at(0.50, bottom + 0.145), "parownik");

    // Compressor (right): a circle with its delivery wedge.
    const QPointF compressor = at(right, 0.50);
    const qreal rc = 0.085 * h;
    p.drawEllipse(compressor, rc, rc);
    p.drawLine(compressor + QPointF(-rc * 0.75, rc * 0.6), compressor + QPointF(0, -rc));
    p.drawLine(compressor + QPointF(rc * 0.75, rc * 0.6), compressor + QPointF(0, -rc));
    p.save();
    p.translate(compressor + QPointF(rc + 7, 0));
    p.rotate(90);
    Centred(p, QPointF(0, 0), "sprężarka");
    p.restore();

    // Expansion valve (left): a circle with a cross.
    const QPointF valve = at(left, 0.50);
    const qreal rv = 0.055 * h;
    p.drawEllipse(valve, rv, rv);
    const qreal d = rv * 0.7071;
    p.drawLine(valve + QPointF(-d, -d), valve + QPointF(d, d));
    p.drawLine(valve + QPointF(-d, d), valve + QPointF(d, -d));
    p.save();
    p.translate(valve + QPointF(-rv - 8, 0));
    p.rotate(-90);
    Centred(p, QPointF(0, 0), "zawór rozprężny");
    p.restore();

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

// The four points and their labels, and the cycle 1 → 2 → 3 → 4 → 1.
void DrawCycle(QPainter& p, QPointF p1, QPointF p2, QPointF p3, QPointF p4) {
    p.setPen(QPen(kInk, 1.8));
    p.drawPolygon(QPolygonF({p1, p2, p3, p4}));
    ArrowHead(p, p1, p1 + (p2 - p1) * 0.6, 6);
    p.setFont(SmallFont(p, 8.5));
    for (QPointF pt : {p1, p2, p3, p4}) Dot(p, pt, 2.4);
    Centred(p, p1 + QPointF(7, 9), "1");
    Centred(p, p2 + QPointF(8, -8), "2");
    Centred(p, p3 + QPointF(-8, -8), "3");
    Centred(p, p4 + QPointF(-8, 9), "4");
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
    for (auto [u, name] : {std::pair{uk, QString("p_k")}, std::pair{uo, QString("p_0")}}) {
        p.drawLine(QPointF(b.left(), y(u)), QPointF(b.right(), y(u)));
        DrawSymbol(p, QRectF(b.left() - 32, y(u) - 7, 30, 14), Qt::AlignRight | Qt::AlignVCenter, name);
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

    DrawCycle(p, p1, p2, p3, p4);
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
    // The two pressure levels.
    p.setPen(QPen(kInk, 0.8, Qt::DashLine));
    for (long double level : {d.p0, d.pk}) p.drawLine(at(axes.hMin, level), at(axes.hMax, level));
    DrawCycle(p, at(d.h1, d.p0), at(d.h2, d.pk), at(d.h3, d.pk), at(d.h4, d.p0));
    p.restore();

    p.setFont(SmallFont(p, 7));
    p.setPen(kInk);
    const qreal yk = at(axes.hMin, d.pk).y(), yo = at(axes.hMin, d.p0).y();
    const bool kAbove = yk <= yo;
    DrawSymbol(p, QRectF(b.left() + 2, yk + (kAbove ? -12 : 1), 30, 11), Qt::AlignLeft | Qt::AlignVCenter, "p_k");
    DrawSymbol(p, QRectF(b.left() + 2, yo + (kAbove ? 1 : -12), 30, 11), Qt::AlignLeft | Qt::AlignVCenter, "p_0");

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

void RegisterCyclePictures() {
    RegisterPicture(velmira::kCircuitPicture, DrawCircuit);
    RegisterPicture(velmira::kDiagramPicture, DrawDiagram);
}

}  // namespace r717::ui
