// The weapon windows in the Qt view, offscreen: each opens from the weapon slot at its design
// place, every caption fits its control, and the gem's grades form one group wherever their frame
// stands.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QWidget>
#include <memory>
#include <string>

#include "forms.h"
#include "qt/view.h"
#include "support/qt_click.h"
#include "support/temp_folder.h"
#include "ui/host.h"
#include "ui/program.h"

namespace tavrinel {
namespace {

class WeaponView : public ::testing::Test {
 protected:
  void SetUp() override {
    registerAllForms(program);
    program.start(kStartForm);
    view = std::make_unique<qt::View>(program);
    program.pick(*program.form("Form1").find("Combo1"), 0);  // 검사
    view->sync();
  }
  void TearDown() override {
    view.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QWidget* widget(std::string_view form, std::string_view control) const {
    QWidget* w = view->controlWidget(form, control);
    EXPECT_NE(w, nullptr) << form << "." << control;
    return w;
  }

  test::TempFolder folder;
  ui::RecordingHost host;
  ui::Program program{folder.path(), host};
  std::unique_ptr<qt::View> view;
};

// Every text of the window fits the widget that shows it; returns how many texts were measured.
int expectCaptionsFit(QWidget* window) {
  int measured = 0;
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    SCOPED_TRACE(label->text().toStdString());
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
    ++measured;
  }
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (button->text().isEmpty() || qobject_cast<QRadioButton*>(button)) continue;
    SCOPED_TRACE(button->text().toStdString());
    EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), button->width());
    ++measured;
  }
  for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
    SCOPED_TRACE(frame->title().toStdString());
    EXPECT_LE(frame->fontMetrics().horizontalAdvance(frame->title()), frame->width());
    ++measured;
  }
  return measured;
}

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
    test::clickWidget(widget("Form1", "Image9"));
    view->sync();
    QWidget* menu = view->formWidget("Form2");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->geometry(), QRect(470, 417, 205, 287));
    EXPECT_EQ(expectCaptionsFit(menu), 6);

    test::clickWidget(widget("Form2", c.menuButton));
    view->sync();
    EXPECT_FALSE(program.isLoaded("Form2"));
    QWidget* dialog = view->formWidget(c.form);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->geometry(), c.place);
    EXPECT_GE(expectCaptionsFit(dialog), 15);

    test::clickWidget(widget(c.form, "Command2"));  // "취소"
    view->sync();
    EXPECT_EQ(view->formWidget(c.form), nullptr);
  }
}

TEST_F(WeaponView, GradeOptionsFormOneGroupAlsoOnTheDungeonDialog) {
  for (const char* menuButton : {"Command1", "Command3"}) {
    SCOPED_TRACE(menuButton);
    test::clickWidget(widget("Form1", "Image9"));
    view->sync();
    test::clickWidget(widget("Form2", menuButton));
    view->sync();
    const char* form = std::string_view(menuButton) == "Command1" ? "Form3" : "Form6";
    test::clickWidget(widget(form, "Option11"));
    view->sync();
    const ui::Form* f = program.loadedForm(form);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->find("Option11")->value());
    EXPECT_FALSE(f->find("Option13")->value());
    EXPECT_TRUE(f->find("Option10")->value());  // the kind group keeps "없음"
    test::clickWidget(widget(form, "Option5"));
    view->sync();
    EXPECT_TRUE(f->find("Option11")->value());
    EXPECT_FALSE(f->find("Option10")->value());
    test::clickWidget(widget(form, "Command2"));
    view->sync();
  }
}

}  // namespace
}  // namespace tavrinel
