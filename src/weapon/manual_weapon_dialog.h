#pragma once
// Form6: the manual weapon dialog ("기타 무기"): a weapon typed in, attack and eight stats, with a
// gem of any of the four shapes.
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"
#include "weapon/gem_frame.h"

namespace tavrinel::weapon {

class Form6 : public ui::Form {
 public:
  static constexpr const char* kName = "Form6";
  explicit Form6(ui::Program& program);

  ui::Control Frame1{*this, "Frame1", ui::Kind::Frame};  // "기본 옵션"
  ui::Control Label1{*this, "Label1", ui::Kind::Label, &Frame1};
  ui::Control Text1{*this, "Text1", ui::Kind::TextBox, &Frame1};  // attack
  ui::Control Timer1{*this, "Timer1", ui::Kind::Timer, &Frame1};
  ui::Control Frame2{*this, "Frame2", ui::Kind::Frame};  // "부가 옵션"
  ui::Control Label8{*this, "Label8", ui::Kind::Label, &Frame2};
  ui::Control Text2{*this, "Text2", ui::Kind::TextBox, &Frame2};  // 관통
  ui::Control Label9{*this, "Label9", ui::Kind::Label, &Frame2};
  ui::Control Text3{*this, "Text3", ui::Kind::TextBox, &Frame2};  // 명중
  ui::Control Label10{*this, "Label10", ui::Kind::Label, &Frame2};
  ui::Control Text4{*this, "Text4", ui::Kind::TextBox, &Frame2};  // 치명
  ui::Control Label11{*this, "Label11", ui::Kind::Label, &Frame2};
  ui::Control Text5{*this, "Text5", ui::Kind::TextBox, &Frame2};  // 방어
  ui::Control Label13{*this, "Label13", ui::Kind::Label, &Frame2};
  ui::Control Text6{*this, "Text6", ui::Kind::TextBox, &Frame2};  // 막기
  ui::Control Label14{*this, "Label14", ui::Kind::Label, &Frame2};
  ui::Control Text7{*this, "Text7", ui::Kind::TextBox, &Frame2};  // 회피
  ui::Control Label17{*this, "Label17", ui::Kind::Label, &Frame2};
  ui::Control Text8{*this, "Text8", ui::Kind::TextBox, &Frame2};  // 치명타방어
  ui::Control Label18{*this, "Label18", ui::Kind::Label, &Frame2};
  ui::Control Text9{*this, "Text9", ui::Kind::TextBox, &Frame2};  // 최대생명력
  GemFrame Gem{*this, {"Option10", "Label12", "Label16", "Label15", "Label7", false}};
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton};  // "확인"
  ui::Control Command2{*this, "Command2", ui::Kind::CommandButton};  // "취소"

  void UpdateConfirmEnabled();
  void ApplyManualWeapon();
  void CloseDialog();
  // The grade options keep 이글거리는 to 오각 and 육각: it narrows the list to those two, and
  // picking 삼각 or 사각 disables it.
  void FillGemShapeList();
  void UpdateBlazingEnabled();
  void HideBoardTooltip();
  void HideBoardTooltipOverConfirm();
};

}  // namespace tavrinel::weapon
