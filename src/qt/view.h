#pragma once
// The Qt view: one top-level widget per shown form, one widget per control. It keeps no state of
// its own: it redraws what the runtime says and feeds the user's input back through the
// Program's dispatch functions.
#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/program.h"

class QWidget;

namespace tavrinel::qt {

// Sets the application font: one with Hangul glyphs when the system has it.
void useHangulFont();

class View {
 public:
  explicit View(ui::Program& program);
  ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Brings the widgets up to the runtime's state, touching only what changed since the last call.
  void sync();
  // Advances the program clock from real time, every 10 ms.
  void startClock();
  // Syncs, starts the clock and runs the event loop until no form is loaded.
  int exec();

  // The window of a shown form, or nullptr; the widget of one of its controls, or nullptr.
  [[nodiscard]] QWidget* formWidget(std::string_view form) const;
  [[nodiscard]] QWidget* controlWidget(std::string_view form, std::string_view control) const;
  // How many control widgets have been brought up to date so far (an idle program adds none).
  [[nodiscard]] std::uint64_t widgetUpdates() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace tavrinel::qt
