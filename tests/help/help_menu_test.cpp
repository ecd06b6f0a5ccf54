/*
 * Tests the help menu that the main window's Label33 opens, driven through HelpTest's Driver on
 * design coordinates rather than a real window system. They check the menu's design place, border
 * and buttons, and that a second opening raises the same form. Each menu button opens one help
 * window or the about box and unloads the other four, resetting only the opened window's page.
 * They also cover the close button, an about box rebuilt from its design on each opening, and
 * hover panels put away by moving over a help window's bare surface.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "help/help_fixture.h"
#include "ui/form.h"

namespace tavrinel {
namespace {

using test::HelpTest;

// The five windows the menu's buttons open, so tests can check that none of them is loaded when it
// should not be.
constexpr std::array<const char*, 5> kMenuWindows{"Form8", "Form9", "Form11", "Form15", "Form17"};

// Maps each help window to its page counter in the shared state; Form8 has none and gets nullptr,
// which callers use to skip the page check.
std::int16_t* pageOf(state::Module1& s, std::string_view window) {
  if (window == "Form9") return &s.ItemHelpPage;
  if (window == "Form11") return &s.PieceHelpPage;
  if (window == "Form15") return &s.SynthHelpPage;
  if (window == "Form17") return &s.SkillHelpPage;
  return nullptr;
}

TEST_F(HelpTest, TheHelpSpotOpensTheMenuAtItsDesignPlace) {
  EXPECT_FALSE(d.loaded("Form7"));
  openMenu();
  ASSERT_TRUE(d.visible("Form7"));
  // Opening the menu itself starts the item help at page 1.
  EXPECT_EQ(d.state().ItemHelpPage, 1);
  EXPECT_EQ(d.caption("Form7"), "도움말");
  EXPECT_EQ(d.place("Form7"), (ui::Rect{7845, 6405, 1590, 3735}));
  const ui::Form& menu = d.program().form("Form7");
  EXPECT_EQ(menu.border(), ui::Border::FixedToolWindow);
  EXPECT_FALSE(menu.controlBox());
  EXPECT_FALSE(menu.showInTaskbar());
  EXPECT_EQ(menu.owner(), nullptr);

  struct Button {
    const char* name;
    int top;
    const char* caption;
  };
  // The tops step by 600 from 120 to 3120; every other edge of the button is the same.
  const Button buttons[] = {
      {"Command1", 120, "아이템 착용법"}, {"Command4", 720, "보패 착용법"}, {"Command5", 1320, "보패 합성법"},
      {"Command6", 1920, "스킬 적용법"},  {"Command2", 2520, "만든이"},     {"Command3", 3120, "닫기"},
  };
  for (const Button& b : buttons) {
    SCOPED_TRACE(b.name);
    EXPECT_EQ(d.caption("Form7", b.name), b.caption);
    EXPECT_EQ(d.place("Form7", b.name), (ui::Rect{120, b.top, 1335, 495}));
  }
  // Nothing else opens with it.
  for (const char* window : kMenuWindows) EXPECT_FALSE(d.loaded(window)) << window;
}

TEST_F(HelpTest, TheHelpSpotOnAnOpenMenuBringsItToTheFrontAndKeepsIt) {
  openMenu();
  ui::Form* menu = d.program().loadedForm("Form7");
  d.click("Form1", "Command42");  // the target input comes in front of the menu
  // This makes sure the menu is not frontmost before the second click, so the later back() check
  // shows that the click raised it.
  ASSERT_EQ(d.program().windowOrder().back()->name(), "Form22");
  // Set off 1 so the second opening's reset to 1 can be seen.
  d.state().ItemHelpPage = 4;
  openMenu();
  EXPECT_EQ(d.program().loadedForm("Form7"), menu);
  EXPECT_EQ(d.program().windowOrder().back(), menu);
  EXPECT_EQ(d.state().ItemHelpPage, 1);
  // Counting the loaded Form7 forms shows that the second click reused the menu instead of loading
  // another.
  int menus = 0;
  for (ui::Form* f : d.program().loadedForms()) menus += f->name() == "Form7";
  EXPECT_EQ(menus, 1);
}

TEST_F(HelpTest, EachMenuButtonOpensItsWindowAndClosesTheOtherFour) {
  struct Case {
    const char* button;
    const char* window;
  };
  const Case cases[] = {
      {"Command1", "Form9"},  {"Command4", "Form11"}, {"Command5", "Form15"},
      {"Command6", "Form17"}, {"Command2", "Form8"},
  };
  openMenu();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // All five open, however they came there.
    for (const char* window : kMenuWindows) d.program().show(d.program().form(window));
    for (const char* window : kMenuWindows)
      if (std::int16_t* page = pageOf(d.state(), window)) *page = 2;
    d.click("Form7", c.button);
    for (const char* window : kMenuWindows) {
      SCOPED_TRACE(window);
      const bool target = std::string_view(window) == c.window;
      EXPECT_EQ(d.loaded(window), target);
      // Only the opened help window's page starts again; the about box changes no page.
      if (const std::int16_t* page = pageOf(d.state(), window)) {
        EXPECT_EQ(*page, target ? 1 : 2);
      }
    }
    EXPECT_TRUE(d.visible(c.window));
    EXPECT_EQ(d.program().loadedForm(c.window)->owner(), nullptr);
    EXPECT_EQ(d.program().windowOrder().back()->name(), c.window);
    EXPECT_TRUE(d.visible("Form7"));
  }
}

TEST_F(HelpTest, TheMenusCloseButtonClosesItsWindowsAndItself) {
  struct Case {
    const char* name;
    const char* openFirst;  // a menu button, or nullptr
  };
  const Case cases[] = {{"nothing open", nullptr}, {"item help open", "Command1"}, {"about box open", "Command2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openMenu();
    if (c.openFirst) d.click("Form7", c.openFirst);
    // Set after the opening so the check below shows that closing leaves the pages alone.
    d.state().SkillHelpPage = 2;
    d.click("Form7", "Command3");
    EXPECT_FALSE(d.loaded("Form7"));
    for (const char* window : kMenuWindows) EXPECT_FALSE(d.loaded(window)) << window;
    EXPECT_EQ(d.state().SkillHelpPage, 2);
    EXPECT_TRUE(d.visible("Form1"));
  }
}

TEST_F(HelpTest, TheAboutBoxShowsTheProgramAndClosesOnlyItself) {
  openMenu();
  d.click("Form7", "Command2");
  ASSERT_TRUE(d.visible("Form8"));
  EXPECT_EQ(d.caption("Form8"), "만든이");
  EXPECT_EQ(d.place("Form8"), (ui::Rect{9645, 6405, 6495, 3585}));
  const ui::Form& about = d.program().form("Form8");
  EXPECT_EQ(about.border(), ui::Border::FixedToolWindow);
  EXPECT_FALSE(about.controlBox());
  EXPECT_FALSE(about.showInTaskbar());
  EXPECT_EQ(d.place("Form8", "Image1"), (ui::Rect{120, 120, 3060, 3330}));
  EXPECT_TRUE(d.control("Form8", "Image1")->border());
  EXPECT_FALSE(d.control("Form8", "Image1")->stretch());
  EXPECT_EQ(d.place("Form8", "Frame1"), (ui::Rect{3360, 30, 3015, 3375}));
  EXPECT_EQ(d.caption("Form8", "Frame1"), "");
  EXPECT_EQ(d.caption("Form8", "Label4"), "Tavrinel 1.0.5");
  EXPECT_EQ(d.place("Form8", "Label4"), (ui::Rect{240, 360, 2415, 375}));
  EXPECT_EQ(d.control("Form8", "Label4")->alignment(), ui::Align::Left);
  EXPECT_EQ(d.control("Form8", "Label4")->container(), d.control("Form8", "Frame1"));
  EXPECT_EQ(d.caption("Form8", "Command1"), "닫기");
  EXPECT_EQ(d.place("Form8", "Command1"), (ui::Rect{840, 2880, 1335, 375}));
  EXPECT_EQ(d.control("Form8", "Command1")->container(), d.control("Form8", "Frame1"));

  // Changing the caption before closing lets the reopening show that the unloaded form was built
  // again from its design.
  d.control("Form8", "Label4")->setCaption("바뀐 글");
  d.click("Form8", "Command1");
  EXPECT_FALSE(d.loaded("Form8"));
  EXPECT_TRUE(d.visible("Form7"));
  // Opened again, it is made afresh from its design.
  d.click("Form7", "Command2");
  EXPECT_EQ(d.caption("Form8", "Label4"), "Tavrinel 1.0.5");
}

TEST_F(HelpTest, AboutWhileAHelpWindowIsOpenClosesIt) {
  openMenu();
  d.click("Form7", "Command4");
  // Two clicks move the page from 1 to 3, as Label1 then shows.
  d.click("Form11", "Command2");
  d.click("Form11", "Command2");
  ASSERT_EQ(d.caption("Form11", "Label1"), "3");
  // The about box unloads Form11, so the next opening starts again at page 1 of 3, and opening
  // Form11 unloads the about box in turn.
  d.click("Form7", "Command2");
  EXPECT_TRUE(d.visible("Form8"));
  EXPECT_FALSE(d.loaded("Form11"));
  d.click("Form7", "Command4");
  EXPECT_EQ(d.caption("Form11", "Label1"), "1");
  EXPECT_EQ(d.caption("Form11", "Label2"), "아이템창(1/3)");
  EXPECT_FALSE(d.loaded("Form8"));
}

TEST_F(HelpTest, MovingOverAHelpWindowsBareSurfacePutsAwayTheMainWindowsHover) {
  struct Case {
    const char* window;
    const char* opener;  // the menu button, nullptr for the menu itself
    bool wider;          // also the spare tooltip and the accessory hovers
  };
  const Case cases[] = {
      {"Form7", nullptr, false},    {"Form8", "Command2", false},  {"Form9", "Command1", false},
      {"Form11", "Command4", true}, {"Form15", "Command5", false}, {"Form17", "Command6", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    openMenu();
    if (c.opener) d.click("Form7", c.opener);
    // Loaded but never shown, so the move's effect shows only in whether it stays loaded.
    d.program().form("Form16");  // the spare tooltip window, loaded but never shown
    // All set, so the checks below show which of them the move clears.
    for (auto& flag : d.state().AccessoryHoverFlag) flag = true;

    // Over a control the window's own handler does not run.
    showBoardHover();
    // At 180,130 each of these windows has a control, so the panel and its flag stay as
    // showBoardHover left them.
    d.mouseMove(c.window, "", 0, 180, 130);
    EXPECT_TRUE(d.control("Form1", "Picture1")->visible());
    EXPECT_TRUE(d.state().BoardHoverFlag[3]);

    // At 30,30 the window's own surface is under the pointer: the panel hides and every board flag
    // from 1 to kSlots clears, while SetHoverFlag stays set.
    d.mouseMove(c.window, "", 0, 30, 30);
    EXPECT_FALSE(d.control("Form1", "Picture1")->visible());
    for (int n = 1; n <= state::kSlots; ++n) EXPECT_FALSE(d.state().BoardHoverFlag[n]) << n;
    EXPECT_TRUE(d.state().SetHoverFlag);
    // Only Form11 unloads the spare tooltip and clears accessory flags 0 to 5; flags 6 to 9 stay
    // set in every case.
    EXPECT_EQ(d.loaded("Form16"), !c.wider);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(d.state().AccessoryHoverFlag[i], !(c.wider && i < 6)) << i;
    // Closing the menu closes its open window too, so the next case starts again from the main
    // window alone.
    d.click("Form7", "Command3");
  }
}

}  // namespace
}  // namespace tavrinel
