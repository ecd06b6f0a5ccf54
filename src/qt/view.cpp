#include "qt/view.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

#include "qt/form_window.h"
#include "qt/placement.h"
#include "qt/session.h"
#include "qt/text.h"
#include "qt/widgets.h"

namespace tavrinel::qt {

namespace detail {

namespace {
// The frame the window system puts around a window, once it is known; before the window is first
// shown, a title strip and thin edges of the usual size.
QMargins frameOf(const ui::Form& f, const QWidget& window) {
  if (f.border() == ui::Border::None) return {};
  const QRect outer = window.frameGeometry();
  const QRect inner = window.geometry();
  if (outer != inner)
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
  constexpr int kEdge = 4;
  constexpr int kTitle = 28;
  return {kEdge, kTitle, kEdge, kEdge};
}

// Ticks missed while the program stood still (a message box, a suspended machine) are not all
// replayed: the classic toolkit's timers coalesce them too.
constexpr qint64 kMaxStepMs = 250;
constexpr int kClockMs = 10;

// A form that was unloaded and loaded again may come back at the same address; its controls are
// new objects with new creation numbers.
std::uint64_t identityOf(const ui::Form& f) {
  return f.controls().empty() ? 0 : f.controls().front()->creationOrder();
}

// How many owners stand above a form (an owner's owner counts too).
int ownerDepth(const ui::Form& f) {
  int depth = 0;
  for (const ui::Form* o = f.owner(); o && depth < 25; o = o->owner()) ++depth;
  return depth;
}
}  // namespace

Session::Session(ui::Program& program) : program_(program) {
  clock_.setTimerType(Qt::PreciseTimer);
  clock_.setInterval(kClockMs);
  QObject::connect(&clock_, &QTimer::timeout, &clock_, [this] { step(); });
}

Session::~Session() {
  clock_.stop();
  for (auto& fs : forms_) {
    fs->form = nullptr;
    retired_.push_back(fs->window);
  }
  // Owned windows are children of their owners' windows and go with them.
  for (const QPointer<FormWindow>& w : retired_) delete w.data();
}

int Session::loop() {
  looping_ = true;
  const int code = QApplication::exec();
  looping_ = false;
  return code;
}

void Session::startClock() {
  elapsed_.start();
  clockNs_ = 0;
  clock_.start();
}

void Session::step() {
  // A handler is still running under a message box's own event loop.
  if (program_.busy()) return;
  const qint64 now = elapsed_.nsecsElapsed();
  qint64 ms = (now - clockNs_) / 1'000'000;
  if (ms <= 0) return;
  if (ms > kMaxStepMs) {
    ms = kMaxStepMs;
    clockNs_ = now;
  } else {
    clockNs_ += ms * 1'000'000;
  }
  program_.advance(ms);
  sync();
}

void Session::input(FormState& fs, ControlView* control, const std::function<void()>& event) {
  if (!fs.form || program_.busy()) return;
  event();
  // The runtime may have refused the event (a disabled control): the widget that the user changed
  // shows the runtime's state again either way.
  if (control) control->revision = 0;
  fs.revision = 0;
  sync();
}

void Session::formMouseMove(FormState& fs, const ui::MouseArgs& args) {
  input(fs, nullptr, [&] { program_.formMouseMove(*fs.form, args); });
}

void Session::windowMoved(FormState& fs) {
  if (!fs.form || !fs.window || syncing_ || !fs.window->isVisible()) return;
  const QPoint at = fs.window->geometry().topLeft();
  if (fs.geometry && fs.geometry->topLeft() == at) return;
  if (fs.geometry) fs.geometry->moveTopLeft(at);
  program_.formMoved(*fs.form, at.x() * ui::kTwipsPerPixel, at.y() * ui::kTwipsPerPixel);
  sync();
}

void Session::closeRequested(FormState& fs) {
  // Only the close box closes a window, and closing runs no code: the form is unloaded.
  if (!fs.form || program_.busy() || !fs.form->controlBox()) return;
  program_.unload(*fs.form);
  sync();
}

FormState* Session::find(std::string_view name) const {
  for (const auto& fs : forms_)
    if (fs->form && fs->form->name() == name) return fs.get();
  return nullptr;
}

FormState* Session::find(const ui::Form* form) const {
  for (const auto& fs : forms_)
    if (fs->form == form) return fs.get();
  return nullptr;
}

void Session::sync() {
  if (syncing_) return;
  syncing_ = true;
  if (program_.revision() != revision_) {
    revision_ = program_.revision();
    syncWindows();
  }
  for (const auto& fs : forms_)
    if (fs->form && fs->form->revision() != fs->revision) syncForm(fs);
  syncing_ = false;
  if (!program_.running()) {
    clock_.stop();
    // Asked outside the loop, Qt would make every later event loop (a message box's) return at once.
    if (looping_) QCoreApplication::exit(0);
  }
}

void Session::retire(FormState& fs) {
  // Windows it owned must not go with it.
  for (const auto& other : forms_) {
    if (other->parent != fs.window.data() || !other->window) continue;
    other->window->setParent(nullptr, other->window->windowFlags());
    other->parent = nullptr;
    other->geometry.reset();
  }
  fs.form = nullptr;
  if (!fs.window) return;
  fs.window->hide();
  // The window may be the one whose event unloaded the form.
  fs.window->deleteLater();
  retired_.push_back(fs.window);
}

void Session::syncWindows() {
  const std::vector<ui::Form*> loaded = program_.loadedForms();
  bool windowsChanged = false;
  for (const auto& fs : forms_) {
    const bool still = std::any_of(loaded.begin(), loaded.end(),
                                   [&](const ui::Form* f) { return f == fs->form && identityOf(*f) == fs->identity; });
    if (still) continue;
    retire(*fs);
    windowsChanged = true;
  }
  std::erase_if(forms_, [](const auto& fs) { return fs->form == nullptr; });
  std::erase_if(retired_, [](const QPointer<FormWindow>& w) { return w.isNull(); });

  const std::vector<ui::Form*> order = program_.windowOrder();
  for (ui::Form* f : order) {
    if (find(f)) continue;
    auto fs = std::make_shared<FormState>();
    fs->form = f;
    fs->identity = identityOf(*f);
    fs->window = new FormWindow(*this, fs, *f);
    forms_.push_back(fs);
    createControls(fs);
    syncForm(fs);
    windowsChanged = true;
  }

  // Owners first: the window system links an owned window to its owner only when the owner's
  // window is already there when the owned one is shown (the main window's load step shows a
  // window it owns before the main window itself is shown).
  std::vector<FormState*> ownersFirst;
  for (const auto& fs : forms_) ownersFirst.push_back(fs.get());
  std::stable_sort(ownersFirst.begin(), ownersFirst.end(),
                   [](const FormState* a, const FormState* b) { return ownerDepth(*a->form) < ownerDepth(*b->form); });
  for (FormState* fs : ownersFirst) {
    applyOwner(*fs);
    const bool opening = fs->form->visible() && !fs->window->isVisible();
    if (opening) keepOnScreen(*fs);
    // While it was hidden, the window system may have put the window elsewhere (metacity leaves
    // a withdrawn window where its frame stood): it opens again where its form is.
    applyPlace(*fs, opening);
    fs->window->setVisible(fs->form->visible());
    // A window the window manager minimised comes back when the program shows it.
    if (opening || shows_ != program_.shows()) unminimize(*fs->window);
  }
  // Raising only on a change leaves alone the stacking that the user's own clicks made.
  // A show of the form already in front raises it again: the user may have clicked another window.
  if (!windowsChanged && order == order_ && program_.shows() == shows_) return;
  for (ui::Form* f : order) find(f)->window->raise();
  if (!order.empty()) find(order.back())->window->activateWindow();
  order_ = order;
  shows_ = program_.shows();
}

void Session::createControls(const std::shared_ptr<FormState>& fs) {
  for (ui::Control* c : fs->form->controls()) {
    if (fs->byControl.count(c)) continue;
    auto view = std::make_unique<ControlView>();
    view->control = c;
    // Containers are created before the controls they hold.
    QWidget* parent = fs->window;
    if (c->container()) {
      auto it = fs->byControl.find(c->container());
      if (it != fs->byControl.end() && it->second->widget) parent = it->second->widget;
    }
    view->widget = createControlWidget(*this, fs, *view, parent);
    fs->byControl[c] = view.get();
    fs->controls.push_back(std::move(view));
  }
}

void Session::applyOwner(FormState& fs) {
  QWidget* owner = nullptr;
  if (const ui::Form* o = fs.form->owner())
    if (const FormState* os = find(o)) owner = os->window;
  if (owner == fs.parent) return;
  // A window with a parent window stays above it, but the window system keeps only a dialog or
  // tool window above its owner: an owned window with a task-bar entry becomes a dialog.
  Qt::WindowFlags flags = detail::flagsFor(*fs.form);
  if (owner && (flags & Qt::WindowType_Mask) == Qt::Window) flags = (flags & ~Qt::WindowType_Mask) | Qt::Dialog;
  // A size the user gave a sizable window outlives the change of owner.
  const bool keep = fs.geometry && fs.form->border() == ui::Border::SizableToolWindow;
  const QRect kept = fs.window->geometry();
  fs.window->setParent(owner, flags);
  fs.parent = owner;
  if (keep) {
    fs.window->setGeometry(kept);
    return;
  }
  fs.geometry.reset();
}

void Session::keepOnScreen(FormState& fs) {
  ui::Form& f = *fs.form;
  const QRect client(px(f.left()), px(f.top()), px(f.clientWidth()), px(f.clientHeight()));
  const QScreen* screen = QGuiApplication::screenAt(client.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  const QRect place = placeInside(client, frameOf(f, *fs.window), screen->availableGeometry());
  if (place == client) return;
  // As if the window system had put it there.
  program_.formMoved(f, place.left() * ui::kTwipsPerPixel, place.top() * ui::kTwipsPerPixel);
}

void Session::unminimize(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

void Session::applyPlace(FormState& fs, bool always) {
  const ui::Form& f = *fs.form;
  const QRect want(px(f.left()), px(f.top()), px(f.clientWidth()), px(f.clientHeight()));
  if (!always && fs.geometry == want) return;
  QRect to = want;
  if (f.border() == ui::Border::SizableToolWindow) {
    // The user may resize it; the runtime's size is where it starts, and a size the user gave it
    // outlives its moves and its hiding.
    fs.window->setMinimumSize(0, 0);
    fs.window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (fs.geometry && fs.geometry->size() == want.size()) to.setSize(fs.window->size());
  } else {
    fs.window->setFixedSize(want.size());
  }
  fs.window->setGeometry(to);
  fs.geometry = want;
}

void Session::syncForm(const std::shared_ptr<FormState>& state) {
  FormState& fs = *state;
  const ui::Form& f = *fs.form;
  fs.revision = f.revision();
  FormWindow& w = *fs.window;
  const QString title = QString::fromStdString(f.caption());
  if (w.windowTitle() != title) w.setWindowTitle(title);
  w.setBackground(qcolor(f.backColor()));
  applyPlace(fs);

  if (f.controls().size() != fs.controls.size()) createControls(state);
  bool restacked = false;
  for (const auto& view : fs.controls) {
    const ui::Control& c = *view->control;
    if (c.revision() == view->revision) continue;
    view->revision = c.revision();
    applyControl(*this, *view);
    ++updates_;
    if (c.zOrder() != view->zOrder) restacked = true;
  }
  if (restacked) restack(fs);
}

void Session::restack(FormState& fs) {
  std::vector<ControlView*> views;
  for (const auto& v : fs.controls)
    if (v->widget) views.push_back(v.get());
  // Siblings stack by z-order; raising from the lowest leaves the highest on top.
  std::sort(views.begin(), views.end(),
            [](const ControlView* a, const ControlView* b) { return a->control->zOrder() < b->control->zOrder(); });
  for (ControlView* v : views) {
    v->zOrder = v->control->zOrder();
    v->widget->raise();
  }
}

}  // namespace detail

void useHangulFont() {
  QApplication::setFont(programFont());
}

struct View::Impl {
  explicit Impl(ui::Program& program) : session(program) {}
  detail::Session session;
};

View::View(ui::Program& program) : impl_(std::make_unique<Impl>(program)) {
  useHangulFont();
}

View::~View() = default;

void View::sync() {
  impl_->session.sync();
}

void View::startClock() {
  impl_->session.startClock();
}

int View::exec() {
  sync();
  if (!impl_->session.program().running()) return 0;
  startClock();
  return impl_->session.loop();
}

QWidget* View::formWidget(std::string_view form) const {
  const detail::FormState* fs = impl_->session.find(form);
  return fs ? fs->window.data() : nullptr;
}

QWidget* View::controlWidget(std::string_view form, std::string_view control) const {
  const detail::FormState* fs = impl_->session.find(form);
  if (!fs) return nullptr;
  const ui::Control* c = fs->form->find(control);
  if (!c) return nullptr;
  auto it = fs->byControl.find(c);
  return it == fs->byControl.end() ? nullptr : it->second->widget;
}

std::uint64_t View::widgetUpdates() const {
  return impl_->session.updates();
}

}  // namespace tavrinel::qt
