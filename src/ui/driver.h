#pragma once
// The driver: the string-named API over a Program that tests and outside checks use. Forms and
// controls are named as in the design ("Form1", "Label53(0)"); an empty control name means the
// form itself. Places are twips from the control's or form's top-left corner.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "ui/host.h"
#include "ui/program.h"

namespace tavrinel {

class Driver {
 public:
  // A program on that folder with a recording host, started as the program starts.
  explicit Driver(std::filesystem::path folder);

  void click(std::string_view form, std::string_view control);
  void mouseMove(std::string_view form, std::string_view control, int button, double x, double y);
  void mouseDown(std::string_view form, std::string_view control, int button, double x, double y);
  void pick(std::string_view form, std::string_view control, int index);
  void type(std::string_view form, std::string_view control, std::string_view text);
  void advance(long long ms);

  // Reading never creates a form: a form that is not loaded reads as empty and invisible.
  [[nodiscard]] std::string caption(std::string_view form, std::string_view control = {}) const;
  [[nodiscard]] bool enabled(std::string_view form, std::string_view control) const;
  [[nodiscard]] bool visible(std::string_view form, std::string_view control = {}) const;
  [[nodiscard]] std::string picture(std::string_view form, std::string_view control) const;
  [[nodiscard]] std::string toolTip(std::string_view form, std::string_view control) const;
  [[nodiscard]] std::vector<std::string> items(std::string_view form, std::string_view control) const;
  [[nodiscard]] int listIndex(std::string_view form, std::string_view control) const;
  [[nodiscard]] ui::Rect place(std::string_view form, std::string_view control = {}) const;
  [[nodiscard]] bool loaded(std::string_view form) const;
  [[nodiscard]] const std::vector<std::string>& messages() const { return host_.messages; }
  [[nodiscard]] state::Module1& state() { return program_.state(); }

  [[nodiscard]] ui::Program& program() { return program_; }
  [[nodiscard]] ui::RecordingHost& host() { return host_; }
  // The control of a loaded form; throws std::invalid_argument for a name the form does not have.
  [[nodiscard]] ui::Control* control(std::string_view form, std::string_view control) const;

 private:
  ui::RecordingHost host_;
  ui::Program program_;
};

}  // namespace tavrinel
