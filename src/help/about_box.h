#pragma once
// Form8, the about box: the program's name and version beside a picture.
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::help {

class Form8 : public ui::Form {
 public:
  static constexpr const char* kName = "Form8";
  explicit Form8(ui::Program& program);

  // The picture belongs to the window's design: the view draws it, no file is loaded.
  ui::Control Image1{*this, "Image1", ui::Kind::Image};
  ui::Control Frame1{*this, "Frame1", ui::Kind::Frame};
  ui::Control Label4{*this, "Label4", ui::Kind::Label, &Frame1};              // "Tavrinel 1.0.5"
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton, &Frame1};  // "닫기"

  void CloseDialog();
};

}  // namespace tavrinel::help
