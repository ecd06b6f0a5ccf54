#include "pieces/equip_piece.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "support/piece_board.h"
#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

using pieces::PieceStats;

class EquipPieceTest : public ::testing::Test {
 protected:
  void wear(int row, int slot, std::int16_t maximum, const PieceStats& stats) {
    pieces::EquipPiece(d.program(), row, slot, maximum, stats);
  }
  std::array<std::int16_t, 8> counters() { return d.state().SetPieceCount; }

  test::TempFolder folder;
  Driver d{folder.path()};
};

TEST_F(EquipPieceTest, WearingReleasesThePieceThatHeldTheSlot) {
  struct Case {
    const char* name;
    int previousRow;  // -1: the slot is empty
    int row;
    std::array<std::int16_t, 8> countersAfter;
    const char* picture;
  };
  const Case cases[] = {
      {"into an empty slot", -1, 5, {0, 0, 0, 0, 1, 0, 0, 0}, "\\image\\홍돈-5.gif"},
      {"홍돈 over 여왕", 7, 5, {0, 0, 0, 0, 1, 0, 0, 0}, "\\image\\홍돈-5.gif"},
      {"최상급 over 영웅, one shared counter", 2, 1, {0, 1, 0, 0, 0, 0, 0, 0}, "\\image\\pohwaran-5.gif"},
      {"preset over a custom piece", 3, 0, {1, 0, 0, 0, 0, 0, 0, 0}, "\\image\\lost-5.gif"},
      {"대수월 over 핏빛", 8, 4, {0, 0, 0, 1, 0, 0, 0, 0}, "\\image\\대수월-5.gif"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder caseFolder;
    Driver fresh{caseFolder.path()};
    auto& s = fresh.state();
    if (c.previousRow >= 0) {
      pieces::EquipPiece(fresh.program(), c.previousRow, 5, 99, {0, 0, 0, 0, 0, 0, 0, 12});
      for (auto& kind : s.PieceSynth) kind[5] = 7;  // a synthesis, 대응 included
    }
    pieces::EquipPiece(fresh.program(), c.row, 5, 76, {0, 20, 0, 118, 0, 0, 0, 0});

    EXPECT_EQ(s.SetPieceCount, c.countersAfter);
    for (int row = 0; row < 9; ++row) EXPECT_EQ(static_cast<bool>(s.SetPieceEquipped[row][5]), row == c.row) << row;
    EXPECT_EQ(s.PieceStat[5], (PieceStats{0, 20, 0, 118, 0, 0, 0, 0}));
    EXPECT_EQ(s.PieceSynthMax[5], 76);
    for (const auto& kind : s.PieceSynth) EXPECT_EQ(kind[5], 0);
    EXPECT_EQ(fresh.picture("Form1", "Image5"), c.picture);
    for (int slot : {1, 2, 3, 4, 6, 7, 8}) EXPECT_EQ(fresh.picture("Form1", test::layer(slot)), "");
  }
}

// A piece that already holds its slot (its dialog stood open while the saved state was reloaded)
// must not be counted a second time.
TEST_F(EquipPieceTest, APieceAlreadyInItsSlotIsCountedOnce) {
  test::clickPiece(d, 2, 3, 3);  // 홍돈 방어보패 3번
  d.pick("Form5", "List1", 0);
  d.click("Form5", "Option1");
  d.pick("Form5", "List2", 0);
  d.advance(20);

  wear(5, 3, 68, {0, 14, 0, 72, 0, 0, 0, 0});  // the same piece arrives by another road
  ASSERT_EQ(counters()[4], 1);
  d.click("Form5", "Command35");

  EXPECT_EQ(counters()[4], 1);
  EXPECT_TRUE(d.state().SetPieceEquipped[5][3]);
  EXPECT_EQ(d.state().PieceStat[3], (PieceStats{0, 18, 0, 104, 0, 0, 0, 0}));
  d.click("Form1", "Command14");  // the board takes it off again
  EXPECT_EQ(counters()[4], 0);
  d.advance(100);
  EXPECT_FALSE(d.state().SetPresent[4]);
}

// Should a slot ever be marked worn by two sets, wearing a piece there releases both.
TEST_F(EquipPieceTest, EveryOtherSetInTheSlotIsReleased) {
  auto& s = d.state();
  s.SetPieceEquipped[5][4] = true;
  s.SetPieceEquipped[7][4] = true;
  s.SetPieceCount[4] = 1;
  s.SetPieceCount[6] = 1;

  wear(8, 4, 131, {0, 0, 0, 183, 84, 0, 0, 0});

  EXPECT_FALSE(s.SetPieceEquipped[5][4]);
  EXPECT_FALSE(s.SetPieceEquipped[7][4]);
  EXPECT_TRUE(s.SetPieceEquipped[8][4]);
  EXPECT_EQ(counters(), (std::array<std::int16_t, 8>{0, 0, 0, 0, 0, 0, 0, 1}));
}

}  // namespace
}  // namespace tavrinel
