#pragma once
// A program with the main window, and the steps that reach the accessory dialog.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel::test {

// Items of the job box, in list order.
enum JobIndex { Blade = 0, Fist, Axe, Assassin, Force, Summoner };

inline constexpr std::array<const char*, 5> kSlotImages{"Image13", "Image14", "Image15", "Image16", "Image17"};
inline constexpr std::array<const char*, 5> kSlotNames{"귀걸이1", "귀걸이2", "반지1", "반지2", "목걸이"};
inline constexpr std::array<const char*, 11> kBoxes{"Text1", "Text2", "Text3", "Text4",  "Text5", "Text6",
                                                    "Text7", "Text8", "Text9", "Text10", "Text11"};

// What the tests type into the eleven boxes before a preset or an option dialog overwrites them.
inline const std::vector<std::string> kTyped{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11"};

class AccessoryTest : public ::testing::Test {
 protected:
  TempFolder folder;
  Driver d{folder.path()};

  void chooseJob(JobIndex job) { d.pick("Form1", "Combo1", job); }
  // Picks the job, or puts the job box back to its design text "직업" for none.
  void setJob(std::optional<JobIndex> job) {
    if (job) {
      chooseJob(*job);
    } else {
      d.type("Form1", "Combo1", "직업");
    }
  }
  // A click on the slot's image of the main window.
  void clickSlot(int slot) { d.click("Form1", kSlotImages[static_cast<std::size_t>(slot)]); }
  void openSlot(int slot) {
    clickSlot(slot);
    ASSERT_TRUE(d.visible("Form10"));
    ASSERT_EQ(d.caption("Form10"), kSlotNames[static_cast<std::size_t>(slot)]);
  }
  [[nodiscard]] std::vector<std::string> boxes() const {
    std::vector<std::string> out;
    for (const char* box : kBoxes) out.emplace_back(d.caption("Form10", box));
    return out;
  }
  void typeBoxes(const std::vector<std::string>& texts) {
    for (std::size_t i = 0; i < texts.size() && i < kBoxes.size(); ++i) d.type("Form10", kBoxes[i], texts[i]);
  }
  [[nodiscard]] int code(int slot) { return d.state().AccessoryKind[static_cast<std::size_t>(slot)]; }
  [[nodiscard]] bool equipped(int slot) { return d.state().AccessoryEquipped[static_cast<std::size_t>(slot)]; }
  // Opens the dialog for `slot` as `job` with every box typed (kTyped) and every slot's code 0 but
  // this one's, which is -7, then clicks the preset picture.
  void clickPreset(int slot, std::optional<JobIndex> job, const char* image) {
    setJob(job);
    d.state().AccessoryKind.fill(0);
    d.state().AccessoryKind[static_cast<std::size_t>(slot)] = -7;
    openSlot(slot);
    typeBoxes(kTyped);
    d.click("Form10", image);
  }
  void expectOtherCodesZero(int slot) {
    for (int other = 0; other < 5; ++other)
      if (other != slot) {
        EXPECT_EQ(code(other), 0) << other;
      }
  }
  // Lets the dialogs' timers tick and presses "확인".
  void confirm() {
    d.advance(20);
    d.click("Form10", "Command1");
  }
};

}  // namespace tavrinel::test
