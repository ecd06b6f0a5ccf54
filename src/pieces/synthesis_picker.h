#pragma once
// Form13: the synthesis picker. The user chooses a worn piece's slot, then a kind (which opens the
// stone window for it) or undoes the slot's synthesis.
#include "state/module1.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::pieces {

// True while any set's piece is worn in the slot (1..8).
bool slotHoldsPiece(const state::Module1& s, int slot);

class Form13 : public ui::Form {
 public:
  static constexpr const char* kName = "Form13";
  explicit Form13(ui::Program& program);

  // Declared in keyboard order: the kind buttons, the slots, then the last row of buttons.
  ui::Control Frame1{*this, "Frame1", ui::Kind::Frame};
  ui::Control Command1{*this, "Command1", ui::Kind::CommandButton, &Frame1};  // "관통 합성"
  ui::Control Command2{*this, "Command2", ui::Kind::CommandButton, &Frame1};  // "명중 합성"
  ui::Control Command3{*this, "Command3", ui::Kind::CommandButton, &Frame1};  // "치명 합성"
  ui::Control Command4{*this, "Command4", ui::Kind::CommandButton, &Frame1};  // "방어 합성"
  ui::Control Command5{*this, "Command5", ui::Kind::CommandButton, &Frame1};  // "막기 합성"
  ui::Control Command6{*this, "Command6", ui::Kind::CommandButton, &Frame1};  // "회피 합성"
  ui::Control Option1{*this, "Option1", ui::Kind::OptionButton, &Frame1};     // slots 1 .. 8
  ui::Control Option2{*this, "Option2", ui::Kind::OptionButton, &Frame1};
  ui::Control Option3{*this, "Option3", ui::Kind::OptionButton, &Frame1};
  ui::Control Option4{*this, "Option4", ui::Kind::OptionButton, &Frame1};
  ui::Control Option5{*this, "Option5", ui::Kind::OptionButton, &Frame1};
  ui::Control Option6{*this, "Option6", ui::Kind::OptionButton, &Frame1};
  ui::Control Option7{*this, "Option7", ui::Kind::OptionButton, &Frame1};
  ui::Control Option8{*this, "Option8", ui::Kind::OptionButton, &Frame1};
  ui::Control Command7{*this, "Command7", ui::Kind::CommandButton, &Frame1};  // "닫기"
  ui::Control Command8{*this, "Command8", ui::Kind::CommandButton, &Frame1};  // "합성 해제"
  ui::Control Command9{*this, "Command9", ui::Kind::CommandButton, &Frame1};  // "대응 합성"
  ui::Control Label1{*this, "Label1", ui::Kind::Label, &Frame1};              // "1번 보패" .. "8번 보패"
  ui::Control Label2{*this, "Label2", ui::Kind::Label, &Frame1};
  ui::Control Label3{*this, "Label3", ui::Kind::Label, &Frame1};
  ui::Control Label4{*this, "Label4", ui::Kind::Label, &Frame1};
  ui::Control Label5{*this, "Label5", ui::Kind::Label, &Frame1};
  ui::Control Label6{*this, "Label6", ui::Kind::Label, &Frame1};
  ui::Control Label7{*this, "Label7", ui::Kind::Label, &Frame1};
  ui::Control Label8{*this, "Label8", ui::Kind::Label, &Frame1};
  ui::Control Timer1{*this, "Timer1", ui::Kind::Timer};  // 10 ms

  void OpenStoneDialog(state::SynthKind kind);
  void UndoSynthesis();
  void CloseSynthesis();
  void UpdatePieceOptions();
  void HideSpareTooltip();  // the thin strip outside the frame
  void HideBoardTooltip();  // the frame

  // The first selected slot option, enabled or not; 0 when none is selected.
  [[nodiscard]] int chosenSlot() const;

 private:
  [[nodiscard]] ui::Control& slotOption(int slot);
  [[nodiscard]] const ui::Control& slotOption(int slot) const;
};

}  // namespace tavrinel::pieces
