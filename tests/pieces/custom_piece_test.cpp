/*
 * Tests the custom piece editor Form12, which the piece board opens for pieces 1 to 8 on page 3.
 * Each test gets a fresh temporary folder with a Driver built on it. It types into the editor's
 * forty boxes by name and clicks its buttons, then reads state::Module1, the sheet captions on
 * Form1 and the exact bytes of the save files. Eight piece boxes belong to saveN.sav for piece N,
 * and the thirty-two set and maximum boxes belong to setsave.sav; "확인" copies all of them into the
 * shared state. The failure tests scope the ReadOnlyFolder and FileSizeLimit guards to just the
 * clicks they affect.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "board/open_piece_dialog.h"
#include "pieces/custom_piece_dialog.h"
#include "sheet/spare_tooltip.h"
#include "support/file_size_limit.h"
#include "support/piece_board.h"
#include "support/read_only_folder.h"
#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// All forty boxes of the editor; among them only Text37 is expected to be left-aligned.
constexpr const char* kBoxes[] = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",
                                  "Text9",  "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16",
                                  "Text17", "Text18", "Text19", "Text20", "Text21", "Text22", "Text23", "Text24",
                                  "Text25", "Text26", "Text27", "Text28", "Text29", "Text30", "Text31", "Text32",
                                  "Text33", "Text34", "Text35", "Text36", "Text37", "Text38", "Text39", "Text40"};
constexpr const char* kPieceBoxes[] = {"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text38"};

std::string rawBytes(const fs::path& file) {
  // Binary mode keeps CR LF exactly as written, which the byte-for-byte checks rely on.
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a file that must end every line with CR LF; a bare LF or CR fails the test.
Lines crlfLines(const fs::path& file) {
  const std::string bytes = rawBytes(file);
  Lines lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    // Splits on each CR LF: "1\r\n2\r\n" gives {"1", "2"}, while a trailing "3" without CR LF
    // fails the test and ends the split.
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a line without CR LF at the end of " << file;
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    // A CR or LF left inside a line is a lone line end, as in "a\nb\r\n".
    EXPECT_EQ(lines.back().find_first_of("\r\n"), std::string::npos) << "a lone line end in " << file;
    // Steps over the two bytes of the CR LF.
    start = end + 2;
  }
  return lines;
}

std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
  // Sorted so that comparisons don't depend on the order in which the directory lists its entries.
  std::sort(names.begin(), names.end());
  return names;
}

class CustomPiece : public ::testing::Test {
 protected:
  // Declared before the driver because members are initialised in declaration order, so the folder
  // exists when the driver is built from its path.
  test::TempFolder folder;
  Driver d{folder.path()};

  // Opens the editor for custom piece n as the piece board does.
  void open(int n) { board::OpenCustomPieceDialog(d.program(), n); }
  // Reads a box's text from the editor by name.
  std::string box(const char* name) { return d.caption("Form12", name); }
  void typeAll(const std::vector<std::pair<const char*, std::string>>& texts) {
    // Types into one box at a time, in the given order.
    for (const auto& [name, text] : texts) d.type("Form12", name, text);
  }
  fs::path file(const char* name) const { return folder.path() / name; }
};

// ---------------------------------------------------------------------------------------------
// The window

TEST_F(CustomPiece, WindowStandsAtItsDesignPlaceWithItsWords) {
  open(1);
  // The caption carries the piece number.
  EXPECT_EQ(d.caption("Form12"), "기타 보패 1번");
  EXPECT_EQ(d.place("Form12"), (ui::Rect{4380, 5670, 9945, 5040}));
  const ui::Form* form = d.program().loadedForm("Form12");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->border(), ui::Border::FixedToolWindow);
  EXPECT_FALSE(form->controlBox());
  // The editor has no owner window.
  EXPECT_EQ(form->owner(), nullptr);

  struct Case {
    const char* control;
    ui::Rect place;
    const char* caption;
  };
  // A sample of controls rather than every one: the frames and buttons, the first and long-worded
  // rows of the stat frames, and some of the maxima.
  const Case cases[] = {
      {"Frame1", {120, 120, 2295, 3615}, "1번 보패 옵션"},
      {"Command6", {240, 3240, 855, 255}, "저장"},
      {"Command7", {1200, 3240, 855, 255}, "삭제"},
      {"Frame2", {2520, 120, 7335, 3615}, "세트 효과"},
      {"Frame4", {120, 240, 2295, 3255}, "3세트 효과"},
      {"Frame5", {2520, 240, 2295, 3255}, "5세트 효과"},
      {"Frame6", {4920, 240, 2295, 3255}, "8세트 효과"},
      {"Frame3", {120, 3720, 5175, 1215}, "합성 최대치"},
      {"Command3", {5520, 3840, 1455, 495}, "보패 세트 저장"},
      {"Command4", {7200, 3840, 1455, 495}, "불러오기"},
      {"Command5", {8880, 3840, 975, 1095}, "data 삭제"},
      {"Command1", {5520, 4440, 1455, 495}, "확인"},
      {"Command2", {7200, 4440, 1455, 495}, "취소"},
      // Rows of the stat frames, the first and the two long words.
      {"Label3", {120, 360, 1095, 255}, "관통"},
      {"Text1", {1440, 360, 615, 285}, ""},
      {"Label11", {240, 2520, 975, 255}, "최대생명력"},
      {"Label38", {240, 2880, 975, 255}, "치명타방어"},
      {"Text38", {1440, 2880, 615, 285}, ""},
      {"Label9", {120, 1080, 1095, 255}, "치명"},
      {"Label37", {240, 2880, 975, 255}, "치명타방어"},
      {"Text37", {1440, 2880, 615, 285}, ""},
      {"Label18", {120, 1440, 1095, 255}, "방어"},
      {"Text18", {1440, 1440, 615, 285}, ""},
      {"Label22", {240, 2520, 975, 255}, "최대생명력"},
      {"Text40", {1440, 2880, 615, 285}, ""},
      // The maxima: four columns of two, odd slots above.
      {"Label29", {240, 360, 375, 255}, "1번"},
      {"Text29", {840, 360, 495, 285}, ""},
      {"Label32", {1440, 720, 375, 255}, "4번"},
      {"Text32", {2040, 720, 495, 285}, ""},
      {"Label35", {3840, 360, 375, 255}, "7번"},
      {"Text36", {4440, 720, 495, 285}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(d.place("Form12", c.control), c.place);
    EXPECT_EQ(d.caption("Form12", c.control), c.caption);
  }
  for (const char* name : kBoxes) {
    SCOPED_TRACE(name);
    const ui::Align expected = std::string(name) == "Text37" ? ui::Align::Left : ui::Align::Center;
    EXPECT_EQ(d.control("Form12", name)->alignment(), expected);
  }
  EXPECT_EQ(d.control("Form12", "Text8")->container()->name(), "Frame4");
  EXPECT_EQ(d.control("Form12", "Text39")->container()->name(), "Frame5");
  EXPECT_EQ(d.control("Form12", "Frame6")->container()->name(), "Frame2");
  EXPECT_EQ(d.control("Form12", "Text33")->container()->name(), "Frame3");
}

TEST_F(CustomPiece, NotCreatedUntilTheBoardOpensIt) {
  EXPECT_FALSE(d.loaded("Form12"));
  // Even after the clock advances by 200, nothing makes the editor on its own.
  d.advance(200);
  EXPECT_FALSE(d.loaded("Form12"));
}

TEST_F(CustomPiece, OpeningWritesCaptionsAndPieceBoxesOnly) {
  open(3);
  // Boxes of every kind: two piece boxes, a 5-set box, a 3-set box and a maximum.
  typeAll({{"Text1", "11"}, {"Text38", "12"}, {"Text15", "300"}, {"Text37", "9"}, {"Text33", "70"}});
  // Opening another piece while the window is open turns the same window into its editor.
  open(6);
  EXPECT_EQ(d.caption("Form12"), "기타 보패 6번");
  EXPECT_EQ(d.caption("Form12", "Frame1"), "6번 보패 옵션");
  // No save6.sav exists, so every piece box comes up empty, while the set and maximum boxes keep
  // what was typed.
  for (const char* name : kPieceBoxes) EXPECT_EQ(box(name), "") << name;
  EXPECT_EQ(box("Text15"), "300");
  EXPECT_EQ(box("Text37"), "9");
  EXPECT_EQ(box("Text33"), "70");

  // Every piece number from 1 to 8 reopens the window with its own captions.
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    open(n);
    EXPECT_TRUE(d.visible("Form12"));
    EXPECT_EQ(d.caption("Form12"), "기타 보패 " + std::to_string(n) + "번");
    EXPECT_EQ(d.caption("Form12", "Frame1"), std::to_string(n) + "번 보패 옵션");
  }
}

TEST_F(CustomPiece, CancelHidesAndKeepsEveryBox) {
  open(2);
  typeAll({{"Text1", "5"}, {"Text15", "300"}, {"Text29", "90"}});
  // A copy of the whole state, to show that cancel stores nothing.
  const state::Module1 before = d.state();
  d.click("Form12", "Command2");
  EXPECT_TRUE(d.loaded("Form12"));
  EXPECT_FALSE(d.visible("Form12"));
  EXPECT_EQ(d.state().CustomSetBonus, before.CustomSetBonus);
  EXPECT_EQ(d.state().PieceSynthMax.v, before.PieceSynthMax.v);
  EXPECT_EQ(d.state().SetPieceCount, before.SetPieceCount);
  EXPECT_EQ(box("Text1"), "5");  // the hidden window still holds it

  // A later opening keeps the set and maximum boxes.
  open(7);
  EXPECT_EQ(box("Text15"), "300");
  EXPECT_EQ(box("Text29"), "90");
  EXPECT_EQ(box("Text1"), "");  // the opener rewrites the piece boxes
}

TEST_F(CustomPiece, MouseOverTheWindowEndsTheBoardHover) {
  open(1);
  d.program().show<sheet::Form16>();
  d.control("Form1", "Picture1")->setVisible(true);
  // Every hover flag is raised first, so the test can tell which ones the mouse clears.
  for (int n = 1; n <= 8; ++n) d.state().BoardHoverFlag[n] = true;
  d.state().AccessoryHoverFlag.fill(true);
  d.state().SetHoverFlag = true;

  // Frame3 spans x 120 to 5295 and ends at y 4935, and Command1 starts at x 5520, so the point
  // (5400, 4950) lies on no control.
  d.mouseMove("Form12", "", 0, 5400, 4950);  // bare surface between the frames and the buttons
  EXPECT_FALSE(d.visible("Form1", "Picture1"));
  EXPECT_FALSE(d.loaded("Form16"));
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(d.state().BoardHoverFlag[n]) << n;
  // Accessory flags 0 to 5 are cleared and 6 to 9 kept; the set flag is kept too.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(bool(d.state().AccessoryHoverFlag[i]), i >= 6) << i;
  EXPECT_TRUE(d.state().SetHoverFlag);
}

// ---------------------------------------------------------------------------------------------
// The board's page 3

TEST_F(CustomPiece, Page3ButtonsOpenTheirPieceWithItsFile) {
  // Only piece 3's file exists, holding one number a line.
  folder.write("save3.sav", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    test::clickPiece(d, 3, 1, n);
    ASSERT_TRUE(d.visible("Form12"));
    EXPECT_EQ(d.caption("Form12"), "기타 보패 " + std::to_string(n) + "번");
    EXPECT_EQ(d.caption("Form12", "Frame1"), std::to_string(n) + "번 보패 옵션");
    EXPECT_EQ(box("Text1"), n == 3 ? "1" : "");
    EXPECT_EQ(box("Text38"), n == 3 ? "8" : "");
    // Page 3 makes neither the preset sets' dialog Form5 nor Form19.
    EXPECT_FALSE(d.loaded("Form5"));
    EXPECT_FALSE(d.loaded("Form19"));
  }
  // Band 1 on the other pages opens the preset sets' dialog, not the editor.
  d.click("Form12", "Command2");
  test::clickPiece(d, 1, 1, 3);
  EXPECT_FALSE(d.visible("Form12"));
  EXPECT_EQ(d.caption("Form5"), "핏빛 상어항 보패 3번");
}

TEST_F(CustomPiece, ConfirmWearsThePieceAndItsButtonTakesItOff) {
  test::clickPiece(d, 3, 1, 6);
  // Text1 feeds 관통 and Text38 feeds 치명타방어 in PieceStat; Text34 is slot 6's maximum.
  typeAll({{"Text1", "10.5"}, {"Text38", "7"}, {"Text34", "40"}});
  d.state().PieceSynth[state::SynthCounter][6] = 30;  // the slot's earlier synthesis
  d.click("Form12", "Command1");

  const state::Module1& s = d.state();
  EXPECT_TRUE(s.SetPieceEquipped[state::kCustomSetRow][6]);
  // SetPieceCount[2] counts the custom pieces worn.
  EXPECT_EQ(s.SetPieceCount[2], 1);
  EXPECT_EQ(s.PieceStat[6][state::StatPenetration], 10.5);
  EXPECT_EQ(s.PieceStat[6][state::StatCritDefence], 7);
  EXPECT_EQ(s.PieceSynthMax[6], 40);
  // Confirming clears the slot's synthesis counter.
  EXPECT_EQ(s.PieceSynth[state::SynthCounter][6], 0);
  EXPECT_EQ(d.picture("Form1", test::layer(6)), "\\image\\general-6.gif");
  // The sheet labels are read only after the clock advances by 100.
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label37"), "10.5");  // 관통 bonus
  EXPECT_EQ(d.caption("Form1", "Label63"), "7");     // 치명타방어 bonus

  // The same button now takes the piece off without opening the editor.
  d.state().PieceSynth[state::SynthCounter][6] = 25;
  test::clickPiece(d, 3, 1, 6);
  EXPECT_FALSE(d.visible("Form12"));
  EXPECT_FALSE(s.SetPieceEquipped[state::kCustomSetRow][6]);
  EXPECT_EQ(s.SetPieceCount[2], 0);
  // All eight stats of the slot return to zero.
  EXPECT_EQ(s.PieceStat[6], (std::array<double, 8>{}));
  EXPECT_EQ(s.PieceSynthMax[6], 0);
  EXPECT_EQ(s.PieceSynth[state::SynthCounter][6], 0);
  EXPECT_EQ(d.picture("Form1", test::layer(6)), "");
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label37"), "0");
  EXPECT_EQ(d.caption("Form1", "Label63"), "0");

  // And the next click opens the editor again.
  test::clickPiece(d, 3, 1, 6);
  EXPECT_TRUE(d.visible("Form12"));
}

TEST_F(CustomPiece, ACustomPieceReplacesAnotherSetsPieceInItsSlot) {
  // A 홍돈 방어보패 piece (page 2, band 3) worn in slot 2 through its own dialog.
  test::clickPiece(d, 2, 3, 2);
  d.pick("Form5", "List1", 0);
  d.click("Form5", "Option1");
  d.pick("Form5", "List2", 0);
  d.advance(20);
  d.click("Form5", "Command35");
  // Row 5 of SetPieceEquipped and SetPieceCount[4] record the 홍돈 piece in slot 2.
  ASSERT_TRUE(d.state().SetPieceEquipped[5][2]);
  ASSERT_EQ(d.state().SetPieceCount[4], 1);

  test::clickPiece(d, 3, 1, 2);
  d.type("Form12", "Text2", "33");
  d.click("Form12", "Command1");
  // The custom confirm takes the other set's piece out of the slot and lowers that set's count.
  EXPECT_FALSE(d.state().SetPieceEquipped[5][2]);
  EXPECT_EQ(d.state().SetPieceCount[4], 0);
  EXPECT_TRUE(d.state().SetPieceEquipped[state::kCustomSetRow][2]);
  EXPECT_EQ(d.state().SetPieceCount[2], 1);
  // Text2 feeds stat index 1 and nothing else.
  EXPECT_EQ(d.state().PieceStat[2], (std::array<double, 8>{0, 33, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(d.picture("Form1", test::layer(2)), "\\image\\general-2.gif");
}

// The set's typed bonus reaches the stat sheet once three, five and eight custom pieces are worn;
// each tier adds to the ones below it.
TEST_F(CustomPiece, TheCustomSetBonusReachesTheSheet) {
  // The tier boxes for 관통 (Text8, Text15, Text22) and 치명타방어 (Text37, Text39, Text40), for the
  // 3-set, 5-set and 8-set tiers in turn.
  const std::vector<std::pair<const char*, std::string>> bonuses = {
      {"Text8", "50"}, {"Text37", "7"}, {"Text15", "20"}, {"Text39", "3"}, {"Text22", "100"}, {"Text40", "1"}};
  struct Step {
    int pieces;
    const char* penetration;  // 관통 bonus: 10 a piece and the set's bonus
    const char* critDefence;  // 치명타방어 bonus: the set's alone
    std::array<bool, 3> tiers;
  };
  // With 10 관통 a piece: 3 pieces give 30 + 50 = 80, 5 give 50 + 50 + 20 = 120, and 8 give 80 + 50
  // + 20 + 100 = 250. 치명타방어 adds 7, then 3, then 1, giving 7, 10 and 11.
  const Step steps[] = {
      {1, "10", "0", {false, false, false}}, {2, "20", "0", {false, false, false}},
      {3, "80", "7", {true, false, false}},  {4, "90", "7", {true, false, false}},
      {5, "120", "10", {true, true, false}}, {7, "140", "10", {true, true, false}},
      {8, "250", "11", {true, true, true}},
  };
  int worn = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.pieces);
    // Wears only the pieces the step adds, so the pieces worn earlier stay on between steps.
    while (worn < step.pieces) {
      ++worn;
      test::clickPiece(d, 3, 1, worn);
      // Every piece confirms the same set boxes.
      typeAll(bonuses);
      d.type("Form12", "Text1", "10");
      d.click("Form12", "Command1");
    }
    d.advance(100);
    EXPECT_EQ(d.state().SetPieceCount[2], step.pieces);
    EXPECT_EQ(d.caption("Form1", "Label37"), step.penetration);
    EXPECT_EQ(d.caption("Form1", "Label63"), step.critDefence);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(bool(d.state().SetBonusActive[2][t]), step.tiers[t]) << t;
  }

  // Taking one off falls back to the five-piece bonus.
  test::clickPiece(d, 3, 1, 8);
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label37"), "140");
  EXPECT_EQ(d.caption("Form1", "Label63"), "10");
}

TEST_F(CustomPiece, ANewConfirmChangesTheSetBonusButNotWornPieces) {
  for (int n = 1; n <= 2; ++n) {
    test::clickPiece(d, 3, 1, n);
    // Pieces 1 and 2 give 10 and 20 관통 and a 3-set bonus of 5.
    typeAll({{"Text1", std::to_string(n * 10)}, {"Text8", "5"}});
    d.click("Form12", "Command1");
  }
  test::clickPiece(d, 3, 1, 3);
  // Text14 is the 3-set box at index 6, which the check below reads as StatMaxHealth.
  typeAll({{"Text1", "30"}, {"Text8", "60"}, {"Text14", "400"}});
  d.click("Form12", "Command6");  // "저장"
  d.click("Form12", "Command1");
  // The latest confirm replaces the set bonus, while the pieces already worn keep the stats they
  // were confirmed with.
  EXPECT_EQ(d.state().CustomSetBonus[0][state::StatPenetration], 60);
  EXPECT_EQ(d.state().CustomSetBonus[0][state::StatMaxHealth], 400);
  EXPECT_EQ(d.state().PieceStat[1][state::StatPenetration], 10);
  EXPECT_EQ(d.state().PieceStat[2][state::StatPenetration], 20);
  d.advance(100);
  // 10 + 20 + 30 from the pieces plus 60 from the new 3-set bonus makes 120.
  EXPECT_EQ(d.caption("Form1", "Label37"), "120");

  // Deleting the file of a worn piece empties its boxes only; the worn piece keeps its stats. (The
  // board takes a worn piece off instead of opening it, so the editor is turned to it by caption,
  // as when the state file wears the piece while the editor stands open.)
  test::clickPiece(d, 3, 1, 4);
  // Turns the editor's caption to piece 3, so that "삭제" removes save3.sav.
  d.program().form<pieces::Form12>().setCaption("기타 보패 3번");
  d.type("Form12", "Text1", "31");
  d.click("Form12", "Command7");
  EXPECT_FALSE(fs::exists(file("save3.sav")));
  EXPECT_EQ(box("Text1"), "");
  // Piece 3's worn stat is still 30, not the 31 typed before deleting.
  EXPECT_EQ(d.state().PieceStat[3][state::StatPenetration], 30);
}

// ---------------------------------------------------------------------------------------------
// Boxes, stats and file lines

enum class Feeds { PieceStat, SetTier0, SetTier1, SetTier2, Maximum };

// One box, with where "확인" stores its value and which file line holds its text.
struct BoxRow {
  const char* box;
  Feeds feeds;
  int index;  // stat kind, or slot for a maximum
  const char* file;
  int line;  // 1-based
};

// Every box of the editor: what "확인" stores from it and which line of which file holds it.
constexpr BoxRow kBoxRows[] = {
    {"Text1", Feeds::PieceStat, 0, "save4.sav", 1},    {"Text2", Feeds::PieceStat, 1, "save4.sav", 2},
    {"Text3", Feeds::PieceStat, 2, "save4.sav", 3},    {"Text4", Feeds::PieceStat, 3, "save4.sav", 4},
    {"Text5", Feeds::PieceStat, 4, "save4.sav", 5},    {"Text6", Feeds::PieceStat, 5, "save4.sav", 6},
    {"Text7", Feeds::PieceStat, 6, "save4.sav", 7},    {"Text38", Feeds::PieceStat, 7, "save4.sav", 8},
    {"Text8", Feeds::SetTier0, 0, "setsave.sav", 1},   {"Text9", Feeds::SetTier0, 1, "setsave.sav", 2},
    {"Text10", Feeds::SetTier0, 2, "setsave.sav", 3},  {"Text11", Feeds::SetTier0, 3, "setsave.sav", 4},
    {"Text12", Feeds::SetTier0, 4, "setsave.sav", 5},  {"Text13", Feeds::SetTier0, 5, "setsave.sav", 6},
    {"Text14", Feeds::SetTier0, 6, "setsave.sav", 7},  {"Text37", Feeds::SetTier0, 7, "setsave.sav", 30},
    {"Text15", Feeds::SetTier1, 0, "setsave.sav", 8},  {"Text16", Feeds::SetTier1, 1, "setsave.sav", 9},
    {"Text17", Feeds::SetTier1, 2, "setsave.sav", 10}, {"Text18", Feeds::SetTier1, 3, "setsave.sav", 11},
    {"Text19", Feeds::SetTier1, 4, "setsave.sav", 12}, {"Text20", Feeds::SetTier1, 5, "setsave.sav", 13},
    {"Text21", Feeds::SetTier1, 6, "setsave.sav", 14}, {"Text39", Feeds::SetTier1, 7, "setsave.sav", 31},
    {"Text22", Feeds::SetTier2, 0, "setsave.sav", 15}, {"Text23", Feeds::SetTier2, 1, "setsave.sav", 16},
    {"Text24", Feeds::SetTier2, 2, "setsave.sav", 17}, {"Text25", Feeds::SetTier2, 3, "setsave.sav", 18},
    {"Text26", Feeds::SetTier2, 4, "setsave.sav", 19}, {"Text27", Feeds::SetTier2, 5, "setsave.sav", 20},
    {"Text28", Feeds::SetTier2, 6, "setsave.sav", 21}, {"Text40", Feeds::SetTier2, 7, "setsave.sav", 32},
    {"Text29", Feeds::Maximum, 1, "setsave.sav", 22},  {"Text30", Feeds::Maximum, 2, "setsave.sav", 23},
    {"Text31", Feeds::Maximum, 3, "setsave.sav", 24},  {"Text32", Feeds::Maximum, 4, "setsave.sav", 25},
    {"Text33", Feeds::Maximum, 5, "setsave.sav", 26},  {"Text34", Feeds::Maximum, 6, "setsave.sav", 27},
    {"Text35", Feeds::Maximum, 7, "setsave.sav", 28},  {"Text36", Feeds::Maximum, 8, "setsave.sav", 29},
};

// Reads back what "확인" stored for a row. Piece stats come from PieceStat[4] because the test edits
// piece 4, and a maximum's index is its slot, from 1 to 8.
double stored(const state::Module1& s, const BoxRow& row) {
  switch (row.feeds) {
    case Feeds::PieceStat:
      return s.PieceStat[4][row.index];
    case Feeds::SetTier0:
      return s.CustomSetBonus[0][row.index];
    case Feeds::SetTier1:
      return s.CustomSetBonus[1][row.index];
    case Feeds::SetTier2:
      return s.CustomSetBonus[2][row.index];
    case Feeds::Maximum:
      return s.PieceSynthMax[row.index];
  }
  // Reached only for a value outside the enum.
  return 0;
}

TEST_F(CustomPiece, EveryBoxFeedsItsStatAndItsFileLine) {
  open(4);
  // A different number in every box, so that any two boxes mixed up show.
  for (std::size_t i = 0; i < std::size(kBoxRows); ++i)
    d.type("Form12", kBoxRows[i].box, std::to_string(101 + static_cast<int>(i)));
  // Saves the piece file, then the set file, then confirms; each result is checked below.
  d.click("Form12", "Command6");  // "저장"
  d.click("Form12", "Command3");  // "보패 세트 저장"
  d.click("Form12", "Command1");  // "확인"

  const Lines pieceLines = crlfLines(file("save4.sav"));
  const Lines setLines = crlfLines(file("setsave.sav"));
  // Eight piece lines and thirty-two set lines, each ended by CR LF.
  ASSERT_EQ(pieceLines.size(), 8u);
  ASSERT_EQ(setLines.size(), 32u);
  for (std::size_t i = 0; i < std::size(kBoxRows); ++i) {
    const BoxRow& row = kBoxRows[i];
    SCOPED_TRACE(row.box);
    const int value = 101 + static_cast<int>(i);
    EXPECT_EQ(stored(d.state(), row), value);
    const Lines& lines = std::string(row.file) == "save4.sav" ? pieceLines : setLines;
    EXPECT_EQ(lines[static_cast<std::size_t>(row.line - 1)], std::to_string(value));
  }
  // No temporary or extra file remains beside the two.
  EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"save4.sav", "setsave.sav"}));

  // And back: distinct lines in both files come into their boxes.
  Lines newPiece(8), newSet(32);
  for (std::size_t i = 0; i < std::size(kBoxRows); ++i) {
    const BoxRow& row = kBoxRows[i];
    Lines& lines = std::string(row.file) == "save4.sav" ? newPiece : newSet;
    // Negative values with a half, such as "-501.5" for Text1, show that loading copies the text
    // exactly as it stands.
    lines[static_cast<std::size_t>(row.line - 1)] = "-" + std::to_string(501 + static_cast<int>(i)) + ".5";
  }
  std::string pieceBytes, setBytes;
  for (const std::string& l : newPiece) pieceBytes += l + "\r\n";
  for (const std::string& l : newSet) setBytes += l + "\r\n";
  folder.write("save4.sav", pieceBytes);
  folder.write("setsave.sav", setBytes);
  // Opening reads save4.sav into the piece boxes; "불러오기" then reads setsave.sav into the rest.
  open(4);
  d.click("Form12", "Command4");  // "불러오기"
  for (std::size_t i = 0; i < std::size(kBoxRows); ++i) {
    SCOPED_TRACE(kBoxRows[i].box);
    EXPECT_EQ(box(kBoxRows[i].box), "-" + std::to_string(501 + static_cast<int>(i)) + ".5");
  }
}

// ---------------------------------------------------------------------------------------------
// The confirm

TEST_F(CustomPiece, SetAndMaximumBoxesRoundHalfToEvenAndSaturate) {
  struct Case {
    const char* text;
    std::int16_t value;
  };
  // Ties go to the even neighbour (12.5 → 12, 13.5 → 14, -2.5 → -2). A leading number is read and
  // the rest ignored, and text without one gives 0. Anything past the 16-bit range saturates to
  // 32767 or -32768.
  const Case cases[] = {
      {"12.5", 12},
      {"13.5", 14},
      {"-2.5", -2},
      {"99.7", 100},
      {"15abc", 15},
      {"abc", 0},
      {"", 0},
      {"  7 ", 7},
      {"32767", 32767},
      {"32767.5", 32767},
      {"40000", 32767},
      {"-32768", -32768},
      {"-40000", -32768},
      {"1e9", 32767},
      {"-1e400", -32768},
      {"0.5", 0},
      {"1.5", 2},
      {"-0.4", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    open(1);
    // One box of each kind: Text9 feeds 3-set index 1, Text39 feeds 5-set index 7, Text28 feeds
    // 8-set index 6, and Text34 feeds slot 6's maximum.
    typeAll({{"Text9", c.text}, {"Text39", c.text}, {"Text28", c.text}, {"Text34", c.text}});
    d.click("Form12", "Command1");
    EXPECT_EQ(d.state().CustomSetBonus[0][state::StatAccuracy], c.value);
    EXPECT_EQ(d.state().CustomSetBonus[1][state::StatCritDefence], c.value);
    EXPECT_EQ(d.state().CustomSetBonus[2][state::StatMaxHealth], c.value);
    EXPECT_EQ(d.state().PieceSynthMax[6], c.value);
  }
}

TEST_F(CustomPiece, ConfirmSetsTheMaximumOfEverySlot) {
  // Slot 1 holds some other piece with its own maximum; the custom confirm for piece 5 rewrites it.
  d.state().PieceSynthMax[1] = 77;
  d.state().PieceSynthMax[8] = 55;
  open(5);
  d.click("Form12", "Command1");
  // Empty maximum boxes store 0 on every slot, whichever piece is confirmed.
  EXPECT_EQ(d.state().PieceSynthMax[1], 0);
  EXPECT_EQ(d.state().PieceSynthMax[8], 0);

  open(5);
  d.type("Form12", "Text29", "90");
  d.click("Form12", "Command1");
  EXPECT_EQ(d.state().PieceSynthMax[1], 90);
}

TEST_F(CustomPiece, ConfirmHidesAndKeepsCaptionAndBoxes) {
  open(3);
  typeAll({{"Text2", "12.5"}, {"Text10", "20"}, {"Text31", "40"}});
  d.click("Form12", "Command1");
  EXPECT_TRUE(d.loaded("Form12"));
  EXPECT_FALSE(d.visible("Form12"));
  EXPECT_EQ(d.caption("Form12"), "기타 보패 3번");
  // The boxes keep their text unrounded, fraction and all.
  EXPECT_EQ(box("Text2"), "12.5");
  EXPECT_EQ(box("Text10"), "20");
  EXPECT_EQ(box("Text31"), "40");
  EXPECT_TRUE(d.messages().empty());
}

TEST_F(CustomPiece, ConfirmWithAForeignCaptionStillStoresSetAndMaxima) {
  open(2);
  // Piece 9 lies outside 1 to 8, so the confirm wears nothing.
  d.program().form<pieces::Form12>().setCaption("기타 보패 9번");
  typeAll({{"Text1", "50"}, {"Text8", "30"}, {"Text30", "60"}});
  d.click("Form12", "Command1");
  EXPECT_EQ(d.state().SetPieceCount[2], 0);
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(d.state().SetPieceEquipped[3][n]) << n;
  EXPECT_EQ(d.state().CustomSetBonus[0][0], 30);
  EXPECT_EQ(d.state().PieceSynthMax[2], 60);
  EXPECT_FALSE(d.visible("Form12"));

  // "저장" and "삭제" do nothing for it either.
  d.click("Form12", "Command6");
  // Written after "저장", so the "삭제" that follows has a file it could remove.
  folder.write("save2.sav", "1\r\n");
  d.click("Form12", "Command7");
  // Only the file written here remains: "저장" made no save file, and "삭제" left save2.sav in place.
  EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"save2.sav"});
  EXPECT_EQ(box("Text1"), "50");
}

// ---------------------------------------------------------------------------------------------
// Piece files

TEST_F(CustomPiece, PieceSavesAndComesBackAtTheNextOpening) {
  open(4);
  // An ASCII number, a fraction and one Hangul box.
  typeAll({{"Text1", "10"}, {"Text3", "7.5"}, {"Text38", "가"}});
  d.click("Form12", "Command6");
  EXPECT_TRUE(d.messages().empty());
  // Byte for byte: CP949 for Hangul, an empty line for an empty box, CR LF after every line.
  EXPECT_EQ(rawBytes(file("save4.sav")), std::string("10\r\n\r\n7.5\r\n\r\n\r\n\r\n\r\n\xB0\xA1\r\n"));

  // Edits made after saving are not written back; opening piece 1 clears the piece boxes, and
  // reopening piece 4 reloads its file.
  typeAll({{"Text1", "99"}, {"Text3", ""}});
  open(1);
  EXPECT_EQ(box("Text1"), "");
  open(4);
  EXPECT_EQ(box("Text1"), "10");
  EXPECT_EQ(box("Text2"), "");
  EXPECT_EQ(box("Text3"), "7.5");
  EXPECT_EQ(box("Text38"), "가");
}

TEST_F(CustomPiece, SavingAgainReplacesTheWholeFile) {
  open(5);
  typeAll({{"Text1", "1111111"}, {"Text2", "2222222"}, {"Text7", "77777"}});
  d.click("Form12", "Command6");
  typeAll({{"Text1", "3"}, {"Text2", ""}, {"Text7", ""}});
  d.click("Form12", "Command6");
  // Every line is rewritten, so the longer old values leave no bytes behind.
  EXPECT_EQ(rawBytes(file("save5.sav")), "3\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  EXPECT_EQ(entries(folder.path()), std::vector<std::string>{"save5.sav"});  // no other file, no leftovers
}

TEST_F(CustomPiece, OpeningReadsOnlyTheFirstEightLinesAndAcceptsLf) {
  folder.write("save2.sav", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n");
  open(2);
  for (int k = 0; k < 8; ++k) EXPECT_EQ(box(kPieceBoxes[k]), std::to_string(k + 1)) << kPieceBoxes[k];
}

// Only the lines of the format are read: a file that goes on far beyond them (here a sparse tail
// of 64 GiB without a line end) loads at once and fills the boxes from its first lines.
TEST_F(CustomPiece, FilesAreReadOnlyUpToTheirLastLine) {
  // 64 << 30 is 68,719,476,736 bytes.
  constexpr std::uintmax_t kHugeTail = std::uintmax_t{64} << 30;
  struct Case {
    const char* name;
    int lines;
    const char* button;  // nullptr: the board's opening reads the piece file
    const char* firstBox;
    const char* lastBox;
  };
  const Case cases[] = {
      {"save3.sav", 8, nullptr, "Text1", "Text38"},
      {"setsave.sav", 32, "Command4", "Text8", "Text40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes;
    // The lines run "1" up to the line count, so the last box shows the count itself.
    for (int k = 1; k <= c.lines; ++k) bytes += std::to_string(k) + "\r\n";
    folder.write(c.name, bytes);
    // Extends the file with zero bytes past its last line end; the tail holds no line end.
    fs::resize_file(file(c.name), bytes.size() + kHugeTail);
    open(3);
    // Only the set file needs "불러오기"; opening the editor reads the piece file.
    if (c.button) d.click("Form12", c.button);
    EXPECT_EQ(box(c.firstBox), "1");
    EXPECT_EQ(box(c.lastBox), std::to_string(c.lines));
    fs::remove(file(c.name));
  }
  // The set load's message is the only one; reading the piece file raises none.
  EXPECT_EQ(d.messages(), Lines{"보패를 불러왔습니다."});
}

TEST_F(CustomPiece, ShortOrUnreadablePieceFileFillsWhatItHas) {
  struct Case {
    const char* name;
    const char* bytes;
    Lines boxes;
  };
  // A line missing from the file leaves its box empty, and a last line without a line end is still
  // read, spaces and all.
  const Case cases[] = {
      {"three lines", "1\r\n2\r\n3\r\n", {"1", "2", "3", "", "", "", "", ""}},
      {"no final line end", "5\r\n 6x", {"5", " 6x", "", "", "", "", "", ""}},
      {"empty file", "", {"", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(6);
    // Filled with "old" so that each case shows which boxes the file overwrote.
    for (const char* name : kPieceBoxes) d.type("Form12", name, "old");
    folder.write("save6.sav", c.bytes);
    open(6);
    for (int k = 0; k < 8; ++k) EXPECT_EQ(box(kPieceBoxes[k]), c.boxes[static_cast<std::size_t>(k)]) << k;
  }

  // A file that exists but cannot be read: the boxes are emptied and the program goes on.
  folder.write("save7.sav", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n");
  // The file gets no permissions at all, and the opening then runs under the ReadOnlyFolder guard.
  fs::permissions(file("save7.sav"), fs::perms::none);
  {
    test::ReadOnlyFolder readOnly(folder.path());
    open(7);
  }
  // An unreadable piece file empties the piece boxes just as a missing one does, without a
  // message.
  for (const char* name : kPieceBoxes) EXPECT_EQ(box(name), "") << name;
  EXPECT_TRUE(d.messages().empty());
}

TEST_F(CustomPiece, DeletingAPieceEmptiesItsBoxesOnlyWhenAFileWasThere) {
  open(3);
  typeAll({{"Text1", "8"}, {"Text38", "4"}});
  d.click("Form12", "Command7");  // no file: nothing at all
  EXPECT_EQ(box("Text1"), "8");
  EXPECT_EQ(box("Text38"), "4");
  EXPECT_TRUE(d.messages().empty());

  // Now save3.sav exists.
  d.click("Form12", "Command6");
  // Neighbouring files that "삭제" must leave alone.
  folder.write("save2.sav", "keep\r\n");
  folder.write("setsave.sav", "keep\r\n");
  d.click("Form12", "Command7");
  EXPECT_FALSE(fs::exists(file("save3.sav")));
  for (const char* name : kPieceBoxes) EXPECT_EQ(box(name), "") << name;
  EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"save2.sav", "setsave.sav"}));
  EXPECT_TRUE(d.messages().empty());
}

// ---------------------------------------------------------------------------------------------
// The set file

TEST_F(CustomPiece, SetSavesLoadsAndDeletes) {
  open(1);
  // One box from each tier, a two-character Hangul box, a maximum and a piece box.
  typeAll({{"Text8", "30"}, {"Text37", "12"}, {"Text40", "가나"}, {"Text36", "85"}, {"Text1", "piece"}});
  d.click("Form12", "Command3");
  EXPECT_EQ(d.messages(), Lines{"저장되었습니다."});
  const std::string saved = rawBytes(file("setsave.sav"));
  std::string expected = "30\r\n";
  for (int line = 2; line <= 28; ++line) expected += "\r\n";  // the empty boxes up to slot 7's maximum
  expected += "85\r\n12\r\n\r\n\xB0\xA1\xB3\xAA\r\n";
  EXPECT_EQ(saved, expected);
  EXPECT_EQ(entries(folder.path()), Lines{"setsave.sav"});  // the piece box goes into no file here

  // Other texts, then "불러오기": the saved texts come back; the shared state waits for "확인".
  typeAll({{"Text8", "1"}, {"Text37", ""}, {"Text40", "2"}, {"Text36", "3"}, {"Text20", "4"}});
  const state::Module1 before = d.state();
  d.click("Form12", "Command4");
  EXPECT_EQ(d.messages().back(), "보패를 불러왔습니다.");
  EXPECT_EQ(box("Text8"), "30");
  EXPECT_EQ(box("Text37"), "12");
  EXPECT_EQ(box("Text40"), "가나");
  EXPECT_EQ(box("Text36"), "85");
  EXPECT_EQ(box("Text20"), "");
  EXPECT_EQ(box("Text1"), "piece");
  // "불러오기" fills only the boxes; CustomSetBonus and PieceSynthMax wait for "확인".
  EXPECT_EQ(d.state().CustomSetBonus, before.CustomSetBonus);
  EXPECT_EQ(d.state().PieceSynthMax.v, before.PieceSynthMax.v);

  // "data 삭제": the file goes, the boxes stay.
  d.click("Form12", "Command5");
  EXPECT_EQ(d.messages().back(), "삭제되었습니다.");
  EXPECT_FALSE(fs::exists(file("setsave.sav")));
  EXPECT_EQ(box("Text8"), "30");
  EXPECT_EQ(box("Text36"), "85");
}

TEST_F(CustomPiece, WithoutASetFileLoadAndDeleteSaySoAndChangeNothing) {
  open(1);
  typeAll({{"Text8", "30"}, {"Text29", "85"}});
  for (const char* button : {"Command4", "Command5"}) {
    SCOPED_TRACE(button);
    // Cleared so that each button's message is checked on its own.
    d.host().messages.clear();
    d.click("Form12", button);
    EXPECT_EQ(d.messages(), Lines{"저장된 보패가 없습니다."});
    EXPECT_EQ(box("Text8"), "30");
    EXPECT_EQ(box("Text29"), "85");
    // Neither button creates a file.
    EXPECT_TRUE(entries(folder.path()).empty());
  }
}

TEST_F(CustomPiece, ShortSetFileFillsWhatItHas) {
  // Only five of the thirty-two lines.
  folder.write("setsave.sav", "1\r\n2\r\n3\r\n4\r\n5\r\n");
  open(1);
  for (const char* name : kBoxes) d.type("Form12", name, "old");
  d.click("Form12", "Command4");
  EXPECT_EQ(d.messages(), Lines{"보패를 불러왔습니다."});
  const char* filled[] = {"Text8", "Text9", "Text10", "Text11", "Text12"};
  for (int k = 0; k < 5; ++k) EXPECT_EQ(box(filled[k]), std::to_string(k + 1)) << filled[k];
  for (const char* name : {"Text13", "Text14", "Text15", "Text28", "Text29", "Text36", "Text37", "Text39", "Text40"})
    EXPECT_EQ(box(name), "") << name;
  EXPECT_EQ(box("Text1"), "old");  // piece boxes are not the set file's
}

// ---------------------------------------------------------------------------------------------
// Failures: nothing claimed, nothing destroyed

TEST_F(CustomPiece, SavesIntoAReadOnlyFolderFailAndKeepTheOldFiles) {
  folder.write("setsave.sav", "old set\r\n");
  folder.write("save2.sav", "old piece\r\n");
  open(2);
  typeAll({{"Text1", "10"}, {"Text8", "20"}});
  {
    test::ReadOnlyFolder readOnly(folder.path());
    // Without an effective guard the saves would succeed and the test would prove nothing.
    ASSERT_TRUE(readOnly.effective());
    d.click("Form12", "Command3");
    d.click("Form12", "Command6");
  }
  // One message for each failed save.
  ASSERT_EQ(d.messages().size(), 2u);
  for (const std::string& m : d.messages()) {
    EXPECT_NE(m, "저장되었습니다.");
    EXPECT_NE(m.find("저장하지 못했습니다"), std::string::npos) << m;
  }
  // Both old files keep their exact bytes.
  EXPECT_EQ(rawBytes(file("setsave.sav")), "old set\r\n");
  EXPECT_EQ(rawBytes(file("save2.sav")), "old piece\r\n");
  EXPECT_EQ(entries(folder.path()), (std::vector<std::string>{"save2.sav", "setsave.sav"}));
  EXPECT_EQ(box("Text1"), "10");
  EXPECT_EQ(box("Text8"), "20");
}

TEST_F(CustomPiece, SaveCutShortByAFullDiskKeepsTheOldFile) {
  folder.write("setsave.sav", "old set\r\n");
  open(1);
  // Thirty-two set lines of "1234567890\r\n" make 384 bytes, well over the 64-byte limit.
  for (const char* name : kBoxes) d.type("Form12", name, "1234567890");
  {
    test::FileSizeLimit limit(64);
    // Without an active limit the save would succeed and the test would prove nothing.
    ASSERT_TRUE(limit.active());
    d.click("Form12", "Command3");
  }

  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_NE(d.messages()[0], "저장되었습니다.");
  EXPECT_EQ(rawBytes(file("setsave.sav")), "old set\r\n");
  // The failed write leaves no partial or temporary file beside the old one.
  EXPECT_EQ(entries(folder.path()), Lines{"setsave.sav"});
}

TEST_F(CustomPiece, DeletesInAReadOnlyFolderSaySoAndKeepTheBoxes) {
  folder.write("setsave.sav", "1\r\n");
  folder.write("save5.sav", "2\r\n");
  open(5);
  typeAll({{"Text1", "10"}, {"Text8", "20"}});
  {
    test::ReadOnlyFolder readOnly(folder.path());
    ASSERT_TRUE(readOnly.effective());
    // "data 삭제" and "삭제" must each report their own failure.
    d.click("Form12", "Command5");
    d.click("Form12", "Command7");
  }
  ASSERT_EQ(d.messages().size(), 2u);
  for (const std::string& m : d.messages()) {
    EXPECT_NE(m, "삭제되었습니다.");
    EXPECT_NE(m.find("삭제하지 못했습니다"), std::string::npos) << m;
  }
  EXPECT_TRUE(fs::exists(file("setsave.sav")));
  EXPECT_TRUE(fs::exists(file("save5.sav")));
  EXPECT_EQ(box("Text1"), "10");
  EXPECT_EQ(box("Text8"), "20");
}

// Nothing read means nothing changed: what the player typed stays in every box.
TEST_F(CustomPiece, AnUnreadableSetFileKeepsEveryBoxAndSaysSo) {
  std::string bytes;
  // The lines run from "91" to "932", texts no box held before.
  for (int k = 1; k <= 32; ++k) bytes += "9" + std::to_string(k) + "\r\n";
  folder.write("setsave.sav", bytes);
  fs::permissions(file("setsave.sav"), fs::perms::none);
  open(1);
  // Each box gets its own text, so any overwritten box shows.
  for (const char* name : kBoxes) d.type("Form12", name, std::string("typed ") + name);
  {
    test::ReadOnlyFolder readOnly(folder.path());
    // Stops the test where the permission change does not keep the file from being read.
    ASSERT_FALSE(std::ifstream(file("setsave.sav")).is_open()) << "the file could still be read";
    d.click("Form12", "Command4");  // 불러오기
  }
  // A single message, and no box is emptied.
  EXPECT_EQ(d.messages(), Lines{"저장된 보패 파일을 읽지 못했습니다."});
  for (const char* name : kBoxes) EXPECT_EQ(box(name), std::string("typed ") + name);
  // The editor stays open after the failed load.
  EXPECT_TRUE(d.visible("Form12"));
}

}  // namespace
}  // namespace tavrinel
