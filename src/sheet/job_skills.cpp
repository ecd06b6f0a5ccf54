#include "sheet/form1.h"

namespace tavrinel::sheet {

void Form1::wireJobSkills() {}

}  // namespace tavrinel::sheet
