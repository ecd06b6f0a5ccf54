#pragma once
// Form22: the target input window, where the player types the target monster's damage reduction.
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::sheet {

class Form22 : public ui::Form {
 public:
  static constexpr const char* kName = "Form22";
  explicit Form22(ui::Program& program);

  ui::Control Text1{*this, "Text1", ui::Kind::TextBox};
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "확인"

  void ApplyTargetInput();
};

}  // namespace tavrinel::sheet
