// The pictures of the cycle windows: the circuits and the
// pressure–enthalpy diagrams (their data: a CycleDiagram,
// velmira/cycle_diagram.h; without data a schematic).
#pragma once

#include <QPainter>
#include <QRect>

namespace r717::velmira {
struct CycleDiagram;
}

namespace r717::ui {

// The single-stage cycle.
void DrawCircuit(QPainter& p, const QRect& area);
// The diagram of the cycle, or the schematic when `diagram` is null.
void DrawDiagram(QPainter& p, const QRect& area, const velmira::CycleDiagram* diagram);
// The two-stage cycle: two compressors, the condenser, the open flash
// intercooler, two throttling valves and the evaporator, states 1 … 8.
void DrawTwoStageCircuit(QPainter& p, const QRect& area);
void DrawTwoStageDiagram(QPainter& p, const QRect& area, const velmira::CycleDiagram* diagram);

// Registers all four under the identifiers the cycle windows name them by.
void RegisterCyclePictures();

}  // namespace r717::ui
