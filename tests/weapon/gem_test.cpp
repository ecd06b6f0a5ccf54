#include <gtest/gtest.h>

#include <string>

#include "weapon/gem_table.h"
#include "weapon/weapon_fixture.h"

namespace tavrinel {
namespace {

class Gem : public test::WeaponFixture {
 protected:
  // Opens the manual weapon dialog, the one that offers all four shapes, with an attack typed in.
  void openManualWeapon() {
    pickJob("기공사");
    openDialog("Command3");
    d.type("Form6", "Text1", "100");
  }
  void hoverGem(double x, double y) { d.mouseMove("Form1", "Image18", 0, x, y); }
};

// The tooltip of every gem with every kind, each equipped through the manual weapon dialog.
TEST_F(Gem, TooltipNamesEveryGemWithItsBonusLine) {
  struct Case {
    const char* grade;  // grade option
    int shape;          // item of the four-shape list
    const char* name;
    int width;
    const char* lines[5];  // kinds 1..5
  };
  // clang-format off
  const Case cases[] = {
      {"Option13", 0, "삼각금강석", 1600, {"공격력 4 증가", "방어력 40 증가", "회피율 3% 증가", "추가피해 4 증가", "막기 확률 5% 증가"}},
      {"Option11", 0, "빛나는 삼각금강석", 2000, {"공격력 7 증가", "방어력 80 증가", "회피율 4% 증가", "추가피해 7 증가", "막기 확률 6% 증가"}},
      {"Option13", 1, "사각금강석", 1600, {"공격력 8 증가", "방어력 90 증가", "회피율 5% 증가", "추가피해 8 증가", "막기 확률 7% 증가"}},
      {"Option11", 1, "빛나는 사각금강석", 2000, {"공격력 14 증가", "방어력 180 증가", "회피율 6% 증가", "추가피해 14 증가", "막기 확률 8% 증가"}},
      {"Option13", 2, "오각금강석", 1600, {"공격력 15 증가", "방어력 200 증가", "회피율 7% 증가", "추가피해 15 증가", "막기 확률 9% 증가"}},
      {"Option11", 2, "빛나는 오각금강석", 2000, {"공격력 19 증가", "방어력 280 증가", "회피율 8% 증가", "추가피해 19 증가", "막기 확률 10% 증가"}},
      {"Option12", 0, "이글거리는 오각금강석", 2290, {"공격력 25 증가", "방어력 400 증가", "회피율 9% 증가", "추가피해 25 증가", "막기 확률 11% 증가"}},
      {"Option13", 3, "육각금강석", 1600, {"공격력 21 증가", "방어력 300 증가", "회피율 9% 증가", "추가피해 21 증가", "막기 확률 11% 증가"}},
      {"Option11", 3, "빛나는 육각금강석", 2000, {"공격력 28 증가", "방어력 470 증가", "회피율 10% 증가", "추가피해 28 증가", "막기 확률 12% 증가"}},
      {"Option12", 1, "이글거리는 육각금강석", 2290, {"공격력 35 증가", "방어력 600 증가", "회피율 12% 증가", "추가피해 35 증가", "막기 확률 13% 증가"}},
  };
  // clang-format on
  const char* kinds[] = {"Option5", "Option6", "Option7", "Option8", "Option9"};
  for (const Case& c : cases) {
    for (int k = 0; k < 5; ++k) {
      SCOPED_TRACE(std::string(c.name) + " kind " + std::to_string(k + 1));
      openManualWeapon();
      chooseGem("Form6", kinds[k], c.grade, c.shape);
      confirm("Form6");
      hoverGem(100, 200);
      EXPECT_TRUE(d.visible("Form1", "Picture1"));
      EXPECT_EQ(d.caption("Form1", "Label67"), std::string("     ") + c.name + "\r\n      " + c.lines[k]);
      EXPECT_EQ(d.place("Form1", "Picture1"), (ui::Rect{2450, 2450, c.width, 550}));
      EXPECT_EQ(d.place("Form1", "Label67").width, c.width);
      EXPECT_EQ(d.place("Form1", "Label67").height, 550);
      EXPECT_EQ(d.control("Form1", "Label67")->alignment(), ui::Align::Left);
      clickSlot();  // take it off for the next case
    }
  }
}

TEST_F(Gem, TooltipFollowsTheCursorWithoutAOnceFlag) {
  openManualWeapon();
  chooseGem("Form6", "Option5", "Option13", 2);
  confirm("Form6");
  EXPECT_EQ(d.picture("Form1", "Image18"), "\\image\\오금.gif");
  for (auto [x, y] : {std::pair{0.0, 0.0}, {300.0, 150.0}, {719.0, 719.0}}) {
    SCOPED_TRACE(x);
    hoverGem(x, y);
    EXPECT_TRUE(d.visible("Form1", "Picture1"));
    EXPECT_EQ(d.place("Form1", "Picture1").left, static_cast<int>(x) + 2350);
    EXPECT_EQ(d.place("Form1", "Picture1").top, static_cast<int>(y) + 2250);
  }
  // The main window's background hides it; the next move over the gem shows it again.
  d.mouseMove("Form1", "", 0, 5, 640);
  EXPECT_FALSE(d.visible("Form1", "Picture1"));
  d.state().BoardHoverFlag[2] = true;
  hoverGem(10, 10);
  EXPECT_TRUE(d.visible("Form1", "Picture1"));
  EXPECT_TRUE(d.state().BoardHoverFlag[2]);  // the gem's hover clears no flag
}

TEST_F(Gem, NoGemWornShowsNothing) {
  d.control("Form1", "Label67")->setCaption("before");
  hoverGem(10, 10);
  EXPECT_FALSE(d.visible("Form1", "Picture1"));

  // A kind chosen without a shape stores only the kind: still no gem to show.
  openManualWeapon();
  chooseGem("Form6", "Option7", "Option11", -1);
  confirm("Form6");
  EXPECT_EQ(d.state().GemBonusKind, 3);
  EXPECT_EQ(gemFlagsSet(), "");
  for (double v : d.state().GemBonus) EXPECT_EQ(v, 0);
  EXPECT_EQ(d.picture("Form1", "Image18"), "");
  hoverGem(10, 10);
  EXPECT_FALSE(d.visible("Form1", "Picture1"));
  EXPECT_EQ(d.caption("Form1", "Label67"), "before");
}

TEST_F(Gem, NoneOptionLeavesTheGemStateAlone) {
  openManualWeapon();
  EXPECT_TRUE(d.control("Form6", "Option10")->value());
  chooseGem("Form6", nullptr, "Option11", 3);  // grade and shape count for nothing without a kind
  confirm("Form6");
  EXPECT_TRUE(d.state().WeaponEquipped);
  EXPECT_EQ(d.state().GemBonusKind, 0);
  EXPECT_EQ(gemFlagsSet(), "");
  EXPECT_EQ(d.picture("Form1", "Image18"), "");
}

TEST_F(Gem, AFlagWithoutAKindShowsThePanelWithItsPreviousText) {
  d.state().GemFlag[5] = true;  // as only a hand-made state file could leave it
  d.control("Form1", "Label67")->setCaption("previous");
  hoverGem(40, 50);
  EXPECT_TRUE(d.visible("Form1", "Picture1"));
  EXPECT_EQ(d.caption("Form1", "Label67"), "previous");
  EXPECT_EQ(d.place("Form1", "Picture1"), (ui::Rect{2390, 2300, 2000, 550}));

  // The first flag in shape order names the gem.
  d.state().GemFlag[2] = true;
  d.state().GemFlag[9] = true;
  d.state().GemBonusKind = 2;
  hoverGem(40, 50);
  EXPECT_EQ(d.caption("Form1", "Label67"), "     빛나는 사각금강석\r\n      방어력 180 증가");
}

TEST_F(Gem, KindsFillTheirOwnBonusSlot) {
  // 추가 피해 fills slot 4 and 막기 확률 slot 3.
  EXPECT_EQ(weapon::gemBonusSlot(4), 4);
  EXPECT_EQ(weapon::gemBonusSlot(5), 3);
  EXPECT_EQ(weapon::gemBonusSlot(0), -1);
  EXPECT_EQ(weapon::gemBonusSlot(6), -1);
  EXPECT_EQ(weapon::gemBonusValue(3, 3), 9);   // 육각 회피율
  EXPECT_EQ(weapon::gemBonusValue(8, 5), 11);  // 이글거리는 오각 막기 확률
  EXPECT_EQ(weapon::gemBonusValue(10, 1), 0);
  EXPECT_EQ(weapon::gemBonusLine(3, 0), "");
}

// Form6 alone offers 삼각 and 사각, and keeps 이글거리는 to 오각 and 육각.
TEST_F(Gem, BlazingGradeOnlyWithPentagonAndHexagon) {
  openManualWeapon();
  const std::vector<std::string> all{"삼각 금강석", "사각 금강석", "오각 금강석", "육각 금강석"};
  const std::vector<std::string> large{"오각 금강석", "육각 금강석"};
  EXPECT_EQ(d.items("Form6", "List1"), all);

  d.pick("Form6", "List1", 1);  // 사각
  EXPECT_FALSE(d.enabled("Form6", "Option12"));
  d.click("Form6", "Option11");  // 빛나는 refills, still no 이글거리는
  EXPECT_EQ(d.items("Form6", "List1"), all);
  EXPECT_EQ(d.listIndex("Form6", "List1"), -1);
  EXPECT_FALSE(d.enabled("Form6", "Option12"));
  d.pick("Form6", "List1", 2);  // 오각
  EXPECT_TRUE(d.enabled("Form6", "Option12"));
  d.pick("Form6", "List1", 0);  // 삼각
  EXPECT_FALSE(d.enabled("Form6", "Option12"));
  d.pick("Form6", "List1", 3);  // 육각
  EXPECT_TRUE(d.enabled("Form6", "Option12"));

  d.click("Form6", "Option12");
  EXPECT_EQ(d.items("Form6", "List1"), large);
  EXPECT_EQ(d.listIndex("Form6", "List1"), -1);
  d.click("Form6", "Option13");
  EXPECT_EQ(d.items("Form6", "List1"), all);

  // 이글거리는 with no shape picked stores the kind but no gem.
  d.click("Form6", "Option12");
  d.click("Form6", "Option9");
  confirm("Form6");
  EXPECT_EQ(d.state().GemBonusKind, 5);
  EXPECT_EQ(gemFlagsSet(), "");
}

TEST_F(Gem, OnlyTheManualDialogRefillsItsShapeList) {
  pickJob("검사");
  openDialog("Command1");
  const std::vector<std::string> large{"오각 금강석", "육각 금강석"};
  EXPECT_EQ(d.items("Form3", "List1"), large);
  d.click("Form3", "Option12");
  d.pick("Form3", "List1", 0);
  d.click("Form3", "Option11");
  EXPECT_EQ(d.items("Form3", "List1"), large);
  EXPECT_EQ(d.listIndex("Form3", "List1"), 0);
  EXPECT_TRUE(d.enabled("Form3", "Option12"));
}

}  // namespace
}  // namespace tavrinel
