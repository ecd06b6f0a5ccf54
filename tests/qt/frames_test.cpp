// Window frames: the window system's flags follow each form's border style and control box.
// Frame controls: an edge and caption only where the design gives the frame a border.
#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "qt/form_window.h"
#include "qt/view.h"
#include "support/temp_folder.h"
#include "support/view_fixture.h"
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

// What the widget paints of itself, without the controls it holds.
QImage ownPaint(QWidget* w) {
  QImage image(w->size(), QImage::Format_RGB32);
  image.fill(Qt::magenta);
  w->render(&image, {}, {}, QWidget::DrawWindowBackground);
  return image;
}

// Pixels that are not the ground colour: in the whole picture, and in the band three pixels wide
// inside its left, right and bottom edges.
struct Ink {
  int all = 0, left = 0, right = 0, bottom = 0;
};
Ink inkOver(const QImage& image, QRgb ground) {
  constexpr int kBand = 3;
  Ink ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == ground) continue;
      ++ink.all;
      ink.left += x < kBand ? 1 : 0;
      ink.right += x >= image.width() - kBand ? 1 : 0;
      ink.bottom += y >= image.height() - kBand ? 1 : 0;
    }
  return ink;
}

class FrameControls : public test::ViewFixture {};

// Every frame of every window: the four whose design has no border paint nothing but their
// ground, neither edge nor caption; every other frame draws its edge (checked at the left, right
// and bottom; the caption stands on the top edge).
TEST_F(FrameControls, OnlyAFrameWithABorderDrawsAnEdge) {
  const std::set<std::string> borderless{"Form5.Frame4", "Form10.Frame1", "Form13.Frame1", "Form19.Frame4"};
  std::set<std::string> seen;
  int bordered = 0;
  for (const std::string& name : program.formNames()) {
    ui::Form& form = program.form(name);
    program.show(form);
    view->sync();
    for (const ui::Control* c : form.controls()) {
      if (c->kind() != ui::Kind::Frame) continue;
      const std::string id = name + "." + c->name();
      SCOPED_TRACE(id);
      QWidget* w = control(name, c->name());
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(c->border(), !borderless.count(id));
      const Ink ink = inkOver(ownPaint(w), QColor(c->backColor().r, c->backColor().g, c->backColor().b).rgb());
      if (!c->border()) {
        seen.insert(id);
        EXPECT_EQ(ink.all, 0);
        continue;
      }
      ++bordered;
      EXPECT_GT(ink.left, 0);
      EXPECT_GT(ink.right, 0);
      EXPECT_GT(ink.bottom, 0);
    }
  }
  EXPECT_EQ(seen, borderless);
  EXPECT_GT(bordered, 20);
}

}  // namespace
}  // namespace tavrinel
