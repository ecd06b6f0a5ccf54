// libFuzzer target: a custom piece file through the custom piece editor.
#include "robustness/file_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tavrinel::robustness::PieceFileInput({data, size});
  return 0;
}
