// Centring uses the screen's work area, also where that area does not start at the corner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "support/temp_folder.h"
#include "ui/program.h"

namespace tavrinel {
namespace {

// A fixed tool window of the given size in twips that asks to start centred on the screen; each
// case registers it as the start form.
class CentredForm : public ui::Form {
 public:
  CentredForm(ui::Program& program, int width, int height) : ui::Form(program, "Centred") {
    design(width, height, ui::Border::FixedToolWindow, "가운데");
    setStartPosition(ui::StartPosition::CenterScreen);
  }
};

TEST(WorkArea, ACentredWindowIsCentredInTheWorkAreaAndKeepsItsCornerInside) {
  struct Case {
    const char* name;
    ui::PixelRect area;
    int width, height;  // twips
    int left, top;      // twips
  };
  // Areas are in pixels and expected places in twips, at 15 twips a pixel: 1920 pixels give 28800.
  // Below a top panel the area starts at 40 px, which is 600 twips, and is 15600 twips high, so
  // top = 600 + (15600 - 1500) / 2 = 7650. A window taller than the area, 10440 against 9000,
  // takes the area's top edge instead of going above it.
  const Case cases[] = {
      {"full screen", {0, 0, 1920, 1080}, 3000, 1500, (28800 - 3000) / 2, (16200 - 1500) / 2},
      {"area below a top panel", {0, 40, 1920, 1040}, 3000, 1500, (28800 - 3000) / 2, 600 + (15600 - 1500) / 2},
      {"area right of a left panel", {64, 0, 1216, 1024}, 3000, 1500, 960 + (18240 - 3000) / 2, (15360 - 1500) / 2},
      {"taller than the area", {0, 0, 1024, 600}, 10875, 10440, (15360 - 10875) / 2, 0},
      {"taller than an offset area", {100, 50, 800, 600}, 10875, 10440, 1500 + (12000 - 10875) / 2, 750},
      {"wider than an offset area", {100, 50, 600, 900}, 10875, 3000, 1500, 750 + (13500 - 3000) / 2},
  };
  // Each case builds its own folder, host and program, so no area or form carries over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    ui::RecordingHost host;
    // The area is set on the host before the program is built from it.
    host.area = c.area;
    ui::Program program(folder.path(), host);
    program.registerForm("Centred",
                         [&c](ui::Program& p) { return std::make_unique<CentredForm>(p, c.width, c.height); });
    program.start("Centred");
    const ui::Form* form = program.loadedForm("Centred");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->left(), c.left);
    EXPECT_EQ(form->top(), c.top);
  }
}

}  // namespace
}  // namespace tavrinel
