#pragma once
// data.dat: the calculator's equipment state, one value a line in a fixed order, CP949 with CR LF.
// The writer runs when the user leaves with "저장 후 종료", the reader on "예" to the start-up
// question; the reader rebuilds the main window's pictures and counts as it goes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "state/module1.h"

namespace tavrinel::sheet {
class Form1;
}

namespace tavrinel::statefile {

inline constexpr const char* kStateFilePath = "\\data.dat";
inline constexpr int kStateFileLineCount = 352;
// A line longer than this (in the file's bytes) is cut when read: no line of ours comes near it.
inline constexpr std::size_t kMaxLineBytes = 4096;
// Line 1 holds the job box's text whole: two bytes for each of the most characters the box takes.
inline constexpr std::size_t kMaxJobLineBytes = 65536;

enum class LineKind { Text, Flag, Integer, Double };

// What a group of lines holds; where a group covers a two-dimensional array the inner index runs
// fastest, as given beside each member.
enum class Holds {
  JobText,            // the job box's text
  SetPieceEquipped,   // [row][slot], slot inner
  PieceStat,          // [slot][stat], slot inner
  SetBonusStat,       // [counter][stat], counter inner
  PieceSynthMax,      // [slot]
  PieceSynth,         // [kind][slot], slot inner
  AccessoryEquipped,  // [accessory slot]
  AccessoryStat,      // [accessory slot][accessory stat], accessory slot inner
  AccessoryKind,      // [accessory slot]
  WeaponEquipped,
  WeaponSource,
  WeaponAttack,
  WeaponStat,    // [stat]
  GemBonusKind,  //
  GemFlag,       // by shape, then plain, 빛나는, 이글거리는 (weapon::kGemTooltipOrder)
};

struct LineGroup {
  Holds holds;
  LineKind kind;
  int first;  // line numbers count from 1
  int last;
};

// clang-format off
inline constexpr std::array<LineGroup, 15> kStateFileLines{{
    {Holds::JobText,           LineKind::Text,    1,   1},
    {Holds::SetPieceEquipped,  LineKind::Flag,    2,   73},
    {Holds::PieceStat,         LineKind::Double,  74,  137},
    {Holds::SetBonusStat,      LineKind::Double,  138, 201},
    {Holds::PieceSynthMax,     LineKind::Integer, 202, 209},
    {Holds::PieceSynth,        LineKind::Integer, 210, 265},
    {Holds::AccessoryEquipped, LineKind::Flag,    266, 270},
    {Holds::AccessoryStat,     LineKind::Double,  271, 325},
    {Holds::AccessoryKind,     LineKind::Integer, 326, 330},
    {Holds::WeaponEquipped,    LineKind::Flag,    331, 331},
    {Holds::WeaponSource,      LineKind::Integer, 332, 332},
    {Holds::WeaponAttack,      LineKind::Double,  333, 333},
    {Holds::WeaponStat,        LineKind::Double,  334, 341},
    {Holds::GemBonusKind,      LineKind::Integer, 342, 342},
    {Holds::GemFlag,           LineKind::Flag,    343, 352},
}};
// clang-format on

// The reading rules of a line.
bool readFlag(std::string_view line);             // exactly "True"
double readDouble(std::string_view line);         // leading blanks, sign, digits, at most one '.'
std::int16_t readInteger(std::string_view line);  // that number, half to even, saturated

// The 352 lines of the state as they stand (line 1 is jobText without its CR and LF).
std::vector<std::string> StateFileLines(std::string_view jobText, const state::Module1& s);

// Writes data.dat through a temporary file; false when it could not be written, and then the
// file that was there before is unchanged.
bool WriteStateFile(sheet::Form1& window);

enum class ReadOutcome {
  Complete,    // all 352 lines read
  Incomplete,  // the file ended early: what was read stays applied
  Unreadable,  // the file could not be opened or read: nothing applied
};

// Reads data.dat into the state and the main window, lines 1 to 352 in order. Once the file has
// been read from disk, everything it covers is first brought back to the start-up state (pieces,
// weapon and accessories off, skills off, the job box as designed), so the file's pieces and
// counts are not added to what was put on while the question waited.
ReadOutcome ReadStateFile(sheet::Form1& window);

}  // namespace tavrinel::statefile
