// The main window's five accessory slots: a click empties a filled slot or opens the accessory
// dialog for an empty one, with the preview pictures and frame layout of the slot.
#include <array>
#include <cstddef>
#include <string_view>

#include "accessories/accessory_dialog.h"
#include "accessories/accessory_pictures.h"
#include "accessories/unequip_accessory.h"
#include "sheet/form1.h"

namespace tavrinel::accessories {

namespace {

// The columns of the preview table: the earring and ring slots, and the necklace by job.
enum PreviewColumn : std::size_t { Earring, Ring, NecklaceGigong, NecklaceJob, NecklaceOther };

// What an opening loads into one preset picture per column: a picture, "" to clear it, or nullptr
// to leave the design picture.
struct Preview {
  int image;  // Form10's Image1 .. Image10
  std::array<const char*, 5> pictures;
};

// clang-format off
constexpr std::array<Preview, 10> kPreviews{{
    {1, {"\\image\\낙원귀걸이.jpg", "\\image\\ring.jpg", "\\image\\염화목걸이.jpg", "\\image\\바다뱀목걸이.jpg", "\\image\\상어목걸이1.jpg"}},
    {2, {"\\image\\대수월귀걸이.jpg", "\\image\\ring.jpg", "\\image\\바다뱀목걸이.jpg", "\\image\\상어목걸이1.jpg", ""}},
    {3, {"\\image\\바다뱀귀걸이.jpg", "\\image\\ring.jpg", "\\image\\바다뱀목걸이.jpg", "", ""}},
    {8, {nullptr, "\\image\\상어반지.jpg", "\\image\\상어목걸이2.jpg", "", ""}},
    {9, {"", "", "\\image\\상어목걸이1.jpg", "", ""}},
    {6, {"\\image\\낙원귀걸이.jpg", "\\image\\ring.jpg", "\\image\\투전목걸이.jpg", "\\image\\투전목걸이.jpg", "\\image\\투전목걸이.jpg"}},
    {5, {"\\image\\대수월귀걸이.jpg", "\\image\\ring.jpg", "\\image\\법기목걸이.jpg", "\\image\\법기목걸이.jpg", "\\image\\법기목걸이.jpg"}},
    {4, {"\\image\\바다뱀귀걸이.jpg", "\\image\\ring.jpg", "\\image\\여왕목걸이.jpg", "\\image\\여왕목걸이.jpg", "\\image\\여왕목걸이.jpg"}},
    {10, {nullptr, "\\image\\상어반지.jpg", "", "", ""}},
    {7, {nullptr, "\\image\\5급반지.jpg", "\\image\\4급목걸이.jpg", "\\image\\4급목걸이.jpg", "\\image\\4급목걸이.jpg"}},
}};
// clang-format on

// The frames of a slot type: "해골" and "수호" rows, and whether the "세력" row shows.
struct FrameLayout {
  SlotType type;
  int skullTop;  // Frame3, inside Frame2
  int guardTop;  // Frame4, on the dialog
  bool factionShown;
  std::string_view skullCaption;
  std::string_view guardCaption;
};

constexpr std::array<FrameLayout, 3> kFrameLayouts{{
    {SlotType::Earring, 720, 2640, false, "해골", "수호"},
    {SlotType::Ring, 360, 1800, true, "해골", "수호"},
    {SlotType::Necklace, 360, 1800, true, "영웅 목걸이", "최상급 목걸이"},
}};

PreviewColumn previewColumn(SlotType type, std::string_view job) {
  if (type == SlotType::Earring) return Earring;
  if (type == SlotType::Ring) return Ring;
  if (job == "기공사") return NecklaceGigong;
  if (job == "권사" || job == "역사" || job == "암살자" || job == "소환사") return NecklaceJob;
  return NecklaceOther;
}

void applyLayout(Form10& dialog, SlotType type, std::string_view job) {
  const PreviewColumn column = previewColumn(type, job);
  for (const Preview& preview : kPreviews) {
    const char* picture = preview.pictures[column];
    if (picture) dialog.presetPicture(preview.image).image->loadPicture(picture);
  }
  for (const FrameLayout& layout : kFrameLayouts) {
    if (layout.type != type) continue;
    dialog.Frame3.setTop(layout.skullTop);
    dialog.Frame3.setCaption(layout.skullCaption);
    dialog.Frame4.setTop(layout.guardTop);
    dialog.Frame4.setCaption(layout.guardCaption);
    dialog.Frame5.setVisible(layout.factionShown);
  }
}

}  // namespace

void OpenAccessoryDialog(sheet::Form1& window, int slot) {
  ui::Program& program = window.program();
  auto& dialog = program.show<Form10>(&window);
  dialog.setCaption(state::kAccessorySlotNames[static_cast<std::size_t>(slot)]);
  // Every opening starts from the design layout, so that a dialog re-targeted from another slot
  // shows exactly what a first opening shows; the boxes keep their text.
  dialog.RestoreDesignLayout();
  applyLayout(dialog, slotTypeOf(slot), window.Combo1.text());
}

}  // namespace tavrinel::accessories

namespace tavrinel::sheet {

void Form1::wireAccessories() {
  Image13.onClick = [this] { AccessorySlotClick(0); };
  Image14.onClick = [this] { AccessorySlotClick(1); };
  Image15.onClick = [this] { AccessorySlotClick(2); };
  Image16.onClick = [this] { AccessorySlotClick(3); };
  Image17.onClick = [this] { AccessorySlotClick(4); };
}

void Form1::AccessorySlotClick(int slot) {
  if (slot < 0 || slot >= state::kAccessorySlots) return;
  if (state().AccessoryEquipped[static_cast<std::size_t>(slot)]) {
    accessories::UnequipAccessory(program(), slot);
    return;
  }
  accessories::OpenAccessoryDialog(*this, slot);
}

}  // namespace tavrinel::sheet
