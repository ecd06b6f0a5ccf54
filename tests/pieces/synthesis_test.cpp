// Synthesis onto worn pieces: the picker (Form13), the stone window (Form14) and the main window's
// synthesis spot.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/unequip_piece.h"
#include "pieces/equip_piece.h"
#include "pieces/synthesis_picker.h"
#include "pieces/synthesis_stones.h"
#include "support/piece_board.h"
#include "support/temp_folder.h"
#include "ui/driver.h"

namespace tavrinel {
namespace {

using state::SynthKind;

// The kind buttons of the picker in SynthKind order.
constexpr std::array<const char*, state::kSynthKinds> kKindButtons{"Command1", "Command2", "Command3", "Command4",
                                                                   "Command5", "Command6", "Command9"};

std::string option(int slot) {
  return "Option" + std::to_string(slot);
}

class Synthesis : public ::testing::Test {
 protected:
  test::TempFolder folder;
  Driver d{folder.path()};

  // Wears a piece of set row `row` in `slot` with that synthesis maximum and no stats.
  void wear(int slot, int row, int max) {
    pieces::EquipPiece(d.program(), row, slot, static_cast<std::int16_t>(max), {});
  }
  void takeOff(int slot) {
    for (int row = 0; row < state::kPieceSets; ++row) board::UnequipPiece(d.program(), row, slot);
  }

  // Wears piece 1 of a page-1 band from the board with its first main value and its first extra
  // option's first value.
  void wearFromBoard(int band) {
    test::clickPiece(d, 1, band, 1);
    d.pick("Form5", "List1", 0);
    d.click("Form5", "Option1");
    d.pick("Form5", "List2", 0);
    d.advance(20);
    d.click("Form5", "Command35");
  }

  void openPicker() {
    d.click("Form1", "Label32");
    d.advance(10);
  }
  void choose(int slot) { d.click("Form13", option(slot)); }
  void openStones(SynthKind kind) {
    d.click("Form13", kKindButtons[static_cast<std::size_t>(kind)]);
    d.advance(10);
  }
  // Types a stone value and lets the preview follow it.
  void typeStone(const std::string& text) {
    d.type("Form14", "Text1", text);
    d.advance(10);
  }
  [[nodiscard]] bool chosen(int slot) const { return d.control("Form13", option(slot))->value(); }
  [[nodiscard]] std::int16_t amount(SynthKind kind, int slot) {
    return d.state().PieceSynth[static_cast<std::size_t>(kind)][slot];
  }
  [[nodiscard]] std::array<std::int16_t, state::kSynthKinds> amounts(int slot) {
    std::array<std::int16_t, state::kSynthKinds> out{};
    for (int k = 0; k < state::kSynthKinds; ++k) out[static_cast<std::size_t>(k)] = amount(SynthKind(k), slot);
    return out;
  }
  [[nodiscard]] std::string lastMessage() const { return d.messages().empty() ? std::string{} : d.messages().back(); }
};

std::array<std::int16_t, state::kSynthKinds> only(SynthKind kind, int value) {
  std::array<std::int16_t, state::kSynthKinds> out{};
  out[static_cast<std::size_t>(kind)] = static_cast<std::int16_t>(value);
  return out;
}

TEST_F(Synthesis, PickerStandsAtItsDesignPlace) {
  openPicker();
  ASSERT_TRUE(d.visible("Form13"));
  EXPECT_EQ(d.caption("Form13"), "착용한 보패 합성");
  EXPECT_EQ(d.place("Form13"), (ui::Rect{6465, 7410, 5115, 2745}));
  const ui::Form* form = d.program().loadedForm("Form13");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->border(), ui::Border::FixedToolWindow);
  EXPECT_FALSE(form->controlBox());
  EXPECT_FALSE(form->showInTaskbar());
  EXPECT_EQ(form->owner(), nullptr);
  EXPECT_EQ(d.place("Form13", "Frame1"), (ui::Rect{0, 0, 5055, 2655}));

  struct Row {
    const char* control;
    ui::Rect place;
    const char* caption;
  };
  const Row rows[] = {
      {"Option1", {240, 240, 255, 255}, ""},
      {"Option2", {240, 720, 255, 255}, ""},
      {"Option3", {1440, 240, 255, 255}, ""},
      {"Option8", {3840, 720, 255, 255}, ""},
      {"Label1", {480, 250, 735, 255}, "1번 보패"},
      {"Label2", {480, 720, 735, 255}, "2번 보패"},
      {"Label3", {1680, 240, 735, 255}, "3번 보패"},
      {"Label4", {1680, 720, 735, 255}, "4번 보패"},
      {"Label5", {2880, 240, 735, 255}, "5번 보패"},
      {"Label6", {2880, 720, 735, 255}, "6번 보패"},
      {"Label7", {4080, 240, 735, 255}, "7번 보패"},
      {"Label8", {4080, 720, 735, 255}, "8번 보패"},
      {"Command1", {240, 1200, 1335, 375}, "관통 합성"},
      {"Command2", {1800, 1200, 1455, 375}, "명중 합성"},
      {"Command3", {3480, 1200, 1455, 375}, "치명 합성"},
      {"Command4", {240, 1680, 1335, 375}, "방어 합성"},
      {"Command5", {1800, 1680, 1455, 375}, "막기 합성"},
      {"Command6", {3480, 1680, 1455, 375}, "회피 합성"},
      {"Command9", {240, 2160, 1335, 375}, "대응 합성"},
      {"Command8", {1800, 2160, 1455, 375}, "합성 해제"},
      {"Command7", {3480, 2160, 1455, 375}, "닫기"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.control);
    EXPECT_EQ(d.place("Form13", r.control), r.place);
    EXPECT_EQ(d.caption("Form13", r.control), r.caption);
    EXPECT_EQ(d.control("Form13", r.control)->container(), d.control("Form13", "Frame1"));
  }
  EXPECT_EQ(d.control("Form13", "Label5")->alignment(), ui::Align::Center);
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(chosen(n)) << n;
}

TEST_F(Synthesis, StoneWindowStandsAtItsDesignPlace) {
  openPicker();
  openStones(state::SynthPenetration);
  ASSERT_TRUE(d.visible("Form14"));
  EXPECT_EQ(d.place("Form14"), (ui::Rect{11805, 7350, 4080, 2460}));
  const ui::Form* form = d.program().loadedForm("Form14");
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(form->border(), ui::Border::FixedToolWindow);
  EXPECT_FALSE(form->controlBox());
  EXPECT_FALSE(form->showInTaskbar());
  EXPECT_EQ(form->owner(), nullptr);

  struct Row {
    const char* control;
    ui::Rect place;
    const char* caption;
    bool border;
  };
  const Row rows[] = {
      {"Label1", {120, 130, 1215, 255}, "합성패 수치", false},
      {"Text1", {1440, 120, 2535, 285}, "", false},
      {"Label2", {120, 480, 2295, 495}, "", true},
      {"Label4", {2520, 480, 1455, 255}, "", true},
      {"Command1", {2520, 840, 615, 735}, "합성", false},
      {"Command2", {3360, 840, 615, 735}, "취소", false},
      {"Label3", {120, 1080, 2295, 255}, "", true},
      {"Label5", {120, 1440, 2295, 255}, "상급 합성패 선택", false},
      {"List1", {120, 1680, 3855, 645}, "", false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.control);
    EXPECT_EQ(d.place("Form14", r.control), r.place);
    EXPECT_EQ(d.caption("Form14", r.control), r.caption);
    EXPECT_EQ(d.control("Form14", r.control)->border(), r.border);
  }
  EXPECT_EQ(d.control("Form14", "Text1")->alignment(), ui::Align::Right);
  EXPECT_EQ(d.control("Form14", "Label1")->alignment(), ui::Align::Center);
  EXPECT_EQ(d.listIndex("Form14", "List1"), -1);
}

TEST_F(Synthesis, SpotOpensOnePickerAndKeepsItsChosenSlot) {
  EXPECT_FALSE(d.loaded("Form13"));
  wear(6, 0, 40);
  openPicker();
  choose(6);
  d.click("Form1", "Label32");
  EXPECT_TRUE(d.visible("Form13"));
  EXPECT_TRUE(chosen(6));
  int pickers = 0;
  for (const ui::Form* f : d.program().loadedForms()) pickers += f->name() == "Form13";
  EXPECT_EQ(pickers, 1);
  EXPECT_FALSE(d.loaded("Form14"));  // the spot opens the picker alone
}

TEST_F(Synthesis, SlotOptionsFollowTheWornPieces) {
  openPicker();
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(d.enabled("Form13", option(n))) << n;
  d.click("Form13", "Command8");
  EXPECT_EQ(lastMessage(), "보패를 선택해주세요.");

  // A piece of any of the nine set rows enables its slot, and only that slot.
  for (int row = 0; row < state::kPieceSets; ++row) {
    SCOPED_TRACE(row);
    wear(3, row, 10);
    d.advance(10);
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(d.enabled("Form13", option(n)), n == 3) << n;
    takeOff(3);
    d.advance(10);
    EXPECT_FALSE(d.enabled("Form13", option(3)));
  }

  // A piece worn while the picker is open; taking it off greys the chosen slot out but keeps it.
  wear(5, 7, 30);
  d.advance(10);
  ASSERT_TRUE(d.enabled("Form13", "Option5"));
  choose(5);
  takeOff(5);
  d.advance(10);
  EXPECT_FALSE(d.enabled("Form13", "Option5"));
  EXPECT_TRUE(chosen(5));
}

TEST_F(Synthesis, EachKindButtonFillsTheStoneList) {
  const std::array<const char*, 9> prefixes{"수월평원 명인의 ", "수월평원 명공의 ", "수월평원 장인의 ",
                                            "대사막 장인의 ",   "사지석림 장인의 ", "열사지대 장인의 ",
                                            "토문진 장인의 ",   "제룡림 장인의 ",   "녹명촌 장인의 "};
  const std::array<const char*, 9> values{"186", "168", "76", "59", "46", "33", "20", "17", "11"};
  const std::array<const char*, state::kSynthKinds> words{"관통", "명중", "치명", "방어", "막기", "회피", "대응"};
  openPicker();
  openStones(state::SynthPenetration);
  d.type("Form14", "Text1", "123");
  // Every kind in turn reuses the one stone window: caption, kind word and list change, the box stays.
  for (int k = 0; k < state::kSynthKinds; ++k) {
    const std::string word = words[static_cast<std::size_t>(k)];
    SCOPED_TRACE(word);
    d.click("Form13", kKindButtons[static_cast<std::size_t>(k)]);
    EXPECT_EQ(d.caption("Form14"), word + " 합성");
    EXPECT_EQ(d.state().SynthKindName, word);
    std::vector<std::string> expected;
    for (std::size_t i = 0; i < 9; ++i) expected.push_back(std::string(prefixes[i]) + word + " 합성패 " + values[i]);
    EXPECT_EQ(d.items("Form14", "List1"), expected);
    EXPECT_EQ(d.caption("Form14", "Text1"), "123");
    // Picking a stone writes its value into the box.
    for (int i = 0; i < 9; ++i) {
      d.pick("Form14", "List1", i);
      EXPECT_EQ(d.caption("Form14", "Text1"), values[static_cast<std::size_t>(i)]) << i;
    }
    d.type("Form14", "Text1", "123");
  }
  // Picking stores nothing.
  constexpr std::array<std::int16_t, state::kSynthKinds> kNone{};
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(amounts(n), kNone) << n;
}

TEST_F(Synthesis, PickingAStoneOfAnotherKindChangesNothing) {
  openPicker();
  openStones(state::SynthAccuracy);
  d.type("Form14", "Text1", "9");
  d.state().SynthKindName = "관통";  // the list still shows the 명중 stones
  d.pick("Form14", "List1", 0);
  EXPECT_EQ(d.caption("Form14", "Text1"), "9");
}

// How the stone's value compares with the slot's maximum, what the preview says and what "합성"
// stores.
TEST_F(Synthesis, PreviewAndSynthesisFollowTheSmallerOfStoneAndMaximum) {
  struct Case {
    int slot;
    int max;
    SynthKind kind;
    const char* typed;  // nullptr: pick list item `pick`
    int pick;
    const char* comparison;
    const char* result;
    int stored;
  };
  const Case cases[] = {
      {1, 77, state::SynthPenetration, nullptr, 0, "합성패 수치가 1번 보패의 합성최대치보다 높습니다.",
       "관통 77이(가) 합성됩니다.", 77},
      {1, 77, state::SynthPenetration, nullptr, 2, "합성패 수치가 1번 보패의 합성최대치보다 낮습니다.",
       "관통 76이(가) 합성됩니다.", 76},
      {1, 77, state::SynthPenetration, "77", 0, "합성패 수치가 1번 보패의 합성최대치와 같습니다.",
       "관통 77이(가) 합성됩니다.", 77},
      {8, 77, state::SynthCritical, "76.5", 0, "합성패 수치가 8번 보패의 합성최대치보다 낮습니다.",
       "치명 76이(가) 합성됩니다.", 76},
      {8, 77, state::SynthCritical, "77.5", 0, "합성패 수치가 8번 보패의 합성최대치보다 높습니다.",
       "치명 77이(가) 합성됩니다.", 77},
      {4, 168, state::SynthDefence, "50abc", 0, "합성패 수치가 4번 보패의 합성최대치보다 낮습니다.",
       "방어 50이(가) 합성됩니다.", 50},
      {2, 60, state::SynthBlock, "", 0, "합성패 수치가 2번 보패의 합성최대치보다 낮습니다.", "막기 0이(가) 합성됩니다.",
       0},
      {3, 60, state::SynthEvasion, "-5", 0, "합성패 수치가 3번 보패의 합성최대치보다 낮습니다.",
       "회피 -5이(가) 합성됩니다.", -5},
      {5, 0, state::SynthCounter, nullptr, 8, "합성패 수치가 5번 보패의 합성최대치보다 높습니다.",
       "대응 0이(가) 합성됩니다.", 0},
      {6, 186, state::SynthAccuracy, nullptr, 0, "합성패 수치가 6번 보패의 합성최대치와 같습니다.",
       "명중 186이(가) 합성됩니다.", 186},
      // Out of the 16-bit range the value saturates.
      {7, 32767, state::SynthAccuracy, "40000", 0, "합성패 수치가 7번 보패의 합성최대치와 같습니다.",
       "명중 32767이(가) 합성됩니다.", 32767},
      {7, 100, state::SynthAccuracy, "-1e9", 0, "합성패 수치가 7번 보패의 합성최대치보다 낮습니다.",
       "명중 -32768이(가) 합성됩니다.", -32768},
  };
  openPicker();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.slot) + " " + (c.typed ? c.typed : "pick " + std::to_string(c.pick)));
    wear(c.slot, 5, c.max);
    d.state().PieceSynth[state::SynthPenetration][c.slot] = 12;  // an earlier synthesis to replace
    d.advance(10);
    choose(c.slot);
    openStones(c.kind);
    if (c.typed) {
      typeStone(c.typed);
    } else {
      d.pick("Form14", "List1", c.pick);
      d.advance(10);
    }
    EXPECT_EQ(d.caption("Form14", "Label4"), "최대합성치: " + std::to_string(c.max));
    EXPECT_EQ(d.caption("Form14", "Label2"), c.comparison);
    EXPECT_EQ(d.caption("Form14", "Label3"), c.result);
    ASSERT_TRUE(d.enabled("Form14", "Command1"));
    d.click("Form14", "Command1");
    EXPECT_EQ(amounts(c.slot), only(c.kind, c.stored));
    EXPECT_TRUE(d.visible("Form14"));  // it stays open for the next slot
  }
  EXPECT_TRUE(d.messages().empty());
}

TEST_F(Synthesis, SynthesisReplacesAnyOtherKindOnTheSlotOnly) {
  wear(1, 0, 100);
  wear(2, 0, 100);
  openPicker();
  choose(1);
  openStones(state::SynthPenetration);
  typeStone("40");
  d.click("Form14", "Command1");
  EXPECT_EQ(amounts(1), only(state::SynthPenetration, 40));
  for (int k = 1; k < state::kSynthKinds; ++k) {
    SCOPED_TRACE(k);
    d.state().PieceSynth[state::SynthCounter][2] = 9;  // the other slot keeps its own
    openStones(SynthKind(k));
    d.click("Form14", "Command1");
    EXPECT_EQ(amounts(1), only(SynthKind(k), 40));
    EXPECT_EQ(amount(state::SynthCounter, 2), 9);
  }
}

TEST_F(Synthesis, NoChosenSlotShowsNothingAndStoresNothing) {
  wear(1, 0, 77);
  openPicker();
  d.click("Form13", "Command1");
  // At design "합성" is enabled; a click before the first tick finds no slot.
  d.type("Form14", "Text1", "50");
  d.click("Form14", "Command1");
  EXPECT_EQ(amounts(1), only(state::SynthPenetration, 0));
  d.advance(10);
  EXPECT_FALSE(d.enabled("Form14", "Command1"));
  for (const char* label : {"Label2", "Label3", "Label4"}) EXPECT_EQ(d.caption("Form14", label), "") << label;
  EXPECT_EQ(d.state().SynthStoneValue, 50);
}

TEST_F(Synthesis, AnotherSlotChangesThePreviewAndTheTarget) {
  wear(1, 0, 77);
  wear(2, 1, 30);
  openPicker();
  choose(1);
  openStones(state::SynthCritical);
  typeStone("50");
  EXPECT_EQ(d.caption("Form14", "Label3"), "치명 50이(가) 합성됩니다.");
  choose(2);
  d.advance(10);
  EXPECT_EQ(d.caption("Form14", "Label4"), "최대합성치: 30");
  EXPECT_EQ(d.caption("Form14", "Label2"), "합성패 수치가 2번 보패의 합성최대치보다 높습니다.");
  EXPECT_EQ(d.caption("Form14", "Label3"), "치명 30이(가) 합성됩니다.");
  d.click("Form14", "Command1");
  EXPECT_EQ(amounts(1), only(state::SynthCritical, 0));
  EXPECT_EQ(amounts(2), only(state::SynthCritical, 30));
}

// A slot whose piece came off after it was chosen stays chosen, but nothing is synthesised onto
// it: no stat from no piece.
TEST_F(Synthesis, NothingIsSynthesisedOntoASlotWithoutAPiece) {
  wear(4, 2, 77);
  openPicker();
  choose(4);
  openStones(state::SynthDefence);
  typeStone("60");
  ASSERT_TRUE(d.enabled("Form14", "Command1"));

  takeOff(4);
  d.state().PieceSynthMax[4] = 70;  // the custom set's confirm gives every slot a maximum, worn or not
  d.click("Form14", "Command1");    // before the timer has seen it
  EXPECT_EQ(amounts(4), only(state::SynthDefence, 0));
  d.advance(10);
  EXPECT_FALSE(d.enabled("Form14", "Command1"));
  EXPECT_EQ(d.caption("Form14", "Label4"), "최대합성치: 70");  // the preview still follows the slot

  // A piece worn there again is the target once more.
  wear(4, 6, 55);
  d.advance(10);
  ASSERT_TRUE(d.enabled("Form14", "Command1"));
  d.click("Form14", "Command1");
  EXPECT_EQ(amounts(4), only(state::SynthDefence, 55));
}

// "합성" applies what the box holds when it is clicked, not what an earlier tick or opening read.
TEST_F(Synthesis, SynthesisReadsTheBoxAtTheClick) {
  wear(1, 0, 100);
  openPicker();
  choose(1);
  openStones(state::SynthPenetration);
  typeStone("90");
  d.type("Form14", "Text1", "20");
  d.click("Form14", "Command1");
  EXPECT_EQ(amounts(1), only(state::SynthPenetration, 20));
  EXPECT_EQ(d.state().SynthStoneValue, 20);

  // A value left from an earlier opening: the new window's box is empty, so nothing is added.
  typeStone("90");
  d.click("Form14", "Command2");
  EXPECT_EQ(d.state().SynthStoneValue, 90);
  d.click("Form13", "Command2");
  EXPECT_EQ(d.caption("Form14", "Text1"), "");
  d.click("Form14", "Command1");
  EXPECT_EQ(amounts(1), only(state::SynthAccuracy, 0));
}

TEST_F(Synthesis, UndoMessagesForEachCase) {
  for (int n = 1; n <= 8; ++n) wear(n, 0, 100);
  openPicker();
  d.click("Form13", "Command8");
  EXPECT_EQ(lastMessage(), "보패를 선택해주세요.");

  struct Case {
    int slot;
    std::array<std::int16_t, state::kSynthKinds> before;
    const char* message;
    std::array<std::int16_t, state::kSynthKinds> after;
  };
  const Case cases[] = {
      {4, only(state::SynthCounter, 30), "4번 보패의 합성을 해제하였습니다.", {}},
      {1, only(state::SynthPenetration, 77), "1번 보패의 합성을 해제하였습니다.", {}},
      {2, {}, "2번 보패는 아직 합성이 되지 않았습니다.", {}},
      // A stored negative amount is a synthesis too, and can be undone.
      {3, only(state::SynthEvasion, -5), "3번 보패의 합성을 해제하였습니다.", {}},
      // Even a slot that somehow holds two kinds is cleared whole.
      {8, {1, 0, 0, 0, 0, 0, -2}, "8번 보패의 합성을 해제하였습니다.", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    for (int k = 0; k < state::kSynthKinds; ++k)
      d.state().PieceSynth[static_cast<std::size_t>(k)][c.slot] = c.before[static_cast<std::size_t>(k)];
    d.state().PieceSynth[state::SynthBlock][7] = 15;  // another slot's synthesis stays
    choose(c.slot);
    const std::size_t shown = d.messages().size();
    d.click("Form13", "Command8");
    ASSERT_EQ(d.messages().size(), shown + 1);
    EXPECT_EQ(lastMessage(), c.message);
    EXPECT_EQ(amounts(c.slot), c.after);
    EXPECT_EQ(amount(state::SynthBlock, 7), 15);
    EXPECT_EQ(d.state().PieceSynthMax[c.slot], 100);
    EXPECT_TRUE(d.state().SetPieceEquipped[0][c.slot]);
  }

  // Twice on one slot: done, then not synthesised.
  d.state().PieceSynth[state::SynthCritical][6] = 8;
  choose(6);
  d.click("Form13", "Command8");
  d.click("Form13", "Command8");
  const std::vector<std::string> last(d.messages().end() - 2, d.messages().end());
  EXPECT_EQ(last,
            (std::vector<std::string>{"6번 보패의 합성을 해제하였습니다.", "6번 보패는 아직 합성이 되지 않았습니다."}));
}

TEST_F(Synthesis, UndoWorksOnAChosenSlotWithoutAPiece) {
  wear(5, 0, 100);
  d.state().PieceSynth[state::SynthBlock][5] = 20;
  openPicker();
  choose(5);
  d.state().SetPieceEquipped[0][5] = false;
  d.advance(10);
  d.click("Form13", "Command8");
  EXPECT_EQ(lastMessage(), "5번 보패의 합성을 해제하였습니다.");
  EXPECT_EQ(amounts(5), only(state::SynthBlock, 0));
}

TEST_F(Synthesis, CloseAndCancel) {
  wear(2, 0, 100);
  openPicker();
  choose(2);
  openStones(state::SynthBlock);
  typeStone("30");

  // "취소" closes the stone window alone and stores nothing.
  d.click("Form14", "Command2");
  EXPECT_FALSE(d.loaded("Form14"));
  EXPECT_TRUE(d.visible("Form13"));
  EXPECT_TRUE(chosen(2));
  EXPECT_EQ(amounts(2), only(state::SynthBlock, 0));

  // "닫기" closes both; the picker then opens afresh.
  openStones(state::SynthBlock);
  d.click("Form13", "Command7");
  EXPECT_FALSE(d.loaded("Form13"));
  EXPECT_FALSE(d.loaded("Form14"));
  d.click("Form1", "Label32");
  for (int n = 1; n <= 8; ++n) {
    EXPECT_FALSE(chosen(n)) << n;
    EXPECT_TRUE(d.enabled("Form13", option(n))) << n;  // until the first tick
  }
  d.advance(10);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(d.enabled("Form13", option(n)), n == 2) << n;
  EXPECT_EQ(amounts(2), only(state::SynthBlock, 0));
}

TEST_F(Synthesis, HoversOverTheWindowsEndTheMainWindowsHover) {
  struct Case {
    const char* form;
    const char* control;  // "" for the bare surface
    double x, y;
    bool hidesPanel;
    bool unloadsSpare;
  };
  const Case cases[] = {
      {"Form13", "Frame1", 100, 100, true, true},
      {"Form13", "", 5080, 2700, false, true},  // the thin strip outside the frame
      {"Form14", "", 2000, 2400, true, false},
  };
  openPicker();
  openStones(state::SynthPenetration);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.form) + "." + c.control);
    d.program().form("Form16");
    d.control("Form1", "Picture1")->setVisible(true);
    d.state().BoardHoverFlag[3] = true;
    d.state().SetHoverFlag = true;
    d.mouseMove(c.form, c.control, 0, c.x, c.y);
    EXPECT_EQ(d.visible("Form1", "Picture1"), !c.hidesPanel);
    EXPECT_EQ(bool(d.state().BoardHoverFlag[3]), !c.hidesPanel);
    EXPECT_TRUE(d.state().SetHoverFlag);
    EXPECT_EQ(d.loaded("Form16"), !c.unloadsSpare);
  }
}

// The stat sheet counts every synthesised kind into its own row; 대응 goes to 치명타방어.
TEST_F(Synthesis, TheSheetFollowsASynthesisOfEachKind) {
  const std::array<const char*, state::kSynthKinds> bonusLabels{"Label37", "Label38", "Label39", "Label3",
                                                                "Label13", "Label43", "Label63"};
  wear(7, 8, 90);
  openPicker();
  choose(7);
  for (int k = 0; k < state::kSynthKinds; ++k) {
    SCOPED_TRACE(k);
    openStones(SynthKind(k));
    typeStone("33");
    d.click("Form14", "Command1");
    d.advance(100);
    for (int row = 0; row < state::kSynthKinds; ++row)
      EXPECT_EQ(d.caption("Form1", bonusLabels[static_cast<std::size_t>(row)]), row == k ? "33" : "0") << row;
  }
  EXPECT_EQ(d.caption("Form1", "Label62"), "33");  // 치명타방어 total
  d.click("Form13", "Command8");
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label63"), "0");
}

// The whole road: a piece worn from the board, synthesised, undone and taken off again, with the
// stat sheet following each step.
TEST_F(Synthesis, APieceWornFromTheBoardIsSynthesisedAndTheSheetFollows) {
  // 잃어버린 영린족 보패 1번: 명중 98 and 막기 41, synthesis maximum 77.
  wearFromBoard(4);
  ASSERT_TRUE(d.state().SetPieceEquipped[0][1]);

  openPicker();
  EXPECT_TRUE(d.enabled("Form13", "Option1"));
  for (int n = 2; n <= 8; ++n) EXPECT_FALSE(d.enabled("Form13", option(n))) << n;
  choose(1);
  openStones(state::SynthPenetration);
  d.pick("Form14", "List1", 0);
  d.advance(10);
  EXPECT_EQ(d.caption("Form14", "Text1"), "186");
  EXPECT_EQ(d.caption("Form14", "Label4"), "최대합성치: 77");
  EXPECT_EQ(d.caption("Form14", "Label3"), "관통 77이(가) 합성됩니다.");
  d.click("Form14", "Command1");
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label37"), "77");  // 관통
  EXPECT_EQ(d.caption("Form1", "Label38"), "98");  // 명중, the piece's own
  EXPECT_EQ(d.caption("Form1", "Label13"), "41");  // 막기, the piece's own

  // 대응 replaces 관통 and shows in the 치명타방어 row.
  openStones(state::SynthCounter);
  d.click("Form14", "Command1");
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label37"), "0");
  EXPECT_EQ(d.caption("Form1", "Label63"), "77");
  EXPECT_EQ(d.caption("Form1", "Label62"), "77");

  d.click("Form13", "Command8");
  EXPECT_EQ(lastMessage(), "1번 보패의 합성을 해제하였습니다.");
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label63"), "0");

  // Synthesised again, then taken off from the board: the synthesis goes with the piece, and the
  // slot can no longer be synthesised.
  openStones(state::SynthEvasion);
  d.click("Form14", "Command1");
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label43"), "77");
  test::clickPiece(d, 1, 4, 1);
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label43"), "0");
  EXPECT_FALSE(d.enabled("Form13", "Option1"));
  EXPECT_TRUE(chosen(1));
  EXPECT_FALSE(d.enabled("Form14", "Command1"));
  EXPECT_EQ(d.caption("Form14", "Label4"), "최대합성치: 0");

  // Another set's piece in the same slot brings its own maximum (바다뱀 보패(최상급) 1번: 82).
  wearFromBoard(3);
  d.advance(10);
  EXPECT_TRUE(d.enabled("Form13", "Option1"));
  EXPECT_TRUE(d.enabled("Form14", "Command1"));
  EXPECT_EQ(d.caption("Form14", "Label3"), "회피 82이(가) 합성됩니다.");
  d.click("Form14", "Command1");
  d.advance(100);
  EXPECT_EQ(d.caption("Form1", "Label43"), "82");
}

}  // namespace
}  // namespace tavrinel
