/*
 * Runs the decoding for all playing streams, either on a thread that sleeps until add() or wake(),
 * or inside pump() on the caller's thread. Both go round the streams one piece at a time, so that
 * none waits for another to fill up, and then drop the finished ones. In the threaded version the
 * mutex guards the list and flags and is not held while decoding.
 */
#include "runtime/audio/StreamWorker.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "runtime/audio/SoundStream.h"

namespace rt {

namespace {

using Streams = std::vector<std::shared_ptr<SoundStream>>;

// One piece for each stream that has room; false when none had.
bool decodeRound(const Streams& streams) {
    bool decoded = false;
    for (const auto& stream : streams)
        decoded = stream->decodeChunk() || decoded;
    return decoded;
}

void dropFinished(Streams& streams) {
    std::erase_if(streams, [](const auto& stream) { return stream->isDoneDecoding(); });
}

class ThreadStreamWorker final : public StreamWorker {
  public:
    ThreadStreamWorker() : thread_([this] { run(); }) {}
    ~ThreadStreamWorker() override {
        {
            const std::lock_guard lock(mutex_);
            quit_ = true;
        }
        wakeUp_.notify_one();
        // Waits for at most the round in progress, since run() checks quit_ after each one.
        thread_.join();
    }

    void add(std::shared_ptr<SoundStream> stream) override {
        {
            const std::lock_guard lock(mutex_);
            streams_.push_back(std::move(stream));
            pending_ = true;
        }
        wakeUp_.notify_one();
    }
    void wake() override {
        {
            const std::lock_guard lock(mutex_);
            pending_ = true;
        }
        wakeUp_.notify_one();
    }
    void pump() override {}
    int streamCount() const override {
        const std::lock_guard lock(mutex_);
        return static_cast<int>(streams_.size());
    }

  private:
    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            // pending_ remembers a wake that came while the thread was decoding, when its
            // notification reached no one.
            wakeUp_.wait(lock, [this] { return pending_ || quit_; });
            if (quit_) return;
            // Cleared before decoding: a slot freed during the rounds sets it again and brings
            // another pass.
            pending_ = false;
            // The copy lets add() change the list meanwhile and keeps its streams alive while they
            // decode unlocked.
            const Streams streams = streams_;
            lock.unlock();
            while (decodeRound(streams)) {
                const std::lock_guard check(mutex_);
                if (quit_) break;
            }
            lock.lock();
            dropFinished(streams_);
        }
    }

    mutable std::mutex mutex_;
    std::condition_variable wakeUp_;
    Streams streams_;
    bool pending_ = false;
    bool quit_ = false;
    std::thread thread_;  // last: it starts once everything else is there
};

class MainLoopStreamWorker final : public StreamWorker {
  public:
    void add(std::shared_ptr<SoundStream> stream) override {
        streams_.push_back(std::move(stream));
    }
    // Nothing to signal, as pump() tries every stream each time.
    void wake() override {}
    // Three rounds of 4096 frames make at most 12288 frames for each stream in a call.
    void pump() override {
        // Every free slot filled once: a few milliseconds of decoding at the most in a frame.
        for (int round = 0; round < SoundStream::kChunkCount && decodeRound(streams_); ++round) {
        }
        dropFinished(streams_);
    }
    int streamCount() const override { return static_cast<int>(streams_.size()); }

  private:
    Streams streams_;
};

}  // namespace

std::unique_ptr<StreamWorker> makeThreadStreamWorker() {
    return std::make_unique<ThreadStreamWorker>();
}

std::unique_ptr<StreamWorker> makeMainLoopStreamWorker() {
    return std::make_unique<MainLoopStreamWorker>();
}

}  // namespace rt
