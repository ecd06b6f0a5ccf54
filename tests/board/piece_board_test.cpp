/*
 * Tests the piece board on Form1: 32 buttons in four bands of eight, three pages turned by
 * Command37 and Command38 with the page number in Label61, the hover panel Picture1 with Label67,
 * and taking pieces off through a button click or through Command39. Each test builds a Driver
 * over its own TempFolder. wearPreset wears a piece through Form5, and the checks read the state
 * arrays SetPieceEquipped, SetPieceCount, PieceStat, PieceSynth and SetBonusStat, plus the
 * captions and pictures that are recomputed after advance lets the timers run.
 */
#include "support/piece_board.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "pieces/equip_piece.h"
#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

using test::pieceButton;

// A spot of the main window's background where no control lies.
constexpr double kBareX = 100;
constexpr double kBareY = 1000;

// The button pictures of a page's band: stem and the number of piece 1.
struct BandPictures {
  int page;
  int band;
  const char* stem;
  int first;
};

// Page 1 has four bands, page 2 has four, and page 3 has only band 1, which matches expectPage
// showing band 1 alone there. Page 1's bands 2 and 3 share the stem "pohwaran", and band 2 is
// numbered from 11.
constexpr std::array<BandPictures, 9> kBandPictures{{
    {1, 1, "shark", 1},
    {1, 2, "pohwaran", 11},
    {1, 3, "pohwaran", 1},
    {1, 4, "lost", 1},
    {2, 1, "여왕", 1},
    {2, 2, "낙원", 1},
    {2, 3, "홍돈", 1},
    {2, 4, "대수월", 1},
    {3, 1, "general", 1},
}};

// Example: page 1, band 2, piece 3 gives 11 + 3 - 1 = 13, so "\image\pohwaran-13.jpg". A pair that
// is not in the table, such as page 3 band 2, gives an empty string, but expectPage asks only for
// visible bands.
std::string buttonPicture(int page, int band, int piece) {
  for (const BandPictures& b : kBandPictures)
    if (b.page == page && b.band == band)
      return std::string("\\image\\") + b.stem + "-" + std::to_string(b.first + piece - 1) + ".jpg";
  return {};
}

class PieceBoardTest : public ::testing::Test {
 protected:
  std::string page() { return d.caption("Form1", "Label61"); }

  // Every visible band shows its page's pictures; bands 2 to 4 are visible except on page 3.
  void expectPage(int shown) {
    EXPECT_EQ(page(), std::to_string(shown));
    // The page is checked twice, as the caption shown and as BoardPage in the state, so a mismatch
    // between the two also fails.
    EXPECT_EQ(d.state().BoardPage, shown);
    for (int band = 1; band <= 4; ++band) {
      for (int piece = 1; piece <= 8; ++piece) {
        SCOPED_TRACE(pieceButton(band, piece));
        const bool visible = band == 1 || shown != 3;
        EXPECT_EQ(d.visible("Form1", pieceButton(band, piece)), visible);
        if (visible) {
          EXPECT_EQ(d.picture("Form1", pieceButton(band, piece)), buttonPicture(shown, band, piece));
        }
      }
    }
  }

  // Clicks the button, takes the first entry of List1, Option1 and the first entry of List2, then
  // lets one tick run before Command35 confirms.
  void wearPreset(int page, int band, int piece) {
    test::clickPiece(d, page, band, piece);
    d.pick("Form5", "List1", 0);
    d.click("Form5", "Option1");
    d.pick("Form5", "List2", 0);
    d.advance(20);
    d.click("Form5", "Command35");
  }

  // folder is declared before d, so it is created first and destroyed last, and it outlives the
  // Driver built over its path.
  test::TempFolder folder;
  Driver d{folder.path()};
};

// Where every piece button stands: the upper row of a band holds pieces 1 to 4, the lower 5 to 8;
// pieces 1 and 2 of each band are white.
TEST_F(PieceBoardTest, ButtonsStandInFourBandsOfTwoRows) {
  const int columns[4] = {7320, 8160, 9000, 9840};
  const int rowTops[4][2] = {{1800, 2640}, {3480, 4310}, {5130, 5970}, {6800, 7620}};
  for (int band = 1; band <= 4; ++band) {
    for (int piece = 1; piece <= 8; ++piece) {
      SCOPED_TRACE(pieceButton(band, piece));
      const ui::Control& b = *d.control("Form1", pieceButton(band, piece));
      // Example: band 2, piece 6 takes column (6 - 1) % 4 = 1, which is 8160, and row (6 - 1) / 4
      // = 1, which is 4310. Every button is 770 by 770.
      EXPECT_EQ(b.rect(), (ui::Rect{columns[(piece - 1) % 4], rowTops[band - 1][(piece - 1) / 4], 770, 770}));
      EXPECT_TRUE(b.graphical());
      EXPECT_EQ(b.caption(), "");
      EXPECT_EQ(b.backColor() == ui::kWhite, piece <= 2);
    }
  }
  struct Row {
    const char* control;
    ui::Rect place;
    const char* caption;
  };
  const Row rows[] = {
      {"Command39", {8280, 1320, 1335, 375}, "보패 전부 탈착"},
      {"Label61", {9960, 1395, 255, 375}, "1"},
      {"Command38", {10200, 1320, 255, 375}, "<"},
      {"Command37", {10440, 1320, 255, 375}, ">"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.control);
    EXPECT_EQ(d.place("Form1", r.control), r.place);
    EXPECT_EQ(d.caption("Form1", r.control), r.caption);
  }
  for (const char* button : {"Command39", "Command38", "Command37"}) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(d.control("Form1", button)->graphical());
    EXPECT_EQ(d.control("Form1", button)->backColor(), (ui::Color{192, 192, 255}));
  }
  EXPECT_TRUE(d.control("Form1", "Label61")->transparent());
}

TEST_F(PieceBoardTest, StartsOnPageOneWithItsPictures) {
  expectPage(1);
}

TEST_F(PieceBoardTest, PagesTurnBothWaysAroundTheCycle) {
  // Command37 from page 3 wraps round to 1, and Command38 from page 1 wraps round to 3.
  for (int expected : {2, 3, 1}) {
    SCOPED_TRACE("> to " + std::to_string(expected));
    d.click("Form1", "Command37");
    expectPage(expected);
  }
  for (int expected : {3, 2, 1}) {
    SCOPED_TRACE("< to " + std::to_string(expected));
    d.click("Form1", "Command38");
    expectPage(expected);
  }
}

TEST_F(PieceBoardTest, HiddenBandsKeepTheirPicturesUntilShownAgain) {
  d.click("Form1", "Command37");  // page 2
  d.click("Form1", "Command37");  // page 3
  // Command9 is band 4's piece 1; on page 3 it is hidden but still holds page 2's picture "대수월-1".
  EXPECT_EQ(d.picture("Form1", "Command9"), "\\image\\대수월-1.jpg");
  d.click("Form1", "Command9");  // hidden: no event
  EXPECT_FALSE(d.loaded("Form5"));
  EXPECT_FALSE(d.loaded("Form19"));
}

TEST_F(PieceBoardTest, APageTurnChangesNoWornPieceOpenDialogOrPanel) {
  // Wears slot 3 and leaves slot 4's dialog open with its hover panel shown, then turns back from
  // page 1 to page 3.
  wearPreset(1, 2, 3);  // 바다뱀 보패(영웅) 3번
  test::clickPiece(d, 1, 1, 4);
  d.mouseMove("Form1", "Command21", 0, 5, 5);
  const auto stats = d.state().PieceStat;
  d.click("Form1", "Command38");
  EXPECT_EQ(d.picture("Form1", "Image3"), "\\image\\pohwaran-3.gif");
  // Compares the stat storage copied before the page turn with the current one.
  EXPECT_EQ(d.state().PieceStat.v, stats.v);
  EXPECT_EQ(d.caption("Form5"), "핏빛 상어항 보패 4번");
  EXPECT_TRUE(d.visible("Form1", "Picture1"));
  EXPECT_EQ(d.caption("Form1", "Label67"), "핏빛 상어항 보패 4번");
}

// The hover panel of every visible button on every page: its name, place and size.
TEST_F(PieceBoardTest, HoverNamesAndPanelPlacesOnEveryPage) {
  struct HoverBand {
    int page;
    int band;
    const char* name;
    int width;
  };
  const HoverBand bands[] = {
      {1, 1, "핏빛 상어항 보패", 2000},     {1, 2, "바다뱀 보패(영웅)", 2000},  {1, 3, "바다뱀 보패(최상급)", 2050},
      {1, 4, "잃어버린 영린족 보패", 2200}, {2, 1, "여왕 치명보패", 1830},      {2, 2, "낙원대성 회피보패", 2000},
      {2, 3, "홍돈 방어보패", 2000},        {2, 4, "대수월 대영웅 보패", 2200}, {3, 1, "기타 보패", 1580},
  };
  // Panel places by band (rows) and piece (columns), from the buttons' own places.
  const int lefts[8] = {8120, 8960, 7000, 7840, 8120, 8960, 7000, 7840};
  const int tops[4][2] = {{2300, 3140}, {3980, 4810}, {5630, 6470}, {7300, 8120}};
  for (const HoverBand& b : bands) {
    test::turnTo(d, b.page);
    for (int piece = 1; piece <= 8; ++piece) {
      const std::string name = std::string(b.name) + " " + std::to_string(piece) + "번";
      SCOPED_TRACE(name);
      // Moving onto the bare spot first ends the previous hover, so each button is a new entry
      // that sets the panel up again.
      d.mouseMove("Form1", "", 0, kBareX, kBareY);
      d.mouseMove("Form1", pieceButton(b.band, piece), 0, 300, 300);
      ASSERT_TRUE(d.visible("Form1", "Picture1"));
      EXPECT_EQ(d.caption("Form1", "Label67"), name);
      EXPECT_EQ(d.control("Form1", "Label67")->alignment(), ui::Align::Center);
      EXPECT_EQ(d.place("Form1", "Picture1"),
                (ui::Rect{lefts[piece - 1], tops[b.band - 1][(piece - 1) / 4], b.width, 370}));
      EXPECT_EQ(d.place("Form1", "Label67").width, b.width);
      EXPECT_EQ(d.place("Form1", "Label67").height, 370);
      // Only the hovered piece's flag is set; entering a new button clears the others.
      for (int n = 1; n <= 8; ++n) EXPECT_EQ(static_cast<bool>(d.state().BoardHoverFlag[n]), n == piece);
    }
  }
}

TEST_F(PieceBoardTest, AHoverSetsThePanelUpOncePerEntry) {
  d.mouseMove("Form1", "Command26", 0, 10, 10);  // piece 7
  ASSERT_EQ(d.caption("Form1", "Label67"), "바다뱀 보패(영웅) 7번");
  // Hiding the panel by hand while the flag stays up shows that moves within the same button do
  // not set the panel up again.
  d.control("Form1", "Picture1")->setVisible(false);  // the panel changes, the flag stays up
  d.mouseMove("Form1", "Command26", 0, 20, 20);
  EXPECT_FALSE(d.visible("Form1", "Picture1")) << "further moves inside the button change nothing";

  d.mouseMove("Form1", "Command27", 0, 10, 10);  // straight onto piece 6
  EXPECT_TRUE(d.visible("Form1", "Picture1"));
  EXPECT_EQ(d.caption("Form1", "Label67"), "바다뱀 보패(영웅) 6번");
  EXPECT_FALSE(d.state().BoardHoverFlag[7]);

  d.mouseMove("Form1", "", 0, kBareX, kBareY);
  EXPECT_FALSE(d.visible("Form1", "Picture1"));
  d.mouseMove("Form1", "Command27", 0, 10, 10);
  EXPECT_TRUE(d.visible("Form1", "Picture1")) << "back over the button after the background";
}

TEST_F(PieceBoardTest, APanelOverTheButtonsCornerHidesWhenThePointerMeetsIt) {
  // The button stands at 9840, 7620, and the panel spans 7840 to 10040 across and 8120 to 8490
  // down, so the form point 9940, 8320 lies inside the panel.
  d.mouseMove("Form1", "Command7", 0, 100, 700);  // band 4, piece 8: a 2200 wide panel to its left
  ASSERT_TRUE(d.visible("Form1", "Picture1"));
  d.mouseMove("Form1", "", 0, 9840 + 100, 7620 + 700);  // the same point, now over the panel
  EXPECT_FALSE(d.visible("Form1", "Picture1"));
  // The panel is now hidden, so the same point falls on the button again and its hover brings the
  // panel back.
  d.mouseMove("Form1", "", 0, 9840 + 100, 7620 + 700);  // over the button again
  EXPECT_TRUE(d.visible("Form1", "Picture1"));
}

TEST_F(PieceBoardTest, AClickOnAWornPieceTakesItOffAndTheSheetFollows) {
  wearPreset(1, 4, 1);  // 잃어버린 영린족 보패 1번: 명중 98, 막기 41
  auto& s = d.state();
  // Sets every synthesis kind of slot 1 to 5, which adds 5 to each matching stat: 명중 98 + 5 = 103
  // and 막기 41 + 5 = 46.
  for (auto& kind : s.PieceSynth) kind[1] = 5;
  d.advance(100);
  ASSERT_EQ(d.caption("Form1", "Label38"), "103");  // 명중 bonus: 98 and a 명중 synthesis of 5
  ASSERT_EQ(d.caption("Form1", "Label13"), "46");   // 막기 41 and its synthesis
  ASSERT_EQ(d.caption("Form1", "Label63"), "5");    // 치명타방어 from the 대응 synthesis

  d.click("Form1", "Command9");
  EXPECT_FALSE(d.loaded("Form5")) << "a worn piece opens no dialog";
  EXPECT_FALSE(s.SetPieceEquipped[0][1]);
  EXPECT_EQ(s.SetPieceCount[0], 0);
  // Taking the piece off clears the slot's stats, its synthesis maximum and every synthesis kind,
  // as well as its layer picture Image1.
  EXPECT_EQ(s.PieceStat[1], (std::array<double, 8>{}));
  EXPECT_EQ(s.PieceSynthMax[1], 0);
  for (const auto& kind : s.PieceSynth) EXPECT_EQ(kind[1], 0);
  EXPECT_EQ(d.picture("Form1", "Image1"), "");
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label38"), "0");
  EXPECT_EQ(d.caption("Form1", "Label13"), "0");
  EXPECT_EQ(d.caption("Form1", "Label63"), "0");  // 치명타방어 bonus: the 대응 synthesis is gone
}

TEST_F(PieceBoardTest, OnlyTheButtonsOwnSetIsTakenOff) {
  // Slot 1 now holds the 여왕 piece, so page 1's button for slot 1 opens a dialog instead of taking
  // anything off.
  wearPreset(2, 1, 1);           // 여왕 치명보패 1번 in slot 1
  test::clickPiece(d, 1, 1, 1);  // 핏빛 상어항 보패 1번 on the same button, page 1
  EXPECT_EQ(d.caption("Form5"), "핏빛 상어항 보패 1번");
  EXPECT_TRUE(d.state().SetPieceEquipped[7][1]);
  d.click("Form5", "Command36");

  test::clickPiece(d, 2, 1, 1);
  EXPECT_FALSE(d.loaded("Form5"));
  EXPECT_FALSE(d.state().SetPieceEquipped[7][1]);
  // The 여왕 piece is recorded under flag row 7 and counter index 6.
  EXPECT_EQ(d.state().SetPieceCount[6], 0);
}

TEST_F(PieceBoardTest, BothSeaSerpentGradesShareOneCounter) {
  wearPreset(1, 3, 7);  // 최상급 7번
  wearPreset(1, 2, 6);  // 영웅 6번
  ASSERT_EQ(d.state().SetPieceCount[1], 2);
  // Slot 7 is worn by the 최상급 piece, yet the 영웅 button for slot 7 still opens its dialog, because
  // only the 영웅 row's flag is consulted.
  test::clickPiece(d, 1, 2, 7);  // the 영웅 button of slot 7 opens its dialog: only its own flag counts
  EXPECT_EQ(d.caption("Form5"), "바다뱀 보패(영웅) 7번");
  d.click("Form5", "Command36");
  d.click("Form1", "Command27");  // 영웅 6번 off
  EXPECT_EQ(d.state().SetPieceCount[1], 1);
  EXPECT_TRUE(d.state().SetPieceEquipped[1][7]);
}

TEST_F(PieceBoardTest, SetIconsAndBonusesFollowATakeOff) {
  for (int piece = 1; piece <= 3; ++piece) wearPreset(1, 1, piece);  // three 핏빛 상어항 pieces
  d.advance(100);
  ASSERT_EQ(d.picture("Form1", "Image10"), "\\image\\set30.gif");
  ASSERT_EQ(d.state().SetBonusStat[7][1], 70);
  // Command22 is band 1's piece 3; with two pieces left, the icon drops from "set30" to "set3" and
  // the bonus at index 1 falls from 70 to zero.
  d.click("Form1", "Command22");
  d.advance(100);
  EXPECT_EQ(d.picture("Form1", "Image10"), "\\image\\set3.gif");
  EXPECT_EQ(d.state().SetBonusStat[7][1], 0);
  EXPECT_FALSE(d.state().SetBonusActive[7][0]);
}

TEST_F(PieceBoardTest, PageThreeTakesACustomPieceOffAndOtherBandsAreHidden) {
  // Wears a custom piece directly into slot 2, with 90 and a value of 33 in the last stat, without
  // going through a dialog.
  pieces::EquipPiece(d.program(), 3, 2, 90, {0, 0, 0, 0, 0, 0, 0, 33});
  test::turnTo(d, 3);
  d.click("Form1", "Command23");  // band 1, piece 2: 기타 보패 2번
  EXPECT_FALSE(d.state().SetPieceEquipped[3][2]);
  EXPECT_EQ(d.state().SetPieceCount[2], 0);
  EXPECT_EQ(d.state().PieceStat[2][7], 0);
  EXPECT_EQ(d.picture("Form1", "Image2"), "");
  d.click("Form1", "Command31");  // band 2 is hidden on page 3
  EXPECT_FALSE(d.loaded("Form5"));
}

TEST_F(PieceBoardTest, TakingEveryPieceOffClearsPiecesOnly) {
  wearPreset(1, 4, 2);
  wearPreset(2, 3, 5);
  test::turnTo(d, 2);
  // Clicks page 2's other six band-4 buttons, each followed by Form19's Command35, while leaving
  // the slots of pieces 2 and 5 as they are.
  for (int piece = 1; piece <= 8; ++piece) {
    if (piece == 2 || piece == 5) continue;
    d.click("Form1", pieceButton(4, piece));
    d.click("Form19", "Command35");
  }
  auto& s = d.state();
  pieces::EquipPiece(d.program(), 3, 2, 90, {1, 0, 0, 0, 0, 0, 0, 33});  // custom piece over slot 2
  for (auto& kind : s.PieceSynth) kind[3] = 4;
  s.CustomSetBonus[0][1] = 25;
  s.WeaponAttack = 120;
  // This state does not belong to any piece, and the test sets it so it can later show that
  // Command39 leaves it alone.
  s.AccessoryStat[0][state::AccAttack] = 15;
  d.advance(100);
  ASSERT_EQ(d.picture("Form1", "Image11"), "\\image\\set50.gif");
  // Opens slot 4's dialog on page 2 and hovers piece 4, so that both are still there after
  // Command39.
  test::clickPiece(d, 2, 1, 4);  // a dialog stays open
  d.mouseMove("Form1", "Command21", 0, 5, 5);

  d.click("Form1", "Command39");
  for (int row = 0; row < 9; ++row)
    for (int slot = 1; slot <= 8; ++slot) EXPECT_FALSE(s.SetPieceEquipped[row][slot]);
  for (int slot = 1; slot <= 8; ++slot) {
    EXPECT_EQ(s.PieceStat[slot], (std::array<double, 8>{}));
    EXPECT_EQ(s.PieceSynthMax[slot], 0);
    for (const auto& kind : s.PieceSynth) EXPECT_EQ(kind[slot], 0);
    EXPECT_EQ(d.picture("Form1", test::layer(slot)), "");
  }
  for (const auto& bonus : s.SetBonusStat) EXPECT_EQ(bonus, (std::array<double, 8>{}));
  EXPECT_EQ(s.SetPieceCount, (std::array<std::int16_t, 8>{}));
  for (const state::Flag f : s.SetEffectIconState) EXPECT_FALSE(f);
  EXPECT_EQ(d.picture("Form1", "Image10"), "\\image\\set3.gif");
  EXPECT_EQ(d.picture("Form1", "Image11"), "\\image\\set5.gif");
  EXPECT_EQ(d.picture("Form1", "Image12"), "\\image\\set8.gif");

  // What is not a piece stays.
  EXPECT_EQ(s.CustomSetBonus[0][1], 25);
  EXPECT_EQ(s.WeaponAttack, 120);
  EXPECT_EQ(s.AccessoryStat[0][state::AccAttack], 15);
  EXPECT_EQ(d.caption("Form1", "Label61"), "2");
  EXPECT_EQ(d.picture("Form1", "Command9"), "\\image\\대수월-1.jpg");
  EXPECT_TRUE(d.visible("Form1", "Picture1"));
  EXPECT_TRUE(s.BoardHoverFlag[4]);
  ASSERT_TRUE(d.visible("Form5"));

  d.advance(100);
  // With every piece off, the attack bonus is the weapon's 120 plus the accessory's 15, which
  // makes 135.
  EXPECT_EQ(d.caption("Form1", "Label25"), "135");  // 공격력 bonus: weapon and accessory only
  EXPECT_EQ(d.caption("Form1", "Label38"), "0");
  for (const auto& tiers : s.SetBonusActive)
    for (const state::Flag f : tiers) EXPECT_FALSE(f);

  // The open dialog still wears its piece into the now empty slot.
  d.pick("Form5", "List1", 0);
  d.click("Form5", "Option1");
  d.pick("Form5", "List2", 0);
  d.advance(20);
  d.click("Form5", "Command35");
  // The dialog left open still wears the 여왕 piece, and counter 6 goes from zero to 1.
  EXPECT_EQ(s.SetPieceCount[6], 1);
}

}  // namespace
}  // namespace tavrinel
