#pragma once

#include <array>
#include <cstddef>

#include "runtime/render/GL.h"

namespace rt::render {

// The GL buffers that batches are written into, kept from frame to frame. Each batch goes into
// the next of a few buffers in turn, so it never waits for GL to finish with the batch drawn
// just before, and a buffer's storage only grows: once the buffers are as large as the largest
// batch, no frame asks GL for memory again.
class StreamBuffer {
  public:
    explicit StreamBuffer(GLenum target);
    ~StreamBuffer();
    StreamBuffer(const StreamBuffer&) = delete;
    StreamBuffer& operator=(const StreamBuffer&) = delete;

    // Binds the next buffer and writes `bytes` of `data` at its start.
    void write(const void* data, std::size_t bytes);

  private:
    static constexpr std::size_t kBuffers = 4;
    GLenum target_;
    std::array<GLuint, kBuffers> ids_{};
    std::array<std::size_t, kBuffers> capacities_{};
    std::size_t next_ = 0;
};

}  // namespace rt::render
