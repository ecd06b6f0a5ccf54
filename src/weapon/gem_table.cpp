#include "weapon/gem_table.h"

#include "ui/numtext.h"

namespace tavrinel::weapon {

namespace {
// The tooltip's word of each kind 1..5; 추가피해 is written without a space here.
constexpr std::array<std::string_view, kGemBonusKinds> kGemKindWords{"공격력", "방어력", "회피율", "추가피해",
                                                                     "막기 확률"};
}  // namespace

std::string gemBonusLine(int type, int kind) {
  if (type < 0 || type >= state::kGemTypes || !isGemBonusKind(kind)) return {};
  std::string line(kGemKindWords[static_cast<std::size_t>(kind - 1)]);
  line += ' ';
  line += ui::formatNumber(gemBonusValue(type, kind));
  if (kind == GemKindEvasion || kind == GemKindBlock) line += '%';
  line += " 증가";
  return line;
}

}  // namespace tavrinel::weapon
