#pragma once
// Form2: the weapon source menu ("무기 종류"), opened from the empty weapon slot. Each source
// button opens its weapon dialog and closes the menu.
#include <string_view>

#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::weapon {

class Form2 : public ui::Form {
 public:
  static constexpr const char* kName = "Form2";
  explicit Form2(ui::Program& program);

  ui::Control Command5{*this, "Command5", ui::Kind::CommandButton};  // "수월대영웅패 무기"
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "4대 던전 무기"
  ui::Control Command2{*this, "Command2", ui::Kind::CommandButton};  // "바다뱀 보급기지 무기"
  ui::Control Command6{*this, "Command6", ui::Kind::CommandButton};  // "핏빛 상어항 무기"
  ui::Control Command3{*this, "Command3", ui::Kind::CommandButton};  // "기타 무기"
  ui::Control Command4{*this, "Command4", ui::Kind::CommandButton};  // "취소"

  // Shows the dialog as it stands (a new one with its design values), then closes the menu.
  void ChooseWeaponSource(std::string_view dialog);
  // The boss dialog turned into its 핏빛 상어항 variant, then the menu closed.
  void ChooseSharkWeapons();
  void CloseDialog();
  void HideBoardTooltip();
};

}  // namespace tavrinel::weapon
