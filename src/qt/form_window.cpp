#include "qt/form_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include "qt/background.h"
#include "sheet/form1.h"

namespace tavrinel::qt::detail {

Qt::WindowFlags flagsFor(const ui::Form& form) {
  if (form.border() == ui::Border::None) return Qt::Window | Qt::FramelessWindowHint;
  Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  // A tool window that stays out of the task bar is the system's tool window.
  const bool toolBorder =
      form.border() == ui::Border::FixedToolWindow || form.border() == ui::Border::SizableToolWindow;
  const bool tool = toolBorder && !form.showInTaskbar();
  flags |= tool ? Qt::Tool : Qt::Window;
  if (form.controlBox()) flags |= Qt::WindowCloseButtonHint;
  return flags;
}

FormWindow::FormWindow(Session& session, std::shared_ptr<FormState> state, const ui::Form& form)
    : QWidget(nullptr, flagsFor(form)),
      session_(session),
      state_(std::move(state)),
      artwork_(form.name() == sheet::Form1::kName) {
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FormWindow::setBackground(QColor color) {
  if (background_ == color) return;
  background_ = color;
  update();
}

void FormWindow::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // The main window's background picture is drawn content; a plain substitute stands in for it,
  // painted straight onto the window where it is exposed: a copy kept aside would cost as much
  // memory as the window itself, and a transparent label's repaint exposes only the part under it.
  if (artwork_) {
    paintMainWindowArtwork(p, e->rect());
    return;
  }
  p.fillRect(e->rect(), background_);
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
  const int buttons = static_cast<int>(e->buttons().toInt() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
  session_.formMouseMove(*state_,
                         {buttons, e->position().x() * ui::kTwipsPerPixel, e->position().y() * ui::kTwipsPerPixel});
}

void FormWindow::moveEvent(QMoveEvent* e) {
  QWidget::moveEvent(e);
  session_.windowMoved(*state_);
}

void FormWindow::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  // No window of the program has a minimise button: one that a window manager offers anyway
  // must not hide the window out of the program's reach.
  if (e->type() == QEvent::WindowStateChange && isMinimized())
    QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMinimized); });
}

void FormWindow::closeEvent(QCloseEvent* e) {
  // The window goes only when the runtime unloads its form.
  e->ignore();
  session_.closeRequested(*state_);
}

}  // namespace tavrinel::qt::detail
