// The rules that the fuzz targets and the explorer check must catch each way of breaking them.
#include "robustness/invariants.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "state/module1.h"
#include "statefile/state_file.h"
#include "support/temp_folder.h"
#include "ui/driver.h"
#include "ui/textfile.h"

namespace tavrinel::robustness {
namespace {

// Each test gets its own temporary folder with a program started in it. folder is declared before
// d, so it exists when the Driver is built.
class Invariants : public ::testing::Test {
 protected:
  test::TempFolder folder;
  Driver d{folder.path()};

  bool brokenMentions(const std::string& words) {
    for (const std::string& b : BrokenRules(d.program()))
      if (b.find(words) != std::string::npos) return true;
    return false;
  }
  // Produces the bytes a saved file must have: each line in the file's code page, ended by CR LF.
  static std::string crlf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += ui::utf8ToCp949(line) + "\r\n";
    return bytes;
  }
};

TEST_F(Invariants, AFreshProgramBreaksNone) {
  d.advance(1000);
  EXPECT_EQ(BrokenRules(d.program()), std::vector<std::string>{});
}

// Each case runs in a fresh folder and program, and must produce exactly one broken text, so each
// one breaks a single rule and keeps the others intact.
TEST_F(Invariants, EachBrokenRuleIsNamed) {
  struct Case {
    const char* what;
    std::function<void(state::Module1&, Driver&)> breakIt;
    const char* mentions;
  };
  const std::vector<Case> cases{
      {"two sets in one slot",
       [](state::Module1& s, Driver&) {
         // Rows 0 and 5 feed counters 0 and 4, so those counters are set to match. Only the slot
         // rule then breaks.
         s.SetPieceEquipped[0][3] = true;
         s.SetPieceEquipped[5][3] = true;
         s.SetPieceCount[0] = 1;
         s.SetPieceCount[4] = 1;
       },
       "slot 3 holds the pieces of 2 sets"},
      {"a counter without its piece", [](state::Module1& s, Driver&) { s.SetPieceCount[7] = 1; },
       "set counter 7 reads 1 with 0 pieces worn"},
      {"the two grades share a counter",
       [](state::Module1& s, Driver&) {
         // Slots 1 and 2 differ, so no slot holds two sets. Counter 1 reads 1 while its two rows
         // wear 2 pieces.
         s.SetPieceEquipped[1][1] = true;
         s.SetPieceEquipped[2][2] = true;
         s.SetPieceCount[1] = 1;
       },
       "set counter 1 reads 1 with 2 pieces worn"},
      {"two synthesis kinds",
       [](state::Module1& s, Driver&) {
         s.PieceSynth[0][8] = 3;
         s.PieceSynth[6][8] = 2;
       },
       "slot 8 has 2 synthesis kinds"},
      {"two gems",
       [](state::Module1& s, Driver&) {
         // A worn weapon keeps the second gem rule from firing alongside the count rule.
         s.WeaponEquipped = true;
         s.GemFlag[0] = true;
         s.GemFlag[9] = true;
       },
       "2 gem flags are set"},
      {"a gem without a weapon", [](state::Module1& s, Driver&) { s.GemFlag[4] = true; },
       "a gem flag is set without a worn weapon"},
      {"inf on the sheet", [](state::Module1&, Driver& d) { d.control("Form1", "Label23")->setCaption("inf"); },
       "Form1.Label23 reads \"inf\""},
      {"nan on the sheet", [](state::Module1&, Driver& d) { d.control("Form1", "Label2")->setCaption("-NaN"); },
       "Form1.Label2"},
      {"an exponent on the sheet",
       [](state::Module1&, Driver& d) { d.control("Form1", "Label4")->setCaption("1.5e+20"); }, "Form1.Label4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder fresh;
    Driver program(fresh.path());
    c.breakIt(program.state(), program);
    std::vector<std::string> broken = BrokenRules(program.program());
    ASSERT_EQ(broken.size(), 1u) << testing::PrintToString(broken);
    EXPECT_EQ(broken[0].find(c.mentions) != std::string::npos, true) << broken[0];
  }
}

TEST_F(Invariants, NumbersWithoutExponentPass) {
  // Plain numbers, a lone "-", text and an empty caption must all pass. Only "inf", "nan" and
  // exponents break the sheet rule.
  for (const char* caption : {"1670", "-0.5", "10.7", "123456789012345", "0.000001", "-", "기대공격력", ""}) {
    SCOPED_TRACE(caption);
    d.control("Form1", "Label23")->setCaption(caption);
    EXPECT_EQ(BrokenRules(d.program()), std::vector<std::string>{});
  }
}

TEST_F(Invariants, ASavedFileIsTheOldOneOrAWholeNewOne) {
  const std::vector<std::string> fresh = statefile::StateFileLines("직업", state::Module1{});
  struct Case {
    const char* what;
    std::string file;
    std::function<void()> change;
    const char* mentions;  // nullptr: nothing broken
  };
  std::vector<std::string> cut(fresh.begin(), fresh.begin() + 100);
  std::vector<std::string> badFlag = fresh;
  badFlag[1] = "true";
  std::vector<std::string> badNumber = fresh;
  badNumber[80] = "1e5";
  const std::vector<Case> cases{
      {"unchanged", "data.dat", [] {}, nullptr},
      {"a whole new state", "data.dat", [&] { folder.write("data.dat", crlf(fresh)); }, nullptr},
      {"deleted", "data.dat", [&] { std::filesystem::remove(folder.path() / "data.dat"); }, nullptr},
      {"cut short", "data.dat", [&] { folder.write("data.dat", crlf(cut)); }, "has 100 lines instead of 352"},
      {"without its last line end", "data.dat",
       [&] {
         std::string bytes = crlf(fresh);
         bytes.resize(bytes.size() - 2);
         folder.write("data.dat", bytes);
       },
       "without its CR LF"},
      {"a flag the writer never writes", "data.dat", [&] { folder.write("data.dat", crlf(badFlag)); },
       "line 2 \"true\""},
      {"a number with an exponent", "data.dat", [&] { folder.write("data.dat", crlf(badNumber)); }, "line 81"},
      {"a temporary file left", "data.dat", [&] { folder.write(".tavrinel-tmp-1-2-3", "x"); },
       "a temporary file is left"},
      {"a piece file of seven lines", "save4.sav",
       [&] {
         folder.write("save4.sav", crlf({"1", "2", "3", "4", "5", "6", "7"}));
       },
       "has 7 lines instead of 8"},
      {"a set file with a lone CR", "setsave.sav", [&] { folder.write("setsave.sav", "1\r2\r\n"); },
       "without its CR LF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    // Each case starts from a baseline of 352 "0" lines for data.dat or one for other files. The
    // baseline is never judged, since only changed bytes are checked.
    folder.write(c.file, crlf(std::vector<std::string>(c.file == "data.dat" ? 352 : 1, "0")));
    SavedFiles files(folder.path());
    c.change();
    // With no program, the piece and set files are checked only for their CR LF and line count.
    const std::vector<std::string> broken = files.Changes(nullptr);
    if (!c.mentions) {
      EXPECT_EQ(broken, std::vector<std::string>{});
      continue;
    }
    ASSERT_EQ(broken.size(), 1u) << testing::PrintToString(broken);
    EXPECT_NE(broken[0].find(c.mentions), std::string::npos) << broken[0];
  }
}

TEST_F(Invariants, APieceFileMustHoldTheEditorsBoxes) {
  // Two clicks turn to page 3 and Command24 opens custom piece 1 in the editor.
  d.click("Form1", "Command37");
  d.click("Form1", "Command37");  // page 3
  d.click("Form1", "Command24");  // custom piece 1
  ASSERT_TRUE(d.visible("Form12"));
  d.type("Form12", "Text1", "10");
  SavedFiles files(folder.path());
  folder.write("save1.sav", crlf({"11", "", "", "", "", "", "", ""}));
  const std::vector<std::string> broken = files.Changes(&d.program());
  ASSERT_EQ(broken.size(), 1u);
  EXPECT_NE(broken[0].find("line 1 is not the text of Text1"), std::string::npos) << broken[0];

  // Saving through the program rewrites save1.sav from the boxes, so the next look finds it whole
  // and equal to them.
  d.click("Form12", "Command6");  // what the program saves itself passes
  EXPECT_EQ(files.Changes(&d.program()), std::vector<std::string>{});
}

}  // namespace
}  // namespace tavrinel::robustness
