// The sketches of the problems: line drawings of the exchanger, pipe, coil
// or tank each problem computes, with the symbols of the quantities its
// steps use, drawn as vectors into any area (the window's picture box, the
// worked solution's page).
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "common/ui/picture.h"
#include "kalvento/problem8.h"
#include "kalvento/problems.h"
#include "kalvento/ui/pictures.h"

namespace r717::ui {
namespace {

const QColor kInk(30, 30, 30);
const QColor kWarm(180, 40, 30);
const QColor kCold(30, 70, 160);
const QColor kWall(150, 150, 150);
const QColor kWater(215, 232, 250);
const QColor kIce(190, 222, 246);
const QColor kAmmonia(250, 236, 200);

// Fractions of the area as points: (0, 0) its top left, (1, 1) its bottom
// right.
class Frame {
public:
    explicit Frame(const QRect& area) : area_(area) {}
    QPointF operator()(qreal x, qreal y) const {
        return QPointF(area_.left() + x * area_.width(), area_.top() + y * area_.height());
    }
    qreal W(qreal x) const { return x * area_.width(); }
    qreal H(qreal y) const { return y * area_.height(); }
    // The smaller side times x: radii of circles that stay circles.
    qreal S(qreal x) const { return x * std::min(area_.width(), area_.height()); }

private:
    QRect area_;
};

// The sketch's font: the same size on the screen and on the page.
void SketchFont(QPainter& p) {
    QFont font = p.font();
    font.setPointSizeF(8);
    font.setItalic(false);
    p.setFont(font);
}

void Arrow(QPainter& p, QPointF from, QPointF to, qreal head = 6) {
    p.drawLine(from, to);
    QLineF line(to, from);
    QLineF wing1 = line, wing2 = line;
    wing1.setLength(head);
    wing2.setLength(head);
    wing1.setAngle(line.angle() + 25);
    wing2.setAngle(line.angle() - 25);
    QPainterPath tip;
    tip.moveTo(to);
    tip.lineTo(wing1.p2());
    tip.lineTo(wing2.p2());
    tip.closeSubpath();
    p.fillPath(tip, p.pen().color());
}

// A dimension: a thin line with arrowheads at both ends.
void Dimension(QPainter& p, QPointF a, QPointF b) {
    const QPointF middle = (a + b) / 2;
    Arrow(p, middle, a, 4);
    Arrow(p, middle, b, 4);
}

// A symbol centred on a point, left of it or right of it.
void Label(QPainter& p, QPointF at, const QString& symbol, Qt::Alignment alignment = Qt::AlignHCenter) {
    QRectF box(at.x() - 60, at.y() - 8, 120, 16);
    if (alignment & Qt::AlignLeft) box.moveLeft(at.x());
    if (alignment & Qt::AlignRight) box.moveRight(at.x());
    DrawSymbol(p, box, alignment | Qt::AlignVCenter, symbol);
}

// Problem 1: a tube of the condenser in cross-section: ammonia vapour
// condensing outside (α_p), the wall (λ, s), the fouling inside (r_o), the
// cooling water (α_w); the diameters d_z and d_w.
void DrawCondenserTube(QPainter& p, const QRect& area) {
    SketchFont(p);
    const Frame f(area);
    const QPointF c = f(0.40, 0.50);
    const qreal rz = f.S(0.25), rw = f.S(0.20), rf = f.S(0.185);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmmonia);
    p.drawEllipse(c, rz + f.S(0.09), rz + f.S(0.09));
    p.setBrush(kWall);
    p.drawEllipse(c, rz, rz);
    p.setBrush(QColor(170, 150, 110));
    p.drawEllipse(c, rw, rw);
    p.setBrush(kWater);
    p.drawEllipse(c, rf, rf);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.2));
    p.drawEllipse(c, rz, rz);
    p.drawEllipse(c, rw, rw);
    // Condensate drops on the outside.
    p.setPen(QPen(kCold, 1));
    for (int i = 0; i < 5; ++i) {
        const qreal angle = (200 + 35 * i) * std::numbers::pi / 180;
        const QPointF at = c + QPointF(std::cos(angle), -std::sin(angle)) * (rz + 3);
        p.drawEllipse(at, 1.6, 2.2);
    }
    // Diameters.
    p.setPen(QPen(kInk, 0.8));
    const qreal above = rz + f.S(0.14);
    Dimension(p, c + QPointF(-rz, -above), c + QPointF(rz, -above));
    p.drawLine(c + QPointF(-rz, -rz * 0.3), c + QPointF(-rz, -above - 3));
    p.drawLine(c + QPointF(rz, -rz * 0.3), c + QPointF(rz, -above - 3));
    Label(p, c + QPointF(0, -above - 8), "d_z");
    Dimension(p, c + QPointF(-rf, f.S(0.04)), c + QPointF(rf, f.S(0.04)));
    Label(p, c + QPointF(0, f.S(0.11)), "d_w");
    Label(p, c + QPointF(0, -f.S(0.07)), "woda, α_w");
    // Wall, fouling and vapour, named at the right.
    const QPointF wall = c + QPointF((rz + rw) / 2 * 0.8, (rz + rw) / 2 * 0.6);
    p.drawLine(wall, f(0.84, 0.72));
    Label(p, f(0.85, 0.72), "λ, s", Qt::AlignLeft);
    const QPointF fouling = c + QPointF((rw + rf) / 2 * 0.95, (rw + rf) / 2 * 0.31);
    p.drawLine(fouling, f(0.84, 0.58));
    Label(p, f(0.85, 0.58), "r_o", Qt::AlignLeft);
    Label(p, f(0.98, 0.20), "NH₃ (para)", Qt::AlignRight);
    Label(p, f(0.98, 0.32), "α_p", Qt::AlignRight);
    Label(p, f(0.50, 0.95), "Q, Δt_m, L", Qt::AlignHCenter);
}

// Problem 2: the temperatures along the condenser's area: the ammonia
// condensing at t_k, the water warming from t_w1 to t_w2; Δt_1 and Δt_2.
void DrawCondenserTemperatures(QPainter& p, const QRect& area) {
    SketchFont(p);
    const Frame f(area);
    const qreal left = 0.20, right = 0.84, top = 0.12, bottom = 0.82;
    p.setPen(QPen(kInk, 1));
    Arrow(p, f(left, bottom), f(left, top - 0.06));
    Arrow(p, f(left, bottom), f(right + 0.10, bottom));
    Label(p, f(left - 0.04, top - 0.04), "t", Qt::AlignRight);
    Label(p, f(right + 0.09, bottom + 0.08), "A", Qt::AlignHCenter);
    // The condensing ammonia.
    const qreal yk = 0.24, y1 = 0.70, y2 = 0.46;
    p.setPen(QPen(kWarm, 2));
    p.drawLine(f(left, yk), f(right, yk));
    Label(p, f(right + 0.01, yk - 0.07), "t_k", Qt::AlignRight);
    // The water.
    QPainterPath water;
    water.moveTo(f(left, y1));
    water.cubicTo(f(left + 0.25, y1 - 0.13), f(right - 0.25, y2 + 0.04), f(right, y2));
    p.setPen(QPen(kCold, 2));
    p.drawPath(water);
    Label(p, f(left + 0.02, y1 + 0.07), "t_w1", Qt::AlignLeft);
    Label(p, f(right, y2 + 0.08), "t_w2", Qt::AlignRight);
    // The two differences.
    p.setPen(QPen(kInk, 0.8));
    Dimension(p, f(left + 0.07, yk), f(left + 0.07, y1 - 0.01));
    Label(p, f(left + 0.09, (yk + y1) / 2), "Δt_1", Qt::AlignLeft);
    Dimension(p, f(right - 0.05, yk), f(right - 0.05, y2));
    Label(p, f(right - 0.07, (yk + y2) / 2), "Δt_2", Qt::AlignRight);
    Label(p, f(0.52, 0.94), "Q = k·A·Δt_m", Qt::AlignHCenter);
}

// Problem 4: a water pipe of inner diameter d, straight sections of length
// L and bends of radius R at the angle chosen; the velocity w.
void DrawPipeWithBends(QPainter& p, const QRect& area) {
    SketchFont(p);
    const Frame f(area);
    const qreal half = f.S(0.045);  // half the pipe's width
    const QPointF start = f(0.06, 0.70), corner = f(0.52, 0.70), end = f(0.80, 0.10);
    const qreal radius = f.S(0.26);
    // The pipe's centre line: straight, a 90° bend, straight up.
    QPainterPath centre;
    centre.moveTo(start);
    centre.lineTo(corner);
    centre.arcTo(QRectF(corner.x() - radius, corner.y() - 2 * radius, 2 * radius, 2 * radius), 270, 90);
    centre.lineTo(QPointF(corner.x() + radius, end.y()));
    QPainterPathStroker stroker;
    stroker.setWidth(2 * half);
    stroker.setCapStyle(Qt::FlatCap);
    const QPainterPath pipe = stroker.createStroke(centre);
    p.fillPath(pipe, kWater);
    p.setPen(QPen(kInk, 1.2));
    p.drawPath(pipe);
    p.setPen(QPen(kInk, 0.6, Qt::DashDotLine));
    p.drawPath(centre);
    // The flow.
    p.setPen(QPen(kCold, 1.4));
    Arrow(p, f(0.09, 0.70), f(0.24, 0.70));
    Label(p, f(0.16, 0.61), "w, t", Qt::AlignHCenter);
    // The bend's radius, from its centre.
    const QPointF bendCentre(corner.x(), corner.y() - radius);
    p.setPen(QPen(kInk, 0.8));
    Arrow(p, bendCentre, bendCentre + QPointF(radius * 0.707, radius * 0.707), 4);
    p.drawEllipse(bendCentre, 1.5, 1.5);
    Label(p, bendCentre + QPointF(-3, 2), "R", Qt::AlignRight);
    Label(p, f(0.04, 0.12), "N łuków: ζ", Qt::AlignLeft);
    Label(p, f(0.04, 0.24), "(45°, 90°, 180°)", Qt::AlignLeft);
    // The diameter and the length.
    Dimension(p, f(0.34, 0.70) + QPointF(0, -half), f(0.34, 0.70) + QPointF(0, half));
    Label(p, f(0.36, 0.70), "d", Qt::AlignLeft);
    Dimension(p, f(0.06, 0.86), f(0.52, 0.86));
    Label(p, f(0.29, 0.94), "L (razem)", Qt::AlignHCenter);
}

// Problem 5: a straight rough tube of inner diameter d and length L, the
// roughness k of its wall, water flowing at V̇ and t.
void DrawRoughTube(QPainter& p, const QRect& area) {
    SketchFont(p);
    const Frame f(area);
    const qreal left = 0.08, right = 0.92, top = 0.34, bottom = 0.62;
    p.fillRect(QRectF(f(left, top), f(right, bottom)), kWater);
    // The walls, rough on the inside.
    p.setPen(QPen(kInk, 1.2));
    for (qreal y : {top, bottom}) {
        QPainterPath wall;
        const int teeth = 28;
        const qreal depth = (y == top ? 1 : -1) * f.H(0.018);
        wall.moveTo(f(left, y));
        for (int i = 0; i < teeth; ++i) {
            const qreal x0 = left + (right - left) * i / teeth;
            const qreal x1 = left + (right - left) * (i + 0.5) / teeth;
            wall.lineTo(f(x1, y) + QPointF(0, depth));
            wall.lineTo(f(x0 + (right - left) / teeth, y));
        }
        p.drawPath(wall);
        p.drawLine(f(left, y + (y == top ? -0.04 : 0.04)), f(right, y + (y == top ? -0.04 : 0.04)));
    }
    // The flow.
    p.setPen(QPen(kCold, 1.4));
    Arrow(p, f(0.14, 0.48), f(0.40, 0.48));
    Label(p, f(0.27, 0.42), "V̇, w, t", Qt::AlignHCenter);
    p.setPen(QPen(kInk, 0.8));
    Dimension(p, f(0.66, top), f(0.66, bottom));
    Label(p, f(0.68, 0.48), "d", Qt::AlignLeft);
    Dimension(p, f(left, 0.82), f(right, 0.82));
    p.drawLine(f(left, 0.66), f(left, 0.85));
    p.drawLine(f(right, 0.66), f(right, 0.85));
    Label(p, f(0.50, 0.90), "L", Qt::AlignHCenter);
    p.drawLine(f(0.80, top + 0.01), f(0.86, 0.18));
    Label(p, f(0.86, 0.14), "k", Qt::AlignHCenter);
    Label(p, f(0.32, 0.16), "α, Δp, Re", Qt::AlignHCenter);
}

// Problem 6: an evaporator tube in cross-section: brine inside (t_s, α_s),
// the wall (λ, s), ammonia boiling outside (t_0, α_a); the heat flux q.
void DrawEvaporatorTube(QPainter& p, const QRect& area) {
    SketchFont(p);
    const Frame f(area);
    const QPointF c = f(0.42, 0.44);
    const qreal rz = f.S(0.22), rw = f.S(0.175);
    p.setPen(Qt::NoPen);
    p.setBrush(kAmmonia);
    p.drawEllipse(c, rz + f.S(0.11), rz + f.S(0.11));
    p.setBrush(kWall);
    p.drawEllipse(c, rz, rz);
    p.setBrush(QColor(240, 214, 214));
    p.drawEllipse(c, rw, rw);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.2));
    p.drawEllipse(c, rz, rz);
    p.drawEllipse(c, rw, rw);
    // Bubbles of the boiling ammonia.
    p.setPen(QPen(kCold, 0.9));
    for (int i = 0; i < 8; ++i) {
        const qreal angle = (20 + 45 * i) * std::numbers::pi / 180;
        p.drawEllipse(c + QPointF(std::cos(angle), -std::sin(angle)) * (rz + f.S(0.055)), 2.2, 2.2);
    }
    // The heat flux: from the brine out to the ammonia.
    p.setPen(QPen(kWarm, 1.4));
    const QPointF out = c + QPointF(rz + f.S(0.12), -rz - f.S(0.12)) * 0.85;
    Arrow(p, c + QPointF(rw * 0.55, -rw * 0.55), out);
    Label(p, out + QPointF(3, -4), "q", Qt::AlignLeft);
    p.setPen(kInk);
    Label(p, c + QPointF(0, -f.S(0.05)), "t_s, α_s", Qt::AlignHCenter);
    p.setPen(QPen(kInk, 0.8));
    Dimension(p, c + QPointF(-rw, f.S(0.05)), c + QPointF(rw, f.S(0.05)));
    Label(p, c + QPointF(0, f.S(0.11)), "d_w", Qt::AlignHCenter);
    const qreal below = rz + f.S(0.15);
    Dimension(p, c + QPointF(-rz, below), c + QPointF(rz, below));
    p.drawLine(c + QPointF(-rz, rz * 0.3), c + QPointF(-rz, below + 3));
    p.drawLine(c + QPointF(rz, rz * 0.3), c + QPointF(rz, below + 3));
    Label(p, c + QPointF(0, below + 8), "d_z", Qt::AlignHCenter);
    p.drawLine(c + QPointF(-(rz + rw) / 2 * 0.8, (rz + rw) / 2 * 0.6), f(0.06, 0.80));
    Label(p, f(0.02, 0.86), "λ, s", Qt::AlignLeft);
    Label(p, f(0.98, 0.06), "NH₃: t_0, α_a", Qt::AlignRight);
}

// Problem 7: the evaporator coil: liquid ammonia pumped in (x = 0), the
// straight sections of total length L, N bends of radius R, the outlet with
// the quality x = 1/n; the mass flux G, the inner diameter d, t_0.
void DrawCoil(QPainter& p, const QRect& area) {
    SketchFont(p);
    const Frame f(area);
    const int passes = 4;
    const qreal left = 0.22, right = 0.74, top = 0.24, bottom = 0.72;
    const qreal step = (bottom - top) / (passes - 1);
    QPainterPath coil;
    coil.moveTo(f(0.02, bottom));
    for (int i = 0; i < passes; ++i) {
        const qreal y = bottom - i * step;
        const bool toRight = i % 2 == 0;
        coil.lineTo(f(toRight ? right : left, y));
        if (i + 1 < passes) {
            const QRectF bend(f(toRight ? right - 0.08 : left - 0.08, y - step),
                              f(toRight ? right + 0.08 : left + 0.08, y));
            coil.arcTo(bend, 270, toRight ? 180 : -180);
        }
    }
    coil.lineTo(f(0.98, top));
    p.setPen(QPen(kCold, 5, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(coil);
    p.setPen(QPen(kWater, 3, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(coil);
    // In and out.
    p.setPen(QPen(kInk, 1.2));
    Arrow(p, f(0.02, bottom + 0.10), f(0.16, bottom + 0.10));
    Label(p, f(0.02, bottom + 0.19), "x = 0, G, t_0", Qt::AlignLeft);
    Arrow(p, f(0.84, top - 0.10), f(0.98, top - 0.10));
    Label(p, f(0.98, top - 0.18), "x = 1/n", Qt::AlignRight);
    // A bend's radius, the straight sections.
    p.setPen(QPen(kInk, 0.8));
    const QPointF bendCentre = f(left, bottom - 1.5 * step);
    Arrow(p, bendCentre, bendCentre - QPointF(f.W(0.08), 0), 4);
    Label(p, bendCentre + QPointF(3, 0), "R", Qt::AlignLeft);
    Label(p, f(0.48, bottom - step / 2), "d, L", Qt::AlignHCenter);
    Label(p, f(0.04, top - 0.14), "N kolan", Qt::AlignLeft);
}

// Problem 8: the bank of tubes of diameter d, in rows z along the air flow,
// pitches s_l along and s_q across it; the air in at t_1 and w, out at t_2;
// the tubes' surface at t_w.
void DrawTubeBank(QPainter& p, const QRect& area, const kalvento::TubeBankSketch* data) {
    SketchFont(p);
    const Frame f(area);
    const bool inLine = data && data->inLine;
    const int rows = 4, across = 4;
    const qreal x0 = 0.36, dx = 0.15, y0 = 0.22, dy = 0.14;
    const qreal r = f.S(0.045);
    p.setPen(QPen(kInk, 1.1));
    p.setBrush(QColor(200, 215, 235));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < across; ++j) {
            const bool shifted = !inLine && i % 2 == 1;
            if (shifted && j == across - 1) continue;
            p.drawEllipse(f(x0 + i * dx, y0 + j * dy + (shifted ? dy / 2 : 0)), r, r);
        }
    p.setBrush(Qt::NoBrush);
    // The air, in between the pitch's dimension and the tubes.
    p.setPen(QPen(kCold, 1.3));
    for (qreal y : {y0 + 1.5 * dy, y0 + 2.5 * dy}) {
        Arrow(p, f(0.02, y), f(0.22, y));
        Arrow(p, f(0.86, y), f(0.99, y));
    }
    p.setPen(kInk);
    Label(p, f(0.02, 0.08), "t_1, w", Qt::AlignLeft);
    Label(p, f(0.99, 0.08), "t_2", Qt::AlignRight);
    // The pitches and the diameter.
    p.setPen(QPen(kInk, 0.8));
    Dimension(p, f(x0 - 0.08, y0), f(x0 - 0.08, y0 + dy));
    Label(p, f(x0 - 0.10, y0 + dy / 2), "s_q", Qt::AlignRight);
    const qreal yPitch = y0 + (across - 1) * dy + 0.09;
    Dimension(p, f(x0, yPitch), f(x0 + dx, yPitch));
    Label(p, f(x0 + dx / 2, yPitch + 0.07), "s_l", Qt::AlignHCenter);
    const QPointF tube = f(x0 + 2 * dx, y0);
    Dimension(p, tube + QPointF(-r, -r - 4), tube + QPointF(r, -r - 4));
    Label(p, tube + QPointF(0, -r - 12), "d", Qt::AlignHCenter);
    Label(p, f(0.99, 0.95), inLine ? "szeregowy, t_w" : "przestawny, t_w", Qt::AlignRight);
}

// Problem 9: an evaporator tube in the water tank with its layer of ice:
// ammonia boiling inside at t_0 (α_a), the wall (d_w, d_z), the tube's
// surface at t_s, the ice of thickness δ (d_l), the water at t_p (α_w).
void DrawIceLayer(QPainter& p, const QRect& area) {
    SketchFont(p);
    const Frame f(area);
    const QPointF c = f(0.40, 0.50);
    const qreal rl = f.S(0.28), rz = f.S(0.15), rw = f.S(0.115);
    p.fillRect(QRectF(area), kWater);
    p.setPen(Qt::NoPen);
    p.setBrush(kIce);
    p.drawEllipse(c, rl, rl);
    p.setBrush(kWall);
    p.drawEllipse(c, rz, rz);
    p.setBrush(kAmmonia);
    p.drawEllipse(c, rw, rw);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, 1.1));
    for (qreal radius : {rl, rz, rw}) p.drawEllipse(c, radius, radius);
    p.setPen(QPen(kInk, 0.8));
    Label(p, c, "t_0", Qt::AlignHCenter);
    Dimension(p, c + QPointF(rz, 0), c + QPointF(rl, 0));
    Label(p, c + QPointF((rz + rl) / 2, -8), "δ", Qt::AlignHCenter);
    Dimension(p, c + QPointF(-rl, rl + f.S(0.07)), c + QPointF(rl, rl + f.S(0.07)));
    p.drawLine(c + QPointF(-rl, 0), c + QPointF(-rl, rl + f.S(0.09)));
    p.drawLine(c + QPointF(rl, 0), c + QPointF(rl, rl + f.S(0.09)));
    Label(p, c + QPointF(-rl - 3, rl + f.S(0.07)), "d_l", Qt::AlignRight);
    p.drawLine(c + QPointF(-rz * 0.7, -rz * 0.7), f(0.05, 0.12));
    Label(p, f(0.04, 0.08), "d_z, t_s", Qt::AlignLeft);
    p.drawLine(c + QPointF(rw * 0.4, -rw * 0.4), f(0.60, 0.12));
    Label(p, f(0.58, 0.08), "d_w, α_a", Qt::AlignLeft);
    Label(p, f(0.97, 0.52), "lód", Qt::AlignRight);
    Label(p, f(0.97, 0.94), "woda: t_p, α_w", Qt::AlignRight);
}

// Problem 10: the evaporative condenser: air in at t_1, φ_1 below, out at
// t_2, φ_2 above; the water sprayed over the coil at t_w.
void DrawEvaporativeCondenser(QPainter& p, const QRect& area) {
    SketchFont(p);
    const Frame f(area);
    p.setPen(QPen(kInk, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(f(0.18, 0.14), f(0.78, 0.88)));
    // The coil with the condensing ammonia.
    p.setPen(QPen(kWarm, 1.6));
    const int passes = 4;
    for (int i = 0; i < passes; ++i) {
        const qreal y = 0.48 + i * 0.08;
        p.drawLine(f(0.28, y), f(0.68, y));
        if (i + 1 < passes) {
            const bool right = i % 2 == 0;
            const qreal x = right ? 0.68 : 0.28;
            p.drawArc(QRectF(f(x - 0.04, y), f(x + 0.04, y + 0.08)), 90 * 16, (right ? -180 : 180) * 16);
        }
    }
    // The spray of water over it.
    p.setPen(QPen(kCold, 1.2));
    p.drawLine(f(0.26, 0.30), f(0.70, 0.30));
    for (int i = 0; i < 6; ++i) {
        const qreal x = 0.30 + i * 0.075;
        p.drawLine(f(x, 0.32), f(x - 0.02, 0.40));
        p.drawLine(f(x, 0.32), f(x + 0.02, 0.40));
    }
    p.setPen(kInk);
    Label(p, f(0.48, 0.24), "woda t_w", Qt::AlignHCenter);
    // The air.
    p.setPen(QPen(kInk, 1.3));
    Arrow(p, f(0.02, 0.80), f(0.17, 0.80));
    Label(p, f(0.02, 0.93), "t_1, φ_1", Qt::AlignLeft);
    Arrow(p, f(0.48, 0.14), f(0.48, 0.02));
    Label(p, f(0.52, 0.06), "t_2, φ_2", Qt::AlignLeft);
    Label(p, f(0.96, 0.64), "NH₃", Qt::AlignRight);
}

}  // namespace

void RegisterProblemSketches() {
    RegisterPicture(kalvento::kCondenserTubeSketch, DrawCondenserTube);
    RegisterPicture(kalvento::kCondenserTemperaturesSketch, DrawCondenserTemperatures);
    RegisterPicture(kalvento::kPipeWithBendsSketch, DrawPipeWithBends);
    RegisterPicture(kalvento::kRoughTubeSketch, DrawRoughTube);
    RegisterPicture(kalvento::kEvaporatorTubeSketch, DrawEvaporatorTube);
    RegisterPicture(kalvento::kCoilSketch, DrawCoil);
    RegisterPicture(kalvento::kTubeBankSketch, DrawTubeBank);
    RegisterPicture(kalvento::kIceLayerSketch, DrawIceLayer);
    RegisterPicture(kalvento::kEvaporativeCondenserSketch, DrawEvaporativeCondenser);
}

}  // namespace r717::ui
