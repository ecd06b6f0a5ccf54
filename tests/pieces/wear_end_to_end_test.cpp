// One road per set, from the board to the stat sheet: three pieces chosen and confirmed in their
// dialogs, then the sheet's bonus column after the main window's timers have run.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "pieces/preset_cases.h"
#include "support/piece_board.h"
#include "support/temp_folder.h"
#include "ui/driver.h"
#include "ui/numtext.h"

namespace tavrinel {
namespace {

// The bonus labels of the stat rows 명중, 치명, 방어, 막기, 회피 and 생명력, by stat index.
struct BonusLabel {
  int stat;
  const char* label;
};
constexpr std::array<BonusLabel, 6> kBonusLabels{{
    {1, "Label38"},
    {2, "Label39"},
    {3, "Label3"},
    {4, "Label13"},
    {5, "Label43"},
    {6, "Label50"},
}};

struct SetRoad {
  const char* name;
  int page;
  int band;
  int threePieceStat;  // what the 3-piece bonus adds
  int threePieceBonus;
};

constexpr std::array<SetRoad, 8> kRoads{{
    {"핏빛 상어항 보패", 1, 1, 1, 70},
    {"바다뱀 보패(영웅)", 1, 2, 1, 50},
    {"바다뱀 보패(최상급)", 1, 3, 1, 50},
    {"잃어버린 영린족 보패", 1, 4, 1, 39},
    {"여왕 치명보패", 2, 1, 5, 31},
    {"낙원 회피보패", 2, 2, 1, 33},
    {"홍돈 방어보패", 2, 3, 2, 31},
    {"대수월 대영웅 보패", 2, 4, 1, 39},
}};

const test::PresetCase* presetCase(int page, int band, int piece) {
  for (const test::PresetCase& c : test::kPresetCases)
    if (c.page == page && c.band == band && c.piece == piece) return &c;
  return nullptr;
}

TEST(WearEndToEnd, ThreePiecesOfEachSetReachTheStatSheet) {
  for (const SetRoad& road : kRoads) {
    SCOPED_TRACE(road.name);
    test::TempFolder folder;
    Driver d{folder.path()};
    std::array<double, 8> expected{};
    // Piece 1 with its highest main value and extra option 1, piece 2 with its lowest values and
    // option 3, piece 3 with its middle main value and option 2.
    const int choices[3][3] = {{0, 0, 0}, {2, 2, 1}, {1, 1, 0}};
    for (int piece = 1; piece <= 3; ++piece) {
      const auto [mainIndex, option, valueIndex] = choices[piece - 1];
      test::clickPiece(d, road.page, road.band, piece);
      if (const test::PresetCase* c = presetCase(road.page, road.band, piece)) {
        d.pick("Form5", "List1", mainIndex);
        d.click("Form5", ("Option" + std::to_string(option + 1)).c_str());
        d.pick("Form5", ("List" + std::to_string(option + 2)).c_str(), valueIndex);
        d.advance(20);
        d.click("Form5", "Command35");
        expected[test::statIndex(c->words[0])] += ui::leadingNumber(c->main[mainIndex]);
        expected[test::statIndex(c->words[option + 1])] += ui::leadingNumber(c->extra[option][valueIndex]);
      } else {
        const test::FixedCase& f = test::kFixedCases[piece - 1];
        d.click("Form19", "Command35");
        expected[test::statIndex(f.mainWord)] += ui::leadingNumber(f.mainValue);
        expected[test::statIndex(f.extraWord)] += ui::leadingNumber(f.extraValue);
      }
    }
    expected[road.threePieceStat] += road.threePieceBonus;
    d.advance(100);
    for (const BonusLabel& b : kBonusLabels)
      EXPECT_EQ(d.caption("Form1", b.label), ui::formatNumber(expected[b.stat])) << b.label;
    EXPECT_EQ(d.picture("Form1", "Image10"), "\\image\\set30.gif");
    EXPECT_EQ(d.picture("Form1", "Image11"), "\\image\\set5.gif");
  }
}

}  // namespace
}  // namespace tavrinel
