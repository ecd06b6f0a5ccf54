#pragma once
// Form4: the boss weapon dialog, in two variants told apart by its caption: "바다뱀 보급기지 무기"
// (the design) and "핏빛 상어항 무기", which the weapon menu writes after showing it.
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"
#include "weapon/gem_frame.h"

namespace tavrinel::weapon {

class Form4 : public ui::Form {
 public:
  static constexpr const char* kName = "Form4";
  explicit Form4(ui::Program& program);

  ui::Control Frame1{*this, "Frame1", ui::Kind::Frame};  // "기본 옵션"
  ui::Control Label1{*this, "Label1", ui::Kind::Label, &Frame1};
  ui::Control List2{*this, "List2", ui::Kind::ListBox, &Frame1};  // attack values
  ui::Control Frame2{*this, "Frame2", ui::Kind::Frame};           // "네임드"
  ui::Control Option1{*this, "Option1", ui::Kind::OptionButton, &Frame2};
  ui::Control Label8{*this, "Label8", ui::Kind::Label, &Frame2};
  ui::Control Option2{*this, "Option2", ui::Kind::OptionButton, &Frame2};
  ui::Control Label10{*this, "Label10", ui::Kind::Label, &Frame2};
  GemFrame Gem{*this, {"Option3", "Label9", "Label7", "Label13", "Label14", false}};
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "확인"
  ui::Control Command2{*this, "Command2", ui::Kind::CommandButton};  // "취소"
  ui::Control Timer1{*this, "Timer1", ui::Kind::Timer, &Frame1};

  void ResetBossWeaponDialog();
  void FillBossAttackList(int option);  // 1 or 2
  void UpdateConfirmEnabled();
  void ApplyBossWeapon();
  void CloseDialog();
  void HideBoardTooltip();

 private:
  // The chosen boss option, 1 or 2, 0 for none.
  [[nodiscard]] int chosenOption() const;
};

}  // namespace tavrinel::weapon
