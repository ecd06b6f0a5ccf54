/*
 * Shows the shark harbour option dialog: two grey panels with an item's two variants, and a 취소
 * button. OpenSharkDialog empties the panels and sets the caption. The 20 ms timer then fills the
 * panels from the SharkChoiceTable row that the caption picks through SharkCaptionTable. A click
 * on a panel copies that variant's values into Form10's boxes and writes the item's code to the
 * slot's AccessoryKind.
 */
#include "accessories/shark_dialog.h"

#include <cstddef>
#include <cstdint>

#include "accessories/accessory_dialog.h"
#include "sheet/tooltip_panel.h"

namespace tavrinel::accessories {

namespace {
constexpr ui::Color kPanelGrey{64, 64, 64};

const SharkCaption* findCaption(std::string_view caption) {
  for (const SharkCaption& row : SharkCaptionTable)
    if (row.caption == caption) return &row;
  return nullptr;
}

const SharkItem& itemOf(const SharkCaption& row) {
  return SharkChoiceTable[static_cast<std::size_t>(row.item)];
}

// The two panels sit side by side at lefts 120 and 1680, each 1455 wide.
void choicePanel(ui::Control& label, int left) {
  label.setRect({left, 120, 1455, 1335});
  label.setForeColor(ui::kWhite);
  label.setBackColor(kPanelGrey);
  label.setBorder(true);
}
}  // namespace

Form21::Form21(ui::Program& program) : ui::Form(program, kName) {
  design(3225, 2175, ui::Border::SizableToolWindow, "핏빛 상어항 반지 옵션 결정");
  setControlBox(false);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::Manual);
  move(12000, 6315);

  choicePanel(Label1, 120);
  choicePanel(Label2, 1680);
  Command1.setRect({840, 1560, 1575, 495});
  Command1.setCaption("취소");
  Timer1.setInterval(20);
  Timer1.setTimerEnabled(true);

  Timer1.onTimer = [this] { ShowSharkChoices(); };
  Label1.onClick = [this] { ApplySharkOption(1); };
  Label2.onClick = [this] { ApplySharkOption(2); };
  Command1.onClick = [this] { CloseDialog(); };
  onMouseMove = [this](const ui::MouseArgs&) { sheet::HideBoardTooltip(this->program()); };
}

// This runs on every tick, so repeating it only rewrites the same text; an unknown caption leaves
// the panels empty.
void Form21::ShowSharkChoices() {
  const SharkCaption* row = findCaption(caption());
  if (!row) return;
  const SharkItem& item = itemOf(*row);
  Label1.setCaption(item.choices[0].text);
  Label2.setCaption(item.choices[1].text);
}

// Choice 1 only hides the dialog: it lives on, with its place, until the accessory dialog closes it.
void Form21::ApplySharkOption(int choice) {
  if (const SharkCaption* row = findCaption(caption())) {
    const SharkItem& item = itemOf(*row);
    // Any choice other than 1 takes the second variant.
    const SharkChoice& chosen = item.choices[choice == 1 ? 0 : 1];
    // The accessory dialog closes this dialog with itself, so it is open whenever this one is.
    if (auto* dialog = static_cast<Form10*>(program().loadedForm(Form10::kName))) dialog->FillBoxes(chosen.values);
    // For example, "핏빛 상어항 수호 반지 옵션 결정(2)" gives slot 3 and item 3 (수호 반지), so AccessoryKind[3]
    // becomes 3.
    program().state().AccessoryKind[static_cast<std::size_t>(row->slot)] = static_cast<std::int16_t>(item.code);
  }
  if (choice == 1) {
    program().hide(*this);
  } else {
    program().unload(*this);
  }
}

void Form21::CloseDialog() {
  program().unload(*this);
}

void OpenSharkDialog(ui::Program& program, ui::Form* owner, std::string_view caption) {
  auto& dialog = program.show<Form21>(owner);
  // Emptying the panels keeps a re-shown hidden dialog from showing its previous item's variants
  // until the next tick.
  dialog.Label1.setCaption({});
  dialog.Label2.setCaption({});
  dialog.setCaption(caption);
}

}  // namespace tavrinel::accessories
