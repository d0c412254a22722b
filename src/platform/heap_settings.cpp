/*
 * Sets the C library's mmap threshold to 128 KiB where the platform defines it.
 */
#include "platform/heap_settings.h"

#include <malloc.h>

void ReturnLargeBlocksWhenFreed() {
#ifdef M_MMAP_THRESHOLD
  constexpr int largeBlock = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, largeBlock);
#endif
}
