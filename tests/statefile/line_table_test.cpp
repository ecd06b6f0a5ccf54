// Every line of data.dat against the variable its place names, written and read, and the text form
// of each kind of line. The places below are worked out from the file's line formulas, one loop per
// group, independently of the program's own table.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include "state_file_fixture.h"
#include "statefile/state_file.h"

namespace tavrinel {
namespace {

constexpr std::size_t at(int i) {
  return static_cast<std::size_t>(i);
}

using Variable = std::variant<state::Flag*, std::int16_t*, double*>;

// Calls f(line, variable) for lines 2 to 352.
void forEachLine(state::Module1& s, const std::function<void(int, Variable)>& f) {
  for (int row = 0; row < 9; ++row)
    for (int slot = 1; slot <= 8; ++slot) f(2 + 8 * row + (slot - 1), &s.SetPieceEquipped[at(row)][slot]);
  for (int stat = 0; stat < 8; ++stat)
    for (int slot = 1; slot <= 8; ++slot) f(74 + 8 * stat + (slot - 1), &s.PieceStat[slot][at(stat)]);
  for (int stat = 0; stat < 8; ++stat)
    for (int counter = 0; counter < 8; ++counter) f(138 + 8 * stat + counter, &s.SetBonusStat[at(counter)][at(stat)]);
  for (int slot = 1; slot <= 8; ++slot) f(201 + slot, &s.PieceSynthMax[slot]);
  for (int kind = 0; kind < 7; ++kind)
    for (int slot = 1; slot <= 8; ++slot) f(210 + 8 * kind + (slot - 1), &s.PieceSynth[at(kind)][slot]);
  for (int a = 0; a < 5; ++a) f(266 + a, &s.AccessoryEquipped[at(a)]);
  for (int stat = 0; stat < 11; ++stat)
    for (int a = 0; a < 5; ++a) f(271 + 5 * stat + a, &s.AccessoryStat[at(a)][at(stat)]);
  for (int a = 0; a < 5; ++a) f(326 + a, &s.AccessoryKind[at(a)]);
  f(331, &s.WeaponEquipped);
  f(332, &s.WeaponSource);
  f(333, &s.WeaponAttack);
  for (int stat = 0; stat < 8; ++stat) f(334 + stat, &s.WeaponStat[at(stat)]);
  f(342, &s.GemBonusKind);
  // 삼각, 빛나는 삼각, 사각, 빛나는 사각, 오각, 빛나는 오각, 이글거리는 오각, 육각, 빛나는 육각, 이글거리는 육각
  const int gems[] = {0, 4, 1, 5, 2, 6, 8, 3, 7, 9};
  for (int i = 0; i < 10; ++i) f(343 + i, &s.GemFlag[at(gems[i])]);
}

// A value of its own for every number line: the line number, negative on odd lines, with ".5" for
// a double; the text the file holds for it.
double doubleOf(int line) {
  return (line % 2 ? -1 : 1) * (line + 0.5);
}
std::int16_t integerOf(int line) {
  return static_cast<std::int16_t>((line % 2 ? -1 : 1) * line);
}
std::string textOf(int line, bool isDouble) {
  return (line % 2 ? "-" : "") + std::to_string(line) + (isDouble ? ".5" : "");
}

TEST(StateFileLineTable, EveryLineHoldsTheVariableOfItsPlace) {
  state::Module1 probe{};
  std::vector<int> seen;
  forEachLine(probe, [&](int line, Variable) { seen.push_back(line); });
  ASSERT_EQ(seen.size(), 351u);
  for (std::size_t i = 0; i < seen.size(); ++i) ASSERT_EQ(seen[i], static_cast<int>(i) + 2);

  // Every number at once, each on its own line.
  state::Module1 numbers{};
  std::vector<std::string> expected = test::freshStateLines();
  forEachLine(numbers, [&](int line, Variable v) {
    if (auto* d = std::get_if<double*>(&v)) {
      **d = doubleOf(line);
      expected[at(line - 1)] = textOf(line, true);
    } else if (auto* i = std::get_if<std::int16_t*>(&v)) {
      **i = integerOf(line);
      expected[at(line - 1)] = textOf(line, false);
    }
  });
  const auto written = statefile::StateFileLines("직업", numbers);
  ASSERT_EQ(written.size(), 352u);
  for (int line = 1; line <= 352; ++line) EXPECT_EQ(written[at(line - 1)], expected[at(line - 1)]) << "line " << line;

  // Each flag alone.
  forEachLine(probe, [&](int line, Variable v) {
    if (!std::holds_alternative<state::Flag*>(v)) return;
    SCOPED_TRACE(line);
    state::Module1 s{};
    forEachLine(s, [&](int l, Variable f) {
      if (l == line) *std::get<state::Flag*>(f) = true;
    });
    EXPECT_EQ(statefile::StateFileLines("직업", s), test::stateLines({{line, "True"}}));
  });
}

class StateFileLineTableRead : public ::testing::Test, protected test::StateFileFixture {};

TEST_F(StateFileLineTableRead, EveryLineIsReadIntoTheVariableOfItsPlace) {
  // Rounds in which each flag is seen both set and left unset, in files the program could have
  // written: one set's pieces (row = round), one synthesis kind on every slot, one gem on a worn
  // weapon (gem = round, no weapon in the last round), every other accessory.
  const auto flagSet = [](int line, int round) {
    if (line <= 73) return (line - 2) / state::kSlots == round;
    if (line == 331) return round < state::kGemTypes;
    if (line >= 343) return line - 343 == round;
    return (line + round) % 2 == 0;
  };
  const auto numberKept = [](int line, int round) {
    return line < 210 || line > 265 || (line - 210) / state::kSlots == round % state::kSynthKinds;
  };
  for (int round = 0; round <= state::kGemTypes; ++round) {
    SCOPED_TRACE(round);
    std::vector<std::string> lines = test::freshStateLines();
    state::Module1 shape{};
    forEachLine(shape, [&](int line, Variable v) {
      if (std::holds_alternative<state::Flag*>(v))
        lines[at(line - 1)] = flagSet(line, round) ? "True" : "False";
      else if (numberKept(line, round))
        lines[at(line - 1)] = textOf(line, std::holds_alternative<double*>(v));
    });
    Driver& d = load(lines);
    EXPECT_FALSE(d.loaded("Form23"));
    forEachLine(d.state(), [&](int line, Variable v) {
      SCOPED_TRACE(line);
      if (auto* f = std::get_if<state::Flag*>(&v))
        EXPECT_EQ(bool(**f), flagSet(line, round));
      else if (auto* i = std::get_if<std::int16_t*>(&v))
        EXPECT_EQ(**i, numberKept(line, round) ? integerOf(line) : 0);
      else
        EXPECT_EQ(*std::get<double*>(v), doubleOf(line));
    });
  }
}

// The text forms of the number lines: plain decimals, no exponent, at most 15 significant digits,
// no trailing zeros of the fraction nor a trailing ".".
TEST(StateFileLineTable, NumbersAreWrittenAsPlainDecimalText) {
  struct Case {
    double value;
    const char* text;
  };
  const Case cases[] = {
      {1670, "1670"},
      {10.7, "10.7"},
      {0.5, "0.5"},
      {-0.5, "-0.5"},
      {-3, "-3"},
      {0, "0"},
      {-0.0, "0"},
      {1.0 / 3, "0.333333333333333"},
      {1e20, "100000000000000000000"},
      {123456789012345678.0, "123456789012346000"},
      {1e-7, "0.0000001"},
      {2.5e-10, "0.00000000025"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    state::Module1 s{};
    s.WeaponAttack = c.value;
    s.PieceStat[1][0] = c.value;
    const auto lines = statefile::StateFileLines("직업", s);
    EXPECT_EQ(lines[at(333 - 1)], c.text);
    EXPECT_EQ(lines[at(74 - 1)], c.text);
  }

  struct IntegerCase {
    std::int16_t value;
    const char* text;
  };
  for (const IntegerCase& c : {IntegerCase{77, "77"}, IntegerCase{0, "0"}, IntegerCase{-1, "-1"},
                               IntegerCase{std::numeric_limits<std::int16_t>::min(), "-32768"},
                               IntegerCase{std::numeric_limits<std::int16_t>::max(), "32767"}}) {
    SCOPED_TRACE(c.text);
    state::Module1 s{};
    s.GemBonusKind = c.value;
    EXPECT_EQ(statefile::StateFileLines("직업", s)[at(342 - 1)], c.text);
  }
}

}  // namespace
}  // namespace tavrinel
