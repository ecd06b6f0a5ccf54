// The reload rebuilds the main window: the job's presentation, and nothing of what the user did
// while the question waited is added to the file's state.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "state_file_fixture.h"

namespace tavrinel {
namespace {

constexpr std::array<const char*, 4> kSkillButtons{"Command33", "Command34", "Command35", "Command36"};
constexpr std::array<const char*, 4> kSkillLabels{"Label55", "Label56", "Label57", "Label58"};
// 명중, 치명, 방어, 막기, 회피, 생명력
constexpr std::array<const char*, 6> kBaseLabels{"Label26", "Label27", "Label40", "Label41", "Label42", "Label36"};

class Restore : public ::testing::Test, protected test::StateFileFixture {};

TEST_F(Restore, TheJobLineShowsTheJobWithoutChangingAnySkill) {
  struct Case {
    const char* job;
    std::array<const char*, 4> pictures;  // empty: button hidden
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
    Driver& d = load(test::stateLines({{1, c.job}}));
    EXPECT_EQ(d.caption("Form1", "Combo1"), c.job);
    for (std::size_t i = 0; i < kSkillButtons.size(); ++i) {
      SCOPED_TRACE(kSkillButtons[i]);
      const bool shown = *c.pictures[i] != '\0';
      EXPECT_EQ(d.visible("Form1", kSkillButtons[i]), shown);
      EXPECT_EQ(d.visible("Form1", kSkillLabels[i]), shown);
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
  Driver& d = start();
  d.pick("Form1", "Combo1", 0);   // 검사
  d.click("Form1", "Command33");  // 발도 on
  d.click("Form1", "Command34");  // 번개베기 on
  ASSERT_TRUE(d.state().DrawStanceOn);
  d.click("Form23", "Command1");

  const state::Module1& s = d.state();
  EXPECT_FALSE(s.DrawStanceOn);
  EXPECT_FALSE(s.LightningSlashOn);
  EXPECT_EQ(s.SkillCritBonus, 0);
  EXPECT_EQ(s.SkillCritDamageBonus, 0);
  EXPECT_EQ(s.SkillEvasionBonus, 0);
  EXPECT_EQ(d.caption("Form1", "Combo1"), "역사");
  EXPECT_TRUE(d.visible("Form1", "Command33"));
  EXPECT_FALSE(d.visible("Form1", "Command34"));
  EXPECT_EQ(d.caption("Form1", "Label55"), "off");
  EXPECT_EQ(d.caption("Form1", "Label56"), "off");
  EXPECT_TRUE(s.AccessoryEquipped[0]);
  EXPECT_EQ(s.AccessoryStat[0][state::AccAttack], 5);
}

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

}  // namespace
}  // namespace tavrinel
