#pragma once
// A plain stand-in for the main window's background picture: its panels, boxes and row names at
// the places the window's controls expect them.
#include <QColor>
#include <QPolygonF>
#include <QRect>

class QPainter;

namespace tavrinel::qt::detail {

// Paints the part `exposed` (in pixels) of the main window's client area (725 x 696 pixels).
void paintMainWindowArtwork(QPainter& painter, const QRect& exposed);

// The segment of the octagon where piece slot 1..8 shows, clockwise from the top, in the main
// window's pixels; and the shade of the octagon and boxes that controls stand on.
QPolygonF octagonSegment(int slot);
QColor artworkGround();

}  // namespace tavrinel::qt::detail
