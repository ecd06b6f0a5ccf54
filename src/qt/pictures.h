#pragma once
// Decoded pictures by file, so that a picture shown by many controls or loaded again is read once.
#include <QDateTime>
#include <QHash>
#include <QPixmap>
#include <QString>
#include <filesystem>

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

}  // namespace tavrinel::qt
