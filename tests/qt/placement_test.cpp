// Windows open inside the screen's work area, frame and title strip included, and a window that a
// window manager minimised comes back.
#include "qt/placement.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <memory>
#include <string>
#include <utility>

#include "qt/view.h"
#include "support/temp_folder.h"
#include "ui/program.h"

namespace tavrinel {
namespace {

using qt::detail::placeInside;

// Each case gives a client rectangle, its frame margins and a work area, and the client's top-left
// corner expected after placement.
TEST(PlaceInsideTest, TheFrameIsMovedIntoTheWorkArea) {
  // Left, top, right and bottom margins; the 28 on top is the title strip that must also stay
  // inside the area.
  const QMargins frame(4, 28, 4, 4);
  struct Case {
    const char* name;
    QRect client;
    QMargins frame;
    QRect area;
    QPoint expected;
  };
  // Worked case: the food window's framed bottom is 455+185+4 = 644, past 600, so its top becomes
  // 600-4-185 = 411; past the right edge gives 1024-4-217 = 803.
  const Case cases[] = {
      {"inside stays", {100, 100, 200, 100}, frame, {0, 0, 1024, 600}, {100, 100}},
      {"food window below a short screen", {695, 455, 217, 185}, frame, {0, 0, 1024, 600}, {695, 411}},
      {"past the right edge", {900, 100, 217, 185}, frame, {0, 0, 1024, 600}, {803, 100}},
      {"title strip above the top", {100, 10, 200, 100}, frame, {0, 0, 1024, 600}, {100, 28}},
      {"main window taller than the screen", {149, -48, 725, 696}, {}, {0, 0, 1024, 600}, {149, 0}},
      {"left of an area that starts at 64", {0, 100, 200, 100}, frame, {64, 0, 1216, 1024}, {68, 100}},
      {"above an area that starts at 40", {300, 0, 200, 100}, frame, {0, 40, 1280, 984}, {300, 68}},
      {"wider than the area keeps its corner inside", {-50, 200, 1400, 100}, frame, {64, 40, 1216, 984}, {68, 200}},
      {"below an offset area", {300, 950, 200, 100}, frame, {0, 40, 1280, 984}, {300, 920}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // placeInside returns the client rectangle, not the framed one, so the expectations below
    // compare client corners.
    const QRect placed = placeInside(c.client, c.frame, c.area);
    EXPECT_EQ(placed.topLeft(), c.expected);
    // Placement only moves the window and never resizes it, even when it is larger than the area.
    EXPECT_EQ(placed.size(), c.client.size());
    // Whole containment is checked only when the framed window fits; an oversized one is expected
    // only to keep its top-left corner inside.
    if (placed.width() + c.frame.left() + c.frame.right() <= c.area.width() &&
        placed.height() + c.frame.top() + c.frame.bottom() <= c.area.height()) {
      EXPECT_TRUE(c.area.contains(placed.marginsAdded(c.frame)));
    }
  }
}

class CornerDialog : public ui::Form {
 public:
  CornerDialog(ui::Program& program, int left, int top) : ui::Form(program, "Corner") {
    design(3000, 2400, ui::Border::FixedToolWindow, "구석");
    setShowInTaskbar(false);
    // Manual start position makes the move below the opening spot.
    setStartPosition(ui::StartPosition::Manual);
    move(left, top);
  }
};

// The offscreen screen is small; a dialog designed for its far corner opens inside it.
TEST(PlacementViewTest, ADialogDesignedOffTheScreenOpensInsideItAndTheRuntimeKnows) {
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  test::TempFolder folder;
  ui::RecordingHost host;
  ui::Program program(folder.path(), host);
  // Form positions are in units of 15 per pixel, as the checks below assume; this puts the
  // dialog's corner 50 pixels from the area's right edge, so its 200-pixel width overruns it.
  const int left = (area.right() - 50) * 15;
  const int top = (area.bottom() - 20) * 15;
  program.registerForm("Corner", [=](ui::Program& p) { return std::make_unique<CornerDialog>(p, left, top); });
  program.start("Corner");
  qt::View view(program);
  view.sync();
  QWidget* w = view.formWidget("Corner");
  ASSERT_NE(w, nullptr);
  const QRect client = w->geometry();
  EXPECT_TRUE(area.contains(client)) << client.x() << "," << client.y();
  EXPECT_GE(client.top() - area.top(), 20);  // room for the title strip
  const ui::Form* f = program.loadedForm("Corner");
  // The form's stored position follows the corrected widget, converted back at 15 units per pixel.
  EXPECT_EQ(f->left(), client.left() * 15);
  EXPECT_EQ(f->top(), client.top() * 15);

  // Minimised by a window manager, it comes back at once.
  w->setWindowState(Qt::WindowMinimized);
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_FALSE(w->isMinimized());
  EXPECT_TRUE(w->isVisible());
}

}  // namespace
}  // namespace tavrinel
