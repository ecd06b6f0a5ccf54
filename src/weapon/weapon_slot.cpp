// The main window's weapon slot and gem picture: taking the weapon off, opening the weapon menu,
// and the gem's hover text.
#include <string>

#include "sheet/form1.h"
#include "sheet/tooltip_panel.h"
#include "weapon/gem_table.h"
#include "weapon/unequip_weapon.h"
#include "weapon/weapon_menu.h"

namespace tavrinel::sheet {

void Form1::wireWeapon() {
  Image9.onClick = [this] { WeaponSlotClick(); };
  Image18.onMouseMove = [this](const ui::MouseArgs& a) { ShowGemTooltip(a); };
}

void Form1::WeaponSlotClick() {
  if (state().WeaponEquipped) {
    weapon::UnequipWeapon(program());
    return;
  }
  if (Combo1.text() == "직업") {
    program().messageBox("직업을 선택해주세요.");
    return;
  }
  program().show<weapon::Form2>();
}

// No once-flag: the panel is set up on every move, so it follows the cursor.
void Form1::ShowGemTooltip(const ui::MouseArgs& args) {
  const state::WeaponState& w = state();
  const weapon::GemTypeRow* gem = nullptr;
  for (int type : weapon::kGemTooltipOrder) {
    if (!w.GemFlag[static_cast<std::size_t>(type)]) continue;
    gem = &weapon::GemBonusTable[static_cast<std::size_t>(type)];
    break;
  }
  if (!gem) return;

  // A kind outside 1..5 keeps the panel's previous text.
  std::string text = Label67.caption();
  if (weapon::isGemBonusKind(w.GemBonusKind)) {
    text = "     ";
    text += gem->name;
    text += "\r\n      ";
    text += weapon::gemBonusLine(gem->type, w.GemBonusKind);
  }
  ShowTooltipPanel(*this, {ui::Align::Left, 550, gem->tooltipWidth, static_cast<int>(args.x) + 2350,
                           static_cast<int>(args.y) + 2250, text});
}

}  // namespace tavrinel::sheet
