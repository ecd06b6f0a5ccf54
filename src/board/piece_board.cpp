// The piece board of the main window: 32 piece buttons in four bands of eight, turned over three
// pages. A button stands for one piece of the set its band shows on the current page; the page is
// the caption of Label61.
#include <array>
#include <cstddef>
#include <string>

#include "board/board_pages.h"
#include "board/open_piece_dialog.h"
#include "board/picture_stem.h"
#include "board/unequip_piece.h"
#include "sheet/form1.h"
#include "sheet/tooltip_panel.h"
#include "ui/numtext.h"

namespace tavrinel::sheet {

namespace {

// Per band, pieces 1..8: the upper row holds pieces 1 to 4, the lower row 5 to 8, left to right.
constexpr std::array<std::array<Control Form1::*, state::kSlots>, board::kBands> kPieceButtons{{
    {&Form1::Command24, &Form1::Command23, &Form1::Command22, &Form1::Command21, &Form1::Command20, &Form1::Command19,
     &Form1::Command18, &Form1::Command17},
    {&Form1::Command32, &Form1::Command31, &Form1::Command30, &Form1::Command29, &Form1::Command28, &Form1::Command27,
     &Form1::Command26, &Form1::Command25},
    {&Form1::Command16, &Form1::Command15, &Form1::Command14, &Form1::Command13, &Form1::Command12, &Form1::Command11,
     &Form1::Command10, &Form1::Command8},
    {&Form1::Command9, &Form1::Command1, &Form1::Command2, &Form1::Command3, &Form1::Command4, &Form1::Command5,
     &Form1::Command6, &Form1::Command7},
}};

// Bands 2 to 4 are shown and hidden in this order.
constexpr std::array<int, 3> kLowerBands{4, 3, 2};

// The hover panel opens to the right of a button in the two left columns, to the left otherwise.
constexpr int kPanelRightOfButton = 800;
constexpr int kPanelLeftOfButton = -2000;
constexpr int kPanelBelowButtonTop = 500;
constexpr int kPanelHeight = 370;

bool inLeftColumns(int piece) {
  const int column = (piece - 1) % 4;
  return column < 2;
}

}  // namespace

Control& Form1::PieceButton(int band, int piece) {
  return this->*kPieceButtons.at(static_cast<std::size_t>(band - 1)).at(static_cast<std::size_t>(piece - 1));
}

void Form1::wireBoard() {
  Command37.onClick = [this] { NextBoardPage(); };
  Command38.onClick = [this] { PrevBoardPage(); };
  Command39.onClick = [this] { UnequipAllPieces(); };
  for (int band = 1; band <= board::kBands; ++band) {
    for (int piece = 1; piece <= state::kSlots; ++piece) {
      Control& button = PieceButton(band, piece);
      button.onClick = [this, band, piece] { PieceButtonClick(band, piece); };
      button.onMouseMove = [this, band, piece](const ui::MouseArgs&) { ShowPieceTooltip(band, piece); };
      // The design shows page 1.
      button.loadPicture(board::buttonPicture(board::findBoardBand(1, band)->row, piece));
    }
  }
}

void Form1::NextBoardPage() {
  std::int16_t& page = state().BoardPage;
  page = page == 3 ? 1 : static_cast<std::int16_t>(page + 1);
  Label61.setCaption(ui::formatInteger(page));
  ShowBoardPage();
}

void Form1::PrevBoardPage() {
  std::int16_t& page = state().BoardPage;
  page = page == 1 ? 3 : static_cast<std::int16_t>(page - 1);
  Label61.setCaption(ui::formatInteger(page));
  ShowBoardPage();
}

// Every page turn loads the page's pictures anew; hidden buttons keep the pictures they had.
void Form1::ShowBoardPage() {
  const int page = board::pageOfCaption(Label61.caption());
  if (page == 0) return;
  auto setLowerBandsVisible = [this](bool on) {
    for (int band : kLowerBands)
      for (int piece = 1; piece <= state::kSlots; ++piece) PieceButton(band, piece).setVisible(on);
  };
  if (page != 3) setLowerBandsVisible(true);
  for (int band = 1; band <= board::kBands; ++band) {
    const board::BoardBand* shown = board::findBoardBand(page, band);
    if (!shown) continue;
    for (int piece = 1; piece <= state::kSlots; ++piece)
      PieceButton(band, piece).loadPicture(board::buttonPicture(shown->row, piece));
  }
  if (page == 3) setLowerBandsVisible(false);
}

void Form1::ShowPieceTooltip(int band, int piece) {
  state::Module1& s = state();
  if (s.BoardHoverFlag[piece]) return;
  const board::BoardBand* shown = board::findBoardBand(board::pageOfCaption(Label61.caption()), band);
  if (!shown) return;
  const Control& button = PieceButton(band, piece);
  const std::string text = std::string(shown->hoverName) + " " + ui::formatInteger(piece) + "번";
  ShowTooltipPanel(*this, {.align = ui::Align::Center,
                           .height = kPanelHeight,
                           .width = shown->hoverWidth,
                           .left = button.left() + (inLeftColumns(piece) ? kPanelRightOfButton : kPanelLeftOfButton),
                           .top = button.top() + kPanelBelowButtonTop,
                           .text = text});
  for (int n = 1; n <= state::kSlots; ++n) s.BoardHoverFlag[n] = n == piece;
}

// Only the worn flag of the band's own set row is tested: a piece of another set in the slot is
// released by the dialog's confirm.
void Form1::PieceButtonClick(int band, int piece) {
  const board::BoardBand* shown = board::findBoardBand(board::pageOfCaption(Label61.caption()), band);
  if (!shown) return;
  const int row = shown->row;
  if (state().SetPieceEquipped[row][piece]) {
    board::UnequipPiece(program(), row, piece);
    return;
  }
  if (row == state::kCustomSetRow) {
    board::OpenCustomPieceDialog(program(), piece);
  } else if (const pieces::FixedPiece* fixed =
                 row == pieces::kFixedPieceRow ? pieces::findFixedPiece(piece) : nullptr) {
    board::OpenFixedPieceDialog(program(), *fixed);
  } else if (const pieces::PresetPiece* preset = pieces::findPresetPiece(row, piece)) {
    board::OpenPresetPieceDialog(program(), *preset);
  }
}

void Form1::UnequipAllPieces() {
  board::UnequipAllPieces(program());
}

}  // namespace tavrinel::sheet
