/*
 * Drives the accessory dialog Form10 through the fixture by opening slots, typing into its eleven
 * boxes, advancing time and clicking. Each test checks the dialog against the state and the main
 * window. The checks cover the design layout and when "확인" is enabled. They also cover what
 * confirm stores and which picture it shows, how both buttons close the owned option dialogs, what
 * cancel keeps, and what the hover handlers hide.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "accessories/accessory_fixture.h"
#include "ui/numtext.h"

namespace tavrinel {
namespace {

using test::AccessoryTest;
using test::kBoxes;
using test::kSlotImages;

using AccessoryDialog = AccessoryTest;

TEST_F(AccessoryDialog, StandsAtItsDesign) {
  openSlot(0);
  const ui::Form* form = d.program().loadedForm("Form10");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->clientWidth(), 7665);
  EXPECT_EQ(form->clientHeight(), 4920);
  EXPECT_EQ(form->border(), ui::Border::FixedToolWindow);
  EXPECT_FALSE(form->controlBox());
  EXPECT_EQ(form->owner(), d.program().loadedForm("Form1"));
  // Every box starts empty on a new dialog.
  EXPECT_EQ(boxes(), std::vector<std::string>(11, ""));
  const std::array<const char*, 11> labels{"Label1", "Label2", "Label3",  "Label4",  "Label5", "Label6",
                                           "Label7", "Label8", "Label10", "Label11", "Label13"};
  const std::array<const char*, 11> names{"공격력", "치명타피해량", "관통",      "명중",       "치명",      "방어",
                                          "막기",   "회피",         "추가 피해", "최대생명력", "치명타방어"};
  for (std::size_t i = 0; i < kBoxes.size(); ++i) {
    SCOPED_TRACE(kBoxes[i]);
    // Rows are 360 apart from 120, so the first box is at 120 and the eleventh at 3720.
    const int top = 120 + 360 * static_cast<int>(i);
    EXPECT_EQ(d.place("Form10", kBoxes[i]), (ui::Rect{1440, top, 615, 285}));
    EXPECT_EQ(d.caption("Form10", labels[i]), names[i]);
    EXPECT_EQ(d.place("Form10", labels[i]).top, top);
  }
  EXPECT_EQ(d.caption("Form10", "Label9"), "%");
  EXPECT_EQ(d.caption("Form10", "Command1"), "확인");
  EXPECT_EQ(d.caption("Form10", "Command2"), "취소");
  EXPECT_EQ(d.caption("Form10", "Frame2"), "장신구 선택");
  EXPECT_EQ(d.caption("Form10", "Label12"), "이 외 장신구는 직접 입력");
  EXPECT_EQ(d.place("Form10", "Frame4"), (ui::Rect{2880, 2640, 4575, 1215}));
  EXPECT_EQ(d.place("Form10", "Image11"), (ui::Rect{3600, 240, 780, 780}));
  // The three panels start hidden.
  for (const char* panel : {"Picture1", "Picture2", "Picture3"}) EXPECT_FALSE(d.visible("Form10", panel)) << panel;
}

// "확인" is disabled at design: a click before the timer's first tick stores nothing.
TEST_F(AccessoryDialog, ConfirmIsEnabledOnlyWhileABoxHoldsANumberOtherThanZero) {
  openSlot(2);
  EXPECT_FALSE(d.enabled("Form10", "Command1"));
  d.click("Form10", "Command1");
  // The dialog stays loaded, so the disabled button did not run confirm.
  EXPECT_TRUE(d.loaded("Form10"));
  EXPECT_FALSE(equipped(2));

  struct Case {
    const char* box;
    const char* text;
    bool enabled;
  };
  // Each case fills one box alone: a negative number enables, zero in any spelling or text with no
  // leading number does not; "  3x" shows leading spaces are skipped and ".5" that a bare fraction
  // counts.
  const Case cases[] = {
      {"Text1", "", false},     {"Text5", "-5", true},    {"Text5", "0", false}, {"Text11", "abc", false},
      {"Text11", "0.0", false}, {"Text11", "  3x", true}, {"Text11", "", false}, {"Text9", ".5", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.box) + " " + c.text);
    d.type("Form10", c.box, c.text);
    // Advancing lets the timer re-evaluate the button before the check.
    d.advance(20);
    EXPECT_EQ(d.enabled("Form10", "Command1"), c.enabled);
    // Emptying the box again keeps each case independent of the one before.
    d.type("Form10", c.box, "");
  }
}

TEST_F(AccessoryDialog, ConfirmStoresTheLeadingNumberOfEveryBoxAndFillsTheSlot) {
  // The 99s make any value left unwritten show up as a mismatch.
  d.state().AccessoryStat[1].fill(99);  // every one of the eleven is overwritten, zeros included
  openSlot(1);
  typeBoxes({"12abc", "abc", "1,000", "-5", " 7.25", "", "0", "3e2", "1e999", "0.5", "x1"});
  confirm();
  // "1,000" stops at the comma giving 1, "3e2" reads the exponent giving 300, and "x1" and "abc"
  // give 0; "1e999" is compared with leadingNumber itself rather than a fixed value.
  const std::array<double, 11> expected{12, 0, 1, -5, 7.25, 0, 0, 300, ui::leadingNumber("1e999"), 0.5, 0};
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(kBoxes[k]);
    EXPECT_EQ(d.state().AccessoryStat[1][k], expected[k]);
  }
  EXPECT_TRUE(equipped(1));
  EXPECT_FALSE(d.loaded("Form10"));
  EXPECT_EQ(d.picture("Form1", "Image14"), "\\image\\earing.jpg");
  // After confirm the main window is last in the window order.
  EXPECT_EQ(d.program().windowOrder().back(), d.program().loadedForm("Form1"));
  // A value beyond any double does not stop the sheet.
  d.advance(100);
  EXPECT_TRUE(d.loaded("Form1"));
}

TEST_F(AccessoryDialog, ConfirmShowsThePictureOfTheSlotsCode) {
  struct Case {
    int slot;
    int code;
    const char* picture;  // nullptr when the code has none: the slot image keeps what it showed
  };
  // Slots 0 and 1 show earring pictures for codes 0 to 4, slots 2 and 3 show ring.jpg for both 0
  // and 1 and named rings for 2 and 3, and slot 4 covers codes 0 to 7; any code past that, or
  // negative, keeps the image.
  const Case cases[] = {
      {0, 0, "\\image\\earing.jpg"},
      {1, 1, "\\image\\낙원귀걸이.jpg"},
      {0, 2, "\\image\\대수월귀걸이.jpg"},
      {1, 3, "\\image\\바다뱀귀걸이.jpg"},
      {0, 4, "\\image\\상어귀걸이.jpg"},
      {0, 5, nullptr},
      {1, -1, nullptr},
      {2, 0, "\\image\\ring.jpg"},
      {3, 1, "\\image\\ring.jpg"},
      {2, 2, "\\image\\5급반지.jpg"},
      {3, 3, "\\image\\상어반지.jpg"},
      {2, 4, nullptr},
      {3, 7, nullptr},
      {4, 0, "\\image\\necklace.jpg"},
      {4, 1, "\\image\\염화목걸이.jpg"},
      {4, 2, "\\image\\바다뱀목걸이.jpg"},
      {4, 3, "\\image\\투전목걸이.jpg"},
      {4, 4, "\\image\\법기목걸이.jpg"},
      {4, 5, "\\image\\여왕목걸이.jpg"},
      {4, 6, "\\image\\4급목걸이.jpg"},
      {4, 7, "\\image\\상어목걸이1.jpg"},
      {4, 8, nullptr},
      {4, -32768, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " code " + std::to_string(c.code));
    // The code is written to state before the slot opens, so confirm finds it there.
    d.state().AccessoryKind[static_cast<std::size_t>(c.slot)] = static_cast<std::int16_t>(c.code);
    const char* image = kSlotImages[static_cast<std::size_t>(c.slot)];
    // A known picture placed first tells a kept image apart from a replaced one.
    d.control("Form1", image)->loadPicture("\\image\\before.jpg");
    openSlot(c.slot);
    typeBoxes({"1"});
    confirm();
    EXPECT_TRUE(equipped(c.slot));
    EXPECT_EQ(d.state().AccessoryStat[static_cast<std::size_t>(c.slot)][0], 1);
    EXPECT_EQ(d.picture("Form1", image), c.picture ? c.picture : "\\image\\before.jpg");
    clickSlot(c.slot);  // empties it again
    EXPECT_FALSE(equipped(c.slot));
    // Taking off clears the image whatever it showed, including the preloaded one.
    EXPECT_EQ(d.picture("Form1", image), "");
  }
}

TEST_F(AccessoryDialog, ConfirmAndCancelCloseBothOptionDialogs) {
  for (const char* button : {"Command1", "Command2"}) {
    for (bool hidden : {false, true}) {
      SCOPED_TRACE(std::string(button) + (hidden ? " hidden" : " shown"));
      openSlot(2);
      d.click("Form10", "Image7");   // Form20, owned by the dialog
      d.click("Form10", "Image10");  // Form21, owned by the dialog
      ASSERT_TRUE(d.loaded("Form20"));
      ASSERT_TRUE(d.loaded("Form21"));
      if (hidden) {
        d.advance(20);
        d.click("Form21", "Label1");  // choice 1 only hides it
        ASSERT_TRUE(d.loaded("Form21"));
        ASSERT_FALSE(d.visible("Form21"));
      }
      typeBoxes({"1"});
      d.advance(20);
      // Either button unloads both option dialogs, shown or hidden.
      d.click("Form10", button);
      EXPECT_FALSE(d.loaded("Form10"));
      EXPECT_FALSE(d.loaded("Form20"));
      EXPECT_FALSE(d.loaded("Form21"));
      clickSlot(2);  // empties the slot when "확인" filled it
    }
  }
}

TEST_F(AccessoryDialog, CancelChangesNoStateButKeepsAPresetsCode) {
  openSlot(0);
  d.click("Form10", "Image3");  // 바다뱀 해골 귀걸이, code 3
  // Clicking a preset writes its code at once, before any confirm.
  EXPECT_EQ(code(0), 3);
  d.advance(20);
  d.click("Form10", "Command2");
  EXPECT_FALSE(d.loaded("Form10"));
  EXPECT_FALSE(equipped(0));
  EXPECT_EQ(d.state().AccessoryStat[0], (std::array<double, 11>{}));
  // Cancel leaves the code in place while the stats stay zero and the image empty.
  EXPECT_EQ(code(0), 3);
  EXPECT_EQ(d.picture("Form1", "Image13"), "");

  // A later accessory typed into the slot shows that preset's picture.
  openSlot(0);
  // The reopened dialog's boxes are empty, yet the code kept from the preset still decides the
  // picture.
  EXPECT_EQ(boxes(), std::vector<std::string>(11, ""));
  typeBoxes({"2"});
  confirm();
  EXPECT_EQ(d.picture("Form1", "Image13"), "\\image\\바다뱀귀걸이.jpg");
}

TEST_F(AccessoryDialog, ACaptionThatNamesNoSlotStoresNothing) {
  openSlot(4);
  typeBoxes({"5"});
  d.advance(20);
  // A trailing space, a wrong name, an empty text and an extra digit each fail to name a slot, so
  // confirm stores nothing and the dialog stays visible.
  for (const char* caption : {"목걸이 ", "반지", "", "귀걸이3"}) {
    SCOPED_TRACE(caption);
    // The caption is changed on the loaded dialog, and the typed 5 stays in its box across every
    // case.
    d.program().form("Form10").setCaption(caption);
    d.click("Form10", "Command1");
    EXPECT_TRUE(d.visible("Form10"));
    for (int slot = 0; slot < 5; ++slot) EXPECT_FALSE(equipped(slot));
    EXPECT_EQ(d.state().AccessoryStat[4][0], 0);
  }
}

TEST_F(AccessoryDialog, TheSheetFollowsConfirmAndTakeOff) {
  // The baseline is read after advancing time, as every later reading is.
  d.advance(100);
  const double attack = ui::leadingNumber(d.caption("Form1", "Label25"));
  const double health = ui::leadingNumber(d.caption("Form1", "Label50"));
  const double critDefence = ui::leadingNumber(d.caption("Form1", "Label63"));
  openSlot(3);
  // Slot 3 gets attack 7, 최대생명력 500 and 치명타방어 40 (the tenth and eleventh boxes in the label order
  // above); slot 4 adds attack 3, so attack rises by 10.
  typeBoxes({"7", "", "", "", "", "", "", "", "", "500", "40"});
  confirm();
  openSlot(4);
  typeBoxes({"3"});
  confirm();
  d.advance(100);
  EXPECT_EQ(ui::leadingNumber(d.caption("Form1", "Label25")), attack + 10);
  EXPECT_EQ(ui::leadingNumber(d.caption("Form1", "Label50")), health + 500);
  EXPECT_EQ(ui::leadingNumber(d.caption("Form1", "Label63")), critDefence + 40);

  clickSlot(3);
  EXPECT_FALSE(d.loaded("Form10"));  // emptying opens nothing
  d.advance(100);
  // After slot 3 is emptied only slot 4's 3 remains, and health and 치명타방어 fall back to the
  // baseline.
  EXPECT_EQ(ui::leadingNumber(d.caption("Form1", "Label25")), attack + 3);
  EXPECT_EQ(ui::leadingNumber(d.caption("Form1", "Label50")), health);
  EXPECT_EQ(ui::leadingNumber(d.caption("Form1", "Label63")), critDefence);
}

// Which panels each hiding handler hides and whether it clears the hover flags.
TEST_F(AccessoryDialog, HidingHandlersHidePanelsAndClearFlags) {
  struct Case {
    const char* control;  // "" for the dialog's bare surface
    std::array<bool, 3> hidden;
    bool clears;
  };
  // The surface, the frames and Label12 hide all panels and clear the flags; Image11 hides only
  // Picture1 but clears them; Label67, Label14 and Label15 hide all without clearing; Label1,
  // Text3 and Command2 do neither.
  const Case cases[] = {
      {"", {true, true, true}, true},          {"Frame1", {true, true, true}, true},
      {"Frame2", {true, true, true}, true},    {"Frame3", {true, true, true}, true},
      {"Frame4", {true, true, true}, true},    {"Frame5", {true, true, true}, true},
      {"Label12", {true, true, true}, true},   {"Image11", {true, false, false}, true},
      {"Label67", {true, true, true}, false},  {"Label14", {true, true, true}, false},
      {"Label15", {true, true, true}, false},  {"Label1", {false, false, false}, false},
      {"Text3", {false, false, false}, false}, {"Command2", {false, false, false}, false},
  };
  openSlot(2);
  const std::array<const char*, 3> panels{"Picture1", "Picture2", "Picture3"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    // Every panel is shown and every flag set before each move, so each case starts from the same
    // state.
    for (const char* panel : panels) d.control("Form10", panel)->setVisible(true);
    d.state().AccessoryHoverFlag.fill(true);
    for (int n = 1; n <= 8; ++n) d.state().BoardHoverFlag[n] = true;
    if (std::string(c.control).empty()) {
      d.mouseMove("Form10", "", 0, 100, 50);
    } else {
      d.mouseMove("Form10", c.control, 0, 10, 10);
    }
    for (std::size_t i = 0; i < panels.size(); ++i)
      EXPECT_EQ(d.visible("Form10", panels[i]), !c.hidden[i]) << panels[i];
    // All ten accessory flags and board flags 1 to 8 must match the case's clears.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.state().AccessoryHoverFlag[static_cast<std::size_t>(i)], !c.clears) << i;
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(d.state().BoardHoverFlag[n], !c.clears) << n;
  }
  // None of them touches the main window's own panel.
  d.control("Form1", "Picture1")->setVisible(true);
  d.mouseMove("Form10", "Frame3", 0, 10, 10);
  EXPECT_TRUE(d.visible("Form1", "Picture1"));
}

}  // namespace
}  // namespace tavrinel
