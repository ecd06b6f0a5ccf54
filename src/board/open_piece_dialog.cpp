/*
 * Opens the board's two piece dialogs. OpenPresetPieceDialog shows Form5 with the piece's caption,
 * its main values in List1 and two values in each of three option lists. It names the stats in the
 * labels and leaves Command35 and the option lists disabled. OpenFixedPieceDialog shows Form19
 * with the main and extra values as text and their stat labels, and enables Command35.
 */
#include "board/open_piece_dialog.h"

#include <array>
#include <cstddef>

#include "pieces/fixed_piece_dialog.h"
#include "pieces/preset_piece_dialog.h"
#include "ui/numtext.h"

namespace tavrinel::board {

namespace {

// A refilled list keeps its items' places (and so its choice); an empty one gets them added.
void setTwoItems(ui::Control& list, const std::array<int, 2>& values) {
  // A list of any other size is cleared, and one with exactly two items is overwritten in place.
  // For example, values {30, 45} on a two-item list call setItem(0, "30") and setItem(1, "45"),
  // which keeps the choice. On an empty list they call addItem twice.
  if (list.items().size() != 2) list.clearItems();
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string text = ui::formatInteger(values[i]);
    if (list.items().size() > i)
      list.setItem(static_cast<int>(i), text);
    else
      list.addItem(text);
  }
}

}  // namespace

void OpenPresetPieceDialog(ui::Program& program, const pieces::PresetPiece& piece) {
  auto& dialog = program.show<pieces::Form5>();
  // List1 is always cleared because its item count follows mainValues.
  dialog.List1.clearItems();
  dialog.setCaption(pieces::pieceCaption(piece.row, piece.piece));
  for (int value : piece.mainValues) dialog.List1.addItem(ui::formatInteger(value));
  const std::array<ui::Control*, 3> lists{&dialog.List2, &dialog.List3, &dialog.List4};
  const std::array<ui::Control*, 3> labels{&dialog.Label34, &dialog.Label35, &dialog.Label36};
  for (std::size_t i = 0; i < 3; ++i) setTwoItems(*lists[i], piece.options[i].values);
  dialog.Label33.setCaption(pieces::statWord(piece.mainStat));
  for (std::size_t i = 0; i < 3; ++i) labels[i]->setCaption(pieces::statWord(piece.options[i].stat));
  dialog.Command35.setEnabled(false);
  // The option lists are disabled after filling, so their values show but cannot be changed.
  for (ui::Control* list : lists) list->setEnabled(false);
}

void OpenFixedPieceDialog(ui::Program& program, const pieces::FixedPiece& piece) {
  auto& dialog = program.show<pieces::Form19>();
  dialog.setCaption(pieces::pieceCaption(pieces::kFixedPieceRow, piece.piece));
  dialog.Text1.setText(ui::formatInteger(piece.mainValue));
  dialog.Text2.setText(ui::formatInteger(piece.extraValue));
  dialog.Label33.setCaption(pieces::statWord(piece.mainStat));
  dialog.Label34.setCaption(pieces::statWord(piece.extraStat));
  // Form19's Command35 is enabled, unlike Form5's.
  dialog.Command35.setEnabled(true);
}

}  // namespace tavrinel::board
