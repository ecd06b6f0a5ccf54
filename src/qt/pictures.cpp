/*
 * Loads picture files into pixmaps and keeps them by file name, reading a file again only when its
 * modification time or size differs from what was stored; a name that no longer names a file is
 * dropped.
 */
#include "qt/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>

namespace tavrinel::qt {

QString fileName(const std::filesystem::path& file) {
  return QFile::decodeName(file.native().c_str());
}

QPixmap PictureCache::get(const std::filesystem::path& file) {
  const QString name = fileName(file);
  const QFileInfo info(name);
  if (!info.isFile()) {
    entries_.remove(name);
    return {};
  }
  // A file replaced under the same name is read again.
  auto it = entries_.find(name);
  if (it != entries_.end() && it->modified == info.lastModified() && it->size == info.size()) return it->pixmap;

  QImageReader reader(name);
  const QImage image = reader.read();
  // An unreadable file is stored as a null pixmap.
  Entry entry{info.lastModified(), info.size(), image.isNull() ? QPixmap() : QPixmap::fromImage(image)};
  entries_.insert(name, entry);
  return entry.pixmap;
}

}  // namespace tavrinel::qt
