#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "sheet/form1.h"
#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

constexpr std::array<const char*, 3> kIcons{"Image10", "Image11", "Image12"};

constexpr const char* kSet3 = "\\image\\set3.gif";
constexpr const char* kSet5 = "\\image\\set5.gif";
constexpr const char* kSet8 = "\\image\\set8.gif";
constexpr const char* kSet30 = "\\image\\set30.gif";
constexpr const char* kSet50 = "\\image\\set50.gif";
constexpr const char* kSet80 = "\\image\\set80.gif";

struct Icons {
  std::array<std::string, 3> picture;
  std::array<int, 3> loads;  // picture loads since the last look
};

class SetIconsTest : public ::testing::Test {
 protected:
  SetIconsTest() { d.advance(100); }

  void tick() { d.advance(100); }
  state::Module1& s() { return d.state(); }

  // Pictures now and how many times each icon was given a picture since the previous call.
  Icons look() {
    Icons now{};
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
      const ui::Control* icon = d.control("Form1", kIcons[i]);
      now.picture[i] = icon->picture();
      now.loads[i] = static_cast<int>(icon->revision() - seen_[i]);
      seen_[i] = icon->revision();
    }
    return now;
  }

  // Pieces come one at a time, with a tick after each.
  void stepTo(int counter, int count) {
    while (s().SetPieceCount[counter] != count) {
      s().SetPieceCount[counter] += s().SetPieceCount[counter] < count ? 1 : -1;
      tick();
    }
  }

  void expectPictures(const char* p10, const char* p11, const char* p12) {
    const Icons now = look();
    EXPECT_EQ(now.picture[0], p10);
    EXPECT_EQ(now.picture[1], p11);
    EXPECT_EQ(now.picture[2], p12);
  }

  test::TempFolder folder;
  Driver d{folder.path()};
  std::array<std::uint64_t, 3> seen_{};
};

TEST(SetIconsStart, NothingWornLoadsTheUnlitThreeOnceAndThenNothing) {
  test::TempFolder folder;
  Driver d(folder.path());
  const std::uint64_t before10 = d.control("Form1", "Image10")->revision();
  const std::uint64_t before11 = d.control("Form1", "Image11")->revision();
  const std::uint64_t before12 = d.control("Form1", "Image12")->revision();
  d.advance(50);
  EXPECT_EQ(d.control("Form1", "Image10")->revision(), before10 + 1);
  EXPECT_EQ(d.picture("Form1", "Image10"), kSet3);
  EXPECT_TRUE(d.state().SetEffectIconState[0]);
  d.advance(2000);
  EXPECT_EQ(d.control("Form1", "Image10")->revision(), before10 + 1);
  EXPECT_EQ(d.control("Form1", "Image11")->revision(), before11);
  EXPECT_EQ(d.control("Form1", "Image12")->revision(), before12);
  // The design shows the unlit icons until a tick names them.
  EXPECT_EQ(d.picture("Form1", "Image11"), kSet5);
  EXPECT_EQ(d.picture("Form1", "Image12"), kSet8);
}

TEST_F(SetIconsTest, OneSetUpToEightAndBackLightsEachTierOnce) {
  struct Step {
    int count;
    const char* p10;
    const char* p11;
    const char* p12;
    std::array<int, 3> loads;
  };
  const Step steps[] = {
      {1, kSet3, kSet5, kSet8, {0, 0, 0}},   {2, kSet3, kSet5, kSet8, {0, 0, 0}},
      {3, kSet30, kSet5, kSet8, {1, 1, 0}},  {4, kSet30, kSet5, kSet8, {0, 0, 0}},
      {5, kSet30, kSet50, kSet8, {0, 1, 1}}, {6, kSet30, kSet50, kSet8, {0, 0, 0}},
      {7, kSet30, kSet50, kSet8, {0, 0, 0}}, {8, kSet30, kSet50, kSet80, {0, 0, 1}},
      {7, kSet30, kSet50, kSet8, {0, 0, 1}}, {6, kSet30, kSet50, kSet8, {0, 0, 0}},
      {5, kSet30, kSet50, kSet8, {0, 0, 0}}, {4, kSet30, kSet5, kSet8, {0, 1, 0}},
      {3, kSet30, kSet5, kSet8, {0, 0, 0}},  {2, kSet3, kSet5, kSet8, {1, 0, 0}},
      {1, kSet3, kSet5, kSet8, {0, 0, 0}},   {0, kSet3, kSet5, kSet8, {0, 0, 0}},
  };
  look();
  for (const Step& step : steps) {
    SCOPED_TRACE("count " + std::to_string(step.count));
    s().SetPieceCount[4] = static_cast<std::int16_t>(step.count);
    tick();
    const Icons now = look();
    EXPECT_EQ(now.picture[0], step.p10);
    EXPECT_EQ(now.picture[1], step.p11);
    EXPECT_EQ(now.picture[2], step.p12);
    EXPECT_EQ(now.loads, step.loads);
  }
}

TEST_F(SetIconsTest, TwoSetsShareTheIcons) {
  // Both walk orders: the set that reaches five first may come before or after the other.
  const std::array<std::array<int, 2>, 2> orders{{{0, 5}, {5, 0}}};
  for (const auto& [a, b] : orders) {
    SCOPED_TRACE("sets " + std::to_string(a) + " and " + std::to_string(b));
    stepTo(a, 5);
    stepTo(b, 3);
    expectPictures(kSet30, kSet50, kSet8);

    // Four and three: no set has five pieces any more, so the 5-piece icon goes out.
    stepTo(a, 4);
    expectPictures(kSet30, kSet5, kSet8);

    // Three and three, then one set below three: the other keeps the 3-piece icon lit.
    stepTo(a, 3);
    expectPictures(kSet30, kSet5, kSet8);
    stepTo(b, 2);
    expectPictures(kSet30, kSet5, kSet8);
    stepTo(a, 2);
    expectPictures(kSet3, kSet5, kSet8);

    stepTo(a, 0);
    stepTo(b, 0);
  }
}

TEST_F(SetIconsTest, FiveAndThreeKeepBothLitUntilOneFallsBelowThree) {
  stepTo(7, 5);
  stepTo(6, 3);
  expectPictures(kSet30, kSet50, kSet8);
  stepTo(6, 2);
  expectPictures(kSet30, kSet50, kSet8);
  stepTo(7, 4);
  expectPictures(kSet30, kSet5, kSet8);
}

TEST_F(SetIconsTest, CustomSetLightsLikeAnyOther) {
  stepTo(2, 3);
  expectPictures(kSet30, kSet5, kSet8);
}

TEST_F(SetIconsTest, UnmarkedIconsAreLoadedAgainAfterAllPiecesComeOff) {
  stepTo(3, 8);
  expectPictures(kSet30, kSet50, kSet80);
  // What taking every piece off leaves: counts 0, unlit pictures, no flag.
  auto& form = d.program().form<sheet::Form1>();
  s().SetPieceCount = {};
  form.Image10.loadPicture(kSet3);
  form.Image11.loadPicture(kSet5);
  form.Image12.loadPicture(kSet8);
  s().SetEffectIconState = {};
  look();
  tick();
  const Icons now = look();
  EXPECT_EQ(now.loads, (std::array<int, 3>{1, 0, 0}));
  EXPECT_EQ(now.picture[0], kSet3);
  const std::array<bool, 6> expected{true, false, false, false, false, false};
  for (int f = 0; f < state::kSetEffectIconFlags; ++f) EXPECT_EQ(bool(s().SetEffectIconState[f]), expected[f]) << f;
}

TEST_F(SetIconsTest, LitPicturesRestoredWithoutFlagsAreTakenOverOnce) {
  // What loading a saved state with one set at eight pieces leaves: lit pictures, flags untouched.
  auto& form = d.program().form<sheet::Form1>();
  s().SetPieceCount[0] = 8;
  form.Image12.loadPicture(kSet80);
  form.Image11.loadPicture(kSet50);
  form.Image10.loadPicture(kSet30);
  look();
  tick();
  const Icons now = look();
  EXPECT_EQ(now.loads, (std::array<int, 3>{0, 0, 1}));
  EXPECT_EQ(now.picture, (std::array<std::string, 3>{kSet30, kSet50, kSet80}));
  EXPECT_TRUE(s().SetEffectIconState[5]);
  EXPECT_FALSE(s().SetEffectIconState[2]);
  tick();
  EXPECT_EQ(look().loads, (std::array<int, 3>{0, 0, 0}));
}

// The guards look at every other counter's tier flags, whether that counter has pieces or not: the
// set timers run apart, so a counter's flags can stand while its presence is not yet (or no
// longer) marked.
TEST(SetIconsGuard, AnotherCounterHoldsTheIconsWhetherPresentOrNot) {
  using Tiers = std::array<bool, state::kSetTiers>;
  struct Case {
    const char* name;
    int count;                   // of counter 4, present
    Tiers active;                // its own flags
    Tiers otherActive;           // of counter 0, not present
    const char* startPicture10;  // Image10 as an earlier tick left it
    std::array<const char*, 3> expected;
  };
  // clang-format off
  const Case cases[] = {
      {"five pieces, the other at five",  5, {true, true, false},   {true, true, false},   kSet30, {kSet30, kSet5, kSet8}},
      {"three pieces, the other at five", 3, {true, false, false},  {true, true, false},   kSet3,  {kSet3, kSet5, kSet8}},
      {"two pieces, the other at three",  2, {false, false, false}, {true, false, false},  kSet30, {kSet30, kSet5, kSet8}},
      {"two pieces, the other at five",   2, {false, false, false}, {true, true, false},   kSet30, {kSet30, kSet5, kSet8}},
      // Without the other's flags the rule does act: the cases above are not vacuous.
      {"two pieces, the other at none",   2, {false, false, false}, {false, false, false}, kSet30, {kSet3, kSet5, kSet8}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder folder;
    Driver d(folder.path());
    auto& form = d.program().form<sheet::Form1>();
    state::Module1& s = d.state();
    const bool lit = std::string(c.startPicture10) == kSet30;
    form.Image10.loadPicture(c.startPicture10);
    s.SetEffectIconState = {};
    s.SetEffectIconState[lit ? 3 : 0] = true;
    s.SetPieceCount[4] = static_cast<std::int16_t>(c.count);
    s.SetPresent[4] = true;
    s.SetBonusActive[4] = {c.active[0], c.active[1], c.active[2]};
    s.SetBonusActive[0] = {c.otherActive[0], c.otherActive[1], c.otherActive[2]};

    form.UpdateSetEffectIcons();

    for (std::size_t i = 0; i < kIcons.size(); ++i)
      EXPECT_EQ(d.picture("Form1", kIcons[i]), c.expected[i]) << kIcons[i];
  }
}

}  // namespace
}  // namespace tavrinel
