#pragma once
// The piece board's pages: which set row each band stands for on each page, and the name and
// width of its hover panel. Page 3 shows band 1 only.
#include <array>
#include <optional>
#include <string_view>

namespace tavrinel::board {

inline constexpr int kBands = 4;
inline constexpr int kPages = 3;

struct BoardBand {
  int page;
  int band;
  int row;                     // PieceSet row
  std::string_view hoverName;  // the set's name on its hover panel
  int hoverWidth;              // twips
};

// The hover names equal the dialog captions' set names but on page 2, band 2.
inline constexpr std::array<BoardBand, 9> BoardPages{{
    {1, 1, 8, "핏빛 상어항 보패", 2000},
    {1, 2, 2, "바다뱀 보패(영웅)", 2000},
    {1, 3, 1, "바다뱀 보패(최상급)", 2050},
    {1, 4, 0, "잃어버린 영린족 보패", 2200},
    {2, 1, 7, "여왕 치명보패", 1830},
    {2, 2, 6, "낙원대성 회피보패", 2000},
    {2, 3, 5, "홍돈 방어보패", 2000},
    {2, 4, 4, "대수월 대영웅 보패", 2200},
    {3, 1, 3, "기타 보패", 1580},
}};

// The page the board label's caption names: "1", "2" or "3", compared as text; 0 for any other.
inline int pageOfCaption(std::string_view caption) {
  if (caption == "1") return 1;
  if (caption == "2") return 2;
  if (caption == "3") return 3;
  return 0;
}

// The band's entry on that page; nothing where the page does not show the band.
inline const BoardBand* findBoardBand(int page, int band) {
  for (const BoardBand& b : BoardPages)
    if (b.page == page && b.band == band) return &b;
  return nullptr;
}

}  // namespace tavrinel::board
