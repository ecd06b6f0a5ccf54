// Keyboard, wheel and focus on the job box and the food list: only a pick from the list or the
// arrow keys with the focus make a choice, as in the classic toolkit. Return and Enter press the
// focused command button of any window; every other control keeps the keys to itself.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QWheelEvent>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>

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

// The job box's edit field takes no more than data.dat keeps of it, typed or pasted.
TEST_F(InputTest, TheJobBoxTakesNoMoreTextThanItsMaximumLength) {
  QLineEdit* edit = combo->lineEdit();
  EXPECT_EQ(edit->maxLength(), sheet::kJobBoxMaxLength);
  edit->selectAll();
  edit->insert(QString(sheet::kJobBoxMaxLength + 10, QChar(0xAC00)));  // as a paste does
  settle();
  std::string most;
  for (int i = 0; i < sheet::kJobBoxMaxLength; ++i) most += "가";
  EXPECT_EQ(main().Combo1.text().size(), most.size());
  EXPECT_TRUE(main().Combo1.text() == most);
  QTest::keyClicks(edit, "x");
  settle();
  EXPECT_TRUE(main().Combo1.text() == most);
  EXPECT_EQ(edit->text().size(), sheet::kJobBoxMaxLength);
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

// The key as the window system delivers it to the widget with the focus: press, then release.
void pressKey(QWidget* w, Qt::Key key) {
  const Qt::KeyboardModifiers keypad = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
  QKeyEvent press(QEvent::KeyPress, key, keypad);
  QApplication::sendEvent(w, &press);
  QKeyEvent release(QEvent::KeyRelease, key, keypad);
  QApplication::sendEvent(w, &release);
}

// Gives the widget the keyboard focus of its window; returns the window's focused widget, which
// takes the keys. Offscreen no window is ever active, so the tests send the keys to it as the
// window system sends them to the focused widget of the active window.
QWidget* focus(QWidget* w) {
  w->activateWindow();
  w->setFocus(Qt::TabFocusReason);
  return w->window()->focusWidget();
}

// A control of a real window that takes keys: the steps that bring the window up, and a check of
// what the window shows (for a button, what its click does).
struct KeyCase {
  const char* name;
  std::function<void(Driver&)> open;
  const char* form;
  const char* control;
  std::function<bool(Driver&)> shows;
};

const KeyCase kButtonCases[] = {
    {"WeaponMenu",
     [](Driver& d) {
       d.pick("Form1", "Combo1", 0);
       d.click("Form1", "Image9");
     },
     "Form2", "Command1",  // "4대 던전 무기"
     [](Driver& d) { return d.visible("Form3") && !d.loaded("Form2"); }},
    {"AccessoryConfirm",
     [](Driver& d) {
       d.click("Form1", "Image15");
       d.type("Form10", "Text1", "100");
       d.advance(20);  // the dialog's timer enables "확인"
     },
     "Form10", "Command1", [](Driver& d) { return d.state().AccessoryEquipped[2] != 0 && !d.loaded("Form10"); }},
    {"ExitQuestion", [](Driver& d) { d.click("Form1", "Label9"); }, "Form23", "Command1",  // "저장 후 종료"
     [](Driver& d) { return std::filesystem::exists(d.program().path("data.dat")) && !d.program().running(); }},
    {"DeletionNotice",
     [](Driver& d) {
       d.click("Form1", "Label9");
       d.click("Form23", "Command3");  // "삭제 후 종료"
     },
     "Form24", "Command1",  // "확인"
     [](Driver& d) { return !d.program().running(); }},
    {"HelpMenu", [](Driver& d) { d.click("Form1", "Label33"); }, "Form7", "Command1",  // "아이템 착용법"
     [](Driver& d) { return d.visible("Form9") && d.visible("Form7"); }},
    // Graphical buttons: a white one, and a skill button whose second click would turn the skill
    // off again, so it shows that the key clicks exactly once.
    {"WhiteButton", [](Driver&) {}, "Form1", "Command40",  // "발라라 기준"
     [](Driver& d) { return d.state().TargetDamageReduction == 10.7; }},
    {"SkillButton", [](Driver& d) { d.pick("Form1", "Combo1", 3); }, "Form1", "Command33",  // 암살자's 은신상태
     [](Driver& d) { return d.caption("Form1", "Label55") == "on"; }},
};

void PrintTo(const KeyCase& c, std::ostream* os) {
  *os << c.name;
}

class ButtonKeys : public test::ViewFixture, public ::testing::WithParamInterface<std::tuple<KeyCase, Qt::Key>> {};

TEST_P(ButtonKeys, ReturnAndEnterPressTheFocusedButtonOnceAndEscapeDoesNothing) {
  const auto& [c, key] = GetParam();
  c.open(d);
  view->sync();
  QWidget* button = control(c.form, c.control);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->isVisible());
  ASSERT_TRUE(button->isEnabled());
  QWidget* keys = focus(button);
  ASSERT_EQ(keys, button);

  pressKey(keys, Qt::Key_Escape);
  view->sync();
  EXPECT_FALSE(c.shows(d)) << "Escape";
  EXPECT_TRUE(d.visible(c.form));
  EXPECT_TRUE(program.running());

  pressKey(keys, key);
  view->sync();
  EXPECT_TRUE(c.shows(d));
  EXPECT_TRUE(host.messages.empty());
}

std::string caseName(const ::testing::TestParamInfo<ButtonKeys::ParamType>& info) {
  const KeyCase& c = std::get<0>(info.param);
  return std::string(c.name) + (std::get<1>(info.param) == Qt::Key_Return ? "Return" : "Enter");
}

INSTANTIATE_TEST_SUITE_P(Windows, ButtonKeys,
                         ::testing::Combine(::testing::ValuesIn(kButtonCases),
                                            ::testing::Values(Qt::Key_Return, Qt::Key_Enter)),
                         caseName);

// A key held down clicks once: a second click would turn the skill off again.
TEST_F(InputTest, AHeldReturnPressesTheButtonOnce) {
  d.pick("Form1", "Combo1", 3);  // 암살자
  view->sync();
  QWidget* keys = focus(control("Form1", "Command33"));
  ASSERT_EQ(keys, control("Form1", "Command33"));
  QKeyEvent first(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(keys, &first);
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
  QApplication::sendEvent(keys, &repeat);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(keys, &release);
  view->sync();
  EXPECT_EQ(d.caption("Form1", "Label55"), "on");
}

// A disabled or hidden button takes no key.
TEST_F(InputTest, ReturnPressesNoDisabledOrHiddenButton) {
  d.click("Form1", "Image15");
  view->sync();
  QWidget* confirm = control("Form10", "Command1");  // "확인", disabled until a box holds a number
  ASSERT_FALSE(confirm->isEnabled());
  QWidget* skill = control("Form1", "Command33");  // hidden until a job is chosen
  ASSERT_TRUE(skill->isHidden());
  for (QWidget* button : {confirm, skill}) {
    pressKey(button, Qt::Key_Return);
    pressKey(button, Qt::Key_Enter);
  }
  view->sync();
  EXPECT_TRUE(d.visible("Form10"));
  EXPECT_EQ(d.state().AccessoryEquipped[2], 0);
  EXPECT_EQ(d.caption("Form1", "Label55"), "off");
}

// A focused list, text box or option button keeps Return and Enter to itself: no button of its
// window is pressed and its own value stays.
TEST_F(InputTest, ReturnOnAListATextBoxOrAnOptionPressesNoButton) {
  const KeyCase cases[] = {
      {"food list",
       [](Driver& d) {
         d.click("Form1", "Command43");
         d.pick("Form25", "List1", 2);
       },
       "Form25", "List1",
       [](Driver& d) {
         return d.visible("Form25") && d.listIndex("Form25", "List1") == 2 && d.state().FoodHealth == 0;
       }},
      {"target box",
       [](Driver& d) {
         d.click("Form1", "Command42");
         d.type("Form22", "Text1", "12.5");
       },
       "Form22", "Text1",
       [](Driver& d) {
         return d.visible("Form22") && d.caption("Form22", "Text1") == "12.5" &&
                d.state().TargetDamageReduction != 12.5;
       }},
      {"gem grade option",
       [](Driver& d) {
         d.pick("Form1", "Combo1", 0);
         d.click("Form1", "Image9");
         d.click("Form2", "Command1");
       },
       "Form3", "Option11", [](Driver& d) { return d.visible("Form3") && !d.control("Form3", "Option11")->value(); }},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.open(d);
    view->sync();
    ASSERT_TRUE(c.shows(d));
    QWidget* keys = focus(control(c.form, c.control));
    ASSERT_EQ(keys, control(c.form, c.control));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      pressKey(keys, key);
      settle();
      view->sync();
      EXPECT_TRUE(c.shows(d)) << (key == Qt::Key_Return ? "Return" : "Enter");
    }
  }
}

}  // namespace
}  // namespace tavrinel
