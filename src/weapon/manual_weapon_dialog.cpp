/*
 * Builds the manual weapon dialog and turns what is typed into an equipped weapon. The constructor
 * lays out the controls and wires the handlers. A 10 ms timer keeps "확인" enabled only while the
 * attack box holds a positive leading number, and the gem grade options refill the shape list. On
 * confirm, the eight stat boxes are read in PieceStatKind order through statBoxes and passed with
 * the attack and the gem to EquipWeapon under SourceManual, then the dialog is unloaded. Cancel
 * only unloads it.
 */
#include "weapon/manual_weapon_dialog.h"

#include <array>

#include "sheet/spare_tooltip.h"
#include "sheet/tooltip_panel.h"
#include "ui/numtext.h"
#include "weapon/weapon_result.h"

namespace tavrinel::weapon {

namespace {
// The stat boxes in PieceStatKind order: the bottom row's two boxes are not in storage order.
std::array<const ui::Control*, state::kPieceStatKinds> statBoxes(const Form6& f) {
  // Text9 (최대생명력) comes before Text8 (치명타방어) because WeaponStats holds 최대생명력 seventh and 치명타방어
  // eighth; swapping them would store each value in the other's place.
  return {&f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6, &f.Text7, &f.Text9, &f.Text8};
}
}  // namespace

Form6::Form6(ui::Program& program) : ui::Form(program, kName) {
  design(4605, 5385, ui::Border::FixedToolWindow, "기타 무기");
  setControlBox(false);
  setStartPosition(ui::StartPosition::Manual);
  move(6255, 5460);

  Frame1.setRect({120, 120, 4335, 975});
  Frame1.setCaption("기본 옵션");
  Label1.setRect({360, 360, 975, 375});
  Label1.setCaption("공격력");
  Label1.setAlignment(ui::Align::Center);
  Text1.setRect({1800, 360, 1935, 315});
  Timer1.setInterval(10);
  Timer1.setTimerEnabled(true);

  Frame2.setRect({120, 1200, 4335, 1700});
  Frame2.setCaption("부가 옵션");
  // Each label and its box share one top; the box sits at 1320 in the left column and 3240 in the
  // right, e.g. 방어 has its label at 2460,240 and its box at 3240,240, 615 by 285.
  const struct {
    ui::Control& label;
    ui::Control& box;
    ui::Rect labelPlace;
    int boxLeft;
    const char* caption;
    bool centred;
  } stats[] = {
      {Label8, Text2, {480, 240, 375, 255}, 1320, "관통", false},
      {Label9, Text3, {480, 600, 375, 255}, 1320, "명중", false},
      {Label10, Text4, {480, 960, 375, 255}, 1320, "치명", false},
      {Label11, Text5, {2460, 240, 375, 255}, 3240, "방어", false},
      {Label13, Text6, {2460, 600, 375, 255}, 3240, "막기", false},
      {Label14, Text7, {2460, 960, 375, 255}, 3240, "회피", false},
      {Label17, Text8, {120, 1320, 1095, 255}, 1320, "치명타방어", true},
      {Label18, Text9, {2160, 1320, 975, 255}, 3240, "최대생명력", true},
  };
  for (const auto& s : stats) {
    s.label.setRect(s.labelPlace);
    s.label.setCaption(s.caption);
    if (s.centred) s.label.setAlignment(ui::Align::Center);
    s.box.setRect({s.boxLeft, s.labelPlace.top, 615, 285});
  }

  Gem.design({120, 2880, 4335, 1815}, kAllGemShapes);
  Command1.setRect({240, 4800, 1575, 495});
  Command1.setCaption("확인");
  // Disabled at design, so a click before the timer's first tick equips nothing.
  Command1.setEnabled(false);
  Command2.setRect({2640, 4800, 1695, 495});
  Command2.setCaption("취소");

  // The button's state is re-evaluated on every tick rather than on typing.
  Timer1.onTimer = [this] { UpdateConfirmEnabled(); };
  Command1.onClick = [this] { ApplyManualWeapon(); };
  Command2.onClick = [this] { CloseDialog(); };
  Gem.Option11.onClick = [this] { FillGemShapeList(); };
  Gem.Option12.onClick = [this] { FillGemShapeList(); };
  Gem.Option13.onClick = [this] { FillGemShapeList(); };
  Gem.List1.onClick = [this] { UpdateBlazingEnabled(); };
  onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltip(); };
  // Over "확인" the hover flags are cleared without hiding the whole board tooltip; everywhere else
  // on the dialog the board tooltip is hidden.
  Command1.onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltipOverConfirm(); };
}

void Form6::UpdateConfirmEnabled() {
  // The leading number decides: "150abc" gives 150 and enables, while "", "0" or "-3" leave the
  // button disabled.
  Command1.setEnabled(ui::leadingNumber(Text1.text()) > 0);
}

void Form6::ApplyManualWeapon() {
  WeaponStats stats{};
  const auto boxes = statBoxes(*this);
  // A box with no leading number stores 0, so all eight stats are overwritten on every confirm.
  for (std::size_t k = 0; k < boxes.size(); ++k) stats[k] = ui::leadingNumber(boxes[k]->text());
  // The stats pointer is never null here, so WeaponStat is always replaced; kAllGemShapes is the
  // shape set the list offered at design.
  EquipWeapon(program(), SourceManual, ui::leadingNumber(Text1.text()), &stats, Gem, kAllGemShapes);
  program().unload(*this);
}

void Form6::CloseDialog() {
  program().unload(*this);
}

void Form6::FillGemShapeList() {
  if (Gem.Option12.value())
    Gem.fillShapeList(kLargeGemShapes);
  else
    Gem.fillShapeList(kAllGemShapes);
}

void Form6::UpdateBlazingEnabled() {
  const std::string picked = Gem.List1.selectedText();
  // Any other text, including an empty selection, enables 이글거리는 again.
  Gem.Option12.setEnabled(picked != GemShapes[Triangle].item && picked != GemShapes[Square].item);
}

void Form6::HideBoardTooltip() {
  sheet::HideBoardTooltip(program());
}

// Over "확인" the hover flags are cleared and the spare tooltip closed, but the panel stays.
void Form6::HideBoardTooltipOverConfirm() {
  // Only slots 1 through kSlots are cleared; index 0 is left as it is.
  for (int n = 1; n <= state::kSlots; ++n) program().state().BoardHoverFlag[n] = false;
  program().unload(sheet::Form16::kName);
}

}  // namespace tavrinel::weapon
