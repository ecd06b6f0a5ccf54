/*
 * Builds the weapon source menu as six stacked buttons. Five of them open a weapon dialog and
 * unload the menu, and the last only unloads it. Four sources open their dialog by name through
 * ChooseWeaponSource, while 핏빛 상어항 reuses the boss dialog Form4 and relabels it. Moving over the
 * menu hides the board tooltip.
 */
#include "weapon/weapon_menu.h"

#include "sheet/tooltip_panel.h"
#include "weapon/boss_weapon_dialog.h"
#include "weapon/dungeon_weapon_dialog.h"
#include "weapon/hero_token_weapon_dialog.h"
#include "weapon/manual_weapon_dialog.h"
#include "weapon/weapon_tables.h"

namespace tavrinel::weapon {

Form2::Form2(ui::Program& program) : ui::Form(program, kName) {
  design(3075, 4305, ui::Border::FixedToolWindow, "무기 종류");
  setControlBox(false);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::Manual);
  move(7050, 6255);

  // Tops step by 720 from 120 (120, 840, …, 3720); each button is 495 high, leaving 225 between
  // neighbours.
  const struct {
    ui::Control& button;
    int top;
    const char* caption;
  } buttons[] = {
      {Command5, 120, "수월대영웅패 무기"}, {Command1, 840, "4대 던전 무기"}, {Command2, 1560, "바다뱀 보급기지 무기"},
      {Command6, 2280, "핏빛 상어항 무기"}, {Command3, 3000, "기타 무기"},    {Command4, 3720, "취소"},
  };
  for (const auto& b : buttons) {
    b.button.setRect({240, b.top, 2535, 495});
    b.button.setCaption(b.caption);
  }

  Command5.onClick = [this] { ChooseWeaponSource(Form18::kName); };
  Command1.onClick = [this] { ChooseWeaponSource(Form3::kName); };
  Command2.onClick = [this] { ChooseWeaponSource(Form4::kName); };
  Command6.onClick = [this] { ChooseSharkWeapons(); };
  Command3.onClick = [this] { ChooseWeaponSource(Form6::kName); };
  Command4.onClick = [this] { CloseDialog(); };
  onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltip(); };
}

void Form2::ChooseWeaponSource(std::string_view dialog) {
  program().show(program().form(dialog));
  program().unload(*this);
}

void Form2::ChooseSharkWeapons() {
  Form4& dialog = program().show<Form4>();
  // The caption is set first because Form4's rows are told apart by caption; the two labels come
  // from the shark rows for options 1 and 2, and both rows exist in BossWeaponTable, so each
  // lookup finds one.
  dialog.setCaption(kSharkVariant);
  dialog.Label8.setCaption(findBossWeapon(kSharkVariant, 1)->label);
  dialog.Label10.setCaption(findBossWeapon(kSharkVariant, 2)->label);
  program().unload(*this);
}

void Form2::CloseDialog() {
  program().unload(*this);
}

void Form2::HideBoardTooltip() {
  sheet::HideBoardTooltip(program());
}

}  // namespace tavrinel::weapon
