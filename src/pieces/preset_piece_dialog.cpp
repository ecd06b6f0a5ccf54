/*
 * Lets the player choose the main value and one extra option of a preset piece, then wears it. The
 * constructor builds the main list and three rows of option button, label and list. Clicking an
 * option enables only its list. Timer1 keeps re-deciding whether "확인" is enabled. ApplyPresetPiece
 * finds the piece by its caption, takes the main value from List1 and the extra value from the
 * list of the first checked option, and passes the piece's own row and slot to EquipPiece.
 */
#include "pieces/preset_piece_dialog.h"

#include <array>
#include <cstddef>

#include "pieces/equip_piece.h"
#include "pieces/fixed_piece_dialog.h"
#include "pieces/piece_dialog_design.h"
#include "pieces/preset_piece_table.h"
#include "sheet/tooltip_panel.h"
#include "ui/numtext.h"

namespace tavrinel::pieces {

Form5::Form5(ui::Program& program) : ui::Form(program, kName) {
  design(3480, 4125, ui::Border::FixedToolWindow, "잃어버린 영린족 보패 1번");
  setControlBox(false);
  setStartPosition(ui::StartPosition::Manual);
  move(6975, 6105);

  Frame4.setRect({0, 0, 3495, 4455});
  Frame4.setBorder(false);
  designOptionFrame(Frame5, {120, 240, 3135, 975}, "주 옵션");
  designStatWord(Label33, {120, 360, 975, 375}, "명중", ui::Align::Center);
  List1.setRect({1320, 240, 1575, 645});

  designOptionFrame(Frame6, {120, 1440, 3135, 1815}, "부가 옵션");
  Option1.setRect({120, 360, 255, 195});
  Option2.setRect({120, 840, 255, 255});
  Option3.setRect({120, 1320, 255, 255});
  const std::array<ui::Control*, 3> options{&Option1, &Option2, &Option3};
  const std::array<ui::Control*, 3> labels{&Label34, &Label35, &Label36};
  const std::array<const char*, 3> optionCaptions{"Option1", "Option2", "Option3"};
  const std::array<const char*, 3> labelCaptions{"막기", "치명", "회피"};
  const std::array<ui::Control*, 3> lists{&List2, &List3, &List4};
  for (std::size_t i = 0; i < 3; ++i) {
    // Row i sits 480 apart. For i = 2, the label top is 1320, matching Option3, and the list
    // starts 120 higher, at 1200.
    const int top = 360 + 480 * static_cast<int>(i);
    options[i]->setCaption(optionCaptions[i]);
    designStatWord(*labels[i], {480, top, 615, 375}, labelCaptions[i]);
    lists[i]->setRect({1320, top - 120, 1575, 450});
  }
  designConfirmRow(Command35, Command36, 3360);
  // The timer polls UpdateConfirmEnabled at interval 10, so the button follows list selections
  // without any selection handler.
  Timer1.setInterval(10);
  Timer1.setTimerEnabled(true);

  onLoad = [this] { DialogLoad(); };
  Option1.onClick = [this] { SelectSubOption(1); };
  Option2.onClick = [this] { SelectSubOption(2); };
  Option3.onClick = [this] { SelectSubOption(3); };
  Timer1.onTimer = [this] { UpdateConfirmEnabled(); };
  Command35.onClick = [this] { ApplyPresetPiece(); };
  Command36.onClick = [this] { CloseDialog(); };
  onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltip(); };
  Frame4.onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltip(); };
}

void Form5::DialogLoad() {
  // Unloading Form19 keeps only one of the two piece dialogs open.
  program().unload<Form19>();
}

void Form5::SelectSubOption(int option) {
  // Exactly one list stays enabled; the other lists keep their selections but cannot be changed.
  List2.setEnabled(option == 1);
  List3.setEnabled(option == 2);
  List4.setEnabled(option == 3);
}

// "확인" is enabled while a main value is chosen and the list of the option last clicked has a
// value chosen.
void Form5::UpdateConfirmEnabled() {
  // Any main value whose leading number is not above 0 disables the button at once.
  if (!(ui::leadingNumber(List1.selectedText()) > 0)) {
    Command35.setEnabled(false);
    return;
  }
  // Only the first enabled list decides. Before any option is clicked, no list is enabled and the
  // button keeps the disabled state that designConfirmRow gave it.
  for (const ui::Control* list : {&List2, &List3, &List4}) {
    if (!list->enabled()) continue;
    Command35.setEnabled(ui::leadingNumber(list->selectedText()) > 0);
    return;
  }
}

void Form5::ApplyPresetPiece() {
  if (const PresetPiece* piece = findPresetPiece(caption())) {
    PieceStats stats{};
    stats[piece->mainStat] = ui::leadingNumber(List1.selectedText());
    const std::array<const ui::Control*, 3> options{&Option1, &Option2, &Option3};
    const std::array<const ui::Control*, 3> lists{&List2, &List3, &List4};
    for (std::size_t i = 0; i < 3; ++i) {
      // The extra value follows the first checked option button, not the enabled list. With no
      // option checked, only the main stat is stored.
      if (!options[i]->value()) continue;
      stats[piece->options[i].stat] = ui::leadingNumber(lists[i]->selectedText());
      break;
    }
    EquipPiece(program(), piece->row, piece->piece, piece->synthesisMaximum, stats);
  }
  // The dialog closes even when the caption names no preset piece and nothing was worn.
  program().unload(*this);
}

void Form5::CloseDialog() {
  program().unload(*this);
}

void Form5::HideBoardTooltip() {
  sheet::HideBoardTooltip(program());
}

}  // namespace tavrinel::pieces
