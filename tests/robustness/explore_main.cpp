// Random use of every window from a seed: tavrinel_explore [SEED] [EVENTS].
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "robustness/explorer.h"

int main(int argc, char** argv) {
  // The seed comes from the first argument in base 10, or else from the clock reduced below
  // 1000000007; it is printed either way so the same run can be repeated.
  const std::uint64_t seed =
      argc > 1 ? std::strtoull(argv[1], nullptr, 10)
               : static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) % 1000000007u;
  const long events = argc > 2 ? std::strtol(argv[2], nullptr, 10) : 100000;
  std::printf("seed %llu, %ld events\n", static_cast<unsigned long long>(seed), events);
  // The flush puts the seed on screen even if the run never returns.
  std::fflush(stdout);
  const auto result = tavrinel::robustness::Explore(seed, events);
  if (result.failure) {
    // The report already ends in a newline.
    std::printf("FAILED: %s", result.failure->c_str());
    return 1;
  }
  std::printf("seed %llu: %ld events, %d program starts, no rule broken\n", static_cast<unsigned long long>(seed),
              result.events, result.starts);
  for (const auto& [window, events] : result.windows) std::printf("  %-7s %ld events\n", window.c_str(), events);
  return 0;
}
