/*
 * Maps slot 1..8 to the main window's picture layer Image1..Image8. The window is looked up only
 * among loaded forms, so asking never creates it.
 */
#include "board/piece_layer.h"

#include <array>

#include "sheet/form1.h"

namespace tavrinel::board {

ui::Control* PieceLayer(ui::Program& program, int slot) {
  // The range check comes first; it keeps the index below within the eight entries.
  if (slot < 1 || slot > state::kSlots) return nullptr;
  auto* window = static_cast<sheet::Form1*>(program.loadedForm(sheet::Form1::kName));
  if (!window) return nullptr;
  const std::array<ui::Control*, state::kSlots> layers{&window->Image1, &window->Image2, &window->Image3,
                                                       &window->Image4, &window->Image5, &window->Image6,
                                                       &window->Image7, &window->Image8};
  return layers[static_cast<std::size_t>(slot - 1)];
}

}  // namespace tavrinel::board
