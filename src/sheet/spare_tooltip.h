#pragma once
// Form16: a spare dark tool window with one white label. Nothing shows it; several dialogs unload
// it when the mouse moves over them.
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::sheet {

class Form16 : public ui::Form {
 public:
  static constexpr const char* kName = "Form16";
  explicit Form16(ui::Program& program);

  ui::Control Label1{*this, "Label1", ui::Kind::Label};
};

}  // namespace tavrinel::sheet
