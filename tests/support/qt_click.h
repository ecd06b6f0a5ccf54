#pragma once
// A left click at a widget's centre, as the window system delivers it: press, then release.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tavrinel::test {

inline void clickWidget(QWidget* w) {
  const QPointF at = QRectF(w->rect()).center();
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

}  // namespace tavrinel::test
