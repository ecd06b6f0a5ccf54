#pragma once
// Form18: the hero token weapon dialog ("수월대영웅패 무기"): a token count, which fixes the
// attack and the gem shapes on offer, and a gem.
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"
#include "weapon/gem_frame.h"
#include "weapon/weapon_tables.h"

namespace tavrinel::weapon {

class Form18 : public ui::Form {
 public:
  static constexpr const char* kName = "Form18";
  explicit Form18(ui::Program& program);

  ui::Control Frame1{*this, "Frame1", ui::Kind::Frame};  // "기본 옵션"
  ui::Control Label1{*this, "Label1", ui::Kind::Label, &Frame1};
  ui::Control Text1{*this, "Text1", ui::Kind::TextBox, &Frame1};  // attack, read only
  ui::Control Timer1{*this, "Timer1", ui::Kind::Timer, &Frame1};
  ui::Control Frame2{*this, "Frame2", ui::Kind::Frame};                    // "수월대영웅패 갯수"
  ui::Control Option1{*this, "Option1", ui::Kind::OptionButton, &Frame2};  // 20개
  ui::Control Label8{*this, "Label8", ui::Kind::Label, &Frame2};
  ui::Control Option3{*this, "Option3", ui::Kind::OptionButton, &Frame2};  // 40개
  ui::Control Label9{*this, "Label9", ui::Kind::Label, &Frame2};
  ui::Control Option2{*this, "Option2", ui::Kind::OptionButton, &Frame2};  // 70개
  ui::Control Label10{*this, "Label10", ui::Kind::Label, &Frame2};
  GemFrame Gem{*this, {"Option10", "Label12", "Label7", "Label13", "Label14", false}};
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "확인"
  ui::Control Command2{*this, "Command2", ui::Kind::CommandButton};  // "취소"

  void SelectTokenCount(const HeroTokenWeaponRow& row);
  void UpdateConfirmEnabled();
  void ApplyHeroTokenWeapon();
  void CloseDialog();
  void HideBoardTooltip();

 private:
  // The row of the chosen token count, nullptr for none.
  [[nodiscard]] const HeroTokenWeaponRow* chosenRow() const;
};

}  // namespace tavrinel::weapon
