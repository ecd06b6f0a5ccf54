// The stat sheet as Timer2 leaves it. Every expected caption below was worked out by hand (or on a
// calculator) from the sheet's formulas, never by calling the engine.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sheet/form1.h"
#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

using state::Module1;

// Pairs a control name on Form1 with the exact caption text it should show.
struct Shown {
  const char* label;
  const char* caption;
};

// Each value is passed as the Combo1 list index that chooseJob picks.
enum JobIndex { Geomsa = 0, Gwonsa, Yeoksa, Amsalja, Gigongsa, Sohwansa };

// One program with its main window, and the few moves a stat-sheet test needs.
class Sheet {
 public:
  Module1& state() { return d_.state(); }
  sheet::Form1& window() { return d_.program().form<sheet::Form1>(); }
  std::string shown(const char* label) const { return d_.caption("Form1", label); }
  bool visible(const char* label) const { return d_.visible("Form1", label); }
  ui::Control& control(const char* name) const { return *d_.control("Form1", name); }
  // 100 ms covers at least one tick of the 50 ms sheet timer.
  void tick() { d_.advance(100); }
  // Picks list entry job in Combo1. The new base captions enter the totals on the next tick.
  void chooseJob(JobIndex job) { d_.pick("Form1", "Combo1", job); }
  // The set timers rebuild SetBonusStat from the piece counts every 10 ms; a test that plants set
  // bonuses by hand stops them first.
  void holdSetBonuses() {
    // Both timers stay off for the rest of this Sheet's life, and no test turns them back on.
    window().Timer3.setTimerEnabled(false);
    window().Timer4.setTimerEnabled(false);
  }
  void expectShown(const std::vector<Shown>& expected) const {
    // Every mismatch is reported with its label name, so one call checks many captions without
    // stopping at the first failure.
    for (const Shown& e : expected) EXPECT_EQ(shown(e.label), e.caption) << e.label;
  }

 private:
  test::TempFolder folder_;
  Driver d_{folder_.path()};
};

TEST(StatEngine, StartUpSheetWithNoJob) {
  Sheet s;
  s.tick();
  // With no job, every base is zero. Label4 shows the hit curve at zero accuracy, 85, and Label1
  // is 60 x 0.85 = 51. Label6 shows -0.01 because the defence curve at zero is slightly negative.
  s.expectShown({
      {"Label44", "60"}, {"Label25", "0"}, {"Label45", "0"},      {"Label37", "0"},    {"Label46", "0"},
      {"Label38", "0"},  {"Label14", "0"}, {"Label39", "0"},      {"Label51", "0"},    {"Label50", "0"},
      {"Label47", "0"},  {"Label3", "0"},  {"Label48", "0"},      {"Label13", "0"},    {"Label49", "0"},
      {"Label43", "0"},  {"Label62", "0"}, {"Label63", "0"},      {"Label35", "0"},    {"Label2", "0"},
      {"Label4", "85"},  {"Label5", "0"},  {"Label16", "125.01"}, {"Label6", "-0.01"}, {"Label7", "0"},
      {"Label8", "0"},   {"Label66", "0"}, {"Label1", "51"},
  });
  // This label is hidden only while the block row is held by the draw-stance latch.
  EXPECT_TRUE(s.visible("Label60"));
  EXPECT_EQ(s.state().StatTotal[state::TotalAttack], 60);
  EXPECT_EQ(s.state().StatRate[state::RateHit], 85);
  EXPECT_EQ(s.state().StatRate[state::RateExpectedAttack], 51);
}

TEST(StatEngine, EachJobsBaseSheet) {
  struct Case {
    JobIndex job;
    const char* name;
    std::vector<Shown> expected;
  };
  // Totals are the job's base captions; rates from the curves of those totals.
  const std::vector<Case> cases = {
      {Geomsa,
       "검사",
       {{"Label46", "16"},
        {"Label14", "173"},
        {"Label51", "13336"},
        {"Label47", "334"},
        {"Label48", "289"},
        {"Label49", "0"},
        {"Label4", "85.48"},
        {"Label5", "6.61"},
        {"Label16", "127.25"},
        {"Label6", "9.18"},
        {"Label7", "15.15"},
        {"Label8", "0"},
        {"Label1", "52.22"}}},
      {Gwonsa,
       "권사",
       {{"Label46", "16"},
        {"Label14", "173"},
        {"Label51", "12520"},
        {"Label47", "334"},
        {"Label48", "0"},
        {"Label49", "433"},
        {"Label4", "85.48"},
        {"Label5", "6.61"},
        {"Label16", "127.25"},
        {"Label6", "9.18"},
        {"Label7", "0"},
        {"Label8", "11.58"},
        {"Label1", "52.22"}}},
      {Yeoksa,
       "역사",
       {{"Label46", "16"},
        {"Label14", "0"},
        {"Label51", "14153"},
        {"Label47", "699"},
        {"Label48", "0"},
        {"Label49", "0"},
        {"Label4", "85.48"},
        {"Label5", "0"},
        {"Label16", "125.01"},
        {"Label6", "17.39"},
        {"Label7", "0"},
        {"Label8", "0"},
        {"Label1", "51.29"}}},
      {Amsalja,
       "암살자",
       {{"Label46", "16"},
        {"Label14", "519"},
        {"Label51", "10978"},
        {"Label47", "334"},
        {"Label48", "0"},
        {"Label49", "173"},
        {"Label4", "85.48"},
        {"Label5", "17.45"},
        {"Label16", "131.45"},
        {"Label6", "9.18"},
        {"Label7", "0"},
        {"Label8", "4.99"},
        {"Label1", "54.11"}}},
      {Gigongsa,
       "기공사",
       {{"Label46", "16"},
        {"Label14", "519"},
        {"Label51", "9072"},
        {"Label47", "334"},
        {"Label48", "0"},
        {"Label49", "346"},
        {"Label4", "85.48"},
        {"Label5", "17.45"},
        {"Label16", "131.45"},
        {"Label6", "9.18"},
        {"Label7", "0"},
        {"Label8", "9.49"},
        {"Label1", "54.11"}}},
      {Sohwansa,
       "소환사",
       {{"Label46", "16"},
        {"Label14", "434"},
        {"Label51", "8165"},
        {"Label47", "334"},
        {"Label48", "0"},
        {"Label49", "144"},
        {"Label4", "85.48"},
        {"Label5", "15.03"},
        {"Label16", "130.45"},
        {"Label6", "9.18"},
        {"Label7", "0"},
        {"Label8", "4.19"},
        {"Label1", "53.64"}}},
  };
  // One Sheet serves all six jobs, and each chooseJob replaces the previous job's base. Yeoksa has
  // no crit, so Label1 is 60 x 0.8548 = 51.288, shown as 51.29.
  Sheet s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    s.chooseJob(c.job);
    s.tick();
    s.expectShown(c.expected);
    // Rows the job does not touch.
    s.expectShown({{"Label44", "60"}, {"Label45", "0"}, {"Label62", "0"}, {"Label2", "0"}, {"Label66", "0"}});
  }
}

// Each total stands alone on its row (no job, so its base reads 0); the raw curve value is given for
// the reader: the rate goes up to the next hundredth exactly when what lies beyond the second decimal
// reaches 0.001.
TEST(StatEngine, RatesRoundUpFromATenthOfAHundredth) {
  struct Case {
    state::AccessoryStatKind kind;
    double total;
    const char* label;
    const char* expected;
    const char* raw;
  };
  // 48.880996 stays at 48.88 because the part past the second decimal is 0.000996. 44.711000
  // becomes 44.72 because that part is exactly 0.001. Trailing zeros are dropped, as in 111.891004
  // becoming 111.9.
  const std::vector<Case> cases = {
      {state::AccPenetration, 3217, "Label2", "48.88", "48.880996"},
      {state::AccPenetration, 2711, "Label2", "44.72", "44.711000"},
      {state::AccAccuracy, 0, "Label4", "85", "84.994652"},
      {state::AccAccuracy, 480, "Label4", "97.66", "97.660995"},
      {state::AccAccuracy, 1235, "Label4", "111.9", "111.891004"},
      {state::AccCritical, 155, "Label5", "5.96", "5.960998"},
      {state::AccCritical, 549, "Label16", "131.79", "131.790996"},
      {state::AccCritical, 3721, "Label16", "157.81", "157.801003"},
      {state::AccDefence, 228, "Label6", "6.46", "6.460996"},
      {state::AccDefence, 20, "Label6", "0.6", "0.591002"},
      {state::AccDefence, 0, "Label6", "-0.01", "-0.014748"},
      {state::AccDefence, 0.2, "Label6", "0", "-0.008652"},
      {state::AccBlock, 3329, "Label7", "65.93", "65.921004"},
      {state::AccEvasion, 1072, "Label8", "24.29", "24.290999"},
      {state::AccEvasion, 534, "Label8", "13.89", "13.881002"},
      {state::AccCritDefence, 101, "Label66", "3.98", "3.971004"},
  };
  Sheet s;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.label) + " raw " + c.raw);
    // All accessory slots are cleared each case, so the total comes from the one value in slot 2
    // alone.
    s.state().AccessoryStat = {};
    s.state().AccessoryStat[2][c.kind] = c.total;
    s.tick();
    EXPECT_EQ(s.shown(c.label), c.expected);
  }
}

TEST(StatEngine, DefenceMultiplierFollowsTheSkillFlags) {
  struct Case {
    JobIndex job;
    bool counter;
    bool landslide;
    bool gale;
    std::int16_t food;
    const char* bonus;
    const char* total;
    const char* rate;
  };
  // Counter doubles the base, 334 to 668. Landslide triples it, and both together quadruple it to
  // 1336. Gale gives five times the base, 1670, whatever the others are. Food 10 is added after
  // doubling, 668 + 10 = 678. For Yeoksa, 699 x 5 = 3495, of which 2796 is bonus.
  const std::vector<Case> cases = {
      {Gwonsa, false, false, false, 0, "0", "334", "9.18"},     {Gwonsa, true, false, false, 0, "334", "668", "16.75"},
      {Gwonsa, false, true, false, 0, "668", "1002", "23.1"},   {Gwonsa, true, true, false, 0, "1002", "1336", "28.49"},
      {Gwonsa, true, true, true, 0, "1336", "1670", "33.12"},   // 광풍 wins over the other two
      {Gwonsa, true, false, false, 10, "344", "678", "16.96"},  // food lies outside the multiplier
      {Yeoksa, false, false, true, 0, "2796", "3495", "50.18"},
  };
  Sheet s;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "job " << c.job << " counter " << c.counter << " landslide " << c.landslide
                                    << " gale " << c.gale << " food " << c.food);
    s.chooseJob(c.job);
    s.state().CounterOn = c.counter;
    s.state().LandslideOn = c.landslide;
    s.state().GaleOn = c.gale;
    s.state().FoodDefence = c.food;
    s.tick();
    s.expectShown({{"Label3", c.bonus}, {"Label47", c.total}, {"Label6", c.rate}});
  }
}

TEST(StatEngine, DefenceMultiplierTakesBaseWeaponPiecesAndSynthesisOnly) {
  Sheet s;
  // Set bonuses are held here because otherwise the timers would rebuild SetBonusStat[5] from zero
  // piece counts and erase the 4 planted below.
  s.holdSetBonuses();
  s.chooseJob(Gwonsa);  // 방어 334
  Module1& m = s.state();
  m.WeaponStat[state::StatDefence] = 10;
  m.PieceStat[3][state::StatDefence] = 20;
  m.PieceSynth[state::SynthDefence][2] = 5;
  m.FoodDefence = 10;
  m.AccessoryStat[4][state::AccDefence] = 7;
  m.GemBonus[state::GemDefence] = 3;
  m.SetBonusStat[5][state::StatDefence] = 4;

  // Inside: 334 + 10 + 20 + 5 = 369; outside: 10 + 7 + 3 + 4 = 24.
  s.tick();
  // Without a multiplier, the bonus is 369 - 334 + 24 = 59 and the total is 334 + 59 = 393.
  s.expectShown({{"Label3", "59"}, {"Label47", "393"}, {"Label6", "10.63"}});

  m.CounterOn = true;  // 2 x 369 - 334 + 24
  s.tick();
  s.expectShown({{"Label3", "428"}, {"Label47", "762"}, {"Label6", "18.65"}});
}

TEST(StatEngine, FractionalDefenceBonusWithoutMultiplierKeepsItsDigits) {
  Sheet s;
  s.chooseJob(Gwonsa);
  // Added to the base 334 and taken away again, 0.1 would come back as 0.100000000000023.
  s.state().WeaponStat[state::StatDefence] = 0.1;
  s.tick();
  s.expectShown({{"Label3", "0.1"}, {"Label47", "334.1"}});
}

// 검사 with 발도 on as its skill button leaves the bonuses.
void drawStanceOn(Module1& m) {
  m.DrawStanceOn = true;
  m.SkillCritBonus = 5;
  m.SkillCritDamageBonus = 50;
  m.SkillEvasionBonus = 20;
}

// Unlike drawStanceOn, this also releases the BlockZeroShown latch, which the engine sets but the
// tests show it never clears.
void drawStanceOff(Module1& m) {
  m.DrawStanceOn = false;
  m.SkillCritBonus = 0;
  m.SkillCritDamageBonus = 0;
  m.SkillEvasionBonus = 0;
  m.BlockZeroShown = false;
}

TEST(StatEngine, DrawStanceFreezesTheBlockRowUntilItGoesOff) {
  Sheet s;
  s.chooseJob(Geomsa);
  drawStanceOn(s.state());
  s.tick();
  // Under 발도 the crit rate is 6.61 + 5 = 11.61, Label16 rises by 50 from 127.25, and evasion shows
  // 20. The block row switches to the form that ends in "- 289)".
  s.expectShown({{"Label5", "11.61"},
                 {"Label16", "177.25"},
                 {"Label8", "20"},
                 {"Label1", "55.89"},
                 {"Label48", "0"},
                 {"Label13", "0 - 289)"},
                 {"Label7", "0"}});
  EXPECT_FALSE(s.visible("Label60"));
  EXPECT_TRUE(s.state().BlockZeroShown);
  EXPECT_EQ(s.state().StatTotal[state::TotalBlock], 0);

  s.state().AccessoryStat[0][state::AccBlock] = 12;
  s.tick();
  // While the latch stands, the added 12 block changes nothing in the row.
  s.expectShown({{"Label48", "0"}, {"Label13", "0 - 289)"}, {"Label7", "0"}});

  drawStanceOff(s.state());
  s.tick();
  // Once released, the row shows block 289 + 12 = 301 at 15.68, and crit and evasion return to the
  // base job's values.
  s.expectShown({{"Label13", "12"}, {"Label48", "301"}, {"Label7", "15.68"}, {"Label5", "6.61"}, {"Label8", "0"}});
  EXPECT_TRUE(s.visible("Label60"));
  EXPECT_FALSE(s.state().BlockZeroShown);
}

TEST(StatEngine, GemBlockRateAddsToTheShownBlockRateAlsoUnderDrawStance) {
  Sheet s;
  s.chooseJob(Geomsa);
  s.state().GemBonus[state::GemBlockRate] = 4;
  s.tick();
  EXPECT_EQ(s.shown("Label7"), "19.15");
  drawStanceOn(s.state());
  s.tick();
  // Under draw stance the block rate is 0, so only the gem's 4 shows. Without the stance it is
  // 15.15 + 4 = 19.15.
  EXPECT_EQ(s.shown("Label7"), "4");
}

TEST(StatEngine, BlockLatchIsNeverClearedByTheEngine) {
  Sheet s;
  s.chooseJob(Geomsa);
  drawStanceOn(s.state());
  s.tick();

  // 발도 off without releasing the latch: the row is recomputed, the latch stays.
  s.state().DrawStanceOn = false;
  s.tick();
  s.expectShown({{"Label13", "0"}, {"Label48", "289"}, {"Label7", "15.15"}});
  EXPECT_TRUE(s.visible("Label60"));
  // The latch is still set, since only drawStanceOff clears it in these tests.
  EXPECT_TRUE(s.state().BlockZeroShown);

  // 발도 on again under the old latch: the row is left exactly as it stands.
  s.state().DrawStanceOn = true;
  s.state().AccessoryStat[0][state::AccBlock] = 12;
  s.tick();
  // With the stance back on under the old latch, the added 12 block is ignored, so the total stays
  // 289 rather than 301.
  s.expectShown({{"Label13", "0"}, {"Label48", "289"}, {"Label7", "15.15"}});
  EXPECT_TRUE(s.visible("Label60"));
}

TEST(StatEngine, ReleasedLatchRewritesTheDrawStanceForm) {
  Sheet s;
  s.chooseJob(Geomsa);
  drawStanceOn(s.state());
  s.tick();
  s.state().AccessoryStat[0][state::AccBlock] = 12;
  s.state().BlockZeroShown = false;
  s.tick();
  // After the latch is released under the stance, the row is written again in the draw-stance form
  // with the current block of 301.
  s.expectShown({{"Label13", "12 - 301)"}, {"Label48", "0"}});
  EXPECT_FALSE(s.visible("Label60"));
}

TEST(StatEngine, TargetReductionLowersTheExpectedAttackByWhatPenetrationDoesNotCover) {
  struct Case {
    double penetration;
    double target;
    const char* damageReduction;
    const char* expectedAttack;
  };
  // Penetration 300 gives a damage reduction of 8.35. When the target reduction is larger, the
  // expected attack is scaled: 52.22 x 0.9765 = 50.99. When penetration covers it, nothing
  // changes. With no penetration, 52.22 x 0.7 = 36.55.
  const std::vector<Case> cases = {
      {300, 10.7, "8.35", "50.99"},  // factor 1 - 0.107 + 0.0835
      {300, 8.35, "8.35", "52.22"},  // equal: applied, and 1
      {300, 5, "8.35", "52.22"},     // covered: no factor
      {0, 30, "0", "36.55"},         // factor 0.7
  };
  Sheet s;
  s.chooseJob(Geomsa);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "관통 " << c.penetration << " target " << c.target);
    s.state().AccessoryStat[1][state::AccPenetration] = c.penetration;
    s.state().TargetDamageReduction = c.target;
    s.tick();
    s.expectShown({{"Label2", c.damageReduction}, {"Label1", c.expectedAttack}});
  }
}

TEST(StatEngine, HitRateIsShownUncappedButCappedForTheExpectedAttack) {
  struct Case {
    double accuracy;
    const char* hitRate;
    double keptHitRate;
    const char* expectedAttack;
  };
  // Accuracy 581 shows 99.91 but keeps 99.9, so the expected attack stays 60 x 0.999 = 59.94.
  const std::vector<Case> cases = {
      {580, "99.89", 99.89, "59.94"}, {581, "99.91", 99.9, "59.94"},  // 60 x 0.9991 would give 59.95
  };
  Sheet s;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accuracy);
    s.state().AccessoryStat[0][state::AccAccuracy] = c.accuracy;
    s.tick();
    s.expectShown({{"Label4", c.hitRate}, {"Label1", c.expectedAttack}});
    EXPECT_DOUBLE_EQ(s.state().StatRate[state::RateHit], c.keptHitRate);
  }
}

struct EquipmentCase {
  const char* name;
  // Changes the fresh state before the single tick. Each case gets its own Sheet, so nothing leaks
  // between cases.
  std::function<void(Module1&)> wear;
  std::vector<Shown> expected;
};

TEST(StatEngine, EquipmentEntersItsRows) {
  const std::vector<EquipmentCase> cases = {
      {"pieces of every slot",
       [](Module1& m) {
         // Slots 1 and 8 both count toward penetration, 10 + 5 = 15, and Label2 shows the curve at
         // 15 as 0.46.
         m.PieceStat[1][state::StatPenetration] = 10;
         m.PieceStat[8][state::StatPenetration] = 5;
         m.PieceStat[4][state::StatMaxHealth] = 250;
       },
       {{"Label37", "15"}, {"Label45", "15"}, {"Label2", "0.46"}, {"Label50", "250"}, {"Label51", "250"}}},
      {"synthesis of every slot",
       [](Module1& m) {
         m.PieceSynth[state::SynthCritical][2] = 12;
         m.PieceSynth[state::SynthCritical][7] = 18;
       },
       {{"Label39", "30"}, {"Label14", "30"}, {"Label5", "1.22"}, {"Label16", "125.41"}}},
      {"대응 synthesis feeds 치명타방어",
       [](Module1& m) { m.PieceSynth[state::SynthCounter][5] = 7; },
       {{"Label63", "7"}, {"Label62", "7"}, {"Label66", "0.29"}}},
      {"no synthesis reaches 공격력 or 생명력",
       [](Module1& m) {
         // Nine in every slot of every synthesis kind gives the 72 expected on each row, which is
         // nine times eight slots. The attack and health rows stay at their starting values.
         for (auto& kind : m.PieceSynth)
           for (int slot = 1; slot <= state::kSlots; ++slot) kind[slot] = 9;
       },
       {{"Label25", "0"},
        {"Label44", "60"},
        {"Label50", "0"},
        {"Label51", "0"},
        {"Label37", "72"},
        {"Label38", "72"},
        {"Label39", "72"},
        {"Label3", "72"},
        {"Label13", "72"},
        {"Label43", "72"},
        {"Label63", "72"}}},
      {"weapon",
       [](Module1& m) {
         // Weapon attack 120 raises the attack total to 60 + 120 = 180, and the expected attack to
         // 180 x 0.85 = 153.
         m.WeaponAttack = 120;
         m.WeaponStat[state::StatMaxHealth] = 500;
         m.WeaponStat[state::StatEvasion] = 15;
       },
       {{"Label25", "120"},
        {"Label44", "180"},
        {"Label50", "500"},
        {"Label51", "500"},
        {"Label43", "15"},
        {"Label8", "0.46"},
        {"Label1", "153"}}},
      {"gem attack, defence and extra damage",
       [](Module1& m) {
         m.GemBonus[state::GemAttack] = 15;
         m.GemBonus[state::GemDefence] = 3;
         m.GemBonus[state::GemExtraDamage] = 20;
       },
       {{"Label25", "15"}, {"Label44", "75"}, {"Label3", "3"}, {"Label35", "20"}}},
      {"accessories of all five slots",
       [](Module1& m) {
         // Extra damage sums across sources: 5 + 6 + 20 = 31. Crit damage 5 + 10 = 15 lifts
         // Label16 from 125.01 to 140.01.
         m.AccessoryStat[0][state::AccExtraDamage] = 5;
         m.AccessoryStat[4][state::AccExtraDamage] = 6;
         m.GemBonus[state::GemExtraDamage] = 20;
         m.AccessoryStat[0][state::AccCritDamage] = 5;
         m.AccessoryStat[3][state::AccCritDamage] = 10;
         m.AccessoryStat[2][state::AccMaxHealth] = 300;
         m.AccessoryStat[4][state::AccCritDefence] = 7;
         m.AccessoryStat[1][state::AccAttack] = 8;
       },
       // (60 + 8 + 31) x 0.85 with no crit
       {{"Label35", "31"},
        {"Label16", "140.01"},
        {"Label50", "300"},
        {"Label63", "7"},
        {"Label25", "8"},
        {"Label1", "84.15"}}},
      {"sets of all eight counters",
       [](Module1& m) {
         // Evasion from counters 0 and 7 adds up, 3 + 12 = 15. Max health 100 comes from custom
         // counter 2.
         m.SetBonusStat[0][state::StatEvasion] = 3;
         m.SetBonusStat[7][state::StatEvasion] = 12;
         m.SetBonusStat[2][state::StatMaxHealth] = 100;
       },
       {{"Label43", "15"}, {"Label49", "15"}, {"Label8", "0.46"}, {"Label50", "100"}}},
      {"food",
       [](Module1& m) {
         m.FoodCrit = 30;
         m.FoodHealth = 1000;
         m.FoodDefence = 10;
       },
       {{"Label39", "30"}, {"Label5", "1.22"}, {"Label50", "1000"}, {"Label51", "1000"}, {"Label3", "10"}}},
  };
  for (const EquipmentCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet s;
    s.holdSetBonuses();
    c.wear(s.state());
    s.tick();
    s.expectShown(c.expected);
  }
}

TEST(StatEngine, PieceStatSumIsKeptPerKind) {
  Sheet s;
  s.state().PieceStat[2][state::StatBlock] = 4;
  s.state().PieceStat[6][state::StatBlock] = 9;
  s.state().PieceStat[6][state::StatCritDefence] = 3;
  s.tick();
  // PieceStatSum adds each kind over all slots, 4 + 9 = 13, and a kind no piece holds reads 0.
  EXPECT_EQ(s.state().PieceStatSum[state::StatBlock], 13);
  EXPECT_EQ(s.state().PieceStatSum[state::StatCritDefence], 3);
  EXPECT_EQ(s.state().PieceStatSum[state::StatPenetration], 0);
}

TEST(StatEngine, GemEvasionRateIsShownButNotKept) {
  Sheet s;
  s.chooseJob(Gwonsa);  // 회피 433: 11.58
  s.state().GemBonus[state::GemEvasionRate] = 5;
  s.state().DecoyEvasionBonus = 99;
  s.tick();
  EXPECT_EQ(s.shown("Label8"), "115.58");  // not capped at 100
  // The kept rate is 11.58 + 99 = 110.58. The gem's 5 is added only to the shown 115.58, and
  // neither value is capped at 100.
  EXPECT_DOUBLE_EQ(s.state().StatRate[state::RateEvasion], 110.58);
}

TEST(StatEngine, BaseCaptionsAreReadAsTheirLeadingNumber) {
  struct Case {
    const char* base;
    const char* caption;
    const char* total;
    const char* expected;
  };
  // "abc" has no leading number and reads 0. " 12.5점" skips the space and stops at the first
  // non-digit, giving 12.5. "-40" keeps its sign.
  const std::vector<Case> cases = {
      {"Label26", "abc", "Label46", "0"},
      {"Label26", " 12.5점", "Label46", "12.5"},
      {"Label42", "-40", "Label49", "-40"},
      {"Label64", "50", "Label62", "0"},  // the 치명타방어 base is shown, never added
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " \"" + c.caption + "\"");
    Sheet s;
    s.tick();
    s.control(c.base).setCaption(c.caption);
    s.tick();
    EXPECT_EQ(s.shown(c.total), c.expected);
  }
}

// Values no game item has, but that typed input can reach: the sheet shows "-" and keeps ticking.
TEST(StatEngine, ValuesThatAreNotFiniteShowADash) {
  // The curve's denominator reaches zero at this penetration, so both the damage reduction and the
  // expected attack show a dash. Accuracy of 1e308 overflows the hit curve, but the capped rate
  // still gives 59.94. Adding 1e308 twice gives infinity, and adding opposite infinities gives a
  // value that is not a number.
  const std::vector<EquipmentCase> cases = {
      {"a 관통 total that zeroes the curve's denominator",
       [](Module1& m) { m.AccessoryStat[0][state::AccPenetration] = -3213.00618; },
       {{"Label45", "-3213.00618"}, {"Label2", "-"}, {"Label1", "-"}, {"Label4", "85"}}},
      {"a 명중 total whose curve overflows: shown as a dash, capped for the expected attack",
       [](Module1& m) { m.AccessoryStat[0][state::AccAccuracy] = 1e308; },
       {{"Label4", "-"}, {"Label1", "59.94"}}},
      {"an attack bonus beyond the range of a double reads back as 0",
       [](Module1& m) {
         m.AccessoryStat[0][state::AccAttack] = 1e308;
         m.WeaponAttack = 1e308;
       },
       {{"Label25", "-"}, {"Label44", "60"}, {"Label1", "51"}}},
      {"a defence bonus that is not a number",
       [](Module1& m) {
         m.WeaponStat[state::StatDefence] = 1e308;
         m.PieceStat[1][state::StatDefence] = 1e308;
         m.AccessoryStat[0][state::AccDefence] = -1e308;
         m.AccessoryStat[1][state::AccDefence] = -1e308;
       },
       {{"Label3", "-"}, {"Label47", "0"}, {"Label6", "-0.01"}}},
  };
  for (const EquipmentCase& c : cases) {
    SCOPED_TRACE(c.name);
    Sheet s;
    c.wear(s.state());
    s.tick();
    s.expectShown(c.expected);

    // The next ticks still run.
    s.state().AccessoryStat = {};
    s.state().WeaponAttack = 0;
    s.state().WeaponStat = {};
    s.state().PieceStat = {};
    s.tick();
    s.expectShown({{"Label25", "0"}, {"Label3", "0"}, {"Label2", "0"}, {"Label4", "85"}, {"Label1", "51"}});
  }
}

}  // namespace
}  // namespace tavrinel
