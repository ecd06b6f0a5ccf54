/*
 * Builds the help menu from the kMenuButtons table and sends its buttons to the paged help windows
 * and the about box. Every opening goes through openAlone, which shows the chosen window and
 * unloads the rest of kMenuWindows, so at most one of them stays loaded. A help page is reset to
 * page 1 before it is shown.
 */
#include "help/help_menu.h"

#include "help/about_box.h"
#include "help/help_pages.h"
#include "sheet/tooltip_panel.h"

namespace tavrinel::help {

namespace {
struct MenuButton {
  ui::Control Form7::*button;
  int top;
  std::string_view caption;
};

// The buttons stack in one column, each top 600 below the one before (120, 720, …, 3120), with a
// height of 495.
constexpr std::array<MenuButton, 6> kMenuButtons{{
    {&Form7::Command1, 120, "아이템 착용법"},
    {&Form7::Command4, 720, "보패 착용법"},
    {&Form7::Command5, 1320, "보패 합성법"},
    {&Form7::Command6, 1920, "스킬 적용법"},
    {&Form7::Command2, 2520, "만든이"},
    {&Form7::Command3, 3120, "닫기"},
}};
}  // namespace

Form7::Form7(ui::Program& program) : ui::Form(program, kName) {
  design(1590, 3735, ui::Border::FixedToolWindow, "도움말");
  setControlBox(false);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::Manual);
  move(7845, 6405);
  for (const MenuButton& b : kMenuButtons) {
    (this->*b.button).setRect({120, b.top, 1335, 495});
    (this->*b.button).setCaption(b.caption);
  }

  Command1.onClick = [this] { OpenHelpPage(Form9::kName); };
  Command4.onClick = [this] { OpenHelpPage(Form11::kName); };
  Command5.onClick = [this] { OpenHelpPage(Form15::kName); };
  Command6.onClick = [this] { OpenHelpPage(Form17::kName); };
  Command2.onClick = [this] { OpenAbout(); };
  Command3.onClick = [this] { CloseHelp(); };
  onMouseMove = [this](const ui::MouseArgs&) { sheet::HideBoardTooltip(this->program()); };
}

void Form7::OpenHelpPage(std::string_view window) {
  // The reset comes before the show, so a window that is already open returns to page 1 instead of
  // keeping an old page.
  ResetHelpPage(program(), window);
  openAlone(window);
}

void Form7::OpenAbout() {
  openAlone(Form8::kName);
}

void Form7::CloseHelp() {
  for (std::string_view window : kMenuWindows) program().unload(window);
  program().unload(*this);
}

void Form7::openAlone(std::string_view window) {
  program().show(program().form(window));
  for (std::string_view other : kMenuWindows)
    if (other != window) program().unload(other);
}

}  // namespace tavrinel::help
