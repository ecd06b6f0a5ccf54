/*
 * Forwards string-named actions and reads to the program. Names are resolved by control(). An
 * unknown form or control name throws std::invalid_argument. A known form that is not loaded gives
 * nullptr, so actions on it do nothing and reads return empty values.
 */
#include "ui/driver.h"

#include <stdexcept>

#include "forms.h"

namespace tavrinel {

// host_ is declared before program_ in the class, so it is built first and can be handed to the
// program here.
Driver::Driver(std::filesystem::path folder) : program_(std::move(folder), host_) {
  registerAllForms(program_);
  program_.start(kStartForm);
}

ui::Control* Driver::control(std::string_view form, std::string_view control) const {
  // The form name is checked before the loaded lookup, so a misspelt form throws even when no form
  // is loaded.
  if (!program_.knowsForm(form)) throw std::invalid_argument("no form " + std::string(form));
  ui::Form* f = program_.loadedForm(form);
  if (!f) return nullptr;
  ui::Control* c = f->find(control);
  if (!c) throw std::invalid_argument("no control " + std::string(form) + "." + std::string(control));
  return c;
}

void Driver::click(std::string_view form, std::string_view name) {
  if (ui::Control* c = control(form, name)) program_.click(*c);
}

void Driver::mouseMove(std::string_view form, std::string_view name, int button, double x, double y) {
  // An empty name sends the move to the form's bare surface. For a form that is not loaded, the
  // move is dropped.
  if (name.empty()) {
    if (ui::Form* f = program_.loadedForm(form)) program_.formMouseMove(*f, {button, x, y});
    return;
  }
  if (ui::Control* c = control(form, name)) program_.mouseMove(*c, {button, x, y});
}

void Driver::mouseDown(std::string_view form, std::string_view name, int button, double x, double y) {
  // Unlike mouseMove, an empty name here is looked up as a control.
  if (ui::Control* c = control(form, name)) program_.mouseDown(*c, {button, x, y});
}

void Driver::pick(std::string_view form, std::string_view name, int index) {
  if (ui::Control* c = control(form, name)) program_.pick(*c, index);
}

void Driver::type(std::string_view form, std::string_view name, std::string_view text) {
  if (ui::Control* c = control(form, name)) program_.type(*c, text);
}

void Driver::advance(long long ms) {
  program_.advance(ms);
}

std::string Driver::caption(std::string_view form, std::string_view name) const {
  if (name.empty()) {
    ui::Form* f = program_.loadedForm(form);
    return f ? f->caption() : std::string{};
  }
  ui::Control* c = control(form, name);
  return c ? c->caption() : std::string{};
}

bool Driver::enabled(std::string_view form, std::string_view name) const {
  // This reads the control's own flag, not enabledInForm, so a control inside a disabled frame
  // still reads as enabled. visible works the same way.
  ui::Control* c = control(form, name);
  return c && c->enabled();
}

bool Driver::visible(std::string_view form, std::string_view name) const {
  if (name.empty()) {
    ui::Form* f = program_.loadedForm(form);
    return f && f->visible();
  }
  ui::Control* c = control(form, name);
  return c && c->visible();
}

std::string Driver::picture(std::string_view form, std::string_view name) const {
  ui::Control* c = control(form, name);
  return c ? c->picture() : std::string{};
}

std::string Driver::toolTip(std::string_view form, std::string_view name) const {
  ui::Control* c = control(form, name);
  return c ? c->toolTip() : std::string{};
}

std::vector<std::string> Driver::items(std::string_view form, std::string_view name) const {
  ui::Control* c = control(form, name);
  return c ? c->items() : std::vector<std::string>{};
}

int Driver::listIndex(std::string_view form, std::string_view name) const {
  ui::Control* c = control(form, name);
  // A form that is not loaded reads -1, the same as nothing selected.
  return c ? c->listIndex() : -1;
}

ui::Rect Driver::place(std::string_view form, std::string_view name) const {
  if (name.empty()) {
    ui::Form* f = program_.loadedForm(form);
    // For a form, left and top are its place on the screen, while width and height are its client
    // size.
    return f ? ui::Rect{f->left(), f->top(), f->clientWidth(), f->clientHeight()} : ui::Rect{};
  }
  ui::Control* c = control(form, name);
  return c ? c->rect() : ui::Rect{};
}

bool Driver::loaded(std::string_view form) const {
  return program_.isLoaded(form);
}

}  // namespace tavrinel
