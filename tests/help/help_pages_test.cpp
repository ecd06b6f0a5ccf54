/*
 * Checks the four help windows opened from the Form7 menu. Each is a picture book whose pages turn
 * with "<" (Command1) and ">" (Command2), and whose current page lives in a 16-bit variable of
 * state::Module1. kWindows describes every window once. Each test walks it through the fixture's
 * open(), page() and expectPage() helpers, which find everything by window and control name.
 * open() presses the window's menu button on Form7, loading Form7 first only when it is missing.
 * expectPage() checks that the variable, the number label, the title and the image all agree on
 * one page.
 */
#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "help/help_fixture.h"
#include "ui/form.h"

namespace tavrinel {
namespace {

using test::HelpTest;

// The title expected on Label2 and the picture path expected on Image1 for one page.
struct Page {
  const char* title;
  const char* picture;
};

// One help window: its form name, the Form7 button that opens it, the state::Module1 member that
// counts its page from 1, and its pages in order.
struct Window {
  const char* name;
  const char* menuButton;
  // A pointer to a 16-bit member of state::Module1, so that one helper can read any window's page
  // variable through .*.
  std::int16_t state::Module1::*page;
  std::vector<Page> pages;
};

// The order matters: the designs table in the first test is matched to this by index, and tests
// take the item help as element 0 and the skill help as element 3.
const std::vector<Window> kWindows = {
    {"Form9",
     "Command1",
     &state::Module1::ItemHelpPage,
     {{"내 정보창(1/6)", "\\image\\도움말1.jpg"},
      {"무기 선택창(2/6)", "\\image\\도움말2.jpg"},
      {"4대 던전 무기 착용창(3/6)", "\\image\\도움말3.jpg"},
      {"바다뱀 던전 무기 착용창(4/6)", "\\image\\도움말4.jpg"},
      {"기타 무기 착용창(5/6)", "\\image\\도움말5.jpg"},
      {"장신구 착용창(6/6)", "\\image\\도움말6.jpg"}}},
    {"Form11",
     "Command4",
     &state::Module1::PieceHelpPage,
     {{"아이템창(1/3)", "\\image\\도움말7.jpg"},
      {"보패 옵션 선택창(2/3)", "\\image\\도움말8.jpg"},
      {"보패 셋트 효과 확인법(3/3)", "\\image\\도움말9.jpg"}}},
    {"Form15",
     "Command5",
     &state::Module1::SynthHelpPage,
     {{"보패 합성창(1/2)", "\\image\\도움말10.jpg"}, {"무기 선택창(2/2)", "\\image\\도움말11.jpg"}}},
    {"Form17",
     "Command6",
     &state::Module1::SkillHelpPage,
     {{"스킬 적용창(1/2)", "\\image\\도움말12.jpg"}, {"스킬 적용 전후(2/2)", "\\image\\도움말13.jpg"}}},
};

class HelpPages : public HelpTest {
 protected:
  // Form7 is loaded through openMenu() only when it is missing. Calling openMenu() again while
  // Form7 stands also turns an open item help back to its first page, as a test below shows, which
  // would upset the page under test.
  void open(const Window& w) {
    if (!d.loaded("Form7")) openMenu();
    d.click("Form7", w.menuButton);
  }
  // Reads the live variable through the member pointer, so the value seen is the one left by the
  // last click.
  std::int16_t page(const Window& w) { return d.state().*w.page; }
  // The window shows page `n` (counted from 1) and its variable holds it.
  // Makes the window, from now on, with a picture of its own before its load step, as a design
  // may give it one.
  template <class T>
  void giveDesignPicture(const char* picture) {
    // The lambda keeps only the pointer, so the picture string must outlive every later creation;
    // the test passes a constexpr literal.
    d.program().registerForm(T::kName, [picture](ui::Program& program) {
      auto window = std::make_unique<T>(program);
      window->loadPicture(picture);
      return window;
    });
  }

  // n counts from 1, so page n's title and picture sit at pages[n - 1]; for example, page 2 of
  // Form15 expects "무기 선택창(2/2)" and "\\image\\도움말11.jpg".
  void expectPage(const Window& w, int n) {
    SCOPED_TRACE("page " + std::to_string(n));
    EXPECT_EQ(page(w), n);
    EXPECT_EQ(d.caption(w.name, "Label1"), std::to_string(n));
    EXPECT_EQ(d.caption(w.name, "Label2"), w.pages[n - 1].title);
    EXPECT_EQ(d.picture(w.name, "Image1"), w.pages[n - 1].picture);
  }
};

// Every window opens as designed: its place, a fixed tool-window border, no control box or taskbar
// entry, and fixed places for its labels, image and buttons.
TEST_F(HelpPages, EachWindowStandsAsItsDesignHasIt) {
  struct Design {
    ui::Rect place;
    const char* caption;
    const char* title;
    int titleWidth;
    int imageWidth, imageHeight;
    ui::Rect prev, next, close, number;
  };
  // One design per window, in kWindows order; the skill help's design title carries no page count,
  // which a later test explains.
  const Design designs[] = {
      {{9720, 6045, 4035, 4320},
       "아이템 착용법",
       "내 정보창(1/6)",
       3735,
       3810,
       3075,
       {1320, 3600, 375, 615},
       {2280, 3600, 375, 615},
       {3000, 3600, 735, 615},
       {1800, 3770, 375, 375}},
      {{9645, 5895, 6330, 4440},
       "보패 착용법",
       "아이템창(1/3)",
       6120,
       6120,
       3075,
       {2520, 3720, 375, 615},
       {3480, 3720, 375, 615},
       {5400, 3720, 735, 615},
       {3000, 3885, 375, 375}},
      {{9795, 4305, 5430, 8025},
       "보패 합성법",
       "보패 합성창(1/2)",
       5175,
       5235,
       6735,
       {1800, 7320, 375, 615},
       {2920, 7320, 375, 615},
       {4440, 7320, 735, 615},
       {2350, 7485, 375, 375}},
      {{9855, 5820, 3630, 4815},
       "스킬 적용법",
       "스킬 적용창",
       3375,
       3375,
       3375,
       {960, 4080, 375, 615},
       {1920, 4080, 375, 615},
       {2760, 4080, 735, 615},
       {1440, 4245, 375, 375}},
  };
  for (std::size_t i = 0; i < kWindows.size(); ++i) {
    const Window& w = kWindows[i];
    const Design& design = designs[i];
    SCOPED_TRACE(w.name);
    // Windows are opened one after another from the same menu; every check names the window it
    // reads.
    open(w);
    ASSERT_TRUE(d.visible(w.name));
    EXPECT_EQ(d.caption(w.name), design.caption);
    EXPECT_EQ(d.place(w.name), design.place);
    const ui::Form& form = d.program().form(w.name);
    EXPECT_EQ(form.border(), ui::Border::FixedToolWindow);
    EXPECT_FALSE(form.controlBox());
    EXPECT_FALSE(form.showInTaskbar());
    EXPECT_EQ(d.caption(w.name, "Label1"), "1");
    EXPECT_EQ(d.place(w.name, "Label1"), design.number);
    EXPECT_EQ(d.control(w.name, "Label1")->alignment(), ui::Align::Center);
    EXPECT_FALSE(d.control(w.name, "Label1")->border());
    EXPECT_EQ(d.caption(w.name, "Label2"), design.title);
    // Only the title width differs between windows; its origin at 120, 120 and its height of 255
    // are shared.
    EXPECT_EQ(d.place(w.name, "Label2"), (ui::Rect{120, 120, design.titleWidth, 255}));
    EXPECT_TRUE(d.control(w.name, "Label2")->border());
    EXPECT_EQ(d.control(w.name, "Label2")->alignment(), ui::Align::Left);
    // No picture files lie beside the program: the image keeps its design size.
    EXPECT_EQ(d.place(w.name, "Image1"), (ui::Rect{120, 480, design.imageWidth, design.imageHeight}));
    EXPECT_TRUE(d.control(w.name, "Image1")->border());
    EXPECT_FALSE(d.control(w.name, "Image1")->stretch());
    // The first page's picture path is set even though no file lies behind it.
    EXPECT_EQ(d.picture(w.name, "Image1"), w.pages[0].picture);
    EXPECT_EQ(d.caption(w.name, "Command1"), "<");
    EXPECT_EQ(d.place(w.name, "Command1"), design.prev);
    EXPECT_EQ(d.caption(w.name, "Command2"), ">");
    EXPECT_EQ(d.place(w.name, "Command2"), design.next);
    EXPECT_EQ(d.caption(w.name, "Command3"), "닫기");
    EXPECT_EQ(d.place(w.name, "Command3"), design.close);
  }
}

TEST_F(HelpPages, NextTurnsForwardAndWrapsToTheFirstPage) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    open(w);
    const int pages = static_cast<int>(w.pages.size());
    // For Form9's six pages this clicks five times to reach page 6; the click after the loop wraps
    // to page 1.
    for (int n = 2; n <= pages; ++n) {
      d.click(w.name, "Command2");
      expectPage(w, n);
    }
    d.click(w.name, "Command2");
    expectPage(w, 1);
  }
}

TEST_F(HelpPages, PreviousTurnsBackAndWrapsToTheLastPage) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    open(w);
    const int pages = static_cast<int>(w.pages.size());
    // The first click from page 1 wraps to the last page (6 for Form9), and each further click
    // steps down until page 1.
    for (int n = pages; n >= 1; --n) {
      d.click(w.name, "Command1");
      expectPage(w, n);
    }
  }
}

// The skill help opens with a title that lacks its "(1/2)" count; only turning away and back
// rewrites the title in its counted form.
TEST_F(HelpPages, TheSkillHelpsFirstPageGetsItsCountOnceTurnedTo) {
  const Window& skill = kWindows[3];
  open(skill);
  EXPECT_EQ(d.caption("Form17", "Label2"), "스킬 적용창");
  d.click("Form17", "Command2");
  d.click("Form17", "Command1");
  expectPage(skill, 1);
  EXPECT_EQ(d.caption("Form17", "Label2"), "스킬 적용창(1/2)");
}

TEST_F(HelpPages, CloseStartsTheWindowAgainOnItsFirstPage) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    open(w);
    d.click(w.name, "Command1");  // the last page
    d.click(w.name, "Command3");
    EXPECT_FALSE(d.loaded(w.name));
    // Closing resets the page variable to 1 by itself, before any new opening.
    EXPECT_EQ(page(w), 1);
    EXPECT_TRUE(d.visible("Form7"));
    open(w);
    EXPECT_EQ(d.caption(w.name, "Label1"), "1");
    d.click(w.name, "Command2");
    expectPage(w, 2);
  }
}

TEST_F(HelpPages, AWindowClosedByAnotherMenuButtonOpensAgainOnItsFirstPage) {
  const Window& item = kWindows[0];
  open(item);
  // Three clicks from page 1 land on page 4.
  for (int i = 0; i < 3; ++i) d.click("Form9", "Command2");
  ASSERT_EQ(page(item), 4);
  // Command4 is the piece help's menu button; pressing it unloads the item help.
  d.click("Form7", "Command4");
  EXPECT_FALSE(d.loaded("Form9"));
  open(item);
  expectPage(item, 1);
  EXPECT_EQ(d.caption("Form9", "Label2"), "내 정보창(1/6)");
}

// The page shown and the page variable never disagree: setting the variable to 1 while the window
// is open turns the window to its first page.
TEST_F(HelpPages, TheMenuButtonOfAnOpenWindowTurnsItToTheFirstPage) {
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    open(w);
    // Kept so the check below can show that the menu button reuses the window instead of making a
    // new one.
    const ui::Form* window = d.program().loadedForm(w.name);
    d.click(w.name, "Command1");  // the last page
    open(w);
    EXPECT_EQ(d.program().loadedForm(w.name), window);
    expectPage(w, 1);
    d.click(w.name, "Command2");
    expectPage(w, 2);
  }
}

TEST_F(HelpPages, TheHelpSpotTurnsAnOpenItemHelpToTheFirstPage) {
  const Window& item = kWindows[0];
  open(item);
  for (int i = 0; i < 3; ++i) d.click("Form9", "Command2");
  ASSERT_EQ(d.caption("Form9", "Label1"), "4");
  // Calling openMenu() again with the item help open turns only that window back to page 1; the
  // piece help below stays on page 2.
  openMenu();
  expectPage(item, 1);
  d.click("Form9", "Command2");
  expectPage(item, 2);
  // The other windows keep their pages.
  const Window& piece = kWindows[1];
  open(piece);
  d.click("Form11", "Command2");
  openMenu();
  expectPage(piece, 2);
}

TEST_F(HelpPages, AWindowAlreadyOnItsFirstPageIsLeftAsItStands) {
  const Window& skill = kWindows[3];
  open(skill);
  // The image's revision counter shows whether its picture was set again. Pressing the menu button
  // of a window already on page 1 must neither touch it nor add the page count to the title.
  const std::uint64_t revision = d.control("Form17", "Image1")->revision();
  open(skill);
  EXPECT_EQ(d.caption("Form17", "Label2"), "스킬 적용창");
  EXPECT_EQ(d.control("Form17", "Image1")->revision(), revision);
}

TEST_F(HelpPages, AnImageTakesItsPicturesSizeWithTheBorder) {
  // Each place is width × 15 + 60 by height × 15 + 60: 250 × 201 gives 3810 × 3075, the item
  // help's design size, and 300 × 120 gives 4560 × 1860. 도움말3.jpg is never written and 도움말4.jpg
  // holds no JPEG.
  folder.write("image/도움말1.jpg", jpegHead(250, 201));
  folder.write("image/도움말2.jpg", jpegHead(300, 120));
  folder.write("image/도움말4.jpg", "not a picture");
  const Window& item = kWindows[0];
  open(item);
  EXPECT_EQ(d.place("Form9", "Image1"), (ui::Rect{120, 480, 250 * 15 + 60, 201 * 15 + 60}));
  d.click("Form9", "Command2");
  EXPECT_EQ(d.place("Form9", "Image1"), (ui::Rect{120, 480, 300 * 15 + 60, 120 * 15 + 60}));
  // A page whose picture is missing or unreadable is still turned to; the image keeps its size.
  d.click("Form9", "Command2");
  expectPage(item, 3);
  d.click("Form9", "Command2");
  expectPage(item, 4);
  EXPECT_EQ(d.place("Form9", "Image1"), (ui::Rect{120, 480, 300 * 15 + 60, 120 * 15 + 60}));
  // A missing or bad picture raises no message.
  EXPECT_TRUE(d.messages().empty());
}

// The synthesis help's load step clears the window's own picture each time the window is made;
// the page picture stays. The other windows have no load step.
TEST_F(HelpPages, TheSynthesisHelpClearsItsOwnPictureWhenMade) {
  constexpr const char* kDesignPicture = "\\image\\design.jpg";
  // All four windows get the same design picture, so the one that clears it stands out.
  giveDesignPicture<help::Form9>(kDesignPicture);
  giveDesignPicture<help::Form11>(kDesignPicture);
  giveDesignPicture<help::Form15>(kDesignPicture);
  giveDesignPicture<help::Form17>(kDesignPicture);
  for (const Window& w : kWindows) {
    SCOPED_TRACE(w.name);
    // Form15 is the only window expected to clear its own picture.
    const std::string expected = std::string(w.name) == "Form15" ? "" : kDesignPicture;
    // Two openings with a close in between show that the clearing runs on every creation, not just
    // the first.
    for (int opening = 0; opening < 2; ++opening) {
      open(w);
      const ui::Form* window = d.program().loadedForm(w.name);
      ASSERT_NE(window, nullptr);
      EXPECT_EQ(window->picture(), expected);
      EXPECT_EQ(d.picture(w.name, "Image1"), w.pages[0].picture);
      d.click(w.name, "Command3");  // 닫기: the next opening makes the window afresh
      EXPECT_FALSE(d.loaded(w.name));
    }
  }
}

TEST_F(HelpPages, APageVariableOutOfRangeCountsAsTheFirstPage) {
  const Window& item = kWindows[0];
  // Each bad value is set just before a click, so both directions start from it. Next gives 2 and
  // previous gives 6, as if the window stood on page 1; 32767 is the largest int16_t.
  for (std::int16_t bad : {std::int16_t{0}, std::int16_t{7}, std::int16_t{-3}, std::int16_t{32767}}) {
    SCOPED_TRACE(bad);
    // Between rounds open() also puts the variable back to 1, since the menu button turns an open
    // window to its first page.
    open(item);
    d.state().ItemHelpPage = bad;
    d.click("Form9", "Command2");
    expectPage(item, 2);
    d.state().ItemHelpPage = bad;
    d.click("Form9", "Command1");
    expectPage(item, 6);
  }
}

}  // namespace
}  // namespace tavrinel
