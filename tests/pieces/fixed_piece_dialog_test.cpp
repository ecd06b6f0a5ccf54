/*
 * Checks the fixed-value dialog Form19, which a button in band 4 of page 2 opens through a Driver
 * running in a fresh temporary folder. The dialog shows the two values from the case table and
 * enables Command35 at once. On confirm it stores those table values, not what was typed, in
 * PieceStat, marks the piece in set row kRow, raises counter kCounter and sets the synthesis
 * maximum and board picture. Other tests cover retargeting the open dialog from another button,
 * cancel, an unknown caption, all eight pieces reaching every bonus tier, and hover clean-up.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "pieces/preset_cases.h"
#include "support/piece_board.h"
#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

using test::clickPiece;
using test::FixedCase;
using test::kFixedCases;
using test::layer;

constexpr int kRow = 4;      // 대수월 대영웅 보패
constexpr int kCounter = 3;  // its set counter

// Each piece opens with its two fixed values and "확인" enabled, and wears the table's values even
// when the boxes were typed over.
TEST(FixedPieceDialog, EveryPieceOpensAndWearsItsFixedValues) {
  // Each case builds its own folder and Driver, so the counter starts at zero every time and a
  // single wear must leave it at exactly 1.
  for (const FixedCase& c : kFixedCases) {
    SCOPED_TRACE(c.caption);
    test::TempFolder folder;
    Driver d{folder.path()};
    clickPiece(d, 2, 4, c.piece);
    ASSERT_TRUE(d.visible("Form19"));
    EXPECT_EQ(d.caption("Form19"), c.caption);
    EXPECT_EQ(d.caption("Form19", "Text1"), c.mainValue);
    EXPECT_EQ(d.caption("Form19", "Text2"), c.extraValue);
    EXPECT_EQ(d.caption("Form19", "Label33"), c.mainWord);
    EXPECT_EQ(d.caption("Form19", "Label34"), c.extraWord);
    EXPECT_TRUE(d.enabled("Form19", "Command35"));

    // The boxes are typed over and timers run before confirming, yet the expected stats below come
    // from the table strings, so confirm must ignore the box text.
    d.type("Form19", "Text1", "9999");
    d.type("Form19", "Text2", "1");
    d.advance(100);
    d.click("Form19", "Command35");
    EXPECT_FALSE(d.loaded("Form19"));

    const auto& s = d.state();
    // Only the two table stats are set; every other of the eight entries must stay zero.
    std::array<double, 8> expected{};
    expected[test::statIndex(c.mainWord)] = std::stod(c.mainValue);
    expected[test::statIndex(c.extraWord)] = std::stod(c.extraValue);
    EXPECT_EQ(s.PieceStat[c.piece], expected);
    EXPECT_TRUE(s.SetPieceEquipped[kRow][c.piece]);
    EXPECT_EQ(s.SetPieceCount[kCounter], 1);
    EXPECT_EQ(s.PieceSynthMax[c.piece], c.synthesisMaximum);
    // The picture name is built from the piece number, so piece 3 expects "\\image\\대수월-3.gif" on
    // its own layer.
    EXPECT_EQ(d.picture("Form1", layer(c.piece)), "\\image\\대수월-" + std::to_string(c.piece) + ".gif");
  }
}

class FixedPieceDialogTest : public ::testing::Test {
 protected:
  test::TempFolder folder;
  Driver d{folder.path()};
};

// With the dialog open for piece 2, Command6 re-captions it to piece 7, so confirming wears slot 7
// only and the counter reaches 1, not 2.
TEST_F(FixedPieceDialogTest, AnotherButtonTurnsTheOpenDialogIntoItsPiece) {
  clickPiece(d, 2, 4, 2);
  d.click("Form1", "Command6");  // piece 7
  EXPECT_EQ(d.caption("Form19"), "대수월 대영웅 보패 7번");
  EXPECT_EQ(d.caption("Form19", "Label34"), "최대생명력");
  d.click("Form19", "Command35");
  EXPECT_TRUE(d.state().SetPieceEquipped[kRow][7]);
  EXPECT_FALSE(d.state().SetPieceEquipped[kRow][2]);
  EXPECT_EQ(d.state().SetPieceCount[kCounter], 1);
}

TEST_F(FixedPieceDialogTest, CancelAndAForeignCaptionStoreNothing) {
  clickPiece(d, 2, 4, 3);
  d.click("Form19", "Command36");
  EXPECT_FALSE(d.loaded("Form19"));

  clickPiece(d, 2, 4, 3);
  // Swapping the words of the caption makes it name no piece, so confirm only closes the dialog.
  d.program().form("Form19").setCaption("대영웅 대수월 보패 3번");
  d.click("Form19", "Command35");
  EXPECT_FALSE(d.loaded("Form19"));
  EXPECT_EQ(d.state().SetPieceCount[kCounter], 0);
  EXPECT_FALSE(d.state().SetPieceEquipped[kRow][3]);
  EXPECT_EQ(d.state().PieceStat[3], (std::array<double, 8>{}));
  EXPECT_EQ(d.picture("Form1", "Image3"), "");
}

TEST_F(FixedPieceDialogTest, EightPiecesReachEveryTier) {
  test::turnTo(d, 2);
  // Each button opens Form19 for its piece and each confirm closes it, so the next click opens a
  // fresh dialog.
  for (int piece = 1; piece <= 8; ++piece) {
    d.click("Form1", test::pieceButton(4, piece));
    d.click("Form19", "Command35");
  }
  EXPECT_EQ(d.state().SetPieceCount[kCounter], 8);
  // The bonus tiers and the Image12 picture are checked only after the clock has advanced.
  d.advance(100);
  for (int tier = 0; tier < 3; ++tier) EXPECT_TRUE(d.state().SetBonusActive[kCounter][tier]);
  EXPECT_EQ(d.picture("Form1", "Image12"), "\\image\\set80.gif");
}

TEST_F(FixedPieceDialogTest, MovingOverTheDialogEndsABoardHover) {
  // Hovering Command9 shows Picture1 while the dialog is open; moving over the dialog's Frame4
  // must hide it and clear hover flag 1.
  clickPiece(d, 2, 4, 1);
  d.mouseMove("Form1", "Command9", 0, 10, 10);
  ASSERT_TRUE(d.visible("Form1", "Picture1"));
  d.mouseMove("Form19", "Frame4", 0, 100, 100);
  EXPECT_FALSE(d.visible("Form1", "Picture1"));
  EXPECT_FALSE(d.state().BoardHoverFlag[1]);
}

}  // namespace
}  // namespace tavrinel
