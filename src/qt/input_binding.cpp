#include "qt/input_binding.h"

#include <QKeyEvent>
#include <QTimer>

namespace tavrinel::qt::detail {

namespace {
// Qt's button bits are the runtime's: 1 left, 2 right, 4 middle.
int buttonMask(Qt::MouseButtons buttons) {
  return static_cast<int>(buttons.toInt() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton));
}
}  // namespace

bool isMouse(QEvent::Type t) {
  return t == QEvent::MouseButtonPress || t == QEvent::MouseButtonRelease || t == QEvent::MouseButtonDblClick ||
         t == QEvent::MouseMove;
}

void ControlInput::send(const std::function<void(ui::Program&, ui::Control&)>& event) {
  session_.input(*form_, &view_, [&] { event(session_.program(), *view_.control); });
}

void ControlInput::restoreLater(QWidget* widget) {
  QTimer::singleShot(0, widget, [this] { session_.input(*form_, &view_, [] {}); });
}

void ControlInput::mouse(QWidget* self, QWidget* origin, QMouseEvent* e) {
  // A part that ignores an event passes a copy on to the widget: that is the same event.
  const Key key{e->type(), e->timestamp(), e->globalPosition()};
  if (origin != self) {
    fromPart_ = key;
  } else if (fromPart_ && *fromPart_ == key) {
    fromPart_.reset();
    return;
  }
  const QPointF at = origin == self ? e->position() : origin->mapTo(self, e->position());
  const double x = at.x() * ui::kTwipsPerPixel;
  const double y = at.y() * ui::kTwipsPerPixel;
  switch (e->type()) {
    case QEvent::MouseButtonPress: {
      const int button = buttonMask(e->button());
      if (button == 0) return;
      if (button == 1) pressed_ = true;
      send([&](ui::Program& p, ui::Control& c) { p.mouseDown(c, {button, x, y}); });
      return;
    }
    case QEvent::MouseMove: {
      const int buttons = buttonMask(e->buttons());
      send([&](ui::Program& p, ui::Control& c) { p.mouseMove(c, {buttons, x, y}); });
      return;
    }
    case QEvent::MouseButtonRelease: {
      if (e->button() != Qt::LeftButton) return;
      const bool click = clickOnRelease_ && pressed_ && self->rect().contains(at.toPoint());
      pressed_ = false;
      if (click) send([](ui::Program& p, ui::Control& c) { p.click(c); });
      return;
    }
    default:
      // The second press of a double click makes no second Click, as in the classic toolkit.
      return;
  }
}

bool PartFilter::eventFilter(QObject* o, QEvent* e) {
  if (!isMouse(e->type())) return false;
  auto* part = qobject_cast<QWidget*>(o);
  // A drop-down list is a window of its own, not part of the control's surface.
  if (part && part->isEnabled() && part->window() == self_->window())
    input_.mouse(self_, part, static_cast<QMouseEvent*>(e));
  return false;
}

bool isNavigationKey(const QKeyEvent* e) {
  switch (e->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
      return !(e->modifiers() & Qt::AltModifier);
    default:
      return false;
  }
}

}  // namespace tavrinel::qt::detail
