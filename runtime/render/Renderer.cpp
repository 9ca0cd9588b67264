/*
 * Draws the stage into the framebuffer that was bound at construction, and passes settings and
 * upkeep on to the render context it owns. A frame pushes the screen as the bottom target, clears
 * it unless a backdrop will cover it, lets the scene drawer walk the stage, and pops. After that
 * come the draw call count and the release of what is no longer used.
 */
#include "runtime/render/Renderer.h"

#include "runtime/render/GlExtensions.h"
#include "runtime/render/RenderContext.h"
#include "runtime/render/SceneDrawer.h"

namespace rt {

Renderer::Renderer(int drawableWidth, int drawableHeight)
    : context_(std::make_unique<render::RenderContext>()),
      width_(drawableWidth),
      height_(drawableHeight) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    screenFramebuffer_ = static_cast<unsigned>(bound);
}

// Defined here because the header only declares `RenderContext`, and the unique_ptr needs the full
// type to delete it.
Renderer::~Renderer() = default;

void Renderer::setDrawableSize(int width, int height) {
    width_ = width;
    height_ = height;
}

void Renderer::setFillPath(FillPath path) {
    const bool general = path == FillPath::General;
    // Going back to `Fitted` gives the three flags the values a new context starts with, so the
    // paths can be switched back and forth.
    context_->batcher.setGeneralPaint(general);
    context_->keepPictures = !general;
    context_->nearestWhereTexelsFit = !general && render::glDrawsOnLlvmpipe();
    context_->skipsClearUnderBackdrop = !general && render::glDrawsOnLlvmpipe();
}

void Renderer::setAppendedBatches(bool appended) {
    context_->batcher.setUpload(appended ? render::Batcher::Upload::Appended
                                         : render::Batcher::Upload::OwnBuffers);
}

void Renderer::upload(const std::shared_ptr<TextureSource>& picture) {
    context_->textures.textureFor(picture);
}

bool Renderer::takesDxt5() const {
    return context_->textures.takesDxt5();
}

long Renderer::offscreenPixels() const {
    return context_->framebuffers.pixelsHeld();
}

void Renderer::releaseUnused() {
    context_->collectGarbage();
}

int Renderer::atlasScaleFor(int drawableWidth, int drawableHeight) {
    float scale = std::max(static_cast<float>(drawableWidth) / 480.0f,
                           static_cast<float>(drawableHeight) / 800.0f);
    // The larger ratio decides, and exactly 1.5 stays at 1: 720 x 1200 gives 1, while 720 x 1280
    // reaches 1.6 and gives 2.
    return scale > 1.5f ? 2 : 1;
}

void Renderer::render(const Stage& stage) {
    if (width_ <= 0 || height_ <= 0) return;
    render::RenderContext& c = *context_;
    c.batcher.beginFrame();
    c.batcher.resetDrawCalls();
    stageWidth_ = stage.stageWidth();
    stageHeight_ = stage.stageHeight();
    // The two directions scale apart: a 960 x 1200 drawable over a 480 x 800 stage gives 2 across
    // and 1.5 down.
    const Matrix view{static_cast<float>(width_) / stage.stageWidth(),   0, 0,
                      static_cast<float>(height_) / stage.stageHeight(), 0, 0};
    c.targets.push({screenFramebuffer_, width_, height_, true, view}, std::nullopt);
    render::SceneDrawer drawer(c, stage);
    // The push leaves the old colour in place because the drawer decides here whether a clear is
    // needed. The background holds no alpha, so full alpha is added.
    if (!c.skipsClearUnderBackdrop || !drawer.coveredByABackdrop(stage, view, {}))
        c.targets.clear(0xFF000000u | background_);
    drawer.drawContent(stage, view, {});
    c.targets.pop();
    // Read after the pop, whose flush sends the last waiting batch; earlier, that batch would be
    // missing from the count.
    drawCalls_ = c.batcher.drawCalls();
    c.kept.frameDrawn();
    c.collectGarbage();
}

}  // namespace rt
