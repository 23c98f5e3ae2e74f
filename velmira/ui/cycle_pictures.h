// The pictures of the single-stage cycle window: the circuit and the
// pressure–enthalpy diagram (its data: a CycleDiagram, velmira/cycle_diagram.h;
// without data a schematic).
#pragma once

#include <QPainter>
#include <QRect>
#include <any>

namespace r717::ui {

void DrawCircuit(QPainter& p, const QRect& area, const std::any& data = {});
void DrawDiagram(QPainter& p, const QRect& area, const std::any& data = {});

// Registers both under the identifiers the cycle window names them by.
void RegisterCyclePictures();

}  // namespace r717::ui
