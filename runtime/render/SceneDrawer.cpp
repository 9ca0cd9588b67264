#include "runtime/render/SceneDrawer.h"

#include <cmath>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/display/Shape.h"
#include "runtime/render/BlurPass.h"
#include "runtime/render/DrawPrimitives.h"

namespace rt::render {
namespace {

// The object's first blur in target pixels; (0, 0) when it has none.
Point blurInPixels(const DisplayObject& object, const Matrix& rootToTarget) {
    for (const Filter& filter : object.filters)
        if (const auto* blur = std::get_if<BlurFilter>(&filter))
            return {blur->blurX * std::hypot(rootToTarget.a, rootToTarget.b),
                    blur->blurY * std::hypot(rootToTarget.c, rootToTarget.d)};
    return {};
}

// The colour of what `object` shows and holds, under a parent of colour `parent`.
ColorState contentColor(const DisplayObject& object, const ColorState& parent) {
    return parent.within(object.colorTransform ? &*object.colorTransform : nullptr, object.alpha,
                         object.filters);
}

// The object's transform relative to `space`, whether or not `space` holds it.
Matrix matrixRelativeTo(const DisplayObject& object, const DisplayObject& space) {
    Matrix m;
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (o == &space) return m;
        m = o->localMatrix() * m;
    }
    return space.globalMatrix().inverted() * object.globalMatrix();
}

}  // namespace

void SceneDrawer::drawObject(const DisplayObject& object, const Matrix& parentToTarget,
                             const ColorState& color) {
    if (!object.visible || !(object.alpha > 0) || object.isMask()) return;
    const Matrix toTarget = parentToTarget * object.localMatrix();
    const DisplayObject* mask = object.mask().get();
    bool usedScissor = false;
    if (mask && !pushMask(*mask, usedScissor)) {
        popMask(*mask, usedScissor);
        return;
    }
    // A blur narrower than a pixel changes nothing and is not worth a pass.
    const Point blur = blurInPixels(object, context_.targets.current().rootToTarget);
    if (blur.x > kMinBlurPixels || blur.y > kMinBlurPixels) {
        drawBlurred(object, toTarget, color, blur.x, blur.y);
    } else {
        drawContent(object, toTarget, contentColor(object, color));
    }
    if (mask) popMask(*mask, usedScissor);
}

void SceneDrawer::drawContent(const DisplayObject& object, const Matrix& toTarget,
                              const ColorState& color) {
    // Containers first, told by a flag: most objects of a busy screen are clips.
    if (const DisplayObjectContainer* container = object.asContainer()) {
        for (const DisplayObjectPtr& child : container->children())
            drawObject(*child, toTarget, color);
    } else if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
        drawShape(context_, *shape, toTarget, color, false);
    } else if (const auto* image = dynamic_cast<const Image*>(&object)) {
        drawImage(context_, *image, toTarget, color, false);
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        drawBitmap(context_, *bitmap, toTarget, color, false);
    }
}

void SceneDrawer::drawBlurred(const DisplayObject& object, const Matrix& toTarget,
                              const ColorState& parentColor, float blurX, float blurY) {
    const RenderTarget outer = context_.targets.current();
    Rect bounds = toTarget.transformRect(object.localBounds());
    if (bounds.empty()) return;
    // The blur spreads half its width to each side; what lies far off the target is cut.
    float padX = std::ceil(blurX * 0.5f) + 1, padY = std::ceil(blurY * 0.5f) + 1;
    PixelRect visible{static_cast<int>(-padX), static_cast<int>(-padY),
                      outer.width + 2 * static_cast<int>(padX),
                      outer.height + 2 * static_cast<int>(padY)};
    int left = static_cast<int>(std::floor(bounds.x - padX));
    int top = static_cast<int>(std::floor(bounds.y - padY));
    PixelRect region =
        PixelRect{left, top, static_cast<int>(std::ceil(bounds.right() + padX)) - left,
                  static_cast<int>(std::ceil(bounds.bottom() + padY)) - top}
            .intersected(visible);
    if (region.empty()) return;
    context_.batcher.flush();

    // The content with its colour-matrix filters, then the blur, then tint and alpha on the way
    // out, as Flash applies a filter before the object's colour transform. A picture kept from
    // an earlier frame serves while nothing about it has changed.
    const Matrix shift{1, 0, 0, 1, static_cast<float>(-region.x), static_cast<float>(-region.y)};
    std::uint64_t fingerprint = 0;
    const bool keepable = context_.keepBlurs && drawingFingerprint(object, fingerprint);
    if (keepable) {
        for (float v :
             {static_cast<float>(region.width), static_cast<float>(region.height), blurX, blurY})
            mixInto(fingerprint, v);
        for (const Matrix& m : {shift * toTarget, shift * outer.rootToTarget})
            for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
                mixInto(fingerprint, v);
    }
    const Framebuffer* content = keepable ? context_.blurs.find(object, fingerprint) : nullptr;
    Framebuffer* made = nullptr;
    if (!content) {
        made = context_.framebuffers.acquire(region.width, region.height);
        if (!made) {
            // Larger than GL can blur at once: shown sharp rather than not at all.
            drawContent(object, toTarget, contentColor(object, parentColor));
            return;
        }
        context_.targets.push(
            {made->id, made->width, made->height, false, shift * outer.rootToTarget}, 0);
        drawContent(object, shift * toTarget, ColorState{}.within(nullptr, 1, object.filters));
        context_.targets.pop();
        blurFramebuffer(context_, *made, region.width, region.height, blurX, blurY);
        content = made;
    }

    ChannelTransform own =
        ChannelTransform::from(object.colorTransform.value_or(ColorTransform{}), object.alpha);
    BatchState state{nullptr, content->texture, true, parentColor.matrix};
    Rect dest{static_cast<float>(region.x), static_cast<float>(region.y),
              static_cast<float>(region.width), static_cast<float>(region.height)};
    context_.batcher.addQuad(
        state, quadVertices({}, dest, 0, 0, static_cast<float>(region.width) / content->width,
                            static_cast<float>(region.height) / content->height,
                            parentColor.vertex.after(own)));
    context_.batcher.flush();
    if (!made) return;
    if (keepable)
        context_.blurs.keep(object, fingerprint, made);
    else
        context_.framebuffers.release(made);
}

Matrix SceneDrawer::maskToTarget(const DisplayObject& mask) const {
    return context_.targets.current().rootToTarget * matrixRelativeTo(mask, root_);
}

void SceneDrawer::drawMaskShape(const DisplayObject& mask, const Matrix& toTarget) {
    if (const auto* image = dynamic_cast<const Image*>(&mask)) {
        drawImage(context_, *image, toTarget, {}, true);
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&mask)) {
        drawBitmap(context_, *bitmap, toTarget, {}, true);
    } else if (const auto* shape = dynamic_cast<const Shape*>(&mask)) {
        drawShape(context_, *shape, toTarget, {}, true);
    } else if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&mask)) {
        for (const DisplayObjectPtr& child : container->children())
            if (child->visible) drawMaskShape(*child, toTarget * child->localMatrix());
    }
}

bool SceneDrawer::pushMask(const DisplayObject& mask, bool& usedScissor) {
    const Matrix toTarget = maskToTarget(mask);
    if (auto rect = axisAlignedRect(mask, toTarget)) {
        usedScissor = true;
        context_.targets.pushScissor(*rect);
        return !rect->empty();
    }
    usedScissor = false;
    context_.targets.pushStencil([&] { drawMaskShape(mask, toTarget); });
    return true;
}

void SceneDrawer::popMask(const DisplayObject& mask, bool usedScissor) {
    if (usedScissor) {
        context_.targets.popScissor();
        return;
    }
    const Matrix toTarget = maskToTarget(mask);
    context_.targets.popStencil([&] { drawMaskShape(mask, toTarget); });
}

}  // namespace rt::render
