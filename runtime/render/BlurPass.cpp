/*
 * Blurs pictures on the GPU by drawing one framebuffer into another through the blur shader.
 * blurFramebuffer chooses the passes, pass runs one direction with the samples boxTaps works out,
 * and drawFramebuffer issues the quad. A pass never reads the framebuffer it draws into, which is
 * why a blur needs a spare one from the pool.
 */
#include "runtime/render/BlurPass.h"

#include <algorithm>
#include <cmath>

namespace rt::render {
namespace {

struct BoxTaps {
    float count;
    float spacing;  // texels between taps
};

// Taps at most two texels apart, so the linear filter averages every texel of the box.
BoxTaps boxTaps(float width) {
    // A width of 8 gives ceil(3.5) + 1 = 5 taps, 1.75 texels apart. The lower limit of 2 keeps the
    // division below from being by zero; at the upper limit the spacing grows instead of the
    // count.
    float count =
        std::clamp(std::ceil((width - 1.0f) / 2.0f) + 1.0f, 2.0f, static_cast<float>(kMaxBlurTaps));
    return {count, (width - 1.0f) / (count - 1.0f)};
}

void pass(RenderContext& context, const Framebuffer& from, Framebuffer& to, int width, int height,
          float blur, bool horizontal) {
    BoxTaps taps = boxTaps(blur);
    // Texture coordinates span the whole framebuffer, which may be larger than the picture, so its
    // full size is the divisor.
    Point step = horizontal ? Point{taps.spacing / static_cast<float>(from.width), 0}
                            : Point{0, taps.spacing / static_cast<float>(from.height)};
    context.targets.push({to.id, to.width, to.height, false, {}}, 0);
    drawFramebuffer(context, from, width, height,
                    {0, 0, static_cast<float>(width), static_cast<float>(height)}, taps.count,
                    step);
    context.targets.pop();
}

}  // namespace

void drawFramebuffer(RenderContext& context, const Framebuffer& source, int width, int height,
                     const Rect& dest, float taps, Point step) {
    const ShaderProgram& program = context.shaders.blur;
    // Quads already queued must go out before the uniforms change; the flush at the end draws this
    // quad while they still hold.
    context.batcher.flush();
    context.batcher.useProgram(program);
    glUniform1f(program.blurTaps(), taps);
    glUniform2f(program.blurStep(), step.x, step.y);
    BatchState state{&program, source.texture, true, std::nullopt};
    context.batcher.addQuad(state,
                            quadVertices({}, dest, 0, 0, static_cast<float>(width) / source.width,
                                         static_cast<float>(height) / source.height, {}));
    context.batcher.flush();
}

Framebuffer& blurFramebuffer(RenderContext& context, Framebuffer& content, int width, int height,
                             float blurX, float blurY) {
    bool horizontal = blurX > kMinBlurPixels, vertical = blurY > kMinBlurPixels;
    if (!horizontal && !vertical) return content;
    Framebuffer* spare = context.framebuffers.acquire(width, height);
    if (!spare) return content;
    if (!horizontal || !vertical) {
        pass(context, content, *spare, width, height, horizontal ? blurX : blurY, horizontal);
        context.framebuffers.release(&content);
        return *spare;
    }
    pass(context, content, *spare, width, height, blurX, true);
    // content can be cleared and overwritten now, since spare holds the result of the first pass.
    pass(context, *spare, content, width, height, blurY, false);
    context.framebuffers.release(spare);
    return content;
}

}  // namespace rt::render
