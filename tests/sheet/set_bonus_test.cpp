/*
 * Tests check how each driver tick turns the per-counter piece counts in SetPieceCount into
 * SetBonusStat rows, SetBonusActive tier flags and SetPresent flags. Each case writes counts, and
 * for counter 2 the CustomSetBonus tier rows, into the driver's live state, advances time, then
 * reads the results back. Counters 0, 1 and 3 to 7 take fixed rows per tier, while counter 2 adds
 * up whatever its custom tiers hold. Every test gets a fresh Driver on its own temporary folder,
 * so no state carries over between tests.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

using Stats = std::array<double, state::kPieceStatKinds>;
using Tiers = std::array<bool, state::kSetTiers>;

class SetBonusTest : public ::testing::Test {
 protected:
  // 100 ms of driver time, which is long enough for the set timers to rebuild every counter at
  // least once before the checks.
  void tick() { d.advance(100); }
  state::Module1& s() { return d.state(); }

  // Stats must match exactly, kind by kind. Tier flags are compared through raw(), where true must
  // read -1 and false 0, so a flag holding any other nonzero value fails the check.
  void expectCounter(int counter, const Stats& stats, const Tiers& tiers) {
    for (int k = 0; k < state::kPieceStatKinds; ++k) {
      SCOPED_TRACE(state::kPieceStatNames[k]);
      EXPECT_EQ(s().SetBonusStat[counter][k], stats[k]);
    }
    for (int t = 0; t < state::kSetTiers; ++t) {
      SCOPED_TRACE("tier " + std::to_string(t));
      EXPECT_EQ(s().SetBonusActive[counter][t].raw(), tiers[t] ? -1 : 0);
    }
  }

  // Declared before d so that the folder already exists when the Driver is constructed with its
  // path, since members are initialised in declaration order.
  test::TempFolder folder;
  Driver d{folder.path()};
};

TEST_F(SetBonusTest, PresetSetsTakeTheRowOfTheirTier) {
  struct Case {
    int counter;
    int count;
    Stats stats;
    Tiers tiers;
  };
  // Each higher tier adds its own stats on top of the lower ones. For example, counter 0 at eight
  // pieces keeps 39 from tier one and 119 from tier two, then adds 167 and 71. A count of 9 falls
  // back to the five-piece row, and -1 gets nothing.
  const Case cases[] = {
      {0, 2, {}, {false, false, false}},
      {0, 3, {0, 39, 0, 0, 0, 0, 0, 0}, {true, false, false}},
      {0, 4, {0, 39, 0, 0, 0, 0, 0, 0}, {true, false, false}},
      {0, 5, {0, 39, 0, 0, 0, 119, 0, 0}, {true, true, false}},
      {0, 8, {167, 39, 0, 0, 71, 119, 0, 0}, {true, true, true}},
      {1, 3, {0, 50, 0, 0, 0, 0, 0, 0}, {true, false, false}},
      {1, 7, {0, 50, 0, 0, 0, 152, 0, 0}, {true, true, false}},
      {1, 8, {213, 50, 0, 0, 91, 152, 0, 0}, {true, true, true}},
      {3, 6, {0, 39, 0, 0, 0, 0, 0, 0}, {true, true, false}},
      {3, 8, {0, 39, 0, 71, 0, 0, 1670, 0}, {true, true, true}},
      {4, 3, {0, 0, 31, 0, 0, 0, 0, 0}, {true, false, false}},
      {4, 5, {0, 0, 31, 0, 0, 0, 950, 0}, {true, true, false}},
      {4, 8, {0, 134, 31, 0, 57, 0, 950, 0}, {true, true, true}},
      {5, 5, {0, 33, 0, 0, 0, 101, 0, 0}, {true, true, false}},
      {5, 8, {0, 33, 142, 0, 61, 101, 0, 0}, {true, true, true}},
      {6, 3, {0, 0, 0, 0, 0, 31, 0, 0}, {true, false, false}},
      {6, 5, {0, 95, 0, 0, 0, 31, 0, 0}, {true, true, false}},
      {6, 8, {0, 95, 0, 134, 57, 31, 0, 0}, {true, true, true}},
      {7, 5, {0, 70, 0, 0, 0, 212, 0, 0}, {true, true, false}},
      {7, 8, {297, 70, 0, 0, 127, 212, 0, 0}, {true, true, true}},
      // Counts no writer should leave still get a defined tier.
      {7, 9, {0, 70, 0, 0, 0, 212, 0, 0}, {true, true, false}},
      {7, -1, {}, {false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("counter " + std::to_string(c.counter) + ", count " + std::to_string(c.count));
    // Clearing every count first makes sure the previous case's counter reads zero, so only
    // c.counter can carry a bonus.
    s().SetPieceCount = {};
    s().SetPieceCount[c.counter] = static_cast<std::int16_t>(c.count);
    tick();
    expectCounter(c.counter, c.stats, c.tiers);
    // The other seven counters must stay empty, which shows that one counter's row never spills
    // into another.
    for (int other = 0; other < state::kSetCounters; ++other) {
      if (other == c.counter) continue;
      SCOPED_TRACE("other counter " + std::to_string(other));
      expectCounter(other, {}, {false, false, false});
    }
  }
}

TEST_F(SetBonusTest, CustomSetSumsItsTiers) {
  // Tiers add up in order: count 3 uses tier 0 only, count 5 uses tiers 0 and 1, and count 8 uses
  // all three. For penetration that gives 10, 10 + 20 = 30, and 60. The 500 max health comes only
  // from tier 2.
  s().CustomSetBonus[0][state::StatPenetration] = 10;
  s().CustomSetBonus[1][state::StatPenetration] = 20;
  s().CustomSetBonus[2][state::StatPenetration] = 30;
  s().CustomSetBonus[0][state::StatCritDefence] = 1;
  s().CustomSetBonus[1][state::StatCritDefence] = 2;
  s().CustomSetBonus[2][state::StatCritDefence] = 4;
  s().CustomSetBonus[2][state::StatMaxHealth] = 500;
  struct Case {
    int count;
    Stats stats;
    Tiers tiers;
  };
  const Case cases[] = {
      {2, {}, {false, false, false}},
      {3, {10, 0, 0, 0, 0, 0, 0, 1}, {true, false, false}},
      {4, {10, 0, 0, 0, 0, 0, 0, 1}, {true, false, false}},
      {5, {30, 0, 0, 0, 0, 0, 0, 3}, {true, true, false}},
      {7, {30, 0, 0, 0, 0, 0, 0, 3}, {true, true, false}},
      {8, {60, 0, 0, 0, 0, 0, 500, 7}, {true, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.count));
    s().SetPieceCount[2] = static_cast<std::int16_t>(c.count);
    tick();
    expectCounter(2, c.stats, c.tiers);
  }
}

// Each tier holds an int16, but the sum is kept as a double. With 32767 in all three tiers, count
// 8 gives 98301. With -32768 at count 5, two tiers give -65536, and neither sum wraps.
TEST_F(SetBonusTest, CustomSetSumsDoNotWrapAtSixteenBits) {
  struct Case {
    std::int16_t perTier;
    int count;
    double expected;
  };
  const Case cases[] = {
      {30000, 5, 60000}, {30000, 8, 90000}, {32767, 8, 98301}, {-30000, 8, -90000}, {-32768, 5, -65536},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.perTier) + " x tiers at count " + std::to_string(c.count));
    for (auto& tier : s().CustomSetBonus) tier[state::StatAccuracy] = c.perTier;
    s().SetPieceCount[2] = static_cast<std::int16_t>(c.count);
    tick();
    EXPECT_EQ(s().SetBonusStat[2][state::StatAccuracy], c.expected);
  }
}

TEST_F(SetBonusTest, PresenceFollowsPositiveCounts) {
  // Only positive counts mark a set as present. The values 0, -1 and the int16 minimum -32768 all
  // read as absent.
  s().SetPieceCount = {0, 1, -1, 8, 2, 0, 5, -32768};
  tick();
  const std::array<bool, state::kSetCounters> expected{false, true, false, true, true, false, true, false};
  for (int c = 0; c < state::kSetCounters; ++c) {
    SCOPED_TRACE("counter " + std::to_string(c));
    EXPECT_EQ(s().SetPresent[c].raw(), expected[c] ? -1 : 0);
  }
  s().SetPieceCount = {};
  tick();
  for (int c = 0; c < state::kSetCounters; ++c) EXPECT_FALSE(s().SetPresent[c]) << "counter " << c;
}

TEST_F(SetBonusTest, EveryCounterIsRewrittenOnEveryTick) {
  // Values restored from a saved state do not survive a tick when no piece is worn.
  for (auto& row : s().SetBonusStat) row.fill(123);
  // Values planted on every counter must be overwritten with zeros by the next tick even though no
  // piece is worn.
  for (auto& row : s().SetBonusActive) row.fill(true);
  tick();
  for (int c = 0; c < state::kSetCounters; ++c) {
    SCOPED_TRACE("counter " + std::to_string(c));
    expectCounter(c, {}, {false, false, false});
  }

  // A set falling from three pieces to none loses its bonus; the other set keeps its own.
  s().SetPieceCount[5] = 3;
  s().SetPieceCount[7] = 5;
  tick();
  expectCounter(5, {0, 33, 0, 0, 0, 0, 0, 0}, {true, false, false});
  s().SetPieceCount[5] = 0;
  // A 10 ms advance is already enough for counter 5 to lose its row, while counter 7 keeps its
  // five-piece row.
  d.advance(10);
  expectCounter(5, {}, {false, false, false});
  expectCounter(7, {0, 70, 0, 0, 0, 212, 0, 0}, {true, true, false});
}

}  // namespace
}  // namespace tavrinel
