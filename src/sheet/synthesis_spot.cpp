// The main window's synthesis spot.
#include "pieces/synthesis_picker.h"
#include "sheet/form1.h"

namespace tavrinel::sheet {

void Form1::wireSynthesis() {
  Label32.onClick = [this] { OpenSynthesis(); };
}

// An open picker comes to the front with its chosen slot.
void Form1::OpenSynthesis() {
  program().show<pieces::Form13>();
}

}  // namespace tavrinel::sheet
