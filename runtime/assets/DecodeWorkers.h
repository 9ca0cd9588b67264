#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/display/Texture.h"

namespace rt {

// Threads that do queued pixel work (atlas pages to decode) first come, first served. Work that
// is needed before a worker reaches it is done by the thread that needs it (PendingPixels), and
// work whose picture is gone by then is skipped.
class DecodeWorkers {
  public:
    // Zero threads: every piece of work is done where it is needed.
    explicit DecodeWorkers(int threads);
    // Finishes the work under way; what is still queued is left to whoever needs it.
    ~DecodeWorkers();
    DecodeWorkers(const DecodeWorkers&) = delete;
    DecodeWorkers& operator=(const DecodeWorkers&) = delete;

    void queue(std::weak_ptr<PendingPixels> work);

    // One thread where the platform has threads: it decodes the pages one after another in the
    // order they are asked for, so the first screen's come first, and only one page's decoding
    // buffers are in memory at a time (several threads side by side held 16 MB each more, and
    // the game's peak memory then hung on which pages happened to decode together).
    static int suitableThreadCount();

  private:
    void run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::weak_ptr<PendingPixels>> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace rt
