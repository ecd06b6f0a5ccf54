#pragma once
// Taking one accessory off: shared by the accessory slots' clicks and the job change.
#include "ui/control.h"
#include "ui/program.h"

namespace tavrinel::sheet {
class Form1;
}

namespace tavrinel::accessories {

// The main window's image of accessory slot `slot` (0 .. 4): Image13 .. Image17.
ui::Control& slotImage(sheet::Form1& window, int slot);

// Empties accessory slot `slot` (0 귀걸이1, 1 귀걸이2, 2 반지1, 3 반지2, 4 목걸이): its eleven stats
// and its picture code 0, not equipped, its slot image cleared. A slot outside 0..4 changes
// nothing. Never creates the main window.
void UnequipAccessory(ui::Program& program, int slot);

}  // namespace tavrinel::accessories
