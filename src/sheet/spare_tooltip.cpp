/*
 * Builds Form16, a fixed dark-grey tool window of 3015 by 4170 kept off the taskbar, whose one
 * white label fills the whole window.
 */
#include "sheet/spare_tooltip.h"

namespace tavrinel::sheet {

Form16::Form16(ui::Program& program) : ui::Form(program, kName) {
  constexpr ui::Color kDarkGrey{64, 64, 64};
  design(3015, 4170, ui::Border::FixedToolWindow, "");
  setBackColor(kDarkGrey);
  setShowInTaskbar(false);
  Label1.setRect({0, 0, 3015, 4170});
  Label1.setBackColor(kDarkGrey);
  Label1.setForeColor(ui::kWhite);
}

}  // namespace tavrinel::sheet
