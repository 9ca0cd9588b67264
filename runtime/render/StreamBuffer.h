#pragma once

#include <array>
#include <cstddef>

#include "runtime/render/GL.h"

namespace rt::render {

// The GL buffers that batches are written into, kept from frame to frame, in one of two ways.
// write(): each batch goes into the next of a few buffers in turn, so it never waits for GL to
// finish with the batch drawn just before (llvmpipe waits when a buffer it still reads is
// written). append(): each batch goes after the one before in the same buffer, which stays
// bound, until it is full and the next takes over, so that a browser's WebGL binds a buffer
// and points the vertex layout at it once for many batches, not once for each. Either way a
// buffer's storage only grows: once the buffers are as large as they need to be, no frame asks
// GL for memory again.
class StreamBuffer {
  public:
    // `mostPerBuffer`: how many bytes one buffer may hold for append() (its offsets must stay
    // within what the draws can reach).
    StreamBuffer(GLenum target, std::size_t mostPerBuffer);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Binds the next buffer and writes `bytes` of `data` at its start.
    void write(const void* data, std::size_t bytes);

    // Where append() put a batch: its offset in bytes within the buffer bound now, and whether
    // that buffer was bound for it (what points into the buffer must then point again).
    struct Placed {
        std::size_t offset;
        bool rebound;
    };
    // Writes `bytes` of `data` after the last batch appended, in the buffer bound for them,
    // or at the start of the next buffer (bound now) when it has no room left or is not bound.
    Placed append(const void* data, std::size_t bytes);
    // Something else may have bound another buffer: the next append() binds again.
    void forgetBinding() { bound_ = false; }

  private:
    static constexpr std::size_t kBuffers = 4;
    // Binds the next buffer with room for `bytes` and at least `least` in all.
    void bindNext(std::size_t bytes, std::size_t least);

    GLenum target_;
    std::size_t mostPerBuffer_;
    std::array<GLuint, kBuffers> ids_{};
    std::array<std::size_t, kBuffers> capacities_{};
    std::size_t next_ = 0;
    bool bound_ = false;
    std::size_t current_ = 0;   // the buffer append() writes into
    std::size_t appended_ = 0;  // how many bytes of it are taken
};

}  // namespace rt::render
