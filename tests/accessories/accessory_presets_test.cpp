/*
 * Tests what a click on a preset picture of the accessory dialog does to the eleven boxes, the
 * slot's code and the option dialogs. clickPreset seeds every code to 0, except the clicked
 * slot's, which it sets to -7. It also types "1".."11" into the boxes, so any write shows up
 * against those seeds. Fill rows expect all eleven boxes overwritten and a new code, with no stat
 * stored and no option dialog loaded. Opener rows and do-nothing rows expect the boxes untouched,
 * perhaps a written code, and at most one of Form20 and Form21 shown with its caption and owner.
 * Clicks do nothing when the caption names no slot, and only "확인" turns the boxes into stored
 * stats.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "accessories/accessory_fixture.h"

namespace tavrinel {
namespace {

using test::AccessoryTest;
using test::JobIndex;

using AccessoryPresets = AccessoryTest;
using Boxes = std::vector<std::string>;

using test::kTyped;

// code is the slot's AccessoryKind after the click, compared against the -7 seed; for example,
// slot 4 as Force with Image8 writes 7.
struct FillCase {
  int slot;
  std::optional<JobIndex> job;  // none: the job box keeps its design text
  const char* image;
  Boxes boxes;
  int code;
};

// Every Fill row writes all eleven boxes, whatever they held, and the slot's code.
TEST_F(AccessoryPresets, EachFillPresetWritesAllElevenBoxesAndTheCode) {
  using enum JobIndex;
  // clang-format off
  const FillCase cases[] = {
      {0, {}, "Image1", {"5", "10.8", "0", "0", "0", "0", "0", "0", "0", "589", "0"}, 1},
      {1, {}, "Image2", {"4", "0", "72", "0", "59", "0", "0", "0", "0", "589", "0"}, 2},
      {0, {}, "Image3", {"6", "12.6", "0", "0", "70", "0", "0", "0", "0", "0", "0"}, 3},
      {1, {}, "Image6", {"4", "0", "0", "0", "0", "0", "0", "0", "0", "589", "0"}, 1},
      {0, {}, "Image5", {"5", "10.8", "0", "0", "0", "59", "0", "0", "0", "719", "0"}, 2},
      {1, {}, "Image4", {"5", "0", "0", "0", "0", "85", "0", "0", "0", "696", "0"}, 3},
      {2, {}, "Image1", {"4", "13.2", "0", "0", "0", "0", "0", "0", "0", "589", "0"}, 1},
      {3, {}, "Image2", {"4", "0", "0", "0", "72", "0", "0", "0", "4", "0", "0"}, 1},
      {2, {}, "Image3", {"6", "12.6", "0", "0", "70", "0", "0", "0", "5", "0", "0"}, 1},
      {3, {}, "Image6", {"0", "0", "0", "0", "0", "72", "0", "0", "0", "589", "0"}, 1},
      {2, {}, "Image5", {"0", "0", "0", "0", "0", "59", "0", "0", "0", "719", "0"}, 1},
      {3, {}, "Image4", {"5", "0", "0", "0", "0", "85", "0", "0", "5", "0", "0"}, 1},
      {4, Fist, "Image1", {"20", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 2},
      {4, Force, "Image1", {"0", "20", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 1},
      {4, Assassin, "Image1", {"0", "20", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 2},
      {4, Axe, "Image1", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "3000", "0"}, 2},
      {4, Summoner, "Image1", {"0", "0", "0", "0", "0", "0", "0", "0", "0", "3000", "0"}, 2},
      {4, Force, "Image2", {"20", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 2},
      {4, Force, "Image3", {"0", "0", "0", "0", "350", "0", "0", "0", "0", "0", "0"}, 2},
      {4, Force, "Image8", {"0", "0", "170", "170", "170", "0", "0", "0", "0", "0", "0"}, 7},
      {4, {}, "Image4", {"4", "13.2", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 5},
      {4, Blade, "Image5", {"4", "12.1", "0", "0", "0", "0", "0", "0", "0", "0", "0"}, 4},
      {4, Summoner, "Image6", {"3", "13.2", "0", "0", "0", "0", "39", "0", "5", "3", "0"}, 3},
  };
  // clang-format on
  for (const FillCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + c.image + " job " + std::to_string(c.job ? *c.job : -1));
    clickPreset(c.slot, c.job, c.image);
    // All eleven boxes are compared, so a "0" in a row means the preset wrote 0 over a typed
    // digit; slot 0 with Image1 turns the typed "3".."9" and "11" into "0" and "10" into "589".
    EXPECT_EQ(boxes(), c.boxes);
    EXPECT_EQ(code(c.slot), c.code);
    // The seed of 0 in the other four slots must survive, so a preset writes only the code of the
    // slot the dialog was opened for.
    expectOtherCodesZero(c.slot);
    // The click stores no stat and opens nothing.
    EXPECT_FALSE(equipped(c.slot));
    // Stats stay all zero and the slot stays unequipped, because the boxes are copied into
    // AccessoryStat only by Command1 through confirm().
    EXPECT_EQ(d.state().AccessoryStat[static_cast<std::size_t>(c.slot)], (std::array<double, 11>{}));
    // loaded is stricter than visible: a fill click must not even load either option dialog.
    EXPECT_FALSE(d.loaded("Form20"));
    EXPECT_FALSE(d.loaded("Form21"));
    // Command2 ends the row so the next clickPreset opens the dialog afresh.
    d.click("Form10", "Command2");
  }
}

// One opener row or one do-nothing row. owned tells whether the shown dialog's owner is Form10 or
// null. code may change even when a dialog opens; earring Image8 writes 4, while ring Image8
// leaves -7.
struct OpenCase {
  int slot;
  std::optional<JobIndex> job;
  const char* image;
  const char* dialog;   // the option dialog shown, or "" for none
  const char* caption;  // its caption
  bool owned;           // by the accessory dialog
  int code;             // the slot's code after the click (-7 when untouched)
};

// The openers and the pictures that do nothing: the boxes keep what they held.
TEST_F(AccessoryPresets, OpenersShowTheirOptionDialogAndOtherPicturesDoNothing) {
  using enum JobIndex;
  // clang-format off
  const OpenCase cases[] = {
      {0, {}, "Image8", "Form21", "핏빛 상어항 해골 귀걸이 옵션 결정(1)", false, 4},
      {1, {}, "Image8", "Form21", "핏빛 상어항 해골 귀걸이 옵션 결정(2)", false, 4},
      {0, {}, "Image10", "Form21", "핏빛 상어항 수호 귀걸이 옵션 결정(1)", true, 4},
      {1, {}, "Image10", "Form21", "핏빛 상어항 수호 귀걸이 옵션 결정(2)", true, 4},
      {2, {}, "Image8", "Form21", "핏빛 상어항 해골 반지 옵션 결정(1)", false, -7},
      {3, {}, "Image8", "Form21", "핏빛 상어항 해골 반지 옵션 결정(2)", false, -7},
      {2, {}, "Image10", "Form21", "핏빛 상어항 수호 반지 옵션 결정(1)", true, -7},
      {3, {}, "Image10", "Form21", "핏빛 상어항 수호 반지 옵션 결정(2)", true, -7},
      {2, {}, "Image7", "Form20", "세력 반지 옵션 결정(1)", true, -7},
      {3, {}, "Image7", "Form20", "세력 반지 옵션 결정(2)", true, -7},
      {4, {}, "Image7", "Form20", "세력 목걸이 옵션 결정", true, -7},
      {4, Blade, "Image1", "Form21", "핏빛 상어항 목걸이 옵션 결정", true, 7},
      {4, Fist, "Image2", "Form21", "핏빛 상어항 목걸이 옵션 결정", true, 2},
      {4, Assassin, "Image2", "Form21", "핏빛 상어항 목걸이 옵션 결정", true, 2},
      {4, Axe, "Image2", "Form21", "핏빛 상어항 목걸이 옵션 결정", true, 2},
      {4, Summoner, "Image2", "Form21", "핏빛 상어항 목걸이 옵션 결정", true, 2},
      {4, Force, "Image9", "Form21", "핏빛 상어항 목걸이 옵션 결정", true, 2},
      // The necklace's third picture writes the code alone for every job but 기공사, and with none.
      {4, {}, "Image3", "", "", false, 2},
      {4, Blade, "Image3", "", "", false, 2},
      {4, Fist, "Image3", "", "", false, 2},
      {4, {}, "Image1", "", "", false, -7},
      {4, {}, "Image2", "", "", false, -7},
      {4, Blade, "Image2", "", "", false, -7},
      {4, Fist, "Image8", "", "", false, -7},
      {4, Blade, "Image9", "", "", false, -7},
      {4, Force, "Image10", "", "", false, -7},
      {0, {}, "Image9", "", "", false, -7},
      {1, {}, "Image7", "", "", false, -7},  // its frame is hidden in the earring layout
      {2, {}, "Image9", "", "", false, -7},
      {2, {}, "Image11", "", "", false, -7},
      {4, {}, "Image11", "", "", false, -7},
  };
  // clang-format on
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + c.image + " job " + std::to_string(c.job ? *c.job : -1));
    clickPreset(c.slot, c.job, c.image);
    // No row here writes the boxes, so "1".."11" from clickPreset must still be there whether or
    // not a dialog opened.
    EXPECT_EQ(boxes(), kTyped);
    EXPECT_EQ(code(c.slot), c.code);
    EXPECT_TRUE(d.visible("Form10"));
    // For each of Form20 and Form21, visibility must match the row's dialog name, and only the
    // named one has its caption and owner checked; for a row with "" neither may be visible.
    const std::string dialog = c.dialog;
    for (const char* name : {"Form20", "Form21"}) {
      EXPECT_EQ(d.visible(name), dialog == name) << name;
      if (dialog != name) continue;
      EXPECT_EQ(d.caption(name), c.caption);
      const ui::Form* owner = d.program().loadedForm(name)->owner();
      // Only the 해골 earring and ring openers are unowned; every other opener row makes the
      // accessory dialog the owner.
      EXPECT_EQ(owner, c.owned ? d.program().loadedForm("Form10") : nullptr);
    }
    d.click("Form10", "Command2");
  }
}

// Only the caption is changed, to "귀걸이", which matches no entry of kSlotNames, so the dialog takes
// its slot from the caption and, with no match, ignores every preset.
TEST_F(AccessoryPresets, ACaptionThatNamesNoSlotMakesEveryClickDoNothing) {
  openSlot(0);
  typeBoxes(kTyped);
  d.program().form("Form10").setCaption("귀걸이");
  for (const char* image : {"Image1", "Image3", "Image8", "Image10"}) {
    SCOPED_TRACE(image);
    d.click("Form10", image);
    EXPECT_EQ(boxes(), kTyped);
    EXPECT_FALSE(d.loaded("Form21"));
  }
  // No code is seeded here, so all five staying 0 shows that neither a fill nor an opener click
  // wrote one.
  for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(code(slot), 0);
}

// The boxes become the slot's stats only through "확인", and the user may change them before.
TEST_F(AccessoryPresets, APresetThenConfirmStoresTheBoxesAndShowsThePicture) {
  chooseJob(JobIndex::Force);
  openSlot(4);
  // As Force, Image8 fills 0, 0, 170, 170, 170 and zeros, and writes code 7, as in the fill table.
  d.click("Form10", "Image8");  // 석양의 목걸이
  d.type("Form10", "Text1", "2");
  confirm();
  // The first stat is 2, the value typed after the preset, not the preset's 0, so confirm reads
  // the boxes as they stand at the click.
  EXPECT_EQ(d.state().AccessoryStat[4], (std::array<double, 11>{2, 0, 170, 170, 170, 0, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(equipped(4));
  EXPECT_EQ(d.picture("Form1", "Image17"), "\\image\\상어목걸이1.jpg");
}

}  // namespace
}  // namespace tavrinel
