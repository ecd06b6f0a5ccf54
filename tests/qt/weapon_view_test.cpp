// The weapon windows in the Qt view, offscreen: each opens from the weapon slot at its design
// place, every caption fits its control, and the gem's grades form one group wherever their frame
// stands.
#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <string_view>

#include "support/view_fixture.h"

namespace tavrinel {
namespace {

class WeaponView : public test::ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    program.pick(*program.form("Form1").find("Combo1"), 0);  // 검사
    view->sync();
  }
};

TEST_F(WeaponView, WeaponWindowsOpenFromTheSlotAtTheirDesignPlace) {
  struct Case {
    const char* menuButton;
    const char* form;
    QRect place;  // client area in pixels
  };
  const Case cases[] = {
      {"Command1", "Form3", {422, 364, 312, 346}}, {"Command2", "Form4", {422, 364, 310, 346}},
      {"Command6", "Form4", {422, 364, 310, 346}}, {"Command5", "Form18", {430, 450, 303, 345}},
      {"Command3", "Form6", {417, 364, 307, 359}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + " from " + c.menuButton);
    click("Form1", "Image9");
    QWidget* menu = view->formWidget("Form2");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->geometry(), QRect(470, 417, 205, 287));
    EXPECT_EQ(test::expectShownTextsFit(menu), 6);

    click("Form2", c.menuButton);
    EXPECT_FALSE(program.isLoaded("Form2"));
    QWidget* dialog = view->formWidget(c.form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->geometry(), c.place);
    EXPECT_GE(test::expectShownTextsFit(dialog), 15);

    click(c.form, "Command2");  // "취소"
    EXPECT_EQ(view->formWidget(c.form), nullptr);
  }
}

TEST_F(WeaponView, GradeOptionsFormOneGroupAlsoOnTheDungeonDialog) {
  for (const char* menuButton : {"Command1", "Command3"}) {
    SCOPED_TRACE(menuButton);
    click("Form1", "Image9");
    click("Form2", menuButton);
    const char* form = std::string_view(menuButton) == "Command1" ? "Form3" : "Form6";
    click(form, "Option11");
    const ui::Form* f = program.loadedForm(form);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->find("Option11")->value());
    EXPECT_FALSE(f->find("Option13")->value());
    EXPECT_TRUE(f->find("Option10")->value());  // the kind group keeps "없음"
    click(form, "Option5");
    EXPECT_TRUE(f->find("Option11")->value());
    EXPECT_FALSE(f->find("Option10")->value());
    click(form, "Command2");
  }
}

}  // namespace
}  // namespace tavrinel
