/*
 * Runs every hover row of the accessory dialog through the same fixture and checks what the
 * hovered picture does to its panel and label. Each row picks a job, opens the slot's dialog,
 * clears the hover flags by moving over the background, and seeds the panel and label with marker
 * values. It then hovers the picture and compares visibility, text, alignment, size, place and the
 * ten-entry hover flag array with the row. The other two tests show that a panel is refilled only
 * when its picture's flag was cleared first. They also show that panels follow Frame4's current
 * place and never touch the main window's panel or board flags.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "accessories/accessory_fixture.h"

namespace tavrinel {
namespace {

using test::AccessoryTest;
using test::JobIndex;

using AccessoryHover = AccessoryTest;

// The hover flag of each picture 1 .. 10.
constexpr std::array<int, 10> kFlagOf{0, 1, 2, 5, 4, 3, 8, 6, 9, 7};

// One hover row. image is the picture number 1..10, and image - 1 indexes kFlagOf; for example,
// picture 4 expects hover flag 5 alone set. width is checked on panel and label even when text is
// empty.
struct HoverCase {
  int slot;
  std::optional<JobIndex> job;
  int image;
  const char* panel;
  const char* label;
  int width;
  std::optional<ui::Rect> place;  // the panel's place and height; none: left where it was
  const char* text;               // "" when the panel is not shown
};

// clang-format off
const HoverCase kHovers[] = {
    {0, {}, 1, "Picture1", "Label67", 2200, ui::Rect{1120, 190, 2200, 900}, "낙원대성 해골 귀걸이\r\n공격력5\r\n치명타 피해량 10.8%\r\n생명력 589 증가"},
    {3, {}, 1, "Picture1", "Label67", 2200, ui::Rect{1120, 180, 2200, 900}, "청풍녹풍 해골 반지\r\n공격력4\r\n치명타 피해량 13.2%\r\n생명력 589 증가"},
    {4, JobIndex::Blade, 1, "Picture1", "Label67", 2200, ui::Rect{1020, 360, 2200, 550}, "핏빛 상어항 해골 목걸이\r\n클릭해서 옵션 선택"},
    {4, JobIndex::Fist, 1, "Picture1", "Label67", 2200, ui::Rect{1020, 360, 2200, 550}, "통찰의 목걸이\r\n공격력 20 증가"},
    {4, JobIndex::Force, 1, "Picture1", "Label67", 2200, ui::Rect{1020, 360, 2200, 550}, "불꽃의 목걸이\r\n치명타 피해량 20% 증가"},
    {4, JobIndex::Assassin, 1, "Picture1", "Label67", 2200, ui::Rect{1020, 360, 2200, 550}, "화약의 목걸이\r\n치명타 피해량 20% 증가"},
    {4, JobIndex::Axe, 1, "Picture1", "Label67", 2200, ui::Rect{1020, 360, 2200, 550}, "변심의 목걸이\r\n생명력 3000 증가"},
    {4, JobIndex::Summoner, 1, "Picture1", "Label67", 2200, ui::Rect{1020, 360, 2200, 550}, "승리의 목걸이\r\n생명력 3000 증가"},
    {4, {}, 1, "Picture1", "Label67", 2200, ui::Rect{1020, 480, 2200, 350}, "직업을 선택해주세요."},
    {1, {}, 2, "Picture1", "Label67", 2500, ui::Rect{2060, 120, 2500, 1100}, "수월평원 대영웅 귀걸이\r\n공격력4\r\n관통 72 증가\r\n치명 59 증가\r\n생명력 589 증가"},
    {2, {}, 2, "Picture1", "Label67", 2500, ui::Rect{2060, 160, 2500, 900}, "수월평원 대영웅 반지\r\n공격력4\r\n치명 72 증가\r\n추가피해 4"},
    {4, JobIndex::Force, 2, "Picture1", "Label67", 2500, ui::Rect{1860, 360, 2500, 550}, "관통의 목걸이\r\n공격력 20 증가"},
    {4, JobIndex::Fist, 2, "Picture1", "Label67", 2500, ui::Rect{1860, 360, 2500, 550}, "핏빛 상어항 해골 목걸이\r\n클릭해서 옵션 선택"},
    {4, JobIndex::Axe, 2, "Picture1", "Label67", 2500, ui::Rect{1860, 360, 2500, 550}, "핏빛 상어항 해골 목걸이\r\n클릭해서 옵션 선택"},
    {4, JobIndex::Assassin, 2, "Picture1", "Label67", 2500, ui::Rect{1860, 360, 2500, 550}, "핏빛 상어항 해골 목걸이\r\n클릭해서 옵션 선택"},
    {4, JobIndex::Summoner, 2, "Picture1", "Label67", 2500, ui::Rect{1860, 360, 2500, 550}, "핏빛 상어항 해골 목걸이\r\n클릭해서 옵션 선택"},
    {4, JobIndex::Blade, 2, "Picture1", "Label67", 2500, ui::Rect{1860, 360, 2500, 0}, ""},
    {4, {}, 2, "Picture1", "Label67", 2500, ui::Rect{1860, 360, 2500, 0}, ""},
    {0, {}, 3, "Picture1", "Label67", 1900, ui::Rect{20, 190, 1900, 900}, "바다뱀 해골 귀걸이\r\n공격력6\r\n치명타 피해량 12.6%\r\n치명 70 증가"},
    {2, {}, 3, "Picture1", "Label67", 1900, ui::Rect{20, 110, 1900, 1100}, "바다뱀 해골 반지\r\n공격력6\r\n치명타 피해량 12.6%\r\n치명 70 증가\r\n추가피해 5"},
    {4, JobIndex::Force, 3, "Picture1", "Label67", 1900, ui::Rect{20, 360, 1900, 550}, "파괴의 목걸이\r\n치명 350 증가"},
    {4, JobIndex::Summoner, 3, "Picture1", "Label67", 1900, ui::Rect{20, 360, 1900, 0}, ""},
    {1, {}, 8, "Picture1", "Label67", 2350, ui::Rect{370, 320, 2350, 550}, "핏빛 상어항 해골 귀걸이\r\n클릭해서 옵션 선택"},
    {3, {}, 8, "Picture1", "Label67", 2350, ui::Rect{370, 360, 2350, 550}, "핏빛 상어항 해골 반지\r\n클릭해서 옵션 선택"},
    {4, JobIndex::Force, 8, "Picture1", "Label67", 2350, ui::Rect{370, 360, 2350, 550}, "석양의 목걸이\r\n치명 170, 관통 170, 명중170"},
    {4, JobIndex::Blade, 8, "Picture1", "Label67", 2350, ui::Rect{370, 360, 2350, 0}, ""},
    {0, {}, 9, "Picture1", "Label67", 2200, {}, ""},
    {2, JobIndex::Force, 9, "Picture1", "Label67", 2200, {}, ""},
    {4, JobIndex::Force, 9, "Picture1", "Label67", 2200, ui::Rect{1320, 360, 2200, 550}, "핏빛 상어항 해골 목걸이\r\n클릭해서 옵션 선택"},
    {4, JobIndex::Assassin, 9, "Picture1", "Label67", 2200, ui::Rect{1320, 360, 2200, 0}, ""},
    {1, {}, 6, "Picture2", "Label14", 2200, ui::Rect{1130, 240, 2200, 750}, "낙원대성 수호 귀걸이\r\n공격력4\r\n생명력 589 증가"},
    {2, {}, 6, "Picture2", "Label14", 2200, ui::Rect{1080, 250, 2200, 750}, "홍돈 수호 반지\r\n방어 72\r\n생명력 589 증가"},
    {4, {}, 6, "Picture2", "Label14", 2200, ui::Rect{1080, 150, 2200, 1100}, "투전 목걸이\r\n공격력3\r\n치명타 피해량 13.2%\r\n추가피해 3\r\n막기39 증가"},
    {0, {}, 5, "Picture2", "Label14", 2500, ui::Rect{1880, 140, 2500, 1100}, "수월평원 대영웅 귀걸이\r\n공격력5\r\n치명타 피해량 10.8%\r\n방어59 증가\r\n생명력 719 증가"},
    {3, {}, 5, "Picture2", "Label14", 2500, ui::Rect{1880, 250, 2500, 750}, "수월평원 대영웅 반지\r\n방어 59\r\n생명력 719 증가"},
    {4, JobIndex::Axe, 5, "Picture2", "Label14", 2500, ui::Rect{1880, 250, 2500, 750}, "법기부대 목걸이\r\n공격력4\r\n치명타 피해량 12.1%"},
    {1, {}, 4, "Picture2", "Label14", 1920, ui::Rect{-20, 140, 1920, 900}, "바다뱀 수호 귀걸이\r\n공격력5\r\n방어85 증가\r\n생명력 696 증가"},
    {2, {}, 4, "Picture2", "Label14", 1920, ui::Rect{-20, 200, 1920, 900}, "바다뱀 수호 반지\r\n공격력5\r\n방어 85\r\n추가피해 5"},
    {4, {}, 4, "Picture2", "Label14", 1920, ui::Rect{-20, 250, 1920, 750}, "여왕 해골 목걸이\r\n공격력4\r\n치명타 피해량 13.2%"},
    {0, {}, 10, "Picture2", "Label14", 2500, ui::Rect{230, 340, 2500, 550}, "핏빛 상어항 수호 귀걸이\r\n클릭해서 옵션 선택"},
    {3, {}, 10, "Picture2", "Label14", 2500, ui::Rect{230, 300, 2500, 550}, "핏빛 상어항 수호 반지\r\n클릭해서 옵션 선택"},
    {4, JobIndex::Force, 10, "Picture2", "Label14", 2500, {}, ""},
    {2, {}, 7, "Picture3", "Label15", 2000, ui::Rect{1020, 500, 2000, 350}, "장군의 반지(5급)"},
    {4, {}, 7, "Picture3", "Label15", 2000, ui::Rect{1020, 500, 2000, 350}, "장군의 목걸이(4급)"},
};
// clang-format on

TEST_F(AccessoryHover, EachPictureShowsItsRowForTheSlotAndJob) {
  // Rows share one fixture, so the job, codes and dialog carry over from row to row; each row sets
  // its own job and opens its own slot to stay independent of the order.
  for (const HoverCase& c : kHovers) {
    const std::string image = "Image" + std::to_string(c.image);
    // The job prints as its enum number, or -1 for none; the Force row for slot 4 and picture 8
    // reads "4 Image8 job 4".
    SCOPED_TRACE(std::to_string(c.slot) + " " + image + " job " + std::to_string(c.job ? *c.job : -1));
    setJob(c.job);
    openSlot(c.slot);
    d.mouseMove("Form10", "", 0, 100, 50);  // the background clears every hover flag
    // A panel that a no-text row leaves alone keeps what it had.
    ui::Control& panel = *d.control("Form10", c.panel);
    ui::Control& label = *d.control("Form10", c.label);
    // These markers show which properties the hover wrote: width 3 and left alignment are
    // overwritten on every row, while caption "before", place and height 4 survive a row whose
    // text is empty.
    panel.setRect({-1, -2, 3, 4});
    label.setHeight(4);
    label.setCaption("before");
    label.setAlignment(ui::Align::Left);

    // Hovering only once after the background move matters, because a second hover on a picture
    // whose flag is still set does not refill the panel.
    d.mouseMove("Form10", image, 0, 10, 10);
    const bool shown = std::string(c.text) != "";
    EXPECT_EQ(panel.visible(), shown);
    EXPECT_EQ(label.caption(), shown ? c.text : "before");
    EXPECT_EQ(label.alignment(), ui::Align::Center);
    EXPECT_EQ(panel.width(), c.width);
    EXPECT_EQ(label.width(), c.width);
    // With no place, left and top must keep the markers -1 and -2. A hidden row with a place still
    // moves the panel but keeps height 4. For example, the Blade row for picture 2 expects left
    // 1860, top 360 and height 4, not 0.
    const ui::Rect want = c.place ? *c.place : ui::Rect{-1, -2, c.width, 4};
    EXPECT_EQ(panel.left(), want.left);
    EXPECT_EQ(panel.top(), want.top);
    EXPECT_EQ(panel.height(), shown ? want.height : 4);
    // The label's height follows the panel's in both cases, so a shown row gives both the row's
    // height and a hidden row leaves both at 4.
    EXPECT_EQ(label.height(), panel.height());
    // Every hover sets its own flag and clears the nine others, shown or not.
    for (std::size_t i = 0; i < 10; ++i)
      EXPECT_EQ(d.state().AccessoryHoverFlag[i], static_cast<int>(i) == kFlagOf[static_cast<std::size_t>(c.image - 1)])
          << i;
    // Command2 ends every row before the next row's setJob and openSlot.
    d.click("Form10", "Command2");
  }
}

// Once per entry: the panel is not rebuilt while the picture's flag stays set.
TEST_F(AccessoryHover, APanelIsFilledOncePerEntry) {
  // Slot 2 is the first ring, so Image1 gives the same ring text as the slot 3 row for picture 1
  // in kHovers.
  openSlot(2);
  d.mouseMove("Form10", "Image1", 0, 10, 10);
  ASSERT_TRUE(d.visible("Form10", "Picture1"));
  // A marker caption that survives the second hover proves the panel was not filled again while
  // Image1's flag stayed set.
  d.control("Form10", "Label67")->setCaption("changed");
  d.mouseMove("Form10", "Image1", 0, 20, 20);
  EXPECT_EQ(d.caption("Form10", "Label67"), "changed");

  // Onto the panel's label: hidden, and the picture does not bring it back...
  d.mouseMove("Form10", "Label67", 0, 10, 10);
  // Moving onto the label hides the panel without clearing Image1's flag, so the next hover on
  // Image1 still counts as the same entry and shows nothing.
  EXPECT_FALSE(d.visible("Form10", "Picture1"));
  d.mouseMove("Form10", "Image1", 0, 10, 10);
  EXPECT_FALSE(d.visible("Form10", "Picture1"));
  // ...until the mouse has crossed the frame's own area.
  d.mouseMove("Form10", "Frame3", 0, 10, 10);
  d.mouseMove("Form10", "Image1", 0, 10, 10);
  // The move over Frame3 cleared the flag, so this hover is a new entry and writes the row text
  // again over whatever the label held.
  EXPECT_TRUE(d.visible("Form10", "Picture1"));
  EXPECT_EQ(d.caption("Form10", "Label67"), "청풍녹풍 해골 반지\r\n공격력4\r\n치명타 피해량 13.2%\r\n생명력 589 증가");

  // Another picture's hover clears the flag too; a hover hides no other panel.
  d.mouseMove("Form10", "Image6", 0, 10, 10);
  // Image6 fills Picture2, a different panel; Picture1 stays visible because a hover only shows
  // its own panel.
  EXPECT_TRUE(d.visible("Form10", "Picture1"));
  EXPECT_TRUE(d.visible("Form10", "Picture2"));
  d.control("Form10", "Label67")->setCaption("changed");
  // Image6's hover cleared Image1's flag, so the marker caption is replaced by the ring text
  // again.
  d.mouseMove("Form10", "Image1", 0, 10, 10);
  EXPECT_EQ(d.caption("Form10", "Label67"), "청풍녹풍 해골 반지\r\n공격력4\r\n치명타 피해량 13.2%\r\n생명력 589 증가");
}

// For slot 0 and picture 5, the table's place is {1880, 140}, but with Frame4 moved the panel
// lands at {1000, 0}, so placement is computed from Frame4's place at hover time.
TEST_F(AccessoryHover, PanelsFollowTheFramesCurrentPlaceAndLeaveTheMainPanelAlone) {
  openSlot(0);
  d.control("Form10", "Frame4")->move(2000, 2500);
  d.control("Form1", "Picture1")->setVisible(true);
  // Entries 1..8 of the main window's board flags are set beforehand, so any clearing by the
  // dialog's hover would show in the loop below; entry 0 is neither set nor checked.
  for (int n = 1; n <= 8; ++n) d.state().BoardHoverFlag[n] = true;
  d.mouseMove("Form10", "Image5", 0, 10, 10);
  EXPECT_EQ(d.place("Form10", "Picture2"), (ui::Rect{1000, 0, 2500, 1100}));
  EXPECT_TRUE(d.visible("Form1", "Picture1"));
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(d.state().BoardHoverFlag[n]) << n;
}

}  // namespace
}  // namespace tavrinel
