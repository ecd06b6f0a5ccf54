/*
 * Builds the four paged help windows from HelpWindowTable and takes their pages from
 * HelpPageTable. Each window's page is kept in a ViewState variable reached through its layout's
 * member pointer, so it outlives the window and ResetHelpPage can set it from outside. Previous
 * and next treat an out-of-range value as 1 and wrap at the ends. showPage then updates the
 * number, the title and the picture together.
 */
#include "help/help_pages.h"

#include "sheet/tooltip_panel.h"
#include "ui/numtext.h"

namespace tavrinel::help {

namespace {
// A linear search over the thirteen rows; it returns nullptr when the window has no such page.
const HelpPage* findHelpPage(std::string_view window, int page) {
  for (const HelpPage& row : HelpPageTable)
    if (row.window == window && row.page == page) return &row;
  return nullptr;
}

// Dereferences without a check: the static_assert below proves that each of the four names passed
// here has a layout row.
const HelpWindowLayout& layoutOf(std::string_view window) {
  return *findHelpWindow(window);
}

constexpr int kButtonHeight = 615;

constexpr bool hasLayout(std::string_view window) {
  for (const HelpWindowLayout& layout : HelpWindowTable)
    if (layout.window == window) return true;
  return false;
}
}  // namespace

static_assert(hasLayout(Form9::kName) && hasLayout(Form11::kName) && hasLayout(Form15::kName) &&
              hasLayout(Form17::kName));

PagedHelpWindow::PagedHelpWindow(ui::Program& program, const HelpWindowLayout& layout)
    : ui::Form(program, std::string(layout.window)), layout_(layout) {
  design(layout.place.width, layout.place.height, ui::Border::FixedToolWindow, layout.caption);
  setControlBox(false);
  setShowInTaskbar(false);
  setStartPosition(ui::StartPosition::Manual);
  move(layout.place.left, layout.place.top);

  Label2.setRect({120, 120, layout.titleWidth, 255});
  Label2.setBorder(true);
  Label2.setCaption(layout.designTitle);
  Image1.setRect({120, 480, layout.imageWidth, layout.imageHeight});
  Image1.setBorder(true);
  // The first page's own picture stands in for the one the design carried.
  if (const HelpPage* first = findHelpPage(layout.window, 1)) Image1.loadPicture(first->picture);
  Command1.setRect({layout.prev.left, layout.prev.top, 375, kButtonHeight});
  Command1.setCaption("<");
  Command2.setRect({layout.next.left, layout.next.top, 375, kButtonHeight});
  Command2.setCaption(">");
  Command3.setRect({layout.close.left, layout.close.top, 735, kButtonHeight});
  Command3.setCaption("닫기");
  Label1.setRect({layout.number.left, layout.number.top, 375, 375});
  Label1.setAlignment(ui::Align::Center);
  Label1.setCaption("1");

  Command1.onClick = [this] { PrevHelpPage(); };
  Command2.onClick = [this] { NextHelpPage(); };
  Command3.onClick = [this] { CloseHelpPage(); };
  onMouseMove = [this](const ui::MouseArgs&) { sheet::HideBoardTooltip(this->program()); };
}

// The variable lives in the program's ViewState, not in the window; closing the window sets it
// back to 1.
std::int16_t& PagedHelpWindow::page() {
  return program().state().*layout_.page;
}

int PagedHelpWindow::currentPage() {
  const int p = page();
  // Form15 has two pages, so a stored 0 or 5 reads as page 1.
  return p >= 1 && p <= layout_.pages ? p : 1;
}

void PagedHelpWindow::PrevHelpPage() {
  const int p = currentPage();
  // On Form9, page 1 wraps to 6, and page 4 goes to 3.
  page() = static_cast<std::int16_t>(p == 1 ? layout_.pages : p - 1);
  showPage(page());
}

void PagedHelpWindow::NextHelpPage() {
  const int p = currentPage();
  page() = static_cast<std::int16_t>(p == layout_.pages ? 1 : p + 1);
  showPage(page());
}

void PagedHelpWindow::CloseHelpPage() {
  page() = 1;
  program().unload(*this);
}

void PagedHelpWindow::followPageVariable() {
  const int p = currentPage();
  // Comparing the shown caption with the variable avoids reloading the picture of a window that
  // already matches.
  if (Label1.caption() != ui::formatInteger(p)) showPage(p);
}

// A missing picture leaves the image empty; the window stays on the new page.
void PagedHelpWindow::showPage(int p) {
  const HelpPage* row = findHelpPage(layout_.window, p);
  // With no table row, the caption, title and picture stay as they were.
  if (!row) return;
  Label1.setCaption(ui::formatInteger(p));
  Label2.setCaption(row->title);
  Image1.loadPicture(row->picture);
}

Form9::Form9(ui::Program& program) : PagedHelpWindow(program, layoutOf(kName)) {}

// Moving over this window also puts away the spare tooltip and the accessory dialog's hovers.
Form11::Form11(ui::Program& program) : PagedHelpWindow(program, layoutOf(kName)) {
  onMouseMove = [this](const ui::MouseArgs&) { sheet::HideBoardTooltipAndSpare(this->program()); };
}

Form15::Form15(ui::Program& program) : PagedHelpWindow(program, layoutOf(kName)) {
  // The form picture is cleared each time the window loads, not once in the constructor.
  onLoad = [this] { ClearFormPicture(); };
}

void Form15::ClearFormPicture() {
  clearPicture();
}

Form17::Form17(ui::Program& program) : PagedHelpWindow(program, layoutOf(kName)) {}

void ResetHelpPage(ui::Program& program, std::string_view window) {
  const HelpWindowLayout* layout = findHelpWindow(window);
  if (!layout) return;
  program.state().*layout->page = 1;
  // Only a window that is already loaded is touched. The cast holds because every name with a
  // layout row is built as a PagedHelpWindow subclass.
  if (ui::Form* open = program.loadedForm(window)) static_cast<PagedHelpWindow*>(open)->followPageVariable();
}

}  // namespace tavrinel::help
