// The set-bonus hover over the three set effect icons: the texts of at most two sets whose 3-piece
// bonus is active, in the main window's one hover panel. The texts are display text as the game
// words them, not derived from the bonus table.
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "sheet/form1.h"
#include "sheet/set_bonus_table.h"
#include "sheet/tooltip_panel.h"

namespace tavrinel::sheet {

namespace {

constexpr int kNoSet = -1;

// One block per set in walk order (the set counters without the custom set): the name line and
// every tier line, printed whatever tier the set has reached.
struct SetBonusTextBlock {
  int counter;
  std::string_view name;
  std::array<std::string_view, 4> lines;  // an empty line ends the block
};

// clang-format off
constexpr std::array<SetBonusTextBlock, 7> kSetBonusText{{
    {0, "잃어버린 영린족 보패", {"3세트 효과 : 명중 39 증가", "5세트 효과 : 회피119 증가", "8세트 효과 : 관통 167 증가, 막기 71 증가", ""}},
    {1, "바다뱀 보패", {"3세트 효과 : 맹독아귀 울부짖기 저항", "3세트 효과 : 명중 50 증가", "5세트 효과 : 회피152 증가", "8세트 효과 : 관통 213 증가, 막기 91 증가"}},
    {3, "대수월 대영웅 보패", {"3세트 효과 : 명중 39 증가", "5세트 효과 : 치명타방어 119 증가", "8세트 효과 : 최대생명력 1670 증가, 방어 71 증가", ""}},
    {4, "홍돈 방어보패", {"3세트 효과 : 치명 31 증가", "5세트 효과 : 생명 950 증가", "8세트 효과 : 명중 134 증가, 막기 57 증가", ""}},
    {5, "낙원 회피보패", {"3세트 효과 : 명중 33 증가", "5세트 효과 : 회피 101 증가", "8세트 효과 : 치명 142 증가, 막기 61 증가", ""}},
    {6, "여왕 치명보패", {"3세트 효과 : 회피 31 증가", "5세트 효과 : 명중 95 증가", "8세트 효과 : 방어 134 증가, 막기 57 증가", ""}},
    {7, "핏빛 상어항 보패", {"3세트 효과 : 맹독아귀 울부짖기 저항", "3세트 효과 : 명중 70 증가", "5세트 효과 : 회피 212 증가", "8세트 효과 : 관통 297 증가, 막기 127 증가"}},
}};
// clang-format on

// Lines that read differently when their set is shown second.
struct SecondPlaceLine {
  int counter;
  int line;  // index into the block's tier lines
  std::string_view text;
};

constexpr std::array<SecondPlaceLine, 1> kSecondPlaceLines{{
    {1, 2, "5세트 효과 : 회피 152 증가"},
}};

// Panel size per pair of sets shown, in twips; kNoSet as the second set for a set shown alone.
struct SetBonusPanelSize {
  int first;
  int second;
  int height;
  int width;
};

// clang-format off
constexpr std::array<SetBonusPanelSize, 28> kSetBonusPanelSizes{{
    {0, 1,      1880, 3650},
    {0, 3,      1730, 4200},
    {0, 4,      1730, 3650},
    {0, 5,      1730, 3650},
    {0, 6,      1730, 3650},
    {0, 7,      1880, 3650},
    {0, kNoSet, 930,  3600},
    {1, 3,      1880, 4200},
    {1, 4,      1880, 3650},
    {1, 5,      1880, 3650},
    {1, 6,      1880, 3650},
    {1, 7,      2150, 3650},
    {1, kNoSet, 1050, 3600},
    {3, 4,      1730, 4200},
    {3, 5,      1730, 4200},
    {3, 6,      1730, 4200},
    {3, 7,      1880, 3650},
    {3, kNoSet, 930,  4200},
    {4, 5,      1730, 3650},
    {4, 6,      1730, 3650},
    {4, 7,      1880, 3650},
    {4, kNoSet, 930,  3600},
    {5, 6,      1730, 3650},
    {5, 7,      1880, 3650},
    {5, kNoSet, 930,  3600},
    {6, 7,      1880, 3600},
    {6, kNoSet, 930,  3600},
    {7, kNoSet, 1120, 3600},
}};
// clang-format on

// The panel's corner inside the main window's client area.
constexpr int kPanelLeft = 1100;
constexpr int kPanelTop = 2400;

// Index into kSetBonusText of the first set after `from` whose 3-piece bonus is active.
std::optional<std::size_t> nextActiveSet(const state::Module1& s, std::size_t from) {
  for (std::size_t i = from; i < kSetBonusText.size(); ++i)
    if (s.SetBonusActive[kSetBonusText[i].counter][TierThree]) return i;
  return std::nullopt;
}

std::string_view tierLine(const SetBonusTextBlock& block, std::size_t line, bool second) {
  if (second)
    for (const SecondPlaceLine& row : kSecondPlaceLines)
      if (row.counter == block.counter && static_cast<std::size_t>(row.line) == line) return row.text;
  return block.lines[line];
}

void appendBlock(std::string& text, const SetBonusTextBlock& block, bool second) {
  constexpr std::string_view kFirstIndent = "     ";
  constexpr std::string_view kIndent = "      ";
  if (second) text += "\r\n";
  text += second ? kIndent : kFirstIndent;
  text += block.name;
  for (std::size_t i = 0; i < block.lines.size() && !block.lines[i].empty(); ++i) {
    text += "\r\n";
    text += kIndent;
    text += tierLine(block, i, second);
  }
}

const SetBonusPanelSize* findPanelSize(int first, int second) {
  for (const SetBonusPanelSize& row : kSetBonusPanelSizes)
    if (row.first == first && row.second == second) return &row;
  return nullptr;
}

}  // namespace

void Form1::ShowSetBonusTooltip() {
  state::Module1& s = state();
  if (s.SetHoverFlag) return;
  // Raised before the search, so a hover that finds no set also waits for the background.
  s.SetHoverFlag = true;

  const std::optional<std::size_t> first = nextActiveSet(s, 0);
  if (!first) return;
  const std::optional<std::size_t> second = nextActiveSet(s, *first + 1);

  const SetBonusTextBlock& firstBlock = kSetBonusText[*first];
  const int secondCounter = second ? kSetBonusText[*second].counter : kNoSet;
  const SetBonusPanelSize* size = findPanelSize(firstBlock.counter, secondCounter);
  if (!size) return;

  std::string text;
  appendBlock(text, firstBlock, false);
  if (second) appendBlock(text, kSetBonusText[*second], true);

  ShowTooltipPanel(*this, {ui::Align::Left, size->height, size->width, kPanelLeft, kPanelTop, text});
}

}  // namespace tavrinel::sheet
