#pragma once
// Wearing a piece: the one step that the confirms of the piece dialogs share.
#include <array>
#include <cstdint>

#include "state/module1.h"
#include "ui/program.h"

namespace tavrinel::pieces {

using PieceStats = std::array<double, state::kPieceStatKinds>;  // in PieceStatKind order

// Wears set row's piece into slot 1..8: counts it into its set counter, releases whatever piece of
// another row held the slot, shows its picture in the slot's layer, marks the slot worn by the row,
// sets the slot's synthesis maximum, clears the slot's synthesis and stores its eight stats.
// A piece that already holds the slot is not counted twice.
void EquipPiece(ui::Program& program, int row, int slot, std::int16_t synthesisMaximum, const PieceStats& stats);

}  // namespace tavrinel::pieces
