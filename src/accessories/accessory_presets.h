#pragma once
// The accessory dialog's presets: what a click on each preset picture puts into the dialog, by
// slot type, picture and, for some necklace pictures, the job.
#include <array>
#include <string_view>

#include "accessories/accessory_pictures.h"
#include "state/module1.h"

namespace tavrinel::accessories {

enum class PresetAction {
  Fill,         // the eleven boxes and the slot's code
  OpenShark,    // the shark harbour option dialog (Form21)
  OpenFaction,  // the faction option dialog (Form20)
  CodeOnly,     // the slot's code alone
};

using AccessoryValues = std::array<double, state::kAccessoryStatKinds>;

struct AccessoryPreset {
  SlotType type;
  int image;              // Form10's Image1 .. Image10
  std::string_view job;   // empty: any job, or a text that no other row of the picture names
  std::string_view name;  // the name the preset's hover text gives it
  PresetAction action;
  AccessoryValues values;  // Fill: in AccessoryStatKind order
  int code;                // the slot's AccessoryKind written by the click, -1 for none
  // Open: the option dialog's caption; earrings and rings add "(1)" or "(2)" for their slot.
  std::string_view caption;
  bool owned;  // Open: the option dialog is owned by the accessory dialog
};

namespace preset {
constexpr AccessoryPreset fill(SlotType type, int image, std::string_view job, std::string_view name,
                               AccessoryValues values, int code) {
  return {type, image, job, name, PresetAction::Fill, values, code, {}, false};
}
constexpr AccessoryPreset shark(SlotType type, int image, std::string_view job, std::string_view name,
                                std::string_view caption, bool owned, int code) {
  return {type, image, job, name, PresetAction::OpenShark, {}, code, caption, owned};
}
constexpr AccessoryPreset faction(SlotType type, std::string_view name, std::string_view caption) {
  return {type, 7, {}, name, PresetAction::OpenFaction, {}, -1, caption, true};
}
constexpr AccessoryPreset codeOnly(SlotType type, int image, int code) {
  return {type, image, {}, {}, PresetAction::CodeOnly, {}, code, {}, false};
}
}  // namespace preset

// A picture with no row for the slot type and job does nothing.
// clang-format off
inline constexpr std::array<AccessoryPreset, 36> AccessoryPresetTable{{
    //                     picture, job,  name                          공격력 치피  관통 명중 치명 방어 막기 회피 추피 생명 치방  code
    preset::fill(SlotType::Earring, 1, {}, "낙원대성 해골 귀걸이",      {5, 10.8, 0, 0, 0, 0, 0, 0, 0, 589, 0}, 1),
    preset::fill(SlotType::Earring, 2, {}, "수월평원 대영웅 귀걸이",    {4, 0, 72, 0, 59, 0, 0, 0, 0, 589, 0}, 2),
    preset::fill(SlotType::Earring, 3, {}, "바다뱀 해골 귀걸이",        {6, 12.6, 0, 0, 70, 0, 0, 0, 0, 0, 0}, 3),
    preset::fill(SlotType::Earring, 6, {}, "낙원대성 수호 귀걸이",      {4, 0, 0, 0, 0, 0, 0, 0, 0, 589, 0}, 1),
    preset::fill(SlotType::Earring, 5, {}, "수월평원 대영웅 귀걸이",    {5, 10.8, 0, 0, 0, 59, 0, 0, 0, 719, 0}, 2),
    preset::fill(SlotType::Earring, 4, {}, "바다뱀 수호 귀걸이",        {5, 0, 0, 0, 0, 85, 0, 0, 0, 696, 0}, 3),
    preset::shark(SlotType::Earring, 8, {}, "핏빛 상어항 해골 귀걸이", "핏빛 상어항 해골 귀걸이 옵션 결정", false, 4),
    preset::shark(SlotType::Earring, 10, {}, "핏빛 상어항 수호 귀걸이", "핏빛 상어항 수호 귀걸이 옵션 결정", true, 4),

    preset::fill(SlotType::Ring, 1, {}, "청풍녹풍 해골 반지",           {4, 13.2, 0, 0, 0, 0, 0, 0, 0, 589, 0}, 1),
    preset::fill(SlotType::Ring, 2, {}, "수월평원 대영웅 반지",         {4, 0, 0, 0, 72, 0, 0, 0, 4, 0, 0}, 1),
    preset::fill(SlotType::Ring, 3, {}, "바다뱀 해골 반지",             {6, 12.6, 0, 0, 70, 0, 0, 0, 5, 0, 0}, 1),
    preset::fill(SlotType::Ring, 6, {}, "홍돈 수호 반지",               {0, 0, 0, 0, 0, 72, 0, 0, 0, 589, 0}, 1),
    preset::fill(SlotType::Ring, 5, {}, "수월평원 대영웅 반지",         {0, 0, 0, 0, 0, 59, 0, 0, 0, 719, 0}, 1),
    preset::fill(SlotType::Ring, 4, {}, "바다뱀 수호 반지",             {5, 0, 0, 0, 0, 85, 0, 0, 5, 0, 0}, 1),
    preset::shark(SlotType::Ring, 8, {}, "핏빛 상어항 해골 반지", "핏빛 상어항 해골 반지 옵션 결정", false, -1),
    preset::shark(SlotType::Ring, 10, {}, "핏빛 상어항 수호 반지", "핏빛 상어항 수호 반지 옵션 결정", true, -1),
    preset::faction(SlotType::Ring, "장군의 반지(5급)", "세력 반지 옵션 결정"),

    preset::fill(SlotType::Necklace, 1, "권사", "통찰의 목걸이",        {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2),
    preset::fill(SlotType::Necklace, 1, "기공사", "불꽃의 목걸이",      {0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1),
    preset::fill(SlotType::Necklace, 1, "암살자", "화약의 목걸이",      {0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2),
    preset::fill(SlotType::Necklace, 1, "역사", "변심의 목걸이",        {0, 0, 0, 0, 0, 0, 0, 0, 0, 3000, 0}, 2),
    preset::fill(SlotType::Necklace, 1, "소환사", "승리의 목걸이",      {0, 0, 0, 0, 0, 0, 0, 0, 0, 3000, 0}, 2),
    preset::fill(SlotType::Necklace, 2, "기공사", "관통의 목걸이",      {20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 2),
    preset::fill(SlotType::Necklace, 3, "기공사", "파괴의 목걸이",      {0, 0, 0, 0, 350, 0, 0, 0, 0, 0, 0}, 2),
    preset::fill(SlotType::Necklace, 8, "기공사", "석양의 목걸이",      {0, 0, 170, 170, 170, 0, 0, 0, 0, 0, 0}, 7),
    preset::fill(SlotType::Necklace, 4, {}, "여왕 해골 목걸이",         {4, 13.2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 5),
    preset::fill(SlotType::Necklace, 5, {}, "법기부대 목걸이",          {4, 12.1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4),
    preset::fill(SlotType::Necklace, 6, {}, "투전 목걸이",              {3, 13.2, 0, 0, 0, 0, 39, 0, 5, 3, 0}, 3),
    preset::shark(SlotType::Necklace, 1, "검사", "핏빛 상어항 해골 목걸이", "핏빛 상어항 목걸이 옵션 결정", true, 7),
    preset::codeOnly(SlotType::Necklace, 3, 2),
    preset::faction(SlotType::Necklace, "장군의 목걸이(4급)", "세력 목걸이 옵션 결정"),
    preset::shark(SlotType::Necklace, 2, "권사", "핏빛 상어항 해골 목걸이", "핏빛 상어항 목걸이 옵션 결정", true, 2),
    preset::shark(SlotType::Necklace, 2, "암살자", "핏빛 상어항 해골 목걸이", "핏빛 상어항 목걸이 옵션 결정", true, 2),
    preset::shark(SlotType::Necklace, 2, "역사", "핏빛 상어항 해골 목걸이", "핏빛 상어항 목걸이 옵션 결정", true, 2),
    preset::shark(SlotType::Necklace, 2, "소환사", "핏빛 상어항 해골 목걸이", "핏빛 상어항 목걸이 옵션 결정", true, 2),
    preset::shark(SlotType::Necklace, 9, "기공사", "핏빛 상어항 해골 목걸이", "핏빛 상어항 목걸이 옵션 결정", true, 2),
}};
// clang-format on

// The preset of picture `number` (1 .. 10) in a slot of `type` for the job box's text, or nullptr.
const AccessoryPreset* findAccessoryPreset(SlotType type, int number, std::string_view job);

}  // namespace tavrinel::accessories
