#pragma once
// The preset sets' bonuses by set counter and tier. Each row is the whole bonus at that tier: a
// higher tier repeats the lower tiers' bonuses. The custom set (counter 2) has no row; its bonus
// comes from what the player typed into the custom set editor.
#include <array>

#include "state/module1.h"

namespace tavrinel::sheet {

// Tier reached by a set counter; None when fewer than three pieces are worn.
enum SetTierIndex : int { TierNone = -1, TierThree = 0, TierFive = 1, TierEight = 2 };

// Tier of a count, tested from the top: exactly 8, above 4, above 2. Counts above 8 fall into the
// 5-piece tier and negative counts into none.
constexpr int setTierOf(int count) {
  if (count == 8) return TierEight;
  if (count > 4) return TierFive;
  if (count > 2) return TierThree;
  return TierNone;
}

inline constexpr int kCustomSetCounter = 2;

struct SetBonusRow {
  int counter;
  int tier;
  // 관통, 명중, 치명, 방어, 막기, 회피, 최대생명력, 치명타방어
  std::array<double, state::kPieceStatKinds> stat;
};

// clang-format off
inline constexpr std::array<SetBonusRow, 21> kSetBonusTable{{
    {0, TierThree, {0,   39,  0,   0,   0,   0,   0,    0}},  // 잃어버린 영린족
    {0, TierFive,  {0,   39,  0,   0,   0,   119, 0,    0}},
    {0, TierEight, {167, 39,  0,   0,   71,  119, 0,    0}},
    {1, TierThree, {0,   50,  0,   0,   0,   0,   0,    0}},  // 바다뱀, both grades
    {1, TierFive,  {0,   50,  0,   0,   0,   152, 0,    0}},
    {1, TierEight, {213, 50,  0,   0,   91,  152, 0,    0}},
    {3, TierThree, {0,   39,  0,   0,   0,   0,   0,    0}},  // 대수월 대영웅
    {3, TierFive,  {0,   39,  0,   0,   0,   0,   0,    0}},
    {3, TierEight, {0,   39,  0,   71,  0,   0,   1670, 0}},
    {4, TierThree, {0,   0,   31,  0,   0,   0,   0,    0}},  // 홍돈
    {4, TierFive,  {0,   0,   31,  0,   0,   0,   950,  0}},
    {4, TierEight, {0,   134, 31,  0,   57,  0,   950,  0}},
    {5, TierThree, {0,   33,  0,   0,   0,   0,   0,    0}},  // 낙원
    {5, TierFive,  {0,   33,  0,   0,   0,   101, 0,    0}},
    {5, TierEight, {0,   33,  142, 0,   61,  101, 0,    0}},
    {6, TierThree, {0,   0,   0,   0,   0,   31,  0,    0}},  // 여왕
    {6, TierFive,  {0,   95,  0,   0,   0,   31,  0,    0}},
    {6, TierEight, {0,   95,  0,   134, 57,  31,  0,    0}},
    {7, TierThree, {0,   70,  0,   0,   0,   0,   0,    0}},  // 핏빛 상어항
    {7, TierFive,  {0,   70,  0,   0,   0,   212, 0,    0}},
    {7, TierEight, {297, 70,  0,   0,   127, 212, 0,    0}},
}};
// clang-format on

// The preset row of a counter at a tier, nullptr for the custom set or no tier.
constexpr const SetBonusRow* findSetBonusRow(int counter, int tier) {
  for (const SetBonusRow& row : kSetBonusTable)
    if (row.counter == counter && row.tier == tier) return &row;
  return nullptr;
}

}  // namespace tavrinel::sheet
