/*
 * Stores an equipped weapon in the state and shows its picture on the main window when it is
 * loaded. EquipWeapon takes off any worn weapon and writes source, stats, gem and attack, then
 * loads the picture. EquipTableWeapon first looks up the table stats for the job box's text.
 */
#include "weapon/weapon_result.h"

#include "sheet/form1.h"
#include "weapon/unequip_weapon.h"

namespace tavrinel::weapon {

namespace {
sheet::Form1* mainWindow(ui::Program& program) {
  return static_cast<sheet::Form1*>(program.loadedForm(sheet::Form1::kName));
}
}  // namespace

std::string currentJob(ui::Program& program) {
  const sheet::Form1* window = mainWindow(program);
  // With no main window loaded the job is empty, which matches no job, so no picture and no job
  // line are found.
  return window ? window->Combo1.text() : std::string();
}

void EquipWeapon(ui::Program& program, int source, double attack, const WeaponStats* stats, const GemFrame& gem,
                 std::span<const GemShape> shapes) {
  state::WeaponState& w = program.state();
  // Unequip runs before the new values are written, since it also zeroes WeaponStat and every gem
  // field.
  if (w.WeaponEquipped) UnequipWeapon(program);

  w.WeaponSource = static_cast<std::int16_t>(source);
  if (stats) w.WeaponStat = *stats;
  ApplyGemChoice(program, gem, shapes);
  w.WeaponAttack = attack;
  w.WeaponEquipped = true;

  // A job box holding none of the six jobs gives no picture; the weapon is worn all the same.
  const std::string picture = weaponPicturePath(currentJob(program), source);
  // The picture is looked up again after storing, so a main window unloaded meanwhile is simply
  // skipped.
  if (sheet::Form1* window = mainWindow(program); window && !picture.empty()) window->Image9.loadPicture(picture);
}

void EquipTableWeapon(ui::Program& program, int source, double attack, const GemFrame& gem,
                      std::span<const GemShape> shapes) {
  const WeaponStatLine* line = findWeaponStats(source, currentJob(program));
  EquipWeapon(program, source, attack, line ? &line->stat : nullptr, gem, shapes);
}

}  // namespace tavrinel::weapon
