// Keyboard, wheel and focus on the job box and the food list: only a pick from the list or the
// arrow keys with the focus make a choice, as in the classic toolkit.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <string>

#include "sheet/food_dialog.h"
#include "sheet/form1.h"
#include "support/view_fixture.h"

namespace tavrinel {
namespace {

void settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void wheel(QWidget* w) {
  const QPointF at = QPointF(w->rect().center());
  QWheelEvent e(at, w->mapToGlobal(at), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(w, &e);
}

void focusOut(QWidget* w) {
  QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(w, &e);
}

class InputTest : public test::ViewFixture {
 protected:
  void SetUp() override {
    ViewFixture::SetUp();
    combo = static_cast<QComboBox*>(view->controlWidget("Form1", "Combo1"));
    ASSERT_NE(combo, nullptr);
    // A worn weapon shows whether a job change ran: it takes the weapon off.
    program.state().WeaponEquipped = -1;
  }

  sheet::Form1& main() { return program.form<sheet::Form1>(); }
  bool jobChosen() { return program.state().WeaponEquipped == 0; }

  sheet::Form25& openFood() {
    QTest::mouseClick(view->controlWidget("Form1", "Command43"), Qt::LeftButton);
    auto* food = static_cast<sheet::Form25*>(program.loadedForm("Form25"));
    list = static_cast<QListWidget*>(view->controlWidget("Form25", "List1"));
    return *food;
  }

  QComboBox* combo = nullptr;
  QListWidget* list = nullptr;
};

TEST_F(InputTest, TheJobBoxIgnoresReturnLeavingAndTheWheel) {
  struct Case {
    const char* name;
    std::function<void(QComboBox*)> act;
  };
  const Case cases[] = {
      {"Return", [](QComboBox* c) { QTest::keyClick(c, Qt::Key_Return); }},
      {"Enter", [](QComboBox* c) { QTest::keyClick(c, Qt::Key_Enter); }},
      {"leaving the box", [](QComboBox* c) { focusOut(c); }},
      {"the wheel", [](QComboBox* c) { wheel(c); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    main().Combo1.setText("검사");
    view->sync();
    ASSERT_EQ(combo->currentText(), QString::fromUtf8("검사"));
    c.act(combo);
    settle();
    EXPECT_FALSE(jobChosen());
    EXPECT_EQ(main().Combo1.text(), "검사");
    EXPECT_EQ(main().Combo1.listIndex(), -1);
    EXPECT_EQ(combo->currentText(), QString::fromUtf8("검사"));
  }
  // Without text of a job, the wheel still changes nothing.
  main().Combo1.setText("직업");
  view->sync();
  wheel(combo);
  settle();
  EXPECT_EQ(combo->currentText(), QString::fromUtf8("직업"));
  EXPECT_EQ(main().Combo1.text(), "직업");
}

TEST_F(InputTest, TheArrowKeysWithTheFocusPickAJob) {
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_Down);
  settle();
  EXPECT_TRUE(jobChosen());
  EXPECT_EQ(main().Combo1.listIndex(), 0);
  EXPECT_EQ(main().Combo1.text(), "검사");
  program.state().WeaponEquipped = -1;
  QTest::keyClick(combo, Qt::Key_Down);
  settle();
  EXPECT_TRUE(jobChosen());
  EXPECT_EQ(main().Combo1.text(), "권사");
}

TEST_F(InputTest, AnItemPickedFromTheOpenListIsAJob) {
  combo->showPopup();
  QAbstractItemView* items = combo->view();
  ASSERT_TRUE(items->isVisible());
  items->setCurrentIndex(items->model()->index(3, 0));
  QTest::keyClick(items, Qt::Key_Return);
  settle();
  EXPECT_TRUE(jobChosen());
  EXPECT_EQ(main().Combo1.text(), "암살자");
  EXPECT_EQ(combo->currentText(), QString::fromUtf8("암살자"));
  // Closing the list without a pick chooses nothing.
  program.state().WeaponEquipped = -1;
  combo->showPopup();
  QTest::keyClick(combo->view(), Qt::Key_Escape);
  settle();
  EXPECT_FALSE(jobChosen());
  EXPECT_EQ(main().Combo1.text(), "암살자");
}

TEST_F(InputTest, TabIntoTheFoodListKeepsWhatThePlayerTyped) {
  sheet::Form25& food = openFood();
  ASSERT_NE(list, nullptr);
  program.type(food.Text3, "500");
  view->sync();
  list->setFocus(Qt::TabFocusReason);
  QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(list, &in);
  settle();
  EXPECT_EQ(food.List1.listIndex(), -1);
  EXPECT_EQ(food.Text1.text(), "");
  EXPECT_EQ(food.Text3.text(), "500");
  EXPECT_EQ(list->currentRow(), -1);
  // "섭취" then stores what was typed, not the first food.
  QTest::mouseClick(view->controlWidget("Form25", "Command1"), Qt::LeftButton);
  EXPECT_EQ(program.state().FoodHealth, 500);
  EXPECT_EQ(program.state().FoodDefence, 0);
}

TEST_F(InputTest, TheKeysAndAClickPickAFood) {
  sheet::Form25& food = openFood();
  list->setFocus(Qt::TabFocusReason);
  settle();
  QTest::keyClick(list, Qt::Key_Down);
  settle();
  ASSERT_GE(food.List1.listIndex(), 0);
  const int first = food.List1.listIndex();
  EXPECT_EQ(food.Text2.text(), std::to_string(sheet::FoodTable[static_cast<std::size_t>(first)].defence));
  QTest::keyClick(list, Qt::Key_Down);
  settle();
  EXPECT_EQ(food.List1.listIndex(), first + 1);

  const QRect row = list->visualItemRect(list->item(2));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
  settle();
  EXPECT_EQ(food.List1.listIndex(), 2);
  EXPECT_EQ(food.Text1.text(), "115");
}

}  // namespace
}  // namespace tavrinel
