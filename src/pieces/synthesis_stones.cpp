/*
 * Runs the stone window for one synthesis kind. Each 10 ms tick reads the typed value into
 * SynthStoneValue and enables "합성" only for a chosen slot that holds a piece. The tick also
 * previews the amount min(stone, slot maximum). The kind reaches this window in two ways: through
 * its caption, which Form13 sets and ApplySynthesis matches back to a kind index, and through
 * SynthKindName, which PickStone uses to recognise list items. The slot always comes live from the
 * picker, and is 0 when the picker is not loaded.
 */
#include "pieces/synthesis_stones.h"

#include <algorithm>

#include "pieces/synthesis_picker.h"
#include "sheet/tooltip_panel.h"
#include "ui/numtext.h"

namespace tavrinel::pieces {

std::string synthKindCaption(state::SynthKind kind) {
  // For a kind whose underlying value is 1, this gives "명중 합성". ApplySynthesis relies on this
  // exact text to recover the kind.
  return std::string(kSynthKindWords[static_cast<std::size_t>(kind)]) + " 합성";
}

std::string stoneItemText(const SynthesisStone& stone, std::string_view kindWord) {
  // PickStone rebuilds this text to match list items, so the list and the matching must both go
  // through this function.
  return std::string(stone.prefix) + std::string(kindWord) + " 합성패 " + ui::formatInteger(stone.value);
}

Form14::Form14(ui::Program& program) : ui::Form(program, kName) {
  design(4080, 2460, ui::Border::FixedToolWindow, synthKindCaption(state::SynthPenetration));
  setControlBox(false);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::Manual);
  move(11805, 7350);

  Label1.setRect({120, 130, 1215, 255});
  Label1.setAlignment(ui::Align::Center);
  Label1.setCaption("합성패 수치");
  Text1.setRect({1440, 120, 2535, 285});
  Text1.setAlignment(ui::Align::Right);
  Label2.setRect({120, 480, 2295, 495});
  Label4.setRect({2520, 480, 1455, 255});
  Label3.setRect({120, 1080, 2295, 255});
  for (ui::Control* line : {&Label2, &Label4, &Label3}) line->setBorder(true);
  Command1.setRect({2520, 840, 615, 735});
  Command1.setCaption("합성");
  Command2.setRect({3360, 840, 615, 735});
  Command2.setCaption("취소");
  Label5.setRect({120, 1440, 2295, 255});
  Label5.setCaption("상급 합성패 선택");
  List1.setRect({120, 1680, 3855, 645});
  Timer1.setInterval(10);
  Timer1.setTimerEnabled(true);

  List1.onClick = [this] { PickStone(); };
  Timer1.onTimer = [this] { UpdateStonePreview(); };
  Command1.onClick = [this] { ApplySynthesis(); };
  Command2.onClick = [this] { CloseDialog(); };
  onMouseMove = [this](const ui::MouseArgs&) { sheet::HideBoardTooltip(this->program()); };
}

int Form14::chosenSlot() const {
  // Relies on the form registered under Form13::kName being a Form13. With no picker loaded the
  // result is 0, which disables "합성" and blocks applying.
  const auto* picker = static_cast<const Form13*>(program().loadedForm(Form13::kName));
  return picker ? picker->chosenSlot() : 0;
}

// Out-of-range numbers saturate at the ends of the 16-bit range.
void Form14::readStoneValue() {
  state().SynthStoneValue = ui::toInt16(ui::leadingNumber(Text1.text()));
}

void Form14::PickStone() {
  const std::string picked = List1.selectedText();
  for (const SynthesisStone& stone : SynthesisStones) {
    // Rebuilds each item with the current kind word. If that word changed after the list was
    // filled, nothing matches and Text1 keeps its text.
    if (stoneItemText(stone, state().SynthKindName) != picked) continue;
    // Only the box changes here; the next tick reads it into SynthStoneValue.
    Text1.setText(ui::formatInteger(stone.value));
    return;
  }
}

void Form14::UpdateStonePreview() {
  const int n = chosenSlot();
  Command1.setEnabled(n != 0 && slotHoldsPiece(state(), n));
  // Read even when no slot is chosen, so SynthStoneValue always follows the box.
  readStoneValue();
  // With no slot chosen, the labels keep whatever they last showed.
  if (n == 0) return;

  const int max = state().PieceSynthMax[n];
  const int stone = state().SynthStoneValue;
  Label4.setCaption("최대합성치: " + ui::formatInteger(max));
  const std::string slot = "합성패 수치가 " + ui::formatInteger(n) + "번 보패의 합성최대치";
  // For example, with a maximum of 85 and the stone 186, Label2 says "높습니다" and Label3 shows 85;
  // with the stone 76, it says "낮습니다" and shows 76.
  if (stone > max)
    Label2.setCaption(slot + "보다 높습니다.");
  else if (stone == max)
    Label2.setCaption(slot + "와 같습니다.");
  else
    Label2.setCaption(slot + "보다 낮습니다.");
  const int amount = std::min(stone, max);
  Label3.setCaption(state().SynthKindName + " " + ui::formatInteger(amount) + "이(가) 합성됩니다.");
}

// The kind comes from the caption, the amount from the box as it reads now, so a value left from
// an earlier opening is never applied. A slot without a piece gets nothing.
void Form14::ApplySynthesis() {
  readStoneValue();
  int kind = -1;
  // Stops at the first kind whose caption matches. A caption that matches no kind leaves kind at
  // -1, and nothing is stored.
  for (int k = 0; k < state::kSynthKinds && kind < 0; ++k)
    if (caption() == synthKindCaption(static_cast<state::SynthKind>(k))) kind = k;
  const int n = chosenSlot();
  // Repeats the checks from the preview, because the button may have been enabled during a tick
  // before the piece came off.
  if (kind < 0 || n == 0 || !slotHoldsPiece(state(), n)) return;

  auto& synth = state().PieceSynth;
  // Clears every kind for the slot first, so an earlier synthesis of another kind is replaced
  // rather than added to.
  for (auto& amounts : synth) amounts[n] = 0;
  // Stores the smaller of the maximum and the stone value: a maximum of 85 and the stone 186 store
  // 85, and a typed -3 stores -3.
  synth[static_cast<std::size_t>(kind)][n] = std::min(state().PieceSynthMax[n], state().SynthStoneValue);
}

void Form14::CloseDialog() {
  // Only the stone window closes; the picker and its chosen slot stay.
  program().unload(*this);
}

}  // namespace tavrinel::pieces
