#pragma once
// Opening a piece's option dialog from the board: the dialog is shown first, then filled.
#include "pieces/fixed_piece_table.h"
#include "pieces/preset_piece_table.h"
#include "ui/program.h"

namespace tavrinel::board {

// Form5 for a preset piece: main values, the three extra options' values and stat words; "확인" and
// the extra lists disabled until the player chooses again.
void OpenPresetPieceDialog(ui::Program& program, const pieces::PresetPiece& piece);

// Form19 for a 대수월 대영웅 piece: its two fixed values and stat words, "확인" enabled.
void OpenFixedPieceDialog(ui::Program& program, const pieces::FixedPiece& piece);

// The custom editor for custom piece 1..8 (board page 3), with the piece's fields read from its
// file. Defined beside the custom editor.
void OpenCustomPieceDialog(ui::Program& program, int piece);

}  // namespace tavrinel::board
