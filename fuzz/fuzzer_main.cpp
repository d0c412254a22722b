// The libFuzzer entry of one target, chosen when building
// (KELVARO_FUZZ_TARGET names one of the functions of fuzz_targets.h).
#include "targets/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KELVARO_FUZZ_TARGET(data, size);
  return 0;
}
