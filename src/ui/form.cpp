/*
 * Keeps a form's window properties and the list of its controls, and finds the control under a
 * point. Setters bump the form's revision, as Control::touch also does. controlAt tests every
 * control and keeps the one with the greatest stacking key.
 */
#include "ui/form.h"

#include <vector>

#include "ui/program.h"

namespace tavrinel::ui {

Form::Form(Program& program, std::string name) : program_(program), name_(std::move(name)) {}

void Form::setCaption(std::string_view text) {
  if (caption_ == text) return;
  caption_ = std::string(text);
  touch();
}

void Form::move(int left, int top) {
  left_ = left;
  top_ = top;
  touch();
}

void Form::setClientSize(int width, int height) {
  clientWidth_ = width;
  clientHeight_ = height;
  touch();
}

void Form::setBackColor(Color c) {
  backColor_ = c;
  touch();
}

void Form::loadPicture(std::string_view programPath) {
  picture_ = std::string(programPath);
  touch();
}

// No touch here: the design values are not counted as changes, so the revision stays at 1.
void Form::design(int clientWidth, int clientHeight, Border border, std::string_view caption) {
  clientWidth_ = clientWidth;
  clientHeight_ = clientHeight;
  border_ = border;
  caption_ = std::string(caption);
}

Control* Form::find(std::string_view name) const {
  // Controls are searched in creation order, and the first one with the name wins.
  for (Control* c : controls_)
    if (c->name() == name) return c;
  return nullptr;
}

namespace {
bool hits(const Control& c, double x, double y) {
  // Timers and any control that is hidden or disabled, itself or through a container, never take
  // the point.
  if (c.kind() == Kind::Timer || !c.shownInForm() || !c.enabledInForm()) return false;
  if (!c.formRect().contains(x, y)) return false;
  // A container clips its children.
  for (const Control* k = c.container(); k; k = k->container())
    if (!k->formRect().contains(x, y)) return false;
  return true;
}

// Stacking key: the z-orders from the outermost container down to the control. A child lies
// above its container, and siblings stack by z-order.
std::vector<std::uint64_t> stackKey(const Control& c) {
  std::vector<std::uint64_t> key;
  for (const Control* k = &c; k; k = k->container()) key.insert(key.begin(), k->zOrder());
  return key;
}
}  // namespace

Control* Form::controlAt(double x, double y) const {
  Control* best = nullptr;
  std::vector<std::uint64_t> bestKey;
  for (Control* c : controls_) {
    if (!hits(*c, x, y)) continue;
    auto key = stackKey(*c);
    // Keys compare element by element. A child's key extends its container's, so {5, 9} beats {5}.
    // A top-level frame's windowed z-order beats any top-level label's. With the strict
    // comparison, the first control in creation order wins a tie.
    if (!best || key > bestKey) {
      best = c;
      bestKey = std::move(key);
    }
  }
  return best;
}

}  // namespace tavrinel::ui
