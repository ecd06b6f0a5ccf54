/*
 * Runs the calculator's windows. Registered factories create forms on first use, and forms are
 * kept in load order and shown, hidden or unloaded through this class, which also keeps a
 * back-to-front window order. Every handler runs through dispatch: its depth counter marks the
 * program busy and holds back destruction of unloaded forms until the outermost handler returns.
 * The clock moves only in advance, which fires due timers one at a time.
 */
#include "ui/program.h"

#include <algorithm>
#include <limits>

#include "ui/textfile.h"

namespace tavrinel::ui {

Program::Program(std::filesystem::path folder, Host& host) : folder_(std::move(folder)), host_(host) {}

Program::~Program() {
  // Forms' controls refer back to the program; destroy them while it still stands.
  graveyard_.clear();
  loaded_.clear();
}

std::filesystem::path Program::path(std::string_view programPath) const {
  return resolveProgramPath(folder_, programPath);
}

void Program::messageBox(std::string_view text) {
  host_.messageBox(std::string(text));
}

void Program::registerForm(std::string name, Factory factory) {
  factories_[std::move(name)] = std::move(factory);
}

bool Program::knowsForm(std::string_view name) const {
  return factories_.find(name) != factories_.end();
}

std::vector<std::string> Program::formNames() const {
  std::vector<std::string> names;
  for (const auto& [name, factory] : factories_) names.push_back(name);
  return names;
}

Form* Program::loadedForm(std::string_view name) const {
  for (const auto& f : loaded_)
    if (f->name() == name) return f.get();
  return nullptr;
}

bool Program::isLoaded(const Form& f) const {
  return std::any_of(loaded_.begin(), loaded_.end(), [&](const auto& p) { return p.get() == &f; });
}

// Loads on first use. The new form's timers are scheduled from the current clock, and its load
// handler runs as an event after the form is in loaded_, so a lookup by name from that handler
// finds it.
Form& Program::form(std::string_view name) {
  if (Form* f = loadedForm(name)) return *f;
  auto it = factories_.find(name);
  if (it == factories_.end()) throw std::logic_error("unknown form " + std::string(name));
  loaded_.push_back(it->second(*this));
  Form& f = *loaded_.back();
  for (Control* t : f.timers_) t->scheduleFrom(now_);
  ++revision_;
  dispatch([&] {
    if (f.onLoad) f.onLoad();
  });
  return f;
}

void Program::placeOnFirstShow(Form& f) {
  if (f.placed_) return;
  f.placed_ = true;
  if (f.startPosition() != StartPosition::CenterScreen) return;
  // Centred in the work area; a window taller or wider than the area keeps its top-left corner
  // (and the main window its drag strip) inside it.
  const PixelRect area = host_.workArea();
  // Pixels become twips at 15 each. For example, a 1920-pixel area is 28800 twips, and a 6000-twip
  // form is placed at (28800 - 6000) / 2 = 11400. A 30000-twip form would get -600 and is held at
  // the area's left edge instead.
  const int areaLeft = area.left * kTwipsPerPixel;
  const int areaTop = area.top * kTwipsPerPixel;
  f.move(std::max(areaLeft, areaLeft + (area.width * kTwipsPerPixel - f.clientWidth()) / 2),
         std::max(areaTop, areaTop + (area.height * kTwipsPerPixel - f.clientHeight()) / 2));
}

void Program::show(Form& f, Form* owner) {
  if (!isLoaded(f)) return;
  placeOnFirstShow(f);
  f.owner_ = owner;
  f.visible_ = true;
  // Removing the form before appending it moves an already listed form to the front instead of
  // listing it twice. hide leaves the form in the list, and windowOrder() filters out hidden
  // forms.
  std::erase(windowOrder_, &f);
  windowOrder_.push_back(&f);
  ++shows_;
  f.touch();
  ++revision_;
}

void Program::hide(Form& f) {
  if (!isLoaded(f) || !f.visible_) return;
  f.visible_ = false;
  f.touch();
  ++revision_;
}

void Program::unload(std::string_view name) {
  auto it = std::find_if(loaded_.begin(), loaded_.end(), [&](const auto& p) { return p->name() == name; });
  if (it == loaded_.end()) return;
  Form* f = it->get();
  std::erase(windowOrder_, f);
  // Forms owned by the unloaded one lose their owner, so none keeps a pointer to it.
  for (auto& other : loaded_)
    if (other->owner_ == f) other->owner_ = nullptr;
  // The form is parked rather than destroyed while a handler runs, since that handler may belong
  // to it. The outermost dispatch clears the graveyard on return; outside any event the form goes
  // at once.
  graveyard_.push_back(std::move(*it));
  loaded_.erase(it);
  ++revision_;
  if (depth_ == 0) graveyard_.clear();
}

void Program::unloadAll() {
  while (!loaded_.empty()) unload(loaded_.back()->name());
}

std::vector<Form*> Program::loadedForms() const {
  std::vector<Form*> out;
  for (const auto& f : loaded_) out.push_back(f.get());
  return out;
}

std::vector<Form*> Program::windowOrder() const {
  std::vector<Form*> out;
  for (Form* f : windowOrder_)
    if (f->visible_) out.push_back(f);
  return out;
}

void Program::start(std::string_view name) {
  show(form(name));
}

template <class Fn>
void Program::dispatch(Fn&& fn) {
  // The depth must drop even when a handler throws, or the run would stay busy for good.
  struct Depth {
    explicit Depth(Program& program) : p(program) { ++p.depth_; }
    ~Depth() {
      if (--p.depth_ == 0) p.graveyard_.clear();
    }
    Depth(const Depth&) = delete;
    Depth& operator=(const Depth&) = delete;
    Program& p;
  } depth(*this);
  fn();
}

bool Program::accepts(const Control& c) const {
  const Form& f = c.form();
  return isLoaded(f) && f.visible() && c.shownInForm() && c.enabledInForm();
}

void Program::click(Control& c) {
  if (!accepts(c)) return;
  dispatch([&] {
    if (c.kind() == Kind::OptionButton) c.setValue(true);
    if (c.onClick) c.onClick();
  });
}

void Program::mouseMove(Control& c, const MouseArgs& args) {
  if (!accepts(c)) return;
  dispatch([&] {
    if (c.onMouseMove) c.onMouseMove(args);
  });
}

void Program::mouseDown(Control& c, const MouseArgs& args) {
  if (!accepts(c)) return;
  dispatch([&] {
    if (c.onMouseDown) c.onMouseDown(args);
  });
}

void Program::formMouseMove(Form& f, const MouseArgs& args) {
  if (!isLoaded(f) || !f.visible()) return;
  // Over a control the form's own handler never runs, even when the control refuses the event for
  // being disabled or hidden. The point is passed on relative to the control's top-left corner.
  if (Control* c = f.controlAt(args.x, args.y)) {
    Rect r = c->formRect();
    mouseMove(*c, {args.button, args.x - r.left, args.y - r.top});
    return;
  }
  dispatch([&] {
    if (f.onMouseMove) f.onMouseMove(args);
  });
}

void Program::pick(Control& c, int index) {
  if (!accepts(c)) return;
  // An index outside the list gives no event and leaves the selection as it was.
  if (index < 0 || index >= static_cast<int>(c.items().size())) return;
  dispatch([&] {
    c.setListIndex(index);
    if (c.onClick) c.onClick();
  });
}

void Program::type(Control& c, std::string_view text) {
  if (!accepts(c)) return;
  dispatch([&] {
    c.setText(text);
    if (c.onChange) c.onChange();
  });
}

void Program::formMoved(Form& f, int left, int top) {
  if (isLoaded(f)) f.move(left, top);
}

void Program::advance(long long ms) {
  // A negative step counts as zero. Each pass picks afresh the single earliest due timer across
  // all loaded forms, since a handler may load or unload forms or change timers. Timers due after
  // the target wait for a later call.
  const long long target = now_ + std::max(0LL, ms);
  for (;;) {
    Control* next = nullptr;
    for (const auto& f : loaded_) {
      for (Control* t : f->timers_) {
        if (!t->timerEnabled() || t->interval() <= 0 || t->nextDue() > target) continue;
        if (!next || t->nextDue() < next->nextDue() ||
            (t->nextDue() == next->nextDue() &&
             (t->interval() < next->interval() ||
              (t->interval() == next->interval() && t->creationOrder() < next->creationOrder()))))
          next = t;
      }
    }
    if (!next) break;
    // An overdue timer never moves the clock backwards.
    now_ = std::max(now_, next->nextDue());
    next->scheduleFrom(next->nextDue());
    dispatch([&] {
      if (next->onTimer) next->onTimer();
    });
  }
  now_ = target;
}

}  // namespace tavrinel::ui
