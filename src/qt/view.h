#pragma once
#include "ui/program.h"
namespace tavrinel::qt {
int run(ui::Program& program);
}
