// The preset pictures' hover panels of the accessory dialog.
#include "accessories/accessory_hover.h"

#include <cstddef>
#include <string>

#include "accessories/accessory_dialog.h"
#include "accessories/preset_rows.h"
#include "sheet/form1.h"
#include "sheet/tooltip_panel.h"

namespace tavrinel::accessories {

// Fills and shows the picture's panel once per entry: the picture's flag stops it until another
// picture's hover or a hiding handler clears it.
void Form10::ShowAccessoryHover(int number) {
  const PresetPicture picture = presetPicture(number);
  auto& flags = program().state().AccessoryHoverFlag;
  if (flags[static_cast<std::size_t>(picture.flag)]) return;

  const int width = AccessoryHoverWidth[static_cast<std::size_t>(picture.number - 1)];
  const int slot = slotOfCaption(caption());
  const AccessoryHover* row = nullptr;
  if (slot >= 0) {
    const std::string& job = program().form<sheet::Form1>().Combo1.text();
    row = findPresetRow(AccessoryHoverTable, slotTypeOf(slot), picture.number, job);
  }
  // The panel stands in the picture's frame, placed from the frame's own place in its container.
  const int left = row ? picture.frame->left() + row->dx : 0;
  const int top = row ? picture.frame->top() + row->dy : 0;
  if (row && !row->text.empty()) {
    sheet::ShowTooltipPanel(*picture.panel, *picture.label,
                            {ui::Align::Center, row->height, width, left, top, row->text});
  } else {
    picture.label->setAlignment(ui::Align::Center);
    picture.panel->setWidth(width);
    picture.label->setWidth(width);
    if (row) picture.panel->move(left, top);
  }

  flags.fill(false);
  flags[static_cast<std::size_t>(picture.flag)] = true;
}

}  // namespace tavrinel::accessories
