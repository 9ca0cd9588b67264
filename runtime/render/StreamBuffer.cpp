#include "runtime/render/StreamBuffer.h"

#include <algorithm>

namespace rt::render {
namespace {

// Enough for a busy screen's batch before the first growth.
constexpr std::size_t kInitialBytes = 64 * 1024;
// Enough for a few frames of a busy screen's batches, appended, before the next buffer.
constexpr std::size_t kInitialAppendedBytes = 1024 * 1024;

}  // namespace

StreamBuffer::StreamBuffer(GLenum target, std::size_t mostPerBuffer)
    : target_(target), mostPerBuffer_(mostPerBuffer) {
    glGenBuffers(static_cast<GLsizei>(kBuffers), ids_.data());
}

StreamBuffer::~StreamBuffer() {
    glDeleteBuffers(static_cast<GLsizei>(kBuffers), ids_.data());
}

void StreamBuffer::bindNext(std::size_t bytes, std::size_t least) {
    current_ = next_;
    next_ = (next_ + 1) % kBuffers;
    glBindBuffer(target_, ids_[current_]);
    if (std::max(bytes, least) > capacities_[current_]) {
        // Half again as much room as asked for, so a shower that grows does not grow it each
        // frame.
        capacities_[current_] = std::max(least, bytes + bytes / 2);
        glBufferData(target_, static_cast<GLsizeiptr>(capacities_[current_]), nullptr,
                     GL_DYNAMIC_DRAW);
    }
}

void StreamBuffer::write(const void* data, std::size_t bytes) {
    bindNext(bytes, kInitialBytes);
    // append() starts afresh in a buffer of its own.
    appended_ = capacities_[current_];
    glBufferSubData(target_, 0, static_cast<GLsizeiptr>(bytes), data);
}

StreamBuffer::Placed StreamBuffer::append(const void* data, std::size_t bytes) {
    bool rebound = false;
    if (!bound_) {
        // The buffer appended to last is bound again as it was, its batches kept.
        glBindBuffer(target_, ids_[current_]);
        bound_ = rebound = true;
    }
    const std::size_t room = std::min(capacities_[current_], mostPerBuffer_);
    if (appended_ + bytes > room) {
        bindNext(bytes, std::min(kInitialAppendedBytes, mostPerBuffer_));
        appended_ = 0;
        rebound = true;
    }
    const std::size_t offset = appended_;
    glBufferSubData(target_, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), data);
    appended_ += bytes;
    return {offset, rebound};
}

}  // namespace rt::render
