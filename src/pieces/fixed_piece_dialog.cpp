/*
 * Shows one fixed piece of row kFixedPieceRow and wears it on "확인". The constructor lays out one
 * main and one extra stat row and wires the handlers. Loading the dialog unloads Form5, and Form5
 * does the same to this form, so only one of the two is open at a time. ApplyFixedPiece finds the
 * piece by matching the caption in FixedPieceOptions and takes its values from the table.
 */
#include "pieces/fixed_piece_dialog.h"

#include "pieces/equip_piece.h"
#include "pieces/fixed_piece_table.h"
#include "pieces/piece_dialog_design.h"
#include "pieces/preset_piece_dialog.h"
#include "sheet/tooltip_panel.h"

namespace tavrinel::pieces {

Form19::Form19(ui::Program& program) : ui::Form(program, kName) {
  // The design caption names no piece: every opener replaces it.
  design(3435, 3135, ui::Border::FixedToolWindow, "대영웅 대수월 보패 1번");
  setControlBox(false);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::Manual);
  move(6930, 6750);

  // The borderless frame is larger than the window (3495 × 4455 against 3435 × 3135), so it covers
  // the whole client area. Its own mouse-move handler below is what hides the tooltip there.
  Frame4.setRect({0, 0, 3495, 4455});
  Frame4.setBorder(false);
  designOptionFrame(Frame5, {120, 240, 3135, 855}, "주 옵션");
  designStatWord(Label33, {120, 360, 975, 375}, "명중", ui::Align::Center);
  Text1.setRect({1320, 360, 1455, 285});
  designOptionFrame(Frame6, {120, 1320, 3135, 855}, "부가 옵션");
  designStatWord(Label34, {480, 360, 615, 375}, "막기");
  Text2.setRect({1320, 360, 1455, 285});
  designConfirmRow(Command35, Command36, 2400);

  onLoad = [this] { DialogLoad(); };
  Command35.onClick = [this] { ApplyFixedPiece(); };
  Command36.onClick = [this] { CloseDialog(); };
  onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltip(); };
  Frame4.onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltip(); };
}

void Form19::DialogLoad() {
  program().unload<Form5>();
}

// The piece's values come from the table by the caption; the boxes are shown only.
void Form19::ApplyFixedPiece() {
  // A caption that names no table piece wears nothing, but the window is still unloaded.
  if (const FixedPiece* piece = findFixedPiece(caption())) {
    PieceStats stats{};
    // For piece 4, this stores Defence 112 and MaxHealth 470 and passes synthesis maximum 88.
    stats[piece->mainStat] = piece->mainValue;
    stats[piece->extraStat] = piece->extraValue;
    EquipPiece(program(), kFixedPieceRow, piece->piece, piece->synthesisMaximum, stats);
  }
  program().unload(*this);
}

void Form19::CloseDialog() {
  program().unload(*this);
}

void Form19::HideBoardTooltip() {
  sheet::HideBoardTooltip(program());
}

}  // namespace tavrinel::pieces
