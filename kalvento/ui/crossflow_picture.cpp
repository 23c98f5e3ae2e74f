// Problem 3's picture: a cross-flow exchanger. The warmer fluid runs through
// a tube coil from t1,1 (inlet, top) to t1,2 (outlet, bottom); the colder
// fluid crosses the coil from left, t2,1 (inlet), to right, t2,2 (outlet).
#include <QPainterPath>

#include "common/ui/picture.h"
#include "kalvento/problem3.h"
#include "kalvento/ui/pictures.h"

namespace r717::ui {
namespace {

// "t" with a subscript such as "1,1", its baseline at `at`.
void DrawTemperature(QPainter& p, QPointF at, const QString& index) {
    QFont base = p.font();
    QFont main = base;
    main.setItalic(true);
    main.setPointSizeF(base.pointSizeF() > 0 ? base.pointSizeF() + 1 : 9);
    p.setFont(main);
    p.drawText(at, "t");
    qreal advance = QFontMetricsF(main).horizontalAdvance("t") + 1;
    QFont sub = base;
    sub.setPointSizeF(main.pointSizeF() * 0.7);
    p.setFont(sub);
    p.drawText(at + QPointF(advance, 3), index);
    p.setFont(base);
}

void DrawArrow(QPainter& p, QPointF from, QPointF to) {
    p.drawLine(from, to);
    QLineF line(to, from);
    QLineF wing1 = line, wing2 = line;
    wing1.setLength(6);
    wing2.setLength(6);
    wing1.setAngle(line.angle() + 25);
    wing2.setAngle(line.angle() - 25);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(wing1.p2());
    head.lineTo(wing2.p2());
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

}  // namespace

void DrawCrossFlow(QPainter& p, const QRect& area) {
    const qreal w = area.width(), h = area.height();
    auto at = [&](qreal x, qreal y) { return QPointF(area.left() + x * w, area.top() + y * h); };
    const QColor warm(180, 40, 30), cold(30, 70, 160), ink(30, 30, 30);

    // Casing of the exchanger.
    p.setPen(QPen(ink, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(at(0.22, 0.18), at(0.78, 0.82)));

    // Tube coil: horizontal passes joined by bends, warmer fluid inside.
    p.setPen(QPen(warm, 2.0));
    const int passes = 5;
    const qreal top = 0.26, bottom = 0.74, left = 0.30, right = 0.70;
    const qreal step = (bottom - top) / (passes - 1);
    for (int i = 0; i < passes; ++i) {
        qreal y = top + i * step;
        p.drawLine(at(left, y), at(right, y));
        if (i + 1 < passes) {
            bool atRight = i % 2 == 0;
            qreal x = atRight ? right : left;
            QRectF bend(at(x - 0.045, y), at(x + 0.045, y + step));
            p.drawArc(bend, 90 * 16, (atRight ? -180 : 180) * 16);
        }
    }
    // Inlet from above at the first pass, outlet below from the last one.
    p.drawLine(at(left, top), at(left, 0.08));
    DrawArrow(p, at(left, 0.02), at(left, 0.10));
    bool endsRight = passes % 2 == 1;  // odd passes end on the right
    qreal xOut = endsRight ? right : left;
    p.drawLine(at(xOut, bottom), at(xOut, 0.90));
    DrawArrow(p, at(xOut, 0.88), at(xOut, 0.98));

    // Colder fluid across the coil.
    p.setPen(QPen(cold, 1.4));
    for (qreal y : {0.36, 0.50, 0.64}) {
        DrawArrow(p, at(0.02, y), at(0.20, y));
        DrawArrow(p, at(0.80, y), at(0.98, y));
    }

    p.setPen(warm);
    DrawTemperature(p, at(left + 0.05, 0.09), "1,1");
    DrawTemperature(p, at(xOut + 0.05, 0.97), "1,2");
    p.setPen(cold);
    DrawTemperature(p, at(0.02, 0.30), "2,1");
    DrawTemperature(p, at(0.82, 0.30), "2,2");
}


void RegisterProblemPictures() {
    RegisterPicture(kalvento::kCrossFlowPicture, DrawCrossFlow);
    RegisterProblemSketches();
}

}  // namespace r717::ui
