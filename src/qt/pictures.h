#pragma once
// Decoded pictures by file, so that a picture shown by many controls or loaded again is read once.
#include <QColor>
#include <QDateTime>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <string_view>

class QPainter;

namespace tavrinel::qt {

class PictureCache {
 public:
  // The picture in the file; a null pixmap when it is missing or cannot be decoded.
  QPixmap get(const std::filesystem::path& file);

 private:
  struct Entry {
    QDateTime modified;
    qint64 size = -1;
    QPixmap pixmap;
  };
  QHash<QString, Entry> entries_;
};

// A file name as Qt reads it (program paths are UTF-8).
QString fileName(const std::filesystem::path& file);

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

}  // namespace tavrinel::qt
