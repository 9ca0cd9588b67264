// Renderer::drawToBitmap: a subtree drawn into a bitmap, supersampled and scaled down, or,
// for a bitmap on the display, drawn at the display's resolution and left there.
#include <algorithm>
#include <cmath>
#include <vector>

#include "runtime/render/BlurPass.h"
#include "runtime/render/DrawingFingerprint.h"
#include "runtime/render/RenderContext.h"
#include "runtime/render/Renderer.h"
#include "runtime/render/SceneDrawer.h"
#include "runtime/render/StandIn.h"

namespace rt {
namespace {

using render::Framebuffer;
using render::RenderContext;

constexpr std::size_t kMostPendingCaptures = 2;

Rect wholeOf(int width, int height) {
    return {0, 0, static_cast<float>(width), static_cast<float>(height)};
}

// Halves `from` (a `width` x `height` picture) until it is `finalWidth` wide: one linear
// sample in the middle of each 2 x 2 block is exactly their average, so each halving is a box
// filter. Gives the framebuffer that holds the result; `from` is given back.
Framebuffer* halveDown(RenderContext& c, Framebuffer* from, int width, int height, int finalWidth) {
    while (width > finalWidth) {
        int w = width / 2, h = height / 2;
        Framebuffer* to = c.framebuffers.acquireForCapture(w, h);
        if (!to) break;
        c.targets.push({to->id, to->width, to->height, false, {}}, 0);
        render::drawFramebuffer(c, *from, width, height, wholeOf(w, h));
        c.targets.pop();
        c.framebuffers.releaseCapture(from);
        from = to;
        width = w;
        height = h;
    }
    return from;
}

}  // namespace

void Renderer::drawToBitmap(const DisplayObject& subtree, BitmapData& target,
                            const Matrix& transform, int supersample) {
    if (target.isOnDisplay()) return drawToDisplayBitmap(subtree, target, transform);
    finishCapture(startCapture(subtree, target, transform, supersample), target);
}

std::uint64_t Renderer::startCapture(const DisplayObject& subtree, const BitmapData& target,
                                     const Matrix& transform, int supersample) {
    // Tickets are unique across renderers, so one never finishes another's picture.
    static std::uint64_t lastTicket = 0;
    RenderContext& c = *context_;
    const int width = target.width(), height = target.height();
    if (width <= 0 || height <= 0) return 0;
    const int scale = captureScale(width, height, supersample);
    c.batcher.restoreState();
    c.batcher.resetDrawCalls();
    c.batcher.flush();
    Framebuffer* big = c.framebuffers.acquireForCapture(width * scale, height * scale);
    if (!big) return 0;

    const Matrix view =
        Matrix{static_cast<float>(scale), 0, 0, static_cast<float>(scale), 0, 0} * transform;
    c.targets.push({big->id, big->width, big->height, false, view}, 0);
    // What the bitmap holds stays under the drawing: blown up without smoothing, so that the
    // box filter gives back exactly the pixels the drawing leaves alone.
    GLuint old = c.textures.textureFor(target.source());
    if (old) {
        render::BatchState state{nullptr, old, false, std::nullopt};
        c.batcher.addQuad(state, render::quadVertices({}, wholeOf(width * scale, height * scale), 0,
                                                      0, 1, 1, {}));
    }
    render::SceneDrawer drawer(c, subtree);
    drawer.drawContent(subtree, view, {});
    c.targets.pop();
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    // GL starts on the picture now rather than with the next frame.
    glFlush();
    drawCalls_ = c.batcher.drawCalls();
    if (pendingCaptures_.size() >= kMostPendingCaptures) {
        c.framebuffers.releaseCapture(pendingCaptures_.front().framebuffer);
        pendingCaptures_.erase(pendingCaptures_.begin());
    }
    pendingCaptures_.push_back({++lastTicket, big, width, height, scale});
    return lastTicket;
}

int Renderer::captureScale(int width, int height, int supersample) const {
    int scale = supersample >= 4 ? 4 : supersample >= 2 ? 2 : 1;
    while (scale > 1 && std::max(width, height) * scale > context_->framebuffers.maxSize())
        scale /= 2;
    return scale;
}

void Renderer::prepareCapture(int width, int height, int supersample) {
    if (width <= 0 || height <= 0) return;
    RenderContext& c = *context_;
    c.batcher.restoreState();
    c.batcher.flush();
    // Each one is held until all are set aside, so that each size gets its own (as a capture
    // holds the larger picture while it makes the next smaller one).
    std::vector<Framebuffer*> made;
    for (int scale = captureScale(width, height, supersample); scale >= 1; scale /= 2) {
        if (Framebuffer* fb = c.framebuffers.keepForCaptures(width * scale, height * scale))
            made.push_back(fb);
    }
    for (Framebuffer* fb : made)
        c.framebuffers.release(fb);
}

void Renderer::letGoOfCaptureBuffers() {
    context_->framebuffers.letGoOfCaptureBuffers();
}

bool Renderer::finishCapture(std::uint64_t ticket, BitmapData& target) {
    auto pending = std::find_if(pendingCaptures_.begin(), pendingCaptures_.end(),
                                [ticket](const PendingCapture& p) { return p.ticket == ticket; });
    if (ticket == 0 || pending == pendingCaptures_.end()) return false;
    const PendingCapture capture = *pending;
    pendingCaptures_.erase(pending);
    RenderContext& c = *context_;
    c.batcher.restoreState();
    const int width = capture.width, height = capture.height;
    Framebuffer* result =
        halveDown(c, capture.framebuffer, width * capture.scale, height * capture.scale, width);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, result->id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    c.framebuffers.releaseCapture(result);
    if (width != target.width() || height != target.height()) return false;
    if (!target.transparent())
        for (std::size_t i = 3; i < pixels.size(); i += 4)
            pixels[i] = 255;
    target.setPixels(pixels.data());
    return true;
}

bool Renderer::drawScreenToShow(const DisplayObject& screen, BitmapData& target, float top,
                                float bottom) {
    if (!target.isOnDisplay()) return true;
    const float scaleY = static_cast<float>(height_) / stageHeight_;
    const render::RowSpan all{
        0, static_cast<int>(std::ceil(static_cast<float>(target.height()) * scaleY))};
    std::uint64_t fingerprint = 0;
    const bool fingerprinted = render::drawingFingerprint(screen, fingerprint);
    // A screen that cannot be told the same from one frame to the next is drawn whole at once.
    render::RowSpan wanted = all;
    if (fingerprinted && bottom > top) {
        // Held within the picture before they become whole rows: either end may be endless.
        auto row = [&](float pixels) {
            return static_cast<int>(std::clamp(pixels, 0.0f, static_cast<float>(all.bottom)));
        };
        wanted = {row(std::floor(top * scaleY)), row(std::ceil(bottom * scaleY))};
    }
    ScreenToShow& shown = screenToShow_;
    const bool samePicture =
        shown.source.lock() == target.source() && shown.version == target.source()->version;
    if (!samePicture) {
        shown = {};
    } else if (shown.fingerprinted != fingerprinted || shown.fingerprint != fingerprint) {
        wanted = wanted.spanning(shown.rows);
        shown.rows = {};
    }
    const auto [above, below] = shown.rows.missingFrom(wanted);
    for (const render::RowSpan& rows : {above, below})
        if (!rows.empty()) drawToDisplayBitmap(screen, target, {}, ScreenPicture::ToShow, rows);
    shown = {target.source(), target.source()->version, fingerprinted, fingerprint,
             shown.rows.joined(wanted)};
    return shown.rows.holds(all);
}

void Renderer::drawShownScreen(const DisplayObject& screen, BitmapData& target) {
    shownScreen_.reset();
    if (!target.isOnDisplay()) return;
    drawToDisplayBitmap(screen, target, {}, ScreenPicture::Shown);
    std::uint64_t frame = 0;
    if (const Stage* stage = screen.stage();
        stage && render::frameFingerprint(*stage, width_, height_, frame))
        shownScreen_ = ShownScreen{target.source(), target.source()->version, frame};
}

bool Renderer::standsInFor(std::uint64_t frame, const Stage& stage) const {
    if (!shownScreen_ || shownScreen_->frame != frame) return false;
    const std::shared_ptr<TextureSource> picture = shownScreen_->source.lock();
    return picture && picture->version == shownScreen_->version &&
           render::showsOnlyPicture(stage, *picture);
}

void Renderer::drawToDisplayBitmap(const DisplayObject& subtree, BitmapData& target,
                                   const Matrix& transform, ScreenPicture kind,
                                   std::optional<render::RowSpan> rows) {
    RenderContext& c = *context_;
    const float scaleX = static_cast<float>(width_) / stageWidth_;
    const float scaleY = static_cast<float>(height_) / stageHeight_;
    const int width = static_cast<int>(std::ceil(static_cast<float>(target.width()) * scaleX));
    const int height = static_cast<int>(std::ceil(static_cast<float>(target.height()) * scaleY));
    if (width <= 0 || height <= 0) return;
    c.batcher.restoreState();
    c.batcher.resetDrawCalls();
    // The old screen's pictures, gone with it, are free for the new screen's before the next
    // frame of the display would give them back.
    c.kept.collectGarbage();
    bool fresh = false;
    const render::DisplayBitmaps::Picture* picture =
        c.displayBitmaps.targetFor(target.source(), width, height, fresh);
    if (!picture) return;
    const Matrix view = Matrix{scaleX, 0, 0, scaleY, 0, 0} * transform;
    // A screen shown now or next has only the part the picture fills as its target, however
    // large the framebuffer the pool handed out: what is cut at its edges, and so what the kept
    // pictures used or made here hold, is what the display cuts.
    const Framebuffer& fb = *picture->framebuffer;
    const bool asDisplayed = kind != ScreenPicture::Fresh;
    c.targets.push(
        {fb.id, asDisplayed ? width : fb.width, asDisplayed ? height : fb.height, false, view},
        fresh ? std::optional<std::uint32_t>{0} : std::nullopt);
    if (rows) c.targets.pushScissor({0, rows->top, width, rows->bottom - rows->top});
    c.drawingRows = rows;
    render::SceneDrawer drawer(c, subtree);
    c.kept.makeAtOnce(kind == ScreenPicture::ToShow);
    drawer.makePictures(subtree, view);
    drawer.drawContent(subtree, view, {});
    c.kept.makeAtOnce(false);
    c.drawingRows.reset();
    c.targets.pop();
    glBindFramebuffer(GL_FRAMEBUFFER, screenFramebuffer_);
    ++target.source()->version;
    drawCalls_ = c.batcher.drawCalls();
}

}  // namespace rt
