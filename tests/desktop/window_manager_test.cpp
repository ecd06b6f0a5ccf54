// The windows under a real window manager (metacity on an X server of the test's own), driven by
// the pointer and keys as a player drives them: where a window comes back, the main window's
// drag, the hints that make a fixed tool window and a question what they are, and Return on a
// focused button. Every wait is on what the window system reports, never on a fixed sleep.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "forms.h"
#include "qt/qt_host.h"
#include "qt/view.h"
#include "support/temp_folder.h"
#include "ui/program.h"
#include "x_display.h"

// Places read as "x,y" in a failure.
inline void PrintTo(const QPoint& p, std::ostream* out) {
  *out << p.x() << "," << p.y();
}

namespace tavrinel {
namespace {

// Long enough for a loaded machine; a passing test waits only as long as the window system takes.
constexpr int kWaitMs = 10000;
constexpr std::uint32_t kTab = 0xff09;
constexpr std::uint32_t kReturn = 0xff0d;

bool has(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class OnTheDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x.connected());
    registerAllForms(program);
    program.start(kStartForm);
    view = std::make_unique<qt::View>(program);
    host.setBeforeMessage([this] { view->sync(); });
    view->sync();
    view->startClock();
    ASSERT_NE(shown("Form1"), nullptr);
  }
  void TearDown() override {
    x.pressButton(false);
    program.unloadAll();
    view->sync();
    view.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static xcb_window_t id(const QWidget* w) { return static_cast<xcb_window_t>(w->winId()); }

  // Where the window system and Qt agree the window stands.
  bool settled(const QWidget* w) const { return w->geometry().topLeft() == x.place(id(w)); }

  // The form's window once the window manager has taken it in and Qt knows its place.
  QWidget* shown(std::string_view form) {
    QWidget* w = nullptr;
    const bool ok = QTest::qWaitFor(
        [&] {
          w = view->formWidget(form);
          return w && w->isVisible() && x.managed(id(w)) && settled(w);
        },
        kWaitMs);
    EXPECT_TRUE(ok) << form << " was not shown";
    return ok ? w : nullptr;
  }

  QWidget* control(std::string_view form, std::string_view name) const {
    QWidget* w = view->controlWidget(form, name);
    EXPECT_NE(w, nullptr) << form << "." << name;
    return w;
  }
  // The control's centre on the screen.
  QPoint onScreen(const QWidget* c, QPoint inside = {-1, -1}) const {
    if (inside.x() < 0) inside = c->rect().center();
    return x.place(id(c->window())) + c->mapTo(c->window(), inside);
  }
  // The player clicks the control with the pointer.
  void click(std::string_view form, std::string_view name) {
    const QWidget* c = control(form, name);
    if (!c) return;
    x.movePointer(onScreen(c));
    x.pressButton(true);
    x.pressButton(false);
    // The release has reached the program once the pointer's events are all handled.
    QCoreApplication::processEvents();
  }
  // The form's place as the runtime holds it, in pixels.
  QPoint formPlace(std::string_view form) const {
    const ui::Form* f = program.loadedForm(form);
    return f ? QPoint(f->left(), f->top()) / 15 : QPoint(-1, -1);
  }

  test::XDisplay x;
  test::TempFolder folder;
  qt::QtHost host;
  ui::Program program{folder.path(), host};
  std::unique_ptr<qt::View> view;
};

// Metacity gives a hidden window back to the root where its frame stood, a title strip higher;
// the editor is hidden rather than unloaded, and each opening must still find it where it was.
TEST_F(OnTheDesktop, TheCustomPieceEditorComesBackWhereItWasOverRepeatedOpenings) {
  click("Form1", "Command37");
  click("Form1", "Command37");  // page 3: the custom set
  click("Form1", "Command24");  // its piece 1
  QWidget* editor = shown("Form12");
  ASSERT_NE(editor, nullptr);
  const QPoint first = x.place(id(editor));
  EXPECT_EQ(formPlace("Form12"), first);

  const auto reopen = [&] {
    click("Form12", "Command2");  // "취소"
    // Hidden, given back by the window manager, and its report of that seen by the program.
    EXPECT_TRUE(QTest::qWaitFor([&] { return x.withdrawn(id(editor)) && settled(editor); }, kWaitMs));
    click("Form1", "Command24");
    return shown("Form12");
  };
  for (int opening = 2; opening <= 5; ++opening) {
    SCOPED_TRACE(opening);
    ASSERT_EQ(reopen(), editor);
    EXPECT_EQ(x.place(id(editor)), first);
    EXPECT_EQ(formPlace("Form12"), first);
  }

  // Dragged by its title strip, it comes back where the player left it.
  const std::vector<std::uint32_t> frame = x.frameExtents(id(editor));
  ASSERT_EQ(frame.size(), 4U);
  ASSERT_GT(frame[2], 0U) << "the editor has a title strip";
  const QPoint grab = first + QPoint(120, -static_cast<int>(frame[2]) / 2);
  const QPoint by(-60, -45);
  x.movePointer(grab);
  x.pressButton(true);
  for (int step = 1; step <= 3; ++step) x.movePointer(grab + by * step / 3);
  x.pressButton(false);
  const QPoint dragged = first + by;
  EXPECT_TRUE(QTest::qWaitFor([&] { return x.place(id(editor)) == dragged && settled(editor); }, kWaitMs));
  EXPECT_EQ(formPlace("Form12"), dragged);
  ASSERT_EQ(reopen(), editor);
  EXPECT_EQ(x.place(id(editor)), dragged);
  EXPECT_EQ(formPlace("Form12"), dragged);
}

// The main window has no frame: its top strip drags it, and the grab point stays under the pointer.
TEST_F(OnTheDesktop, TheMainWindowFollowsItsTitleStripAndHasNoFrame) {
  QWidget* main = view->formWidget("Form1");
  const std::vector<std::uint32_t> frame = x.frameExtents(id(main));
  EXPECT_TRUE(std::all_of(frame.begin(), frame.end(), [](std::uint32_t edge) { return edge == 0; }));
  const QPoint start = x.place(id(main));
  EXPECT_EQ(formPlace("Form1"), start);
  const QPoint grab = onScreen(control("Form1", "Label52"), {300, 15});
  const QPoint step(12, 7);
  x.movePointer(grab);
  x.pressButton(true);
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    x.movePointer(grab + step * n);
    EXPECT_TRUE(QTest::qWaitFor([&] { return x.place(id(main)) == start + step * n && settled(main); }, kWaitMs))
        << "at " << x.place(id(main)).x() << "," << x.place(id(main)).y();
  }
  x.pressButton(false);
  EXPECT_EQ(formPlace("Form1"), start + step * 8);
}

// A fixed tool window can only be moved; the exit question can be moved and closed, and stays
// above the main window that owns it.
TEST_F(OnTheDesktop, WindowHintsOfAFixedToolWindowAndOfTheExitQuestion) {
  const auto allowed = [&](const QWidget* w) {
    std::vector<std::string> actions;
    const bool set = QTest::qWaitFor(
        [&] {
          actions = x.atoms(id(w), "_NET_WM_ALLOWED_ACTIONS");
          return !actions.empty();
        },
        kWaitMs);
    EXPECT_TRUE(set) << "the window manager says what the window allows";
    return actions;
  };
  const std::vector<std::string> never = {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                          "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE",
                                          "_NET_WM_ACTION_FULLSCREEN"};
  click("Form1", "Label33");  // the help spot
  const QWidget* menu = shown("Form7");
  ASSERT_NE(menu, nullptr);
  const std::vector<std::string> menuActions = allowed(menu);
  EXPECT_TRUE(has(x.atoms(id(menu), "_NET_WM_WINDOW_TYPE"), "_NET_WM_WINDOW_TYPE_UTILITY"));
  EXPECT_TRUE(has(x.atoms(id(menu), "_NET_WM_STATE"), "_NET_WM_STATE_SKIP_TASKBAR"));
  EXPECT_TRUE(has(menuActions, "_NET_WM_ACTION_MOVE"));
  EXPECT_FALSE(has(menuActions, "_NET_WM_ACTION_CLOSE"));
  for (const std::string& action : never) EXPECT_FALSE(has(menuActions, action)) << action;

  click("Form1", "Label9");  // the close spot
  const QWidget* question = shown("Form23");
  ASSERT_NE(question, nullptr);
  const std::vector<std::string> questionActions = allowed(question);
  EXPECT_TRUE(has(questionActions, "_NET_WM_ACTION_MOVE"));
  EXPECT_TRUE(has(questionActions, "_NET_WM_ACTION_CLOSE"));
  for (const std::string& action : never) EXPECT_FALSE(has(questionActions, action)) << action;
  EXPECT_EQ(x.windowProperty(id(question), "WM_TRANSIENT_FOR"), id(view->formWidget("Form1")));
}

// Tab moves the focus to a button of the help menu and Return presses it, as the mouse would.
TEST_F(OnTheDesktop, ReturnPressesTheFocusedButton) {
  click("Form1", "Label33");
  QWidget* menu = shown("Form7");
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isActiveWindow() && QApplication::focusWidget(); }, kWaitMs));
  const QWidget* target = control("Form7", "Command4");  // "보패 착용법"
  for (int tab = 0; tab < 8 && QApplication::focusWidget() != target; ++tab) {
    const QWidget* before = QApplication::focusWidget();
    x.tapKey(kTab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != before; }, kWaitMs));
  }
  ASSERT_EQ(QApplication::focusWidget(), target);
  EXPECT_FALSE(program.isLoaded("Form11"));
  x.tapKey(kReturn);
  EXPECT_NE(shown("Form11"), nullptr);
  EXPECT_FALSE(program.isLoaded("Form9"));
}

}  // namespace
}  // namespace tavrinel
