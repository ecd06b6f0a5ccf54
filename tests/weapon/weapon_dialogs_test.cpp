/*
 * Checks, row by row, that every weapon the table-driven dialogs offer is stored with the right
 * source number, attack, stat line, slot picture and gem. Each WeaponCase names the menu button,
 * form, option and List2 index to pick, the job, a gem choice, and the values the WeaponState and
 * Form1 pictures must hold afterwards. The single test walks kWeaponCases in order through the
 * fixture's pickJob, openDialog, chooseGem and confirm, then compares the whole state. Because one
 * test runs all rows, each row relies on pickJob to empty the slot left by the row before it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "weapon/weapon_fixture.h"

namespace tavrinel {
namespace {

using Stats = std::array<double, 8>;  // 관통, 명중, 치명, 방어, 막기, 회피, 최대생명력, 치명타방어

// Adds nothing; the rows drive the fixture's helpers directly.
class WeaponDialogs : public test::WeaponFixture {};

// Expected outcome of equipping one table weapon with one gem.
struct WeaponCase {
  const char* menuButton;  // the weapon menu's button that opens the dialog
  const char* form;
  const char* option;  // dungeon, boss or token count
  int attackIndex;     // item of List2, -1 where the dialog has none
  const char* job;
  // WeaponSource per row: 1 to 4 for the four dungeon options, 5 and 6 for 바다뱀, 7 and 8 for 핏빛
  // 상어항, 10 to 12 for the token counts.
  int source;
  // Matches the List2 item at attackIndex; for Form3 the items are 185, 181, 173, 165, 157, so
  // index 4 gives 157.
  double attack;
  Stats stats;
  // Depends on job and source; token sources 10 to 12 share one -대수 picture per job.
  const char* picture;
  const char* kindOption;
  const char* gradeOption;
  int shapeIndex;
  // In every row the GemFlag index follows the grade option and shape alone: Option13 gives 2 or
  // 3, Option11 gives 6 or 7 and Option12 gives 8 or 9, for shape 0 or 1.
  int gemType;
  // In every row Option5 to Option9 give kinds 1 to 5, and the kinds put their bonus in GemBonus
  // slots 0, 1, 2, 4 and 3.
  int gemKind;
  int bonusSlot;  // GemBonus: 0 공격력, 1 방어력, 2 회피율, 3 막기 확률, 4 추가 피해
  double bonus;
  // Shape 0 shows 오금.gif and shape 1 shows 육금.gif.
  const char* gemPicture;
};

// Every stat line of every table weapon, each with another gem.
// clang-format off
const std::vector<WeaponCase> kWeaponCases = {
    // 4대 던전 무기
    {"Command1", "Form3", "Option1", 0, "검사",   1, 185, {0, 94, 0, 0, 39, 0, 0, 0},   "\\image\\blade-41.jpg",  "Option5", "Option13", 0, 2, 1, 0, 15,  "\\image\\오금.gif"},
    {"Command1", "Form3", "Option1", 1, "권사",   1, 181, {0, 94, 0, 0, 0, 39, 0, 0},   "\\image\\globe-41.jpg",  "Option6", "Option11", 1, 7, 2, 1, 470, "\\image\\육금.gif"},
    {"Command1", "Form3", "Option1", 2, "역사",   1, 173, {0, 94, 0, 39, 0, 0, 0, 0},   "\\image\\axe-41.jpg",    "Option7", "Option12", 0, 8, 3, 2, 9,   "\\image\\오금.gif"},
    {"Command1", "Form3", "Option1", 3, "소환사", 1, 165, {0, 94, 0, 0, 0, 0, 390, 0},  "\\image\\stick-41.jpg",  "Option8", "Option13", 1, 3, 4, 4, 21,  "\\image\\육금.gif"},
    {"Command1", "Form3", "Option2", 4, "암살자", 2, 157, {39, 0, 94, 0, 0, 0, 0, 0},   "\\image\\knife-42.jpg",  "Option9", "Option12", 1, 9, 5, 3, 13,  "\\image\\육금.gif"},
    {"Command1", "Form3", "Option2", 0, "기공사", 2, 185, {39, 0, 94, 0, 0, 0, 0, 0},   "\\image\\tablet-42.jpg", "Option5", "Option11", 0, 6, 1, 0, 19,  "\\image\\오금.gif"},
    {"Command1", "Form3", "Option3", 1, "검사",   3, 181, {0, 0, 94, 0, 39, 0, 0, 0},   "\\image\\blade-43.jpg",  "Option9", "Option13", 0, 2, 5, 3, 9,   "\\image\\오금.gif"},
    {"Command1", "Form3", "Option3", 2, "기공사", 3, 173, {0, 0, 94, 0, 0, 39, 0, 0},   "\\image\\tablet-43.jpg", "Option6", "Option12", 1, 9, 2, 1, 600, "\\image\\육금.gif"},
    {"Command1", "Form3", "Option3", 4, "역사",   3, 157, {0, 0, 94, 39, 0, 0, 0, 0},   "\\image\\axe-43.jpg",    "Option7", "Option11", 1, 7, 3, 2, 10,  "\\image\\육금.gif"},
    {"Command1", "Form3", "Option3", 3, "소환사", 3, 165, {0, 0, 94, 0, 0, 0, 390, 0},  "\\image\\stick-43.jpg",  "Option8", "Option12", 0, 8, 4, 4, 25,  "\\image\\오금.gif"},
    {"Command1", "Form3", "Option4", 0, "검사",   4, 185, {0, 0, 0, 0, 94, 0, 390, 0},  "\\image\\blade-44.jpg",  "Option5", "Option13", 1, 3, 1, 0, 21,  "\\image\\육금.gif"},
    {"Command1", "Form3", "Option4", 1, "암살자", 4, 181, {0, 0, 0, 0, 0, 94, 390, 0},  "\\image\\knife-44.jpg",  "Option6", "Option13", 0, 2, 2, 1, 200, "\\image\\오금.gif"},
    {"Command1", "Form3", "Option4", 2, "역사",   4, 173, {0, 0, 0, 94, 0, 0, 390, 0},  "\\image\\axe-44.jpg",    "Option7", "Option13", 1, 3, 3, 2, 9,   "\\image\\육금.gif"},
    {"Command1", "Form3", "Option4", 3, "소환사", 4, 165, {0, 0, 0, 0, 0, 94, 390, 0},  "\\image\\stick-44.jpg",  "Option9", "Option11", 0, 6, 5, 3, 10,  "\\image\\오금.gif"},
    // 바다뱀 보급기지 무기
    {"Command2", "Form4", "Option1", 3, "소환사", 5, 177, {46, 0, 111, 0, 0, 0, 0, 0},  "\\image\\stick-P123.jpg", "Option8", "Option11", 1, 7, 4, 4, 28,  "\\image\\육금.gif"},
    {"Command2", "Form4", "Option1", 0, "검사",   5, 204, {46, 0, 111, 0, 0, 0, 0, 0},  "\\image\\blade-P123.jpg", "Option5", "Option12", 1, 9, 1, 0, 35,  "\\image\\육금.gif"},
    {"Command2", "Form4", "Option2", 0, "검사",   6, 242, {0, 0, 131, 0, 55, 0, 0, 0},  "\\image\\blade-P.jpg",    "Option6", "Option11", 0, 6, 2, 1, 280, "\\image\\오금.gif"},
    {"Command2", "Form4", "Option2", 4, "권사",   6, 198, {0, 0, 131, 0, 0, 55, 0, 0},  "\\image\\globe-P.jpg",    "Option7", "Option13", 0, 2, 3, 2, 7,   "\\image\\오금.gif"},
    {"Command2", "Form4", "Option2", 2, "역사",   6, 220, {0, 0, 131, 55, 0, 0, 0, 0},  "\\image\\axe-P.jpg",      "Option9", "Option12", 0, 8, 5, 3, 11,  "\\image\\오금.gif"},
    {"Command2", "Form4", "Option2", 1, "소환사", 6, 231, {0, 0, 131, 0, 0, 0, 550, 0}, "\\image\\stick-P.jpg",    "Option8", "Option13", 0, 2, 4, 4, 15,  "\\image\\오금.gif"},
    // 핏빛 상어항 무기
    {"Command6", "Form4", "Option1", 0, "암살자", 7, 222, {55, 0, 129, 0, 0, 0, 0, 0},  "\\image\\knife-S123.jpg", "Option9", "Option13", 1, 3, 5, 3, 11,  "\\image\\육금.gif"},
    {"Command6", "Form4", "Option1", 2, "역사",   7, 207, {55, 0, 129, 0, 0, 0, 0, 0},  "\\image\\axe-S123.jpg",   "Option7", "Option12", 1, 9, 3, 2, 12,  "\\image\\육금.gif"},
    {"Command6", "Form4", "Option2", 0, "소환사", 8, 263, {0, 0, 153, 0, 0, 0, 650, 0}, "\\image\\stick-S.jpg",    "Option5", "Option11", 1, 7, 1, 0, 28,  "\\image\\육금.gif"},
    {"Command6", "Form4", "Option2", 1, "권사",   8, 259, {0, 0, 153, 0, 0, 65, 0, 0},  "\\image\\globe-S.jpg",    "Option6", "Option13", 1, 3, 2, 1, 300, "\\image\\육금.gif"},
    {"Command6", "Form4", "Option2", 2, "검사",   8, 255, {0, 0, 153, 0, 65, 0, 0, 0},  "\\image\\blade-S.jpg",    "Option8", "Option11", 0, 6, 4, 4, 19,  "\\image\\오금.gif"},
    {"Command6", "Form4", "Option2", 0, "역사",   8, 263, {0, 0, 153, 65, 0, 0, 0, 0},  "\\image\\axe-S.jpg",      "Option7", "Option11", 0, 6, 3, 2, 8,   "\\image\\오금.gif"},
    // 수월대영웅패 무기
    {"Command5", "Form18", "Option1", -1, "역사",   10, 154, {0, 0, 0, 80, 0, 0, 330, 0}, "\\image\\axe-대수.jpg",    "Option5", "Option13", 0, 2, 1, 0, 15,  "\\image\\오금.gif"},
    {"Command5", "Form18", "Option1", -1, "검사",   10, 154, {0, 0, 0, 0, 80, 0, 330, 0}, "\\image\\blade-대수.jpg",  "Option6", "Option12", 0, 8, 2, 1, 400, "\\image\\오금.gif"},
    {"Command5", "Form18", "Option1", -1, "소환사", 10, 154, {0, 0, 0, 0, 0, 80, 330, 0}, "\\image\\stick-대수.jpg",  "Option9", "Option11", 0, 6, 5, 3, 10,  "\\image\\오금.gif"},
    {"Command5", "Form18", "Option3", -1, "검사",   11, 173, {0, 0, 0, 0, 94, 0, 390, 0}, "\\image\\blade-대수.jpg",  "Option7", "Option13", 0, 2, 3, 2, 7,   "\\image\\오금.gif"},
    {"Command5", "Form18", "Option3", -1, "기공사", 11, 173, {0, 0, 0, 0, 0, 94, 390, 0}, "\\image\\tablet-대수.jpg", "Option8", "Option11", 0, 6, 4, 4, 19,  "\\image\\오금.gif"},
    {"Command5", "Form18", "Option3", -1, "역사",   11, 173, {0, 0, 0, 94, 0, 0, 390, 0}, "\\image\\axe-대수.jpg",    "Option9", "Option12", 0, 8, 5, 3, 11,  "\\image\\오금.gif"},
    {"Command5", "Form18", "Option2", -1, "소환사", 12, 177, {0, 0, 0, 0, 0, 94, 390, 0}, "\\image\\stick-대수.jpg",  "Option5", "Option12", 1, 9, 1, 0, 35,  "\\image\\육금.gif"},
    {"Command5", "Form18", "Option2", -1, "검사",   12, 177, {0, 0, 0, 0, 94, 0, 390, 0}, "\\image\\blade-대수.jpg",  "Option6", "Option11", 1, 7, 2, 1, 470, "\\image\\육금.gif"},
    {"Command5", "Form18", "Option2", -1, "역사",   12, 177, {0, 0, 0, 94, 0, 0, 390, 0}, "\\image\\axe-대수.jpg",    "Option8", "Option13", 1, 3, 4, 4, 21,  "\\image\\육금.gif"},
};
// clang-format on

TEST_F(WeaponDialogs, EveryTableWeaponIsStoredWithItsGem) {
  for (const WeaponCase& c : kWeaponCases) {
    SCOPED_TRACE(std::string(c.form) + " " + c.option + " " + c.job + " source " + std::to_string(c.source));
    // The trace names form, option, job and source, so a failure points at its row.
    pickJob(c.job);  // the job change also empties the slot of the case before
    openDialog(c.menuButton);
    ASSERT_TRUE(d.visible(c.form));
    // Opening a dialog closes the Form2 menu.
    EXPECT_FALSE(d.loaded("Form2"));
    d.click(c.form, c.option);
    // Token rows skip the list, because the count option alone sets the attack.
    if (c.attackIndex >= 0) d.pick(c.form, "List2", c.attackIndex);
    chooseGem(c.form, c.kindOption, c.gradeOption, c.shapeIndex);
    confirm(c.form);

    const state::WeaponState& w = d.state();
    EXPECT_FALSE(d.loaded(c.form));
    EXPECT_TRUE(w.WeaponEquipped);
    // The flag must hold -1, not merely some true value.
    EXPECT_EQ(w.WeaponEquipped.raw(), -1);
    EXPECT_EQ(w.WeaponSource, c.source);
    EXPECT_EQ(w.WeaponAttack, c.attack);
    for (std::size_t k = 0; k < c.stats.size(); ++k) EXPECT_EQ(w.WeaponStat[k], c.stats[k]) << "stat " << k;
    EXPECT_EQ(d.picture("Form1", "Image9"), c.picture);
    // Exactly one gem flag may be set, so no flag from an earlier row survives.
    EXPECT_EQ(gemFlagsSet(), std::to_string(c.gemType));
    EXPECT_EQ(w.GemBonusKind, c.gemKind);
    for (std::size_t slot = 0; slot < w.GemBonus.size(); ++slot)
      EXPECT_EQ(w.GemBonus[slot], static_cast<int>(slot) == c.bonusSlot ? c.bonus : 0) << "slot " << slot;
    EXPECT_EQ(d.picture("Form1", "Image18"), c.gemPicture);
  }
}

}  // namespace
}  // namespace tavrinel
