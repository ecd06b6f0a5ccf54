#include "pieces/equip_piece.h"

#include "board/picture_stem.h"
#include "board/piece_layer.h"

namespace tavrinel::pieces {

void EquipPiece(ui::Program& program, int row, int slot, std::int16_t synthesisMaximum, const PieceStats& stats) {
  if (row < 0 || row >= state::kPieceSets || slot < 1 || slot > state::kSlots) return;
  state::Module1& s = program.state();

  // The piece may already hold the slot (a reload confirmed while its dialog stood open): it is
  // counted once. Every other row found in the slot is released, so a slot never holds two sets.
  if (!s.SetPieceEquipped[row][slot]) ++s.SetPieceCount[state::setCounterOfRow(row)];
  for (int other = 0; other < state::kPieceSets; ++other) {
    if (other == row || !s.SetPieceEquipped[other][slot]) continue;
    s.SetPieceEquipped[other][slot] = false;
    --s.SetPieceCount[state::setCounterOfRow(other)];
  }

  if (ui::Control* layer = board::PieceLayer(program, slot)) layer->loadPicture(board::layerPicture(row, slot));
  s.SetPieceEquipped[row][slot] = true;
  s.PieceSynthMax[slot] = synthesisMaximum;
  for (auto& kind : s.PieceSynth) kind[slot] = 0;
  s.PieceStat[slot] = stats;
}

}  // namespace tavrinel::pieces
