/*
 * Clears worn pieces from the shared program state and empties their picture layers, either one
 * slot or every slot. Both paths reach the layers through PieceLayer, so with no main window
 * loaded only the picture work is skipped and the state is still cleared.
 */
#include "board/unequip_piece.h"

#include "board/piece_layer.h"
#include "sheet/form1.h"

namespace tavrinel::board {

namespace {
bool validPiece(int row, int slot) {
  return row >= 0 && row < state::kPieceSets && slot >= 1 && slot <= state::kSlots;
}
}  // namespace

void UnequipPiece(ui::Program& program, int row, int slot) {
  if (!validPiece(row, slot)) return;
  state::Module1& s = program.state();
  if (!s.SetPieceEquipped[row][slot]) return;
  if (ui::Control* layer = PieceLayer(program, slot)) layer->clearPicture();
  s.SetPieceEquipped[row][slot] = false;
  --s.SetPieceCount[state::setCounterOfRow(row)];
  s.PieceStat[slot].fill(0);
  s.PieceSynthMax[slot] = 0;
  // Each synthesis kind holds a table indexed by slot, so only this slot's entry is zeroed in each
  // kind.
  for (auto& kind : s.PieceSynth) kind[slot] = 0;
}

void UnequipAllPieces(ui::Program& program) {
  state::Module1& s = program.state();
  for (auto& row : s.SetPieceEquipped) row.v.fill(false);
  for (auto& stats : s.PieceStat.v) stats.fill(0);
  for (auto& bonus : s.SetBonusStat) bonus.fill(0);
  s.SetPieceCount.fill(0);
  s.PieceSynthMax.v.fill(0);
  for (auto& kind : s.PieceSynth) kind.v.fill(0);

  for (int slot = 1; slot <= state::kSlots; ++slot)
    if (ui::Control* layer = PieceLayer(program, slot)) layer->clearPicture();
  s.SetEffectIconState.fill(false);
  auto* window = static_cast<sheet::Form1*>(program.loadedForm(sheet::Form1::kName));
  // The state is already cleared at this point, so a missing main window only skips reloading the
  // three set icons.
  if (!window) return;
  window->Image10.loadPicture("\\image\\set3.gif");
  window->Image11.loadPicture("\\image\\set5.gif");
  window->Image12.loadPicture("\\image\\set8.gif");
}

}  // namespace tavrinel::board
