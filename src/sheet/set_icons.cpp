// The three set effect icons. Each case of the rule sets only the icons at its own tier boundary;
// pieces come and go one at a time, so a count passes through every case on its way.
#include <array>
#include <string_view>

#include "sheet/form1.h"
#include "sheet/set_bonus_table.h"

namespace tavrinel::sheet {

namespace {

enum SetIcon : int { IconThree = 0, IconFive = 1, IconEight = 2 };

struct SetIconPictures {
  int icon;
  std::string_view unlit;  // its SetEffectIconState flag is the icon's index
  std::string_view lit;    // its flag is the icon's index + 3
};

constexpr std::array<SetIconPictures, 3> kSetIconPictures{{
    {IconThree, "\\image\\set3.gif", "\\image\\set30.gif"},
    {IconFive, "\\image\\set5.gif", "\\image\\set50.gif"},
    {IconEight, "\\image\\set8.gif", "\\image\\set80.gif"},
}};

constexpr int kLitFlagOffset = 3;

// Whether a counter other than `self` has reached the tier.
bool otherHasTier(const state::Module1& s, int self, int tier) {
  for (int c = 0; c < state::kSetCounters; ++c)
    if (c != self && s.SetBonusActive[c][tier]) return true;
  return false;
}

}  // namespace

void Form1::UpdateSetEffectIcons() {
  state::Module1& s = state();
  const std::array<Control*, 3> icons{&Image10, &Image11, &Image12};

  // The flags remember the last picture put on each icon, so an unchanged board reads no file.
  auto put = [&](int icon, bool lit) {
    const int flag = lit ? icon + kLitFlagOffset : icon;
    const int other = lit ? icon : icon + kLitFlagOffset;
    if (s.SetEffectIconState[flag]) return;
    const SetIconPictures& pictures = kSetIconPictures[icon];
    icons[icon]->loadPicture(lit ? pictures.lit : pictures.unlit);
    s.SetEffectIconState[flag] = true;
    s.SetEffectIconState[other] = false;
  };

  bool anyPresent = false;
  for (const state::Flag present : s.SetPresent) anyPresent = anyPresent || present;
  if (!anyPresent) {
    put(IconThree, false);
    return;
  }

  for (int c = 0; c < state::kSetCounters; ++c) {
    if (!s.SetPresent[c]) continue;
    const int n = s.SetPieceCount[c];
    if (n == 8) {
      put(IconEight, true);
    } else if (n > 4) {
      if (otherHasTier(s, c, TierFive)) continue;
      put(IconFive, true);
      put(IconEight, false);
    } else if (n > 2) {
      // Only another set's five pieces keep the 5-piece icon lit; two sets of three or four
      // pieces must not leave it lit from an earlier tick.
      if (otherHasTier(s, c, TierFive)) continue;
      put(IconThree, true);
      put(IconFive, false);
    } else {
      if (otherHasTier(s, c, TierFive) || otherHasTier(s, c, TierThree)) continue;
      put(IconThree, false);
    }
  }
}

}  // namespace tavrinel::sheet
