#pragma once
// The view's inner parts: what it knows of each shown form and control, and the session that
// keeps the widgets in step with the runtime.
#include <QColor>
#include <QElapsedTimer>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "qt/pictures.h"
#include "ui/program.h"

class QWidget;

namespace tavrinel::qt::detail {

inline int px(double twips) {
  return static_cast<int>(std::lround(twips / ui::kTwipsPerPixel));
}
inline QColor qcolor(ui::Color c) {
  return {c.r, c.g, c.b};
}
// A control's place in its container, in pixels.
inline QRect placeOf(const ui::Control& c) {
  return {px(c.left()), px(c.top()), px(c.width()), px(c.height())};
}

class FormWindow;

struct ControlView {
  ui::Control* control = nullptr;
  QWidget* widget = nullptr;   // owned by its parent widget; none for a timer
  std::uint64_t revision = 0;  // the control's revision last shown
  std::uint64_t zOrder = 0;
  std::vector<std::string> items;  // list items last shown
};

struct FormState {
  ui::Form* form = nullptr;  // null once the form is unloaded: nothing may reach it then
  std::uint64_t identity = 0;
  QPointer<FormWindow> window;
  std::vector<std::unique_ptr<ControlView>> controls;
  std::unordered_map<const ui::Control*, ControlView*> byControl;
  std::uint64_t revision = 0;     // the form's revision last shown
  std::optional<QRect> geometry;  // client geometry last set or seen
  QWidget* parent = nullptr;      // the owner's window it was last given
};

class Session {
 public:
  explicit Session(ui::Program& program);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  [[nodiscard]] ui::Program& program() { return program_; }
  [[nodiscard]] PictureCache& pictures() { return pictures_; }

  void sync();
  void startClock();
  // Runs the event loop until no form is loaded.
  int loop();

  // One input event, unless a handler is still running (a message box's own event loop); the
  // widgets are synced afterwards.
  void input(FormState& form, ControlView* control, const std::function<void()>& event);
  void formMouseMove(FormState& form, const ui::MouseArgs& args);
  void windowMoved(FormState& form);
  void closeRequested(FormState& form);

  [[nodiscard]] FormState* find(std::string_view name) const;
  [[nodiscard]] std::uint64_t updates() const { return updates_; }

 private:
  void step();
  void syncWindows();
  void syncForm(const std::shared_ptr<FormState>& state);
  void createControls(const std::shared_ptr<FormState>& fs);
  void applyOwner(FormState& fs);
  // Puts the window where its form is, if that changed or `always`.
  void applyPlace(FormState& fs, bool always = false);
  // A window that opens with its frame outside the screen's work area is moved into it.
  void keepOnScreen(FormState& fs);
  static void unminimize(QWidget& window);
  static void restack(FormState& fs);
  void retire(FormState& fs);
  [[nodiscard]] FormState* find(const ui::Form* form) const;

  ui::Program& program_;
  PictureCache pictures_;
  std::vector<std::shared_ptr<FormState>> forms_;
  std::vector<QPointer<FormWindow>> retired_;
  std::uint64_t revision_ = 0;
  std::vector<ui::Form*> order_;  // the windows' order last applied, back to front
  std::uint64_t shows_ = 0;       // the runtime's show count when the order was last applied
  std::uint64_t updates_ = 0;
  bool syncing_ = false;
  bool looping_ = false;
  QTimer clock_;
  QElapsedTimer elapsed_;
  qint64 clockNs_ = 0;
};

}  // namespace tavrinel::qt::detail
