/*
 * Threads take the next index from one shared atomic counter, the calling thread included, so slow
 * items do not hold up the rest; the call returns once every thread is joined.
 */
#include "tools/assetc/Parallel.h"

#include <atomic>
#include <thread>
#include <vector>

namespace assetc {

void parallelFor(size_t count, int jobs, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < jobs; ++t)
        threads.emplace_back(worker);
    worker();
    for (auto& thread : threads)
        thread.join();
}

}  // namespace assetc
