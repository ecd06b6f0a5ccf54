#pragma once
// Helpers for tests that use the main window's piece board.
#include <array>
#include <string>

#include "ui/driver.h"

namespace tavrinel::test {

// The piece buttons of bands 1 to 4, pieces 1 to 8 in each band.
inline constexpr std::array<std::array<const char*, 8>, 4> kPieceButtons{{
    {"Command24", "Command23", "Command22", "Command21", "Command20", "Command19", "Command18", "Command17"},
    {"Command32", "Command31", "Command30", "Command29", "Command28", "Command27", "Command26", "Command25"},
    {"Command16", "Command15", "Command14", "Command13", "Command12", "Command11", "Command10", "Command8"},
    {"Command9", "Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7"},
}};

inline const char* pieceButton(int band, int piece) {
  return kPieceButtons.at(static_cast<std::size_t>(band - 1)).at(static_cast<std::size_t>(piece - 1));
}

// Turns the board forward until it shows the page.
inline void turnTo(Driver& d, int page) {
  for (int i = 0; i < 3 && d.caption("Form1", "Label61") != std::to_string(page); ++i) d.click("Form1", "Command37");
}

inline void clickPiece(Driver& d, int page, int band, int piece) {
  turnTo(d, page);
  d.click("Form1", pieceButton(band, piece));
}

// The layer of slot 1..8.
inline std::string layer(int slot) {
  return "Image" + std::to_string(slot);
}

}  // namespace tavrinel::test
