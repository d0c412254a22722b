// The DDS reader (the particle picture): a picture it accepts has sensible
// sides and exactly four bytes a pixel.
#include "harness/fuzz_check.h"
#include "platform/sdl_dds_decoder.h"
#include "targets/fuzz_targets.h"

void FuzzDdsPicture(const uint8_t* data, size_t size) {
  const auto image = DecodeDds(data, size);
  if (!image) return;
  FUZZ_CHECK(image->Width > 0 && image->Height > 0 && image->Width <= 16384 && image->Height <= 16384);
  FUZZ_CHECK(image->Pixels.size() == static_cast<size_t>(image->Width) * static_cast<size_t>(image->Height) * 4);
  FUZZ_CHECK(size >= 128 + static_cast<size_t>(image->Width) * 4);
}
