/*
 * Lays out the about box in code as a fixed tool window at a set screen spot, and closes it by
 * unloading it from the Program.
 */
#include "help/about_box.h"

#include "sheet/tooltip_panel.h"

namespace tavrinel::help {

Form8::Form8(ui::Program& program) : ui::Form(program, kName) {
  design(6495, 3585, ui::Border::FixedToolWindow, "만든이");
  setControlBox(false);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::Manual);
  move(9645, 6405);

  Image1.setRect({120, 120, 3060, 3330});
  Image1.setBorder(true);
  Frame1.setRect({3360, 30, 3015, 3375});
  Label4.setRect({240, 360, 2415, 375});
  Label4.setCaption("Tavrinel 1.0.5");
  Command1.setRect({840, 2880, 1335, 375});
  Command1.setCaption("닫기");

  Command1.onClick = [this] { CloseDialog(); };
  // Moving over the box hides the board's hover panel, as the help menu and the paged help windows
  // also do.
  onMouseMove = [this](const ui::MouseArgs&) { sheet::HideBoardTooltip(this->program()); };
}

void Form8::CloseDialog() {
  program().unload(*this);
}

}  // namespace tavrinel::help
