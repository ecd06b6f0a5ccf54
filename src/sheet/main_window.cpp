// The main window's own handlers: start-up, dragging by the top strip and the hover panel.
#include "sheet/form1.h"
#include "sheet/spare_tooltip.h"
#include "sheet/tooltip_panel.h"

namespace tavrinel::sheet {

// Moves over the window background both hide the panel and clear SetHoverFlag, while moves over
// the panel or its label only hide it; ShowSetBonusTooltip returns while that flag is up, so the
// set tooltip can show again only after the cursor has crossed the background.
void Form1::wireMainWindow() {
  onLoad = [this] { MainWindowLoad(); };
  onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltipOverBackground(); };
  Picture1.onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltipOverPanel(); };
  Label67.onMouseMove = [this](const ui::MouseArgs&) { HideBoardTooltipOverPanel(); };
  Label52.onMouseDown = [this](const ui::MouseArgs& a) { BeginWindowDrag(a); };
  Label52.onMouseMove = [this](const ui::MouseArgs& a) { DragWindow(a); };
}

void Form1::MainWindowLoad() {
  state().BoardPage = 1;
  // Picture1 goes to the front so the hover panel draws over the other controls.
  Picture1.bringToFront();
  OfferStateReload();
}

void Form1::HideBoardTooltipOverBackground() {
  HideBoardTooltip(program());
  state().SetHoverFlag = false;
}

void Form1::HideBoardTooltipOverPanel() {
  HideBoardTooltip(program());
}

void Form1::BeginWindowDrag(const ui::MouseArgs& args) {
  state().DragStartX = static_cast<float>(args.x);
  state().DragStartY = static_cast<float>(args.y);
}

void Form1::DragWindow(const ui::MouseArgs& args) {
  // Only moves with args.button equal to 1 drag, measured from the point stored by the last
  // mouse-down on Label52.
  if (args.button != 1) return;
  // The grab point stays under the cursor, from the first move on.
  const double dx = args.x - state().DragStartX;
  const double dy = args.y - state().DragStartY;
  // The casts truncate toward zero, so an offset of 2.7 moves the window by 2.
  move(left() + static_cast<int>(dx), top() + static_cast<int>(dy));
}

void ShowTooltipPanel(Form1& window, const TooltipPanelContent& content) {
  ShowTooltipPanel(window.Picture1, window.Label67, content);
}

void ShowTooltipPanel(ui::Control& panel, ui::Control& label, const TooltipPanelContent& content) {
  panel.setVisible(true);
  label.setAlignment(content.align);
  panel.setHeight(content.height);
  label.setHeight(content.height);
  panel.setWidth(content.width);
  label.setWidth(content.width);
  panel.move(content.left, content.top);
  label.setCaption(content.text);
}

void HideBoardTooltip(ui::Program& program) {
  // The panel is hidden only when loadedForm gives a window; the hover flags are cleared either
  // way, from index 1 through kSlots.
  if (ui::Form* f = program.loadedForm(Form1::kName)) static_cast<Form1*>(f)->Picture1.setVisible(false);
  for (int n = 1; n <= state::kSlots; ++n) program.state().BoardHoverFlag[n] = false;
}

void HideBoardTooltipAndSpare(ui::Program& program) {
  HideBoardTooltip(program);
  program.unload(Form16::kName);
  for (int i = 0; i < 6; ++i) program.state().AccessoryHoverFlag[i] = false;
}

}  // namespace tavrinel::sheet
