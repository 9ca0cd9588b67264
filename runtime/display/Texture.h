#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "runtime/geom/Geometry.h"

namespace rt {

// The work that fills in a picture's pixels (an atlas page's decoding), done once by whoever
// comes first: a worker thread that has it queued, or the thread that needs the pixels now.
class PendingPixels {
  public:
    // `work` gives whether it made the pixels.
    explicit PendingPixels(std::function<bool()> work) : work_(std::move(work)) {}

    // Does the work unless someone has started it; then waits until it is done. Gives whether
    // the pixels were made.
    bool finish() {
        std::unique_lock lock(mutex_);
        if (!started_) {
            started_ = true;
            lock.unlock();
            bool made = work_();
            lock.lock();
            made_ = made;
            done_ = true;
            work_ = nullptr;
            doneChanged_.notify_all();
        }
        doneChanged_.wait(lock, [this] { return done_; });
        return made_;
    }
    bool isDone() const {
        std::lock_guard lock(mutex_);
        return done_;
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable doneChanged_;
    std::function<bool()> work_;
    bool started_ = false;
    bool done_ = false;
    bool made_ = false;
};

// How a picture's pixels are held: premultiplied RGBA, 4 bytes a pixel, row by row from the
// top; or the same in DXT5 blocks of 4 x 4 pixels, 16 bytes each, row by row from the top (atlas
// pages for a GPU that takes S3TC textures).
enum class PixelFormat { Rgba8, Dxt5 };

// Pixels that the renderer uploads as one texture, in `format`. `version` changes whenever the
// pixels do, so the renderer knows to upload them again.
struct TextureSource {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint64_t version = 0;
    bool smoothing = true;
    // Set while the pixels may still be being made on another thread: `pixels` and `version`
    // are only read after waitForPixels().
    std::shared_ptr<PendingPixels> pending;
    // Pixels that only a texture needs (atlas pages: taps use the hit masks) are dropped once
    // they are on the GPU.
    bool dropPixelsOnceUploaded = false;
    PixelFormat format = PixelFormat::Rgba8;

    // Makes or waits for the pending pixels; false when they could not be made.
    bool waitForPixels() const { return !pending || pending->finish(); }
    // Whether the pending pixels are made (or failed), so `pixels` and `version` can be read.
    bool pixelsDecoded() const { return !pending || pending->isDone(); }
    // Whether pixels that are dropped once on the GPU are made and not uploaded yet.
    bool pixelsAwaitUpload() const {
        return dropPixelsOnceUploaded && pixelsDecoded() && !pixels.empty();
    }
};

// Which pixels are solid enough to take the pointer, for art: one bit a cell, row by row, the
// lowest bit of each byte first, as the compiled art stores them. A cell covers 1 / cellsPerUnit
// stage units.
struct AlphaMask {
    int width = 0;
    int height = 0;
    float cellsPerUnit = 1;
    std::vector<std::uint8_t> bits;

    // `p` is relative to the top-left corner of the picture, in stage units.
    bool solidAt(Point p) const {
        int cx = static_cast<int>(p.x * cellsPerUnit);
        int cy = static_cast<int>(p.y * cellsPerUnit);
        if (p.x < 0 || p.y < 0 || cx >= width || cy >= height) return false;
        const std::size_t cell = static_cast<std::size_t>(cy) * width + cx;
        return (bits[cell / 8] >> (cell % 8)) & 1;
    }
};

// One picture in an atlas page: its texture coordinates, and where it sits in its owner's space
// (stage units, so atlases of any scale place it the same).
struct TextureRegion {
    std::shared_ptr<TextureSource> page;
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    Rect frame;  // placement of the picture in local space
    std::shared_ptr<const AlphaMask> hitMask;
};

}  // namespace rt
