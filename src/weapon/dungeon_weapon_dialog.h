#pragma once
// Form3: the dungeon weapon dialog ("4대 던전 무기"): a dungeon, an attack value and a gem.
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"
#include "weapon/gem_frame.h"

namespace tavrinel::weapon {

class Form3 : public ui::Form {
 public:
  static constexpr const char* kName = "Form3";
  explicit Form3(ui::Program& program);

  ui::Control Frame1{*this, "Frame1", ui::Kind::Frame};  // "기본 옵션"
  ui::Control Label1{*this, "Label1", ui::Kind::Label, &Frame1};
  ui::Control List2{*this, "List2", ui::Kind::ListBox, &Frame1};  // attack values
  ui::Control Timer1{*this, "Timer1", ui::Kind::Timer, &Frame1};
  ui::Control Frame2{*this, "Frame2", ui::Kind::Frame};  // "던전 종류"
  ui::Control Option1{*this, "Option1", ui::Kind::OptionButton, &Frame2};
  ui::Control Label8{*this, "Label8", ui::Kind::Label, &Frame2};
  ui::Control Option2{*this, "Option2", ui::Kind::OptionButton, &Frame2};
  ui::Control Label10{*this, "Label10", ui::Kind::Label, &Frame2};
  ui::Control Option3{*this, "Option3", ui::Kind::OptionButton, &Frame2};
  ui::Control Label9{*this, "Label9", ui::Kind::Label, &Frame2};
  ui::Control Option4{*this, "Option4", ui::Kind::OptionButton, &Frame2};
  ui::Control Label11{*this, "Label11", ui::Kind::Label, &Frame2};
  GemFrame Gem{*this, {"Option10", "Label12", "Label7", "Label13", "Label14", true}};
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "확인"
  ui::Control Command2{*this, "Command2", ui::Kind::CommandButton};  // "취소"

  void UpdateConfirmEnabled();
  void ApplyDungeonWeapon();
  void CloseDialog();
  void HideBoardTooltip();

 private:
  // The WeaponSource of the chosen dungeon, 0 for none.
  [[nodiscard]] int chosenSource() const;
};

}  // namespace tavrinel::weapon
