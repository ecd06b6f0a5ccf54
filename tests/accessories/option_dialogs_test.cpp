/*
 * Tests the two option dialogs reached from the accessory dialog Form10: Form20, opened by Image7,
 * and Form21, opened by Image8, Image10 or a job-dependent image through clickPreset. Each test
 * opens a slot with openSlot, usually fills the boxes with kTyped, opens a dialog, acts on it, and
 * then checks the boxes read by boxes(), the per-slot codes read by code(), and which forms are
 * still loaded or visible. The case tables pair every slot and choice with the exact box contents
 * and code that confirmation must write, and expectOtherCodesZero checks that no other slot was
 * touched. Some tests reach states the dialogs do not offer, such as a hand-enabled button or a
 * rewritten caption, to show how the handlers pick their slot from the caption.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accessories/accessory_fixture.h"

namespace tavrinel {
namespace {

using test::AccessoryTest;
using test::JobIndex;

using Boxes = std::vector<std::string>;
using test::kTyped;

// Fixture for Form20; each test opens it through openFaction, so the boxes always start from
// kTyped.
class FactionDialog : public AccessoryTest {
 protected:
  // Opens the faction dialog from `slot` (반지1, 반지2 or 목걸이) over typed boxes.
  void openFaction(int slot) {
    openSlot(slot);
    // Typing kTyped before the opening lets each check tell untouched boxes, which still hold
    // kTyped, from boxes the dialog wrote.
    typeBoxes(kTyped);
    d.click("Form10", "Image7");
    // ASSERT_TRUE in a void helper returns only from the helper on failure, so the calling test
    // carries on and reports its own follow-up failures.
    ASSERT_TRUE(d.visible("Form20"));
  }
};

// Slot 2 is one ring slot; the layout checked here is the design one, before any caption or label
// is set for a slot.
TEST_F(FactionDialog, StandsAtItsDesignPlace) {
  openFaction(2);
  const ui::Form* form = d.program().loadedForm("Form20");
  EXPECT_EQ(d.place("Form20"), (ui::Rect{10200, 5955, 3240, 3375}));
  EXPECT_EQ(form->border(), ui::Border::SizableToolWindow);
  EXPECT_FALSE(form->controlBox());
  EXPECT_FALSE(form->showInTaskbar());
  EXPECT_EQ(d.caption("Form20", "Frame1"), "주 옵션");
  EXPECT_EQ(d.caption("Form20", "Frame2"), "부가 옵션");
  EXPECT_EQ(d.caption("Form20", "Command1"), "확인");
  EXPECT_EQ(d.caption("Form20", "Command2"), "취소");
  EXPECT_EQ(d.place("Form20", "List1"), (ui::Rect{240, 360, 2535, 840}));
}

TEST_F(FactionDialog, EachFormShowsItsOptionsAndWritesTheChosenLine) {
  // One row per slot and list line: the expected caption, whether Label1 shows, Label2's caption
  // and top, List1's items, the boxes after "확인", and the code written for the slot.
  struct Case {
    int slot;
    int line;
    const char* caption;
    bool label1Shown;
    const char* label2;
    int label2Top;
    std::vector<std::string> items;
    Boxes boxes;
    int code;
  };
  // The necklace values are twice the ring values for every line, and the two lists keep the same
  // order.
  const std::vector<std::string> ring{"막기 70", "방어 70", "생명력 696", "회피 70"};
  const std::vector<std::string> necklace{"막기 140", "방어 140", "생명력 1392", "회피 140"};
  // clang-format off
  const Case cases[] = {
      {2, 0, "세력 반지 옵션 결정(1)", false, "치명타방어 170", 360, ring, {"0", "0", "0", "0", "0", "0", "70", "0", "0", "0", "170"}, 2},
      {3, 1, "세력 반지 옵션 결정(2)", false, "치명타방어 170", 360, ring, {"0", "0", "0", "0", "0", "70", "0", "0", "0", "0", "170"}, 2},
      {2, 2, "세력 반지 옵션 결정(1)", false, "치명타방어 170", 360, ring, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "696", "170"}, 2},
      {3, 3, "세력 반지 옵션 결정(2)", false, "치명타방어 170", 360, ring, {"0", "0", "0", "0", "0", "0", "0", "70", "0", "0", "170"}, 2},
      {4, 0, "세력 목걸이 옵션 결정", true, "치명타방어 70", 720, necklace, {"0", "0", "0", "0", "0", "0", "140", "0", "0", "0", "70"}, 6},
      {4, 1, "세력 목걸이 옵션 결정", true, "치명타방어 70", 720, necklace, {"0", "0", "0", "0", "0", "140", "0", "0", "0", "0", "70"}, 6},
      {4, 2, "세력 목걸이 옵션 결정", true, "치명타방어 70", 720, necklace, {"0", "0", "0", "0", "0", "0", "0", "0", "0", "1392", "70"}, 6},
      {4, 3, "세력 목걸이 옵션 결정", true, "치명타방어 70", 720, necklace, {"0", "0", "0", "0", "0", "0", "0", "140", "0", "0", "70"}, 6},
  };
  // clang-format on
  for (const Case& c : cases) {
    // Both ring slots and the necklace share captions across lines, so the trace adds the line
    // number to tell the cases apart.
    SCOPED_TRACE(std::string(c.caption) + " line " + std::to_string(c.line));
    // Clears every slot's code so each case starts from zero; earlier iterations have already
    // written codes, and the zero checks below depend on this.
    d.state().AccessoryKind.fill(0);
    openFaction(c.slot);
    EXPECT_EQ(d.caption("Form20"), c.caption);
    EXPECT_EQ(d.visible("Form20", "Label1"), c.label1Shown);
    if (c.label1Shown) {
      EXPECT_EQ(d.caption("Form20", "Label1"), "상태이상 지속시간 20% 증가");
    }
    EXPECT_EQ(d.caption("Form20", "Label2"), c.label2);
    // Label2 moves down from 360 to 720 only when Label1 is shown above it.
    EXPECT_EQ(d.place("Form20", "Label2").top, c.label2Top);
    EXPECT_EQ(d.items("Form20", "List1"), c.items);
    EXPECT_EQ(d.listIndex("Form20", "List1"), -1);
    // "확인" cannot be pressed before a line is picked.
    EXPECT_FALSE(d.enabled("Form20", "Command1"));
    // A click on the disabled button has no effect: the dialog stays loaded and no code is
    // written.
    d.click("Form20", "Command1");
    EXPECT_TRUE(d.loaded("Form20"));
    EXPECT_EQ(code(c.slot), 0);  // the opener writes no code

    d.pick("Form20", "List1", c.line);
    EXPECT_TRUE(d.enabled("Form20", "Command1"));
    // Picking a line alone writes nothing; only "확인" writes.
    EXPECT_EQ(boxes(), kTyped);
    d.click("Form20", "Command1");
    EXPECT_FALSE(d.loaded("Form20"));
    EXPECT_TRUE(d.visible("Form10"));
    EXPECT_EQ(boxes(), c.boxes);
    EXPECT_EQ(code(c.slot), c.code);
    expectOtherCodesZero(c.slot);
    // Leaves the accessory dialog so that the next case starts from a fresh openSlot.
    d.click("Form10", "Command2");
  }
}

// After a line is picked, "취소" still closes the dialog without touching the boxes or slot 3's
// code.
TEST_F(FactionDialog, CancelWritesNothing) {
  openFaction(3);
  d.pick("Form20", "List1", 2);
  d.click("Form20", "Command2");
  EXPECT_FALSE(d.loaded("Form20"));
  EXPECT_EQ(boxes(), kTyped);
  EXPECT_EQ(code(3), 0);
}

// Every opening starts from the design: a refilled list has no selection and "확인" waits for one,
// and the necklace form after the ring form shows its own label layout.
TEST_F(FactionDialog, ReopeningWhileOpenStartsAfresh) {
  openFaction(2);
  d.pick("Form20", "List1", 0);
  ASSERT_TRUE(d.enabled("Form20", "Command1"));
  // A second Image7 click while Form20 is open clears the pick and disables "확인" again.
  d.click("Form10", "Image7");
  EXPECT_EQ(d.listIndex("Form20", "List1"), -1);
  EXPECT_FALSE(d.enabled("Form20", "Command1"));

  openSlot(4);  // re-target the accessory dialog; the faction dialog stays open
  ASSERT_TRUE(d.visible("Form20"));
  d.click("Form10", "Image7");
  EXPECT_EQ(d.caption("Form20"), "세력 목걸이 옵션 결정");
  EXPECT_TRUE(d.visible("Form20", "Label1"));
  EXPECT_EQ(d.caption("Form20", "Label1"), "상태이상 지속시간 20% 증가");
  // The necklace layout overrides the ring layout that is still on screen: Label1 appears and
  // Label2 moves from 360 to 720.
  EXPECT_EQ(d.place("Form20", "Label2").top, 720);
  EXPECT_EQ(d.caption("Form20", "Label2"), "치명타방어 70");
  EXPECT_EQ(d.items("Form20", "List1"), (std::vector<std::string>{"막기 140", "방어 140", "생명력 1392", "회피 140"}));
  d.pick("Form20", "List1", 3);
  d.click("Form20", "Command1");
  EXPECT_EQ(code(4), 6);
  EXPECT_EQ(code(2), 0);
  EXPECT_EQ(boxes()[7], "140");
}

// The slot written comes from the option dialog's own caption, not from the accessory dialog's.
TEST_F(FactionDialog, TheCaptionOfTheOptionDialogNamesTheSlot) {
  openFaction(3);
  // Moving Form10 to slot 0 does not change Form20's caption "(2)", which still names slot 3.
  openSlot(0);
  d.pick("Form20", "List1", 1);
  d.click("Form20", "Command1");
  EXPECT_EQ(code(3), 2);
  EXPECT_EQ(code(0), 0);
  EXPECT_EQ(boxes()[5], "70");
}

// Without a chosen line "확인" writes the fixed 치명타방어 and the code alone. The dialog keeps
// "확인" disabled until a line is picked, so only a hand-enabled button gets there.
TEST_F(FactionDialog, WithoutAChosenLineOnlyTheCritDefenceAndTheCodeAreWritten) {
  openFaction(4);
  d.control("Form20", "Command1")->setEnabled(true);
  d.click("Form20", "Command1");
  EXPECT_FALSE(d.loaded("Form20"));
  // A chosen line zeroes the other boxes, but with no line the first ten boxes keep their typed
  // values and only box 10 gets the necklace's 70.
  EXPECT_EQ(boxes(), (Boxes{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "70"}));
  EXPECT_EQ(code(4), 6);
}

TEST_F(FactionDialog, ACaptionThatIsNoneOfTheThreeOnlyCloses) {
  openFaction(2);
  d.pick("Form20", "List1", 0);
  // Rewriting the caption after the pick shows that the handler decides by caption text alone: an
  // unknown text still unloads the dialog but matches no slot.
  d.program().form("Form20").setCaption("세력 아이템 옵션 결정");
  d.click("Form20", "Command1");
  EXPECT_FALSE(d.loaded("Form20"));
  EXPECT_EQ(boxes(), kTyped);
  // Loops over all five slots, 0 to 4, to show that none of them received a code.
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(code(slot), 0);
}

// Fixture for Form21; shark() returns the loaded form or null, and tests compare it by pointer to
// tell a reused hidden window from a new one.
class SharkDialog : public AccessoryTest {
 protected:
  const ui::Form* shark() { return d.program().loadedForm("Form21"); }
};

TEST_F(SharkDialog, StandsAtItsDesignPlace) {
  openSlot(2);
  d.click("Form10", "Image8");
  ASSERT_NE(shark(), nullptr);
  EXPECT_EQ(d.place("Form21"), (ui::Rect{12000, 6315, 3225, 2175}));
  EXPECT_EQ(shark()->border(), ui::Border::SizableToolWindow);
  EXPECT_FALSE(shark()->controlBox());
  EXPECT_FALSE(shark()->showInTaskbar());
  EXPECT_EQ(d.place("Form21", "Label1"), (ui::Rect{120, 120, 1455, 1335}));
  EXPECT_EQ(d.place("Form21", "Label2"), (ui::Rect{1680, 120, 1455, 1335}));
  EXPECT_EQ(d.caption("Form21", "Command1"), "취소");
  // The panels are empty until the first tick.
  EXPECT_EQ(d.caption("Form21", "Label1"), "");
  // The panel captions are written by a timer tick, so the test advances 20 before reading them.
  d.advance(20);
  EXPECT_EQ(d.caption("Form21", "Label1"), "공격력 7\r\n치명타 피해량 13.5%\r\n치명 83\r\n추가피해 6");
}

TEST_F(SharkDialog, EachCaptionShowsItsVariantsAndEachChoiceWritesThem) {
  // One row per opener: the slot, an optional job for slot 4, the image clicked, both panel texts,
  // the boxes written by choice 1 (Label1) and by choice 2 (Label2), and the slot's code.
  struct Case {
    int slot;
    std::optional<JobIndex> job;
    const char* image;
    const char* text1;
    const char* text2;
    Boxes choice1;
    Boxes choice2;
    int code;
  };
  // clang-format off
  const Case cases[] = {
      {0, {}, "Image8", "공격력 7\r\n치명타 피해량 13.5%\r\n명중 83\r\n추가피해 6", "공격력 6\r\n치명타 피해량 13.5%\r\n치명 83\r\n추가피해 7",
       {"7", "13.5", "0", "83", "0", "0", "0", "0", "6", "0", "0"}, {"6", "13.5", "0", "0", "83", "0", "0", "0", "7", "0", "0"}, 4},
      {1, {}, "Image8", "공격력 7\r\n치명타 피해량 13.5%\r\n명중 83\r\n추가피해 6", "공격력 6\r\n치명타 피해량 13.5%\r\n치명 83\r\n추가피해 7",
       {"7", "13.5", "0", "83", "0", "0", "0", "0", "6", "0", "0"}, {"6", "13.5", "0", "0", "83", "0", "0", "0", "7", "0", "0"}, 4},
      {2, {}, "Image8", "공격력 7\r\n치명타 피해량 13.5%\r\n치명 83\r\n추가피해 6", "공격력 6\r\n치명타 피해량 13.5%\r\n관통 101\r\n명중 83",
       {"7", "13.5", "0", "0", "83", "0", "0", "0", "6", "0", "0"}, {"6", "13.5", "101", "83", "0", "0", "0", "0", "0", "0", "0"}, 3},
      {3, {}, "Image8", "공격력 7\r\n치명타 피해량 13.5%\r\n치명 83\r\n추가피해 6", "공격력 6\r\n치명타 피해량 13.5%\r\n관통 101\r\n명중 83",
       {"7", "13.5", "0", "0", "83", "0", "0", "0", "6", "0", "0"}, {"6", "13.5", "101", "83", "0", "0", "0", "0", "0", "0", "0"}, 3},
      {0, {}, "Image10", "생명력 822\r\n방어 83\r\n피해감소 40\r\n회피 83", "생명력 1005\r\n방어 83\r\n피해감소 33\r\n막기 83",
       {"0", "0", "0", "0", "0", "83", "0", "83", "0", "822", "0"}, {"0", "0", "0", "0", "0", "83", "83", "0", "0", "1005", "0"}, 4},
      {1, {}, "Image10", "생명력 822\r\n방어 83\r\n피해감소 40\r\n회피 83", "생명력 1005\r\n방어 83\r\n피해감소 33\r\n막기 83",
       {"0", "0", "0", "0", "0", "83", "0", "83", "0", "822", "0"}, {"0", "0", "0", "0", "0", "83", "83", "0", "0", "1005", "0"}, 4},
      {2, {}, "Image10", "생명력 822\r\n방어 101\r\n피해감소 33\r\n막기 83", "생명력 1005\r\n방어 83\r\n피해감소 33\r\n회피 83",
       {"0", "0", "0", "0", "0", "101", "83", "0", "0", "822", "0"}, {"0", "0", "0", "0", "0", "83", "0", "83", "0", "1005", "0"}, 3},
      {3, {}, "Image10", "생명력 822\r\n방어 101\r\n피해감소 33\r\n막기 83", "생명력 1005\r\n방어 83\r\n피해감소 33\r\n회피 83",
       {"0", "0", "0", "0", "0", "101", "83", "0", "0", "822", "0"}, {"0", "0", "0", "0", "0", "83", "0", "83", "0", "1005", "0"}, 3},
      {4, JobIndex::Blade, "Image1", "공격력 7\r\n치명타 피해량 13.5%\r\n관통 83\r\n추가피해 6", "공격력 6\r\n치명타 피해량 13.5%\r\n치명 101\r\n명중 83",
       {"7", "13.5", "83", "0", "0", "0", "0", "0", "6", "0", "0"}, {"6", "13.5", "0", "83", "101", "0", "0", "0", "0", "0", "0"}, 7},
      {4, JobIndex::Fist, "Image2", "공격력 7\r\n치명타 피해량 13.5%\r\n관통 83\r\n추가피해 6", "공격력 6\r\n치명타 피해량 13.5%\r\n치명 101\r\n명중 83",
       {"7", "13.5", "83", "0", "0", "0", "0", "0", "6", "0", "0"}, {"6", "13.5", "0", "83", "101", "0", "0", "0", "0", "0", "0"}, 7},
      {4, JobIndex::Force, "Image9", "공격력 7\r\n치명타 피해량 13.5%\r\n관통 83\r\n추가피해 6", "공격력 6\r\n치명타 피해량 13.5%\r\n치명 101\r\n명중 83",
       {"7", "13.5", "83", "0", "0", "0", "0", "0", "6", "0", "0"}, {"6", "13.5", "0", "83", "101", "0", "0", "0", "0", "0", "0"}, 7},
  };
  // clang-format on
  for (const Case& c : cases) {
    for (int choice : {1, 2}) {
      SCOPED_TRACE(std::to_string(c.slot) + " " + c.image + " choice " + std::to_string(choice));
      // clickPreset is called again on every pass, because each choice ends with Form10 closed.
      clickPreset(c.slot, c.job, c.image);
      ASSERT_TRUE(d.visible("Form21"));
      d.advance(20);
      EXPECT_EQ(d.caption("Form21", "Label1"), c.text1);
      EXPECT_EQ(d.caption("Form21", "Label2"), c.text2);
      EXPECT_EQ(boxes(), kTyped);
      d.click("Form21", choice == 1 ? "Label1" : "Label2");
      // A choice overwrites all the boxes, so stats that are not in the chosen text become "0".
      EXPECT_EQ(boxes(), choice == 1 ? c.choice1 : c.choice2);
      EXPECT_EQ(code(c.slot), c.code);
      expectOtherCodesZero(c.slot);
      // Choice 1 hides the dialog, choice 2 unloads it.
      EXPECT_FALSE(d.visible("Form21"));
      EXPECT_EQ(d.loaded("Form21"), choice == 1);
      EXPECT_TRUE(d.visible("Form10"));
      // Closing Form10 also unloads Form21 when choice 1 has left it loaded but hidden.
      d.click("Form10", "Command2");
      EXPECT_FALSE(d.loaded("Form21"));
    }
  }
}

TEST_F(SharkDialog, CancelKeepsTheBoxesAndTheOpenersCode) {
  struct Case {
    int slot;
    std::optional<JobIndex> job;
    const char* image;
    int code;  // after the opening and "취소"; -7 is the code the slot had before
  };
  const Case cases[] = {
      {0, {}, "Image8", 4}, {3, {}, "Image10", -7}, {4, JobIndex::Axe, "Image2", 2}, {4, JobIndex::Blade, "Image1", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + c.image);
    clickPreset(c.slot, c.job, c.image);
    d.advance(20);
    d.click("Form21", "Command1");
    EXPECT_FALSE(d.loaded("Form21"));
    EXPECT_EQ(boxes(), kTyped);
    EXPECT_EQ(code(c.slot), c.code);
    d.click("Form10", "Command2");
  }
}

// After choice 1 the dialog lives on hidden: its timer keeps ticking, the next opening shows the
// same window where the user left it; the accessory dialog's "확인" finally unloads it.
TEST_F(SharkDialog, HiddenAfterTheFirstChoiceThenUnloadedWithTheAccessoryDialog) {
  openSlot(0);
  d.click("Form10", "Image8");
  // Moves the window to 3000, 4000 before hiding it, to show later that reopening keeps that place
  // instead of the design place.
  d.program().formMoved(d.program().form("Form21"), 3000, 4000);
  d.advance(20);
  d.click("Form21", "Label1");
  ASSERT_TRUE(d.loaded("Form21"));
  ASSERT_FALSE(d.visible("Form21"));
  const ui::Form* hidden = shark();
  // Ticks while the window is hidden do not stop it from reopening as the same window.
  d.advance(200);

  openSlot(1);
  d.click("Form10", "Image10");
  EXPECT_EQ(shark(), hidden);
  EXPECT_TRUE(d.visible("Form21"));
  EXPECT_EQ(d.place("Form21"), (ui::Rect{3000, 4000, 3225, 2175}));
  EXPECT_EQ(d.caption("Form21"), "핏빛 상어항 수호 귀걸이 옵션 결정(2)");
  // An opening starts from the design's empty panels; the next tick follows the new caption.
  EXPECT_EQ(d.caption("Form21", "Label1"), "");
  d.advance(20);
  EXPECT_EQ(d.caption("Form21", "Label1"), "생명력 822\r\n방어 83\r\n피해감소 40\r\n회피 83");
  d.click("Form21", "Label2");
  EXPECT_FALSE(d.loaded("Form21"));
  // Choice 2 unloads the window and writes code 4 for slot 1, taken from the "(2)" caption that
  // the Image10 opening set.
  EXPECT_EQ(code(1), 4);

  // Unloaded: the next opening is a fresh window at the design place.
  d.click("Form10", "Image8");
  EXPECT_EQ(d.place("Form21"), (ui::Rect{12000, 6315, 3225, 2175}));
  d.advance(20);
  d.click("Form21", "Label1");
  ASSERT_TRUE(d.loaded("Form21"));
  // Fills Text3 so that confirm() can complete; the test then checks that confirmation unloads
  // both Form10 and the hidden Form21 and equips slot 1.
  d.type("Form10", "Text3", "1");
  confirm();
  EXPECT_FALSE(d.loaded("Form21"));
  EXPECT_FALSE(d.loaded("Form10"));
  EXPECT_TRUE(equipped(1));
  EXPECT_EQ(d.picture("Form1", "Image14"), "\\image\\상어귀걸이.jpg");
}

// The skull openers give the dialog no owner, the guard and necklace openers the accessory
// dialog; each opening of the open or hidden window sets the owner its opener gives.
TEST_F(SharkDialog, OwnerOfEachOpening) {
  openSlot(2);
  d.click("Form10", "Image8");
  const ui::Form* window = shark();
  EXPECT_EQ(shark()->owner(), nullptr);
  // The guard opener reuses the open window and only changes its owner to Form10; it does not load
  // a second Form21.
  d.click("Form10", "Image10");
  EXPECT_EQ(shark()->owner(), d.program().loadedForm("Form10"));
  d.click("Form10", "Image8");
  EXPECT_EQ(shark()->owner(), nullptr);
  // Hidden by choice 1 while owned, then shown again by a skull opener: the same window, unowned.
  d.click("Form10", "Image10");
  d.click("Form21", "Label1");
  ASSERT_FALSE(d.visible("Form21"));
  d.click("Form10", "Image8");
  EXPECT_EQ(shark(), window);
  EXPECT_TRUE(d.visible("Form21"));
  EXPECT_EQ(shark()->owner(), nullptr);
  d.click("Form21", "Command1");

  // Slot 4's opener depends on the job, so Force is chosen first, which makes Image9 the necklace
  // opener.
  chooseJob(JobIndex::Force);
  openSlot(4);
  d.click("Form10", "Image9");
  EXPECT_EQ(shark()->owner(), d.program().loadedForm("Form10"));
}

TEST_F(SharkDialog, ACaptionThatIsNoneOfTheNineWritesNothing) {
  openSlot(2);
  typeBoxes(kTyped);
  d.click("Form10", "Image8");
  d.advance(20);
  const std::string before = d.caption("Form21", "Label1");
  // A caption outside the known set makes later ticks leave the panels as they were.
  d.program().form("Form21").setCaption("핏빛 상어항 반지 옵션 결정");
  d.advance(20);
  EXPECT_EQ(d.caption("Form21", "Label1"), before);
  // Label1 still hides the window, as in every choice 1, but it writes no boxes and no codes.
  d.click("Form21", "Label1");
  EXPECT_FALSE(d.visible("Form21"));
  EXPECT_TRUE(d.loaded("Form21"));
  EXPECT_EQ(boxes(), kTyped);
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(code(slot), 0);
}

TEST_F(SharkDialog, APanelClickedBeforeTheFirstTickActsOnTheCaption) {
  openSlot(3);
  d.click("Form10", "Image10");
  ASSERT_EQ(d.caption("Form21", "Label2"), "");
  // With the panel still empty, the click writes slot 3's guard choice 2 from the table: 83 in
  // boxes 5 and 7, 1005 in box 9, and code 3.
  d.click("Form21", "Label2");
  EXPECT_EQ(boxes(), (Boxes{"0", "0", "0", "0", "0", "83", "0", "83", "0", "1005", "0"}));
  EXPECT_EQ(code(3), 3);
}

TEST_F(SharkDialog, BothOptionDialogsHideTheMainWindowsPanelOverTheirBackground) {
  openSlot(2);
  // Opens both option dialogs at once: Form21 through Image8 and then Form20 through Image7.
  d.click("Form10", "Image8");
  d.click("Form10", "Image7");
  for (const char* form : {"Form20", "Form21"}) {
    SCOPED_TRACE(form);
    // Sets the panel and the flags again before each form, because the first pass clears them.
    d.control("Form1", "Picture1")->setVisible(true);
    for (int n = 1; n <= 8; ++n) d.state().BoardHoverFlag[n] = true;
    d.state().AccessoryHoverFlag.fill(true);
    d.mouseMove(form, "", 0, 60, 60);
    EXPECT_FALSE(d.visible("Form1", "Picture1"));
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(d.state().BoardHoverFlag[n]) << n;
    // The background move clears only the board's hover flags; the accessory hover flag at index 0
    // stays set.
    EXPECT_TRUE(d.state().AccessoryHoverFlag[0]);
  }
}

}  // namespace
}  // namespace tavrinel
