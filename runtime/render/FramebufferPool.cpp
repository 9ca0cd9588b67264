#include "runtime/render/FramebufferPool.h"

#include <algorithm>
#include <utility>

#include "runtime/render/GlExtensions.h"

namespace rt::render {
namespace {

constexpr std::size_t kMaxFree = 6;
// Larger ones (the supersampled pictures of bitmap captures, tens of megabytes) are let go as
// soon as they are given back: captures are rare, and phones are short of memory.
constexpr long kLargestKept = 2048L * 2048L;
// The free ones together hold no more than a screen's pictures at 2x art and a little more.
constexpr long kMostFreePixels = kLargestKept / 2;

int roundUp(int size) {
    return (size + 63) / 64 * 64;
}

// Whether `fb` holds `width` x `height` without being far larger (clearing it would cost).
bool suits(const Framebuffer& fb, int width, int height) {
    const long wanted = static_cast<long>(roundUp(width)) * roundUp(height);
    return fb.width >= width && fb.height >= height &&
           static_cast<long>(fb.width) * fb.height <= 4 * wanted;
}

void destroy(Framebuffer& fb, TextureBinding& textures) {
    glDeleteFramebuffers(1, &fb.id);
    textures.destroy(fb.texture);
    glDeleteRenderbuffers(1, &fb.stencil);
}

// Takes the stencil buffer, if any, off the bound framebuffer `fb` and lets it go.
void detachStencil(Framebuffer& fb) {
    if (!fb.stencil) return;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, 0);
    glDeleteRenderbuffers(1, &fb.stencil);
    fb.stencil = 0;
}

// Gives the bound framebuffer `fb` a new stencil buffer for masks: one byte a pixel alone, or
// packed with a depth buffer the masks never use (four bytes a pixel: a 960 x 1600 picture's
// stencil costs 5.9 MB that way instead of 1.5 MB). Whether the framebuffer is complete.
bool attachStencil(Framebuffer& fb, bool stencilOnly) {
    detachStencil(fb);
    glGenRenderbuffers(1, &fb.stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, fb.stencil);
    glRenderbufferStorage(GL_RENDERBUFFER,
                          stencilOnly ? GL_STENCIL_INDEX8 : GL_DEPTH24_STENCIL8_OES, fb.width,
                          fb.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, fb.stencil);
    if (!stencilOnly)
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, fb.stencil);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

FramebufferPool::FramebufferPool(TextureBinding& textures) : textures_(textures) {
    packedDepthStencil_ = hasGlExtension("GL_OES_packed_depth_stencil");
    GLint textureMax = 0, renderbufferMax = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &textureMax);
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &renderbufferMax);
    maxSize_ = std::min(textureMax, renderbufferMax);
    // Tried once on a small one: where no framebuffer takes a stencil buffer, none is made, and
    // what would be drawn into one is drawn straight instead, its masks cut.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    Framebuffer* probe = create(16, 16);
    bool takesStencil = false;
    if (probe) {
        glBindFramebuffer(GL_FRAMEBUFFER, probe->id);
        giveStencil(probe->id);
        takesStencil = probe->stencil != 0;
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
        letGo(probe);
    }
    if (!takesStencil) maxSize_ = 0;
}

FramebufferPool::~FramebufferPool() {
    for (auto& fb : all_)
        destroy(*fb, textures_);
}

Framebuffer* FramebufferPool::acquire(int width, int height) {
    if (width <= 0 || height <= 0 || width > maxSize_ || height > maxSize_) return nullptr;
    // The smallest free one that fits, unless it is far larger.
    auto best = free_.end();
    for (auto it = free_.begin(); it != free_.end(); ++it) {
        if (!suits(**it, width, height)) continue;
        if (best == free_.end() || (*it)->width * (*it)->height < (*best)->width * (*best)->height)
            best = it;
    }
    if (best != free_.end()) {
        Framebuffer* fb = *best;
        free_.erase(best);
        return fb;
    }
    return create(std::min(roundUp(width), maxSize_), std::min(roundUp(height), maxSize_));
}

void FramebufferPool::release(Framebuffer* framebuffer) {
    if (!framebuffer) return;
    if (framebuffer->forCaptures) return freeForCaptures_.push_back(framebuffer);
    if (static_cast<long>(framebuffer->width) * framebuffer->height > kLargestKept)
        return letGo(framebuffer);
    free_.push_back(framebuffer);
    // Those idle the longest go first. A screen's picture just given back stays for the next
    // screen's, which would otherwise be made anew in the first frame of a reveal (a
    // screen-sized texture costs more to make than to draw into).
    auto pixels = [](const Framebuffer* fb) { return static_cast<long>(fb->width) * fb->height; };
    long freePixels = 0;
    for (const Framebuffer* fb : free_)
        freePixels += pixels(fb);
    while (free_.size() > kMaxFree || (free_.size() > 1 && freePixels > kMostFreePixels)) {
        Framebuffer* gone = free_.front();
        free_.erase(free_.begin());
        freePixels -= pixels(gone);
        letGo(gone);
    }
}

void FramebufferPool::letGo(Framebuffer* framebuffer) {
    if (!framebuffer) return;
    destroy(*framebuffer, textures_);
    all_.erase(
        std::find_if(all_.begin(), all_.end(), [&](auto& fb) { return fb.get() == framebuffer; }));
}

Framebuffer* FramebufferPool::acquireForCapture(int width, int height) {
    auto kept = std::find_if(freeForCaptures_.begin(), freeForCaptures_.end(),
                             [&](Framebuffer* fb) { return suits(*fb, width, height); });
    if (kept == freeForCaptures_.end()) return acquire(width, height);
    Framebuffer* fb = *kept;
    freeForCaptures_.erase(kept);
    return fb;
}

Framebuffer* FramebufferPool::keepForCaptures(int width, int height) {
    for (const Framebuffer* fb : freeForCaptures_)
        if (suits(*fb, width, height)) return nullptr;
    Framebuffer* fb = acquire(width, height);
    if (fb) fb->forCaptures = true;
    return fb;
}

void FramebufferPool::releaseCapture(Framebuffer* framebuffer) {
    if (framebuffer && framebuffer->forCaptures) return release(framebuffer);
    letGo(framebuffer);
}

void FramebufferPool::letGoOfCaptureBuffers() {
    for (const auto& fb : all_)
        fb->forCaptures = false;
    for (Framebuffer* fb : std::exchange(freeForCaptures_, {}))
        letGo(fb);
}

void FramebufferPool::giveStencil(GLuint framebuffer) {
    auto found = std::find_if(all_.begin(), all_.end(),
                              [&](const auto& fb) { return fb->id == framebuffer; });
    if (found == all_.end() || (*found)->stencil) return;
    Framebuffer& fb = **found;
    bool complete = attachStencil(fb, stencilOnly_);
    // A driver that takes no framebuffer with a stencil buffer alone gets packed depth and
    // stencil from now on.
    if (!complete && stencilOnly_ && packedDepthStencil_) {
        stencilOnly_ = false;
        complete = attachStencil(fb, false);
    }
    // Unlike the first one tried (the pool's start): it draws on, its masks uncut.
    if (!complete) detachStencil(fb);
}

long FramebufferPool::pixelsHeld() const {
    long pixels = 0;
    for (const auto& fb : all_)
        pixels += static_cast<long>(fb->width) * fb->height;
    return pixels;
}

Framebuffer* FramebufferPool::create(int width, int height) {
    auto fb = std::make_unique<Framebuffer>();
    fb->width = width;
    fb->height = height;
    fb->texture = textures_.create();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    textures_.bindFiltered(fb->texture, true);
    // Made between draws: whatever framebuffer was bound stays bound afterwards.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &fb->id);
    glBindFramebuffer(GL_FRAMEBUFFER, fb->id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, fb->texture, 0);
    // The stencil buffer comes with the first mask drawn into it (giveStencil).
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        destroy(*fb, textures_);
        return nullptr;
    }
    all_.push_back(std::move(fb));
    return all_.back().get();
}

}  // namespace rt::render
