/*
 * Checks the layout of the weapon menu window and of four weapon dialogs: the rectangle of each
 * control in its container, its caption and whether it is centred. expectDesign compares one list
 * of Placed entries against a form. gemFrame builds the gem frame entries that every dialog
 * shares, with the control names that differ from dialog to dialog. kConfirmAndCancel holds the
 * two buttons that three of the dialogs share. Each dialog is opened through its menu button and
 * left through Command2 before the next one is opened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "weapon/weapon_fixture.h"

namespace tavrinel {
namespace {

class WeaponDesign : public test::WeaponFixture {
 protected:
  // Every test picks the job before it opens any window.
  void SetUp() override { pickJob("검사"); }
};

// One control of a weapon window: its place in its container, its caption (nullptr: not looked
// at) and whether its text is centred.
struct Placed {
  const char* control;
  ui::Rect place;
  const char* caption;
  bool centred;
};

// ASSERT_NE returns only from this helper, so a missing control skips the rest of its list while
// the test goes on.
void expectDesign(Driver& d, const char* form, const std::vector<Placed>& controls) {
  for (const Placed& c : controls) {
    SCOPED_TRACE(std::string(form) + " " + c.control);
    ASSERT_NE(d.control(form, c.control), nullptr);
    EXPECT_EQ(d.place(form, c.control), c.place);
    // A null caption leaves the caption unchecked, as for option buttons and lists.
    if (c.caption) {
      EXPECT_EQ(d.caption(form, c.control), c.caption);
    }
    // centred false requires any alignment other than Center.
    EXPECT_EQ(d.control(form, c.control)->alignment() == ui::Align::Center, c.centred);
  }
}

// The gem frame's controls, with the names each dialog gives them.
std::vector<Placed> gemFrame(const char* none, const char* noneLabel, const char* bright, const char* blazing,
                             const char* plain) {
  // Form6 passes Label16, Label15 and Label7 because its own Label13 and Label14 belong to its
  // extra-options frame. Form4 uses Option3 and Label9 for none because it has only two dungeon
  // options. Option13 and its label are 230 high, not 255.
  return {
      {"Option5", {240, 360, 255, 255}, nullptr, false},  {"Label2", {600, 360, 615, 255}, "공격력", true},
      {"Option6", {240, 720, 255, 255}, nullptr, false},  {"Label3", {600, 720, 615, 255}, "방어력", true},
      {"Option7", {240, 1080, 255, 255}, nullptr, false}, {"Label4", {600, 1080, 615, 255}, "회피율", true},
      {"Option8", {1440, 360, 255, 255}, nullptr, false}, {"Label5", {1680, 360, 855, 255}, "추가 피해", true},
      {"Option9", {1440, 720, 255, 255}, nullptr, false}, {"Label6", {1680, 720, 855, 255}, "막기 확률", true},
      {none, {240, 1440, 255, 255}, nullptr, false},      {noneLabel, {600, 1440, 615, 255}, "없음", true},
      {"Frame4", {2640, 240, 1575, 1455}, "N각", false},  {"List1", {120, 360, 1335, 840}, nullptr, false},
      {"Option11", {120, 120, 255, 255}, nullptr, false}, {bright, {240, 120, 855, 255}, "빛나는", true},
      {"Option12", {120, 360, 255, 255}, nullptr, false}, {blazing, {360, 360, 945, 255}, "이글거리는", false},
      {"Option13", {120, 600, 255, 230}, nullptr, false}, {plain, {360, 600, 855, 230}, "선택 안함", false},
  };
}

// These buttons stand at 4560; Form6 lists its own pair at 4800 and skips this list.
const std::vector<Placed> kConfirmAndCancel = {
    {"Command1", {240, 4560, 1575, 495}, "확인", false},
    {"Command2", {2640, 4560, 1695, 495}, "취소", false},
};

TEST_F(WeaponDesign, MenuButtonsStandInTheirOrder) {
  // Clicking the slot opens Form2. Its buttons stand 720 twips apart from 120 down, in the name
  // order 5, 1, 2, 6, 3, 4, not in numeric order.
  clickSlot();
  expectDesign(d, "Form2",
               {
                   {"Command5", {240, 120, 2535, 495}, "수월대영웅패 무기", false},
                   {"Command1", {240, 840, 2535, 495}, "4대 던전 무기", false},
                   {"Command2", {240, 1560, 2535, 495}, "바다뱀 보급기지 무기", false},
                   {"Command6", {240, 2280, 2535, 495}, "핏빛 상어항 무기", false},
                   {"Command3", {240, 3000, 2535, 495}, "기타 무기", false},
                   {"Command4", {240, 3720, 2535, 495}, "취소", false},
               });
  EXPECT_EQ(d.caption("Form2"), "무기 종류");
}

TEST_F(WeaponDesign, EveryDialogControlStandsAtItsPlace) {
  struct Dialog {
    const char* menuButton;
    const char* form;
    const char* caption;
    std::vector<Placed> own;
    std::vector<Placed> gem;
    bool taskbar;
  };
  // Form3's grade frame stands at 1440, 3600, while the other dialogs place Frame5 at 1320, 960.
  // All four dialogs show in the taskbar.
  const Dialog dialogs[] = {
      {"Command1",
       "Form3",
       "4대 던전 무기",
       {
           {"Frame1", {120, 120, 4335, 975}, "기본 옵션", false},
           {"Label1", {360, 360, 975, 375}, "공격력", true},
           {"List2", {1920, 200, 1935, 645}, nullptr, false},
           {"Frame2", {120, 1200, 4335, 1335}, "던전 종류", false},
           {"Option1", {240, 360, 255, 255}, nullptr, false},
           {"Label8", {600, 360, 1215, 255}, "영린족 유적지", true},
           {"Option2", {240, 840, 255, 255}, nullptr, false},
           {"Label10", {600, 840, 1215, 255}, "낙원 사원", true},
           {"Option3", {2160, 360, 255, 255}, nullptr, false},
           {"Label9", {2640, 360, 1095, 255}, "홍돈족 소굴", true},
           {"Option4", {2160, 840, 255, 255}, nullptr, false},
           {"Label11", {2640, 840, 1095, 255}, "거미 둥지", true},
           // The grade frame stands on the dialog itself here.
           {"Frame5", {1440, 3600, 1335, 855}, "", false},
       },
       gemFrame("Option10", "Label12", "Label7", "Label13", "Label14"),
       true},
      {"Command2",
       "Form4",
       "바다뱀 보급기지 무기",
       {
           {"Frame1", {120, 120, 4335, 975}, "기본 옵션", false},
           {"Label1", {360, 360, 975, 255}, "공격력", true},
           {"List2", {1800, 200, 1935, 645}, nullptr, false},
           {"Frame2", {120, 1200, 4335, 1335}, "네임드", false},
           {"Option1", {240, 360, 255, 255}, nullptr, false},
           {"Label8", {650, 360, 2415, 255}, "발라라, 태장금, 막소보", false},
           {"Option2", {240, 840, 255, 255}, nullptr, false},
           {"Label10", {650, 840, 1815, 255}, "기지관리인 포화란", false},
           {"Frame5", {1320, 960, 1335, 855}, "", false},
       },
       gemFrame("Option3", "Label9", "Label7", "Label13", "Label14"),
       true},
      {"Command5",
       "Form18",
       "수월대영웅패 무기",
       {
           {"Frame1", {120, 120, 4335, 975}, "기본 옵션", false},
           {"Label1", {360, 360, 975, 375}, "공격력", true},
           {"Text1", {1800, 360, 1935, 315}, "", false},
           {"Frame2", {120, 1200, 4335, 1335}, "수월대영웅패 갯수", false},
           {"Option1", {240, 360, 255, 255}, nullptr, false},
           {"Label8", {600, 360, 1215, 255}, "20개", true},
           {"Option3", {2160, 360, 255, 255}, nullptr, false},
           {"Label9", {2640, 360, 1095, 255}, "40개", true},
           {"Option2", {240, 840, 255, 255}, nullptr, false},
           {"Label10", {600, 840, 1215, 255}, "70개", true},
           {"Frame5", {1320, 960, 1335, 855}, "", false},
       },
       gemFrame("Option10", "Label12", "Label7", "Label13", "Label14"),
       true},
      {"Command3",
       "Form6",
       "기타 무기",
       {
           {"Frame1", {120, 120, 4335, 975}, "기본 옵션", false},
           {"Label1", {360, 360, 975, 375}, "공격력", true},
           {"Text1", {1800, 360, 1935, 315}, "", false},
           {"Frame2", {120, 1200, 4335, 1700}, "부가 옵션", false},
           {"Label8", {480, 240, 375, 255}, "관통", false},
           {"Label9", {480, 600, 375, 255}, "명중", false},
           {"Label10", {480, 960, 375, 255}, "치명", false},
           {"Label11", {2460, 240, 375, 255}, "방어", false},
           {"Label13", {2460, 600, 375, 255}, "막기", false},
           {"Label14", {2460, 960, 375, 255}, "회피", false},
           {"Label17", {120, 1320, 1095, 255}, "치명타방어", true},
           {"Label18", {2160, 1320, 975, 255}, "최대생명력", true},
           {"Frame5", {1320, 960, 1335, 855}, "", false},
           {"Command1", {240, 4800, 1575, 495}, "확인", false},
           {"Command2", {2640, 4800, 1695, 495}, "취소", false},
       },
       gemFrame("Option10", "Label12", "Label16", "Label15", "Label7"),
       true},
  };
  for (const Dialog& dialog : dialogs) {
    SCOPED_TRACE(dialog.form);
    openDialog(dialog.menuButton);
    EXPECT_EQ(d.caption(dialog.form), dialog.caption);
    // This dereferences loadedForm directly, so the dialog must be loaded after openDialog.
    EXPECT_EQ(d.program().loadedForm(dialog.form)->showInTaskbar(), dialog.taskbar);
    // Every dialog has a Timer1 that ticks every 10.
    EXPECT_EQ(d.control(dialog.form, "Timer1")->interval(), 10);
    expectDesign(d, dialog.form, dialog.own);
    expectDesign(d, dialog.form, dialog.gem);
    if (std::string(dialog.form) != "Form6") expectDesign(d, dialog.form, kConfirmAndCancel);
    // Command2 is the cancel button in each dialog and is clicked to leave the dialog before the
    // next one opens.
    d.click(dialog.form, "Command2");
  }
}

}  // namespace
}  // namespace tavrinel
