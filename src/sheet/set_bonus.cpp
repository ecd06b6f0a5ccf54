#include "sheet/form1.h"

namespace tavrinel::sheet {

void Form1::wireSetBonus() {}

}  // namespace tavrinel::sheet
