#include "runtime/assets/DecodeWorkers.h"

namespace rt {

DecodeWorkers::DecodeWorkers(int threads) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { run(); });
}

DecodeWorkers::~DecodeWorkers() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    for (auto& thread : threads_)
        thread.join();
}

void DecodeWorkers::queue(std::weak_ptr<PendingPixels> work) {
    if (threads_.empty()) return;
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(work));
    }
    changed_.notify_one();
}

int DecodeWorkers::suitableThreadCount() {
    // Set by the build from the platform: no threads in a browser, where pages decode as they
    // are first drawn.
    return KV_DECODE_THREADS;
}

void DecodeWorkers::run() {
    for (;;) {
        std::shared_ptr<PendingPixels> work;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (stopping_) return;
            work = queue_.front().lock();
            queue_.pop_front();
        }
        if (work) work->finish();
    }
}

}  // namespace rt
