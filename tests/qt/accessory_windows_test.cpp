// The accessory windows in the Qt view, offscreen: the dialog over the main window, its frames
// and hover panels, and the two sizable option dialogs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <string_view>

#include "forms.h"
#include "qt/view.h"
#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

class AccessoryWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    view = std::make_unique<qt::View>(d.program());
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
  void step(std::string_view form, std::string_view control) {
    d.click(form, control);
    d.advance(20);
    view->sync();
  }

  test::TempFolder folder;
  Driver d{folder.path()};
  std::unique_ptr<qt::View> view;
};

TEST_F(AccessoryWindows, TheDialogStandsOverTheMainWindowWithItsFrames) {
  step("Form1", "Image15");
  QWidget* dialog = view->formWidget("Form10");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->size(), QSize(511, 328));
  EXPECT_EQ(dialog->parentWidget(), view->formWidget("Form1"));
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("반지1"));
  // "수호" lies on the dialog itself, "해골" and "세력" inside "장신구 선택".
  EXPECT_EQ(widget("Form10", "Frame4")->parentWidget(), dialog);
  EXPECT_EQ(widget("Form10", "Frame3")->parentWidget(), widget("Form10", "Frame2"));
  EXPECT_EQ(widget("Form10", "Frame4")->geometry(), QRect(192, 120, 305, 81));
  EXPECT_EQ(widget("Form10", "Image7")->parentWidget(), widget("Form10", "Frame5"));
  EXPECT_FALSE(widget("Form10", "Command1")->isEnabled());

  // A hover shows its frame's panel, with the label inside it.
  d.mouseMove("Form10", "Image1", 0, 10, 10);
  view->sync();
  QWidget* panel = widget("Form10", "Picture1");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->parentWidget(), widget("Form10", "Frame3"));
  EXPECT_EQ(panel->geometry(), QRect(75, 12, 147, 60));
  EXPECT_EQ(widget("Form10", "Label67")->parentWidget(), panel);

  // The earring layout hides "세력".
  step("Form1", "Image13");
  EXPECT_FALSE(widget("Form10", "Frame5")->isVisible());
  EXPECT_EQ(widget("Form10", "Frame4")->geometry(), QRect(192, 176, 305, 81));
}

TEST_F(AccessoryWindows, TheOptionDialogsAreSizableToolWindowsAtTheirPlaces) {
  step("Form1", "Image15");
  step("Form10", "Image7");
  QWidget* faction = view->formWidget("Form20");
  ASSERT_NE(faction, nullptr);
  EXPECT_EQ(faction->geometry(), QRect(680, 397, 216, 225));
  EXPECT_EQ(faction->parentWidget(), view->formWidget("Form10"));
  EXPECT_NE(faction->minimumSize(), faction->maximumSize());

  step("Form10", "Image8");
  QPointer<QWidget> shark = view->formWidget("Form21");
  ASSERT_FALSE(shark.isNull());
  EXPECT_EQ(shark->geometry(), QRect(800, 421, 215, 145));
  EXPECT_EQ(shark->parentWidget(), nullptr);
  EXPECT_NE(shark->minimumSize(), shark->maximumSize());

  // Choice 1 hides the same window; the accessory dialog's "취소" destroys it.
  step("Form21", "Label1");
  EXPECT_FALSE(shark->isVisible());
  step("Form10", "Image8");
  EXPECT_EQ(view->formWidget("Form21"), shark.data());
  EXPECT_TRUE(shark->isVisible());
  step("Form10", "Command2");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shark.isNull());
  EXPECT_EQ(view->formWidget("Form20"), nullptr);
}

TEST_F(AccessoryWindows, TheSharkDialogKeepsTheSizeTheUserGaveItWhenItsOwnerChanges) {
  step("Form1", "Image15");
  step("Form10", "Image10");
  QPointer<QWidget> shark = view->formWidget("Form21");
  ASSERT_FALSE(shark.isNull());
  ASSERT_EQ(shark->parentWidget(), view->formWidget("Form10"));
  shark->resize(300, 200);
  // Choice 1 hides it; a skull opener shows the same window again without an owner.
  step("Form21", "Label1");
  step("Form10", "Image8");
  ASSERT_EQ(view->formWidget("Form21"), shark.data());
  EXPECT_EQ(shark->parentWidget(), nullptr);
  EXPECT_EQ(shark->size(), QSize(300, 200));
  // And back under the accessory dialog.
  step("Form10", "Image10");
  EXPECT_EQ(shark->parentWidget(), view->formWidget("Form10"));
  EXPECT_EQ(shark->size(), QSize(300, 200));
}

}  // namespace
}  // namespace tavrinel
