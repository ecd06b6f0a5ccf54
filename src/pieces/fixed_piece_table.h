#pragma once
// The eight pieces of 대수월 대영웅 보패: each has one main and one extra stat with fixed values.
#include <array>
#include <cstdint>
#include <string_view>

#include "pieces/preset_piece_table.h"

namespace tavrinel::pieces {

inline constexpr int kFixedPieceRow = 4;  // 대수월 대영웅 보패

struct FixedPiece {
  int piece;  // 1..8, also the slot it is worn in
  PieceStatKind mainStat;
  int mainValue;
  PieceStatKind extraStat;
  int extraValue;
  std::int16_t synthesisMaximum;
};

inline constexpr std::array<FixedPiece, 8> FixedPieceOptions{{
    {1, StatAccuracy, 98, StatDefence, 41, 77},
    {2, StatMaxHealth, 1030, StatEvasion, 43, 81},
    {3, StatBlock, 108, StatAccuracy, 45, 85},
    {4, StatDefence, 112, StatMaxHealth, 470, 88},
    {5, StatEvasion, 122, StatBlock, 51, 96},
    {6, StatMaxHealth, 1260, StatDefence, 53, 99},
    {7, StatEvasion, 131, StatMaxHealth, 550, 103},
    {8, StatBlock, 136, StatDefence, 57, 107},
}};

inline const FixedPiece* findFixedPiece(int piece) {
  for (const FixedPiece& p : FixedPieceOptions)
    if (p.piece == piece) return &p;
  return nullptr;
}

inline const FixedPiece* findFixedPiece(std::string_view caption) {
  for (const FixedPiece& p : FixedPieceOptions)
    if (pieceCaption(kFixedPieceRow, p.piece) == caption) return &p;
  return nullptr;
}

}  // namespace tavrinel::pieces
