#pragma once
// Program: one run of the calculator. It owns the shared state, the form registry, the clock, the
// program folder and the host, and it is the only way input enters the windows.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "state/module1.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/host.h"

namespace tavrinel::ui {

inline constexpr int kTwipsPerPixel = 15;
// What a single-line border adds to an image box that takes its picture's size, both sides together.
inline constexpr int kImageBorderTwips = 60;

class Program {
 public:
  using Factory = std::function<std::unique_ptr<Form>(Program&)>;

  Program(std::filesystem::path folder, Host& host);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  [[nodiscard]] state::Module1& state() { return state_; }
  [[nodiscard]] const state::Module1& state() const { return state_; }
  [[nodiscard]] const std::filesystem::path& folder() const { return folder_; }
  [[nodiscard]] Host& host() { return host_; }
  // A program path such as "\data.dat" as a file beside the program.
  [[nodiscard]] std::filesystem::path path(std::string_view programPath) const;
  void messageBox(std::string_view text);

  // Form registry. Touching a form that is not loaded creates it and runs its load step.
  void registerForm(std::string name, Factory factory);
  [[nodiscard]] bool knowsForm(std::string_view name) const;
  // The names of every registered form, in name order.
  [[nodiscard]] std::vector<std::string> formNames() const;
  Form& form(std::string_view name);
  template <class T>
  T& form() {
    return static_cast<T&>(form(T::kName));
  }
  // Never creates a form: nullptr when it is not loaded.
  [[nodiscard]] Form* loadedForm(std::string_view name) const;
  [[nodiscard]] bool isLoaded(std::string_view name) const { return loadedForm(name) != nullptr; }
  template <class T>
  [[nodiscard]] bool isLoaded() const {
    return isLoaded(T::kName);
  }
  [[nodiscard]] bool isLoaded(const Form& f) const;

  // Shows modeless (loading if needed), makes visible and brings to the front. The form is owned
  // by `owner` from then on; without one it has no owner, even when an earlier show gave it one.
  void show(Form& f, Form* owner = nullptr);
  template <class T>
  T& show(Form* owner = nullptr) {
    T& f = form<T>();
    show(f, owner);
    return f;
  }
  void hide(Form& f);
  // Unloading a form that is not loaded does nothing. Destruction waits until the event that
  // caused it has returned.
  void unload(std::string_view name);
  template <class T>
  void unload() {
    unload(T::kName);
  }
  // Only that instance: a form already unloaded leaves a newer one of its name alone.
  void unload(Form& f) {
    if (isLoaded(f)) unload(f.name());
  }
  void unloadAll();
  // The program runs while any form is loaded.
  [[nodiscard]] bool running() const { return !loaded_.empty(); }
  // Loaded forms, in the order they were loaded.
  [[nodiscard]] std::vector<Form*> loadedForms() const;
  // Visible forms from the back to the front.
  [[nodiscard]] std::vector<Form*> windowOrder() const;

  // Loads and shows the start-up form.
  void start(std::string_view name);

  // Input. Each call is one event: a disabled or hidden control, or a control of a form that is
  // not loaded or not shown, gets none.
  void click(Control& c);
  void mouseMove(Control& c, const MouseArgs& args);
  void mouseDown(Control& c, const MouseArgs& args);
  // A mouse move over the form's client area: the form's own handler runs only where no control
  // lies; over a control the move goes to that control, in its own coordinates.
  void formMouseMove(Form& f, const MouseArgs& args);
  void pick(Control& c, int index);
  void type(Control& c, std::string_view text);
  // The user moved a window by its frame: no event, the form's place follows.
  void formMoved(Form& f, int left, int top);

  // Clock: fires the ticks of every enabled timer of every loaded form in time order (ties:
  // shorter interval first, then the order in which the timers were created).
  void advance(long long ms);
  [[nodiscard]] long long now() const { return now_; }
  // True while a handler runs (the view must not advance the clock from a nested event loop).
  [[nodiscard]] bool busy() const { return depth_ > 0; }

  // Bumps whenever a form is loaded, unloaded, shown, hidden or reordered.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }
  // Counts every show, also of a form that is already in front: the view raises the window again.
  [[nodiscard]] std::uint64_t shows() const { return shows_; }
  std::uint64_t nextSequence() { return ++sequence_; }

 private:
  friend class Control;
  friend class Form;
  template <class Fn>
  void dispatch(Fn&& fn);
  bool accepts(const Control& c) const;
  void placeOnFirstShow(Form& f);

  std::filesystem::path folder_;
  Host& host_;
  state::Module1 state_{};
  std::map<std::string, Factory, std::less<>> factories_;
  std::vector<std::unique_ptr<Form>> loaded_;
  std::vector<std::unique_ptr<Form>> graveyard_;
  std::vector<Form*> windowOrder_;
  long long now_ = 0;
  int depth_ = 0;
  std::uint64_t revision_ = 1;
  std::uint64_t shows_ = 0;
  std::uint64_t sequence_ = 0;
};

}  // namespace tavrinel::ui
