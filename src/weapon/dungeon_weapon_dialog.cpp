/*
 * Form3 offers the four dungeons, a fixed list of attack values and a gem. Each dungeon's option
 * and label are placed from a small layout table, matched by index to DungeonWeaponTable. A timer
 * re-checks the confirm button. Confirm passes the chosen dungeon's source and the attack number
 * to EquipTableWeapon, then unloads the dialog.
 */
#include "weapon/dungeon_weapon_dialog.h"

#include "sheet/tooltip_panel.h"
#include "ui/numtext.h"
#include "weapon/weapon_result.h"

namespace tavrinel::weapon {

Form3::Form3(ui::Program& program) : ui::Form(program, kName) {
  design(4680, 5190, ui::Border::FixedToolWindow, "4대 던전 무기");
  setControlBox(false);
  setStartPosition(ui::StartPosition::Manual);
  move(6330, 5460);

  Frame1.setRect({120, 120, 4335, 975});
  Frame1.setCaption("기본 옵션");
  Label1.setRect({360, 360, 975, 375});
  Label1.setCaption("공격력");
  Label1.setAlignment(ui::Align::Center);
  List2.setRect({1920, 200, 1935, 645});
  for (std::string_view item : kDungeonAttackItems) List2.addItem(item);
  Timer1.setInterval(10);
  Timer1.setTimerEnabled(true);

  Frame2.setRect({120, 1200, 4335, 1335});
  Frame2.setCaption("던전 종류");
  const struct {
    ui::Control& option;
    ui::Control& label;
    int left, top, labelLeft, labelWidth;
  } dungeons[] = {
      {Option1, Label8, 240, 360, 600, 1215},
      {Option2, Label10, 240, 840, 600, 1215},
      {Option3, Label9, 2160, 360, 2640, 1095},
      {Option4, Label11, 2160, 840, 2640, 1095},
  };
  // dungeons[i] is read for every table row, so DungeonWeaponTable must have no more than the four
  // layout entries.
  for (std::size_t i = 0; i < DungeonWeaponTable.size(); ++i) {
    const auto& d = dungeons[i];
    d.option.setRect({d.left, d.top, 255, 255});
    d.label.setRect({d.labelLeft, d.top, d.labelWidth, 255});
    d.label.setCaption(DungeonWeaponTable[i].label);
    d.label.setAlignment(ui::Align::Center);
  }

  Gem.design({120, 2640, 4335, 1830}, kLargeGemShapes);
  Command1.setRect({240, 4560, 1575, 495});
  Command1.setCaption("확인");
  Command1.setEnabled(false);
  Command2.setRect({2640, 4560, 1695, 495});
  Command2.setCaption("취소");

  Timer1.onTimer = [this] { UpdateConfirmEnabled(); };
  Command1.onClick = [this] { ApplyDungeonWeapon(); };
  Command2.onClick = [this] { CloseDialog(); };
  onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltip(); };
}

int Form3::chosenSource() const {
  for (const DungeonWeaponRow& row : DungeonWeaponTable) {
    // Each option is looked up by the name stored in its row; the first row, in table order, whose
    // option is set wins.
    const ui::Control* option = find(row.option);
    if (option && option->value()) return row.source;
  }
  return SourceNone;
}

void Form3::UpdateConfirmEnabled() {
  // This runs on every tick of Timer1, so the button follows list and option changes without
  // handlers of their own.
  Command1.setEnabled(ui::leadingNumber(List2.selectedText()) > 0 && chosenSource() != SourceNone);
}

void Form3::ApplyDungeonWeapon() {
  // The button is enabled only with a dungeon chosen; without one nothing is stored.
  if (const int source = chosenSource(); source != SourceNone)
    EquipTableWeapon(program(), source, ui::leadingNumber(List2.selectedText()), Gem, kLargeGemShapes);
  // The dialog unloads in either case, so a confirm with no dungeon chosen acts like cancel.
  program().unload(*this);
}

void Form3::CloseDialog() {
  program().unload(*this);
}

void Form3::HideBoardTooltip() {
  sheet::HideBoardTooltip(program());
}

}  // namespace tavrinel::weapon
