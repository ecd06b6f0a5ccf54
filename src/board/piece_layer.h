#pragma once
// The main window's picture layers Image1 .. Image8: layer n draws the piece worn in slot n.
#include "ui/control.h"
#include "ui/program.h"

namespace tavrinel::board {

// The layer of slot 1..8, or nullptr when the main window is not loaded (never creates it) or the
// slot is out of range.
ui::Control* PieceLayer(ui::Program& program, int slot);

}  // namespace tavrinel::board
