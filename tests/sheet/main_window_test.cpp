// The main window as a whole: its design, its load step, dragging by the top strip and the hides of
// the hover panel.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "sheet/form1.h"
#include "sheet/spare_tooltip.h"
#include "sheet/tooltip_panel.h"
#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

using sheet::Form1;

// One control's design place, with its caption and visibility. The units are 15 per screen pixel:
// 28800 by 16200 stands for 1920 by 1080.
struct DesignRow {
  const char* control;
  int left, top, width, height;
  const char* caption;
  bool visible;
};

// Skill buttons and skill labels start hidden, with off captions, until a job is picked; Picture1,
// the hover panel, also starts hidden.
constexpr std::array kDesign{
    DesignRow{"Label52", 0, 0, 10365, 495, "", true},
    DesignRow{"Label9", 10440, 120, 255, 375, "", true},
    DesignRow{"Label32", 7800, 9480, 735, 735, "", true},
    DesignRow{"Label33", 9390, 9480, 750, 705, "", true},
    DesignRow{"Label59", 1320, 720, 4125, 195, "Tavrinel 1.0.5", true},
    DesignRow{"Picture1", 6000, 480, 615, 495, "", false},
    DesignRow{"Label67", 30, 60, 615, 495, "", true},
    DesignRow{"Image1", 3600, 1920, 3135, 3015, "", true},
    DesignRow{"Image8", 3600, 1920, 3135, 3015, "", true},
    DesignRow{"Image9", 330, 1880, 975, 975, "", true},
    DesignRow{"Image18", 2160, 2040, 720, 720, "", true},
    DesignRow{"Image16", 2710, 5100, 735, 735, "", true},
    DesignRow{"Image17", 1900, 4250, 735, 735, "", true},
    DesignRow{"Image12", 4560, 4995, 345, 345, "", true},
    DesignRow{"Combo1", 5040, 1350, 1095, 315, "직업", true},
    DesignRow{"Command33", 7320, 8450, 770, 770, "", false},
    DesignRow{"Command34", 8160, 8450, 770, 770, "", false},
    DesignRow{"Command35", 9000, 8450, 770, 770, "", false},
    DesignRow{"Command36", 9825, 8450, 770, 770, "", false},
    DesignRow{"Label55", 7320, 9200, 765, 255, "off", false},
    DesignRow{"Label56", 8145, 9200, 765, 255, "off", false},
    DesignRow{"Label57", 9000, 9200, 765, 255, "off", false},
    DesignRow{"Label58", 9825, 9195, 765, 255, "off", false},
    DesignRow{"Command40", 5520, 5160, 1335, 255, "발라라 기준", true},
    DesignRow{"Command41", 5520, 5400, 1335, 255, "맹독아귀 기준", true},
    DesignRow{"Command42", 5520, 5640, 1335, 255, "직접 입력", true},
    DesignRow{"Command43", 240, 7560, 855, 235, "음식먹기", true},
    DesignRow{"Command44", 240, 7770, 855, 235, "효과삭제", true},
    DesignRow{"Label61", 9960, 1395, 255, 375, "1", true},
    DesignRow{"Label44", 2280, 6045, 495, 255, "60", true},
    DesignRow{"Label53(0)", 2760, 6045, 135, 255, "(", true},
    DesignRow{"Label23", 2640, 6045, 615, 255, "60", true},
    DesignRow{"Label28", 3315, 6045, 165, 195, "+", true},
    DesignRow{"Label25", 3480, 6045, 495, 285, "0", true},
    DesignRow{"Label53(7)", 3840, 6045, 135, 255, ")", true},
    DesignRow{"Label54", 2760, 6435, 135, 255, "(", true},
    DesignRow{"Label13", 3480, 9180, 1935, 285, "0", true},
    DesignRow{"Label60", 3840, 9180, 135, 255, ")", true},
    DesignRow{"Label31(5)", 3315, 9900, 165, 195, "+", true},
    DesignRow{"Label53(13)", 3840, 9900, 135, 255, ")", true},
    DesignRow{"Label62", 2280, 9900, 495, 255, "0", true},
    DesignRow{"Label10", 5040, 6045, 975, 375, "기대공격력", true},
    DesignRow{"Label1", 6120, 6045, 615, 255, "", true},
    DesignRow{"Label34", 4080, 6000, 375, 375, "추가피해", true},
    DesignRow{"Label35", 4560, 6045, 495, 255, "0", true},
    DesignRow{"Label15", 3960, 7560, 615, 375, "치명타피해량", true},
    DesignRow{"Label21(8)", 5280, 7605, 135, 195, "%", true},
    DesignRow{"Label65", 5015, 9900, 1095, 255, "치명타방어율", true},
    DesignRow{"Label21(0)", 6840, 9900, 135, 255, "%", true},
};

TEST(MainWindowDesign, ControlsStandAtTheirDesignPlacesWithTheirDesignValues) {
  test::TempFolder folder;
  Driver d(folder.path());
  for (const DesignRow& row : kDesign) {
    SCOPED_TRACE(row.control);
    // ui::Rect takes left, top, width, height.
    EXPECT_EQ(d.place("Form1", row.control), (ui::Rect{row.left, row.top, row.width, row.height}));
    EXPECT_EQ(d.caption("Form1", row.control), row.caption);
    EXPECT_EQ(d.visible("Form1", row.control), row.visible);
    // Every listed control must also be enabled at design.
    EXPECT_TRUE(d.enabled("Form1", row.control));
  }
}

TEST(MainWindowDesign, WindowJobBoxSkillTipsAndTimers) {
  test::TempFolder folder;
  Driver d(folder.path());
  // The expected place below is left (28800 - 10875) / 2 = 8962 with integer division and top
  // (16200 - 10440) / 2 = 2880, for a window of 10875 by 10440.
  EXPECT_EQ(d.caption("Form1"), "Tavrinel 1.0.5");
  // Centred on the 1920 x 1080 screen of the recording host.
  EXPECT_EQ(d.place("Form1"), (ui::Rect{(28800 - 10875) / 2, (16200 - 10440) / 2, 10875, 10440}));
  Form1& f = d.program().form<Form1>();
  EXPECT_EQ(f.border(), ui::Border::None);
  // Only Form1 is open at start; the spare tooltip window is not loaded.
  EXPECT_EQ(d.program().windowOrder(), std::vector<ui::Form*>{&f});

  EXPECT_EQ(d.items("Form1", "Combo1"),
            (std::vector<std::string>{"검사", "권사", "역사", "암살자", "기공사", "소환사"}));
  // -1 means no item is selected, which is why the box shows its placeholder caption.
  EXPECT_EQ(d.listIndex("Form1", "Combo1"), -1);

  struct Tip {
    const char* control;
    const char* text;
  };
  // These are the design tips; a job pick replaces them with that job's own tips, as the job tests
  // expect.
  constexpr std::array kTips{Tip{"Command33", "은신상태"}, Tip{"Command34", "잠입 2심화"},
                             Tip{"Command35", "척추찌르기 2심화"}, Tip{"Command36", "나무토막"}};
  for (const Tip& t : kTips) {
    SCOPED_TRACE(t.control);
    EXPECT_EQ(d.toolTip("Form1", t.control), t.text);
  }

  struct TimerRow {
    const ui::Control* timer;
    int interval;
  };
  const TimerRow timers[] = {{&f.Timer2, 50}, {&f.Timer3, 10}, {&f.Timer4, 10}, {&f.Timer5, 50}};
  for (const TimerRow& t : timers) {
    SCOPED_TRACE(t.timer->name());
    EXPECT_EQ(t.timer->interval(), t.interval);
    // All four timers must be running straight after load.
    EXPECT_TRUE(t.timer->timerEnabled());
  }
  int timerCount = 0;
  // Counts controls of timer kind, so an added timer fails here even though the four above still
  // match.
  for (const ui::Control* c : f.controls()) timerCount += c->kind() == ui::Kind::Timer;
  EXPECT_EQ(timerCount, 4);

  EXPECT_FALSE(f.Image18.stretch()) << "the gem image takes its picture's size";
  // Image10 must stretch but is not in the empty-picture list; Image18 must not stretch but must
  // still start empty.
  for (const ui::Control* c : {&f.Image1, &f.Image8, &f.Image9, &f.Image13, &f.Image17, &f.Image10})
    EXPECT_TRUE(c->stretch()) << c->name();
  for (const ui::Control* c : {&f.Image1, &f.Image8, &f.Image9, &f.Image18, &f.Image13, &f.Image17})
    EXPECT_EQ(c->picture(), "") << c->name() << " is not empty at design";
}

struct Look {
  const char* control;
  bool transparent;
  ui::Color fore;
  ui::Align align;
  bool border;
};

constexpr ui::Color kYellow{255, 255, 0};
constexpr ui::Color kDarkGrey{64, 64, 64};

// The sheet is white text straight on the dark artwork; only the panel text has a ground of its own.
TEST(MainWindowDesign, LabelsCarryTheirDesignLook) {
  // Label67 is the only opaque label here: it is the panel's text, set on the same dark grey
  // ground as Picture1.
  std::vector<Look> looks = {
      {"Label52", true, ui::kWindowText, ui::Align::Left, false},
      {"Label9", true, ui::kWindowText, ui::Align::Left, false},
      {"Label59", true, ui::kHighlightText, ui::Align::Left, false},
      {"Label61", true, ui::kWindowText, ui::Align::Left, false},
      {"Label67", false, ui::kWhite, ui::Align::Left, false},
  };
  // The four skill state labels are yellow, centred and boxed.
  for (const char* skillState : {"Label55", "Label56", "Label57", "Label58"})
    looks.push_back({skillState, true, kYellow, ui::Align::Center, true});
  // Appends each name as a transparent, white, borderless label with the given alignment.
  const auto white = [&looks](std::initializer_list<const char*> names, ui::Align align) {
    for (const char* name : names) looks.push_back({name, true, ui::kWhite, align, false});
  };
  white({"Label44", "Label45", "Label46", "Label14", "Label51", "Label47", "Label48", "Label49", "Label62"},
        ui::Align::Left);
  // The base stat captions, among them Label26..Label42, align right.
  white({"Label23", "Label24", "Label26", "Label27", "Label36", "Label40", "Label41", "Label42", "Label64"},
        ui::Align::Right);
  white({"Label25", "Label37", "Label38", "Label39", "Label50", "Label3", "Label13", "Label43", "Label63", "Label60",
         "Label54", "Label53(0)", "Label53(15)", "Label28", "Label31(5)"},
        ui::Align::Left);
  white({"Label10", "Label34", "Label12", "Label22", "Label17", "Label15", "Label18", "Label19", "Label20", "Label65"},
        ui::Align::Center);
  white({"Label1", "Label35", "Label2", "Label4", "Label5", "Label16", "Label6", "Label7", "Label8", "Label66",
         "Label21(0)", "Label21(8)"},
        ui::Align::Left);

  test::TempFolder folder;
  Driver d(folder.path());
  for (const Look& l : looks) {
    SCOPED_TRACE(l.control);
    const ui::Control& c = *d.control("Form1", l.control);
    EXPECT_EQ(c.transparent(), l.transparent);
    EXPECT_EQ(c.foreColor(), l.fore);
    EXPECT_EQ(c.alignment(), l.align);
    EXPECT_EQ(c.border(), l.border);
  }
  // Label59 sizes itself to its caption.
  EXPECT_TRUE(d.control("Form1", "Label59")->autoSize());
  EXPECT_EQ(d.control("Form1", "Label67")->backColor(), kDarkGrey);
  const ui::Control& panel = *d.control("Form1", "Picture1");
  EXPECT_EQ(panel.backColor(), kDarkGrey);
  EXPECT_FALSE(panel.border());
}

TEST(MainWindowDesign, TargetFoodAndSkillButtonsAreGraphical) {
  test::TempFolder folder;
  Driver d(folder.path());
  // The target, food and effect-clear buttons are graphical on white; the skill buttons are
  // graphical too, with no back colour checked.
  for (const char* name : {"Command40", "Command41", "Command42", "Command43", "Command44"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(d.control("Form1", name)->graphical());
    EXPECT_EQ(d.control("Form1", name)->backColor(), ui::kWhite);
  }
  for (const char* name : {"Command33", "Command34", "Command35", "Command36"})
    EXPECT_TRUE(d.control("Form1", name)->graphical()) << name;
}

TEST(MainWindowLoad, SetsTheFirstBoardPageAndBringsThePanelToTheFront) {
  test::TempFolder folder;
  Driver d(folder.path());
  // Load puts the first board page both in state and in Label61.
  EXPECT_EQ(d.state().BoardPage, 1);
  EXPECT_EQ(d.caption("Form1", "Label61"), "1");
  Form1& f = d.program().form<Form1>();
  for (const ui::Control* c : f.controls()) {
    if (c == &f.Picture1) continue;
    // A higher zOrder lies in front, so the panel must stand above every other control.
    EXPECT_LT(c->zOrder(), f.Picture1.zOrder()) << c->name() << " lies above the panel";
  }
}

// Points of other controls where the shown panel must take the mouse instead.
struct CoveredPoint {
  const char* under;
  int x, y;
};

constexpr std::array kCoveredPoints{
    CoveredPoint{"Label52", 3000, 300},    CoveredPoint{"Combo1", 5100, 1400},    CoveredPoint{"Image1", 4000, 3000},
    CoveredPoint{"Command24", 7400, 1900}, CoveredPoint{"Command40", 5600, 5200}, CoveredPoint{"Label44", 2300, 6100},
};

TEST(MainWindowLoad, ShownPanelCoversEveryControlUnderIt) {
  // Each point gets its own driver, so a panel hidden by the last move cannot affect the next.
  for (const CoveredPoint& p : kCoveredPoints) {
    SCOPED_TRACE(p.under);
    test::TempFolder folder;
    Driver d(folder.path());
    Form1& f = d.program().form<Form1>();
    // The fields run align, height 495, width 615, left, top, as the hide test's place check
    // shows. The top-left sits 100 up and left of the point, so the point falls inside the panel.
    sheet::ShowTooltipPanel(f, {ui::Align::Left, 495, 615, p.x - 100, p.y - 100, "패널"});
    d.state().BoardHoverFlag[2] = true;
    d.state().SetHoverFlag = true;
    // Control "" gives the point in window coordinates, and button 0 means none is held, so
    // nothing drags.
    d.mouseMove("Form1", "", 0, p.x, p.y);
    // Reaching the panel clears the board flag but leaves the set flag; the background would clear
    // both.
    EXPECT_FALSE(d.state().BoardHoverFlag[2]) << "the move did not reach the panel";
    EXPECT_TRUE(d.state().SetHoverFlag) << "the move reached the background";
    EXPECT_FALSE(d.visible("Form1", "Picture1"));
  }
}

struct DragCase {
  const char* name;
  int downButton;
  double downX, downY;
  int moveButton;
  double moveX, moveY;
  int dLeft, dTop;
};

// dLeft and dTop are moveX - downX and moveY - downY when only the left button is held while
// moving, else 0. For "up and to the left", 4000 - 5000 = -1000 and 50 - 300 = -250.
constexpr std::array kDragCases{
    DragCase{"left, 3000 from the left and 200 down, 300 right", 1, 3000, 200, 1, 3300, 200, 300, 0},
    DragCase{"left, 100 down, one pixel right", 1, 3000, 100, 1, 3015, 100, 15, 0},
    DragCase{"left, up and to the left", 1, 5000, 300, 1, 4000, 50, -1000, -250},
    DragCase{"left, low in the strip", 1, 10000, 480, 1, 10000, 480, 0, 0},
    DragCase{"left, at the top edge, one pixel down", 1, 10000, 0, 1, 10000, 15, 0, 15},
    DragCase{"right button", 2, 3000, 200, 2, 3300, 250, 0, 0},
    DragCase{"left and right together", 3, 3000, 200, 3, 3300, 250, 0, 0},
    DragCase{"left pressed, both held while moving", 1, 3000, 200, 3, 3300, 250, 0, 0},
    DragCase{"middle button", 4, 3000, 200, 4, 3300, 250, 0, 0},
    DragCase{"no button", 1, 3000, 200, 0, 3300, 250, 0, 0},
    DragCase{"pressed with the right, moved with the left", 2, 1000, 100, 1, 1300, 200, 300, 100},
};

TEST(TitleStrip, DragMovesOnlyWithTheLeftButtonAlone) {
  for (const DragCase& c : kDragCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    Driver d(folder.path());
    const ui::Rect start = d.place("Form1");
    d.mouseDown("Form1", "Label52", c.downButton, c.downX, c.downY);
    // The press records its point whatever the button, which is why the last case, pressed with
    // the right, still moves 300 and 100.
    EXPECT_EQ(d.state().DragStartX, static_cast<float>(c.downX));
    EXPECT_EQ(d.state().DragStartY, static_cast<float>(c.downY));
    d.mouseMove("Form1", "Label52", c.moveButton, c.moveX, c.moveY);
    // Width and height never change; only left and top move.
    EXPECT_EQ(d.place("Form1"), (ui::Rect{start.left + c.dLeft, start.top + c.dTop, 10875, 10440}));
  }
}

// The cursor moves on the screen; every event gives its place relative to where the window stands
// at that moment. The grab point stays under the cursor, from the first move on, without any bound
// by the screen.
TEST(TitleStrip, GrabPointFollowsTheCursorReadingThePlaceAnewAtEveryEvent) {
  test::TempFolder folder;
  Driver d(folder.path());
  const ui::Rect start = d.place("Form1");
  // The cursor's screen place starts over the grab point 3000,100 inside the strip.
  int cursorX = start.left + 3000;
  int cursorY = start.top + 100;
  d.mouseDown("Form1", "Label52", 1, 3000, 100);
  struct Step {
    int dx, dy;
  };
  const Step steps[] = {{15, 0}, {150, 45}, {-600, -300}, {0, 0}, {-20000, -30000}, {45000, 20000}};
  for (const Step& s : steps) {
    cursorX += s.dx;
    cursorY += s.dy;
    const ui::Rect now = d.place("Form1");
    // Coordinates are given relative to where the window stands at this event, as the screen would
    // report them.
    d.mouseMove("Form1", "Label52", 1, cursorX - now.left, cursorY - now.top);
    const ui::Rect moved = d.place("Form1");
    SCOPED_TRACE(testing::Message() << "cursor " << cursorX << "," << cursorY);
    // The grab point stays under the cursor even when the -20000 and 45000 steps take the window
    // far off the screen.
    EXPECT_EQ(moved.left + 3000, cursorX);
    EXPECT_EQ(moved.top + 100, cursorY);
  }
}

struct HideCase {
  const char* name;
  bool panelShown;
  const char* control;  // "" for a move given in the window's coordinates
  double x, y;
  // What the move must do: clear the board hover flags, clear the set hover flag, and hide the
  // panel.
  bool boardCleared, setCleared, panelHidden;
};

// Only the background clears both flags, even when the panel is already hidden. A move on the
// panel box or its text, by control or by window point, clears the board flags and hides the panel
// but keeps the set flag. A stat label, the hot spot, the bare title strip and the job box change
// nothing.
constexpr std::array kHideCases{
    HideCase{"background", true, "", 100, 1000, true, true, true},
    HideCase{"background beside the panel's cut-off text", true, "", 6630, 600, true, true, true},
    HideCase{"background under a hidden label", true, "", 7400, 9300, true, true, true},
    HideCase{"background while the panel is hidden", false, "", 100, 1000, true, true, true},
    HideCase{"background where the hidden panel stands", false, "", 6100, 600, true, true, true},
    HideCase{"panel box over the title strip", true, "", 6010, 490, true, false, true},
    HideCase{"panel text", true, "", 6100, 600, true, false, true},
    HideCase{"panel box directly", true, "Picture1", 5, 5, true, false, true},
    HideCase{"panel text directly", true, "Label67", 5, 5, true, false, true},
    HideCase{"transparent stat label", true, "", 2300, 6100, false, false, false},
    HideCase{"transparent hot spot", true, "", 8000, 9600, false, false, false},
    HideCase{"title strip without a button", true, "", 100, 100, false, false, false},
    HideCase{"job box", true, "", 5100, 1400, false, false, false},
};

TEST(HideBoardTooltip, BackgroundClearsEveryFlagAndThePanelKeepsTheSetFlag) {
  for (const HideCase& c : kHideCases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    Driver d(folder.path());
    Form1& f = d.program().form<Form1>();
    // The panel stands at 6000,480 and is 615 by 495, so 6010,490 and 6100,600 fall on it, while
    // 6630 lies past its right edge at 6615.
    if (c.panelShown) sheet::ShowTooltipPanel(f, {ui::Align::Center, 495, 615, 6000, 480, "패널\r\n둘째 줄"});
    // Flags 1 through kSlots are all set, so the clearing of each one is checked.
    for (int n = 1; n <= state::kSlots; ++n) d.state().BoardHoverFlag[n] = true;
    d.state().SetHoverFlag = true;
    d.mouseMove("Form1", c.control, 0, c.x, c.y);
    for (int n = 1; n <= state::kSlots; ++n)
      EXPECT_EQ(bool(d.state().BoardHoverFlag[n]), !c.boardCleared) << "BoardHoverFlag " << n;
    EXPECT_EQ(bool(d.state().SetHoverFlag), !c.setCleared);
    EXPECT_EQ(d.visible("Form1", "Picture1"), c.panelShown && !c.panelHidden);
    // A hidden panel keeps its size, place and text.
    if (c.panelShown) {
      EXPECT_EQ(d.place("Form1", "Picture1"), (ui::Rect{6000, 480, 615, 495}));
      EXPECT_EQ(d.caption("Form1", "Label67"), "패널\r\n둘째 줄");
    }
    // A move with no button over the title strip must not drag, so the top stays at 2880.
    EXPECT_EQ(d.place("Form1").top, (16200 - 10440) / 2) << "the move dragged the window";
  }
}

TEST(SpareTooltip, CanBeUnloadedWithoutEverBeingLoaded) {
  test::TempFolder folder;
  Driver d(folder.path());
  ui::Program& p = d.program();
  // The spare window is registered but not loaded at start.
  EXPECT_TRUE(p.knowsForm("Form16"));
  EXPECT_FALSE(d.loaded("Form16"));
  // Unloading it while it is unloaded must not load it, and neither may reading its visibility or
  // caption.
  p.unload<sheet::Form16>();
  EXPECT_FALSE(d.visible("Form16"));
  EXPECT_EQ(d.caption("Form16"), "");
  EXPECT_FALSE(d.loaded("Form16")) << "unloading or reading created the spare window";
  // Only Form1 is loaded.
  EXPECT_EQ(p.loadedForms().size(), 1U);

  // Touched, it stands as designed and is still never shown.
  sheet::Form16& spare = p.form<sheet::Form16>();
  // Reaching it through form<> loads it with its design values, and it stays hidden.
  EXPECT_EQ(spare.caption(), "");
  EXPECT_EQ(spare.clientWidth(), 3015);
  EXPECT_EQ(spare.clientHeight(), 4170);
  EXPECT_FALSE(spare.visible());
  EXPECT_EQ(spare.Label1.foreColor(), ui::kWhite);
  // Unloading it again leaves it unloaded and Form1 still loaded.
  p.unload(spare);
  EXPECT_FALSE(d.loaded("Form16"));
  EXPECT_TRUE(d.loaded("Form1"));
}

}  // namespace
}  // namespace tavrinel
