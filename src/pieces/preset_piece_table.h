/*
 * Holds the 56 preset pieces as one static table keyed by set row and piece number, and looks them
 * up in two ways. The board goes by row and piece; the dialog's confirm goes by the caption text
 * it shows. Both lookups scan the table in its written order and return a pointer into it, or
 * nullptr when nothing matches. The caption lookup rebuilds each entry's caption with
 * pieceCaption, so a change to that caption format changes what the confirm can find. Every
 * function here is inline and reads only the constant table and the name arrays in state, so none
 * of them keeps state of its own.
 */
#pragma once
// The game's preset pieces: for each piece its main stat with three values, three extra options of
// two values each and its synthesis maximum. The board fills the option dialog from a row, and the
// dialog's confirm stores the chosen values by the same row, so the words shown and the stats
// stored cannot drift apart. The values fall from the first to the last; an extra option of
// 최대생명력 carries ten times the values of the others.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "state/module1.h"
#include "ui/numtext.h"

namespace tavrinel::pieces {

using state::PieceStatKind;
using enum state::PieceStatKind;

// An extra option: the stat it raises and the two values the dialog can offer for it. For example,
// row 0 piece 1 has {StatBlock, {41, 32}}, so block can be set to 41 or to 32.
struct PresetOption {
  PieceStatKind stat;
  // Index 0 holds the higher value and index 1 the lower one, in each entry of the table.
  std::array<int, 2> values;
};

// One row of the preset table. The pair of row and piece identifies an entry, and each pair occurs
// once across the 56 entries: rows 0, 1, 2, 5, 6, 7 and 8, with eight pieces each.
struct PresetPiece {
  int row;    // PieceSet row
  int piece;  // 1..8, also the slot it is worn in
  // The stat that the piece's main value raises. The table repeats a main stat within a row, such
  // as StatCritical for pieces 5, 7 and 8 of row 0.
  PieceStatKind mainStat;
  // The three main values the dialog offers, highest first. A main stat of StatMaxHealth is also
  // on the larger scale: row 0 piece 2 has 1030, 870 and 720, against 98, 83 and 68 for piece 1's
  // StatAccuracy.
  std::array<int, 3> mainValues;
  // Exactly three extra options, in the order the dialog lists them.
  std::array<PresetOption, 3> options;
  // Stored as a 16-bit integer. The values in this table run from 62 (rows 5, 6 and 7, piece 1) to
  // 158 (row 8, piece 8).
  std::int16_t synthesisMaximum;
};

// Rows 0, 1, 2, 5, 6, 7 and 8, pieces 1 to 8 each: the order in which the confirm compares captions.
// clang-format off
inline constexpr std::array<PresetPiece, 56> PresetPieceOptions{{
    {0, 1, StatAccuracy, {98, 83, 68}, {{{StatBlock, {41, 32}}, {StatCritical, {41, 32}}, {StatEvasion, {41, 32}}}}, 77},
    {0, 2, StatMaxHealth, {1030, 870, 720}, {{{StatAccuracy, {43, 34}}, {StatDefence, {43, 34}}, {StatCritical, {43, 34}}}}, 81},
    {0, 3, StatBlock, {108, 91, 75}, {{{StatAccuracy, {45, 36}}, {StatCritical, {45, 36}}, {StatEvasion, {45, 36}}}}, 85},
    {0, 4, StatEvasion, {112, 95, 78}, {{{StatBlock, {47, 37}}, {StatAccuracy, {47, 37}}, {StatCritical, {47, 37}}}}, 88},
    {0, 5, StatCritical, {122, 103, 85}, {{{StatAccuracy, {51, 40}}, {StatDefence, {51, 40}}, {StatEvasion, {51, 40}}}}, 96},
    {0, 6, StatAccuracy, {126, 107, 88}, {{{StatDefence, {53, 42}}, {StatCritical, {53, 42}}, {StatEvasion, {53, 42}}}}, 99},
    {0, 7, StatCritical, {131, 111, 91}, {{{StatBlock, {55, 44}}, {StatAccuracy, {55, 44}}, {StatDefence, {55, 44}}}}, 103},
    {0, 8, StatCritical, {136, 115, 95}, {{{StatAccuracy, {57, 45}}, {StatDefence, {57, 45}}, {StatMaxHealth, {570, 450}}}}, 107},
    {1, 1, StatAccuracy, {115, 97, 80}, {{{StatBlock, {49, 39}}, {StatDefence, {49, 39}}, {StatCritical, {49, 39}}}}, 82},
    {1, 2, StatAccuracy, {121, 102, 84}, {{{StatBlock, {51, 40}}, {StatDefence, {51, 40}}, {StatCritical, {51, 40}}}}, 86},
    {1, 3, StatEvasion, {126, 107, 88}, {{{StatBlock, {54, 43}}, {StatAccuracy, {54, 43}}, {StatMaxHealth, {540, 430}}}}, 90},
    {1, 4, StatDefence, {131, 111, 91}, {{{StatBlock, {56, 44}}, {StatMaxHealth, {560, 440}}, {StatCritical, {56, 44}}}}, 94},
    {1, 5, StatEvasion, {142, 120, 99}, {{{StatBlock, {61, 48}}, {StatDefence, {61, 48}}, {StatCritical, {61, 48}}}}, 102},
    {1, 6, StatMaxHealth, {1480, 1250, 1030}, {{{StatBlock, {63, 50}}, {StatDefence, {63, 50}}, {StatCritical, {63, 50}}}}, 106},
    {1, 7, StatBlock, {154, 130, 107}, {{{StatAccuracy, {65, 52}}, {StatDefence, {65, 52}}, {StatCritical, {65, 52}}}}, 110},
    {1, 8, StatCritical, {159, 135, 111}, {{{StatAccuracy, {68, 54}}, {StatDefence, {68, 54}}, {StatMaxHealth, {680, 540}}}}, 114},
    {2, 1, StatAccuracy, {137, 116, 95}, {{{StatBlock, {58, 46}}, {StatDefence, {58, 46}}, {StatCritical, {58, 46}}}}, 98},
    {2, 2, StatAccuracy, {143, 121, 100}, {{{StatBlock, {61, 48}}, {StatDefence, {61, 48}}, {StatCritical, {61, 48}}}}, 102},
    {2, 3, StatEvasion, {150, 127, 105}, {{{StatBlock, {64, 51}}, {StatAccuracy, {64, 51}}, {StatMaxHealth, {640, 510}}}}, 107},
    {2, 4, StatDefence, {156, 132, 109}, {{{StatBlock, {67, 53}}, {StatMaxHealth, {670, 530}}, {StatCritical, {67, 53}}}}, 112},
    {2, 5, StatEvasion, {170, 144, 119}, {{{StatBlock, {72, 52}}, {StatDefence, {72, 52}}, {StatCritical, {72, 52}}}}, 121},
    {2, 6, StatMaxHealth, {1760, 1490, 1230}, {{{StatBlock, {75, 60}}, {StatDefence, {75, 60}}, {StatCritical, {75, 60}}}}, 126},
    {2, 7, StatBlock, {182, 154, 127}, {{{StatAccuracy, {78, 62}}, {StatDefence, {78, 62}}, {StatCritical, {78, 62}}}}, 130},
    {2, 8, StatCritical, {189, 160, 132}, {{{StatAccuracy, {80, 64}}, {StatDefence, {80, 64}}, {StatMaxHealth, {800, 640}}}}, 135},
    {5, 1, StatDefence, {95, 80, 66}, {{{StatAccuracy, {16, 12}}, {StatMaxHealth, {160, 120}}, {StatCritical, {16, 12}}}}, 62},
    {5, 2, StatDefence, {100, 85, 70}, {{{StatAccuracy, {17, 13}}, {StatMaxHealth, {170, 130}}, {StatCritical, {17, 13}}}}, 65},
    {5, 3, StatDefence, {104, 88, 72}, {{{StatAccuracy, {18, 14}}, {StatMaxHealth, {180, 140}}, {StatCritical, {18, 14}}}}, 68},
    {5, 4, StatDefence, {108, 91, 75}, {{{StatAccuracy, {19, 15}}, {StatMaxHealth, {190, 150}}, {StatCritical, {19, 15}}}}, 70},
    {5, 5, StatDefence, {118, 100, 82}, {{{StatAccuracy, {20, 16}}, {StatMaxHealth, {200, 160}}, {StatCritical, {20, 16}}}}, 76},
    {5, 6, StatDefence, {122, 103, 85}, {{{StatAccuracy, {21, 16}}, {StatMaxHealth, {210, 160}}, {StatCritical, {21, 16}}}}, 79},
    {5, 7, StatDefence, {127, 107, 88}, {{{StatAccuracy, {22, 17}}, {StatMaxHealth, {220, 170}}, {StatCritical, {22, 17}}}}, 82},
    {5, 8, StatDefence, {131, 111, 91}, {{{StatAccuracy, {23, 18}}, {StatMaxHealth, {230, 180}}, {StatCritical, {23, 18}}}}, 85},
    {6, 1, StatEvasion, {95, 80, 66}, {{{StatAccuracy, {16, 12}}, {StatMaxHealth, {160, 120}}, {StatCritical, {16, 12}}}}, 62},
    {6, 2, StatEvasion, {100, 85, 70}, {{{StatAccuracy, {17, 13}}, {StatMaxHealth, {170, 130}}, {StatCritical, {17, 13}}}}, 65},
    {6, 3, StatEvasion, {104, 88, 72}, {{{StatAccuracy, {18, 14}}, {StatMaxHealth, {180, 140}}, {StatCritical, {18, 14}}}}, 68},
    {6, 4, StatEvasion, {108, 91, 75}, {{{StatAccuracy, {19, 15}}, {StatMaxHealth, {190, 150}}, {StatCritical, {19, 15}}}}, 70},
    {6, 5, StatEvasion, {118, 100, 82}, {{{StatAccuracy, {20, 16}}, {StatMaxHealth, {200, 160}}, {StatCritical, {20, 16}}}}, 76},
    {6, 6, StatEvasion, {122, 103, 85}, {{{StatAccuracy, {21, 16}}, {StatMaxHealth, {210, 160}}, {StatCritical, {21, 16}}}}, 79},
    {6, 7, StatEvasion, {127, 107, 88}, {{{StatAccuracy, {22, 17}}, {StatMaxHealth, {220, 170}}, {StatCritical, {22, 17}}}}, 82},
    {6, 8, StatEvasion, {131, 103, 91}, {{{StatAccuracy, {23, 18}}, {StatMaxHealth, {230, 180}}, {StatCritical, {23, 18}}}}, 85},
    {7, 1, StatCritical, {95, 80, 66}, {{{StatBlock, {16, 12}}, {StatDefence, {16, 12}}, {StatEvasion, {16, 12}}}}, 62},
    {7, 2, StatCritical, {100, 85, 70}, {{{StatBlock, {17, 13}}, {StatDefence, {17, 13}}, {StatEvasion, {17, 13}}}}, 65},
    {7, 3, StatCritical, {104, 88, 72}, {{{StatBlock, {18, 14}}, {StatDefence, {18, 14}}, {StatEvasion, {18, 14}}}}, 68},
    {7, 4, StatCritical, {108, 91, 75}, {{{StatBlock, {19, 15}}, {StatDefence, {19, 15}}, {StatEvasion, {19, 15}}}}, 70},
    {7, 5, StatCritical, {118, 100, 82}, {{{StatBlock, {20, 16}}, {StatDefence, {20, 16}}, {StatEvasion, {20, 16}}}}, 76},
    {7, 6, StatCritical, {122, 103, 85}, {{{StatBlock, {21, 16}}, {StatDefence, {21, 16}}, {StatEvasion, {21, 16}}}}, 79},
    {7, 7, StatCritical, {127, 107, 88}, {{{StatBlock, {22, 17}}, {StatDefence, {22, 17}}, {StatEvasion, {22, 17}}}}, 82},
    {7, 8, StatCritical, {131, 103, 91}, {{{StatBlock, {23, 18}}, {StatDefence, {23, 18}}, {StatEvasion, {23, 18}}}}, 85},
    {8, 1, StatAccuracy, {160, 136, 112}, {{{StatBlock, {68, 54}}, {StatDefence, {68, 54}}, {StatCritical, {68, 54}}}}, 114},
    {8, 2, StatAccuracy, {168, 142, 117}, {{{StatBlock, {71, 56}}, {StatDefence, {71, 56}}, {StatCritical, {71, 56}}}}, 120},
    {8, 3, StatEvasion, {175, 148, 122}, {{{StatBlock, {75, 60}}, {StatAccuracy, {75, 60}}, {StatMaxHealth, {750, 600}}}}, 125},
    {8, 4, StatDefence, {183, 155, 128}, {{{StatBlock, {84, 67}}, {StatMaxHealth, {840, 670}}, {StatCritical, {84, 67}}}}, 131},
    {8, 5, StatEvasion, {199, 169, 139}, {{{StatBlock, {84, 67}}, {StatDefence, {84, 67}}, {StatCritical, {84, 67}}}}, 142},
    {8, 6, StatMaxHealth, {2060, 1750, 1440}, {{{StatBlock, {88, 70}}, {StatDefence, {88, 70}}, {StatCritical, {88, 70}}}}, 147},
    {8, 7, StatBlock, {214, 181, 149}, {{{StatAccuracy, {91, 72}}, {StatDefence, {91, 72}}, {StatCritical, {91, 72}}}}, 153},
    {8, 8, StatCritical, {221, 187, 154}, {{{StatAccuracy, {94, 75}}, {StatDefence, {94, 75}}, {StatMaxHealth, {940, 750}}}}, 158},
}};
// clang-format on

// The stat word the dialogs show for a stat.
inline std::string_view statWord(PieceStatKind stat) {
  // Indexes the name array directly by the enum's underlying value. The stat names must therefore
  // stay in the same order as the enumerators of PieceStatKind.
  return state::kPieceStatNames[static_cast<std::size_t>(stat)];
}

// "홍돈 방어보패 3번": the set row's name, a blank, the piece number and "번".
inline std::string pieceCaption(int row, int piece) {
  // Row indexes kPieceSetNames through at(). The confirm's caption lookup calls this once for each
  // table entry, so its output must stay, character for character, what the dialog shows for that
  // row and piece.
  return std::string(state::kPieceSetNames.at(static_cast<std::size_t>(row))) + " " + ui::formatInteger(piece) + "번";
}

// A linear scan over the table. Returns nullptr for any pair that has no entry: a row of 3 or 4,
// or a piece outside 1 to 8. The returned pointer refers to the inline constexpr table, so it
// stays valid for the whole run.
inline const PresetPiece* findPresetPiece(int row, int piece) {
  // The first match ends the scan. Because each pair of row and piece occurs once, the order of
  // the table does not matter here.
  for (const PresetPiece& p : PresetPieceOptions)
    if (p.row == row && p.piece == piece) return &p;
  // The caller must check for nullptr before it reads stats through the result.
  return nullptr;
}

// The first piece whose caption equals the text character for character.
inline const PresetPiece* findPresetPiece(std::string_view caption) {
  // Builds one new caption string for each entry until a match, so a miss costs 56 string builds.
  // If two set names ever produced the same caption, the entry that comes first in the table would
  // win.
  for (const PresetPiece& p : PresetPieceOptions)
    if (pieceCaption(p.row, p.piece) == caption) return &p;
  // Reached for any text that is not an exact caption, including empty text: pieceCaption always
  // contains "번", so an empty caption can never match.
  return nullptr;
}

}  // namespace tavrinel::pieces
