/*
 * Tests cover the set tooltip on Form1: the Picture1 panel with its Label67 caption, shown when
 * the pointer enters one of the three set icons. The caption lists every worn preset set in walk
 * order, each with its tier lines, and the panel is sized to fit the pair of sets shown. Filling
 * happens once per entry, guarded by SetHoverFlag, and only crossing the bare background clears
 * that flag and hides the panel. Every test wears sets first, advances time so the counts reach
 * the state, then crosses the background and hovers.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "sheet/form1.h"
#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

// A spot of the main window's background where no control lies.
constexpr double kBareX = 100;
constexpr double kBareY = 1000;

class SetTooltipTest : public ::testing::Test {
 protected:
  // Writes one counter and advances 100 ms so that the set state is updated before any hover reads
  // it.
  void wear(int counter, int count) {
    d.state().SetPieceCount[counter] = static_cast<std::int16_t>(count);
    d.advance(100);
  }
  // Moves with no button pressed to point 100, 100 inside the given icon, which defaults to
  // Image11.
  void hover(const char* icon = "Image11") { d.mouseMove("Form1", icon, 0, 100, 100); }
  // An empty control name sends the move to the form itself, at the bare spot defined above.
  void crossBackground() { d.mouseMove("Form1", "", 0, kBareX, kBareY); }
  bool shown() { return d.visible("Form1", "Picture1"); }
  std::string text() { return d.caption("Form1", "Label67"); }

  test::TempFolder folder;
  Driver d{folder.path()};
};

// The title comes last as an argument but is placed first, after five spaces. Each line in rest
// follows on a CRLF with six spaces, so lines({"a"}, "T") yields "     T\r\n      a".
std::string lines(std::initializer_list<const char*> rest, const char* first) {
  std::string out = std::string(5, ' ') + first;
  for (const char* line : rest) out += "\r\n" + std::string(6, ' ') + line;
  return out;
}

TEST_F(SetTooltipTest, TextsOfOneAndTwoSets) {
  struct Case {
    const char* name;
    std::array<int, state::kSetCounters> counts;
    std::string expected;
  };
  // Counter 2 never appears in the text. Counter 3 at eight pieces reads like any other count.
  // When the sea serpent set follows another set, its evasion line has a space before 152 that it
  // lacks when it comes first.
  const Case cases[] = {
      {"lost alone",
       {3, 0, 0, 0, 0, 0, 0, 0},
       lines({"3세트 효과 : 명중 39 증가", "5세트 효과 : 회피119 증가", "8세트 효과 : 관통 167 증가, 막기 71 증가"},
             "잃어버린 영린족 보패")},
      {"hongdon then queen",
       {0, 0, 0, 0, 3, 0, 5, 0},
       lines({"3세트 효과 : 치명 31 증가", "5세트 효과 : 생명 950 증가", "8세트 효과 : 명중 134 증가, 막기 57 증가",
              "여왕 치명보패", "3세트 효과 : 회피 31 증가", "5세트 효과 : 명중 95 증가",
              "8세트 효과 : 방어 134 증가, 막기 57 증가"},
             "홍돈 방어보패")},
      {"sea serpent first",
       {0, 3, 0, 0, 0, 0, 0, 0},
       lines({"3세트 효과 : 맹독아귀 울부짖기 저항", "3세트 효과 : 명중 50 증가", "5세트 효과 : 회피152 증가",
              "8세트 효과 : 관통 213 증가, 막기 91 증가"},
             "바다뱀 보패")},
      {"sea serpent second",
       {3, 5, 0, 0, 0, 0, 0, 0},
       lines({"3세트 효과 : 명중 39 증가", "5세트 효과 : 회피119 증가", "8세트 효과 : 관통 167 증가, 막기 71 증가",
              "바다뱀 보패", "3세트 효과 : 맹독아귀 울부짖기 저항", "3세트 효과 : 명중 50 증가",
              "5세트 효과 : 회피 152 증가", "8세트 효과 : 관통 213 증가, 막기 91 증가"},
             "잃어버린 영린족 보패")},
      {"great hero at eight, written as at three",
       {0, 0, 0, 8, 0, 0, 0, 0},
       lines({"3세트 효과 : 명중 39 증가", "5세트 효과 : 치명타방어 119 증가",
              "8세트 효과 : 최대생명력 1670 증가, 방어 71 증가"},
             "대수월 대영웅 보패")},
      {"custom set never shown",
       {0, 0, 3, 0, 5, 0, 0, 0},
       lines({"3세트 효과 : 치명 31 증가", "5세트 효과 : 생명 950 증가", "8세트 효과 : 명중 134 증가, 막기 57 증가"},
             "홍돈 방어보패")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int counter = 0; counter < state::kSetCounters; ++counter)
      d.state().SetPieceCount[counter] = static_cast<std::int16_t>(c.counts[counter]);
    d.advance(100);
    // Crossing the background before each hover clears the flag. Without it, the panel would keep
    // the previous case's text.
    crossBackground();
    hover();
    EXPECT_TRUE(shown());
    EXPECT_EQ(text(), c.expected);
    EXPECT_EQ(d.control("Form1", "Label67")->alignment(), ui::Align::Left);
  }
}

TEST_F(SetTooltipTest, PanelSizeOfEveryPair) {
  struct Case {
    int first;
    int second;  // -1: shown alone
    int height;
    int width;
    int lines;
  };
  // Heights follow line count in this table: 4 lines give 930, 8 give 1730, 9 give 1880 and 10
  // give 2150, while 5 lines give either 1050 or 1120. The label is sized the same as the box.
  const Case cases[] = {
      {0, 1, 1880, 3650, 9},  {0, 3, 1730, 4200, 8}, {0, 4, 1730, 3650, 8}, {0, 5, 1730, 3650, 8},
      {0, 6, 1730, 3650, 8},  {0, 7, 1880, 3650, 9}, {0, -1, 930, 3600, 4}, {1, 3, 1880, 4200, 9},
      {1, 4, 1880, 3650, 9},  {1, 5, 1880, 3650, 9}, {1, 6, 1880, 3650, 9}, {1, 7, 2150, 3650, 10},
      {1, -1, 1050, 3600, 5}, {3, 4, 1730, 4200, 8}, {3, 5, 1730, 4200, 8}, {3, 6, 1730, 4200, 8},
      {3, 7, 1880, 3650, 9},  {3, -1, 930, 4200, 4}, {4, 5, 1730, 3650, 8}, {4, 6, 1730, 3650, 8},
      {4, 7, 1880, 3650, 9},  {4, -1, 930, 3600, 4}, {5, 6, 1730, 3650, 8}, {5, 7, 1880, 3650, 9},
      {5, -1, 930, 3600, 4},  {6, 7, 1880, 3600, 9}, {6, -1, 930, 3600, 4}, {7, -1, 1120, 3600, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + " with " + std::to_string(c.second));
    d.state().SetPieceCount = {};
    // The later set in walk order holds more pieces: the walk, not the count, decides the order.
    d.state().SetPieceCount[c.first] = 3;
    if (c.second >= 0) d.state().SetPieceCount[c.second] = 5;
    d.advance(100);
    crossBackground();
    hover();
    ASSERT_TRUE(shown());
    const ui::Rect box = d.place("Form1", "Picture1");
    const ui::Rect label = d.place("Form1", "Label67");
    EXPECT_EQ(box.height, c.height);
    EXPECT_EQ(box.width, c.width);
    EXPECT_EQ(label.height, c.height);
    EXPECT_EQ(label.width, c.width);
    const std::string t = text();
    int count = 1;
    // Starts at one and counts each CRLF separator, so n separators mean n + 1 lines.
    for (std::size_t at = t.find("\r\n"); at != std::string::npos; at = t.find("\r\n", at + 2)) ++count;
    EXPECT_EQ(count, c.lines);
  }
}

TEST_F(SetTooltipTest, FilledOncePerEntryAndKeptAsASnapshot) {
  wear(7, 3);
  hover("Image10");
  ASSERT_TRUE(shown());
  const std::string first = text();
  EXPECT_TRUE(d.state().SetHoverFlag);

  // Sets change while the pointer stays on the icons: the panel keeps its text.
  wear(0, 3);
  // The pointer has not crossed the background, so hovering another icon does not refill the
  // panel, even though counter 0 is now worn too.
  hover("Image12");
  EXPECT_EQ(text(), first);

  // After the background, the same hover fills it anew, from any of the three icons.
  for (const char* icon : {"Image10", "Image11", "Image12"}) {
    SCOPED_TRACE(icon);
    crossBackground();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(d.state().SetHoverFlag);
    hover(icon);
    EXPECT_TRUE(shown());
    // With counters 0 and 7 worn, the refilled panel has the height of that pair, 1880, and
    // counter 0's title comes first.
    EXPECT_EQ(d.place("Form1", "Picture1").height, 1880);
    EXPECT_EQ(text().substr(0, 5 + std::string("잃어버린 영린족 보패").size()),
              std::string(5, ' ') + "잃어버린 영린족 보패");
  }
}

TEST_F(SetTooltipTest, HoverWithNoSetStillWaitsForTheBackground) {
  // Only the custom set is worn: it is never shown, so nothing qualifies.
  wear(2, 3);
  hover();
  EXPECT_FALSE(shown());
  // The flag is set even though nothing was shown, which is why the next hover after wearing
  // counter 4 still stays hidden.
  EXPECT_TRUE(d.state().SetHoverFlag);

  wear(4, 3);
  hover();
  EXPECT_FALSE(shown());

  crossBackground();
  hover();
  EXPECT_TRUE(shown());
}

TEST_F(SetTooltipTest, HidingOverThePanelKeepsTheFlag) {
  wear(5, 3);
  hover();
  ASSERT_TRUE(shown());
  // Moving onto the panel itself hides it but leaves SetHoverFlag set, so hovering again shows
  // nothing until the background is crossed. The same holds for Label67 below.
  d.mouseMove("Form1", "Picture1", 0, 10, 10);
  EXPECT_FALSE(shown());
  EXPECT_TRUE(d.state().SetHoverFlag);
  hover();
  EXPECT_FALSE(shown());

  crossBackground();
  hover();
  ASSERT_TRUE(shown());
  d.mouseMove("Form1", "Label67", 0, 10, 10);
  EXPECT_FALSE(shown());
  hover();
  EXPECT_FALSE(shown());
}

TEST_F(SetTooltipTest, PanelStandsAtOnePlaceInsideTheWindowWhereverItStands) {
  wear(4, 3);
  auto& form = d.program().form<sheet::Form1>();
  // The form is placed at the origin, at an ordinary spot and at a negative left. The panel's
  // place inside the form must not change in any of these positions.
  const std::array<std::array<int, 2>, 3> places{{{0, 0}, {2340, 2085}, {-3000, 15000}}};
  for (const auto& [left, top] : places) {
    SCOPED_TRACE(std::to_string(left) + ", " + std::to_string(top));
    d.program().formMoved(form, left, top);
    crossBackground();
    hover();
    ASSERT_TRUE(shown());
    const ui::Rect box = d.place("Form1", "Picture1");
    EXPECT_EQ(box.left, 1100);
    EXPECT_EQ(box.top, 2400);
    // Inside the client area, clear of the icons it describes.
    EXPECT_LE(box.left + box.width, form.clientWidth());
    EXPECT_LE(box.top + box.height, form.Image10.top());
  }

  // Dragged by the top strip, too.
  const ui::Rect before = d.place("Form1");
  // Pressing button 1 on Label52 and moving with it held drags the form, which the place
  // comparison confirms before the panel is checked again.
  d.mouseDown("Form1", "Label52", 1, 3000, 200);
  d.mouseMove("Form1", "Label52", 1, 3600, 500);
  ASSERT_NE(d.place("Form1"), before);
  crossBackground();
  hover();
  EXPECT_EQ(d.place("Form1", "Picture1").left, 1100);
  EXPECT_EQ(d.place("Form1", "Picture1").top, 2400);
}

}  // namespace
}  // namespace tavrinel
