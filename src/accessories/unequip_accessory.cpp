/*
 * Takes one accessory off. It zeroes the slot's stats, its equipped flag and its picture code in
 * the program state, then clears the slot's picture if the main window is loaded.
 */
#include "accessories/unequip_accessory.h"

#include <cstddef>

#include "sheet/form1.h"

namespace tavrinel::accessories {

ui::Control& slotImage(sheet::Form1& window, int slot) {
  switch (slot) {
    case 0:
      return window.Image13;
    case 1:
      return window.Image14;
    case 2:
      return window.Image15;
    case 3:
      return window.Image16;
    // The default branch covers 4 and any other value, so callers must check the range, as
    // UnequipAccessory does.
    default:
      return window.Image17;
  }
}

void UnequipAccessory(ui::Program& program, int slot) {
  if (slot < 0 || slot >= state::kAccessorySlots) return;
  state::AccessoryState& a = program.state();
  const auto i = static_cast<std::size_t>(slot);
  a.AccessoryStat[i].fill(0);
  a.AccessoryEquipped[i] = false;
  a.AccessoryKind[i] = 0;

  // The state is already changed by this point, whether or not the window exists.
  auto* window = static_cast<sheet::Form1*>(program.loadedForm(sheet::Form1::kName));
  if (!window) return;
  slotImage(*window, slot).clearPicture();
}

}  // namespace tavrinel::accessories
