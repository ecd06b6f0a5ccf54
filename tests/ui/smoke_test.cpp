/*
 * Starts the program in a fresh temporary folder and checks that the main window loads, shows,
 * starts on board page 1 and has its caption.
 */
#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

TEST(Startup, MainWindowLoadsAndShows) {
  test::TempFolder folder;
  Driver d(folder.path());
  EXPECT_TRUE(d.loaded("Form1"));
  EXPECT_TRUE(d.visible("Form1"));
  EXPECT_EQ(d.state().BoardPage, 1);
  EXPECT_EQ(d.caption("Form1"), "Tavrinel 1.0.5");
}

}  // namespace
}  // namespace tavrinel
