/*
 * Builds the custom-piece editor window and turns its boxes into shared state. The constructor
 * lays out the piece frame, the three set-bonus frames and the maximum frame from the
 * member-pointer tables in the header, then wires the seven buttons. The window's caption carries
 * the piece number: OpenCustomPieceDialog sets it, and pieceNumber reads it back by matching it
 * against customCaption(1..kSlots). "확인" wears that piece through EquipPiece, stores the set
 * bonuses and all eight synthesis maxima in Module1, and only hides the window.
 */
#include "pieces/custom_piece_dialog.h"

#include <string>

#include "board/open_piece_dialog.h"
#include "pieces/equip_piece.h"
#include "pieces/preset_piece_table.h"
#include "sheet/tooltip_panel.h"
#include "ui/numtext.h"

namespace tavrinel::pieces {

namespace {

// Both the design caption and pieceNumber's matching go through this, so the two always agree on
// the caption format.
std::string customCaption(int n) {
  return pieceCaption(state::kCustomSetRow, n);
}

// The caption defaults to empty, so text boxes placed without one get an empty caption.
void place(Control& c, int left, int top, int width, int height, std::string_view caption = {}) {
  c.setRect({left, top, width, height});
  c.setCaption(caption);
}

// One frame's eight rows: a centred label and a centred box, 360 twips apart.
void designStatColumn(Form12& f, const StatBoxColumn& column) {
  for (int k = 0; k < state::kPieceStatKinds; ++k) {
    const int top = 360 + 360 * k;
    // These two words get a narrower label that starts further right (240 + 975 = 1215), so they
    // end at the same edge as the others (120 + 1095 = 1215).
    const bool longWord = k == state::StatMaxHealth || k == state::StatCritDefence;
    Control& label = f.*column.label[k];
    place(label, longWord ? 240 : 120, top, longWord ? 975 : 1095, 255, statWord(static_cast<state::PieceStatKind>(k)));
    label.setAlignment(ui::Align::Center);
    Control& box = f.*column.box[k];
    place(box, 1440, top, 615, 285);
    box.setAlignment(ui::Align::Center);
  }
}

}  // namespace

Form12::Form12(ui::Program& program) : ui::Form(program, kName) {
  // Until an opener sets another caption, pieceNumber reads this one as piece 1.
  design(9945, 5040, ui::Border::FixedToolWindow, customCaption(1));
  setControlBox(false);
  setShowInTaskbar(false);
  // Manual placement makes the move below decide where the window opens.
  setStartPosition(ui::StartPosition::Manual);
  move(4380, 5670);

  designPieceFrame();
  designSetFrames();
  designMaximumFrame();
  place(Command3, 5520, 3840, 1455, 495, "보패 세트 저장");
  place(Command4, 7200, 3840, 1455, 495, "불러오기");
  place(Command5, 8880, 3840, 975, 1095, "data 삭제");
  place(Command1, 5520, 4440, 1455, 495, "확인");
  place(Command2, 7200, 4440, 1455, 495, "취소");

  Command1.onClick = [this] { ApplyCustomPiece(); };
  Command2.onClick = [this] { CancelCustomPiece(); };
  Command3.onClick = [this] { SaveCustomSet(); };
  Command4.onClick = [this] { LoadCustomSet(); };
  Command5.onClick = [this] { DeleteCustomSet(); };
  Command6.onClick = [this] { SaveCustomPiece(); };
  Command7.onClick = [this] { DeleteCustomPiece(); };
  onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltip(); };
}

void Form12::designPieceFrame() {
  place(Frame1, 120, 120, 2295, 3615, "1번 보패 옵션");
  designStatColumn(*this, kPieceBoxes);
  place(Command6, 240, 3240, 855, 255, "저장");
  place(Command7, 1200, 3240, 855, 255, "삭제");
}

void Form12::designSetFrames() {
  place(Frame2, 2520, 120, 7335, 3615, "세트 효과");
  place(Frame4, 120, 240, 2295, 3255, "3세트 효과");
  place(Frame5, 2520, 240, 2295, 3255, "5세트 효과");
  place(Frame6, 4920, 240, 2295, 3255, "8세트 효과");
  for (int tier = 0; tier < state::kSetTiers; ++tier) designStatColumn(*this, setBonusBoxes(tier));
  Text37.setAlignment(ui::Align::Left);
}

// Four columns of two: odd slots above, even slots below.
void Form12::designMaximumFrame() {
  place(Frame3, 120, 3720, 5175, 1215, "합성 최대치");
  for (const MaximumBox& m : kMaximumBoxes) {
    const int column = (m.slot - 1) / 2;
    // Slot 3 gives column 1 and top 360, and slot 4 gives column 1 and top 720, so its label sits
    // at 1440 and its box at 2040.
    const int top = m.slot % 2 == 1 ? 360 : 720;
    Control& label = this->*m.label;
    place(label, 240 + 1200 * column, top, 375, 255, std::to_string(m.slot) + "번");
    label.setAlignment(ui::Align::Center);
    Control& box = this->*m.box;
    place(box, 840 + 1200 * column, top, 495, 285);
    box.setAlignment(ui::Align::Center);
  }
}

int Form12::pieceNumber() const {
  // A caption that matches none of the eight, for example one set with a number outside 1..kSlots,
  // yields 0.
  for (int n = 1; n <= state::kSlots; ++n)
    if (caption() == customCaption(n)) return n;
  return 0;
}

// Every box counts by its leading number; the set and maximum boxes as 16-bit integers, which
// saturate rather than wrap.
void Form12::ApplyCustomPiece() {
  state::Module1& s = program().state();
  // With no piece number, nothing is worn, but the set bonuses and maxima below are still stored.
  if (const int n = pieceNumber(); n != 0) {
    PieceStats stats{};
    for (int k = 0; k < state::kPieceStatKinds; ++k) stats[k] = ui::leadingNumber((this->*kPieceBoxes.box[k]).text());
    // The slot's maximum is passed here for the worn piece; the loop below writes the same value
    // again for every slot.
    EquipPiece(program(), state::kCustomSetRow, n, maximumOfSlot(n), stats);
  }
  for (int tier = 0; tier < state::kSetTiers; ++tier)
    for (int k = 0; k < state::kPieceStatKinds; ++k)
      s.CustomSetBonus[tier][k] = ui::toInt16(ui::leadingNumber((this->*setBonusBoxes(tier).box[k]).text()));
  for (const MaximumBox& m : kMaximumBoxes) s.PieceSynthMax[m.slot] = maximumOfSlot(m.slot);
  // The window is hidden, not unloaded, so the typed texts stay for the next opening.
  program().hide(*this);
}

std::int16_t Form12::maximumOfSlot(int slot) const {
  // Slot 1..8 maps to index 0..7; std::array::at throws std::out_of_range for any other slot.
  return ui::toInt16(ui::leadingNumber((this->*kMaximumBoxes.at(static_cast<std::size_t>(slot - 1)).box).text()));
}

void Form12::CancelCustomPiece() {
  // Nothing typed is stored, but the boxes keep their text because the window is only hidden.
  program().hide(*this);
}

void Form12::HideBoardTooltip() {
  sheet::HideBoardTooltipAndSpare(program());
}

}  // namespace tavrinel::pieces

namespace tavrinel::board {

void OpenCustomPieceDialog(ui::Program& program, int piece) {
  // The caption is set before the boxes are filled; LoadCustomPieceFields then looks up this same
  // form through program.form.
  pieces::Form12& dialog = program.show<pieces::Form12>();
  dialog.setCaption(pieces::pieceCaption(state::kCustomSetRow, piece));
  dialog.Frame1.setCaption(ui::formatInteger(piece) + "번 보패 옵션");
  pieces::LoadCustomPieceFields(program, piece);
}

}  // namespace tavrinel::board
