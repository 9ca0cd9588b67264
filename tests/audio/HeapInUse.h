#pragma once

#include <cstddef>

namespace kvtest {

// The bytes the program's heap holds now, OpenAL's included.
std::size_t heapInUse();

}  // namespace kvtest
