// The main window's help spot.
#include "help/help_menu.h"
#include "help/help_pages.h"
#include "sheet/form1.h"

namespace tavrinel::sheet {

void Form1::wireHelp() {
  Label33.onClick = [this] { OpenHelp(); };
}

// A menu that is open comes to the front and keeps its state.
void Form1::OpenHelp() {
  program().show<help::Form7>();
  help::ResetHelpPage(program(), help::Form9::kName);
}

}  // namespace tavrinel::sheet
