#pragma once
// The file names of every piece picture: the set row's stem, a hyphen, a number and an extension,
// in the folder image beside the program. The board's buttons show ".jpg" pictures; the main
// window's picture layers show the ".gif" picture of the worn piece.
#include <array>
#include <string>
#include <string_view>

#include "state/module1.h"
#include "ui/numtext.h"

namespace tavrinel::board {

struct PictureStem {
  int row;  // PieceSet row
  std::string_view stem;
  int buttonOffset;  // added to the piece number in the button picture's name
};

// Both grades of 바다뱀 share their layer pictures; the hero grade's buttons are numbered 11 to 18.
inline constexpr std::array<PictureStem, state::kPieceSets> SetPictureStem{{
    {0, "lost", 0},
    {1, "pohwaran", 0},
    {2, "pohwaran", 10},
    {3, "general", 0},
    {4, "대수월", 0},
    {5, "홍돈", 0},
    {6, "낙원", 0},
    {7, "여왕", 0},
    {8, "shark", 0},
}};

// "\image\lost-3.gif": the picture of row's piece worn in slot 1..8.
inline std::string layerPicture(int row, int slot) {
  return "\\image\\" + std::string(SetPictureStem.at(static_cast<std::size_t>(row)).stem) + "-" +
         ui::formatInteger(slot) + ".gif";
}

// "\image\pohwaran-13.jpg": the board button's picture of row's piece 1..8.
inline std::string buttonPicture(int row, int piece) {
  const PictureStem& s = SetPictureStem.at(static_cast<std::size_t>(row));
  return "\\image\\" + std::string(s.stem) + "-" + ui::formatInteger(piece + s.buttonOffset) + ".jpg";
}

}  // namespace tavrinel::board
