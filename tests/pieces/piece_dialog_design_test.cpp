// The two preset piece windows as they stand before a board button fills them: window, frames,
// stat words, lists or boxes and the "확인" / "취소" row.
#include <gtest/gtest.h>

#include <string>

#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

// One expected control: its name, the name of the control holding it, its rectangle, its caption
// and whether it is enabled.
struct DesignRow {
  const char* control;
  const char* container;  // "" for the window itself
  ui::Rect place;
  const char* caption;
  bool enabled;
};

// Rows are checked in order, and a missing control ends the helper through ASSERT_NE, so later
// rows in the list go unchecked. A control with no container compares as an empty name, which is
// why the table uses "" for controls placed on the window itself.
void expectDesign(Driver& d, const char* form, std::initializer_list<DesignRow> rows) {
  for (const DesignRow& r : rows) {
    SCOPED_TRACE(std::string(form) + "." + r.control);
    const ui::Control* c = d.control(form, r.control);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->rect(), r.place);
    EXPECT_EQ(c->caption(), r.caption);
    EXPECT_EQ(c->enabled(), r.enabled);
    EXPECT_EQ(c->container() ? c->container()->name() : std::string(), r.container);
  }
}

// Form5 is shown straight from the program without a board click, so it keeps its design-time
// caption, its empty lists and a disabled Command35.
TEST(PieceDialogDesign, PresetPieceWindow) {
  test::TempFolder folder;
  Driver d{folder.path()};
  ui::Form& f = d.program().form("Form5");
  d.program().show(f);
  EXPECT_EQ(f.caption(), "잃어버린 영린족 보패 1번");
  EXPECT_EQ(d.place("Form5"), (ui::Rect{6975, 6105, 3480, 4125}));
  EXPECT_EQ(f.border(), ui::Border::FixedToolWindow);
  EXPECT_FALSE(f.controlBox());
  EXPECT_EQ(f.owner(), nullptr);

  // Frame4 holds both option frames and the button row; the main frame has one list and one word,
  // while the extra frame pairs Option1 to Option3 with Label34 to Label36 and List2 to List4 by
  // matching top positions of 360, 840 and 1320 and list tops of 240, 720 and 1200.
  expectDesign(d, "Form5",
               {
                   {"Frame4", "", {0, 0, 3495, 4455}, "", true},
                   {"Frame5", "Frame4", {120, 240, 3135, 975}, "주 옵션", true},
                   {"Label33", "Frame5", {120, 360, 975, 375}, "명중", true},
                   {"List1", "Frame5", {1320, 240, 1575, 645}, "", true},
                   {"Frame6", "Frame4", {120, 1440, 3135, 1815}, "부가 옵션", true},
                   {"Option1", "Frame6", {120, 360, 255, 195}, "Option1", true},
                   {"Option2", "Frame6", {120, 840, 255, 255}, "Option2", true},
                   {"Option3", "Frame6", {120, 1320, 255, 255}, "Option3", true},
                   {"Label34", "Frame6", {480, 360, 615, 375}, "막기", true},
                   {"Label35", "Frame6", {480, 840, 615, 375}, "치명", true},
                   {"Label36", "Frame6", {480, 1320, 615, 375}, "회피", true},
                   {"List2", "Frame6", {1320, 240, 1575, 450}, "", true},
                   {"List3", "Frame6", {1320, 720, 1575, 450}, "", true},
                   {"List4", "Frame6", {1320, 1200, 1575, 450}, "", true},
                   {"Command35", "Frame4", {240, 3360, 1335, 495}, "확인", false},
                   {"Command36", "Frame4", {1800, 3360, 1335, 495}, "취소", true},
               });
  // Frame4 has no border, and the stat words are transparent, so they draw over the frames'
  // background.
  EXPECT_FALSE(d.control("Form5", "Frame4")->border());
  EXPECT_EQ(d.control("Form5", "Label33")->alignment(), ui::Align::Center);
  for (const char* label : {"Label33", "Label34", "Label35", "Label36"})
    EXPECT_TRUE(d.control("Form5", label)->transparent()) << label;
  // No option button is set and every list is empty until a board button fills the dialog.
  for (const char* option : {"Option1", "Option2", "Option3"}) EXPECT_FALSE(d.control("Form5", option)->value());
  for (const char* list : {"List1", "List2", "List3", "List4"}) EXPECT_TRUE(d.items("Form5", list).empty());
  // Timer1 runs from the start every 10 units; the dialog tests advance the clock by 10 or 20
  // after each choice so that the timer can update Command35.
  const ui::Control* timer = d.control("Form5", "Timer1");
  EXPECT_EQ(timer->interval(), 10);
  EXPECT_TRUE(timer->timerEnabled());
}

// Form19 uses text boxes Text1 and Text2 instead of lists, has no option buttons, stays out of the
// taskbar, and sets its frames at 855 high with its button row at 2400 rather than 3360.
TEST(PieceDialogDesign, FixedPieceWindow) {
  test::TempFolder folder;
  Driver d{folder.path()};
  ui::Form& f = d.program().form("Form19");
  d.program().show(f);
  EXPECT_EQ(f.caption(), "대영웅 대수월 보패 1번");
  EXPECT_EQ(d.place("Form19"), (ui::Rect{6930, 6750, 3435, 3135}));
  EXPECT_EQ(f.border(), ui::Border::FixedToolWindow);
  EXPECT_FALSE(f.controlBox());
  EXPECT_FALSE(f.showInTaskbar());
  EXPECT_EQ(f.owner(), nullptr);

  // Frame4 keeps the same rectangle as in Form5, though the Form19 window is shorter.
  expectDesign(d, "Form19",
               {
                   {"Frame4", "", {0, 0, 3495, 4455}, "", true},
                   {"Frame5", "Frame4", {120, 240, 3135, 855}, "주 옵션", true},
                   {"Label33", "Frame5", {120, 360, 975, 375}, "명중", true},
                   {"Text1", "Frame5", {1320, 360, 1455, 285}, "", true},
                   {"Frame6", "Frame4", {120, 1320, 3135, 855}, "부가 옵션", true},
                   {"Label34", "Frame6", {480, 360, 615, 375}, "막기", true},
                   {"Text2", "Frame6", {1320, 360, 1455, 285}, "", true},
                   {"Command35", "Frame4", {240, 2400, 1335, 495}, "확인", false},
                   {"Command36", "Frame4", {1800, 2400, 1335, 495}, "취소", true},
               });
  EXPECT_FALSE(d.control("Form19", "Frame4")->border());
  EXPECT_EQ(d.control("Form19", "Label33")->alignment(), ui::Align::Center);
  for (const char* label : {"Label33", "Label34"}) EXPECT_TRUE(d.control("Form19", label)->transparent()) << label;
}

}  // namespace
}  // namespace tavrinel
