#pragma once
// How a control's widget feeds the user's input to the runtime: its mouse events, those of its
// inner parts, and the picks that Qt makes on its own and the user never asked for.
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "qt/session.h"

class QKeyEvent;

namespace tavrinel::qt::detail {

bool isMouse(QEvent::Type t);

// Mouse and change input of one control. The widget and its inner parts (a combo box's edit
// field, a list's viewport) report here, so the control sees every event over any part of it.
class ControlInput {
 public:
  ControlInput(Session& session, std::shared_ptr<FormState> form, ControlView& view, bool clickOnRelease)
      : session_(session), form_(std::move(form)), view_(view), clickOnRelease_(clickOnRelease) {}

  [[nodiscard]] const ui::Control& control() const { return *view_.control; }

  void send(const std::function<void(ui::Program&, ui::Control&)>& event);
  // Shows the runtime's state again once Qt has finished its own change of the widget.
  void restoreLater(QWidget* widget);
  void mouse(QWidget* self, QWidget* origin, QMouseEvent* e);

 private:
  struct Key {
    QEvent::Type type;
    quint64 time;
    QPointF global;
    bool operator==(const Key&) const = default;
  };

  Session& session_;
  std::shared_ptr<FormState> form_;
  ControlView& view_;
  bool clickOnRelease_;
  bool pressed_ = false;
  std::optional<Key> fromPart_;
};

// A control's widget: Qt's widget of the kind, reporting its mouse events to the runtime and
// never passing them up to its container or form (the form's own handler is for its bare
// surface). A disabled control's events do go up, as the runtime's hit test passes it by.
template <class Base>
class Bound : public Base {
 public:
  Bound(ControlInput input, QWidget* parent) : Base(parent), input_(std::move(input)) { this->setMouseTracking(true); }
  ControlInput& input() { return input_; }
  [[nodiscard]] const ControlInput& input() const { return input_; }

 protected:
  bool event(QEvent* e) override {
    if (!isMouse(e->type()) || !this->isEnabled()) return Base::event(e);
    input_.mouse(this, this, static_cast<QMouseEvent*>(e));
    Base::event(e);
    e->accept();
    return true;
  }

 private:
  ControlInput input_;
};

// Reports the mouse events of a widget's inner parts as the widget's own.
class PartFilter : public QObject {
 public:
  PartFilter(QWidget* self, ControlInput& input) : QObject(self), self_(self), input_(input) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QWidget* self_;
  ControlInput& input_;
};

template <class W>
void bindParts(W* self) {
  auto* filter = new PartFilter(self, self->input());
  for (QWidget* part : self->template findChildren<QWidget*>()) {
    part->installEventFilter(filter);
    part->setMouseTracking(true);
  }
}

// Qt changes a list's or combo's choice in more ways than the classic toolkit raises a Click for:
// a list makes its first row current when Tab gives it focus, a combo takes Return, leaving the
// box and the wheel as picks. A choice counts only while the user's own pick is under way; any
// other change is undone by showing the runtime's state again.
class PickGuard {
 public:
  class Scope {
   public:
    explicit Scope(PickGuard& guard) : guard_(guard), was_(guard.picking_) { guard_.picking_ = true; }
    ~Scope() { guard_.picking_ = was_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    PickGuard& guard_;
    bool was_;
  };
  [[nodiscard]] bool picking() const { return picking_; }

 private:
  bool picking_ = false;
};

// The keys that move a list's or a focused combo box's choice.
bool isNavigationKey(const QKeyEvent* e);

}  // namespace tavrinel::qt::detail
