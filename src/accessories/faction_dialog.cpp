/*
 * Shows the faction option dialog and applies its one chosen sub option to the accessory dialog.
 * OpenFactionDialog restores the design state and sets the caption, then fills the labels and list
 * from the FactionForm that the caption selects through FactionCaptionTable. A list click enables
 * 확인, and ApplyFactionOption looks the caption up again. It writes the chosen line's value and the
 * fixed 치명타방어 into Form10's boxes, sets the slot's AccessoryKind to the form's code and unloads
 * the dialog. The caption is the only link between opening and applying, so it must be one of the
 * table's captions.
 */
#include "accessories/faction_dialog.h"

#include <cstddef>
#include <cstdint>
#include <string>

#include "accessories/accessory_dialog.h"
#include "sheet/tooltip_panel.h"
#include "ui/numtext.h"

namespace tavrinel::accessories {

namespace {
// Only an exact match counts; an unknown caption gives nullptr, and both callers then skip the
// table work.
const FactionCaption* findCaption(std::string_view caption) {
  for (const FactionCaption& row : FactionCaptionTable)
    if (row.caption == caption) return &row;
  return nullptr;
}

const FactionForm& formOf(const FactionCaption& row) {
  return FactionFormTable[static_cast<std::size_t>(row.form)];
}

// The chosen line's value with 0 in the other nine boxes and the fixed 치명타방어; without a chosen
// line only the 치명타방어 box is written.
void writeBoxes(Form10& dialog, const FactionForm& form, const ui::Control& list) {
  const std::string picked = list.selectedText();
  // The list items come from form.lines, so a selected item finds its line; anything else falls
  // through to the Text11 write below.
  for (const FactionLine& line : form.lines) {
    if (line.text != picked) continue;
    std::array<double, state::kAccessoryStatKinds> values{};
    // For example, the necklace form's "생명력 1392" puts 1392 at index 9 and 70 at AccCritDefence,
    // with zeros everywhere else.
    values[static_cast<std::size_t>(line.kind)] = line.value;
    values[state::AccCritDefence] = form.critDefence;
    dialog.FillBoxes(values);
    return;
  }
  dialog.Text11.setText(ui::formatNumber(form.critDefence));
}
}  // namespace

Form20::Form20(ui::Program& program) : ui::Form(program, kName) {
  design(3240, 3375, ui::Border::SizableToolWindow, "세력 아이템 옵션 결정");
  setControlBox(false);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::Manual);
  move(10200, 5955);

  Frame1.setRect({120, 120, 3015, 1095});
  Frame1.setCaption("주 옵션");
  Label1.setRect({240, 360, 2535, 255});
  Label2.setRect({240, 720, 2295, 255});
  Frame2.setRect({120, 1320, 3015, 1455});
  Frame2.setCaption("부가 옵션");
  List1.setRect({240, 360, 2535, 840});
  Command1.setRect({240, 2880, 1215, 375});
  Command1.setCaption("확인");
  Command2.setRect({1800, 2880, 1215, 375});
  Command2.setCaption("취소");
  // The design list is replaced by OpenFactionDialog whenever the caption is found in the table.
  RestoreDesignState();

  List1.onClick = [this] { EnableFactionConfirm(); };
  Command1.onClick = [this] { ApplyFactionOption(); };
  Command2.onClick = [this] { CloseDialog(); };
  onMouseMove = [this](const ui::MouseArgs&) { sheet::HideBoardTooltip(this->program()); };
}

void Form20::RestoreDesignState() {
  Label1.setVisible(true);
  Label1.setCaption("상태이상 지속시간 20% 증가");
  Label2.setTop(720);
  Label2.setCaption("치명타방어 70");
  List1.clearItems();
  for (const char* item : {"막기 140", "방어력 140", "생명력 1392", "회피 140"}) List1.addItem(item);
  // 확인 stays disabled until a list click, so applying normally happens with an item chosen.
  Command1.setEnabled(false);
}

void Form20::EnableFactionConfirm() {
  Command1.setEnabled(true);
}

void Form20::ApplyFactionOption() {
  if (const FactionCaption* row = findCaption(caption())) {
    const FactionForm& form = formOf(*row);
    // The accessory dialog closes this dialog with itself, so it is open whenever this one is.
    if (auto* dialog = static_cast<Form10*>(program().loadedForm(Form10::kName))) writeBoxes(*dialog, form, List1);
    // The code is written even when Form10 is not loaded.
    program().state().AccessoryKind[static_cast<std::size_t>(row->slot)] = static_cast<std::int16_t>(form.code);
  }
  program().unload(*this);
}

void Form20::CloseDialog() {
  program().unload(*this);
}

void OpenFactionDialog(ui::Program& program, ui::Form& owner, std::string_view caption) {
  auto& dialog = program.show<Form20>(&owner);
  // Restoring first undoes an earlier ring layout, which hid Label1 and raised Label2. Without it,
  // a reused dialog would keep that layout for a necklace.
  dialog.RestoreDesignState();
  dialog.setCaption(caption);
  const FactionCaption* row = findCaption(caption);
  // With an unknown caption the dialog keeps its design labels and list.
  if (!row) return;
  const FactionForm& form = formOf(*row);
  if (form.ring) {
    dialog.Label1.setVisible(false);
    dialog.Label2.setCaption(form.critDefenceText);
    // 360 is Label1's design top, so Label2 takes Label1's place.
    dialog.Label2.setTop(360);
  } else {
    dialog.Label1.setCaption(form.mainOption);
    dialog.Label2.setCaption(form.critDefenceText);
  }
  dialog.List1.clearItems();
  for (const FactionLine& line : form.lines) dialog.List1.addItem(line.text);
}

}  // namespace tavrinel::accessories
