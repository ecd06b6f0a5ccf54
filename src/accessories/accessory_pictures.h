#pragma once
// The accessory slots' types and the picture that each accessory code shows in a slot. The
// accessory dialog and the reload of the saved state both turn a slot's code into its picture here.
#include <array>
#include <cstddef>
#include <string_view>

#include "state/module1.h"

namespace tavrinel::accessories {

enum class SlotType { Earring, Ring, Necklace };

// 귀걸이1 and 귀걸이2 are earrings, 반지1 and 반지2 rings, 목걸이 the necklace.
constexpr SlotType slotTypeOf(int slot) {
  if (slot <= 1) return SlotType::Earring;
  if (slot <= 3) return SlotType::Ring;
  return SlotType::Necklace;
}

// The slot named by an accessory dialog caption ("귀걸이1" .. "목걸이"), or -1.
constexpr int slotOfCaption(std::string_view caption) {
  for (int slot = 0; slot < state::kAccessorySlots; ++slot)
    if (caption == state::kAccessorySlotNames[static_cast<std::size_t>(slot)]) return slot;
  return -1;
}

struct AccessoryPicture {
  SlotType type;
  int code;
  std::string_view picture;
};

// Code 0 is both an accessory typed in without a preset and an emptied slot.
inline constexpr std::array<AccessoryPicture, 17> AccessoryPictureTable{{
    {SlotType::Earring, 0, "\\image\\earing.jpg"},
    {SlotType::Earring, 1, "\\image\\낙원귀걸이.jpg"},
    {SlotType::Earring, 2, "\\image\\대수월귀걸이.jpg"},
    {SlotType::Earring, 3, "\\image\\바다뱀귀걸이.jpg"},
    {SlotType::Earring, 4, "\\image\\상어귀걸이.jpg"},
    {SlotType::Ring, 0, "\\image\\ring.jpg"},
    {SlotType::Ring, 1, "\\image\\ring.jpg"},
    {SlotType::Ring, 2, "\\image\\5급반지.jpg"},
    {SlotType::Ring, 3, "\\image\\상어반지.jpg"},
    {SlotType::Necklace, 0, "\\image\\necklace.jpg"},
    {SlotType::Necklace, 1, "\\image\\염화목걸이.jpg"},
    {SlotType::Necklace, 2, "\\image\\바다뱀목걸이.jpg"},
    {SlotType::Necklace, 3, "\\image\\투전목걸이.jpg"},
    {SlotType::Necklace, 4, "\\image\\법기목걸이.jpg"},
    {SlotType::Necklace, 5, "\\image\\여왕목걸이.jpg"},
    {SlotType::Necklace, 6, "\\image\\4급목걸이.jpg"},
    {SlotType::Necklace, 7, "\\image\\상어목걸이1.jpg"},
}};

// The picture path of `code` in accessory slot `slot` (0 .. 4); empty when the slot's type has no
// such code (negative codes included) or the slot does not exist.
constexpr std::string_view accessoryPicture(int slot, int code) {
  if (slot < 0 || slot >= state::kAccessorySlots) return {};
  for (const AccessoryPicture& row : AccessoryPictureTable)
    if (row.type == slotTypeOf(slot) && row.code == code) return row.picture;
  return {};
}

}  // namespace tavrinel::accessories
