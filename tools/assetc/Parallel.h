#pragma once

#include <cstddef>
#include <functional>

namespace assetc {

// Runs `work(i)` for i in [0, count) on `jobs` threads.
void parallelFor(size_t count, int jobs, const std::function<void(size_t)>& work);

}  // namespace assetc
