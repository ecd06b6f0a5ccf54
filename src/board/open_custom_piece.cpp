// The custom piece editor is not built yet: a page-3 click on a piece that is not worn opens
// nothing until it comes.
#include "board/open_piece_dialog.h"

namespace tavrinel::board {

void OpenCustomPieceDialog(ui::Program& /*program*/, int /*piece*/) {}

}  // namespace tavrinel::board
