// libFuzzer target: data.dat through the program's start-up and reload.
#include "robustness/file_inputs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tavrinel::robustness::StateFileInput({data, size});
  return 0;
}
