#pragma once
// The program's windows, registered with a Program so that it can create them by name.
#include "ui/program.h"

namespace tavrinel {

inline constexpr const char* kStartForm = "Form1";

void registerAllForms(ui::Program& program);

}  // namespace tavrinel
