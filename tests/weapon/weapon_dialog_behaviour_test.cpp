/*
 * Drives the weapon dialogs through the fixture's driver and checks how they behave beyond the
 * values they store: where each dialog and its gem frame sit, when the timer enables 확인, how
 * option clicks refill the attack and shape lists, what 취소 and mouse movement do, and how later
 * confirms replace an earlier weapon. SetUp's job pick lets the slot open the menu instead of
 * asking for a job. The tests call d.advance before reading whether 확인 is enabled, because that
 * state is set on the dialog's timer ticks rather than by the click itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "weapon/weapon_fixture.h"

namespace tavrinel {
namespace {

class WeaponDialogBehaviour : public test::WeaponFixture {
 protected:
  // Without a job the slot shows a message instead of Form2, so every test here starts with one
  // picked.
  void SetUp() override { pickJob("검사"); }
};

TEST_F(WeaponDialogBehaviour, DialogsStandAtTheirDesignPlace) {
  // One row per weapon dialog: the menu button that opens it, its form, its expected window rect
  // and the rect of its gem frame Frame3.
  struct Case {
    const char* menuButton;
    const char* form;
    ui::Rect place;
    ui::Rect gemFrame;
  };
  const Case cases[] = {
      {"Command1", "Form3", {6330, 5460, 4680, 5190}, {120, 2640, 4335, 1830}},
      {"Command2", "Form4", {6330, 5460, 4650, 5190}, {120, 2640, 4335, 1815}},
      {"Command5", "Form18", {6450, 6750, 4545, 5175}, {120, 2640, 4335, 1815}},
      {"Command3", "Form6", {6255, 5460, 4605, 5385}, {120, 2880, 4335, 1815}},
  };
  // The menu itself is opened directly here so its own rect and Command6 can be checked before it
  // is dismissed.
  clickSlot();
  EXPECT_EQ(d.place("Form2"), (ui::Rect{7050, 6255, 3075, 4305}));
  EXPECT_EQ(d.place("Form2", "Command6"), (ui::Rect{240, 2280, 2535, 495}));
  EXPECT_FALSE(d.program().loadedForm("Form2")->showInTaskbar());
  // Command4 closes the menu, so each loop pass opens it afresh through openDialog.
  d.click("Form2", "Command4");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    openDialog(c.menuButton);
    const ui::Form* f = d.program().loadedForm(c.form);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(d.place(c.form), c.place);
    EXPECT_EQ(f->border(), ui::Border::FixedToolWindow);
    EXPECT_FALSE(f->controlBox());
    EXPECT_EQ(f->owner(), nullptr);
    EXPECT_EQ(d.place(c.form, "Frame3"), c.gemFrame);
    EXPECT_EQ(d.caption(c.form, "Frame3"), "금강석");
    EXPECT_EQ(d.caption(c.form, "Frame4"), "N각");
    // The grade frame shows at the same spot of the dialog, inside the gem frame or not.
    const ui::Rect grades = d.control(c.form, "Frame5")->formRect();
    // Worked example: Form6's gem frame starts at top 2880, so Frame5 must sit at left 1440, top
    // 3840; the other dialogs' frames start at 2640, giving top 3600.
    EXPECT_EQ(grades.left, c.gemFrame.left + 1320);
    EXPECT_EQ(grades.top, c.gemFrame.top + 960);
    EXPECT_EQ(d.caption(c.form, "Command1"), "확인");
    EXPECT_EQ(d.caption(c.form, "Command2"), "취소");
    // Command2 unloads the dialog so the next row opens its own form from an empty slot.
    d.click(c.form, "Command2");
  }
}

TEST_F(WeaponDialogBehaviour, DungeonConfirmWaitsForADungeonAndAnAttack) {
  openDialog("Command1");
  // The five attacks of the dungeon weapon are listed at once; no dungeon option is chosen yet.
  EXPECT_EQ(d.items("Form3", "List2"), (std::vector<std::string>{"185", "181", "173", "165", "157"}));
  EXPECT_FALSE(d.enabled("Form3", "Command1"));
  // Ticks alone do not enable 확인 while neither a dungeon nor an attack is chosen.
  d.advance(20);
  EXPECT_FALSE(d.enabled("Form3", "Command1"));
  d.pick("Form3", "List2", 0);
  d.advance(10);
  // An attack without a dungeon is still not enough; both are needed before a tick enables 확인.
  EXPECT_FALSE(d.enabled("Form3", "Command1"));
  d.click("Form3", "Option3");
  d.advance(10);
  EXPECT_TRUE(d.enabled("Form3", "Command1"));
  // Choosing Option3 also puts that dungeon's name into Label9.
  EXPECT_EQ(d.caption("Form3", "Label9"), "홍돈족 소굴");
}

TEST_F(WeaponDialogBehaviour, BossAttackListFollowsTheBossOption) {
  openDialog("Command2");
  EXPECT_FALSE(d.enabled("Form4", "List2"));
  // The attack list stays disabled and empty until a boss option fills it.
  EXPECT_TRUE(d.items("Form4", "List2").empty());
  EXPECT_FALSE(d.enabled("Form4", "Command1"));  // disabled before the timer's first tick
  d.click("Form4", "Option1");
  EXPECT_TRUE(d.enabled("Form4", "List2"));
  EXPECT_EQ(d.items("Form4", "List2"), (std::vector<std::string>{"204", "195", "186", "177", "168"}));
  d.pick("Form4", "List2", 3);
  d.advance(10);
  EXPECT_TRUE(d.enabled("Form4", "Command1"));

  // The other boss refills the list and drops the attack.
  d.click("Form4", "Option2");
  EXPECT_EQ(d.items("Form4", "List2"), (std::vector<std::string>{"242", "231", "220", "209", "198"}));
  // Refilling the list for the other boss resets the pick to -1, so the next tick turns 확인 off
  // again.
  EXPECT_EQ(d.listIndex("Form4", "List2"), -1);
  d.advance(10);
  EXPECT_FALSE(d.enabled("Form4", "Command1"));
  // Cancelling unloads Form4, so the next openDialog gets a fresh dialog.
  d.click("Form4", "Command2");

  // Command6 opens the same Form4, but its bosses fill the list with three other attacks.
  openDialog("Command6");
  d.click("Form4", "Option1");
  EXPECT_EQ(d.items("Form4", "List2"), (std::vector<std::string>{"222", "214", "207"}));
  d.click("Form4", "Option2");
  EXPECT_EQ(d.items("Form4", "List2"), (std::vector<std::string>{"263", "259", "255"}));
}

TEST_F(WeaponDialogBehaviour, BossConfirmWithoutABossStoresNothing) {
  openDialog("Command2");
  chooseGem("Form4", "Option5", "Option11", 0);
  // Pressed as if it were enabled before the timer's first tick.
  d.control("Form4", "Command1")->setEnabled(true);
  d.click("Form4", "Command1");
  // The dialog still unloads, yet the weapon state, gem flags and both slot pictures stay empty.
  EXPECT_FALSE(d.loaded("Form4"));
  const state::WeaponState& w = d.state();
  EXPECT_FALSE(w.WeaponEquipped);
  EXPECT_EQ(w.WeaponSource, 0);
  EXPECT_EQ(w.WeaponAttack, 0);
  EXPECT_EQ(w.GemBonusKind, 0);
  EXPECT_EQ(gemFlagsSet(), "");
  EXPECT_EQ(d.picture("Form1", "Image9"), "");
  EXPECT_EQ(d.picture("Form1", "Image18"), "");
}

TEST_F(WeaponDialogBehaviour, HeroTokenCountFillsAttackAndShapes) {
  openDialog("Command5");
  // The attack box is read-only and empty until a token-count option fills it.
  EXPECT_EQ(d.caption("Form18", "Text1"), "");
  EXPECT_FALSE(d.enabled("Form18", "Text1"));
  EXPECT_TRUE(d.items("Form18", "List1").empty());
  d.advance(20);
  EXPECT_FALSE(d.enabled("Form18", "Command1"));

  struct Case {
    const char* option;
    const char* attack;
    std::vector<std::string> shapes;
  };
  const Case cases[] = {
      {"Option1", "154", {"오각 금강석"}},
      {"Option3", "173", {"오각 금강석"}},
      {"Option2", "177", {"오각 금강석", "육각 금강석"}},
  };
  d.click("Form18", "Option8");  // a gem kind and grade keep their choice across counts
  d.click("Form18", "Option11");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option);
    // Each count option writes its attack into Text1 and refills List1 with the shapes it allows;
    // only Option2 offers the 육각 shape as well.
    d.click("Form18", c.option);
    EXPECT_EQ(d.caption("Form18", "Text1"), c.attack);
    EXPECT_EQ(d.items("Form18", "List1"), c.shapes);
    EXPECT_EQ(d.listIndex("Form18", "List1"), -1);
    d.advance(10);
    EXPECT_TRUE(d.enabled("Form18", "Command1"));
    // Picking a shape here lets the next row prove that a new count clears the pick.
    d.pick("Form18", "List1", 0);
  }
  EXPECT_TRUE(d.control("Form18", "Option8")->value());
  EXPECT_TRUE(d.control("Form18", "Option11")->value());

  // Another count drops the shape: the confirm then stores only the kind.
  d.click("Form18", "Option1");
  confirm("Form18");
  // 10 is the source stored for Option1; the kind from Option8 gives GemBonusKind 4, while no
  // shape sets no gem flag.
  EXPECT_EQ(d.state().WeaponSource, 10);
  EXPECT_EQ(d.state().GemBonusKind, 4);
  EXPECT_EQ(gemFlagsSet(), "");
}

TEST_F(WeaponDialogBehaviour, ManualWeaponStoresWhatIsTyped) {
  pickJob("기공사");
  openDialog("Command3");
  struct Enable {
    const char* attack;
    bool enabled;
  };
  // The attack text enables 확인 only when its leading number is above zero: "12abc" and " 0.5"
  // enable it, while "", "0", "-5" and "abc" do not.
  const Enable enables[] = {{"", false},  {"0", false},    {"-5", false}, {"abc", false},
                            {"12", true}, {"12abc", true}, {" 0.5", true}};
  for (const Enable& e : enables) {
    SCOPED_TRACE(e.attack);
    d.type("Form6", "Text1", e.attack);
    d.advance(10);
    EXPECT_EQ(d.enabled("Form6", "Command1"), e.enabled);
  }
  d.type("Form6", "Text1", "12abc");
  const char* boxes[] = {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8", "Text9"};
  const char* typed[] = {"3.5", "-4", "", "x", "7 ", "1e2", "8", "9"};
  for (int i = 0; i < 8; ++i) d.type("Form6", boxes[i], typed[i]);
  // Each stat box stores its leading number: "3.5" is 3.5, "-4" is -4, "7 " is 7 and "1e2" is 100,
  // while "" and "x" store 0.
  confirm("Form6");

  const state::WeaponState& w = d.state();
  // Source 9 marks a typed weapon, and "12abc" stores an attack of 12.
  EXPECT_EQ(w.WeaponSource, 9);
  EXPECT_EQ(w.WeaponAttack, 12);
  // Text8 (치명타방어) fills entry 7 and Text9 (최대생명력) entry 6.
  const std::array<double, 8> expected{3.5, -4, 0, 0, 7, 100, 9, 8};
  for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(w.WeaponStat[k], expected[k]) << "stat " << k;
  // For 기공사 the typed weapon's picture is the -g variant of the job's tablet picture.
  EXPECT_EQ(d.picture("Form1", "Image9"), "\\image\\tablet-g.jpg");
}

TEST_F(WeaponDialogBehaviour, ManualWeaponLabelsAndBoxes) {
  openDialog("Command3");
  struct Case {
    const char* label;
    const char* caption;
    const char* box;
    ui::Rect boxPlace;
  };
  // The boxes stand in two columns, at left 1320 and 3240, with rows 360 apart from top 240 down
  // to 1320.
  const Case cases[] = {
      {"Label8", "관통", "Text2", {1320, 240, 615, 285}},
      {"Label9", "명중", "Text3", {1320, 600, 615, 285}},
      {"Label10", "치명", "Text4", {1320, 960, 615, 285}},
      {"Label11", "방어", "Text5", {3240, 240, 615, 285}},
      {"Label13", "막기", "Text6", {3240, 600, 615, 285}},
      {"Label14", "회피", "Text7", {3240, 960, 615, 285}},
      {"Label17", "치명타방어", "Text8", {1320, 1320, 615, 285}},
      {"Label18", "최대생명력", "Text9", {3240, 1320, 615, 285}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_EQ(d.caption("Form6", c.label), c.caption);
    EXPECT_EQ(d.place("Form6", c.box), c.boxPlace);
  }
  EXPECT_EQ(d.caption("Form6", "Label16"), "빛나는");
  EXPECT_EQ(d.caption("Form6", "Label15"), "이글거리는");
  EXPECT_EQ(d.caption("Form6", "Label7"), "선택 안함");
  EXPECT_EQ(d.caption("Form6", "Label12"), "없음");
}

// 확인 must be enabled first, since the hover over it is checked against the enabled button.
TEST_F(WeaponDialogBehaviour, MouseOverManualConfirmKeepsThePanel) {
  openDialog("Command3");
  d.type("Form6", "Text1", "5");
  d.advance(10);
  d.program().show(d.program().form("Form16"));
  d.control("Form1", "Picture1")->setVisible(true);
  d.state().BoardHoverFlag[4] = true;
  // Moving over the confirm button clears hover flag 4 and unloads Form16 but leaves Picture1
  // shown.
  d.mouseMove("Form6", "Command1", 0, 10, 10);
  EXPECT_TRUE(d.visible("Form1", "Picture1"));
  EXPECT_FALSE(d.state().BoardHoverFlag[4]);
  EXPECT_FALSE(d.loaded("Form16"));

  // Any bare spot of the dialog hides Picture1.
  d.mouseMove("Form6", "", 0, 30, 5300);  // the bare margin
  EXPECT_FALSE(d.visible("Form1", "Picture1"));
}

TEST_F(WeaponDialogBehaviour, CancelChangesNothing) {
  for (const char* button : {"Command1", "Command2", "Command5", "Command3"}) {
    SCOPED_TRACE(button);
    openDialog(button);
    // Only the dialog just opened is loaded, so the first loaded form in this chain is the one to
    // cancel.
    const std::string form = d.loaded("Form3")    ? "Form3"
                             : d.loaded("Form4")  ? "Form4"
                             : d.loaded("Form18") ? "Form18"
                                                  : "Form6";
    chooseGem(form.c_str(), "Option5", "Option13", 0);
    d.click(form, "Command2");
    EXPECT_FALSE(d.loaded(form));
    EXPECT_FALSE(d.state().WeaponEquipped);
    EXPECT_EQ(d.state().GemBonusKind, 0);
    EXPECT_EQ(d.picture("Form1", "Image9"), "");
  }
}

// Two dialogs opened from the empty slot and both confirmed: the second weapon replaces the first
// with its gem instead of stacking a second gem on it.
TEST_F(WeaponDialogBehaviour, SecondConfirmReplacesTheFirstWeaponAndGem) {
  // The slot stays empty until a confirm, so each openDialog shows the menu again and the three
  // dialogs end up open together.
  openDialog("Command1");
  d.click("Form3", "Option1");
  d.pick("Form3", "List2", 0);
  chooseGem("Form3", "Option9", "Option13", 1);  // 육각, 막기 확률 11
  openDialog("Command5");
  d.click("Form18", "Option1");
  chooseGem("Form18", "Option5", "Option11", 0);  // 빛나는 오각, 공격력 19
  openDialog("Command3");
  d.type("Form6", "Text1", "50");  // gem "없음"
  EXPECT_TRUE(d.visible("Form3"));
  EXPECT_TRUE(d.visible("Form18"));
  // Form3 is confirmed first and Form18 second, so the stored weapon is the token weapon for 검사:
  // source 10, attack 154 and 80 in 막기.
  confirm("Form3");
  confirm("Form18");

  const state::WeaponState& w = d.state();
  EXPECT_EQ(w.WeaponSource, 10);
  EXPECT_EQ(w.WeaponAttack, 154);
  EXPECT_EQ(w.WeaponStat[1], 0);  // 영린족's 명중 is gone
  EXPECT_EQ(w.WeaponStat[4], 80);
  // Only flag 6 from Form18's gem is left; Form3's gem, which held 11 in GemBonus slot 3, is
  // cleared.
  EXPECT_EQ(gemFlagsSet(), "6");
  EXPECT_EQ(w.GemBonusKind, 1);
  EXPECT_EQ(w.GemBonus[0], 19);
  EXPECT_EQ(w.GemBonus[3], 0);
  EXPECT_EQ(d.picture("Form1", "Image9"), "\\image\\blade-대수.jpg");
  EXPECT_EQ(d.picture("Form1", "Image18"), "\\image\\오금.gif");

  // A third confirm without a gem leaves none of the earlier gems behind.
  confirm("Form6");
  EXPECT_EQ(w.WeaponSource, 9);
  EXPECT_EQ(gemFlagsSet(), "");
  EXPECT_EQ(w.GemBonusKind, 0);
  for (double v : w.GemBonus) EXPECT_EQ(v, 0);
  EXPECT_EQ(d.picture("Form1", "Image9"), "\\image\\blade-g.jpg");
  EXPECT_EQ(d.picture("Form1", "Image18"), "");
}

TEST_F(WeaponDialogBehaviour, StatSheetFollowsTheWeaponAndGem) {
  openDialog("Command1");
  d.click("Form3", "Option2");                   // 낙원 사원: 관통 39, 치명 94
  d.pick("Form3", "List2", 0);                   // 185
  chooseGem("Form3", "Option5", "Option11", 1);  // 빛나는 육각 공격력 28
  confirm("Form3");
  // The stat sheet on Form1 is refreshed on ticks, so time is advanced before reading its labels.
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label25"), "213");  // 공격력 bonus: 185 + 28
  EXPECT_EQ(d.caption("Form1", "Label37"), "39");   // 관통 bonus
  EXPECT_EQ(d.caption("Form1", "Label39"), "94");   // 치명 bonus

  clickSlot();
  d.advance(50);
  // Taking the weapon off returns every bonus label to 0 after the next refresh.
  EXPECT_EQ(d.caption("Form1", "Label25"), "0");
  EXPECT_EQ(d.caption("Form1", "Label37"), "0");
  EXPECT_EQ(d.caption("Form1", "Label39"), "0");

  openDialog("Command2");
  d.click("Form4", "Option1");
  d.pick("Form4", "List2", 0);
  chooseGem("Form4", "Option8", "Option12", 1);  // 이글거리는 육각 추가 피해 35
  confirm("Form4");
  d.advance(50);
  EXPECT_EQ(d.caption("Form1", "Label35"), "35");
  // The 추가 피해 gem leaves 공격력 at the plain attack 204, the first item of this boss's list.
  EXPECT_EQ(d.caption("Form1", "Label25"), "204");
}

}  // namespace
}  // namespace tavrinel
