// The accessory windows in the Qt view, offscreen: the dialog over the main window, its frames
// and hover panels, and the two sizable option dialogs.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <string_view>

#include "support/view_fixture.h"

namespace tavrinel {
namespace {

class AccessoryWindows : public test::ViewFixture {
 protected:
  // The runtime's click, then the dialogs' timers tick once.
  void press(std::string_view form, std::string_view name) {
    d.click(form, name);
    step(20);
  }
};

TEST_F(AccessoryWindows, TheDialogStandsOverTheMainWindowWithItsFrames) {
  press("Form1", "Image15");
  QWidget* dialog = view->formWidget("Form10");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->size(), QSize(511, 328));
  EXPECT_EQ(dialog->parentWidget(), view->formWidget("Form1"));
  EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("반지1"));
  // "수호" lies on the dialog itself, "해골" and "세력" inside "장신구 선택".
  EXPECT_EQ(control("Form10", "Frame4")->parentWidget(), dialog);
  EXPECT_EQ(control("Form10", "Frame3")->parentWidget(), control("Form10", "Frame2"));
  EXPECT_EQ(control("Form10", "Frame4")->geometry(), QRect(192, 120, 305, 81));
  EXPECT_EQ(control("Form10", "Image7")->parentWidget(), control("Form10", "Frame5"));
  EXPECT_FALSE(control("Form10", "Command1")->isEnabled());

  // A hover shows its frame's panel, with the label inside it.
  d.mouseMove("Form10", "Image1", 0, 10, 10);
  view->sync();
  QWidget* panel = control("Form10", "Picture1");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_EQ(panel->parentWidget(), control("Form10", "Frame3"));
  EXPECT_EQ(panel->geometry(), QRect(75, 12, 147, 60));
  EXPECT_EQ(control("Form10", "Label67")->parentWidget(), panel);

  // The earring layout hides "세력".
  press("Form1", "Image13");
  EXPECT_FALSE(control("Form10", "Frame5")->isVisible());
  EXPECT_EQ(control("Form10", "Frame4")->geometry(), QRect(192, 176, 305, 81));
}

TEST_F(AccessoryWindows, TheOptionDialogsAreSizableToolWindowsAtTheirPlaces) {
  press("Form1", "Image15");
  press("Form10", "Image7");
  QWidget* faction = view->formWidget("Form20");
  ASSERT_NE(faction, nullptr);
  EXPECT_EQ(faction->geometry(), QRect(680, 397, 216, 225));
  EXPECT_EQ(faction->parentWidget(), view->formWidget("Form10"));
  EXPECT_NE(faction->minimumSize(), faction->maximumSize());

  press("Form10", "Image8");
  QPointer<QWidget> shark = view->formWidget("Form21");
  ASSERT_FALSE(shark.isNull());
  EXPECT_EQ(shark->geometry(), QRect(800, 421, 215, 145));
  EXPECT_EQ(shark->parentWidget(), nullptr);
  EXPECT_NE(shark->minimumSize(), shark->maximumSize());

  // Choice 1 hides the same window; the accessory dialog's "취소" destroys it.
  press("Form21", "Label1");
  EXPECT_FALSE(shark->isVisible());
  press("Form10", "Image8");
  EXPECT_EQ(view->formWidget("Form21"), shark.data());
  EXPECT_TRUE(shark->isVisible());
  press("Form10", "Command2");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(shark.isNull());
  EXPECT_EQ(view->formWidget("Form20"), nullptr);
}

TEST_F(AccessoryWindows, TheSharkDialogKeepsTheSizeTheUserGaveItWhenItsOwnerChanges) {
  press("Form1", "Image15");
  press("Form10", "Image10");
  QPointer<QWidget> shark = view->formWidget("Form21");
  ASSERT_FALSE(shark.isNull());
  ASSERT_EQ(shark->parentWidget(), view->formWidget("Form10"));
  shark->resize(300, 200);
  // Choice 1 hides it; a skull opener shows the same window again without an owner.
  press("Form21", "Label1");
  press("Form10", "Image8");
  ASSERT_EQ(view->formWidget("Form21"), shark.data());
  EXPECT_EQ(shark->parentWidget(), nullptr);
  EXPECT_EQ(shark->size(), QSize(300, 200));
  // And back under the accessory dialog.
  press("Form10", "Image10");
  EXPECT_EQ(shark->parentWidget(), view->formWidget("Form10"));
  EXPECT_EQ(shark->size(), QSize(300, 200));
}

}  // namespace
}  // namespace tavrinel
