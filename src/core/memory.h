#pragma once

#include <cstddef>

namespace Vantor {

/// What the process has allocated and not yet freed.
std::size_t HeapBytesInUse();

} // namespace Vantor
