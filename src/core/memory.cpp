/*
 * Adds the allocator's separately mapped blocks to its ordinary bytes in use.
 */
#include "core/memory.h"

#include <malloc.h>

namespace Vantor {

std::size_t HeapBytesInUse() {
    const auto heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;
}

} // namespace Vantor
