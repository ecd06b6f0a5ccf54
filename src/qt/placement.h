#pragma once
// Where a window may open: inside the screen's work area, frame and title strip included.
#include <QMargins>
#include <QRect>

namespace tavrinel::qt::detail {

// The client rectangle moved, as little as it takes, so that the frame around it lies inside the
// area; where it cannot, its top-left corner (the title strip) stays inside.
QRect placeInside(const QRect& client, const QMargins& frame, const QRect& area);

}  // namespace tavrinel::qt::detail
