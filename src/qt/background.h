#pragma once
// A plain stand-in for the main window's background picture: its panels, boxes and row names at
// the places the window's controls expect them.
class QPainter;

namespace tavrinel::qt::detail {

// Paints over the whole client area of the main window (725 x 696 pixels).
void paintMainWindowArtwork(QPainter& painter);

}  // namespace tavrinel::qt::detail
