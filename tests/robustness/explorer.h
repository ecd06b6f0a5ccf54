#pragma once
// A seeded random user: from a seed it picks, event after event, among what a user could do now
// (clicks on the visible, enabled controls of the shown windows, list and combo picks, typed texts,
// mouse moves over controls and bare surfaces, time passing), in a program folder of its own with
// real files, now and then with a full disk or a read-only folder. After every event it checks the
// rules of invariants.h. When the program ends it starts it again in the same folder.
#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "robustness/invariants.h"
#include "ui/driver.h"

namespace tavrinel::robustness {

struct ExploreResult {
  long events = 0;                      // events made
  int starts = 0;                       // program starts, the first included
  std::map<std::string, long> windows;  // events given to each window, by its name
  std::optional<std::string> failure;   // what broke, with the seed, the event and the events before
};

class Explorer {
 public:
  Explorer(std::uint64_t seed, std::filesystem::path folder);
  ~Explorer();
  Explorer(const Explorer&) = delete;
  Explorer& operator=(const Explorer&) = delete;

  // Runs up to that many events; stops at the first one after which a rule is broken.
  ExploreResult Run(long events);

 private:
  enum class Trouble { None, FullDisk, ReadOnlyFolder };

  void Start();
  std::string Step(Trouble trouble);
  std::string UserAction();
  std::string Junk();
  int Below(int n);
  std::optional<std::string> Broken(long event, const std::string& what);

  std::uint64_t seed_;
  std::filesystem::path folder_;
  std::mt19937_64 random_;
  std::unique_ptr<Driver> driver_;
  SavedFiles files_;
  std::deque<std::string> recent_;
  std::map<std::string, long> windows_;
  int starts_ = 0;
};

// Runs that many events from the seed in a fresh folder under the temporary directory.
ExploreResult Explore(std::uint64_t seed, long events);

}  // namespace tavrinel::robustness
