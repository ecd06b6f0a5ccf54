/*
 * Implements the host calls with Qt: an application-modal message box over the active window, a
 * picture's size from Qt's image reader, and the primary screen's available geometry as the work
 * area.
 */
#include "qt/qt_host.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImageReader>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "qt/pictures.h"

namespace tavrinel::qt {

void QtHost::messageBox(const std::string& text) {
  if (beforeMessage_) beforeMessage_();
  QString body = QString::fromStdString(text);
  // CRLF pairs become single newlines, so the box shows no stray carriage returns.
  body.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Tavrinel"), body, QMessageBox::Ok, QApplication::activeWindow());
  box.setWindowModality(Qt::ApplicationModal);
  // The classic toolkit on a Korean system labels it so.
  box.button(QMessageBox::Ok)->setText(QStringLiteral("확인"));
  box.exec();
}

std::optional<ui::PixelSize> QtHost::pictureSize(const std::filesystem::path& file) {
  QImageReader reader(fileName(file));
  const QSize size = reader.size();
  // An invalid size means the reader could not tell the size, as for a missing file or an unknown
  // format.
  if (!size.isValid()) return std::nullopt;
  return ui::PixelSize{size.width(), size.height()};
}

ui::PixelRect QtHost::workArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {0, 0, 1920, 1080};
  const QRect area = screen->availableGeometry();
  // Width and height are passed rather than right and bottom, which QRect gives as one pixel less.
  return {area.left(), area.top(), area.width(), area.height()};
}

}  // namespace tavrinel::qt
