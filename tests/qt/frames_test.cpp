// Window frames: the window system's flags follow each form's border style and control box.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <string>
#include <utility>

#include "qt/form_window.h"
#include "qt/view.h"
#include "support/temp_folder.h"
#include "ui/host.h"
#include "ui/program.h"

namespace tavrinel {
namespace {

class FramedForm : public ui::Form {
 public:
  FramedForm(ui::Program& program, std::string name, ui::Border border, bool controlBox, bool taskbar)
      : ui::Form(program, std::move(name)) {
    design(1500, 1500, border, "틀");
    setControlBox(controlBox);
    setShowInTaskbar(taskbar);
  }
};

TEST(FrameFlagsTest, TheFrameFollowsTheBorderStyleAndTheControlBox) {
  test::TempFolder folder;
  ui::RecordingHost host;
  ui::Program program(folder.path(), host);
  struct Case {
    const char* name;
    ui::Border border;
    bool controlBox;
    bool taskbar;
    bool frameless;
    bool tool;
    bool close;
  };
  const Case cases[] = {
      {"borderless", ui::Border::None, false, true, true, false, false},
      {"tool window out of the task bar", ui::Border::FixedToolWindow, false, false, false, true, false},
      {"tool window with a close box", ui::Border::FixedToolWindow, true, false, false, true, true},
      {"tool window in the task bar", ui::Border::FixedToolWindow, false, true, false, false, false},
      {"sizable tool window", ui::Border::SizableToolWindow, false, false, false, true, false},
      {"sizable tool window with a close box", ui::Border::SizableToolWindow, true, false, false, true, true},
      {"fixed dialog", ui::Border::FixedDialog, false, true, false, false, false},
      {"fixed dialog with a close box", ui::Border::FixedDialog, true, true, false, false, true},
      {"fixed single", ui::Border::FixedSingle, true, true, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const FramedForm form(program, "Framed", c.border, c.controlBox, c.taskbar);
    const Qt::WindowFlags flags = qt::detail::flagsFor(form);
    EXPECT_EQ(flags.testFlag(Qt::FramelessWindowHint), c.frameless);
    EXPECT_EQ((flags & Qt::WindowType_Mask) == Qt::Tool, c.tool);
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close);
    // None of the program's frames has a minimise or maximise button.
    EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    if (!c.frameless) {
      EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
      EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    }
  }
}

TEST(FrameFlagsTest, OnlyASizableWindowMayBeResized) {
  test::TempFolder folder;
  ui::RecordingHost host;
  ui::Program program(folder.path(), host);
  program.registerForm("Sizable", [](ui::Program& p) {
    return std::make_unique<FramedForm>(p, "Sizable", ui::Border::SizableToolWindow, false, false);
  });
  program.registerForm("Fixed", [](ui::Program& p) {
    return std::make_unique<FramedForm>(p, "Fixed", ui::Border::FixedToolWindow, false, false);
  });
  program.start("Sizable");
  program.show(program.form("Fixed"));
  qt::View view(program);
  view.sync();
  QWidget* sizable = view.formWidget("Sizable");
  QWidget* fixed = view.formWidget("Fixed");
  ASSERT_NE(sizable, nullptr);
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(sizable->size(), QSize(100, 100));
  EXPECT_NE(sizable->minimumSize(), sizable->maximumSize());
  EXPECT_EQ(fixed->size(), QSize(100, 100));
  EXPECT_EQ(fixed->minimumSize(), fixed->maximumSize());
}

}  // namespace
}  // namespace tavrinel
