/*
 * Asks the C library's allocator to release free heap memory, keeping no padding.
 */
#include "runtime/platform/MemoryReclaim.h"

#include <malloc.h>

namespace rt {

void reclaimMemory() { malloc_trim(0); }

}  // namespace rt
