#pragma once
// The gems (금강석): their shapes, grades and types, the bonus table, the shape pictures and the
// tooltip's texts. The weapon dialogs' gem step, the gem tooltip and the state file's reload of the
// gem all read these.
#include <array>
#include <string>
#include <string_view>

#include "state/module1.h"

namespace tavrinel::weapon {

enum GemShape : int { Triangle = 0, Square, Pentagon, Hexagon };  // 삼각, 사각, 오각, 육각
inline constexpr int kGemShapes = 4;

enum class GemGrade { Plain, Bright, Blazing };  // "선택 안함", 빛나는, 이글거리는

// GemBonusKind codes.
enum GemBonusKindCode : int {
  GemKindNone = 0,
  GemKindAttack = 1,       // 공격력
  GemKindDefence = 2,      // 방어력
  GemKindEvasion = 3,      // 회피율 (percentage points)
  GemKindExtraDamage = 4,  // 추가 피해
  GemKindBlock = 5,        // 막기 확률 (percentage points)
};
inline constexpr int kGemBonusKinds = 5;

struct GemShapeRow {
  GemShape shape;
  std::string_view item;     // the shape's item in the dialogs' shape list
  std::string_view picture;  // GemShapePicture: the gem image's picture, whatever the grade
};

inline constexpr std::array<GemShapeRow, kGemShapes> GemShapes{{
    {Triangle, "삼각 금강석", "\\image\\삼금.gif"},
    {Square, "사각 금강석", "\\image\\사금.gif"},
    {Pentagon, "오각 금강석", "\\image\\오금.gif"},
    {Hexagon, "육각 금강석", "\\image\\육금.gif"},
}};

// GemType, in the order of GemFlag, with the gem's bonus by GemBonusKind 1..5 (공격력, 방어력,
// 회피율 %, 추가 피해, 막기 확률 %): GemBonusTable.
struct GemTypeRow {
  int type;
  GemGrade grade;
  GemShape shape;
  std::string_view name;  // as the gem tooltip names it
  int tooltipWidth;       // twips
  std::array<double, kGemBonusKinds> bonus;
};

// clang-format off
inline constexpr std::array<GemTypeRow, state::kGemTypes> GemBonusTable{{
    {0, GemGrade::Plain,   Triangle, "삼각금강석",           1600, {4,  40,  3,  4,  5}},
    {1, GemGrade::Plain,   Square,   "사각금강석",           1600, {8,  90,  5,  8,  7}},
    {2, GemGrade::Plain,   Pentagon, "오각금강석",           1600, {15, 200, 7,  15, 9}},
    {3, GemGrade::Plain,   Hexagon,  "육각금강석",           1600, {21, 300, 9,  21, 11}},
    {4, GemGrade::Bright,  Triangle, "빛나는 삼각금강석",    2000, {7,  80,  4,  7,  6}},
    {5, GemGrade::Bright,  Square,   "빛나는 사각금강석",    2000, {14, 180, 6,  14, 8}},
    {6, GemGrade::Bright,  Pentagon, "빛나는 오각금강석",    2000, {19, 280, 8,  19, 10}},
    {7, GemGrade::Bright,  Hexagon,  "빛나는 육각금강석",    2000, {28, 470, 10, 28, 12}},
    {8, GemGrade::Blazing, Pentagon, "이글거리는 오각금강석", 2290, {25, 400, 9,  25, 11}},
    {9, GemGrade::Blazing, Hexagon,  "이글거리는 육각금강석", 2290, {35, 600, 12, 35, 13}},
}};
// clang-format on

// The order in which the gem tooltip looks for the worn gem: shape by shape, plain before 빛나는
// before 이글거리는 (also the order of the gem lines in the state file).
inline constexpr std::array<int, state::kGemTypes> kGemTooltipOrder{0, 4, 1, 5, 2, 6, 8, 3, 7, 9};

// The gem of a grade and shape, nullptr for 이글거리는 삼각 and 사각, which do not exist.
constexpr const GemTypeRow* findGem(GemGrade grade, GemShape shape) {
  for (const GemTypeRow& row : GemBonusTable)
    if (row.grade == grade && row.shape == shape) return &row;
  return nullptr;
}

constexpr bool isGemBonusKind(int kind) {
  return kind >= GemKindAttack && kind <= GemKindBlock;
}

// The GemBonus slot that a kind fills; kinds 4 and 5 swap places (추가 피해 is slot 4, 막기 확률
// slot 3). -1 for a value that is no kind.
constexpr int gemBonusSlot(int kind) {
  switch (kind) {
    case GemKindAttack:
      return state::GemAttack;
    case GemKindDefence:
      return state::GemDefence;
    case GemKindEvasion:
      return state::GemEvasionRate;
    case GemKindExtraDamage:
      return state::GemExtraDamage;
    case GemKindBlock:
      return state::GemBlockRate;
    default:
      return -1;
  }
}

// GemBonusTable[type][kind]; 0 for a type or kind outside the table.
constexpr double gemBonusValue(int type, int kind) {
  if (type < 0 || type >= state::kGemTypes || !isGemBonusKind(kind)) return 0;
  return GemBonusTable[static_cast<std::size_t>(type)].bonus[static_cast<std::size_t>(kind - 1)];
}

// The tooltip's bonus line, such as "공격력 4 증가" or "막기 확률 12% 증가"; empty for a type or
// kind outside the table.
std::string gemBonusLine(int type, int kind);

}  // namespace tavrinel::weapon
