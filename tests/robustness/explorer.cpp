/*
 * Runs a program through a Driver with seeded random events and checks it after each one. Run
 * draws a rare trouble per event, Step turns it into a restart, a wait or a UserAction, and
 * UserAction picks a shown window and one of its live controls. Broken then gathers BrokenRules
 * from the running program and the file changes seen by SavedFiles. recent_ keeps the last event
 * descriptions for the report, and windows_ counts events per window name. With the same seed, the
 * same choices repeat as long as the program answers the same way.
 */
#include "robustness/explorer.h"

#include <unistd.h>

#include <array>
#include <exception>
#include <sstream>
#include <vector>

#include "support/file_size_limit.h"
#include "support/read_only_folder.h"

namespace tavrinel::robustness {

namespace {

namespace fs = std::filesystem;

// Report length: only the last 40 event descriptions are kept.
constexpr std::size_t kRecentEvents = 40;

// Texts a user might type: numbers at the edges of what the boxes read, junk, empty, blank,
// Korean, other scripts, and text that only looks like a number.
constexpr std::array<const char*, 40> kTexts{"",          "0",
                                             "-0",        "1",
                                             "7.5",       "-1",
                                             "2.5",       "3.5",
                                             "32767",     "32768",
                                             "-32768",    "-32769",
                                             "99999",     "1e308",
                                             "-1e308",    "1e309",
                                             "1e-320",    "inf",
                                             "-inf",      "nan",
                                             "NaN",       "Infinity",
                                             " 12abc",    "\t10.7 ",
                                             ".",         "-",
                                             "+",         "1.2.3",
                                             "0x10",      "１２",
                                             "١٢",        "검사",
                                             "직업",      "암살자",
                                             "기타 보패", "😀",
                                             "a\tb",      "123456789012345678901234567890",
                                             "0.1",       "-.5"};

// Wait lengths in milliseconds, drawn uniformly.
constexpr std::array<int, 10> kPauses{1, 5, 10, 16, 20, 30, 50, 100, 250, 1000};

// Texts up to 40 bytes are shown whole; longer ones are cut to 20 bytes plus their size, e.g. 3000
// nines give "99999999999999999999..." (3000 bytes).
std::string Shown(const std::string& text) {
  if (text.size() <= 40) return "\"" + text + "\"";
  return "\"" + text.substr(0, 20) + "...\" (" + std::to_string(text.size()) + " bytes)";
}

bool Typable(const ui::Control& c) {
  return c.kind() == ui::Kind::TextBox || c.kind() == ui::Kind::ComboBox;
}
// Empty lists are left out so that Below(items().size()) always yields a valid index.
bool Pickable(const ui::Control& c) {
  return (c.kind() == ui::Kind::ListBox || c.kind() == ui::Kind::ComboBox) && !c.items().empty();
}

}  // namespace

// folder_ is declared before files_, so it is set before files_ is built from it; the program
// starts at once.
Explorer::Explorer(std::uint64_t seed, fs::path folder)
    : seed_(seed), folder_(std::move(folder)), random_(seed), files_(folder_) {
  fs::create_directories(folder_);
  Start();
}

Explorer::~Explorer() = default;

void Explorer::Start() {
  // The old program is torn down before the new one opens the same folder.
  driver_.reset();
  driver_ = std::make_unique<Driver>(folder_);
  ++starts_;
}

int Explorer::Below(int n) {
  // Gives 0 for n of 1 or less, else a value in 0..n-1, e.g. Below(6) gives 0 to 5.
  return n <= 1 ? 0 : static_cast<int>(random_() % static_cast<std::uint64_t>(n));
}

std::string Explorer::Junk() {
  // Cases 0 and 1 both draw from kTexts, so the fixed texts come up two times in six.
  switch (Below(6)) {
    case 0:
    case 1:
      return kTexts[static_cast<std::size_t>(Below(kTexts.size()))];
    case 2: {  // a number of random digits, sign and point
      std::string text = Below(4) == 0 ? "-" : "";
      const int digits = 1 + Below(25);
      for (int i = 0; i < digits; ++i) text += static_cast<char>('0' + Below(10));
      // The point goes at least one digit in: for "-123", Below(3) gives 0 for "-123." and 2 for
      // "-1.23".
      if (Below(2) == 0) text.insert(text.size() - static_cast<std::size_t>(Below(digits)), ".");
      return text;
    }
    case 3: {  // Hangul syllables
      std::string text;
      const int n = 1 + Below(8);
      for (int i = 0; i < n; ++i) {
        // Each syllable is encoded as three UTF-8 bytes, e.g. 0xAC00 gives EA B0 80.
        const int code = 0xAC00 + Below(11172);
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
      }
      return text;
    }
    case 4: {  // printable ASCII
      std::string text;
      const int n = Below(30);
      // Characters run from 0x20 to 0x7E.
      for (int i = 0; i < n; ++i) text += static_cast<char>(' ' + Below(95));
      return text;
    }
    default: {  // very long
      // The length ranges from 200 to 3199 bytes; the "가" loop adds whole 3-byte characters, so n
      // of 200 gives 67 of them, 201 bytes.
      const auto n = static_cast<std::size_t>(200 + Below(3000));
      if (Below(2) == 0) return std::string(n, '9');
      std::string text;
      for (std::size_t i = 0; i < n; i += 3) text += "가";
      return text;
    }
  }
}

std::string Explorer::UserAction() {
  ui::Program& program = driver_->program();
  const std::vector<ui::Form*> shown = program.windowOrder();
  if (shown.empty()) return "nothing shown";
  ui::Form& form = *shown[static_cast<std::size_t>(Below(static_cast<int>(shown.size())))];

  std::vector<ui::Control*> live;
  // Timers, hidden controls and disabled controls are never chosen.
  for (ui::Control* c : form.controls())
    if (c->kind() != ui::Kind::Timer && c->shownInForm() && c->enabledInForm()) live.push_back(c);

  const std::string& fname = form.name();
  ++windows_[fname];
  const int roll = Below(100);
  // roll sets thresholds with fall-through: below 8 (or with no live control) a move over the
  // window with no control name, then typing below 22, a pick below 34, a move over a control
  // below 60, a press below 66, and otherwise a click. A band whose kind is missing falls through
  // to the next.
  if (roll < 8 || live.empty()) {  // a move over the window, often over its bare surface
    const double x = Below(std::max(1, form.clientWidth()));
    const double y = Below(std::max(1, form.clientHeight()));
    driver_->mouseMove(fname, "", 0, x, y);
    return "move over " + fname + " at " + std::to_string(int(x)) + "," + std::to_string(int(y));
  }

  auto any = [&](auto pred) {
    std::vector<ui::Control*> out;
    for (ui::Control* c : live)
      if (pred(*c)) out.push_back(c);
    return out;
  };
  const std::vector<ui::Control*> typable = any(Typable);
  const std::vector<ui::Control*> pickable = any(Pickable);

  if (roll < 22 && !typable.empty()) {
    ui::Control& c = *typable[static_cast<std::size_t>(Below(static_cast<int>(typable.size())))];
    const std::string text = Junk();
    driver_->type(fname, c.name(), text);
    return "type " + fname + "." + c.name() + " " + Shown(text);
  }
  if (roll < 34 && !pickable.empty()) {
    ui::Control& c = *pickable[static_cast<std::size_t>(Below(static_cast<int>(pickable.size())))];
    const int index = Below(static_cast<int>(c.items().size()));
    driver_->pick(fname, c.name(), index);
    return "pick " + fname + "." + c.name() + " " + std::to_string(index);
  }
  ui::Control& c = *live[static_cast<std::size_t>(Below(static_cast<int>(live.size())))];
  const std::string target = fname + "." + c.name();
  if (roll < 60) {
    const double x = Below(std::max(1, c.width()));
    const double y = Below(std::max(1, c.height()));
    // A quarter of the moves over a control are made with button 1 held.
    const int button = Below(4) == 0 ? 1 : 0;
    driver_->mouseMove(fname, c.name(), button, x, y);
    return "move " + target;
  }
  if (roll < 66) {
    // One press in three uses button 2, the rest button 1.
    const int button = Below(3) == 0 ? 2 : 1;
    driver_->mouseDown(fname, c.name(), button, Below(std::max(1, c.width())), Below(std::max(1, c.height())));
    return "press " + target + " button " + std::to_string(button);
  }
  driver_->click(fname, c.name());
  return "click " + target;
}

std::string Explorer::Step(Trouble trouble) {
  // A program that has ended is only started again in that event.
  if (!driver_->program().running()) {
    Start();
    return "start again";
  }
  // Waits are drawn only without trouble, so each trouble comes with a user action.
  if (trouble == Trouble::None && Below(100) < 12) {
    const int ms = kPauses[static_cast<std::size_t>(Below(kPauses.size()))];
    driver_->advance(ms);
    return "wait " + std::to_string(ms) + " ms";
  }
  switch (trouble) {
    case Trouble::None:
      return UserAction();
    case Trouble::FullDisk: {
      const auto bytes = static_cast<rlim_t>(Below(400));
      // The limit object lives until the return value is built, so it covers the whole UserAction.
      test::FileSizeLimit limit(bytes);
      return "with a disk full after " + std::to_string(bytes) + " bytes: " + UserAction();
    }
    case Trouble::ReadOnlyFolder: {
      test::ReadOnlyFolder readOnly(folder_);
      return "with a read-only folder: " + UserAction();
    }
  }
  return {};
}

// With no running program only the file changes are checked. The result is empty only when nothing
// broke and no exception text was passed in.
std::optional<std::string> Explorer::Broken(long event, const std::string& what) {
  std::vector<std::string> broken;
  ui::Program* program = driver_->program().running() ? &driver_->program() : nullptr;
  if (program) broken = BrokenRules(*program);
  for (std::string& b : files_.Changes(program)) broken.push_back(std::move(b));
  if (broken.empty() && what.empty()) return std::nullopt;

  std::ostringstream out;
  out << "seed " << seed_ << ", event " << event << ":\n";
  if (!what.empty()) out << "  " << what << "\n";
  for (const std::string& b : broken) out << "  " << b << "\n";
  out << "after these events, the last one last:\n";
  for (const std::string& e : recent_) out << "  " << e << "\n";
  return out.str();
}

ExploreResult Explorer::Run(long events) {
  ExploreResult result;
  for (long event = 1; event <= events; ++event) {
    const int roll = Below(400);
    // Each trouble comes with odds of 1 in 400 per event.
    const Trouble trouble = roll == 0 ? Trouble::FullDisk : roll == 1 ? Trouble::ReadOnlyFolder : Trouble::None;
    std::string thrown;
    try {
      recent_.push_back(Step(trouble));
    } catch (const std::exception& e) {
      // A placeholder keeps the log in step, since the thrown event's description was lost.
      recent_.emplace_back("(the event that threw)");
      thrown = std::string("an exception came out of the program: ") + e.what();
    }
    if (recent_.size() > kRecentEvents) recent_.pop_front();
    result.events = event;
    // The report is stored in the result, and the first one ends the run.
    if ((result.failure = Broken(event, thrown))) break;
  }
  result.starts = starts_;
  result.windows = windows_;
  return result;
}

ExploreResult Explore(std::uint64_t seed, long events) {
  // The process id and the seed keep concurrent runs in separate folders.
  const fs::path folder =
      fs::temp_directory_path() / ("tavrinel-explore-" + std::to_string(::getpid()) + "-" + std::to_string(seed));
  std::error_code ec;
  // Any leftovers are removed first, and a failure to remove them is ignored.
  fs::remove_all(folder, ec);
  ExploreResult result;
  {
    Explorer explorer(seed, folder);
    result = explorer.Run(events);
  }
  fs::remove_all(folder, ec);
  return result;
}

}  // namespace tavrinel::robustness
