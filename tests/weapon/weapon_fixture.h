#pragma once
// A program with the steps a player takes to equip a weapon.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel::test {

class WeaponFixture : public ::testing::Test {
 protected:
  TempFolder folder;
  Driver d{folder.path()};

  // Picks a job by its item text in the job box.
  void pickJob(std::string_view job) {
    static constexpr std::array<std::string_view, 6> jobs{"검사", "권사", "역사", "암살자", "기공사", "소환사"};
    for (std::size_t i = 0; i < jobs.size(); ++i)
      if (jobs[i] == job) return d.pick("Form1", "Combo1", static_cast<int>(i));
    FAIL() << "no job " << job;
  }
  void clickSlot() { d.click("Form1", "Image9"); }
  // Opens a weapon dialog from the empty slot through the menu button that opens it.
  void openDialog(const char* menuButton) {
    clickSlot();
    ASSERT_TRUE(d.visible("Form2"));
    d.click("Form2", menuButton);
  }
  // Chooses a gem in a dialog's gem frame: the kind option (nullptr keeps "없음"), the grade
  // option and the index of the shape item (-1 for none).
  void chooseGem(const char* form, const char* kindOption, const char* gradeOption, int shapeIndex) {
    if (kindOption) d.click(form, kindOption);
    if (gradeOption) d.click(form, gradeOption);
    if (shapeIndex >= 0) d.pick(form, "List1", shapeIndex);
  }
  // Lets the dialog's timer enable "확인", then presses it.
  void confirm(const char* form) {
    d.advance(20);
    ASSERT_TRUE(d.enabled(form, "Command1"));
    d.click(form, "Command1");
  }
  // The GemFlag entries that are set, as their GemType numbers ("2" or "2 9").
  std::string gemFlagsSet() {
    std::string out;
    for (std::size_t i = 0; i < d.state().GemFlag.size(); ++i) {
      if (!d.state().GemFlag[i]) continue;
      if (!out.empty()) out += ' ';
      out += std::to_string(i);
    }
    return out;
  }
};

}  // namespace tavrinel::test
