/*
 * Checks the preset-piece dialog Form5: List1 holds the main value, Option1 to Option3 pick an
 * extra stat, and each option enables only its own list among List2 to List4. Command35 is
 * switched by the dialog's timer, so every choice is followed by advancing the clock before the
 * button is read. Confirm stores the main and extra stat, marks the set row, raises its counter,
 * sets the synthesis maximum and picture and unloads the dialog. Other tests cover refilling an
 * open dialog, cancel, an unknown caption, swapping with Form19 and hover clean-up.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "pieces/preset_cases.h"
#include "support/piece_board.h"
#include "support/temp_folder.h"
#include "ui/driver.h"
#include "ui/numtext.h"

namespace tavrinel {
namespace {

using test::clickPiece;
using test::kPresetCases;
using test::layer;
using test::PresetCase;

// Entry k of kOptions goes with entry k of kExtraLists and with word label k + 1; Label33 holds
// the main stat word.
constexpr std::array<const char*, 3> kOptions{"Option1", "Option2", "Option3"};
constexpr std::array<const char*, 3> kExtraLists{"List2", "List3", "List4"};
constexpr std::array<const char*, 4> kWordLabels{"Label33", "Label34", "Label35", "Label36"};

// Turns C strings into std::string so they compare directly with the items a list reports.
std::vector<std::string> texts(std::initializer_list<const char*> items) {
  return {items.begin(), items.end()};
}

class PresetPieceDialogTest : public ::testing::Test {
 protected:
  // Chooses a main value, an extra option (0..2) and its value, then lets the dialog's timer run.
  void choose(int mainIndex, int option, int valueIndex) {
    d.pick("Form5", "List1", mainIndex);
    d.click("Form5", kOptions[option]);
    d.pick("Form5", kExtraLists[option], valueIndex);
    // Twenty units give the timer, which fires every 10, time to update Command35 before a test
    // reads it.
    d.advance(20);
  }
  bool confirmEnabled() { return d.enabled("Form5", "Command35"); }

  test::TempFolder folder;
  Driver d{folder.path()};
};

// Every preset piece opens its dialog from its board button with its own texts, and every choice
// of main value, extra option and value stores exactly those two stats.
TEST(PresetPieceTable, EveryPieceOpensAndWearsFromItsButton) {
  // The index spreads choices over the table: the main value cycles as i % 3, the option changes
  // every three cases as (i / 3) % 3 and the extra value alternates as i % 2. For i = 4 that is
  // main entry 1, Option2 with List3, and value 0.
  for (std::size_t i = 0; i < kPresetCases.size(); ++i) {
    const PresetCase& c = kPresetCases[i];
    SCOPED_TRACE(c.caption);
    test::TempFolder folder;
    Driver d{folder.path()};
    // A fresh folder and Driver per case keep the counter for each piece at zero before it is
    // worn.
    clickPiece(d, c.page, c.band, c.piece);

    ASSERT_TRUE(d.visible("Form5"));
    EXPECT_EQ(d.caption("Form5"), c.caption);
    EXPECT_EQ(d.items("Form5", "List1"), texts({c.main[0], c.main[1], c.main[2]}));
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(d.items("Form5", kExtraLists[k]), texts({c.extra[k][0], c.extra[k][1]}));
      EXPECT_FALSE(d.enabled("Form5", kExtraLists[k]));
    }
    for (int k = 0; k < 4; ++k) EXPECT_EQ(d.caption("Form5", kWordLabels[k]), c.words[k]);
    EXPECT_FALSE(d.enabled("Form5", "Command35"));

    const int mainIndex = static_cast<int>(i % 3);
    const int option = static_cast<int>((i / 3) % 3);
    const int valueIndex = static_cast<int>(i % 2);
    d.pick("Form5", "List1", mainIndex);
    d.click("Form5", kOptions[option]);
    d.pick("Form5", kExtraLists[option], valueIndex);
    d.advance(20);
    ASSERT_TRUE(d.enabled("Form5", "Command35"));
    d.click("Form5", "Command35");
    EXPECT_FALSE(d.loaded("Form5"));

    // The page and band give the set row, its counter and the picture stem, which together decide
    // where the piece is recorded.
    const test::BandSet& set = test::bandSet(c.page, c.band);
    const auto& s = d.state();
    std::array<double, 8> expected{};
    // The stored number is the leading number of the chosen list text; the main value goes under
    // words[0] and the extra value under the word of the chosen option.
    expected[test::statIndex(c.words[0])] = ui::leadingNumber(c.main[mainIndex]);
    expected[test::statIndex(c.words[option + 1])] = ui::leadingNumber(c.extra[option][valueIndex]);
    EXPECT_EQ(s.PieceStat[c.piece], expected);
    EXPECT_TRUE(s.SetPieceEquipped[set.row][c.piece]);
    EXPECT_EQ(s.SetPieceCount[set.counter], 1);
    EXPECT_EQ(s.PieceSynthMax[c.piece], c.synthesisMaximum);
    EXPECT_EQ(d.picture("Form1", layer(c.piece)),
              std::string("\\image\\") + set.stem + "-" + std::to_string(c.piece) + ".gif");
  }
}

TEST_F(PresetPieceDialogTest, ConfirmIsEnabledOnlyWithMainValueOptionAndItsValue) {
  clickPiece(d, 2, 3, 3);  // 홍돈 방어보패 3번
  d.advance(20);
  EXPECT_FALSE(confirmEnabled());

  // A main value alone is not enough: Command35 stays disabled until an option and a value in that
  // option's own list are also chosen.
  d.pick("Form5", "List1", 1);
  d.advance(20);
  EXPECT_FALSE(confirmEnabled()) << "no extra option chosen";

  d.click("Form5", "Option2");
  d.advance(20);
  EXPECT_FALSE(confirmEnabled()) << "option chosen without a value";
  EXPECT_TRUE(d.enabled("Form5", "List3"));
  EXPECT_FALSE(d.enabled("Form5", "List2"));
  EXPECT_FALSE(d.enabled("Form5", "List4"));

  d.pick("Form5", "List3", 1);
  d.advance(10);
  EXPECT_TRUE(confirmEnabled());

  d.click("Form5", "Option1");  // List2 decides now, and nothing is chosen in it
  d.advance(10);
  EXPECT_FALSE(confirmEnabled());
  EXPECT_FALSE(d.enabled("Form5", "List3"));
  d.pick("Form5", "List2", 0);
  d.advance(10);
  EXPECT_TRUE(confirmEnabled());

  d.click("Form5", "Command35");
  const auto& s = d.state();
  // Index 3 holds the main 방어 value and index 1 holds the 명중 value from Option1, while index 6
  // stays 0 because the earlier choice in List3 was dropped.
  EXPECT_EQ(s.PieceStat[3][3], 88);  // 방어, the main value
  EXPECT_EQ(s.PieceStat[3][1], 18);  // 명중 from option 1, not 최대생명력 from option 2
  EXPECT_EQ(s.PieceStat[3][6], 0);
  EXPECT_EQ(s.PieceSynthMax[3], 68);
  EXPECT_EQ(d.picture("Form1", "Image3"), "\\image\\홍돈-3.gif");
  EXPECT_EQ(s.SetPieceCount[4], 1);
}

TEST_F(PresetPieceDialogTest, RefillingAnOpenDialogStartsTheChoiceAgain) {
  clickPiece(d, 1, 4, 6);  // 잃어버린 영린족 보패 6번
  choose(0, 2, 1);
  ASSERT_TRUE(confirmEnabled());

  // Command7 refills the open Form5 for piece 8: List1 loses its choice, but the extra lists and
  // option buttons keep theirs while all three lists are disabled.
  d.click("Form1", "Command7");  // 잃어버린 영린족 보패 8번
  EXPECT_EQ(d.caption("Form5"), "잃어버린 영린족 보패 8번");
  EXPECT_EQ(d.items("Form5", "List1"), texts({"136", "115", "95"}));
  EXPECT_EQ(d.listIndex("Form5", "List1"), -1);
  EXPECT_EQ(d.items("Form5", "List4"), texts({"570", "450"}));
  EXPECT_EQ(d.caption("Form5", "Label36"), "최대생명력");
  EXPECT_EQ(d.listIndex("Form5", "List4"), 1) << "the extra lists are overwritten, not emptied";
  EXPECT_TRUE(d.control("Form5", "Option3")->value()) << "the option buttons keep their state";
  for (const char* list : kExtraLists) EXPECT_FALSE(d.enabled("Form5", list));
  EXPECT_FALSE(confirmEnabled());

  // With a main value chosen but every extra list disabled, the button stays as it was.
  d.pick("Form5", "List1", 0);
  d.advance(20);
  EXPECT_FALSE(confirmEnabled());
  // Clicking Option3 again enables List4, so a value can be picked and the piece confirmed with
  // stats at index 2 and index 6.
  d.click("Form5", "Option3");
  d.pick("Form5", "List4", 1);
  d.advance(20);
  d.click("Form5", "Command35");
  EXPECT_EQ(d.state().PieceStat[8][2], 136);
  EXPECT_EQ(d.state().PieceStat[8][6], 450);
  EXPECT_FALSE(d.state().SetPieceEquipped[0][6]) << "only the last caption's piece is worn";
}

TEST_F(PresetPieceDialogTest, CancelChangesNothing) {
  clickPiece(d, 1, 1, 2);
  choose(0, 0, 0);
  // The whole stat table is copied before cancel and compared through its v member afterwards.
  const auto before = d.state().PieceStat;
  d.click("Form5", "Command36");
  EXPECT_FALSE(d.loaded("Form5"));
  EXPECT_EQ(d.state().PieceStat.v, before.v);
  EXPECT_FALSE(d.state().SetPieceEquipped[8][2]);
  EXPECT_EQ(d.state().SetPieceCount[7], 0);
  EXPECT_EQ(d.picture("Form1", "Image2"), "");
}

TEST_F(PresetPieceDialogTest, ACaptionOfNoPieceStoresNothing) {
  clickPiece(d, 1, 3, 8);
  choose(0, 0, 0);
  // A caption naming no known piece makes confirm close the dialog without storing anything, so
  // all eight counters stay zero and the picture stays empty.
  d.program().form("Form5").setCaption("바다뱀 보패 (최상급) 8번");
  d.click("Form5", "Command35");
  EXPECT_FALSE(d.loaded("Form5"));
  for (int counter = 0; counter < 8; ++counter) EXPECT_EQ(d.state().SetPieceCount[counter], 0);
  EXPECT_EQ(d.state().PieceStat[8], (std::array<double, 8>{}));
  EXPECT_EQ(d.picture("Form1", "Image8"), "");
}

TEST_F(PresetPieceDialogTest, PresetAndFixedDialogsCloseEachOther) {
  clickPiece(d, 2, 3, 5);  // 홍돈 방어보패 5번 in Form5
  choose(0, 0, 0);
  // Opening the fixed dialog unloads Form5, and reopening Form5 later unloads Form19; the new
  // Form5 starts with no main value chosen and nothing is worn.
  d.click("Form1", "Command6");  // 대수월 대영웅 보패 7번 in Form19
  EXPECT_FALSE(d.loaded("Form5"));
  EXPECT_TRUE(d.visible("Form19"));
  EXPECT_EQ(d.caption("Form19"), "대수월 대영웅 보패 7번");

  d.click("Form1", "Command32");  // 낙원 회피보패 1번 in Form5 again
  EXPECT_FALSE(d.loaded("Form19"));
  EXPECT_EQ(d.caption("Form5"), "낙원 회피보패 1번");
  EXPECT_EQ(d.listIndex("Form5", "List1"), -1) << "a fresh dialog";
  for (int counter = 0; counter < 8; ++counter) EXPECT_EQ(d.state().SetPieceCount[counter], 0);
}

TEST_F(PresetPieceDialogTest, MovingOverTheDialogEndsABoardHover) {
  clickPiece(d, 1, 1, 1);
  // Hovering Command24 shows Picture1; moving over Form5's Frame4 must hide it and clear hover
  // flags 1 to 8.
  d.mouseMove("Form1", "Command24", 0, 10, 10);
  ASSERT_TRUE(d.visible("Form1", "Picture1"));
  d.mouseMove("Form5", "Frame4", 0, 100, 100);
  EXPECT_FALSE(d.visible("Form1", "Picture1"));
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(d.state().BoardHoverFlag[n]);
}

}  // namespace
}  // namespace tavrinel
