// data.dat: the bytes a save writes, what a reload restores, and the reading rules line by line.
#include "statefile/state_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "sheet/form1.h"
#include "state_file_fixture.h"
#include "support/read_only_folder.h"

namespace tavrinel {
namespace {

// Turns an int loop counter into the std::size_t that the state's arrays are indexed with; a
// negative i would wrap to a huge index, so callers pass only counters that start at 0 or 1.
constexpr std::size_t at(int i) {
  return static_cast<std::size_t>(i);
}

// The helpers used below (start, leave, load, dataFile, dataFileBytes, writeDataFile, folder) come
// from test::StateFileFixture; gtest builds a fresh fixture for each TEST_F, so every test begins
// with its own folder.
class StateFile : public ::testing::Test, protected test::StateFileFixture {};

// --- Writing --------------------------------------------------------------------------------------

TEST_F(StateFile, AFreshStateSavesAsThreeHundredFiftyTwoCp949Lines) {
  Driver& d = start();
  leave(d, "Command1");
  // The job line is built by hand as CP949 bytes, two per syllable, so the check covers the file's
  // encoding and not just its text.
  std::string expected = "\xC1\xF7\xBE\xF7\r\n";  // 직업
  const auto fresh = test::freshStateLines();
  // Index 0 of the fresh lines is skipped because the job line was written above. Every line, the
  // last included, ends with CR LF.
  for (std::size_t i = 1; i < fresh.size(); ++i) expected += fresh[i] + "\r\n";
  // 352 lines are the job line plus 351 variable lines, the count the later tests take as the
  // file's end.
  EXPECT_EQ(fresh.size(), 352u);
  EXPECT_EQ(dataFileBytes(), expected);
}

TEST_F(StateFile, LineEndsInTheJobTextAreDropped) {
  Driver& d = start();
  // The CR and LF inside the text would split the job across extra lines if they were written as
  // they stand.
  d.program().form<sheet::Form1>().Combo1.setText("검\r\n사\n");
  leave(d, "Command1");
  const std::string bytes = dataFileBytes();
  // Six bytes are the two syllables (four bytes) and one CR LF: the embedded line ends are
  // removed, not replaced.
  EXPECT_EQ(bytes.substr(0, 6), "\xB0\xCB\xBB\xE7\r\n");  // 검사
  // Still 352 lines, so no variable line was pushed down by the job text.
  EXPECT_EQ(ui::readTextLines(dataFile())->size(), 352u);
}

// Each variable lands on the line that names it.
TEST_F(StateFile, VariablesStandOnTheirLines) {
  // line is the 1-based file line, text what that line must hold, and set changes exactly one
  // variable of a zeroed state.
  struct Case {
    int line;
    const char* text;
    void (*set)(state::Module1&);
  };
  const Case cases[] = {
      {2, "True", [](state::Module1& s) { s.SetPieceEquipped[0][1] = true; }},
      {29, "True", [](state::Module1& s) { s.SetPieceEquipped[3][4] = true; }},
      {73, "True", [](state::Module1& s) { s.SetPieceEquipped[8][8] = true; }},
      {75, "10.7", [](state::Module1& s) { s.PieceStat[2][state::StatPenetration] = 10.7; }},
      {82, "-3", [](state::Module1& s) { s.PieceStat[1][state::StatAccuracy] = -3; }},
      {137, "0.5", [](state::Module1& s) { s.PieceStat[8][state::StatCritDefence] = 0.5; }},
      {145, "1670", [](state::Module1& s) { s.SetBonusStat[7][state::StatPenetration] = 1670; }},
      {146, "12.25", [](state::Module1& s) { s.SetBonusStat[0][state::StatAccuracy] = 12.25; }},
      {201, "9", [](state::Module1& s) { s.SetBonusStat[7][state::StatCritDefence] = 9; }},
      {202, "77", [](state::Module1& s) { s.PieceSynthMax[1] = 77; }},
      {209, "-1", [](state::Module1& s) { s.PieceSynthMax[8] = -1; }},
      {210, "5", [](state::Module1& s) { s.PieceSynth[state::SynthPenetration][1] = 5; }},
      {265, "6", [](state::Module1& s) { s.PieceSynth[state::SynthCounter][8] = 6; }},
      {266, "True", [](state::Module1& s) { s.AccessoryEquipped[0] = true; }},
      {270, "True", [](state::Module1& s) { s.AccessoryEquipped[4] = true; }},
      {271, "33", [](state::Module1& s) { s.AccessoryStat[0][state::AccAttack] = 33; }},
      {277, "44", [](state::Module1& s) { s.AccessoryStat[1][state::AccCritDamage] = 44; }},
      {325, "0.125", [](state::Module1& s) { s.AccessoryStat[4][state::AccCritDefence] = 0.125; }},
      {326, "3", [](state::Module1& s) { s.AccessoryKind[0] = 3; }},
      {330, "7", [](state::Module1& s) { s.AccessoryKind[4] = 7; }},
      {331, "True", [](state::Module1& s) { s.WeaponEquipped = true; }},
      {332, "12", [](state::Module1& s) { s.WeaponSource = 12; }},
      {333, "123456789.012345", [](state::Module1& s) { s.WeaponAttack = 123456789.012345; }},
      {334, "8", [](state::Module1& s) { s.WeaponStat[state::StatPenetration] = 8; }},
      {341, "0.01", [](state::Module1& s) { s.WeaponStat[state::StatCritDefence] = 0.01; }},
      {342, "5", [](state::Module1& s) { s.GemBonusKind = 5; }},
      {343, "True", [](state::Module1& s) { s.GemFlag[0] = true; }},
      {344, "True", [](state::Module1& s) { s.GemFlag[4] = true; }},
      {345, "True", [](state::Module1& s) { s.GemFlag[1] = true; }},
      {349, "True", [](state::Module1& s) { s.GemFlag[8] = true; }},
      {350, "True", [](state::Module1& s) { s.GemFlag[3] = true; }},
      {352, "True", [](state::Module1& s) { s.GemFlag[9] = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    state::Module1 s{};
    c.set(s);
    // The whole file is compared with the default lines changed at one place, so each case also
    // shows that no other line moved or changed.
    EXPECT_EQ(statefile::StateFileLines("직업", s), test::stateLines({{c.line, c.text}}));
  }
}

// --- Reading --------------------------------------------------------------------------------------

// A state in which every variable of the file holds a value of its own, as the program can hold it:
// one set's piece in each slot, one synthesis kind on each slot, one gem.
void fillEveryVariable(state::Module1& s) {
  // n is shared by the three generators, so consecutive calls give different values even across
  // kinds.
  int n = 0;
  // Decimal fractions that no binary fraction holds exactly, some negative.
  auto number = [&n] { return static_cast<double>(++n * 11 - 1500) / 10; };
  // With n = 1 this gives 37 − 4000 = −3963; the values stay well inside int16.
  auto integer = [&n] { return static_cast<std::int16_t>(++n * 37 - 4000); };
  // Every third call gives false, so some flags stay unset.
  auto flag = [&n] { return ++n % 3 != 0; };
  // Only one set row gets a flag per slot, row slot·4 mod kPieceSets, because a slot holds one
  // set's piece.
  for (int slot = 1; slot <= state::kSlots; ++slot) s.SetPieceEquipped[at(slot * 4 % state::kPieceSets)][slot] = flag();
  for (int slot = 1; slot <= state::kSlots; ++slot)
    for (double& v : s.PieceStat[slot]) v = number();
  for (auto& counter : s.SetBonusStat)
    for (double& v : counter) v = number();
  for (int slot = 1; slot <= state::kSlots; ++slot) s.PieceSynthMax[slot] = integer();
  // One synthesis kind per slot, slot mod kSynthKinds, matching the rule that a slot keeps only
  // one kind.
  for (int slot = 1; slot <= state::kSlots; ++slot) s.PieceSynth[at(slot % state::kSynthKinds)][slot] = integer();
  for (auto& f : s.AccessoryEquipped) f = flag();
  for (auto& slot : s.AccessoryStat)
    for (double& v : slot) v = number();
  for (auto& k : s.AccessoryKind) k = integer();
  s.WeaponEquipped = true;
  s.WeaponSource = integer();
  // A fixed value with many significant digits, outside the counter's series.
  s.WeaponAttack = 1234567.89012345;
  for (double& v : s.WeaponStat) v = number();
  s.GemBonusKind = integer();
  // A single gem flag, for the same reason a slot holds a single piece.
  s.GemFlag[7] = true;
}

TEST_F(StateFile, EveryVariableComesBackAfterSavingAndStartingAgain) {
  Driver& first = start();
  state::Module1& saved = first.state();
  fillEveryVariable(saved);
  first.program().form<sheet::Form1>().Combo1.setText("검사");
  // expected is a copy of the state as it was saved; the comparisons below never read the first
  // program's state after it has left.
  const state::Module1 expected = saved;
  leave(first, "Command1");
  // The first program must have ended, so the second start finds the file it wrote.
  ASSERT_FALSE(first.program().running());

  Driver& d = start();
  // Command1 on Form23, the question shown at start, takes up the saved file.
  d.click("Form23", "Command1");
  EXPECT_FALSE(d.loaded("Form23"));
  EXPECT_TRUE(d.messages().empty());
  EXPECT_EQ(d.caption("Form1", "Combo1"), "검사");
  const state::Module1& s = d.state();
  for (int row = 0; row < state::kPieceSets; ++row)
    for (int slot = 1; slot <= state::kSlots; ++slot)
      EXPECT_EQ(bool(s.SetPieceEquipped[at(row)][slot]), bool(expected.SetPieceEquipped[at(row)][slot]))
          << row << "/" << slot;
  for (int slot = 1; slot <= state::kSlots; ++slot) {
    for (int k = 0; k < state::kPieceStatKinds; ++k)
      EXPECT_DOUBLE_EQ(s.PieceStat[slot][at(k)], expected.PieceStat[slot][at(k)]) << slot << "/" << k;
    EXPECT_EQ(s.PieceSynthMax[slot], expected.PieceSynthMax[slot]);
    for (int k = 0; k < state::kSynthKinds; ++k) EXPECT_EQ(s.PieceSynth[at(k)][slot], expected.PieceSynth[at(k)][slot]);
  }
  for (int c = 0; c < state::kSetCounters; ++c)
    for (int k = 0; k < state::kPieceStatKinds; ++k)
      EXPECT_DOUBLE_EQ(s.SetBonusStat[at(c)][at(k)], expected.SetBonusStat[at(c)][at(k)]) << c << "/" << k;
  for (int a = 0; a < state::kAccessorySlots; ++a) {
    EXPECT_EQ(bool(s.AccessoryEquipped[at(a)]), bool(expected.AccessoryEquipped[at(a)]));
    EXPECT_EQ(s.AccessoryKind[at(a)], expected.AccessoryKind[at(a)]);
    for (int k = 0; k < state::kAccessoryStatKinds; ++k)
      EXPECT_DOUBLE_EQ(s.AccessoryStat[at(a)][at(k)], expected.AccessoryStat[at(a)][at(k)]) << a << "/" << k;
  }
  EXPECT_TRUE(s.WeaponEquipped);
  EXPECT_EQ(s.WeaponSource, expected.WeaponSource);
  EXPECT_DOUBLE_EQ(s.WeaponAttack, expected.WeaponAttack);
  for (int k = 0; k < state::kPieceStatKinds; ++k) EXPECT_DOUBLE_EQ(s.WeaponStat[at(k)], expected.WeaponStat[at(k)]);
  EXPECT_EQ(s.GemBonusKind, expected.GemBonusKind);
  for (int g = 0; g < state::kGemTypes; ++g) EXPECT_EQ(bool(s.GemFlag[at(g)]), bool(expected.GemFlag[at(g)])) << g;

  // The counts are rebuilt from the worn flags, both grades of 바다뱀 in one counter.
  for (int c = 0; c < state::kSetCounters; ++c) {
    int worn = 0;
    for (int row = 0; row < state::kPieceSets; ++row)
      for (int slot = 1; slot <= state::kSlots; ++slot)
        worn += state::setCounterOfRow(row) == c && expected.SetPieceEquipped[at(row)][slot];
    EXPECT_EQ(s.SetPieceCount[at(c)], worn) << c;
  }
}

TEST_F(StateFile, OnlyExactlyTrueSetsAFlag) {
  // The comparison is case-sensitive and trims nothing, and "-1" is not read as true.
  for (const char* text : {"True", "true", "TRUE", " True", "True ", "", "False", "-1", "Truee"}) {
    SCOPED_TRACE(text);
    Driver& d = load(test::stateLines({{29, text}, {331, text}, {266, text}}));
    const bool set = std::string(text) == "True";
    EXPECT_EQ(bool(d.state().SetPieceEquipped[3][4]), set);
    EXPECT_EQ(d.state().SetPieceCount[2], set ? 1 : 0);
    EXPECT_EQ(bool(d.state().WeaponEquipped), set);
    EXPECT_EQ(bool(d.state().AccessoryEquipped[0]), set);
  }
}

// The same text goes to a double line (333) and two int16 lines (332, 202).
TEST_F(StateFile, NumberLinesReadTheirLeadingDecimalNumber) {
  struct Case {
    const char* text;
    double number;
    std::int16_t integer;
  };
  // The integers are rounded half to even (2.5 to 2, 3.5 to 4, −2.5 to −2) and saturate at the
  // int16 limits. Unlike ui::leadingNumber, no exponent is read ("1e5" gives 1), and inf or nan
  // read as 0.
  const Case cases[] = {
      {"77", 77, 77},
      {" 10.7 ", 10.7, 11},
      {"\t-3.25", -3.25, -3},
      {"12abc", 12, 12},
      {"abc", 0, 0},
      {"", 0, 0},
      {".5", 0.5, 0},
      {"1.2.3", 1.2, 1},
      {"2.5", 2.5, 2},
      {"3.5", 3.5, 4},
      {"-2.5", -2.5, -2},
      {"1e5", 1, 1},
      {"2E-3", 2, 2},
      {"inf", 0, 0},
      {"-nan", 0, 0},
      {"40000", 40000, 32767},
      {"-40000", -40000, -32768},
      {"99999999999999999999999", 1e23, 32767},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Driver& d = load(test::stateLines({{333, c.text}, {332, c.text}, {202, c.text}}));
    EXPECT_DOUBLE_EQ(d.state().WeaponAttack, c.number);
    EXPECT_EQ(d.state().WeaponSource, c.integer);
    EXPECT_EQ(d.state().PieceSynthMax[1], c.integer);
  }
}

TEST_F(StateFile, LinesAfterTheLastAreNeverRead) {
  auto lines = test::stateLines({{331, "True"}, {352, "True"}});
  lines.insert(lines.end(), {"True", "99", "garbage"});
  Driver& d = load(lines);
  EXPECT_TRUE(d.messages().empty());
  EXPECT_TRUE(d.state().GemFlag[9]);
  // Form23 is closed and no message is shown, as after a complete file.
  EXPECT_FALSE(d.loaded("Form23"));
}

TEST_F(StateFile, LfLineEndsAreReadToo) {
  // The file is built with LF only, including the job line's end.
  std::string bytes = "\xB0\xCB\xBB\xE7\n";  // 검사
  const auto lines = test::stateLines({{29, "True"}});
  for (std::size_t i = 1; i < lines.size(); ++i) bytes += lines[i] + "\n";
  folder.write("data.dat", bytes);
  Driver& d = start();
  d.click("Form23", "Command1");
  EXPECT_TRUE(d.messages().empty());
  EXPECT_EQ(d.caption("Form1", "Combo1"), "검사");
  EXPECT_TRUE(d.state().SetPieceEquipped[3][4]);
}

TEST_F(StateFile, ADamagedFileGivesEachSlotOneSynthesisKind) {
  // Slot 3 with 관통 5, 치명 7 and 대응 2; slot 4 with 회피 9 only: the first kind read keeps a slot.
  Driver& d = load(test::stateLines({{210 + 2, "5"}, {226 + 2, "7"}, {258 + 2, "2"}, {250 + 3, "9"}}));
  const state::Module1& s = d.state();
  EXPECT_EQ(s.PieceSynth[0][3], 5);
  // The 7 and 2 on later kinds of slot 3 are dropped and read as 0, not kept beside the 5.
  EXPECT_EQ(s.PieceSynth[2][3], 0);
  EXPECT_EQ(s.PieceSynth[6][3], 0);
  EXPECT_EQ(s.PieceSynth[5][4], 9);
}

// --- A file that ends early -------------------------------------------------------------------

TEST_F(StateFile, AShortFileKeepsWhatWasReadAndSaysSo) {
  struct Case {
    int lines;
    bool job;
    bool piece;
    bool synth;
  };
  for (const Case& c : {Case{0, false, false, false}, Case{1, true, false, false}, Case{40, true, true, false},
                        Case{230, true, true, true}, Case{351, true, true, true}}) {
    SCOPED_TRACE(c.lines);
    auto lines = test::stateLines({{1, "검사"}, {29, "True"}, {202, "7"}, {331, "True"}, {352, "True"}});
    // resize shortens the default 352 lines to the first c.lines, dropping the rest.
    lines.resize(at(c.lines));
    Driver& d = load(lines);
    EXPECT_FALSE(d.loaded("Form23"));
    ASSERT_EQ(d.messages().size(), 1u);
    EXPECT_EQ(d.messages()[0], "저장된 정보가 완전하지 않아 일부만 불러왔습니다.");
    // With no line at all, the job box keeps its start text.
    EXPECT_EQ(d.caption("Form1", "Combo1"), c.job ? "검사" : "직업");
    // Command33 is shown exactly when a job line was read.
    EXPECT_EQ(d.visible("Form1", "Command33"), c.job);
    EXPECT_EQ(bool(d.state().SetPieceEquipped[3][4]), c.piece);
    EXPECT_EQ(d.state().SetPieceCount[2], c.piece ? 1 : 0);
    EXPECT_EQ(d.state().PieceSynthMax[1], c.synth ? 7 : 0);
    EXPECT_EQ(bool(d.state().WeaponEquipped), c.lines >= 331);
    EXPECT_FALSE(d.state().GemFlag[9]);
  }
}

TEST_F(StateFile, AFileThatCannotBeReadChangesNothingAndSaysSo) {
  // The file's job line is 검사, so a successful read would overwrite the pick made below.
  writeDataFile(test::stateLines({{1, "검사"}}));
  Driver& d = start();
  // The pick comes before the click, so the caption shows whether the failed read touched the
  // state.
  d.pick("Form1", "Combo1", 2);  // 역사, chosen while the question waits
  // With no permission bits the owner cannot open the file either.
  std::filesystem::permissions(dataFile(), std::filesystem::perms::none);
  {
    // Root, too, is held to the file's permissions while the folder is locked.
    const test::ReadOnlyFolder locked(folder.path());
    // The test stops here if the file can still be opened, since it would not be showing a read
    // failure.
    ASSERT_FALSE(std::ifstream(dataFile()).is_open());
    d.click("Form23", "Command1");
  }
  // Permissions are given back so the temporary folder can be removed.
  std::filesystem::permissions(dataFile(), std::filesystem::perms::owner_all);
  EXPECT_FALSE(d.loaded("Form23"));
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0], "저장된 정보를 읽지 못했습니다.");
  EXPECT_EQ(d.caption("Form1", "Combo1"), "역사");
  // Command33 stays shown from the pick, because the failed read changed nothing.
  EXPECT_TRUE(d.visible("Form1", "Command33"));
}

// Long texts are compared without printing them whole: their lengths and where they part.
::testing::AssertionResult sameText(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  // The four-iterator std::mismatch stops at the shorter text. When one text is a prefix of the
  // other, parted is the shorter length.
  const auto parted = std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first - got.begin();
  return ::testing::AssertionFailure() << got.size() << " bytes where " << want.size()
                                       << " were expected; they part at byte " << parted;
}

// Hangul syllables, n of them: two bytes each in the file.
std::string hangul(std::size_t n) {
  static const char* const kSyllables[] = {"가", "나", "다", "라", "마", "바", "사",
                                           "아", "자", "차", "카", "타", "파", "하"};
  std::string text;
  // The 14 syllables repeat in turn: i = 14 gives 가 again.
  for (std::size_t i = 0; i < n; ++i) text += kSyllables[i % std::size(kSyllables)];
  return text;
}

// Whatever the job box holds when the state is saved comes back whole, however long.
TEST_F(StateFile, AJobTextOfAnyLengthComesBackWhole) {
  // most is the job box's cap, counted in characters: hangul(most) comes back whole, and a longer
  // text is cut to it.
  const auto most = at(sheet::kJobBoxMaxLength);
  struct Case {
    const char* name;
    std::string typed;
    std::string kept;  // what the box holds after the typing
  };
  const Case cases[] = {
      {"5000 letters", std::string(5000, 'x'), std::string(5000, 'x')},
      {"5000 Hangul syllables", hangul(5000), hangul(5000)},
      {"a letter, then Hangul across the other lines' cap", "a" + hangul(2100), "a" + hangul(2100)},
      {"as many Hangul syllables as the box takes", hangul(most), hangul(most)},
      {"more than the box takes", hangul(most + 100), hangul(most)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver& saving = start();
    saving.type("Form1", "Combo1", c.typed);
    EXPECT_TRUE(sameText(saving.caption("Form1", "Combo1"), c.kept));
    // The last number line is set so that reloading it shows the lines after a long job line are
    // still read in their places.
    saving.state().PieceStat[8][state::StatCritDefence] = 0.5;  // the last number line
    leave(saving, "Command1");

    Driver& d = start();
    d.click("Form23", "Command1");
    EXPECT_TRUE(d.messages().empty());
    EXPECT_TRUE(sameText(d.caption("Form1", "Combo1"), c.kept));
    EXPECT_EQ(d.state().PieceStat[8][state::StatCritDefence], 0.5);
    // However long the job, the file still holds 352 lines.
    EXPECT_EQ(ui::readTextLines(dataFile())->size(), 352U);
  }
}

// A hand-made file may hold longer lines than the program writes: each is cut at its cap, between
// characters, and the lines after it are still read.
TEST_F(StateFile, AnOverlongLineIsCutAndTheRestStillRead) {
  const auto most = at(sheet::kJobBoxMaxLength);
  struct Case {
    const char* name;
    std::string job;
    std::string kept;
  };
  const Case cases[] = {
      {"letters", std::string(100000, 'x'), std::string(most, 'x')},
      {"Hangul after a letter", "a" + hangul(40000), "a" + hangul(most - 1)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto lines = test::stateLines({{29, "True"}});
    lines[0] = c.job;
    // The text has kMaxLineBytes + 1 bytes. The cut keeps kMaxLineBytes − 1 zeros and the 1, so
    // the line reads as 1 and not 15.
    lines[75] = std::string(statefile::kMaxLineBytes - 1, '0') + "15";  // line 76: cut after its "1"
    Driver& d = load(lines);
    EXPECT_TRUE(d.messages().empty());
    // The letters are cut to most; after "a", the Hangul keeps most − 1 whole syllables, so no
    // syllable is split.
    EXPECT_TRUE(sameText(d.caption("Form1", "Combo1"), c.kept));
    EXPECT_EQ(d.state().PieceStat[3][state::StatPenetration], 1);
    EXPECT_TRUE(d.state().SetPieceEquipped[3][4]);
  }
}

}  // namespace
}  // namespace tavrinel
