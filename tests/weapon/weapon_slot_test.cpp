/*
 * Covers the weapon slot on Form1 and the Form2 menu it opens: the job check, which menu button
 * opens which dialog, reuse and recaptioning of the shared Form4, taking a worn weapon off, hiding
 * the hover panel over each weapon window, and the path rule in weapon::weaponPicturePath.
 * WeaponSlot adds equipDungeonWeapon, which runs the whole equip sequence through the fixture so a
 * test can start from a worn weapon with a gem.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "weapon/weapon_fixture.h"
#include "weapon/weapon_picture.h"

namespace tavrinel {
namespace {

class WeaponSlot : public test::WeaponFixture {
 protected:
  // Equips 영린족 유적지 with a 빛나는 육각 gem raising 방어력.
  void equipDungeonWeapon(std::string_view job) {
    pickJob(job);
    openDialog("Command1");
    d.click("Form3", "Option1");
    d.pick("Form3", "List2", 0);
    // Shape 1 gives a real gem, so Image18 is set before the take-off test checks it clears.
    chooseGem("Form3", "Option6", "Option11", 1);
    confirm("Form3");
  }
};

TEST_F(WeaponSlot, WithoutAJobTheSlotAsksForOne) {
  clickSlot();
  // The first click, with nothing picked, only shows a message and loads no menu.
  ASSERT_EQ(d.messages().size(), 1u);
  EXPECT_EQ(d.messages()[0], "직업을 선택해주세요.");
  EXPECT_FALSE(d.loaded("Form2"));

  pickJob("검사");
  clickSlot();
  // Once a job is picked the click adds no further message.
  EXPECT_EQ(d.messages().size(), 1u);
  EXPECT_TRUE(d.visible("Form2"));
  EXPECT_EQ(d.caption("Form2"), "무기 종류");
}

TEST_F(WeaponSlot, AnyJobTextButTheDesignTextOpensTheMenu) {
  // Typed job texts, even empty or unknown ones, open the menu and raise no message.
  for (const char* text : {"", "전사", "직업 "}) {
    SCOPED_TRACE(text);
    d.type("Form1", "Combo1", text);
    clickSlot();
    EXPECT_TRUE(d.visible("Form2"));
    d.click("Form2", "Command4");
    EXPECT_FALSE(d.loaded("Form2"));
  }
  EXPECT_TRUE(d.messages().empty());
}

TEST_F(WeaponSlot, MenuButtonsOpenTheirDialogsAndCloseTheMenu) {
  struct Case {
    const char* button;
    const char* caption;
    const char* dialog;
    const char* dialogCaption;
  };
  // Command2 and Command6 both open Form4; only the caption tells them apart.
  const Case cases[] = {
      {"Command5", "수월대영웅패 무기", "Form18", "수월대영웅패 무기"},
      {"Command1", "4대 던전 무기", "Form3", "4대 던전 무기"},
      {"Command2", "바다뱀 보급기지 무기", "Form4", "바다뱀 보급기지 무기"},
      {"Command6", "핏빛 상어항 무기", "Form4", "핏빛 상어항 무기"},
      {"Command3", "기타 무기", "Form6", "기타 무기"},
  };
  pickJob("권사");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    clickSlot();
    EXPECT_EQ(d.caption("Form2", c.button), c.caption);
    d.click("Form2", c.button);
    EXPECT_FALSE(d.loaded("Form2"));
    EXPECT_TRUE(d.visible(c.dialog));
    EXPECT_EQ(d.caption(c.dialog), c.dialogCaption);
    d.click(c.dialog, "Command2");  // "취소"
    EXPECT_FALSE(d.loaded(c.dialog));
  }
  EXPECT_FALSE(d.state().WeaponEquipped);
  EXPECT_EQ(d.picture("Form1", "Image9"), "");
}

TEST_F(WeaponSlot, MenuCancelChangesNothing) {
  pickJob("역사");
  clickSlot();
  EXPECT_EQ(d.caption("Form2", "Command4"), "취소");
  d.click("Form2", "Command4");
  EXPECT_FALSE(d.loaded("Form2"));
  for (const char* dialog : {"Form3", "Form4", "Form6", "Form18"}) EXPECT_FALSE(d.loaded(dialog)) << dialog;
  EXPECT_FALSE(d.state().WeaponEquipped);
}

TEST_F(WeaponSlot, ClickingTheSlotAgainReusesTheOpenMenu) {
  pickJob("역사");
  clickSlot();
  // A second slot click keeps the loaded menu, so the moved left of 100 survives instead of the
  // design place.
  d.program().formMoved(*d.program().loadedForm("Form2"), 100, 200);
  clickSlot();
  EXPECT_EQ(d.place("Form2").left, 100);
}

TEST_F(WeaponSlot, BossVariantsFollowTheMenuButton) {
  pickJob("검사");
  openDialog("Command6");
  EXPECT_EQ(d.caption("Form4", "Label8"), "맹독아귀, 적룡귀, 청랑, 홍랑");
  EXPECT_EQ(d.caption("Form4", "Label10"), "함대장 해무진");
  d.click("Form4", "Option2");
  // Index 1 is picked so the check below can show the choice survives reopening.
  d.pick("Form4", "List2", 1);

  // "바다뱀 보급기지 무기" brings the open dialog forward unchanged.
  openDialog("Command2");
  EXPECT_EQ(d.caption("Form4"), "핏빛 상어항 무기");
  EXPECT_EQ(d.caption("Form4", "Label8"), "맹독아귀, 적룡귀, 청랑, 홍랑");
  EXPECT_EQ(d.listIndex("Form4", "List2"), 1);

  // A fresh dialog is the 바다뱀 variant again.
  d.click("Form4", "Command2");
  openDialog("Command2");
  EXPECT_EQ(d.caption("Form4"), "바다뱀 보급기지 무기");
  EXPECT_EQ(d.caption("Form4", "Label8"), "발라라, 태장금, 막소보");
  EXPECT_EQ(d.caption("Form4", "Label10"), "기지관리인 포화란");

  // "핏빛 상어항 무기" re-captions an open 바다뱀 dialog and keeps its choices.
  d.click("Form4", "Option1");
  d.pick("Form4", "List2", 2);
  openDialog("Command6");
  EXPECT_EQ(d.caption("Form4"), "핏빛 상어항 무기");
  EXPECT_EQ(d.caption("Form4", "Label10"), "함대장 해무진");
  EXPECT_EQ(d.listIndex("Form4", "List2"), 2);
}

TEST_F(WeaponSlot, ClickOnAWornWeaponTakesItAndItsGemOff) {
  equipDungeonWeapon("검사");
  ASSERT_TRUE(d.state().WeaponEquipped);
  ASSERT_NE(d.picture("Form1", "Image18"), "");

  clickSlot();
  const state::WeaponState& w = d.state();
  EXPECT_FALSE(w.WeaponEquipped);
  EXPECT_EQ(w.WeaponSource, 0);
  EXPECT_EQ(w.WeaponAttack, 0);
  for (double v : w.WeaponStat) EXPECT_EQ(v, 0);
  for (double v : w.GemBonus) EXPECT_EQ(v, 0);
  EXPECT_EQ(gemFlagsSet(), "");
  EXPECT_EQ(w.GemBonusKind, 0);
  EXPECT_EQ(d.picture("Form1", "Image9"), "");
  EXPECT_EQ(d.picture("Form1", "Image18"), "");
  // Clicking a worn weapon only takes it off; the menu opens on the next click.
  EXPECT_FALSE(d.loaded("Form2"));  // taking off opens nothing
  EXPECT_TRUE(d.messages().empty());

  clickSlot();  // the empty slot opens the menu again
  EXPECT_TRUE(d.visible("Form2"));
}

TEST_F(WeaponSlot, AWeaponWornWithoutAJobHasNoPictureAndStillComesOff) {
  pickJob("검사");
  // Typing a job name not in the list leaves no job to pick a picture for.
  d.type("Form1", "Combo1", "전사");
  openDialog("Command2");
  d.click("Form4", "Option1");
  d.pick("Form4", "List2", 0);
  confirm("Form4");
  EXPECT_TRUE(d.state().WeaponEquipped);
  EXPECT_EQ(d.state().WeaponSource, 5);
  EXPECT_EQ(d.state().WeaponStat[2], 111);  // a line for every job needs no job
  EXPECT_EQ(d.picture("Form1", "Image9"), "");

  clickSlot();
  EXPECT_FALSE(d.state().WeaponEquipped);
  EXPECT_EQ(d.state().WeaponStat[2], 0);
}

TEST_F(WeaponSlot, AJobChangeWhileADialogIsOpenEquipsForTheNewJob) {
  pickJob("검사");
  openDialog("Command1");
  d.click("Form3", "Option4");
  d.pick("Form3", "List2", 2);
  // The job is read at confirm time: 역사 stores 94 in 방어 and the axe picture, where 검사 would have
  // put it in 막기.
  pickJob("역사");
  confirm("Form3");
  EXPECT_EQ(d.state().WeaponStat[3], 94);  // 방어
  EXPECT_EQ(d.state().WeaponStat[4], 0);   // 막기
  EXPECT_EQ(d.picture("Form1", "Image9"), "\\image\\axe-44.jpg");
}

TEST_F(WeaponSlot, MouseOverTheWeaponWindowsHidesTheHoverPanel) {
  pickJob("검사");
  struct Case {
    const char* menuButton;  // nullptr: the menu itself
    const char* form;
    // Each spot lies in the window's bare margin, off every control.
    double x, y;  // a bare spot of the window
  };
  const Case cases[] = {
      {nullptr, "Form2", 60, 60},       {"Command1", "Form3", 60, 5100}, {"Command2", "Form4", 60, 5100},
      {"Command5", "Form18", 60, 5100}, {"Command3", "Form6", 60, 5300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    if (c.menuButton)
      openDialog(c.menuButton);
    else
      clickSlot();
    d.control("Form1", "Picture1")->setVisible(true);
    d.state().BoardHoverFlag[3] = true;
    d.mouseMove(c.form, "", 0, c.x, c.y);
    EXPECT_FALSE(d.visible("Form1", "Picture1"));
    EXPECT_FALSE(d.state().BoardHoverFlag[3]);
    // Each window is closed with its own cancel button before the next row opens.
    d.click(c.form, c.menuButton ? "Command2" : "Command4");
  }
}

TEST_F(WeaponSlot, PictureRuleNamesSixtyFiles) {
  const std::string_view jobs[] = {"검사", "권사", "역사", "암살자", "기공사", "소환사"};
  std::set<std::string> files;
  for (std::string_view job : jobs)
    for (int source = 1; source <= 12; ++source) {
      const std::string path = weapon::weaponPicturePath(job, source);
      EXPECT_TRUE(path.starts_with("\\image\\") && path.ends_with(".jpg")) << path;
      files.insert(path);
    }
  // 6 jobs by 12 sources make 72 calls; sources 10 to 12 share one file per job, so 72 - 6 × 2 =
  // 60 distinct paths.
  EXPECT_EQ(files.size(), 60u);

  struct Case {
    const char* job;
    int source;
    const char* path;
  };
  // Sources outside 1 to 12 and any job text that is not exactly one of the six names give an
  // empty path.
  const Case cases[] = {
      {"검사", 1, "\\image\\blade-41.jpg"},
      {"소환사", 6, "\\image\\stick-P.jpg"},
      {"암살자", 7, "\\image\\knife-S123.jpg"},
      {"기공사", 9, "\\image\\tablet-g.jpg"},
      {"역사", 10, "\\image\\axe-대수.jpg"},
      {"역사", 12, "\\image\\axe-대수.jpg"},
      {"권사", 5, "\\image\\globe-P123.jpg"},
      {"검사", 0, ""},
      {"검사", 13, ""},
      {"검사", -1, ""},
      {"직업", 1, ""},
      {"", 1, ""},
      {"검사 ", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.job) + " " + std::to_string(c.source));
    EXPECT_EQ(weapon::weaponPicturePath(c.job, c.source), c.path);
  }
}

}  // namespace
}  // namespace tavrinel
