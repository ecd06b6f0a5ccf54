/*
 * Builds the synthesis picker: eight slot option buttons with labels, seven kind buttons and an
 * undo and a close button, all inside one frame. A kind button shows the stone window (Form14),
 * gives it that kind's caption and list, and records the kind word in the shared state. The stone
 * window then reads that word back, and asks this form for its chosen slot. A 10 ms timer enables
 * each slot option only while some set's piece is worn in that slot. Undo clears the chosen slot's
 * amount for every kind in PieceSynth.
 */
#include "pieces/synthesis_picker.h"

#include <string>

#include "pieces/synthesis_stones.h"
#include "sheet/spare_tooltip.h"
#include "sheet/tooltip_panel.h"
#include "ui/numtext.h"

namespace tavrinel::pieces {

// Walks every set row of SetPieceEquipped and stops at the first row that has the slot set. The
// slot number is used as the index as it stands, so slot 1 reads row[1].
bool slotHoldsPiece(const state::Module1& s, int slot) {
  for (const auto& row : s.SetPieceEquipped)
    if (row[slot]) return true;
  return false;
}

Form13::Form13(ui::Program& program) : ui::Form(program, kName) {
  design(5115, 2745, ui::Border::FixedToolWindow, "착용한 보패 합성");
  setControlBox(false);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::Manual);
  move(6465, 7410);

  Frame1.setRect({0, 0, 5055, 2655});
  Frame1.setBorder(false);
  // Slots 1, 3, 5, 7 stand above 2, 4, 6, 8; each label names the option button to its left.
  struct SlotPlace {
    ui::Control* option;
    ui::Control* label;
    int left, top, labelTop;
  };
  // Columns are 1200 apart. Each label starts 240 to the right of its option and is 735 wide,
  // which leaves it clear of the next column's option at +1200.
  const SlotPlace slots[] = {
      {&Option1, &Label1, 240, 240, 250},  {&Option2, &Label2, 240, 720, 720},  {&Option3, &Label3, 1440, 240, 240},
      {&Option4, &Label4, 1440, 720, 720}, {&Option5, &Label5, 2640, 240, 240}, {&Option6, &Label6, 2640, 720, 720},
      {&Option7, &Label7, 3840, 240, 240}, {&Option8, &Label8, 3840, 720, 720},
  };
  // The counter follows the array's order, so the array must list Option1 to Option8 in order for
  // each label to read the number of its own option.
  int slot = 1;
  for (const SlotPlace& p : slots) {
    p.option->setRect({p.left, p.top, 255, 255});
    p.label->setRect({p.left + 240, p.labelTop, 735, 255});
    p.label->setAlignment(ui::Align::Center);
    p.label->setCaption(ui::formatInteger(slot++) + "번 보패");
  }

  struct ButtonPlace {
    ui::Control* button;
    int left, top, width;
  };
  // Command9 sits on the bottom row's left, beside Command8 and Command7, but it is a kind button
  // and gets its caption in the loop below.
  const ButtonPlace buttons[] = {
      {&Command1, 240, 1200, 1335}, {&Command2, 1800, 1200, 1455}, {&Command3, 3480, 1200, 1455},
      {&Command4, 240, 1680, 1335}, {&Command5, 1800, 1680, 1455}, {&Command6, 3480, 1680, 1455},
      {&Command9, 240, 2160, 1335}, {&Command8, 1800, 2160, 1455}, {&Command7, 3480, 2160, 1455},
  };
  for (const ButtonPlace& b : buttons) b.button->setRect({b.left, b.top, b.width, 375});
  // Kind index k maps to this array: kinds 0 to 5 go to Command1 to Command6, and kind 6 goes to
  // Command9. kSynthKinds must not exceed these seven entries.
  ui::Control* kindButtons[] = {&Command1, &Command2, &Command3, &Command4, &Command5, &Command6, &Command9};
  for (int k = 0; k < state::kSynthKinds; ++k) {
    const auto kind = static_cast<state::SynthKind>(k);
    kindButtons[k]->setCaption(synthKindCaption(kind));
    // The kind is captured by value, so each button keeps opening its own kind after the loop
    // ends.
    kindButtons[k]->onClick = [this, kind] { OpenStoneDialog(kind); };
  }
  Command8.setCaption("합성 해제");
  Command7.setCaption("닫기");
  Timer1.setInterval(10);
  // The timer is the only thing that re-enables the slot options, which happens every 10 ms.
  Timer1.setTimerEnabled(true);

  Command8.onClick = [this] { UndoSynthesis(); };
  Command7.onClick = [this] { CloseSynthesis(); };
  Timer1.onTimer = [this] { UpdatePieceOptions(); };
  // A move over the form outside the frame closes only the spare tooltip (Form16). A move inside
  // the frame also hides the board tooltip.
  onMouseMove = [this](const ui::MouseArgs&) { HideSpareTooltip(); };
  Frame1.onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltip(); };
}

ui::Control& Form13::slotOption(int slot) {
  ui::Control* options[] = {&Option1, &Option2, &Option3, &Option4, &Option5, &Option6, &Option7, &Option8};
  // The slot must be 1 to 8. The index is slot - 1 and is not checked.
  return *options[slot - 1];
}

const ui::Control& Form13::slotOption(int slot) const {
  // Shares the non-const table of options. The cast only lets a const caller read the option.
  return const_cast<Form13*>(this)->slotOption(slot);
}

int Form13::chosenSlot() const {
  for (int n = 1; n <= state::kSlots; ++n)
    if (slotOption(n).value()) return n;
  return 0;
}

// The stone window keeps what was typed into it; only its kind changes.
void Form13::OpenStoneDialog(state::SynthKind kind) {
  // If the stone window is already open, it is reused, and only its caption, kind word and list
  // change here.
  Form14& stones = program().show<Form14>();
  stones.setCaption(synthKindCaption(kind));
  const std::string_view word = kSynthKindWords[static_cast<std::size_t>(kind)];
  // Stored in state so that PickStone and the preview in the stone window use the same word that
  // built the list items.
  program().state().SynthKindName = std::string(word);
  stones.List1.clearItems();
  // Rebuilt in SynthesisStones order. For the kind word "명중", the first item is "수월평원 명인의 명중 합성패
  // 186".
  for (const SynthesisStone& stone : SynthesisStones) stones.List1.addItem(stoneItemText(stone, word));
}

// Any amount other than 0 counts as a synthesis, a negative one too, so that every stored
// synthesis can be undone.
void Form13::UndoSynthesis() {
  const int n = chosenSlot();
  if (n == 0) {
    program().messageBox("보패를 선택해주세요.");
    return;
  }
  auto& synth = program().state().PieceSynth;
  bool synthesised = false;
  // The slot number indexes each kind's array directly. One nonzero kind is enough: an amount of
  // -5 on one kind alone still counts.
  for (const auto& kind : synth) synthesised = synthesised || kind[n] != 0;
  const std::string slot = ui::formatInteger(n) + "번 보패";
  if (!synthesised) {
    program().messageBox(slot + "는 아직 합성이 되지 않았습니다.");
    return;
  }
  // Zeroes the slot's amount for every kind, so no kind's amount for this slot is left behind.
  for (auto& kind : synth) kind[n] = 0;
  program().messageBox(slot + "의 합성을 해제하였습니다.");
}

void Form13::CloseSynthesis() {
  // The stone window is unloaded first, so it never outlives the picker it reads its chosen slot
  // from.
  program().unload<Form14>();
  program().unload(*this);
}

// A chosen slot whose piece comes off stays chosen; only its button greys out.
void Form13::UpdatePieceOptions() {
  const state::Module1& s = program().state();
  // Runs on each tick, so an option follows the equip state within about 10 ms.
  for (int n = 1; n <= state::kSlots; ++n) slotOption(n).setEnabled(slotHoldsPiece(s, n));
}

void Form13::HideSpareTooltip() {
  program().unload<sheet::Form16>();
}

void Form13::HideBoardTooltip() {
  // The board tooltip is hidden first, then the spare tooltip window is unloaded as well.
  sheet::HideBoardTooltip(program());
  program().unload<sheet::Form16>();
}

}  // namespace tavrinel::pieces
