/*
 * Fits a framed window rectangle inside an area and returns the client rectangle that goes with
 * it.
 */
#include "qt/placement.h"

namespace tavrinel::qt::detail {

QRect placeInside(const QRect& client, const QMargins& frame, const QRect& area) {
  QRect outer = client.marginsAdded(frame);
  if (outer.right() > area.right()) outer.moveRight(area.right());
  if (outer.bottom() > area.bottom()) outer.moveBottom(area.bottom());
  // Left and top are checked after right and bottom, so a frame larger than the area keeps its
  // top-left corner inside.
  if (outer.left() < area.left()) outer.moveLeft(area.left());
  if (outer.top() < area.top()) outer.moveTop(area.top());
  return outer.marginsRemoved(frame);
}

}  // namespace tavrinel::qt::detail
