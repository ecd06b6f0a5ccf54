#include "qt/view.h"
namespace tavrinel::qt {
int run(ui::Program&) { return 0; }
}
