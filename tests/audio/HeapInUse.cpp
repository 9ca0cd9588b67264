#include "HeapInUse.h"

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From the address sanitizer's runtime; GCC installs no header that declares it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace kvtest {

#if !defined(__SANITIZE_ADDRESS__)
namespace {
// One heap for every thread, so that what other threads hold counts too; set before any
// thread starts.
const int oneArena = mallopt(M_ARENA_MAX, 1);
}  // namespace
#endif

std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps a heap of its own.
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

}  // namespace kvtest
