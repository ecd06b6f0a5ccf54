/*
 * Zeroes the state before touching any picture, so the slot is empty even when the main window is
 * not loaded; the two images are cleared only when it is.
 */
#include "weapon/unequip_weapon.h"

#include "sheet/form1.h"

namespace tavrinel::weapon {

void UnequipWeapon(ui::Program& program) {
  state::WeaponState& w = program.state();
  w.WeaponSource = 0;
  w.WeaponAttack = 0;
  w.WeaponStat.fill(0);
  w.GemBonus.fill(0);
  w.WeaponEquipped = false;
  w.GemFlag.fill(false);
  w.GemBonusKind = 0;

  auto* window = static_cast<sheet::Form1*>(program.loadedForm(sheet::Form1::kName));
  if (!window) return;
  window->Image9.clearPicture();
  window->Image18.clearPicture();
}

}  // namespace tavrinel::weapon
