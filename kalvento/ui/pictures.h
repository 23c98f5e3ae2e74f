// KALVENTO's drawings: the main window's separator above an evaporator coil,
// and Problem 3's cross-flow exchanger.
#pragma once

#include <QPainter>
#include <QRect>

namespace r717::ui {

void DrawSeparator(QPainter& p, const QRect& area);
void DrawCrossFlow(QPainter& p, const QRect& area);

// Registers the pictures the problem windows name.
void RegisterProblemPictures();

}  // namespace r717::ui
