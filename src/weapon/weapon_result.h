#pragma once
// The weapon result: what the confirm of every weapon dialog stores for the weapon it equips.
#include <span>
#include <string>

#include "ui/program.h"
#include "weapon/gem_frame.h"
#include "weapon/weapon_tables.h"

namespace tavrinel::weapon {

// The text of the main window's job box, the only record of the job.
std::string currentJob(ui::Program& program);

// Equips a weapon from `source` with `attack` and the gem chosen in `gem` (from the `shapes` the
// dialog offers), and shows its picture for the current job. `stats` null keeps WeaponStat as it is
// (a table weapon with no line for the job box's text). A weapon that is already worn, possible
// when two weapon dialogs were opened from the empty slot, is taken off first, so that one weapon
// with at most one gem is worn.
void EquipWeapon(ui::Program& program, int source, double attack, const WeaponStats* stats, const GemFrame& gem,
                 std::span<const GemShape> shapes);

// The same for a weapon of WeaponStatTable, whose stats follow from the job box's text.
void EquipTableWeapon(ui::Program& program, int source, double attack, const GemFrame& gem,
                      std::span<const GemShape> shapes);

}  // namespace tavrinel::weapon
