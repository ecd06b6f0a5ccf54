/*
 * Form18 equips the 수월대영웅패 weapon. Choosing a token count fixes the attack, shown read-only in
 * Text1, and decides which large shapes the gem list offers. Each count option is placed from a
 * layout table matched by index to HeroTokenWeaponTable, and its click handler is bound to that
 * row. A timer re-checks the confirm button, and confirm passes the row's source and attack to
 * EquipTableWeapon before unloading.
 */
#include "weapon/hero_token_weapon_dialog.h"

#include <span>

#include "sheet/tooltip_panel.h"
#include "ui/numtext.h"
#include "weapon/weapon_result.h"

namespace tavrinel::weapon {

namespace {
// The shapes a token count offers: 오각 up to the row's last shape.
std::span<const GemShape> offeredShapes(const HeroTokenWeaponRow& row) {
  // This gives first(1) of kLargeGemShapes, 오각 alone, or first(2), 오각 and 육각, when the row's last
  // shape is 육각.
  return std::span(kLargeGemShapes).first(row.lastShape == Hexagon ? 2 : 1);
}
}  // namespace

Form18::Form18(ui::Program& program) : ui::Form(program, kName) {
  design(4545, 5175, ui::Border::FixedToolWindow, "수월대영웅패 무기");
  setControlBox(false);
  setStartPosition(ui::StartPosition::Manual);
  move(6450, 6750);

  Frame1.setRect({120, 120, 4335, 975});
  Frame1.setCaption("기본 옵션");
  Label1.setRect({360, 360, 975, 375});
  Label1.setCaption("공격력");
  Label1.setAlignment(ui::Align::Center);
  Text1.setRect({1800, 360, 1935, 315});
  Text1.setEnabled(false);
  Timer1.setInterval(10);
  Timer1.setTimerEnabled(true);

  Frame2.setRect({120, 1200, 4335, 1335});
  Frame2.setCaption("수월대영웅패 갯수");
  const struct {
    ui::Control& option;
    ui::Control& label;
    int left, top, labelLeft, labelWidth;
  } counts[] = {
      {Option1, Label8, 240, 360, 600, 1215},
      {Option3, Label9, 2160, 360, 2640, 1095},
      {Option2, Label10, 240, 840, 600, 1215},
  };
  for (std::size_t i = 0; i < HeroTokenWeaponTable.size(); ++i) {
    const auto& c = counts[i];
    const HeroTokenWeaponRow& row = HeroTokenWeaponTable[i];
    c.option.setRect({c.left, c.top, 255, 255});
    c.label.setRect({c.labelLeft, c.top, c.labelWidth, 255});
    c.label.setCaption(row.count);
    c.label.setAlignment(ui::Align::Center);
    // The handler is bound to the table row itself, not to its index.
    c.option.onClick = [this, &row] { SelectTokenCount(row); };
  }

  // The shape list starts empty and fills only when a count is picked.
  Gem.design({120, 2640, 4335, 1815}, {});
  Command1.setRect({240, 4560, 1575, 495});
  Command1.setCaption("확인");
  Command1.setEnabled(false);
  Command2.setRect({2640, 4560, 1695, 495});
  Command2.setCaption("취소");

  Timer1.onTimer = [this] { UpdateConfirmEnabled(); };
  Command1.onClick = [this] { ApplyHeroTokenWeapon(); };
  Command2.onClick = [this] { CloseDialog(); };
  onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltip(); };
}

void Form18::SelectTokenCount(const HeroTokenWeaponRow& row) {
  const ui::Control* option = find(row.option);
  // Nothing changes unless the row's own option, found by name, is set.
  if (!option || !option->value()) return;
  Gem.fillShapeList(offeredShapes(row));
  Text1.setText(row.attackText);
}

const HeroTokenWeaponRow* Form18::chosenRow() const {
  for (const HeroTokenWeaponRow& row : HeroTokenWeaponTable) {
    const ui::Control* option = find(row.option);
    if (option && option->value()) return &row;
  }
  return nullptr;
}

void Form18::UpdateConfirmEnabled() {
  // Text1 holds the chosen row's attack text, so the button needs a count whose text starts with a
  // positive number.
  Command1.setEnabled(ui::leadingNumber(Text1.text()) > 0 && chosenRow() != nullptr);
}

void Form18::ApplyHeroTokenWeapon() {
  // The button is enabled only with a token count chosen; without one nothing is stored.
  if (const HeroTokenWeaponRow* row = chosenRow())
    EquipTableWeapon(program(), row->source, row->attack, Gem, kLargeGemShapes);
  program().unload(*this);
}

void Form18::CloseDialog() {
  program().unload(*this);
}

void Form18::HideBoardTooltip() {
  sheet::HideBoardTooltip(program());
}

}  // namespace tavrinel::weapon
