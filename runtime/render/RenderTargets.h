#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/geom/Geometry.h"
#include "runtime/render/Batcher.h"
#include "runtime/render/DrawCallback.h"
#include "runtime/render/FramebufferPool.h"
#include "runtime/render/RowSpan.h"

namespace rt::render {

// A rectangle of whole target pixels, y counted from the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    // The pixels whose centres `r` (in target pixels) holds, its edges on whole pixels.
    static PixelRect nearest(const Rect& r);
    PixelRect intersected(const PixelRect& o) const;
    bool empty() const { return width <= 0 || height <= 0; }
};

// Where drawing goes: the window (or the headless stand-in), or an offscreen framebuffer.
struct RenderTarget {
    GLuint framebuffer = 0;
    int width = 0;
    int height = 0;
    bool flipY = false;   // the window's rows run from the bottom
    Matrix rootToTarget;  // from the space of the tree being drawn to target pixels

    // Whether `r` (in target pixels) holds the whole target.
    bool coveredBy(const Rect& r) const {
        return r.x <= 0 && r.y <= 0 && r.right() >= static_cast<float>(width) &&
               r.bottom() >= static_cast<float>(height);
    }
};

// The stack of targets being drawn into, each with its own clipping: scissor rectangles for
// rectangle masks and stencil levels for masks of any shape (nested masks count up, in the
// low seven bits; the top bit marks pixels already drawn by drawEachPixelOnce).
class RenderTargets {
  public:
    // `framebuffers` gives its own a stencil buffer when a mask is first drawn into one.
    RenderTargets(Batcher& batcher, FramebufferPool& framebuffers);

    // Binds `target` and clears it to `clearArgb` (premultiplied on the way), or keeps its
    // colour when there is none. Its stencil is cleared when a mask first needs it, so a
    // target without masks never clears one.
    void push(const RenderTarget& target, std::optional<std::uint32_t> clearArgb);
    // Back to the target below, with its clipping as it was.
    void pop();
    // Fills the current target's colour with `argb` (straight alpha), within its scissor when
    // it has one, whatever its stencil holds; only right after a push or a scissor.
    void clear(std::uint32_t argb);
    const RenderTarget& current() const { return top().target; }
    bool empty() const { return depth_ == 0; }

    void pushScissor(const PixelRect& rect);
    void popScissor();
    // `drawShape` adds the mask's triangles to the batcher with the mask program.
    void pushStencil(DrawCallback drawShape);
    void popStencil(DrawCallback drawShape);
    // Draws the triangles `draw` adds so that each pixel takes them once, however they
    // overlap: a translucent stroke stays even where its segments and joins meet.
    void drawEachPixelOnce(DrawCallback draw);

  private:
    struct Level {
        RenderTarget target;
        std::vector<PixelRect> scissors;
        int stencilDepth = 0;
        bool stencilCleared = false;
    };
    // Clears the stencil of the current target unless it is clear already.
    void prepareStencil(Level& level);
    void bind(const Level& level);
    void applyClipping(const Level& level);
    void drawIntoStencil(DrawCallback drawShape, int testValue, GLenum op);

    Level& top() { return levels_[depth_ - 1]; }
    const Level& top() const { return levels_[depth_ - 1]; }

    Batcher& batcher_;
    FramebufferPool& framebuffers_;
    // llvmpipe draws each run of drawing into one target as a scene of its own, on its
    // threads, while the next is being built. A texture drawn into by a scene stays marked as
    // being drawn into until that scene is reused, and it reuses the first of its scenes that
    // has finished: once everything has finished, always the first. A picture drawn in any
    // other scene stays marked for good, and every frame that shows it breaks its scene in two
    // there and waits for the first half to be drawn (three times the CPU of a celebration
    // frame, once its pictures were made again on the display). Waiting for everything to be
    // finished on the way into a picture and on the way back keeps every picture in the first
    // scene, released when the target below goes on in it.
    bool waitsAroundPictures_ = false;
    // The levels in use are the first `depth_`; those above stay, with their scissor lists'
    // room, for the next push.
    std::vector<Level> levels_;
    std::size_t depth_ = 0;
    // Whether the scissor and stencil tests are on now.
    bool scissorOn_ = false;
    bool stencilOn_ = false;
};

}  // namespace rt::render
