#pragma once
// Form19: the dialog of a 대수월 대영웅 piece. It shows the piece's fixed values; "확인" wears the
// piece named by the caption with the table's values, whatever the boxes hold.
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::pieces {

class Form19 : public ui::Form {
 public:
  static constexpr const char* kName = "Form19";
  explicit Form19(ui::Program& program);

  ui::Control Frame4{*this, "Frame4", ui::Kind::Frame};
  ui::Control Frame5{*this, "Frame5", ui::Kind::Frame, &Frame4};  // "주 옵션"
  ui::Control Label33{*this, "Label33", ui::Kind::Label, &Frame5};
  ui::Control Text1{*this, "Text1", ui::Kind::TextBox, &Frame5};
  ui::Control Frame6{*this, "Frame6", ui::Kind::Frame, &Frame4};  // "부가 옵션"
  ui::Control Label34{*this, "Label34", ui::Kind::Label, &Frame6};
  ui::Control Text2{*this, "Text2", ui::Kind::TextBox, &Frame6};
  ui::Control Command35{*this, "Command35", ui::Kind::CommandButton, &Frame4};  // "확인"
  ui::Control Command36{*this, "Command36", ui::Kind::CommandButton, &Frame4};  // "취소"

  void DialogLoad();
  void ApplyFixedPiece();
  void CloseDialog();
  void HideBoardTooltip();
};

}  // namespace tavrinel::pieces
