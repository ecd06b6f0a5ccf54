#pragma once
// Form12: the editor of the custom set 기타 보패. One window edits the eight stats of one custom
// piece, the set's bonuses of three, five and eight pieces and the synthesis maxima of the eight
// slots, and keeps and reloads them in the files save1.sav .. save8.sav and setsave.sav. It is
// hidden, never unloaded, so every box keeps what was typed for the whole run.
#include <array>
#include <cstdint>

#include "state/module1.h"
#include "ui/control.h"
#include "ui/form.h"
#include "ui/program.h"

namespace tavrinel::pieces {

using ui::Control;
using ui::Kind;

class Form12 : public ui::Form {
 public:
  static constexpr const char* kName = "Form12";
  explicit Form12(ui::Program& program);

  // The piece's eight stats, in stat order.
  Control Frame1{*this, "Frame1", Kind::Frame};  // "1번 보패 옵션"
  Control Label3{*this, "Label3", Kind::Label, &Frame1};
  Control Text1{*this, "Text1", Kind::TextBox, &Frame1};
  Control Label4{*this, "Label4", Kind::Label, &Frame1};
  Control Text2{*this, "Text2", Kind::TextBox, &Frame1};
  Control Label5{*this, "Label5", Kind::Label, &Frame1};
  Control Text3{*this, "Text3", Kind::TextBox, &Frame1};
  Control Label6{*this, "Label6", Kind::Label, &Frame1};
  Control Text4{*this, "Text4", Kind::TextBox, &Frame1};
  Control Label7{*this, "Label7", Kind::Label, &Frame1};
  Control Text5{*this, "Text5", Kind::TextBox, &Frame1};
  Control Label8{*this, "Label8", Kind::Label, &Frame1};
  Control Text6{*this, "Text6", Kind::TextBox, &Frame1};
  Control Label11{*this, "Label11", Kind::Label, &Frame1};
  Control Text7{*this, "Text7", Kind::TextBox, &Frame1};
  Control Label38{*this, "Label38", Kind::Label, &Frame1};
  Control Text38{*this, "Text38", Kind::TextBox, &Frame1};
  Control Command6{*this, "Command6", Kind::CommandButton, &Frame1};  // "저장"
  Control Command7{*this, "Command7", Kind::CommandButton, &Frame1};  // "삭제"

  // The set's bonuses: three, five and eight pieces.
  Control Frame2{*this, "Frame2", Kind::Frame};           // "세트 효과"
  Control Frame4{*this, "Frame4", Kind::Frame, &Frame2};  // "3세트 효과"
  Control Label1{*this, "Label1", Kind::Label, &Frame4};
  Control Text8{*this, "Text8", Kind::TextBox, &Frame4};
  Control Label2{*this, "Label2", Kind::Label, &Frame4};
  Control Text9{*this, "Text9", Kind::TextBox, &Frame4};
  Control Label9{*this, "Label9", Kind::Label, &Frame4};
  Control Text10{*this, "Text10", Kind::TextBox, &Frame4};
  Control Label10{*this, "Label10", Kind::Label, &Frame4};
  Control Text11{*this, "Text11", Kind::TextBox, &Frame4};
  Control Label12{*this, "Label12", Kind::Label, &Frame4};
  Control Text12{*this, "Text12", Kind::TextBox, &Frame4};
  Control Label13{*this, "Label13", Kind::Label, &Frame4};
  Control Text13{*this, "Text13", Kind::TextBox, &Frame4};
  Control Label14{*this, "Label14", Kind::Label, &Frame4};
  Control Text14{*this, "Text14", Kind::TextBox, &Frame4};
  Control Label37{*this, "Label37", Kind::Label, &Frame4};
  Control Text37{*this, "Text37", Kind::TextBox, &Frame4};
  Control Frame5{*this, "Frame5", Kind::Frame, &Frame2};  // "5세트 효과"
  Control Label21{*this, "Label21", Kind::Label, &Frame5};
  Control Text15{*this, "Text15", Kind::TextBox, &Frame5};
  Control Label20{*this, "Label20", Kind::Label, &Frame5};
  Control Text16{*this, "Text16", Kind::TextBox, &Frame5};
  Control Label19{*this, "Label19", Kind::Label, &Frame5};
  Control Text17{*this, "Text17", Kind::TextBox, &Frame5};
  Control Label18{*this, "Label18", Kind::Label, &Frame5};
  Control Text18{*this, "Text18", Kind::TextBox, &Frame5};
  Control Label17{*this, "Label17", Kind::Label, &Frame5};
  Control Text19{*this, "Text19", Kind::TextBox, &Frame5};
  Control Label16{*this, "Label16", Kind::Label, &Frame5};
  Control Text20{*this, "Text20", Kind::TextBox, &Frame5};
  Control Label15{*this, "Label15", Kind::Label, &Frame5};
  Control Text21{*this, "Text21", Kind::TextBox, &Frame5};
  Control Label39{*this, "Label39", Kind::Label, &Frame5};
  Control Text39{*this, "Text39", Kind::TextBox, &Frame5};
  Control Frame6{*this, "Frame6", Kind::Frame, &Frame2};  // "8세트 효과"
  Control Label28{*this, "Label28", Kind::Label, &Frame6};
  Control Text22{*this, "Text22", Kind::TextBox, &Frame6};
  Control Label27{*this, "Label27", Kind::Label, &Frame6};
  Control Text23{*this, "Text23", Kind::TextBox, &Frame6};
  Control Label26{*this, "Label26", Kind::Label, &Frame6};
  Control Text24{*this, "Text24", Kind::TextBox, &Frame6};
  Control Label25{*this, "Label25", Kind::Label, &Frame6};
  Control Text25{*this, "Text25", Kind::TextBox, &Frame6};
  Control Label24{*this, "Label24", Kind::Label, &Frame6};
  Control Text26{*this, "Text26", Kind::TextBox, &Frame6};
  Control Label23{*this, "Label23", Kind::Label, &Frame6};
  Control Text27{*this, "Text27", Kind::TextBox, &Frame6};
  Control Label22{*this, "Label22", Kind::Label, &Frame6};
  Control Text28{*this, "Text28", Kind::TextBox, &Frame6};
  Control Label40{*this, "Label40", Kind::Label, &Frame6};
  Control Text40{*this, "Text40", Kind::TextBox, &Frame6};

  // The synthesis maximum of each slot.
  Control Frame3{*this, "Frame3", Kind::Frame};  // "합성 최대치"
  Control Label29{*this, "Label29", Kind::Label, &Frame3};
  Control Text29{*this, "Text29", Kind::TextBox, &Frame3};
  Control Label30{*this, "Label30", Kind::Label, &Frame3};
  Control Text30{*this, "Text30", Kind::TextBox, &Frame3};
  Control Label31{*this, "Label31", Kind::Label, &Frame3};
  Control Text31{*this, "Text31", Kind::TextBox, &Frame3};
  Control Label32{*this, "Label32", Kind::Label, &Frame3};
  Control Text32{*this, "Text32", Kind::TextBox, &Frame3};
  Control Label33{*this, "Label33", Kind::Label, &Frame3};
  Control Text33{*this, "Text33", Kind::TextBox, &Frame3};
  Control Label34{*this, "Label34", Kind::Label, &Frame3};
  Control Text34{*this, "Text34", Kind::TextBox, &Frame3};
  Control Label35{*this, "Label35", Kind::Label, &Frame3};
  Control Text35{*this, "Text35", Kind::TextBox, &Frame3};
  Control Label36{*this, "Label36", Kind::Label, &Frame3};
  Control Text36{*this, "Text36", Kind::TextBox, &Frame3};

  Control Command3{*this, "Command3", Kind::CommandButton};  // "보패 세트 저장"
  Control Command4{*this, "Command4", Kind::CommandButton};  // "불러오기"
  Control Command5{*this, "Command5", Kind::CommandButton};  // "data 삭제"
  Control Command1{*this, "Command1", Kind::CommandButton};  // "확인"
  Control Command2{*this, "Command2", Kind::CommandButton};  // "취소"

  // Confirm and cancel (custom_piece_dialog.cpp).
  void ApplyCustomPiece();
  void CancelCustomPiece();
  void HideBoardTooltip();

  // The files (custom_piece_files.cpp).
  void SaveCustomSet();
  void LoadCustomSet();
  void DeleteCustomSet();
  void SaveCustomPiece();
  void DeleteCustomPiece();

  // The piece this window edits, 1 .. 8 by its caption; 0 when the caption names none.
  [[nodiscard]] int pieceNumber() const;

 private:
  void designPieceFrame();
  void designSetFrames();
  void designMaximumFrame();
  [[nodiscard]] std::int16_t maximumOfSlot(int slot) const;
};

// One frame of eight stat boxes with their labels, in stat order.
struct StatBoxColumn {
  Control Form12::*frame;
  std::array<Control Form12::*, state::kPieceStatKinds> label;
  std::array<Control Form12::*, state::kPieceStatKinds> box;
};

// The piece's stats, then the set bonus of three, five and eight pieces (SetTier 0, 1, 2).
inline constexpr std::array<StatBoxColumn, 1 + state::kSetTiers> kStatBoxColumns{{
    {&Form12::Frame1,
     {&Form12::Label3, &Form12::Label4, &Form12::Label5, &Form12::Label6, &Form12::Label7, &Form12::Label8,
      &Form12::Label11, &Form12::Label38},
     {&Form12::Text1, &Form12::Text2, &Form12::Text3, &Form12::Text4, &Form12::Text5, &Form12::Text6, &Form12::Text7,
      &Form12::Text38}},
    {&Form12::Frame4,
     {&Form12::Label1, &Form12::Label2, &Form12::Label9, &Form12::Label10, &Form12::Label12, &Form12::Label13,
      &Form12::Label14, &Form12::Label37},
     {&Form12::Text8, &Form12::Text9, &Form12::Text10, &Form12::Text11, &Form12::Text12, &Form12::Text13,
      &Form12::Text14, &Form12::Text37}},
    {&Form12::Frame5,
     {&Form12::Label21, &Form12::Label20, &Form12::Label19, &Form12::Label18, &Form12::Label17, &Form12::Label16,
      &Form12::Label15, &Form12::Label39},
     {&Form12::Text15, &Form12::Text16, &Form12::Text17, &Form12::Text18, &Form12::Text19, &Form12::Text20,
      &Form12::Text21, &Form12::Text39}},
    {&Form12::Frame6,
     {&Form12::Label28, &Form12::Label27, &Form12::Label26, &Form12::Label25, &Form12::Label24, &Form12::Label23,
      &Form12::Label22, &Form12::Label40},
     {&Form12::Text22, &Form12::Text23, &Form12::Text24, &Form12::Text25, &Form12::Text26, &Form12::Text27,
      &Form12::Text28, &Form12::Text40}},
}};
inline constexpr const StatBoxColumn& kPieceBoxes = kStatBoxColumns[0];
constexpr const StatBoxColumn& setBonusBoxes(int tier) {
  return kStatBoxColumns[static_cast<std::size_t>(1 + tier)];
}

// The synthesis maximum box of each slot 1 .. 8, with its label.
struct MaximumBox {
  int slot;
  Control Form12::*label;
  Control Form12::*box;
};
inline constexpr std::array<MaximumBox, state::kSlots> kMaximumBoxes{{
    {1, &Form12::Label29, &Form12::Text29},
    {2, &Form12::Label30, &Form12::Text30},
    {3, &Form12::Label31, &Form12::Text31},
    {4, &Form12::Label32, &Form12::Text32},
    {5, &Form12::Label33, &Form12::Text33},
    {6, &Form12::Label34, &Form12::Text34},
    {7, &Form12::Label35, &Form12::Text35},
    {8, &Form12::Label36, &Form12::Text36},
}};

// Fills the eight piece boxes from the file of custom piece n, or empties them when there is none
// (the board opens the editor through board::OpenCustomPieceDialog, which calls this).
// Lines missing from a short or unreadable file leave their boxes empty.
void LoadCustomPieceFields(ui::Program& program, int n);

}  // namespace tavrinel::pieces
