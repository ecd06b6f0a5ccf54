/*
 * Holds each control's properties and answers where it stands, whether it is shown and what it
 * holds in its lists. Every change goes through touch, which bumps both the control's revision and
 * its form's, so one comparison on the form tells a view that something in it changed. Most
 * setters go through assign, which counts a change only when the value differs. Text is cut to
 * maxLength by limited before it is stored. Creation order and z-order come from the program's
 * shared sequence.
 */
#include "ui/control.h"

#include <stdexcept>

#include "ui/form.h"
#include "ui/program.h"
#include "ui/textfile.h"

namespace tavrinel::ui {

// zOrder_ can read creationOrder_ here because members are initialised in declaration order, and
// creationOrder_ is declared first.
Control::Control(Form& form, std::string name, Kind kind, Control* container)
    : form_(form),
      name_(std::move(name)),
      kind_(kind),
      container_(container),
      creationOrder_(form.program().nextSequence()),
      zOrder_(creationOrder_) {
  if (kind_ == Kind::Label || kind_ == Kind::Frame || kind_ == Kind::OptionButton) backColor_ = kButtonFace;
  if (kind_ == Kind::TextBox || kind_ == Kind::ListBox || kind_ == Kind::ComboBox) backColor_ = kWhite;
  // A frame has a single border unless its design takes it away.
  border_ = kind_ == Kind::Frame;
  // Registration comes last, so the form only ever lists a control whose properties are already
  // set. A timer also goes on the form's timer list.
  form.adopt(*this);
}

void Control::touch() {
  ++revision_;
  form_.touch();
}

// A maxLength_ of 0 or below means no limit.
std::string_view Control::limited(std::string_view text) const {
  return maxLength_ > 0 ? utf8PrefixOfUnits(text, static_cast<std::size_t>(maxLength_)) : text;
}

void Control::setCaption(std::string_view text) {
  assign(caption_, limited(text));
}
void Control::setMaxLength(int characters) {
  assign(maxLength_, characters);
  // The current text is cut again under the new limit. Raising the limit later does not bring back
  // what was cut.
  setCaption(std::string(caption_));
}
void Control::setEnabled(bool on) {
  assign(enabled_, on);
}
void Control::setVisible(bool on) {
  assign(visible_, on);
}
void Control::setLeft(int v) {
  assign(rect_.left, v);
}
void Control::setTop(int v) {
  assign(rect_.top, v);
}
void Control::setWidth(int v) {
  assign(rect_.width, v);
}
void Control::setHeight(int v) {
  assign(rect_.height, v);
}
// Each coordinate is a separate setter, so one move can count up to two changes.
void Control::move(int left, int top) {
  setLeft(left);
  setTop(top);
}
void Control::setRect(Rect r) {
  assign(rect_, r);
}
void Control::setToolTip(std::string_view text) {
  assign(toolTip_, text);
}
void Control::setAlignment(Align a) {
  assign(alignment_, a);
}
void Control::setForeColor(Color c) {
  assign(foreColor_, c);
}
void Control::setBackColor(Color c) {
  assign(backColor_, c);
}
void Control::setTransparent(bool on) {
  assign(transparent_, on);
}
void Control::setBorder(bool on) {
  assign(border_, on);
}
void Control::setStretch(bool on) {
  assign(stretch_, on);
}
void Control::setAutoSize(bool on) {
  assign(autoSize_, on);
}
void Control::setGraphical(bool on) {
  assign(graphical_, on);
}

void Control::loadPicture(std::string_view programPath) {
  picture_ = std::string(programPath);
  // Loading a picture always counts as a change: the file behind the same path may differ.
  touch();
  // Only an image box that is not stretched and has a picture takes the picture's size. Clearing
  // the picture leaves the box's size as it was.
  if (kind_ != Kind::Image || stretch_ || picture_.empty()) return;
  Program& p = form_.program();
  // When the host cannot read the picture's size, the box keeps its size. A 10-pixel-wide picture
  // makes the box 10 × kTwipsPerPixel twips wide, plus kImageBorderTwips with a border.
  if (auto size = p.host().pictureSize(p.path(picture_))) {
    // A single-line border stands around the picture and adds to the box's size.
    const int frame = border_ ? kImageBorderTwips : 0;
    setWidth(size->width * kTwipsPerPixel + frame);
    setHeight(size->height * kTwipsPerPixel + frame);
  }
}

void Control::addItem(std::string_view text) {
  items_.emplace_back(text);
  touch();
}

void Control::setItem(int index, std::string_view text) {
  // An index outside the list is ignored and counts no change.
  if (index < 0 || index >= static_cast<int>(items_.size())) return;
  items_[static_cast<std::size_t>(index)] = std::string(text);
  // A combo box's text follows the replaced item only when that item is the selected one.
  if (kind_ == Kind::ComboBox && index == listIndex_) caption_ = std::string(limited(text));
  touch();
}

void Control::clearItems() {
  items_.clear();
  listIndex_ = -1;
  if (kind_ == Kind::ComboBox) caption_.clear();
  touch();
}

void Control::setListIndex(int index) {
  // Any index outside -1 to count-1 becomes -1: with three items, 5 gives -1. Selecting -1 leaves
  // a combo box's text as it was. A change is counted even when the index is the same.
  if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
  listIndex_ = index;
  if (kind_ == Kind::ComboBox && index >= 0) caption_ = std::string(limited(items_[static_cast<std::size_t>(index)]));
  touch();
}

std::string Control::selectedText() const {
  if (listIndex_ < 0 || listIndex_ >= static_cast<int>(items_.size())) return {};
  return items_[static_cast<std::size_t>(listIndex_)];
}

void Control::setValue(bool on) {
  // Peers are cleared before the early return, so setting a button that is already on still clears
  // the others. Top-level buttons share a null container and so form one group.
  if (on && kind_ == Kind::OptionButton) {
    for (Control* other : form_.controls()) {
      if (other != this && other->kind_ == Kind::OptionButton && other->container_ == container_ && other->value_) {
        other->value_ = false;
        other->touch();
      }
    }
  }
  if (value_ == on) return;
  value_ = on;
  touch();
}

void Control::setInterval(int ms) {
  interval_ = ms;
  // The due time restarts from now even when the timer is off.
  scheduleFrom(form_.program().now());
  touch();
}

void Control::setTimerEnabled(bool on) {
  // Only an off-to-on switch restarts the count; enabling a running timer keeps its due time.
  if (on && !timerEnabled_) scheduleFrom(form_.program().now());
  timerEnabled_ = on;
  touch();
}

void Control::bringToFront() {
  // A fresh sequence number lies above every earlier one. zOrder() still adds the windowed layer,
  // so a label cannot rise above a button.
  zOrder_ = form_.program().nextSequence();
  touch();
}

bool Control::shownInForm() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->visible_) return false;
  return true;
}

bool Control::enabledInForm() const {
  for (const Control* c = this; c; c = c->container_)
    if (!c->enabled_) return false;
  return true;
}

// Only left and top are summed. A child at left 100 in a frame at 500, which stands in a picture
// box at 1000, lies at 1600.
Rect Control::formRect() const {
  Rect r = rect_;
  for (const Control* c = container_; c; c = c->container_) {
    r.left += c->rect_.left;
    r.top += c->rect_.top;
  }
  return r;
}

ControlArray::ControlArray(Form& form, std::string name, Kind kind, std::initializer_list<int> indices) {
  // Members are named like "Label53(0)" and built in list order, each registering with the form.
  // try_emplace builds nothing for a repeated index.
  for (int i : indices) members_.try_emplace(i, form, name + "(" + std::to_string(i) + ")", kind);
}

Control& ControlArray::operator[](int index) {
  // at throws std::out_of_range for an index the array does not have.
  return members_.at(index);
}
const Control& ControlArray::operator[](int index) const {
  return members_.at(index);
}

}  // namespace tavrinel::ui
