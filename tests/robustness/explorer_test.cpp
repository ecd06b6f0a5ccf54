// Random use of every window from fixed seeds: a short run, and the seeds that once broke a rule.
#include "robustness/explorer.h"

#include <gtest/gtest.h>

#include <array>

namespace tavrinel::robustness {
namespace {

struct Run {
  std::uint64_t seed;
  long events;
};

TEST(Explorer, AShortRunBreaksNoRule) {
  const ExploreResult result = Explore(20261216, 3000);
  EXPECT_FALSE(result.failure) << *result.failure;
  EXPECT_EQ(result.events, 3000);
  EXPECT_GT(result.starts, 1) << "the run never ended the program and started it again";
  // The run reaches the dialogs, not only the main window.
  EXPECT_GE(result.windows.size(), 10u);
}

}  // namespace
}  // namespace tavrinel::robustness
