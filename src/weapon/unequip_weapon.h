#pragma once
// Taking the weapon off: shared by the weapon slot's click and the job change.
#include "ui/program.h"

namespace tavrinel::weapon {

// Empties the weapon slot: every weapon and gem value back to none and both pictures (weapon and
// gem) cleared, so an empty slot adds nothing to the stat sheet. Never creates the main window.
void UnequipWeapon(ui::Program& program);

}  // namespace tavrinel::weapon
