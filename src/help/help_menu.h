#pragma once
// Form7, the help menu: opens one of its five windows (the four paged help windows or the about
// box) and closes the other four, or closes all five together with itself.
#include <array>
#include <string_view>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::help {

// The windows that the menu opens, at most one at a time.
inline constexpr std::array<std::string_view, 5> kMenuWindows{"Form8", "Form9", "Form11", "Form15", "Form17"};

class Form7 : public ui::Form {
 public:
  static constexpr const char* kName = "Form7";
  explicit Form7(ui::Program& program);

  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "아이템 착용법"
  ui::Control Command4{*this, "Command4", ui::Kind::CommandButton};  // "보패 착용법"
  ui::Control Command5{*this, "Command5", ui::Kind::CommandButton};  // "보패 합성법"
  ui::Control Command6{*this, "Command6", ui::Kind::CommandButton};  // "스킬 적용법"
  ui::Control Command2{*this, "Command2", ui::Kind::CommandButton};  // "만든이"
  ui::Control Command3{*this, "Command3", ui::Kind::CommandButton};  // "닫기"

  void OpenHelpPage(std::string_view window);
  void OpenAbout();
  void CloseHelp();

 private:
  // Shows the window without an owner and closes the menu's other windows.
  void openAlone(std::string_view window);
};

}  // namespace tavrinel::help
