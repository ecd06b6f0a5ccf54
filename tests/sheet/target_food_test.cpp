/*
 * Drives the program through a Driver on a fresh temporary folder to test the main form's
 * reduction presets (Command40, Command41), the reduction input window Form22 and the food window
 * Form25. Each test clicks, types into or picks from named controls, then checks the shared state,
 * the message list, captions, placements and whether a window is loaded. Picking from List1 only
 * fills Form25's three boxes, and only Command1 stores them. Refused input adds exactly one
 * message and leaves the window open with the typed text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

class TargetFood : public ::testing::Test {
 protected:
  test::TempFolder folder;
  // The Driver is built from folder.path(), so folder must stay declared before d; members are
  // initialised in declaration order.
  Driver d{folder.path()};

  void openFood() { d.click("Form1", "Command43"); }
  // The box order Text1, Text2, Text3 matches FoodCrit, FoodDefence and FoodHealth in the checks
  // below.
  void fillFood(const std::string& crit, const std::string& defence, const std::string& health) {
    d.type("Form25", "Text1", crit);
    d.type("Form25", "Text2", defence);
    d.type("Form25", "Text3", health);
  }
  // Eats a food through the window so that later checks start from stored, nonzero values.
  void eatFirstFood() {
    openFood();
    d.pick("Form25", "List1", 0);
    d.click("Form25", "Command1");
  }
};

TEST_F(TargetFood, PresetsReplaceTheReduction) {
  struct Case {
    std::vector<const char*> buttons;
    double expected;
  };
  // Each case starts from -1, so a preset that writes nothing cannot pass. The button pairs show
  // the last click wins: Command40 then Command41 ends at 11.27.
  const std::vector<Case> cases = {
      {{"Command40"}, 10.7},
      {{"Command41"}, 11.27},
      {{"Command40", "Command41"}, 11.27},
      {{"Command41", "Command40"}, 10.7},
  };
  for (const Case& c : cases) {
    // The trace names only the last button, the one whose value is expected, so the first and
    // third cases share the label "Command41".
    SCOPED_TRACE(c.buttons.back());
    d.state().TargetDamageReduction = -1;
    for (const char* button : c.buttons) d.click("Form1", button);
    EXPECT_EQ(d.state().TargetDamageReduction, c.expected);
  }
  EXPECT_EQ(d.caption("Form1", "Command40"), "발라라 기준");
  EXPECT_EQ(d.caption("Form1", "Command41"), "맹독아귀 기준");
}

TEST_F(TargetFood, TargetInputStoresTheLeadingNumberAndCloses) {
  struct Case {
    const char* text;
    double expected;
  };
  // Leading spaces are skipped and trailing text is ignored: " 7.25x" stores 7.25 and "  .5 % "
  // stores 0.5. Text with no leading number, such as "", "abc" or "x12", stores 0, and "-0"
  // compares equal to 0.
  const Case cases[] = {
      {"12.5", 12.5}, {"", 0},  {"abc", 0},   {" 7.25x", 7.25}, {"  .5 % ", 0.5},
      {"x12", 0},     {"0", 0}, {"100", 100}, {"100abc", 100},  {"-0", 0},

  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    d.click("Form1", "Command40");  // a value that each input must replace
    d.click("Form1", "Command42");
    ASSERT_TRUE(d.visible("Form22"));
    EXPECT_EQ(d.caption("Form22", "Text1"), "");
    d.type("Form22", "Text1", c.text);
    d.click("Form22", "Command1");
    EXPECT_FALSE(d.loaded("Form22"));
    EXPECT_EQ(d.state().TargetDamageReduction, c.expected);
  }
}

TEST_F(TargetFood, TargetInputRefusesARateOutsideZeroToHundred) {
  // Each text is refused with the range message: "1e3" reads as 1000, "100.001" is just above 100,
  // and " 101 %" shows that the leading 101 is what gets checked.
  const char* const texts[] = {"-3", "150", "1e3", "99999", "100.001", "-0.5", "1e999", "-1e999", " 101 %"};
  d.click("Form1", "Command40");
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    d.click("Form1", "Command42");
    d.type("Form22", "Text1", text);
    // The count is taken before the click so that exactly one new message per refusal can be
    // asserted.
    const std::size_t shown = d.messages().size();
    d.click("Form22", "Command1");
    ASSERT_EQ(d.messages().size(), shown + 1);
    EXPECT_EQ(d.messages().back(), "몬스터 피해감소율은 0부터 100까지 입력해주세요.");
    EXPECT_TRUE(d.visible("Form22"));
    EXPECT_EQ(d.caption("Form22", "Text1"), text);
    EXPECT_EQ(d.state().TargetDamageReduction, 10.7);
  }
  // Corrected, the same window stores the rate and closes.
  d.type("Form22", "Text1", "55.5");
  d.click("Form22", "Command1");
  EXPECT_FALSE(d.loaded("Form22"));
  EXPECT_EQ(d.state().TargetDamageReduction, 55.5);
}

TEST_F(TargetFood, TargetInputWindowStandsAtItsDesignPlace) {
  d.click("Form1", "Command42");
  EXPECT_EQ(d.caption("Form22"), "몬스터 피해감소율 입력");
  // Rectangles are compared whole: left, top, width and height in the form's design units.
  EXPECT_EQ(d.place("Form22"), (ui::Rect{7305, 8130, 2235, 1080}));
  EXPECT_EQ(d.place("Form22", "Text1"), (ui::Rect{120, 120, 1935, 375}));
  EXPECT_EQ(d.caption("Form22", "Command1"), "확인");
  // ASSERT_NE stops the test before form is dereferenced if Form22 is not loaded.
  const ui::Form* form = d.program().loadedForm("Form22");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->border(), ui::Border::FixedToolWindow);
  EXPECT_FALSE(form->controlBox());
  EXPECT_FALSE(form->showInTaskbar());
  EXPECT_EQ(d.control("Form22", "Text1")->alignment(), ui::Align::Right);

  // Opening again while open keeps what was typed.
  d.type("Form22", "Text1", "9");
  d.click("Form1", "Command42");
  EXPECT_EQ(d.caption("Form22", "Text1"), "9");
}

TEST_F(TargetFood, PickingAFoodFillsTheBoxes) {
  struct Case {
    int index;
    const char* name;
    const char* crit;
    const char* defence;
    const char* health;
  };
  const Case cases[] = {
      {0, "우수한 영양 늑대고기 만두", "0", "185", "1853"},
      {1, "우수한 약선 늑대고기 만두", "231", "0", "0"},
      {10, "영양 꿩고기 볶음짬뽕", "0", "90", "900"},
      {25, "제국군 전투 식량", "89", "0", "0"},
      {32, "게살 듬뿍 영양죽", "3", "0", "0"},
  };
  openFood();
  // The list has 33 entries, so index 32 in the cases is the last one.
  ASSERT_EQ(d.items("Form25", "List1").size(), 33u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(d.items("Form25", "List1")[static_cast<std::size_t>(c.index)], c.name);
    d.pick("Form25", "List1", c.index);  // each pick replaces all three boxes
    EXPECT_EQ(d.caption("Form25", "Text1"), c.crit);
    EXPECT_EQ(d.caption("Form25", "Text2"), c.defence);
    EXPECT_EQ(d.caption("Form25", "Text3"), c.health);
  }
  // Picking only fills the boxes.
  EXPECT_EQ(d.state().FoodCrit, 0);
  EXPECT_EQ(d.state().FoodDefence, 0);
  EXPECT_EQ(d.state().FoodHealth, 0);
}

TEST_F(TargetFood, EatingStoresThePickedFoodAndCloses) {
  openFood();
  d.pick("Form25", "List1", 0);
  d.click("Form25", "Command1");
  EXPECT_FALSE(d.loaded("Form25"));
  EXPECT_EQ(d.state().FoodCrit, 0);
  EXPECT_EQ(d.state().FoodDefence, 185);
  EXPECT_EQ(d.state().FoodHealth, 1853);

  // A new food replaces all three values, and the window opens afresh with empty boxes.
  openFood();
  // The box is empty although 185 was shown before eating, because eating unloaded the window.
  EXPECT_EQ(d.caption("Form25", "Text2"), "");
  d.pick("Form25", "List1", 32);
  d.click("Form25", "Command1");
  EXPECT_EQ(d.state().FoodCrit, 3);
  EXPECT_EQ(d.state().FoodDefence, 0);
  EXPECT_EQ(d.state().FoodHealth, 0);
}

TEST_F(TargetFood, EatingStoresHandEditedBoxes) {
  struct Case {
    const char* crit;
    const char* defence;
    const char* health;
    int expectedCrit;
    int expectedDefence;
    double expectedHealth;
  };
  // The crit and defence boxes are rounded half to even to integers: 12.5 gives 12, 13.5 gives 14,
  // -2.5 gives -2 and -32768.5 gives -32768. Health keeps its fraction. Blank or whitespace-only
  // boxes store 0, and "+8" and "1e3" are accepted.
  const Case cases[] = {
      {"12.5", "13.5", "900.5", 12, 14, 900.5},
      {"-2.5", "0.5", "-7", -2, 0, -7},
      {"", " ", "\t", 0, 0, 0},
      {" 7 ", "+8", "1e3", 7, 8, 1000},
      {"32767.4", "-32768.5", "0.25", 32767, -32768, 0.25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.crit) + " | " + c.defence + " | " + c.health);
    // Eating first stores 0, 185 and 1853, so the all-zero case proves a write took place rather
    // than an untouched start.
    eatFirstFood();
    openFood();
    d.pick("Form25", "List1", 1);  // edited by hand after the pick
    fillFood(c.crit, c.defence, c.health);
    d.click("Form25", "Command1");
    EXPECT_FALSE(d.loaded("Form25"));
    EXPECT_EQ(d.state().FoodCrit, c.expectedCrit);
    EXPECT_EQ(d.state().FoodDefence, c.expectedDefence);
    EXPECT_EQ(d.state().FoodHealth, c.expectedHealth);
  }
  // None of these edited inputs may raise a message.
  EXPECT_TRUE(d.messages().empty());
}

TEST_F(TargetFood, BadFoodInputStoresNothingAndNamesTheBox) {
  struct Case {
    const char* box;
    const char* text;
    const char* message;
  };
  // There are two refusals. Text that is not wholly a number, including "12x", "900 5" and
  // magnitudes beyond a double such as "1e999", gets the first. Crit or defence outside -32768 to
  // 32767 gets the second: "32767.5" is refused, while "32767.4" was stored in the test above.
  const Case cases[] = {
      {"Text1", "abc", "치명 증가량에 숫자를 입력해주세요."},
      {"Text1", "12x", "치명 증가량에 숫자를 입력해주세요."},
      {"Text2", "1.2.3", "방어 증가량에 숫자를 입력해주세요."},
      {"Text2", "-", "방어 증가량에 숫자를 입력해주세요."},
      {"Text3", "900 5", "생명 증가량에 숫자를 입력해주세요."},
      {"Text3", "생명", "생명 증가량에 숫자를 입력해주세요."},
      {"Text3", "1e999", "생명 증가량에 숫자를 입력해주세요."},
      {"Text3", "-1e400", "생명 증가량에 숫자를 입력해주세요."},
      {"Text1", "32767.5", "치명 증가량은 -32768부터 32767까지 입력해주세요."},
      {"Text1", "1e9", "치명 증가량은 -32768부터 32767까지 입력해주세요."},
      {"Text2", "-32769", "방어 증가량은 -32768부터 32767까지 입력해주세요."},
      {"Text2", "40000", "방어 증가량은 -32768부터 32767까지 입력해주세요."},
  };
  eatFirstFood();  // 0, 185, 1853 stored
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " = " + c.text);
    openFood();
    // All three boxes get valid values before one is overwritten, so the message can only name
    // that box.
    fillFood("5", "6", "7");
    d.type("Form25", c.box, c.text);
    const std::size_t shown = d.messages().size();
    d.click("Form25", "Command1");
    ASSERT_EQ(d.messages().size(), shown + 1);
    EXPECT_EQ(d.messages().back(), c.message);
    EXPECT_TRUE(d.visible("Form25"));
    EXPECT_EQ(d.caption("Form25", c.box), c.text);
    EXPECT_EQ(d.state().FoodCrit, 0);
    EXPECT_EQ(d.state().FoodDefence, 185);
    EXPECT_EQ(d.state().FoodHealth, 1853);
  }

  // Once corrected, the same window stores all three.
  d.type("Form25", "Text2", "60");
  d.click("Form25", "Command1");
  EXPECT_FALSE(d.loaded("Form25"));
  EXPECT_EQ(d.state().FoodCrit, 5);
  EXPECT_EQ(d.state().FoodDefence, 60);
  EXPECT_EQ(d.state().FoodHealth, 7);
}

TEST_F(TargetFood, CancelClosesAndStoresNothing) {
  eatFirstFood();
  openFood();
  d.pick("Form25", "List1", 1);
  // Command2 closes the window without storing the picked food.
  d.click("Form25", "Command2");
  EXPECT_FALSE(d.loaded("Form25"));
  EXPECT_EQ(d.state().FoodCrit, 0);
  EXPECT_EQ(d.state().FoodDefence, 185);
  EXPECT_EQ(d.state().FoodHealth, 1853);
}

TEST_F(TargetFood, ClearingRemovesTheFoodButLeavesAnOpenWindow) {
  eatFirstFood();
  openFood();
  d.pick("Form25", "List1", 1);
  // Command44 on Form1 clears the stored food but leaves the open Form25 alone, which still shows
  // 231 from picking index 1.
  d.click("Form1", "Command44");
  EXPECT_EQ(d.state().FoodCrit, 0);
  EXPECT_EQ(d.state().FoodDefence, 0);
  EXPECT_EQ(d.state().FoodHealth, 0);
  EXPECT_EQ(d.caption("Form25", "Text1"), "231");

  // Opening it again while open keeps its boxes.
  d.click("Form1", "Command43");
  EXPECT_EQ(d.caption("Form25", "Text1"), "231");
}

TEST_F(TargetFood, FoodWindowStandsAtItsDesignPlace) {
  openFood();
  EXPECT_EQ(d.caption("Form25"), "음식으로 인한 스탯 증가");
  EXPECT_EQ(d.place("Form25"), (ui::Rect{10425, 6825, 3255, 2775}));
  const ui::Form* form = d.program().loadedForm("Form25");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->border(), ui::Border::FixedToolWindow);
  EXPECT_FALSE(form->controlBox());
  EXPECT_FALSE(form->showInTaskbar());
  struct Case {
    const char* control;
    const char* caption;
    ui::Rect place;
  };
  const Case cases[] = {
      {"Label1", "치명 증가량", {120, 120, 975, 255}},  {"Text1", "", {1320, 120, 1815, 285}},
      {"Label2", "방어 증가량", {120, 480, 1095, 255}}, {"Text2", "", {1320, 480, 1815, 285}},
      {"Label3", "생명 증가량", {120, 840, 1095, 255}}, {"Text3", "", {1320, 840, 1815, 285}},
      {"Command1", "섭취", {120, 2280, 1335, 375}},     {"Command2", "취소", {1800, 2280, 1335, 375}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(d.caption("Form25", c.control), c.caption);
    EXPECT_EQ(d.place("Form25", c.control), c.place);
  }
  // List1 is checked apart from the table because the table also compares captions.
  EXPECT_EQ(d.place("Form25", "List1"), (ui::Rect{120, 1200, 3015, 840}));
}

TEST_F(TargetFood, StatSheetFollowsTheFood) {
  openFood();
  fillFood("40", "185", "900.5");
  d.click("Form25", "Command1");
  // The driver is advanced by 100 before the labels are read. The clearing below is checked the
  // same way.
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label39"), "40");
  EXPECT_EQ(d.caption("Form1", "Label3"), "185");
  // The health label keeps the fraction, as "900.5".
  EXPECT_EQ(d.caption("Form1", "Label50"), "900.5");

  d.click("Form1", "Command44");
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label39"), "0");
  EXPECT_EQ(d.caption("Form1", "Label3"), "0");
  EXPECT_EQ(d.caption("Form1", "Label50"), "0");
}

}  // namespace
}  // namespace tavrinel
