// The reload rebuilds the main window: the job's presentation, and nothing of what the user did
// while the question waited is added to the file's state.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "pieces/equip_piece.h"
#include "sheet/form1.h"
#include "state_file_fixture.h"
#include "statefile/state_file.h"

namespace tavrinel {
namespace {

// Form1's four skill buttons in the order of a job's skill row; kSkillLabels pairs with them by
// index, so label i reads "on" or "off" for button i, as the 권사 test shows with Command35 and
// Label57.
constexpr std::array<const char*, 4> kSkillButtons{"Command33", "Command34", "Command35", "Command36"};
constexpr std::array<const char*, 4> kSkillLabels{"Label55", "Label56", "Label57", "Label58"};
// 명중, 치명, 방어, 막기, 회피, 생명력
constexpr std::array<const char*, 6> kBaseLabels{"Label26", "Label27", "Label40", "Label41", "Label42", "Label36"};

// Picture controls for worn slots 1 to 8, at index slot - 1; each case's layer list is read in the
// same order.
constexpr std::array<const char*, 8> kLayers{"Image1", "Image2", "Image3", "Image4",
                                             "Image5", "Image6", "Image7", "Image8"};
// The five accessory slot pictures, indexed by slot 0 to 4 as AccessoryEquipped is; the cases use
// slot 0 for an earring, 2 and 3 for rings and 4 for a necklace.
constexpr std::array<const char*, 5> kAccessoryImages{"Image13", "Image14", "Image15", "Image16", "Image17"};

// Turns a non-negative int index into size_t for array subscripts; a negative one would wrap to a
// huge value, so only counted indices are passed.
constexpr std::size_t at(int i) {
  return static_cast<std::size_t>(i);
}

// The line of set row r's flag for slot n.
constexpr int pieceLine(int row, int slot) {
  return 2 + 8 * row + slot - 1;
}

// Adds to the fixture's start, load and leave two helpers that capture Form1 as a name-to-text map
// and compare two such maps, so whole-window checks report each control that differs.
class Restore : public ::testing::Test, protected test::StateFileFixture {
 protected:
  // What the main window shows: every control's caption, and whether it is shown with which picture.
  static std::map<std::string, std::string> look(Driver& d) {
    // Keyed by control name, so control order does not matter; a hidden control contributes only
    // its caption and visibility, so a picture left on a hidden control is not a difference.
    std::map<std::string, std::string> out;
    for (const ui::Control* c : d.program().form<sheet::Form1>().controls())
      out[c->name()] = c->caption() + (c->visible() ? " | shown " + c->picture() : " | hidden");
    return out;
  }
  static void expectSameLook(const std::map<std::string, std::string>& actual,
                             const std::map<std::string, std::string>& expected) {
    // The size check catches controls present only in actual; the loop catches missing or
    // different ones, naming each with its actual and expected text.
    EXPECT_EQ(actual.size(), expected.size());
    for (const auto& [name, shown] : expected) {
      const auto it = actual.find(name);
      EXPECT_TRUE(it != actual.end() && it->second == shown)
          << name << ": " << (it == actual.end() ? "missing" : it->second) << ", expected " << shown;
    }
  }
};

// Each job text is loaded alone; the box shows it as written, but buttons, pictures and base stats
// come only from an exact job name, so "직업", an empty text and "검사" with a trailing space all
// leave every button hidden and every base at 0.
TEST_F(Restore, TheJobLineShowsTheJobWithoutChangingAnySkill) {
  struct Case {
    const char* job;
    // An empty string means the button and its label stay hidden; a non-empty one is the picture
    // the button must show.
    std::array<const char*, 4> pictures;  // empty: button hidden
    // Expected captions of kBaseLabels, in that order.
    std::array<const char*, 6> bases;
  };
  const Case cases[] = {
      {"검사", {"\\image\\발도.jpg", "\\image\\번개베기.jpg", "", ""}, {"16", "173", "334", "289", "0", "13336"}},
      // The whole row, 산사태 included, as the job choice shows it.
      {"권사",
       {"\\image\\반격.jpg", "\\image\\이문정주.jpg", "\\image\\산사태.jpg", ""},
       {"16", "173", "334", "0", "433", "12520"}},
      {"역사", {"\\image\\광풍.jpg", "", "", ""}, {"16", "0", "699", "0", "0", "14153"}},
      {"암살자",
       {"\\image\\은신.jpg", "\\image\\잠입.jpg", "\\image\\척추찌르기.jpg", "\\image\\나무토막.jpg"},
       {"16", "519", "334", "0", "173", "10978"}},
      {"기공사", {"", "", "", ""}, {"16", "519", "334", "0", "346", "9072"}},
      {"소환사", {"", "", "", ""}, {"16", "434", "334", "0", "144", "8165"}},
      // No job name: only the box's text changes.
      {"직업", {"", "", "", ""}, {"0", "0", "0", "0", "0", "0"}},
      {"", {"", "", "", ""}, {"0", "0", "0", "0", "0", "0"}},
      {"검사 ", {"", "", "", ""}, {"0", "0", "0", "0", "0", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.job);
    // Each case starts a new run through load, so nothing from the previous job carries over.
    Driver& d = load(test::stateLines({{1, c.job}}));
    EXPECT_EQ(d.caption("Form1", "Combo1"), c.job);
    for (std::size_t i = 0; i < kSkillButtons.size(); ++i) {
      SCOPED_TRACE(kSkillButtons[i]);
      // Only the first character is tested: any non-empty picture path means shown.
      const bool shown = *c.pictures[i] != '\0';
      EXPECT_EQ(d.visible("Form1", kSkillButtons[i]), shown);
      EXPECT_EQ(d.visible("Form1", kSkillLabels[i]), shown);
      // Every label reads "off" after a reload, shown or not: restoring a job turns no skill on.
      EXPECT_EQ(d.caption("Form1", kSkillLabels[i]), "off");
      if (shown) {
        EXPECT_EQ(d.picture("Form1", kSkillButtons[i]), c.pictures[i]);
        EXPECT_FALSE(d.toolTip("Form1", kSkillButtons[i]).empty());
      }
    }
    for (std::size_t i = 0; i < kBaseLabels.size(); ++i)
      EXPECT_EQ(d.caption("Form1", kBaseLabels[i]), c.bases[i]) << kBaseLabels[i];
  }
}

// The reload must wire 권사's third button as the job choice does: one click sets LandslideOn and
// flips its label to "on".
TEST_F(Restore, SkillsWorkAfterTheReloadAsAfterAJobChoice) {
  Driver& d = load(test::stateLines({{1, "권사"}}));
  d.click("Form1", "Command35");
  EXPECT_TRUE(d.state().LandslideOn);
  EXPECT_EQ(d.caption("Form1", "Label57"), "on");
}

// The question waits while the user works in the main window; the answer then loads the file's
// state alone, not the file's added to what was put on meanwhile.
TEST_F(Restore, WhatWasDoneBeforeTheAnswerIsUndoneFirst) {
  writeDataFile(test::stateLines({{1, "역사"}, {266, "True"}, {271, "5"}}));
  // start() leaves the question open without answering, so the picks and clicks below change the
  // main window first.
  Driver& d = start();
  d.pick("Form1", "Combo1", 0);   // 검사
  d.click("Form1", "Command33");  // 발도 on
  d.click("Form1", "Command34");  // 번개베기 on
  // Guards that the clicks really turned a skill on; without it the checks after the answer could
  // pass with nothing to undo.
  ASSERT_TRUE(d.state().DrawStanceOn);
  d.click("Form23", "Command1");

  const state::Module1& s = d.state();
  EXPECT_FALSE(s.DrawStanceOn);
  EXPECT_FALSE(s.LightningSlashOn);
  // The bonuses the skills added are zeroed along with their flags.
  EXPECT_EQ(s.SkillCritBonus, 0);
  EXPECT_EQ(s.SkillCritDamageBonus, 0);
  EXPECT_EQ(s.SkillEvasionBonus, 0);
  EXPECT_EQ(d.caption("Form1", "Combo1"), "역사");
  // 역사 has a single skill, so only the first button stays shown and both labels read "off"
  // although 검사's two skills had been on.
  EXPECT_TRUE(d.visible("Form1", "Command33"));
  EXPECT_FALSE(d.visible("Form1", "Command34"));
  EXPECT_EQ(d.caption("Form1", "Label55"), "off");
  EXPECT_EQ(d.caption("Form1", "Label56"), "off");
  EXPECT_TRUE(s.AccessoryEquipped[0]);
  EXPECT_EQ(s.AccessoryStat[0][state::AccAttack], 5);
}

// A text naming no job is shown in the box as written, yet the 암살자 pick made while the question
// waited is undone: all skill buttons and labels hidden and every base back to "0".
TEST_F(Restore, AJobTextThatNamesNoJobLeavesTheStartUpLook) {
  writeDataFile(test::stateLines({{1, "직업 없음"}}));
  Driver& d = start();
  d.pick("Form1", "Combo1", 3);  // 암살자
  d.click("Form23", "Command1");
  EXPECT_EQ(d.caption("Form1", "Combo1"), "직업 없음");
  for (const char* button : kSkillButtons) EXPECT_FALSE(d.visible("Form1", button)) << button;
  for (const char* label : kSkillLabels) EXPECT_FALSE(d.visible("Form1", label)) << label;
  for (const char* base : kBaseLabels) EXPECT_EQ(d.caption("Form1", base), "0") << base;
}

// --- Worn pieces ----------------------------------------------------------------------------------

TEST_F(Restore, WornPiecesComeBackWithTheirPicturesCountsAndIcons) {
  // trueLines are the file lines set to "True"; counters is the expected SetPieceCount and icons
  // the pictures of Image10 to Image12.
  struct Case {
    const char* name;
    std::vector<int> trueLines;
    std::array<std::int16_t, 8> counters;
    std::array<const char*, 8> layers;  // Image1 .. Image8
    std::array<const char*, 3> icons;   // Image10, Image11, Image12
  };
  const char* none = "";
  const Case cases[] = {
      {"nothing worn",
       {},
       {},
       {none, none, none, none, none, none, none, none},
       {"\\image\\set3.gif", "\\image\\set5.gif", "\\image\\set8.gif"}},
      {"eight pieces of 낙원",
       {50, 51, 52, 53, 54, 55, 56, 57},
       {0, 0, 0, 0, 0, 8, 0, 0},
       {"\\image\\낙원-1.gif", "\\image\\낙원-2.gif", "\\image\\낙원-3.gif", "\\image\\낙원-4.gif",
        "\\image\\낙원-5.gif", "\\image\\낙원-6.gif", "\\image\\낙원-7.gif", "\\image\\낙원-8.gif"},
       {"\\image\\set30.gif", "\\image\\set50.gif", "\\image\\set80.gif"}},
      {"five 최상급 and three 영웅 바다뱀 share one counter",
       {10, 11, 12, 13, 14, 23, 24, 25},
       {0, 8, 0, 0, 0, 0, 0, 0},
       {"\\image\\pohwaran-1.gif", "\\image\\pohwaran-2.gif", "\\image\\pohwaran-3.gif", "\\image\\pohwaran-4.gif",
        "\\image\\pohwaran-5.gif", "\\image\\pohwaran-6.gif", "\\image\\pohwaran-7.gif", "\\image\\pohwaran-8.gif"},
       {"\\image\\set30.gif", "\\image\\set50.gif", "\\image\\set80.gif"}},
      {"four each of two sets",
       {2, 3, 4, 5, 70, 71, 72, 73},
       {4, 0, 0, 0, 0, 0, 0, 4},
       {"\\image\\lost-1.gif", "\\image\\lost-2.gif", "\\image\\lost-3.gif", "\\image\\lost-4.gif",
        "\\image\\shark-5.gif", "\\image\\shark-6.gif", "\\image\\shark-7.gif", "\\image\\shark-8.gif"},
       {"\\image\\set30.gif", "\\image\\set5.gif", "\\image\\set8.gif"}},
      {"six 대수월: the 3- and 5-piece icons",
       {34, 35, 36, 37, 38, 39},
       {0, 0, 0, 6, 0, 0, 0, 0},
       {"\\image\\대수월-1.gif", "\\image\\대수월-2.gif", "\\image\\대수월-3.gif", "\\image\\대수월-4.gif",
        "\\image\\대수월-5.gif", "\\image\\대수월-6.gif", none, none},
       {"\\image\\set30.gif", "\\image\\set50.gif", "\\image\\set8.gif"}},
      {"a custom piece in slot 4",
       {29},
       {0, 0, 1, 0, 0, 0, 0, 0},
       {none, none, none, "\\image\\general-4.gif", none, none, none, none},
       {"\\image\\set3.gif", "\\image\\set5.gif", "\\image\\set8.gif"}},
      // A damaged file: the first row read keeps the slot, the later one is dropped.
      {"two rows in one slot",
       {2, 66},
       {1, 0, 0, 0, 0, 0, 0, 0},
       {"\\image\\lost-1.gif", none, none, none, none, none, none, none},
       {"\\image\\set3.gif", "\\image\\set5.gif", "\\image\\set8.gif"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<int, std::string> changes;
    for (int line : c.trueLines) changes[line] = "True";
    Driver& d = load(test::stateLines(changes));
    // Every row and slot is checked, with slots numbered from 1 used directly as the second index.
    for (int row = 0; row < state::kPieceSets; ++row)
      for (int slot = 1; slot <= state::kSlots; ++slot) {
        const bool worn =
            std::find(c.trueLines.begin(), c.trueLines.end(), pieceLine(row, slot)) != c.trueLines.end() &&
            pieceLine(row, slot) != 66;
        EXPECT_EQ(bool(d.state().SetPieceEquipped[at(row)][slot]), worn) << row << "/" << slot;
      }
    // The whole counter array is compared, so a piece added to the wrong counter fails here even
    // when its flag is right.
    EXPECT_EQ(d.state().SetPieceCount, c.counters);
    for (std::size_t i = 0; i < kLayers.size(); ++i)
      EXPECT_EQ(d.picture("Form1", kLayers[i]), c.layers[i]) << kLayers[i];
    // As the cases show, counts of 4 and 4 light only the first icon (set30), 6 lights the first
    // two, 8 all three, and 1 or 0 none.
    EXPECT_EQ(d.picture("Form1", "Image10"), c.icons[0]);
    EXPECT_EQ(d.picture("Form1", "Image11"), c.icons[1]);
    EXPECT_EQ(d.picture("Form1", "Image12"), c.icons[2]);

    // From the next ticks on the icon timer keeps what the reload lit.
    d.advance(100);
    EXPECT_EQ(d.picture("Form1", "Image10"), c.icons[0]);
    EXPECT_EQ(d.picture("Form1", "Image11"), c.icons[1]);
    EXPECT_EQ(d.picture("Form1", "Image12"), c.icons[2]);
  }
}

TEST_F(Restore, ARestoredPieceComesOffWithAClickLikeAnyWornPiece) {
  Driver& d = load(test::stateLines({{pieceLine(5, 3), "True"}}));
  pieces::EquipPiece(d.program(), 7, 3, 0, {});  // another set into the same slot releases it
  EXPECT_FALSE(d.state().SetPieceEquipped[5][3]);
  EXPECT_EQ(d.state().SetPieceCount[4], 0);
  EXPECT_EQ(d.state().SetPieceCount[6], 1);
}

// --- Accessories ----------------------------------------------------------------------------------

TEST_F(Restore, AccessorySlotsShowThePictureOfTheirCodeWhenFilled) {
  struct Case {
    const char* name;
    int slot;
    const char* flag;
    const char* code;
    const char* picture;
  };
  // Codes past each kind's last, and -1, show no picture but are still restored as written, since
  // AccessoryKind is compared with the code itself; a "False" flag shows nothing whatever the
  // code.
  const Case cases[] = {
      {"a preset earring", 0, "True", "1", "\\image\\낙원귀걸이.jpg"},
      {"a typed-in ring", 2, "True", "0", "\\image\\ring.jpg"},
      {"ring code 1 shows the same picture", 3, "True", "1", "\\image\\ring.jpg"},
      {"the shark necklace", 4, "True", "7", "\\image\\상어목걸이1.jpg"},
      {"an empty slot", 1, "False", "0", ""},
      {"an empty slot with a code", 1, "False", "2", ""},
      {"an earring code past the last", 0, "True", "5", ""},
      {"a ring code past the last", 2, "True", "4", ""},
      {"a necklace code past the last", 4, "True", "8", ""},
      {"a negative code", 4, "True", "-1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Driver& d = load(test::stateLines({{266 + c.slot, c.flag}, {326 + c.slot, c.code}, {271 + c.slot, "10"}}));
    EXPECT_EQ(d.picture("Form1", kAccessoryImages[at(c.slot)]), c.picture);
    EXPECT_EQ(bool(d.state().AccessoryEquipped[at(c.slot)]), std::string(c.flag) == "True");
    EXPECT_EQ(d.state().AccessoryKind[at(c.slot)], std::stoi(c.code));
    // The slot's stats count on the stat sheet whether it is marked filled or not.
    d.advance(100);
    EXPECT_EQ(d.caption("Form1", "Label25"), "10") << "공격력 bonus";
  }
}

// A click on a filled slot takes the restored earring off instead of opening Form10, the window an
// empty slot opens in equipThroughTheWindows.
TEST_F(Restore, ARestoredAccessoryComesOffWithAClick) {
  Driver& d = load(test::stateLines({{1, "검사"}, {266, "True"}, {326, "1"}, {271, "10"}}));
  d.click("Form1", "Image13");
  EXPECT_FALSE(d.state().AccessoryEquipped[0]);
  EXPECT_EQ(d.picture("Form1", "Image13"), "");
  EXPECT_FALSE(d.loaded("Form10"));
}

// --- Weapon and gem -------------------------------------------------------------------------------

TEST_F(Restore, TheWeaponAndGemComeBackWithPicturesAndTheGemsBonus) {
  // lines are the file lines each case changes besides the attack and accuracy added to all;
  // gemBonus is the expected GemBonus in the order its comment gives.
  struct Case {
    const char* name;
    std::map<int, std::string> lines;
    const char* weaponPicture;
    const char* gemPicture;
    std::array<double, 5> gemBonus;  // 공격력, 방어력, 회피율, 막기 확률, 추가 피해
  };
  // The cases tie bonus kinds to entries: kind 1 fills entry 0, 2 entry 1, 3 entry 2, 5 entry 3
  // and 4 entry 4, kinds 0 and 7 add nothing, and without a job the gem still counts though the
  // weapon shows no picture.
  const Case cases[] = {
      {"no weapon", {{1, "검사"}}, "", "", {}},
      {"바다뱀 boss weapon with a 빛나는 육각 gem raising 회피율",
       {{1, "검사"}, {331, "True"}, {332, "5"}, {342, "3"}, {351, "True"}},
       "\\image\\blade-P123.jpg",
       "\\image\\육금.gif",
       {0, 0, 10, 0, 0}},
      {"추가 피해 fills the last entry",
       {{1, "검사"}, {331, "True"}, {332, "1"}, {342, "4"}, {343, "True"}},
       "\\image\\blade-41.jpg",
       "\\image\\삼금.gif",
       {0, 0, 0, 0, 4}},
      {"막기 확률 fills the fourth",
       {{1, "검사"}, {331, "True"}, {332, "1"}, {342, "5"}, {343, "True"}},
       "\\image\\blade-41.jpg",
       "\\image\\삼금.gif",
       {0, 0, 0, 5, 0}},
      {"hero token weapons share one picture (10)",
       {{1, "소환사"}, {331, "True"}, {332, "10"}},
       "\\image\\stick-대수.jpg",
       "",
       {}},
      {"hero token weapons share one picture (12)",
       {{1, "소환사"}, {331, "True"}, {332, "12"}},
       "\\image\\stick-대수.jpg",
       "",
       {}},
      // A damaged file: one weapon holds one gem, the first one read.
      {"two gems",
       {{1, "권사"}, {331, "True"}, {332, "9"}, {342, "2"}, {347, "True"}, {352, "True"}},
       "\\image\\globe-g.jpg",
       "\\image\\오금.gif",
       {0, 200, 0, 0, 0}},
      {"plain 육각 raising 막기 확률",
       {{1, "역사"}, {331, "True"}, {332, "2"}, {342, "5"}, {350, "True"}},
       "\\image\\axe-42.jpg",
       "\\image\\육금.gif",
       {0, 0, 0, 11, 0}},
      {"a gem without a kind",
       {{1, "검사"}, {331, "True"}, {332, "3"}, {342, "0"}, {345, "True"}},
       "\\image\\blade-43.jpg",
       "\\image\\사금.gif",
       {}},
      {"a kind that is none",
       {{1, "검사"}, {331, "True"}, {332, "3"}, {342, "7"}, {345, "True"}},
       "\\image\\blade-43.jpg",
       "\\image\\사금.gif",
       {}},
      {"no job: no weapon picture",
       {{331, "True"}, {332, "3"}, {342, "1"}, {345, "True"}},
       "",
       "\\image\\사금.gif",
       {8, 0, 0, 0, 0}},
      {"a source that is none", {{1, "검사"}, {331, "True"}, {332, "13"}}, "", "", {}},
      {"a negative source", {{1, "검사"}, {331, "True"}, {332, "-1"}}, "", "", {}},
      // An empty weapon slot shows no picture, whatever else the file holds.
      // ... and a gem only with a weapon.
      {"no weapon flag", {{1, "검사"}, {332, "3"}, {342, "1"}, {345, "True"}}, "", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<int, std::string> lines = c.lines;
    lines[333] = "185";
    lines[335] = "12.5";
    Driver& d = load(test::stateLines(lines));
    const state::WeaponState& w = d.state();
    EXPECT_EQ(d.picture("Form1", "Image9"), c.weaponPicture);
    EXPECT_EQ(d.picture("Form1", "Image18"), c.gemPicture);
    EXPECT_EQ(w.GemBonus, c.gemBonus);
    // The flag is only ever written as "True", so its presence alone decides WeaponEquipped.
    EXPECT_EQ(bool(w.WeaponEquipped), lines.count(331) == 1);
    EXPECT_EQ(w.WeaponAttack, 185);
    EXPECT_EQ(w.WeaponStat[state::StatAccuracy], 12.5);
    // Source and bonus kind come back as written, including 13, -1, 0 and 7, which show no picture
    // or give no bonus; absent lines stay at the fresh 0.
    EXPECT_EQ(w.WeaponSource, lines.count(332) ? std::stoi(lines[332]) : 0);
    EXPECT_EQ(w.GemBonusKind, lines.count(342) ? std::stoi(lines[342]) : 0);
    for (int gemLine = 343; gemLine <= 352; ++gemLine) {
      // Maps a gem file line, by its offset from 343, to a GemFlag index: 343 sets GemFlag[0], 344
      // sets [4], 351 sets [7] and 352 sets [9].
      static constexpr std::array<int, 10> kTypeOfLine{0, 4, 1, 5, 2, 6, 8, 3, 7, 9};
      const bool kept = lines.count(gemLine) == 1 && lines.count(331) == 1 && !(gemLine == 352 && lines.count(347));
      EXPECT_EQ(bool(w.GemFlag[at(kTypeOfLine[at(gemLine - 343)])]), kept) << gemLine;
    }
  }
}

// A source without the weapon flag is not a weapon: the slot shows nothing and acts as empty,
// opening Form2 on a click.
TEST_F(Restore, AWeaponRestoredWithoutItsFlagLeavesTheSlotEmpty) {
  Driver& d = load(test::stateLines({{1, "검사"}, {332, "3"}}));
  EXPECT_EQ(d.picture("Form1", "Image9"), "");
  d.click("Form1", "Image9");
  EXPECT_TRUE(d.visible("Form2")) << "an empty slot opens the weapon menu";
}

TEST_F(Restore, ARestoredWeaponComesOffWithAClickAndItsGemTooltipNamesTheFirstGem) {
  Driver& d =
      load(test::stateLines({{1, "검사"}, {331, "True"}, {332, "1"}, {342, "2"}, {347, "True"}, {352, "True"}}));
  d.mouseMove("Form1", "Image18", 0, 100, 100);
  EXPECT_NE(d.caption("Form1", "Label67").find("오각금강석"), std::string::npos);
  d.click("Form1", "Image9");
  EXPECT_FALSE(d.state().WeaponEquipped);
  EXPECT_EQ(d.picture("Form1", "Image9"), "");
  EXPECT_EQ(d.picture("Form1", "Image18"), "");
}

// --- The whole main window ------------------------------------------------------------------------

// Puts things on through the program's own steps: 암살자, five 낙원 pieces and a custom piece, a
// synthesis, a dungeon weapon with a 빛나는 육각 gem raising 방어력, and a preset earring.
void equipThroughTheWindows(Driver& d) {
  d.pick("Form1", "Combo1", 3);
  // One piece at a time, as a user's clicks come: the icon timer follows each count.
  for (int slot = 1; slot <= 5; ++slot) {
    pieces::EquipPiece(d.program(), 6, slot, 40, {0, 0, 0, 0, 0, 12.5, 0, 0});
    d.advance(100);
  }
  // Row 3 in slot 6 is the custom piece; it adds to counter 2, apart from the 낙원 count.
  pieces::EquipPiece(d.program(), 3, 6, 76, {10, 20, 30, 40, 50, 60, 70, 80});
  // No window step sets the synthesis: it is written straight into the state the save reads.
  d.state().PieceSynth[state::SynthEvasion][2] = 9;
  // An empty weapon slot opens Form2, from which the Form3 choices below build the weapon and gem;
  // Form3's Command1 confirms them.
  d.click("Form1", "Image9");
  d.click("Form2", "Command1");
  d.click("Form3", "Option1");
  d.pick("Form3", "List2", 0);
  d.click("Form3", "Option6");
  d.click("Form3", "Option11");
  d.pick("Form3", "List1", 1);
  d.advance(20);
  d.click("Form3", "Command1");
  // Clicking the still empty slot 0 opens Form10; Image3 there picks the earring and Command1
  // confirms.
  d.click("Form1", "Image13");
  d.click("Form10", "Image3");
  d.advance(20);
  d.click("Form10", "Command1");
}

// Saving with the exit question's first button and answering "예" at the next start must rebuild
// the same window and state.
TEST_F(Restore, TheMainWindowLooksTheSameAfterSavingAndStartingAgain) {
  Driver& first = start();
  equipThroughTheWindows(first);
  ASSERT_TRUE(first.state().WeaponEquipped);
  ASSERT_TRUE(first.state().AccessoryEquipped[0]);
  first.advance(100);
  const auto before = look(first);
  // Copies are taken now: the next start() destroys the run that first refers to.
  const state::Module1 saved = first.state();
  leave(first, "Command1");

  Driver& d = start();
  d.click("Form23", "Command1");
  // Both runs advance 100 before their look is taken, so timer-driven pictures are compared at the
  // same point.
  d.advance(100);
  expectSameLook(look(d), before);
  // Equal file lines mean every saved field came back; the counters and gem bonus are compared on
  // their own as well.
  EXPECT_EQ(statefile::StateFileLines("", d.state()), statefile::StateFileLines("", saved));
  EXPECT_EQ(d.state().SetPieceCount, saved.SetPieceCount);
  EXPECT_EQ(d.state().GemBonus, saved.GemBonus);
}

// Whatever the user does while the question waits, the answer leaves the window as an answer
// given at once would.
TEST_F(Restore, ActingBeforeTheAnswerEndsAsAnsweringAtOnce) {
  // The file holds a 검사 with weapon, gem and bonus kind, accessory slot 4 filled with code 7, and,
  // added below, all eight slots of row 5, which bring counter 4 to 8.
  std::map<int, std::string> lines{{1, "검사"},   {331, "True"}, {332, "1"}, {333, "185"}, {342, "2"},
                                   {350, "True"}, {270, "True"}, {330, "7"}, {280, "3"}};
  for (int slot = 1; slot <= state::kSlots; ++slot) lines[pieceLine(5, slot)] = "True";
  writeDataFile(test::stateLines(lines));

  // Answering at once gives the reference window and state; copies are kept since the next start()
  // ends this run.
  Driver& atOnce = start();
  atOnce.click("Form23", "Command1");
  atOnce.advance(100);
  const auto expectedLook = look(atOnce);
  const state::Module1 expected = atOnce.state();

  Driver& d = start();
  // The second run puts on another job, pieces, weapon, earring and two 암살자 skills before
  // answering, all of which the answer must wipe out.
  equipThroughTheWindows(d);
  d.click("Form1", "Command33");  // 은신 on
  d.click("Form1", "Command36");  // 나무토막 on
  ASSERT_TRUE(d.state().StealthStanceOn);
  d.click("Form23", "Command1");
  d.advance(100);

  expectSameLook(look(d), expectedLook);
  EXPECT_EQ(statefile::StateFileLines("", d.state()), statefile::StateFileLines("", expected));
  EXPECT_EQ(d.state().SetPieceCount, expected.SetPieceCount);
  EXPECT_EQ(d.state().GemBonus, expected.GemBonus);
  // The skill flags and the decoy bonus are also checked by name, since the 은신 and 나무토막 clicks set
  // them just before the answer.
  EXPECT_FALSE(d.state().StealthStanceOn);
  EXPECT_FALSE(d.state().DecoyOn);
  EXPECT_EQ(d.state().DecoyEvasionBonus, 0);
  EXPECT_EQ(d.state().SetPieceCount[4], 8) << "홍돈 counted once";
}

}  // namespace
}  // namespace tavrinel
