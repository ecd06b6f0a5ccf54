// The preset pictures' clicks of the accessory dialog.
#include "accessories/accessory_presets.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "accessories/accessory_dialog.h"
#include "accessories/faction_dialog.h"
#include "accessories/preset_rows.h"
#include "accessories/shark_dialog.h"
#include "sheet/form1.h"

namespace tavrinel::accessories {

namespace {
// Earring and ring option dialogs name their slot: "(1)" for 귀걸이1 and 반지1, "(2)" for the others.
std::string optionCaption(const AccessoryPreset& preset, int slot) {
  std::string caption(preset.caption);
  // Necklaces keep the caption as it is, matching the table captions without a suffix. Slots 0
  // (귀걸이1) and 2 (반지1) get "(1)", and every other slot gets "(2)". For example, "세력 반지 옵션 결정" in
  // slot 3 becomes "세력 반지 옵션 결정(2)".
  if (preset.type != SlotType::Necklace) caption += slot == 0 || slot == 2 ? "(1)" : "(2)";
  return caption;
}
}  // namespace

const AccessoryPreset* findAccessoryPreset(SlotType type, int number, std::string_view job) {
  return findPresetRow(AccessoryPresetTable, type, number, job);
}

void Form10::ChooseAccessoryPreset(int number) {
  const int slot = slotOfCaption(caption());
  // A negative slot means the dialog's caption names no slot, so the click does nothing.
  if (slot < 0) return;
  const std::string& job = program().form<sheet::Form1>().Combo1.text();
  const AccessoryPreset* preset = findAccessoryPreset(slotTypeOf(slot), number, job);
  if (!preset) return;

  switch (preset->action) {
    case PresetAction::Fill:
      FillBoxes(preset->values);
      break;
    case PresetAction::OpenShark:
      // Rows with owned false, the 해골 earring and ring, open the dialog with no owner.
      OpenSharkDialog(program(), preset->owned ? this : nullptr, optionCaption(*preset, slot));
      break;
    case PresetAction::OpenFaction:
      OpenFactionDialog(program(), *this, optionCaption(*preset, slot));
      break;
    case PresetAction::CodeOnly:
      break;
  }
  // A code of -1 leaves the slot's code alone; an option dialog writes its own code later, when a
  // choice is made.
  if (preset->code >= 0)
    program().state().AccessoryKind[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(preset->code);
}

}  // namespace tavrinel::accessories
