#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/display/Stage.h"
#include "runtime/geom/Geometry.h"
#include "runtime/render/RowSpan.h"

namespace rt {

namespace render {
struct RenderContext;
struct Framebuffer;
}  // namespace render

// Draws the display list with OpenGL ES 2.0 (the same calls as WebGL 1). Construct it with the
// GL context current; it draws into the framebuffer that is bound at that moment (the window,
// or the headless stand-in), and into offscreen framebuffers of its own.
class Renderer {
  public:
    // How pixels are filled. `Fitted`, the default: each batch through the least program it
    // needs (a solid fill reads no texture, the colour matrix only under a filter), and a
    // blurred object keeps its blurred picture while it and all it holds stay the same, and on
    // a GL that samples on the CPU a picture whose texels lie one on each pixel is sampled at
    // its nearest texel and the display is not cleared under a backdrop that covers it.
    // `General`: every batch through the one program that does everything, every blur made
    // again each frame, every picture smoothed as asked and the display cleared every frame,
    // the reference the fitted path is measured and compared against.
    enum class FillPath { Fitted, General };

    // Throws std::runtime_error when the shaders do not build.
    Renderer(int drawableWidth, int drawableHeight);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void setDrawableSize(int width, int height);
    int drawableWidth() const { return width_; }
    int drawableHeight() const { return height_; }
    // What shows where nothing is drawn (0xRRGGBB, opaque). White by default, as in Flash.
    void setBackgroundColor(std::uint32_t rgb) { background_ = rgb; }
    void setFillPath(FillPath path);
    // Whether batches are appended to buffers that stay bound (a browser's way) or each written
    // into a buffer of its own (the machine's way); the platform's way unless set.
    void setAppendedBatches(bool appended);

    // Draws the stage stretched to the whole drawable in both directions (exact fit).
    void render(const Stage& stage);

    // Draws `subtree` over what `target` holds, as Flash's BitmapData.draw: the subtree in its
    // own coordinates (its own position, scale, rotation, alpha, tint, filters and mask do not
    // count; its visibility neither), then `transform`. Smoothed at the best quality: drawn at
    // `supersample` times the size (1, 2 or 4; less when GL cannot make a buffer that large)
    // and scaled down with a box filter.
    // A bitmap on the display (BitmapData::onDisplay) is drawn at the display's resolution,
    // one stage unit as many pixels as the stage has on the drawable, and stays there: no
    // supersampling, no read-back.
    void drawToBitmap(const DisplayObject& subtree, BitmapData& target,
                      const Matrix& transform = {}, int supersample = 4);
    // Draws `screen`, about to be shown on the display where it stands, into `target`, a bitmap
    // on the display (a reveal's picture of it): its objects drawn from a picture of themselves
    // get their kept pictures made now, as the display will show them, instead of after a few
    // frames of the display drawing them straight once the screen is up. Only the rows of the
    // stage from `top` to `bottom` that the picture does not hold yet are drawn, so a reveal
    // can have its picture drawn a band at a time over a few frames; should the screen have
    // changed since the rows drawn before, those are drawn again with the new ones, so the
    // picture never shows the screen at two moments. Whether the picture is whole now.
    bool drawScreenToShow(const DisplayObject& screen, BitmapData& target, float top = 0,
                          float bottom = std::numeric_limits<float>::infinity());
    // Draws `screen`, which the display shows now where it stands, into `target`, a bitmap on
    // the display (a reveal's picture of the screen it leaves): cut as the display cuts it, so
    // that its objects are drawn from the pictures the display keeps of them.
    void drawShownScreen(const DisplayObject& screen, BitmapData& target);
    // Whether all `stage` draws is the picture drawShownScreen last took, unchanged since, of
    // the frame whose fingerprint (render::frameFingerprint) is `frame`: drawn, it would show
    // that frame's pixels again.
    bool standsInFor(std::uint64_t frame, const Stage& stage) const;

    // drawToBitmap in two halves, for a picture that must show the tree as it is now without
    // waiting for GL: startCapture draws `subtree` over what `target` holds, at `supersample`
    // times the size, and hands the work to GL without waiting for it; the tree may change
    // at once after. It gives a ticket, 0 when nothing could be drawn (no buffer that large).
    // finishCapture, later (once GL has had time to draw it), scales the picture down and
    // reads it into `target`; false for a ticket this renderer does not hold (any more). At
    // most two pictures wait at once: a third start lets go of the oldest, so that pictures
    // nobody finishes (a photo whose screen went at once) hold no framebuffers for good.
    // Not for bitmaps on the display.
    std::uint64_t startCapture(const DisplayObject& subtree, const BitmapData& target,
                               const Matrix& transform = {}, int supersample = 4);
    bool finishCapture(std::uint64_t ticket, BitmapData& target);
    // Makes, once, the framebuffers a capture of a `width` x `height` picture at
    // `supersample` draws into and scales down through, and sets them aside: a capture then
    // spends no time making them (making a screen-sized one takes the software GL several
    // milliseconds). Kept until letGoOfCaptureBuffers; without them, a capture's framebuffers
    // are made for it and let go once it has been read back.
    void prepareCapture(int width, int height, int supersample = 4);
    void letGoOfCaptureBuffers();

    // Puts `picture` on the GPU now, waiting for its pixels if need be, rather than in the frame
    // that first draws it.
    void upload(const std::shared_ptr<TextureSource>& picture);

    // Frees the GL textures and triangles of pictures and shapes that are gone, at once rather
    // than at the end of the next frame: the asset library calls it when it lets go of atlas
    // pages, so their textures go too even where nothing draws frames (headless runs).
    void releaseUnused();

    // Whether pictures in DXT5 blocks go up as they are (the context takes S3TC textures).
    bool takesDxt5() const;

    // GL draw calls of the last render or drawToBitmap.
    int drawCalls() const { return drawCalls_; }
    // The pixels of every offscreen framebuffer the renderer holds, in use or kept for reuse:
    // each costs four bytes of colour and one of stencil.
    long offscreenPixels() const;

    // Which atlas scale suits a drawable: 2 when it is more than about 1.5 times the stage in
    // either direction, 1 otherwise.
    static int atlasScaleFor(int drawableWidth, int drawableHeight);

  private:
    // A picture started by startCapture, waiting in its framebuffer to be read back.
    struct PendingCapture {
        std::uint64_t ticket = 0;
        render::Framebuffer* framebuffer = nullptr;
        int width = 0, height = 0;  // of the picture, before supersampling
        int scale = 1;
    };

    // The supersampling a capture of `width` x `height` gets: `supersample` rounded down to
    // 1, 2 or 4, and less where GL cannot make a buffer that large.
    int captureScale(int width, int height, int supersample) const;
    // What a picture on the display is drawn for: a tree new to the display (drawn over the
    // whole framebuffer the pool hands out), a screen the display shows now, or one it will
    // show next (both cut as the display cuts them; for the latter the kept pictures of its
    // objects are made at once).
    enum class ScreenPicture { Fresh, Shown, ToShow };
    // `rows`: only those rows of the picture are drawn.
    void drawToDisplayBitmap(const DisplayObject& subtree, BitmapData& target,
                             const Matrix& transform, ScreenPicture kind = ScreenPicture::Fresh,
                             std::optional<render::RowSpan> rows = std::nullopt);
    // The picture drawScreenToShow draws a band at a time: which bitmap, at which version of
    // it, of the screen under which fingerprint (when it has one), and the rows it holds.
    struct ScreenToShow {
        std::weak_ptr<TextureSource> source;
        std::uint64_t version = 0;
        bool fingerprinted = false;
        std::uint64_t fingerprint = 0;
        render::RowSpan rows;
    };
    ScreenToShow screenToShow_;
    // The picture drawShownScreen took last, at which version, of which frame.
    struct ShownScreen {
        std::weak_ptr<TextureSource> source;
        std::uint64_t version = 0;
        std::uint64_t frame = 0;
    };
    std::optional<ShownScreen> shownScreen_;

    std::unique_ptr<render::RenderContext> context_;
    unsigned screenFramebuffer_ = 0;
    int width_;
    int height_;
    std::uint32_t background_ = 0xFFFFFF;
    // The size of the stage last drawn, which bitmaps on the display are scaled by.
    float stageWidth_ = 480;
    float stageHeight_ = 800;
    int drawCalls_ = 0;
    std::vector<PendingCapture> pendingCaptures_;
};

}  // namespace rt
