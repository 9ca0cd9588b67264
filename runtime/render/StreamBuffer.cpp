#include "runtime/render/StreamBuffer.h"

#include <algorithm>

namespace rt::render {
namespace {

// Enough for a busy screen's batch before the first growth.
constexpr std::size_t kInitialBytes = 64 * 1024;

}  // namespace

StreamBuffer::StreamBuffer(GLenum target) : target_(target) {
    glGenBuffers(static_cast<GLsizei>(kBuffers), ids_.data());
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(static_cast<GLsizei>(kBuffers), ids_.data());
}

void StreamBuffer::write(const void* data, std::size_t bytes) {
    const std::size_t k = next_;
    next_ = (next_ + 1) % kBuffers;
    glBindBuffer(target_, ids_[k]);
    if (bytes > capacities_[k]) {
        // Half again as much room as asked for, so a shower that grows does not grow it each
        // frame.
        capacities_[k] = std::max(kInitialBytes, bytes + bytes / 2);
        glBufferData(target_, static_cast<GLsizeiptr>(capacities_[k]), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace rt::render
