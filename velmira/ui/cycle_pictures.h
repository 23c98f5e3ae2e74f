// The pictures of the single-stage cycle window: the circuit and the
// pressure–enthalpy diagram (its data: a CycleDiagram, velmira/cycle_diagram.h;
// without data a schematic).
#pragma once

#include <QPainter>
#include <QRect>

namespace r717::velmira {
struct CycleDiagram;
}

namespace r717::ui {

void DrawCircuit(QPainter& p, const QRect& area);
// The diagram of the cycle, or the schematic when `diagram` is null.
void DrawDiagram(QPainter& p, const QRect& area, const velmira::CycleDiagram* diagram);

// Registers both under the identifiers the cycle window names them by.
void RegisterCyclePictures();

}  // namespace r717::ui
