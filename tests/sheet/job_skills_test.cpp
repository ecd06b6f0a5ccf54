/*
 * Tests how picking a job in Form1's job box sets the base stat captions, shows and dresses the
 * four skill buttons, and clears skills and equipment. It also tests how each skill button toggles
 * its flag and bonuses in the shared state. Each test drives the program through a Driver built on
 * a temporary folder: it picks or types into Combo1, clicks Command33..36, then reads captions,
 * pictures and visibility back through the driver and fields straight from state::Module1. The
 * toggle and job-change tables build a new Driver per case, so no skill or equipment carries from
 * one case to the next. wearEverything fills state as the dialogs would, and the expect helpers
 * check what a take-off must clear and what it must keep.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "accessories/unequip_accessory.h"
#include "sheet/form1.h"
#include "support/temp_folder.h"
#include "ui/driver.h"
#include "weapon/unequip_weapon.h"

namespace tavrinel {
namespace {

// Items of the job box, in list order.
enum JobIndex { Blade = 0, Fist, Axe, Assassin, Force, Summoner };

// The buttons and the on/off labels under them pair up by index, so kSkillButtons[i] toggles the
// skill whose state kSkillLabels[i] shows; ToggleStep::button is this index plus one.
constexpr std::array<const char*, 4> kSkillButtons{"Command33", "Command34", "Command35", "Command36"};
constexpr std::array<const char*, 4> kSkillLabels{"Label55", "Label56", "Label57", "Label58"};
// Same order as PresentationCase::bases, so bases[i] is the expected caption of kBaseLabels[i].
constexpr std::array<const char*, 6> kBaseLabels{"Label26", "Label27", "Label36", "Label40", "Label41", "Label42"};
// Indexed by accessory slot, the same index used for AccessoryEquipped and AccessoryStat.
constexpr std::array<const char*, 5> kAccessoryImages{"Image13", "Image14", "Image15", "Image16", "Image17"};

// The names of the skills whose flag is set, in CombatState order, separated by blanks.
std::string skillsOn(const state::Module1& s) {
  // This order fixes the order of names in the result, so "반격 이문정주 산사태" lists 반격 first even when
  // its button was clicked after 이문정주.
  const std::array<std::pair<const char*, state::Flag>, 10> flags{{
      {"발도", s.DrawStanceOn},
      {"번개베기", s.LightningSlashOn},
      {"반격", s.CounterOn},
      {"이문정주", s.ImunjeongjuOn},
      {"산사태", s.LandslideOn},
      {"광풍", s.GaleOn},
      {"은신", s.StealthStanceOn},
      {"잠입", s.InfiltrationOn},
      {"척추찌르기", s.SpineStabOn},
      {"나무토막", s.DecoyOn},
  }};
  std::string out;
  for (const auto& [name, flag] : flags) {
    if (!flag) continue;
    // A blank goes in only before the second and later names, so one set flag gives just its name
    // and no set flag gives an empty string.
    if (!out.empty()) out += ' ';
    out += name;
  }
  return out;
}

class JobSkills : public ::testing::Test {
 protected:
  // Declared before d because members are built in declaration order and d's initializer calls
  // folder.path().
  test::TempFolder folder;
  Driver d{folder.path()};

  // job is a JobIndex; picking a list item runs the job change, which typing into the box does
  // not.
  void pickJob(int job) { d.pick("Form1", "Combo1", job); }
  sheet::Form1& form1() { return d.program().form<sheet::Form1>(); }
};

// --- Presentation -------------------------------------------------------------------------------

struct ButtonLook {
  const char* picture;  // nullptr: the button and its label are hidden
  const char* toolTip;
};

struct PresentationCase {
  int job;
  const char* jobText;
  std::array<const char*, 6> bases;  // 명중, 치명, 생명력, 방어, 막기, 회피
  std::array<ButtonLook, 4> buttons;
};

// A button the job has no skill for; the presentation test then expects it hidden with the picture
// and tip it had before.
constexpr ButtonLook kHidden{nullptr, nullptr};
constexpr ButtonLook kDrawStance{"\\image\\발도.jpg",
                                 "[발도 자세] 치명률 5% 증가, 회피율 20% 증가, 치명타피해량 50% 증가, 막기 0 고정"};
constexpr ButtonLook kLightning{"\\image\\번개베기.jpg", "[번개베기 2심화] 치명률 10% 증가"};
constexpr ButtonLook kCounter{"\\image\\반격.jpg", "[반격 1심화] 8초간 방어력 100% 증가(보석,세트효과,장신구 미적용)"};
constexpr ButtonLook kImunjeongju{"\\image\\이문정주.jpg",
                                  "[이문정주] 쌍박수, 백보신권 시전 후 1.5초 동안 치명률 15% 증가"};
constexpr ButtonLook kLandslide{"\\image\\산사태.jpg", "[산사태 1심화] 회복지대에서 방어력 2배 증가"};
constexpr ButtonLook kGale{"\\image\\광풍.jpg", "[광풍 2심화] 광풍 중 방어력 400% 상승"};
constexpr ButtonLook kStealth{"\\image\\은신.jpg", "[은신 자세] 치명타피해량 50% 증가, 회피율 50% 증가"};
constexpr ButtonLook kInfiltration{"\\image\\잠입.jpg", "[잠입 2심화] 시전 실패시 6초간 회피율 25% 증가"};
constexpr ButtonLook kSpineStab{"\\image\\척추찌르기.jpg", "[척추찌르기 2심화] 8초간 회피율 30% 증가"};
constexpr ButtonLook kDecoy{"\\image\\나무토막.jpg", "[나무토막 2심화] 성공시 2초간 회피율 99% 증가"};

// clang-format off
constexpr std::array<PresentationCase, 6> kPresentation{{
    {Blade, "검사", {"16", "173", "13336", "334", "289", "0"}, {kDrawStance, kLightning, kHidden, kHidden}},
    {Fist, "권사", {"16", "173", "12520", "334", "0", "433"}, {kCounter, kImunjeongju, kLandslide, kHidden}},
    {Axe, "역사", {"16", "0", "14153", "699", "0", "0"}, {kGale, kHidden, kHidden, kHidden}},
    {Assassin, "암살자", {"16", "519", "10978", "334", "0", "173"}, {kStealth, kInfiltration, kSpineStab, kDecoy}},
    {Force, "기공사", {"16", "519", "9072", "334", "0", "346"}, {kHidden, kHidden, kHidden, kHidden}},
    {Summoner, "소환사", {"16", "434", "8165", "334", "0", "144"}, {kHidden, kHidden, kHidden, kHidden}},
}};
// clang-format on

TEST_F(JobSkills, StartsWithNoJobAndNoSkillButtons) {
  // Before any pick the box shows its placeholder text, and every skill label is hidden yet
  // already reads off.
  EXPECT_EQ(d.caption("Form1", "Combo1"), "직업");
  EXPECT_EQ(d.items("Form1", "Combo1"),
            (std::vector<std::string>{"검사", "권사", "역사", "암살자", "기공사", "소환사"}));
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_FALSE(d.visible("Form1", kSkillButtons[i])) << kSkillButtons[i];
    EXPECT_FALSE(d.visible("Form1", kSkillLabels[i])) << kSkillLabels[i];
    EXPECT_EQ(d.caption("Form1", kSkillLabels[i]), "off") << kSkillLabels[i];
  }
  for (const char* label : kBaseLabels) EXPECT_EQ(d.caption("Form1", label), "0") << label;
}

// Every job is picked after one that shows other buttons (암살자 shows all four), so a button the
// new job lacks must really be hidden again; a hidden button keeps the picture it had.
TEST_F(JobSkills, EachJobShowsItsBaseCaptionsAndSkillButtons) {
  // Starting with 암살자 means the next pick, 역사, must hide three shown buttons; 소환사 between two 암살자
  // picks must hide all four.
  const std::array<int, 8> order{Assassin, Axe, Fist, Force, Blade, Assassin, Summoner, Assassin};
  for (int job : order) {
    // The cast relies on each JobIndex value being both the list index and the row of
    // kPresentation.
    const PresentationCase& c = kPresentation[static_cast<std::size_t>(job)];
    SCOPED_TRACE(c.jobText);
    // Read before the pick, because a button the new job hides must keep whatever picture and tip
    // the previous job gave it.
    std::array<std::string, 4> picturesBefore;
    std::array<std::string, 4> toolTipsBefore;
    for (std::size_t i = 0; i < 4; ++i) {
      picturesBefore[i] = d.picture("Form1", kSkillButtons[i]);
      toolTipsBefore[i] = d.toolTip("Form1", kSkillButtons[i]);
    }

    pickJob(job);

    EXPECT_EQ(d.caption("Form1", "Combo1"), c.jobText);
    // Each pick rewrites all six base captions, so 막기 falls from 검사's 289 to 0 when 권사 follows.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(d.caption("Form1", kBaseLabels[i]), c.bases[i]) << kBaseLabels[i];
    EXPECT_EQ(d.caption("Form1", "Label23"), "60");  // 공격력, 관통 and 치명타방어 bases stay
    EXPECT_EQ(d.caption("Form1", "Label24"), "0");
    EXPECT_EQ(d.caption("Form1", "Label64"), "0");
    for (std::size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(kSkillButtons[i]);
      const ButtonLook& look = c.buttons[i];
      const bool shown = look.picture != nullptr;
      EXPECT_EQ(d.visible("Form1", kSkillButtons[i]), shown);
      EXPECT_EQ(d.visible("Form1", kSkillLabels[i]), shown);
      // Every pick resets each label to off, whether its button is shown or not.
      EXPECT_EQ(d.caption("Form1", kSkillLabels[i]), "off");
      EXPECT_EQ(d.picture("Form1", kSkillButtons[i]), shown ? std::string(look.picture) : picturesBefore[i]);
      EXPECT_EQ(d.toolTip("Form1", kSkillButtons[i]), shown ? std::string(look.toolTip) : toolTipsBefore[i]);
    }
  }
}

// --- Skill toggles ------------------------------------------------------------------------------

struct ToggleStep {
  int button;  // SkillButton 1..4
  const char* on;
  // Expected state fields after the click. Each is the sum for the skills that are on, except
  // skillEvasion: the 암살자 cases expect 30, the larger of 잠입's 25 and 척추찌르기's 30, when both are on,
  // not 55.
  double crit;
  double critDamage;
  double skillEvasion;
  double stealthEvasion;
  double decoyEvasion;
  const char* labels;               // Label55..58: 1 "on", 0 "off"
  bool closingBracketShown = true;  // Label60
};

struct ToggleCase {
  const char* name;
  int job;
  std::vector<ToggleStep> steps;
};

// Each step checks every flag, all five bonus fields, all four labels and Label60, so a click that
// disturbs another skill's state fails the step.
TEST_F(JobSkills, EachSkillButtonFollowsItsToggleRule) {
  // clang-format off
  const std::vector<ToggleCase> cases{
      {"검사 발도 and 번개베기 add up", Blade, {
          {1, "발도", 5, 50, 20, 0, 0, "1000", false},
          {2, "발도 번개베기", 15, 50, 20, 0, 0, "1100", false},
          {1, "번개베기", 10, 0, 0, 0, 0, "0100", true},
          {2, "", 0, 0, 0, 0, 0, "0000", true}}},
      {"검사 번개베기 alone", Blade, {
          {2, "번개베기", 10, 0, 0, 0, 0, "0100"},
          {2, "", 0, 0, 0, 0, 0, "0000"}}},
      {"권사", Fist, {
          {2, "이문정주", 15, 0, 0, 0, 0, "0100"},
          {1, "반격 이문정주", 15, 0, 0, 0, 0, "1100"},
          {3, "반격 이문정주 산사태", 15, 0, 0, 0, 0, "1110"},
          {2, "반격 산사태", 0, 0, 0, 0, 0, "1010"},
          {1, "산사태", 0, 0, 0, 0, 0, "0010"},
          {3, "", 0, 0, 0, 0, 0, "0000"}}},
      {"역사", Axe, {
          {1, "광풍", 0, 0, 0, 0, 0, "1000"},
          {1, "", 0, 0, 0, 0, 0, "0000"}}},
      {"암살자 잠입 first", Assassin, {
          {2, "잠입", 0, 0, 25, 0, 0, "0100"},
          {3, "잠입 척추찌르기", 0, 0, 30, 0, 0, "0110"},
          {3, "잠입", 0, 0, 25, 0, 0, "0100"},
          {2, "", 0, 0, 0, 0, 0, "0000"}}},
      {"암살자 척추찌르기 first", Assassin, {
          {3, "척추찌르기", 0, 0, 30, 0, 0, "0010"},
          {2, "잠입 척추찌르기", 0, 0, 30, 0, 0, "0110"},
          {2, "척추찌르기", 0, 0, 30, 0, 0, "0010"},
          {3, "", 0, 0, 0, 0, 0, "0000"}}},
      {"암살자 척추찌르기 off while 잠입 stays on", Assassin, {
          {3, "척추찌르기", 0, 0, 30, 0, 0, "0010"},
          {2, "잠입 척추찌르기", 0, 0, 30, 0, 0, "0110"},
          {3, "잠입", 0, 0, 25, 0, 0, "0100"},
          {2, "", 0, 0, 0, 0, 0, "0000"}}},
      {"암살자 은신 and 나무토막", Assassin, {
          {1, "은신", 0, 50, 0, 50, 0, "1000"},
          {4, "은신 나무토막", 0, 50, 0, 50, 99, "1001"},
          {1, "나무토막", 0, 0, 0, 0, 99, "0001"},
          {4, "", 0, 0, 0, 0, 0, "0000"}}},
  };
  // clang-format on
  for (const ToggleCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh folder and driver for each case, so flags and bonuses from the previous case cannot
    // carry over; the fixture's d is not used.
    test::TempFolder caseFolder;
    Driver driver(caseFolder.path());
    driver.pick("Form1", "Combo1", c.job);
    int stepNumber = 0;
    for (const ToggleStep& step : c.steps) {
      SCOPED_TRACE("step " + std::to_string(++stepNumber));
      // button counts from 1, so 1 clicks Command33.
      driver.click("Form1", kSkillButtons[static_cast<std::size_t>(step.button - 1)]);
      const state::Module1& s = driver.state();
      EXPECT_EQ(skillsOn(s), step.on);
      // In the 검사 case, 발도's 5 plus 번개베기's 10 gives 15, and turning 발도 off leaves 10.
      EXPECT_DOUBLE_EQ(s.SkillCritBonus, step.crit);
      EXPECT_DOUBLE_EQ(s.SkillCritDamageBonus, step.critDamage);
      EXPECT_DOUBLE_EQ(s.SkillEvasionBonus, step.skillEvasion);
      EXPECT_DOUBLE_EQ(s.StealthEvasionBonus, step.stealthEvasion);
      EXPECT_DOUBLE_EQ(s.DecoyEvasionBonus, step.decoyEvasion);
      for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(driver.caption("Form1", kSkillLabels[i]), step.labels[i] == '1' ? "on" : "off") << kSkillLabels[i];
      // The 검사 steps expect Label60 hidden only while 발도 is on, and shown again once it is off.
      EXPECT_EQ(driver.visible("Form1", "Label60"), step.closingBracketShown);
    }
  }
}

TEST_F(JobSkills, DrawStanceOffReleasesTheBlockLatch) {
  pickJob(Blade);
  d.click("Form1", "Command33");
  d.state().BlockZeroShown = true;  // as the stat engine leaves it under 발도
  d.click("Form1", "Command34");    // 번개베기 does not touch the latch
  EXPECT_TRUE(d.state().BlockZeroShown);
  // Turning 발도 off must clear the latch that was set while it was on.
  d.click("Form1", "Command33");
  EXPECT_FALSE(d.state().BlockZeroShown);
  // The stored value is checked as well as its truth, so it must be exactly 0.
  EXPECT_EQ(d.state().BlockZeroShown.raw(), 0);
}

TEST_F(JobSkills, AJobChangeSwitchesSkillsOffSoTheNextClickSwitchesOn) {
  pickJob(Fist);
  d.click("Form1", "Command35");
  // The later steps are meaningless unless 산사태 was really on before the job change.
  ASSERT_TRUE(d.state().LandslideOn);
  pickJob(Blade);
  // Picking 검사 clears 권사's 산사태 even though 검사 has no such button.
  EXPECT_EQ(skillsOn(d.state()), "");
  pickJob(Fist);
  // The flag was cleared by the job change, so this click turns 산사태 on rather than off.
  d.click("Form1", "Command35");
  EXPECT_EQ(skillsOn(d.state()), "산사태");
  EXPECT_EQ(d.caption("Form1", "Label57"), "on");

  // 발도 after another job: the latch is free again and the bracket goes at once.
  pickJob(Blade);
  d.click("Form1", "Command33");
  // Set by hand as the stat engine leaves it under 발도.
  d.state().BlockZeroShown = true;
  pickJob(Axe);
  // Leaving 검사 releases the latch without 발도 being clicked off.
  EXPECT_FALSE(d.state().BlockZeroShown);
  pickJob(Blade);
  d.click("Form1", "Command33");
  EXPECT_EQ(skillsOn(d.state()), "발도");
  // With the latch free, the first 발도 click already hides the bracket label.
  EXPECT_FALSE(d.state().BlockZeroShown);
  EXPECT_FALSE(d.visible("Form1", "Label60"));
}

// The toggles read the box's current text, not the job whose buttons are shown.
TEST_F(JobSkills, ASkillButtonWithNoSkillForTheBoxTextDoesNothing) {
  pickJob(Assassin);  // all four buttons shown
  struct Case {
    const char* typed;
    const char* button;
    const char* label;
    const char* on;
    const char* labelCaption;
  };
  // The cases run in order on one driver, so each earlier case must leave every flag off for the
  // expected "" to hold.
  const std::array<Case, 4> cases{{
      {"역사", "Command34", "Label56", "", "off"},     // 역사 has no second skill
      {"마법사", "Command33", "Label55", "", "off"},   // not a job
      {"직업", "Command36", "Label58", "", "off"},     // no job yet
      {"검사", "Command33", "Label55", "발도", "on"},  // the typed job's skill
  }};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Typing changes only the box text, so the buttons stay as the 암살자 pick left them, all four
    // shown and clickable.
    d.type("Form1", "Combo1", c.typed);
    d.click("Form1", c.button);
    EXPECT_EQ(skillsOn(d.state()), c.on);
    EXPECT_EQ(d.caption("Form1", c.label), c.labelCaption);
  }
}

// --- Taking equipment off -----------------------------------------------------------------------

// Fills the weapon, gem, accessories and their pictures as the dialogs would, plus state a job
// change must leave alone.
void wearEverything(Driver& d) {
  state::Module1& s = d.state();
  s.WeaponEquipped = true;
  s.WeaponSource = 7;
  s.WeaponAttack = 245;
  // Each index gets its own nonzero value, so a check can tell exactly which element a take-off
  // cleared.
  for (std::size_t k = 0; k < s.WeaponStat.size(); ++k) s.WeaponStat[k] = 10.5 + static_cast<double>(k);
  for (std::size_t g = 0; g < s.GemFlag.size(); ++g) s.GemFlag[g] = true;
  s.GemBonusKind = 4;
  for (std::size_t b = 0; b < s.GemBonus.size(); ++b) s.GemBonus[b] = 3 + static_cast<double>(b);
  for (std::size_t a = 0; a < state::kAccessorySlots; ++a) {
    s.AccessoryEquipped[a] = true;
    s.AccessoryKind[a] = static_cast<std::int16_t>(a + 1);
    // Slot a, kind k holds 100*a + k + 1, so slot 4 kind 0 is 401 and no filled value is 0.
    for (std::size_t k = 0; k < state::kAccessoryStatKinds; ++k)
      s.AccessoryStat[a][k] = static_cast<double>(100 * a + k + 1);
  }
  sheet::Form1& w = d.program().form<sheet::Form1>();
  w.Image9.loadPicture("\\image\\knife-S123.jpg");
  w.Image18.loadPicture("\\image\\gem.gif");
  for (const char* image : kAccessoryImages) d.control("Form1", image)->loadPicture("\\image\\ring.jpg");

  // From here on, everything set is state a job change must keep; expectUntouchedByJobChange
  // checks these exact values.
  s.PieceStat[3][state::StatDefence] = 40;
  s.SetPieceEquipped[5][3] = true;
  s.SetPieceCount[4] = 1;
  s.PieceSynthMax[3] = 20;
  s.PieceSynth[state::SynthDefence][3] = 12;
  s.FoodCrit = 30;
  s.FoodDefence = 25;
  s.FoodHealth = 1500;
  s.TargetDamageReduction = 35;
  w.Image3.loadPicture("\\image\\hongdon-3.gif");
}

void expectWeaponTakenOff(const Driver& d, const state::Module1& s) {
  EXPECT_EQ(s.WeaponEquipped.raw(), 0);
  EXPECT_EQ(s.WeaponSource, 0);
  EXPECT_EQ(s.WeaponAttack, 0);
  for (std::size_t k = 0; k < s.WeaponStat.size(); ++k) EXPECT_EQ(s.WeaponStat[k], 0) << "WeaponStat " << k;
  for (std::size_t g = 0; g < s.GemFlag.size(); ++g) EXPECT_EQ(s.GemFlag[g].raw(), 0) << "GemFlag " << g;
  EXPECT_EQ(s.GemBonusKind, 0);
  for (std::size_t b = 0; b < s.GemBonus.size(); ++b) EXPECT_EQ(s.GemBonus[b], 0) << "GemBonus " << b;
  // An empty picture path means the image was cleared.
  EXPECT_EQ(d.picture("Form1", "Image9"), "");
  EXPECT_EQ(d.picture("Form1", "Image18"), "");
}

void expectAccessoryTakenOff(const Driver& d, const state::Module1& s, std::size_t slot) {
  SCOPED_TRACE(state::kAccessorySlotNames[slot]);
  EXPECT_EQ(s.AccessoryEquipped[slot].raw(), 0);
  EXPECT_EQ(s.AccessoryKind[slot], 0);
  for (std::size_t k = 0; k < state::kAccessoryStatKinds; ++k)
    EXPECT_EQ(s.AccessoryStat[slot][k], 0) << "AccessoryStat " << k;
  EXPECT_EQ(d.picture("Form1", kAccessoryImages[slot]), "");
}

void expectUntouchedByJobChange(const Driver& d, const state::Module1& s) {
  EXPECT_EQ(s.PieceStat[3][state::StatDefence], 40);
  EXPECT_TRUE(s.SetPieceEquipped[5][3]);
  EXPECT_EQ(s.SetPieceCount[4], 1);
  EXPECT_EQ(s.PieceSynthMax[3], 20);
  EXPECT_EQ(s.PieceSynth[state::SynthDefence][3], 12);
  EXPECT_EQ(s.FoodCrit, 30);
  EXPECT_EQ(s.FoodDefence, 25);
  EXPECT_EQ(s.FoodHealth, 1500);
  EXPECT_EQ(s.TargetDamageReduction, 35);
  // wearEverything never sets BoardPage; 1 is the value the window's load step gives it.
  EXPECT_EQ(s.BoardPage, 1);
  EXPECT_EQ(d.picture("Form1", "Image3"), "\\image\\hongdon-3.gif");
}

// Each of the three from-jobs is crossed with all six to-jobs, 18 cases in all, each on its own
// driver.
TEST_F(JobSkills, AJobChangeTakesOffWeaponAccessoriesAndSkills) {
  struct From {
    const char* name;
    int job;
    std::vector<const char*> clicks;
  };
  const std::array<From, 3> froms{{
      {"검사 with 발도 and 번개베기", Blade, {"Command33", "Command34"}},
      {"권사 with every skill", Fist, {"Command33", "Command34", "Command35"}},
      {"암살자 with every skill", Assassin, {"Command33", "Command34", "Command35", "Command36"}},
  }};
  for (const From& from : froms) {
    for (const PresentationCase& to : kPresentation) {  // the same job again included
      SCOPED_TRACE(std::string(from.name) + " -> " + to.jobText);
      test::TempFolder caseFolder;
      Driver driver(caseFolder.path());
      driver.pick("Form1", "Combo1", from.job);
      for (const char* button : from.clicks) driver.click("Form1", button);
      // Set for every case, not only 검사 with 발도, so every job change is checked to release the
      // latch.
      driver.state().BlockZeroShown = true;
      wearEverything(driver);

      driver.pick("Form1", "Combo1", to.job);

      const state::Module1& s = driver.state();
      // Skills, their bonuses and their labels must all end off, whichever job comes next.
      EXPECT_EQ(skillsOn(s), "");
      EXPECT_EQ(s.SkillCritBonus, 0);
      EXPECT_EQ(s.SkillCritDamageBonus, 0);
      EXPECT_EQ(s.SkillEvasionBonus, 0);
      EXPECT_EQ(s.StealthEvasionBonus, 0);
      EXPECT_EQ(s.DecoyEvasionBonus, 0);
      EXPECT_EQ(s.BlockZeroShown.raw(), 0);
      for (const char* label : kSkillLabels) EXPECT_EQ(driver.caption("Form1", label), "off") << label;
      expectWeaponTakenOff(driver, s);
      for (std::size_t slot = 0; slot < state::kAccessorySlots; ++slot) expectAccessoryTakenOff(driver, s, slot);
      expectUntouchedByJobChange(driver, s);
    }
  }
}

// Typing into the box must not run the job change, so the 발도 flag, its crit bonus of 5, the
// weapon, slot 4, and 검사's captions and buttons all stay, even for empty text.
TEST_F(JobSkills, TypedTextChangesNothingButTheBoxText) {
  pickJob(Blade);
  d.click("Form1", "Command33");
  wearEverything(d);
  for (const char* typed : {"마법사", "", "암살자"}) {
    SCOPED_TRACE(typed);
    d.type("Form1", "Combo1", typed);
    EXPECT_EQ(d.caption("Form1", "Combo1"), typed);
    const state::Module1& s = d.state();
    EXPECT_EQ(skillsOn(s), "발도");
    EXPECT_EQ(s.SkillCritBonus, 5);
    EXPECT_EQ(d.caption("Form1", "Label55"), "on");
    EXPECT_TRUE(s.WeaponEquipped);
    EXPECT_EQ(s.WeaponAttack, 245);
    EXPECT_EQ(d.picture("Form1", "Image9"), "\\image\\knife-S123.jpg");
    EXPECT_TRUE(s.AccessoryEquipped[4]);
    // From wearEverything, 411 = 100*4 + k + 1, so this expectation holds with AccCritDefence at
    // kind index 10.
    EXPECT_EQ(s.AccessoryStat[4][state::AccCritDefence], 411);
    EXPECT_EQ(d.picture("Form1", "Image17"), "\\image\\ring.jpg");
    // Label36 is 검사's 생명력 base, kept from the last pick.
    EXPECT_EQ(d.caption("Form1", "Label36"), "13336");
    EXPECT_TRUE(d.visible("Form1", "Command34"));
    EXPECT_FALSE(d.visible("Form1", "Command35"));
  }
}

// The job change run on a text that names no job still takes everything off, but keeps the
// presentation (only reachable if the list held something else; the handler must not rely on it).
TEST_F(JobSkills, AJobChangeOnTextThatIsNoJobKeepsThePresentation) {
  pickJob(Fist);
  d.click("Form1", "Command34");
  wearEverything(d);
  d.type("Form1", "Combo1", "마법사");
  // Called directly because picking can only give listed text, and 마법사 names no job.
  form1().ChooseJob();
  EXPECT_EQ(skillsOn(d.state()), "");
  EXPECT_EQ(d.state().SkillCritBonus, 0);
  EXPECT_EQ(d.caption("Form1", "Label56"), "off");
  expectWeaponTakenOff(d, d.state());
  for (std::size_t slot = 0; slot < state::kAccessorySlots; ++slot) expectAccessoryTakenOff(d, d.state(), slot);
  // 권사's 회피 base and its third button remain from the last real pick.
  EXPECT_EQ(d.caption("Form1", "Label42"), "433");
  EXPECT_TRUE(d.visible("Form1", "Command35"));
  EXPECT_EQ(d.picture("Form1", "Command35"), "\\image\\산사태.jpg");
}

// --- On the stat sheet ---------------------------------------------------------------------------

// The stat engine reads what the job and the skills write; 100 ms covers its next tick.
TEST_F(JobSkills, TheSheetFollowsTheJobAndDrawStance) {
  pickJob(Blade);
  // Reading the captions right after the pick would not yet show the engine's results.
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label4"), "85.48");  // 명중률
  EXPECT_EQ(d.caption("Form1", "Label5"), "6.61");   // 치명률
  EXPECT_EQ(d.caption("Form1", "Label7"), "15.15");  // 막기율
  EXPECT_EQ(d.caption("Form1", "Label1"), "52.22");  // 기대공격력

  d.click("Form1", "Command33");
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label5"), "11.61");
  EXPECT_EQ(d.caption("Form1", "Label16"), "177.25");
  EXPECT_EQ(d.caption("Form1", "Label8"), "20");
  // Under 발도 the 막기 row shows 0 followed by 검사's 289 base and its own closing bracket, and the
  // separate bracket label is hidden.
  EXPECT_EQ(d.caption("Form1", "Label13"), "0 - 289)");
  EXPECT_EQ(d.caption("Form1", "Label48"), "0");

  // Another job, then 발도 again: the 막기 row takes its 발도 form anew.
  pickJob(Axe);
  d.advance(100);
  // Once 역사 is picked, the row is a single 0 again and the bracket label shows.
  EXPECT_EQ(d.caption("Form1", "Label13"), "0");
  EXPECT_TRUE(d.visible("Form1", "Label60"));
  pickJob(Blade);
  d.click("Form1", "Command33");
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label13"), "0 - 289)");
  EXPECT_FALSE(d.visible("Form1", "Label60"));
  EXPECT_EQ(d.caption("Form1", "Label8"), "20");
}

// --- The shared take-off steps ------------------------------------------------------------------

TEST_F(JobSkills, UnequipAccessoryEmptiesOnlyItsOwnSlot) {
  // wearEverything runs each round, so only the slot under test is empty when the others are
  // checked.
  for (std::size_t slot = 0; slot < state::kAccessorySlots; ++slot) {
    SCOPED_TRACE(state::kAccessorySlotNames[slot]);
    wearEverything(d);
    accessories::UnequipAccessory(d.program(), static_cast<int>(slot));
    expectAccessoryTakenOff(d, d.state(), slot);
    for (std::size_t other = 0; other < state::kAccessorySlots; ++other) {
      if (other == slot) continue;
      EXPECT_TRUE(d.state().AccessoryEquipped[other]) << other;
      // Kind 0 of each other slot still holds 100*other + 1, as wearEverything set it.
      EXPECT_EQ(d.state().AccessoryStat[other][0], static_cast<double>(100 * other + 1)) << other;
      EXPECT_EQ(d.picture("Form1", kAccessoryImages[other]), "\\image\\ring.jpg") << other;
    }
    EXPECT_TRUE(d.state().WeaponEquipped);
  }
}

TEST_F(JobSkills, UnequipAccessoryIgnoresASlotOutsideTheFive) {
  wearEverything(d);
  // An index below 0, or at or past the slot count, must change no slot and no picture.
  for (int slot : {-1, 5, 100}) {
    accessories::UnequipAccessory(d.program(), slot);
    for (std::size_t a = 0; a < state::kAccessorySlots; ++a) {
      EXPECT_TRUE(d.state().AccessoryEquipped[a]) << slot;
      EXPECT_NE(d.picture("Form1", kAccessoryImages[a]), "") << slot;
    }
  }
}

TEST_F(JobSkills, UnequipWeaponClearsWeaponAndGemOnly) {
  wearEverything(d);
  // Only the weapon and gem are cleared; accessories, pieces, food and target are left as they
  // were.
  weapon::UnequipWeapon(d.program());
  expectWeaponTakenOff(d, d.state());
  EXPECT_TRUE(d.state().AccessoryEquipped[0]);
  EXPECT_EQ(d.picture("Form1", "Image13"), "\\image\\ring.jpg");
  expectUntouchedByJobChange(d, d.state());
}

}  // namespace
}  // namespace tavrinel
