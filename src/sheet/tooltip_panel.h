#pragma once
// The main window's one hover panel: a dark box (Picture1) holding one white text label (Label67).
#include <string_view>

#include "ui/control.h"
#include "ui/program.h"

namespace tavrinel::sheet {

class Form1;

struct TooltipPanelContent {
  ui::Align align = ui::Align::Left;
  int height = 0;
  int width = 0;
  int left = 0;  // place in the panel's container (the main window's client area), twips
  int top = 0;
  std::string_view text;  // lines separated by "\r\n"
};

// Shows, sizes, moves and fills the panel. The hover's once-flag is its caller's: the caller tests
// it before and sets it after.
void ShowTooltipPanel(Form1& window, const TooltipPanelContent& content);
// The same for another dark hover panel and the label it holds.
void ShowTooltipPanel(ui::Control& panel, ui::Control& label, const TooltipPanelContent& content);

// Ends a hover: hides the panel (it keeps its size, place and text) and clears the eight piece
// hover flags. Does nothing to a main window that is not loaded.
void HideBoardTooltip(ui::Program& program);

// The wider hide of some windows: HideBoardTooltip, and also unloads the spare tooltip window
// (Form16) and clears the hover flags of the accessory dialog's first six preset pictures.
void HideBoardTooltipAndSpare(ui::Program& program);

}  // namespace tavrinel::sheet
