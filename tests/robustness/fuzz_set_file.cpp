// libFuzzer target: the custom set file through the custom piece editor.
#include "robustness/file_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tavrinel::robustness::SetFileInput({data, size});
  return 0;
}
