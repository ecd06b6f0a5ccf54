/*
 * Checks what the accessory dialog shows each time it is opened, and what happens when it is
 * reused for other slots. expectOpening compares the caption, the eleven preset pictures in
 * kPresetImages order and the three frames' places, visibility and captions with one row of
 * kOpenings. Every pair of openings, including the same slot twice, must look like a first
 * opening: Picture2 is hidden again and the typed boxes are kept. The remaining tests store into
 * the slot the dialog was last opened for, empty a filled slot from the main window without
 * reopening the dialog, and pin the five slot images' places.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "accessories/accessory_fixture.h"

namespace tavrinel {
namespace {

using test::AccessoryTest;
using test::JobIndex;

using AccessorySlots = AccessoryTest;

constexpr const char* kShark = "\\image\\상어귀걸이.jpg";  // the design picture of Image8 and Image10

// Image1, Image2, Image3, Image8, Image9, Image6, Image5, Image4, Image10, Image7, Image11.
constexpr std::array<const char*, 11> kPresetImages{"Image1", "Image2", "Image3",  "Image8", "Image9", "Image6",
                                                    "Image5", "Image4", "Image10", "Image7", "Image11"};

// Frame3's top is measured inside Frame2 and Frame4's top on the dialog itself. Frame5's caption
// is checked as "세력" even in the earring layout, where the frame is hidden.
struct Layout {
  int frame3Top;  // inside Frame2
  int frame4Top;  // on the dialog
  bool frame5Shown;
  const char* frame3Caption;
  const char* frame4Caption;
};

// name labels the trace only. An empty picture means the preset image shows no picture for that
// slot and job.
struct OpeningCase {
  const char* name;
  int slot;
  std::optional<JobIndex> job;
  std::array<const char*, 11> pictures;  // in kPresetImages order
  Layout layout;
};

// Only the earring layout hides Frame5 and moves Frame3 and Frame4 lower. Rings and necklaces
// share the same places, and the necklace changes only the two frame captions.
const Layout kEarringLayout{720, 2640, false, "해골", "수호"};
const Layout kRingLayout{360, 1800, true, "해골", "수호"};
const Layout kNecklaceLayout{360, 1800, true, "영웅 목걸이", "최상급 목걸이"};

// clang-format off
const std::vector<OpeningCase> kOpenings = {
    {"귀걸이1", 0, {}, {"\\image\\낙원귀걸이.jpg", "\\image\\대수월귀걸이.jpg", "\\image\\바다뱀귀걸이.jpg", kShark, "",
                        "\\image\\낙원귀걸이.jpg", "\\image\\대수월귀걸이.jpg", "\\image\\바다뱀귀걸이.jpg", kShark, "", ""},
     kEarringLayout},
    {"귀걸이2", 1, JobIndex::Force, {"\\image\\낙원귀걸이.jpg", "\\image\\대수월귀걸이.jpg", "\\image\\바다뱀귀걸이.jpg", kShark, "",
                        "\\image\\낙원귀걸이.jpg", "\\image\\대수월귀걸이.jpg", "\\image\\바다뱀귀걸이.jpg", kShark, "", ""},
     kEarringLayout},
    {"반지1", 2, {}, {"\\image\\ring.jpg", "\\image\\ring.jpg", "\\image\\ring.jpg", "\\image\\상어반지.jpg", "",
                      "\\image\\ring.jpg", "\\image\\ring.jpg", "\\image\\ring.jpg", "\\image\\상어반지.jpg", "\\image\\5급반지.jpg", ""},
     kRingLayout},
    {"반지2", 3, JobIndex::Blade, {"\\image\\ring.jpg", "\\image\\ring.jpg", "\\image\\ring.jpg", "\\image\\상어반지.jpg", "",
                      "\\image\\ring.jpg", "\\image\\ring.jpg", "\\image\\ring.jpg", "\\image\\상어반지.jpg", "\\image\\5급반지.jpg", ""},
     kRingLayout},
    {"목걸이 기공사", 4, JobIndex::Force, {"\\image\\염화목걸이.jpg", "\\image\\바다뱀목걸이.jpg", "\\image\\바다뱀목걸이.jpg",
                      "\\image\\상어목걸이2.jpg", "\\image\\상어목걸이1.jpg", "\\image\\투전목걸이.jpg", "\\image\\법기목걸이.jpg",
                      "\\image\\여왕목걸이.jpg", "", "\\image\\4급목걸이.jpg", ""},
     kNecklaceLayout},
    {"목걸이 권사", 4, JobIndex::Fist, {"\\image\\바다뱀목걸이.jpg", "\\image\\상어목걸이1.jpg", "", "", "",
                      "\\image\\투전목걸이.jpg", "\\image\\법기목걸이.jpg", "\\image\\여왕목걸이.jpg", "", "\\image\\4급목걸이.jpg", ""},
     kNecklaceLayout},
    {"목걸이 역사", 4, JobIndex::Axe, {"\\image\\바다뱀목걸이.jpg", "\\image\\상어목걸이1.jpg", "", "", "",
                      "\\image\\투전목걸이.jpg", "\\image\\법기목걸이.jpg", "\\image\\여왕목걸이.jpg", "", "\\image\\4급목걸이.jpg", ""},
     kNecklaceLayout},
    {"목걸이 암살자", 4, JobIndex::Assassin, {"\\image\\바다뱀목걸이.jpg", "\\image\\상어목걸이1.jpg", "", "", "",
                      "\\image\\투전목걸이.jpg", "\\image\\법기목걸이.jpg", "\\image\\여왕목걸이.jpg", "", "\\image\\4급목걸이.jpg", ""},
     kNecklaceLayout},
    {"목걸이 소환사", 4, JobIndex::Summoner, {"\\image\\바다뱀목걸이.jpg", "\\image\\상어목걸이1.jpg", "", "", "",
                      "\\image\\투전목걸이.jpg", "\\image\\법기목걸이.jpg", "\\image\\여왕목걸이.jpg", "", "\\image\\4급목걸이.jpg", ""},
     kNecklaceLayout},
    {"목걸이 검사", 4, JobIndex::Blade, {"\\image\\상어목걸이1.jpg", "", "", "", "",
                      "\\image\\투전목걸이.jpg", "\\image\\법기목걸이.jpg", "\\image\\여왕목걸이.jpg", "", "\\image\\4급목걸이.jpg", ""},
     kNecklaceLayout},
    {"목걸이 직업", 4, {}, {"\\image\\상어목걸이1.jpg", "", "", "", "",
                      "\\image\\투전목걸이.jpg", "\\image\\법기목걸이.jpg", "\\image\\여왕목걸이.jpg", "", "\\image\\4급목걸이.jpg", ""},
     kNecklaceLayout},
};
// clang-format on

void expectOpening(const Driver& d, const OpeningCase& c) {
  EXPECT_EQ(d.caption("Form10"), test::kSlotNames[static_cast<std::size_t>(c.slot)]);
  // All eleven preset images are compared, so a picture left over from an earlier slot or job
  // fails here.
  for (std::size_t i = 0; i < kPresetImages.size(); ++i)
    EXPECT_EQ(d.picture("Form10", kPresetImages[i]), c.pictures[i]) << kPresetImages[i];
  EXPECT_EQ(d.place("Form10", "Frame3").top, c.layout.frame3Top);
  EXPECT_EQ(d.place("Form10", "Frame4").top, c.layout.frame4Top);
  EXPECT_EQ(d.visible("Form10", "Frame5"), c.layout.frame5Shown);
  EXPECT_EQ(d.caption("Form10", "Frame3"), c.layout.frame3Caption);
  EXPECT_EQ(d.caption("Form10", "Frame4"), c.layout.frame4Caption);
  EXPECT_EQ(d.caption("Form10", "Frame5"), "세력");
}

TEST_F(AccessorySlots, AFirstOpeningShowsTheSlotsPicturesAndLayout) {
  // Each opening follows the previous row's Command2, so a row's job change happens with the
  // dialog already loaded.
  for (const OpeningCase& c : kOpenings) {
    SCOPED_TRACE(c.name);
    setJob(c.job);
    openSlot(c.slot);
    expectOpening(d, c);
    d.click("Form10", "Command2");
  }
}

// Every opening of a loaded dialog equals a first opening, whatever slot it served before; the
// boxes keep their text.
TEST_F(AccessorySlots, ReopeningForAnotherSlotEqualsAFirstOpening) {
  // Eleven openings by eleven give 121 pairs, including each opening followed by itself.
  for (const OpeningCase& before : kOpenings) {
    for (const OpeningCase& after : kOpenings) {
      SCOPED_TRACE(std::string(before.name) + " then " + after.name);
      setJob(before.job);
      openSlot(before.slot);
      typeBoxes({"1", "", "3"});
      // Picture2 is forced visible so that the reopening must hide it again.
      d.control("Form10", "Picture2")->setVisible(true);
      setJob(after.job);  // a job change empties the slots but leaves the dialog alone
      openSlot(after.slot);
      expectOpening(d, after);
      EXPECT_FALSE(d.visible("Form10", "Picture2"));
      EXPECT_EQ(boxes(), (std::vector<std::string>{"1", "", "3", "", "", "", "", "", "", "", ""}));
      d.click("Form10", "Command2");
    }
  }
}

TEST_F(AccessorySlots, AReTargetedDialogStoresIntoTheNewSlot) {
  openSlot(1);
  // The dialog is not closed before the next openSlot, so the same loaded dialog is re-targeted to
  // slot 2.
  d.click("Form10", "Image3");  // 바다뱀 해골 귀걸이 writes the earring's code 3
  openSlot(2);
  // Image7 belongs to Frame5, which the ring layout shows and the earring layout hid.
  EXPECT_TRUE(d.visible("Form10", "Image7"));
  d.click("Form10", "Image2");  // 수월평원 대영웅 반지, ring code 1
  confirm();
  EXPECT_TRUE(equipped(2));
  EXPECT_FALSE(equipped(1));
  EXPECT_EQ(d.state().AccessoryStat[2], (std::array<double, 11>{4, 0, 0, 0, 72, 0, 0, 0, 4, 0, 0}));
  EXPECT_EQ(d.picture("Form1", "Image15"), "\\image\\ring.jpg");
  // Slot 1 keeps the code 3 written by the earring click but gets neither a stored stat nor a
  // picture, because the confirm went to slot 2.
  EXPECT_EQ(code(1), 3);
  EXPECT_EQ(d.picture("Form1", "Image14"), "");
}

TEST_F(AccessorySlots, AClickOnAFilledSlotEmptiesItAndOpensNothing) {
  chooseJob(JobIndex::Blade);
  openSlot(4);
  // As Blade, Image1 writes code 7 and opens Form21 owned by the dialog, as in the opener table.
  d.click("Form10", "Image1");  // the shark necklace: code 7
  d.advance(20);
  // The click inside Form21 is followed by confirm, which equips slot 4 with the shark necklace
  // picture.
  d.click("Form21", "Label2");
  confirm();
  ASSERT_TRUE(equipped(4));
  ASSERT_EQ(d.picture("Form1", "Image17"), "\\image\\상어목걸이1.jpg");
  openSlot(0);  // the dialog open for another slot is left alone by the emptying
  typeBoxes({"9"});

  // A click on a filled slot resets its equipped flag, code, stats and main-window picture, and
  // leaves the dialog on slot 0 with its typed "9".
  clickSlot(4);
  EXPECT_FALSE(equipped(4));
  EXPECT_EQ(code(4), 0);
  EXPECT_EQ(d.state().AccessoryStat[4], (std::array<double, 11>{}));
  EXPECT_EQ(d.picture("Form1", "Image17"), "");
  EXPECT_EQ(d.caption("Form10"), "귀걸이1");
  EXPECT_EQ(boxes()[0], "9");

  // The slot is empty now, so this click opens the dialog and retitles it for the necklace.
  clickSlot(4);  // the next click opens the dialog again
  EXPECT_EQ(d.caption("Form10"), "목걸이");
}

TEST_F(AccessorySlots, TheSlotImagesStandAtTheirPlaces) {
  // Each place is left, top, width and height, all 735 wide and high; the four lower slots share
  // top 5100, while the necklace stands higher at 4250.
  const std::array<ui::Rect, 5> places{{
      {275, 5100, 735, 735},
      {1085, 5100, 735, 735},
      {1885, 5100, 735, 735},
      {2710, 5100, 735, 735},
      {1900, 4250, 735, 735},
  }};
  for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(d.place("Form1", test::kSlotImages[i]), places[i]) << i;
}

}  // namespace
}  // namespace tavrinel
