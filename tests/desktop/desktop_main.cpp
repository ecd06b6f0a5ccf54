// The window tests run on a desktop of their own: an X server with a real window manager.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>
#include <cstdio>

#include "desktop.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no desktop.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  const tavrinel::test::Desktop desktop;
  if (!desktop.error().empty()) {
    std::fprintf(stderr, "window tests: %s\n", desktop.error().c_str());
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  return RUN_ALL_TESTS();
}
