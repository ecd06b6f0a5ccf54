/*
 * Form4 lets the user pick one of two bosses, an attack value from that boss's list and a gem,
 * then equips the weapon. An option click fills the list from the rows of whichever variant the
 * caption names at that moment. A timer keeps the confirm button in step with the choices. Confirm
 * passes the boss row's source, the attack number and the gem frame to EquipTableWeapon, then
 * unloads the dialog.
 */
#include "weapon/boss_weapon_dialog.h"

#include "sheet/tooltip_panel.h"
#include "ui/numtext.h"
#include "weapon/weapon_result.h"

namespace tavrinel::weapon {

Form4::Form4(ui::Program& program) : ui::Form(program, kName) {
  design(4650, 5190, ui::Border::FixedToolWindow, kSeaSnakeVariant);
  setControlBox(false);
  setStartPosition(ui::StartPosition::Manual);
  move(6330, 5460);

  Frame1.setRect({120, 120, 4335, 975});
  Frame1.setCaption("기본 옵션");
  Label1.setRect({360, 360, 975, 255});
  Label1.setCaption("공격력");
  Label1.setAlignment(ui::Align::Center);
  List2.setRect({1800, 200, 1935, 645});

  Frame2.setRect({120, 1200, 4335, 1335});
  Frame2.setCaption("네임드");
  Option1.setRect({240, 360, 255, 255});
  Label8.setRect({650, 360, 2415, 255});
  // Both labels are set once, here, from the design variant's rows.
  Label8.setCaption(findBossWeapon(kSeaSnakeVariant, 1)->label);
  Option2.setRect({240, 840, 255, 255});
  Label10.setRect({650, 840, 1815, 255});
  Label10.setCaption(findBossWeapon(kSeaSnakeVariant, 2)->label);

  Gem.design({120, 2640, 4335, 1815}, kLargeGemShapes);
  Command1.setRect({240, 4560, 1575, 495});
  Command1.setCaption("확인");
  // Disabled until the timer finds a boss and an attack value: a click before its first tick
  // would otherwise equip an empty weapon.
  Command1.setEnabled(false);
  Command2.setRect({2640, 4560, 1695, 495});
  Command2.setCaption("취소");
  Timer1.setInterval(10);
  Timer1.setTimerEnabled(true);

  // Each load starts with no boss chosen and the list disabled, so the list is only usable after
  // an option click fills it.
  onLoad = [this] { ResetBossWeaponDialog(); };
  Option1.onClick = [this] { FillBossAttackList(1); };
  Option2.onClick = [this] { FillBossAttackList(2); };
  Timer1.onTimer = [this] { UpdateConfirmEnabled(); };
  Command1.onClick = [this] { ApplyBossWeapon(); };
  Command2.onClick = [this] { CloseDialog(); };
  onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltip(); };
}

void Form4::ResetBossWeaponDialog() {
  List2.setEnabled(false);
  Option1.setValue(false);
  Option2.setValue(false);
}

void Form4::FillBossAttackList(int option) {
  // The lookup uses the current caption, so the 핏빛 상어항 variant gets its own items; an unknown
  // caption leaves the list as it was.
  const BossWeaponRow* row = findBossWeapon(caption(), option);
  if (!row) return;
  List2.clearItems();
  for (std::string_view item : row->attackItems)
    if (!item.empty()) List2.addItem(item);
  List2.setEnabled(true);
}

int Form4::chosenOption() const {
  if (Option1.value()) return 1;
  if (Option2.value()) return 2;
  return 0;
}

void Form4::UpdateConfirmEnabled() {
  // This needs both a selected item that starts with a positive number and a chosen boss.
  Command1.setEnabled(ui::leadingNumber(List2.selectedText()) > 0 && chosenOption() != 0);
}

void Form4::ApplyBossWeapon() {
  // Without a boss of a known variant there is no weapon, and nothing is stored.
  if (const BossWeaponRow* row = findBossWeapon(caption(), chosenOption()))
    EquipTableWeapon(program(), row->source, ui::leadingNumber(List2.selectedText()), Gem, kLargeGemShapes);
  // The dialog unloads whether or not a weapon was stored.
  program().unload(*this);
}

void Form4::CloseDialog() {
  program().unload(*this);
}

void Form4::HideBoardTooltip() {
  sheet::HideBoardTooltip(program());
}

}  // namespace tavrinel::weapon
