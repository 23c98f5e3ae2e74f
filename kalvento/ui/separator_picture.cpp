// The main window's picture: a liquid separator vessel above an evaporator
// coil, as a line drawing.
#include <QPainterPath>

#include "kalvento/ui/pictures.h"

namespace r717::ui {

void DrawSeparator(QPainter& p, const QRect& area) {
    const qreal w = area.width(), h = area.height();
    auto at = [&](qreal x, qreal y) { return QPointF(area.left() + x * w, area.top() + y * h); };
    QPen outline(QColor(30, 30, 30), 1.6);
    p.setPen(outline);

    // Vessel: a horizontal cylinder with domed ends, half full of liquid.
    QRectF vessel(at(0.18, 0.08), at(0.82, 0.40));
    QPainterPath liquid;
    liquid.addRoundedRect(vessel, vessel.height() / 2, vessel.height() / 2);
    QPainterPath lower;
    lower.addRect(QRectF(vessel.left(), vessel.center().y(), vessel.width(), vessel.height() / 2));
    p.fillPath(liquid.intersected(lower), QColor(170, 200, 235));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(vessel, vessel.height() / 2, vessel.height() / 2);
    p.setPen(QPen(QColor(40, 80, 150), 1, Qt::DashLine));
    p.drawLine(QPointF(vessel.left() + 6, vessel.center().y()), QPointF(vessel.right() - 6, vessel.center().y()));
    p.setPen(outline);

    // Suction line to the compressor, from the top of the vessel.
    p.drawLine(at(0.60, 0.08), at(0.60, 0.0));
    p.drawLine(at(0.60, 0.0), at(0.98, 0.0));
    // Liquid feed from the bottom of the vessel down to the coil.
    p.drawLine(at(0.30, 0.40), at(0.30, 0.52));
    // Evaporator coil: a serpentine of horizontal tubes.
    const int passes = 5;
    qreal top = 0.52, bottom = 0.95, left = 0.18, right = 0.82;
    qreal step = (bottom - top) / (passes - 1);
    p.drawLine(at(0.30, 0.52), at(left, 0.52));
    for (int i = 0; i < passes; ++i) {
        qreal y = top + i * step;
        p.drawLine(at(left, y), at(right, y));
        if (i + 1 < passes) {
            bool atRight = i % 2 == 0;
            qreal x = atRight ? right : left;
            QRectF bend(at(x - 0.04, y), at(x + 0.04, y + step));
            p.drawArc(bend, atRight ? 90 * 16 : 90 * 16, atRight ? -180 * 16 : 180 * 16);
        }
    }
    // Return of the wet vapour to the vessel.
    qreal last = top + (passes - 1) * step;
    bool endsRight = (passes - 1) % 2 == 1;
    qreal xr = 0.92;
    p.drawLine(at(endsRight ? right : left, last), at(endsRight ? right : left, last));
    p.drawLine(at(right, last), at(xr, last));
    p.drawLine(at(xr, last), at(xr, 0.24));
    p.drawLine(at(xr, 0.24), at(0.82, 0.24));
    // Fins across the coil.
    p.setPen(QPen(QColor(110, 110, 110), 0.8));
    for (int k = 1; k < 12; ++k) {
        qreal x = left + (right - left) * k / 12.0;
        p.drawLine(at(x, top - 0.02), at(x, bottom + 0.02));
    }
}

}  // namespace r717::ui
