// The exit and reload questions and the deletion notice in the Qt view, offscreen: their texts
// show whole, the question stays owned by the main window, and its close box runs no code.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QWidget>
#include <memory>

#include "qt/view.h"
#include "statefile/state_dialogs.h"
#include "statefile/state_file_fixture.h"
#include "support/qt_click.h"
#include "support/view_fixture.h"

namespace tavrinel {
namespace {

class StateFileWindows : public ::testing::Test, protected test::StateFileFixture {
 protected:
  Driver& startWithView() {
    Driver& d = start();
    view = std::make_unique<qt::View>(d.program());
    view->sync();
    return d;
  }
  void TearDown() override {
    view.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  std::unique_ptr<qt::View> view;
};

TEST_F(StateFileWindows, QuestionAndNoticeShowEveryTextWhole) {
  writeDataFile(test::freshStateLines());
  Driver& d = startWithView();
  QWidget* question = view->formWidget("Form23");
  ASSERT_NE(question, nullptr);
  EXPECT_TRUE(question->isVisible());
  EXPECT_EQ(question->size(), QSize(281, 82));
  EXPECT_EQ(question->parentWidget(), view->formWidget("Form1"));
  EXPECT_EQ(question->windowTitle(), QStringLiteral("불러오기"));
  EXPECT_EQ(test::expectShownTextsFit(question), 3);

  d.click("Form1", "Label9");
  view->sync();
  EXPECT_EQ(view->formWidget("Form23"), question) << "the same window asks";
  EXPECT_EQ(question->windowTitle(), QStringLiteral("저장하기"));
  EXPECT_EQ(test::expectShownTextsFit(question), 4);

  d.click("Form23", "Command3");
  view->sync();
  QWidget* notice = view->formWidget("Form24");
  ASSERT_NE(notice, nullptr);
  EXPECT_TRUE(notice->isVisible());
  EXPECT_EQ(notice->size(), QSize(200, 71));
  EXPECT_EQ(test::expectShownTextsFit(notice), 3);
  // The other outcomes' texts fit as well.
  auto& form = d.program().form<statefile::Form24>();
  for (const char* text : {"저장된 파일이 없습니다.", "데이터를 삭제하지 못했습니다."}) {
    form.Label1.setCaption(text);
    view->sync();
    EXPECT_EQ(test::expectShownTextsFit(notice), 3);
  }
}

TEST_F(StateFileWindows, TheQuestionsCloseBoxReturnsToTheMainWindow) {
  Driver& d = startWithView();
  d.click("Form1", "Label9");
  view->sync();
  QWidget* question = view->formWidget("Form23");
  ASSERT_NE(question, nullptr);
  question->close();
  view->sync();
  EXPECT_FALSE(d.loaded("Form23"));
  EXPECT_TRUE(d.program().running());
  EXPECT_FALSE(std::filesystem::exists(dataFile()));
}

// The job box that the reload wrote keeps its job when the box loses the focus (as it does when
// the exit question opens): only picking an item of its list is a job choice, which would take the
// restored weapon and accessories off before they are saved.
TEST_F(StateFileWindows, LeavingTheJobBoxIsNoJobChoice) {
  struct Case {
    const char* name;
    bool typed;
  };
  for (const Case c : {Case{"written by the reload", false}, Case{"typed", true}}) {
    SCOPED_TRACE(c.name);
    writeDataFile(test::stateLines(
        {{1, c.typed ? "직업" : "검사"}, {266, "True"}, {326, "1"}, {331, "True"}, {332, "1"}, {333, "120.5"}}));
    Driver& d = startWithView();
    d.click("Form23", "Command1");
    d.click("Form1", "Command33");  // a skill on, when the job is shown
    view->sync();
    auto* combo = static_cast<QComboBox*>(view->controlWidget("Form1", "Combo1"));
    ASSERT_NE(combo, nullptr);
    if (c.typed) {
      combo->lineEdit()->selectAll();
      test::typeInto(combo->lineEdit(), QString::fromUtf8("검사"));
    }
    ASSERT_EQ(d.caption("Form1", "Combo1"), "검사");
    emit combo->lineEdit()->editingFinished();  // what the box sends when it loses the focus
    view->sync();
    EXPECT_TRUE(d.state().WeaponEquipped);
    EXPECT_DOUBLE_EQ(d.state().WeaponAttack, 120.5);
    EXPECT_TRUE(d.state().AccessoryEquipped[0]);
    EXPECT_EQ(d.state().AccessoryKind[0], 1);
    EXPECT_EQ(bool(d.state().DrawStanceOn), !c.typed);
    view.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace tavrinel
