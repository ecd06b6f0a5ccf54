#pragma once
// Form5: the option dialog of a preset piece. The board fills it; the player picks a main value,
// one extra option and its value; "확인" wears the piece named by the caption.
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::pieces {

class Form5 : public ui::Form {
 public:
  static constexpr const char* kName = "Form5";
  explicit Form5(ui::Program& program);

  ui::Control Frame4{*this, "Frame4", ui::Kind::Frame};
  ui::Control Frame5{*this, "Frame5", ui::Kind::Frame, &Frame4};  // "주 옵션"
  ui::Control Label33{*this, "Label33", ui::Kind::Label, &Frame5};
  ui::Control List1{*this, "List1", ui::Kind::ListBox, &Frame5};
  ui::Control Frame6{*this, "Frame6", ui::Kind::Frame, &Frame4};  // "부가 옵션"
  ui::Control Option1{*this, "Option1", ui::Kind::OptionButton, &Frame6};
  ui::Control Option2{*this, "Option2", ui::Kind::OptionButton, &Frame6};
  ui::Control Option3{*this, "Option3", ui::Kind::OptionButton, &Frame6};
  ui::Control Label34{*this, "Label34", ui::Kind::Label, &Frame6};
  ui::Control Label35{*this, "Label35", ui::Kind::Label, &Frame6};
  ui::Control Label36{*this, "Label36", ui::Kind::Label, &Frame6};
  ui::Control List2{*this, "List2", ui::Kind::ListBox, &Frame6};
  ui::Control List3{*this, "List3", ui::Kind::ListBox, &Frame6};
  ui::Control List4{*this, "List4", ui::Kind::ListBox, &Frame6};
  ui::Control Command35{*this, "Command35", ui::Kind::CommandButton, &Frame4};  // "확인"
  ui::Control Command36{*this, "Command36", ui::Kind::CommandButton, &Frame4};  // "취소"
  ui::Control Timer1{*this, "Timer1", ui::Kind::Timer};

  void DialogLoad();
  void SelectSubOption(int option);  // 1..3
  void UpdateConfirmEnabled();
  void ApplyPresetPiece();
  void CloseDialog();
  void HideBoardTooltip();
};

}  // namespace tavrinel::pieces
