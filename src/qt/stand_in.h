#pragma once
// What a control shows in place of a picture that is not there: a quiet tile with the file's name.
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <string_view>

#include "qt/session.h"

class QPainter;

namespace tavrinel::qt {

// Where a picture file is missing or cannot be read, a quiet tile of the program's own stands in
// for it and names the file without its extension: "\image\lost-1.jpg" shows "lost-1".
QString standInName(std::string_view programPath);

// The name laid out to fit `room`: one line in the largest size that fits, from the font's own
// size down to the smallest legible one; else two lines broken at a hyphen or a blank, or between
// syllables; else its end after "…" ("…30" for "set30"), so that a tile never goes blank where a
// picture was set and two names that share a start still read apart. No lines only where not
// even one character fits.
struct StandInText {
  QFont font;
  QStringList lines;
};
StandInText fitStandIn(const QString& name, const QFont& font, const QSizeF& room);

// The tile: `shape` filled a shade off `ground` (the colour it stands on), the name centred in
// `room` in a colour that reads on it without standing out.
void paintStandIn(QPainter& p, const QPolygonF& shape, const QRectF& room, const QString& name, const QFont& font,
                  QColor ground);

namespace detail {

// A control's stand-in: the name on a tile over `ground`. The tile fills the control, or `shape`
// (with the name in `room`) where only part of it is the control's own.
struct StandIn {
  QString name;
  QColor ground;
  QPolygonF shape;
  QRectF room;
  bool operator==(const StandIn&) const = default;
};

// The stand-in of a control that shows `shown`; no name where the picture is there or none is set.
StandIn standInOf(Session& session, const QPixmap& shown, const ui::Control& c);
// The name of a picture file that the control asks for and that is not there; empty otherwise.
QString missingPicture(const QPixmap& shown, const ui::Control& c);

// Where a tile over the whole of `area` shows its name, clear of its edge.
QRectF tileRoom(const QRect& area);
// The stand-in's room: its own, or that of a tile over `area`.
QRectF standInRoom(const StandIn& s, const QRect& area);
// The stand-in painted over `area`, or over its own shape.
void paintTile(QPainter& p, const QRect& area, const StandIn& s, const QFont& font);

}  // namespace detail
}  // namespace tavrinel::qt
