#pragma once
// A program with the main window open, for the help windows' tests.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel::test {

class HelpTest : public ::testing::Test {
 protected:
  TempFolder folder;
  Driver d{folder.path()};

  void openMenu() { d.click("Form1", "Label33"); }

  // Shows the main window's hover panel as a piece hover leaves it: visible, with one flag set.
  void showBoardHover() {
    d.control("Form1", "Picture1")->setVisible(true);
    d.state().BoardHoverFlag[3] = true;
    d.state().SetHoverFlag = true;
  }

  // The head of a JPEG of the given pixel size: start, then the frame header.
  static std::string jpegHead(int width, int height) {
    std::string head = "\xFF\xD8\xFF\xC0";
    head += std::string("\x00\x11\x08", 3);
    for (int v : {height, width}) {
      head += static_cast<char>(v >> 8);
      head += static_cast<char>(v & 0xFF);
    }
    head += std::string("\x03\x01\x22\x00\x02\x11\x01\x03\x11\x01\xFF\xD9", 12);
    return head;
  }
};

}  // namespace tavrinel::test
