/*
 * Keeps a stack of render targets and sets GL's framebuffer, viewport, scissor and stencil to
 * match the top one. Vertices wait in the batcher, so it is flushed before each change of state;
 * otherwise they would be drawn under the new state. Each level records its own clipping, which
 * lets a pop restore the target below from that record. Pushes and pops must pair up, and a mask
 * must be popped with the same shape that pushed it.
 */
#include "runtime/render/RenderTargets.h"

#include <algorithm>
#include <cmath>

#include "runtime/render/GlExtensions.h"

namespace rt::render {

// Edges are rounded, not the size, so rectangles that share an edge still meet. From x 10.4 and
// width 5.2 the edges 10.4 and 15.6 become 10 and 16, a width of 6 where rounding 5.2 would give
// 5.
PixelRect PixelRect::nearest(const Rect& r) {
    const int left = static_cast<int>(std::lround(r.x)), top = static_cast<int>(std::lround(r.y));
    return {left, top, static_cast<int>(std::lround(r.right())) - left,
            static_cast<int>(std::lround(r.bottom())) - top};
}

PixelRect PixelRect::intersected(const PixelRect& o) const {
    int left = std::max(x, o.x), top = std::max(y, o.y);
    int right = std::min(x + width, o.x + o.width), bottom = std::min(y + height, o.y + o.height);
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

namespace {

// Turns `capability` on or off unless `on` says it is so already.
void setEnabled(GLenum capability, bool enable, bool& on) {
    // `on` mirrors GL's state to save calls, so these two tests must be switched through here or
    // the mirror goes stale.
    if (enable == on) return;
    on = enable;
    if (enable)
        glEnable(capability);
    else
        glDisable(capability);
}

}  // namespace

RenderTargets::RenderTargets(Batcher& batcher, FramebufferPool& framebuffers)
    : batcher_(batcher), framebuffers_(framebuffers), waitsAroundPictures_(glDrawsOnLlvmpipe()) {}

void RenderTargets::push(const RenderTarget& target, std::optional<std::uint32_t> clearArgb) {
    batcher_.flush();
    if (waitsAroundPictures_ && depth_ > 0) glFinish();
    // Growing the list can move the levels, so a `Level` reference must not be used across a push.
    if (depth_ == levels_.size()) levels_.emplace_back();
    Level& level = levels_[depth_++];
    level.target = target;
    level.scissors.clear();
    level.stencilDepth = 0;
    level.stencilCleared = false;
    bind(level);
    // A frame's first target sets the clipping whatever it was; later changes only.
    if (depth_ == 1) scissorOn_ = stencilOn_ = true;
    // The scissor goes off before the clear, which would otherwise fill only the rectangle left
    // from the target below.
    setEnabled(GL_SCISSOR_TEST, false, scissorOn_);
    setEnabled(GL_STENCIL_TEST, false, stencilOn_);
    if (clearArgb) clear(*clearArgb);
}

void RenderTargets::clear(std::uint32_t argb) {
    batcher_.flush();
    const float a = static_cast<float>(argb >> 24) / 255.0f;
    auto channel = [&](int shift) {
        return static_cast<float>((argb >> shift) & 0xFF) / 255.0f * a;
    };
    // Colour is premultiplied: 0x80FF0000 has alpha 128/255, about 0.502, and its red is cleared
    // to 0.502 as well.
    glClearColor(channel(16), channel(8), channel(0), a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTargets::prepareStencil(Level& level) {
    if (level.stencilCleared) return;
    level.stencilCleared = true;
    framebuffers_.giveStencil(level.target.framebuffer);
    // Depth goes with it (nothing uses it): where the two share one buffer, clearing both is
    // one fill instead of a masked one.
    setEnabled(GL_SCISSOR_TEST, false, scissorOn_);
    // glClear obeys both the scissor and the stencil mask. With the scissor off and all bits
    // writable, the whole target starts at zero, also where a later mask lies outside the present
    // scissor.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    applyClipping(level);
}

void RenderTargets::pop() {
    batcher_.flush();
    --depth_;
    if (depth_ == 0) {
        setEnabled(GL_SCISSOR_TEST, false, scissorOn_);
        setEnabled(GL_STENCIL_TEST, false, stencilOn_);
        return;
    }
    if (waitsAroundPictures_) glFinish();
    bind(top());
    applyClipping(top());
}

void RenderTargets::bind(const Level& level) {
    glBindFramebuffer(GL_FRAMEBUFFER, level.target.framebuffer);
    glViewport(0, 0, level.target.width, level.target.height);
    batcher_.setProjection(level.target.width, level.target.height, level.target.flipY);
}

void RenderTargets::applyClipping(const Level& level) {
    setEnabled(GL_SCISSOR_TEST, !level.scissors.empty(), scissorOn_);
    if (!level.scissors.empty()) {
        const PixelRect& r = level.scissors.back();
        // GL counts rows from the bottom on a flipped target: in a height of 800, a rectangle at y
        // 10 with height 20 starts at 770. Only the last scissor is needed, as each was
        // intersected with the one before.
        int y = level.target.flipY ? level.target.height - (r.y + r.height) : r.y;
        glScissor(r.x, y, r.width, r.height);
    }
    setEnabled(GL_STENCIL_TEST, level.stencilDepth != 0, stencilOn_);
    if (level.stencilDepth != 0) {
        glStencilFunc(GL_EQUAL, level.stencilDepth, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    }
}

void RenderTargets::pushScissor(const PixelRect& rect) {
    batcher_.flush();
    Level& level = top();
    PixelRect clipped = level.scissors.empty() ? rect : level.scissors.back().intersected(rect);
    // An empty result is still pushed, so that its pop finds it, but as 0 by 0: that lets no pixel
    // through, while a negative size is an error to glScissor.
    level.scissors.push_back(clipped.empty() ? PixelRect{} : clipped);
    applyClipping(level);
}

void RenderTargets::popScissor() {
    batcher_.flush();
    Level& level = top();
    if (!level.scissors.empty()) level.scissors.pop_back();
    applyClipping(level);
}

// Only pixels at the current level take part, so a mask inside a mask can only narrow it, and
// triangles of one mask that overlap count once.
void RenderTargets::drawIntoStencil(DrawCallback drawShape, int testValue, GLenum op) {
    batcher_.flush();
    prepareStencil(top());
    setEnabled(GL_STENCIL_TEST, true, stencilOn_);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, testValue, 0xFF);
    // A pixel raised from 1 to 2 no longer equals the test value 1, so a second triangle over it
    // fails. The test and operation stay set afterwards; callers finish with `applyClipping`.
    glStencilOp(GL_KEEP, GL_KEEP, op);
    drawShape();
    batcher_.flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void RenderTargets::drawEachPixelOnce(DrawCallback draw) {
    constexpr GLuint kDrawnBit = 0x80;
    Level& level = top();
    const auto depth = static_cast<GLint>(level.stencilDepth);
    batcher_.flush();
    prepareStencil(level);
    setEnabled(GL_STENCIL_TEST, true, stencilOn_);
    glStencilMask(kDrawnBit);
    // Only the top bit is writable, so inverting leaves the mask depth alone. At depth 2 a drawn
    // pixel goes from 2 to 0x82 and refuses further triangles; the second pass matches 0x82 and
    // flips it back to 2. `draw` runs twice and must add the same triangles both times, or marks
    // would remain.
    glStencilOp(GL_KEEP, GL_KEEP, GL_INVERT);
    // Drawn where the masks allow and the pixel is not marked yet; marked on the way.
    glStencilFunc(GL_EQUAL, depth, 0xFF);
    draw();
    batcher_.flush();
    // The same triangles again, unseen, take the marks off.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_EQUAL, depth | static_cast<GLint>(kDrawnBit), 0xFF);
    draw();
    batcher_.flush();
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Later masks count in the low bits, which they could not write under the narrowed mask.
    glStencilMask(0xFF);
    applyClipping(level);
}

void RenderTargets::pushStencil(DrawCallback drawShape) {
    Level& level = top();
    drawIntoStencil(drawShape, level.stencilDepth, GL_INCR);
    ++level.stencilDepth;
    applyClipping(level);
}

void RenderTargets::popStencil(DrawCallback drawShape) {
    Level& level = top();
    if (level.stencilDepth == 0) return;
    // Lowers the pixels this mask had raised, such as 2 back to 1, leaving the enclosing mask's
    // level as it was before the push.
    drawIntoStencil(drawShape, level.stencilDepth, GL_DECR);
    --level.stencilDepth;
    applyClipping(level);
}

}  // namespace rt::render
