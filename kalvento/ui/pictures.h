// KALVENTO's drawings: the main window's separator above an evaporator coil,
// Problem 3's cross-flow exchanger and the sketches of the other problems
// (kalvento/ui/sketches.cpp).
#pragma once

#include <QPainter>
#include <QRect>

namespace r717::ui {

void DrawSeparator(QPainter& p, const QRect& area);
void DrawCrossFlow(QPainter& p, const QRect& area);

// Registers the pictures the problem windows name: Problem 3's exchanger
// and the other problems' sketches (RegisterProblemSketches).
void RegisterProblemPictures();
void RegisterProblemSketches();

}  // namespace r717::ui
