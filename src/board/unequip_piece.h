#pragma once
// Taking pieces off: one piece (a click on its worn piece button) or every piece at once
// ("보패 전부 탈착"; the state file's reload starts from the same clean state).
#include "ui/program.h"

namespace tavrinel::board {

// Takes set row's piece off slot 1..8: its layer emptied, its worn flag false, its set counter one
// less, and the slot's eight stats, synthesis maximum and seven synthesis amounts 0. Does nothing
// unless that piece is worn there, so a counter never drops for a piece that was not counted.
void UnequipPiece(ui::Program& program, int row, int slot);

// Takes every piece off: every worn flag, piece stat, set bonus value, set counter, synthesis
// maximum and synthesis amount 0, the eight layers empty and the three set icons unlit. Leaves the
// board's page and pictures, the hover panel, the custom set's bonus table and open dialogs alone.
void UnequipAllPieces(ui::Program& program);

}  // namespace tavrinel::board
