// Set presence and set bonuses, recomputed from the piece counts on every tick: the writers of the
// counts change only the counts and leave the rest to these timers.
#include <cstdint>

#include "sheet/form1.h"
#include "sheet/set_bonus_table.h"

namespace tavrinel::sheet {

namespace {

using StatRow = std::array<double, state::kPieceStatKinds>;

// The custom set's whole bonus at a tier: what each tier up to it adds. Summed in 32 bits so three
// 16-bit tiers cannot wrap.
StatRow customSetBonus(const state::Module1& s, int tier) {
  StatRow row{};
  for (int k = 0; k < state::kPieceStatKinds; ++k) {
    std::int32_t sum = 0;
    for (int t = 0; t <= tier; ++t) sum += s.CustomSetBonus[t][k];
    row[k] = sum;
  }
  return row;
}

StatRow setBonusOf(const state::Module1& s, int counter, int tier) {
  if (tier == TierNone) return {};
  if (counter == kCustomSetCounter) return customSetBonus(s, tier);
  const SetBonusRow* row = findSetBonusRow(counter, tier);
  return row ? row->stat : StatRow{};
}

}  // namespace

void Form1::wireSetBonus() {
  Timer3.onTimer = [this] { UpdateSetPresent(); };
  Timer4.onTimer = [this] { UpdateSetBonus(); };
  Timer5.onTimer = [this] { UpdateSetEffectIcons(); };
  for (Control* icon : {&Image10, &Image11, &Image12})
    icon->onMouseMove = [this](const ui::MouseArgs&) { ShowSetBonusTooltip(); };
}

void Form1::UpdateSetPresent() {
  state::Module1& s = state();
  for (int c = 0; c < state::kSetCounters; ++c) s.SetPresent[c] = s.SetPieceCount[c] > 0;
}

void Form1::UpdateSetBonus() {
  state::Module1& s = state();
  for (int c = 0; c < state::kSetCounters; ++c) {
    const int tier = setTierOf(s.SetPieceCount[c]);
    s.SetBonusStat[c] = setBonusOf(s, c, tier);
    for (int t = 0; t < state::kSetTiers; ++t) s.SetBonusActive[c][t] = t <= tier;
  }
}

}  // namespace tavrinel::sheet
