// SceneDrawer: objects drawn through pictures of themselves, blurred ones and kept ones
// (cacheAsBitmap), and the live objects a kept picture leaves out.
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/render/BlurPass.h"
#include "runtime/render/DrawingFingerprint.h"
#include "runtime/render/SceneDrawer.h"

namespace rt::render {
namespace {

bool drawn(const DisplayObject& object) {
    return object.visible && object.alpha > 0 && !object.isMask();
}

// The live objects inside `object` in the order they are drawn (not those inside live ones).
void collectLive(const DisplayObject& object, std::vector<const DisplayObject*>& live) {
    if (const DisplayObjectContainer* container = object.asContainer())
        for (const DisplayObjectPtr& child : container->children()) {
            if (!drawn(*child)) continue;
            if (child->changesEveryFrame)
                live.push_back(child.get());
            else
                collectLive(*child, live);
        }
}

// Adds to `bounds` the target bounds of what the children of `object` show in part `part` of
// its picture, counting in `passed` the live objects gone by.
void addPartBounds(const DisplayObject& object, const Matrix& toTarget, int part, int& passed,
                   Rect& bounds) {
    const DisplayObjectContainer* container = object.asContainer();
    if (!container) return;
    for (const DisplayObjectPtr& child : container->children()) {
        if (!drawn(*child)) continue;
        if (child->changesEveryFrame) {
            ++passed;
            continue;
        }
        const Matrix childToTarget = toTarget * child->localMatrix();
        if (passed == part && (!child->asContainer() || child->opaqueBackground))
            bounds = bounds.united(childToTarget.transformRect(stillBounds(*child)));
        addPartBounds(*child, childToTarget, part, passed, bounds);
    }
}

// The whole target pixels that cover `bounds` grown by `pad` on each side, cut to the target
// (and as far beyond it as the pad).
PixelRect pixelsCovering(const Rect& bounds, Point pad, const RenderTarget& target) {
    if (bounds.empty()) return {};
    const PixelRect visible{static_cast<int>(-pad.x), static_cast<int>(-pad.y),
                            target.width + 2 * static_cast<int>(pad.x),
                            target.height + 2 * static_cast<int>(pad.y)};
    const int left = static_cast<int>(std::floor(bounds.x - pad.x));
    const int top = static_cast<int>(std::floor(bounds.y - pad.y));
    return PixelRect{left, top, static_cast<int>(std::ceil(bounds.right() + pad.x)) - left,
                     static_cast<int>(std::ceil(bounds.bottom() + pad.y)) - top}
        .intersected(visible);
}

// Whether `object` under `parentColor` is drawn at full alpha. A kept picture is drawn only
// then: faded, the picture would show as one layer, where the object's children each fade and
// show through one another.
bool drawnAtFullAlpha(const DisplayObject& object, const ColorState& parentColor) {
    const ChannelTransform out = parentColor.vertex.after(
        ChannelTransform::from(object.colorTransform.value_or(ColorTransform{}), object.alpha));
    return out.multiplier[3] == 1 && out.offset[3] == 0 && keepsAlpha(parentColor.matrix);
}

Matrix shiftedBy(const PixelRect& region) {
    return {1, 0, 0, 1, static_cast<float>(-region.x), static_cast<float>(-region.y)};
}

}  // namespace

void SceneDrawer::drawThroughPicture(const DisplayObject& object, const Matrix& toTarget,
                                     const ColorState& parentColor, Point blur) {
    const bool blurred = blur.x > kMinBlurPixels || blur.y > kMinBlurPixels;
    PictureScratch& scratch = scratchAt(pictureDepth_);
    // What this picture draws of its own (a part straight, a live object) is a level deeper.
    ++pictureDepth_;
    struct Leaving {
        std::size_t& depth;
        ~Leaving() { --depth; }
    } leaving{pictureDepth_};
    // Only whole objects are kept: within one part of another's picture, a picture of this one
    // would hold that part alone. A kept picture that cannot be kept is only a detour.
    std::uint64_t fingerprint = 0;
    std::vector<std::uint64_t>& partPrints = scratch.partPrints;
    const bool keepable =
        context_.keepPictures && part_ < 0 &&
        (blurred ? drawingFingerprint(object, fingerprint) : partFingerprints(object, partPrints));
    if (!blurred && (!keepable || !drawnAtFullAlpha(object, parentColor)))
        return drawDirectly(object, toTarget, parentColor);
    // A kept picture holds what stands still; a blurred one all the object holds.
    const Rect bounds =
        toTarget.transformRect(blurred ? object.localBounds() : stillBounds(object));
    if (bounds.empty()) return;

    std::vector<const DisplayObject*>& live = scratch.live;
    live.clear();
    if (!blurred) collectLive(object, live);
    if (!blurred && partPrints.size() != live.size() + 1)
        return drawDirectly(object, toTarget, parentColor);
    // A blur spreads half its width to each side; what lies far off the target is cut.
    const Point pad =
        blurred ? Point{std::ceil(blur.x * 0.5f) + 1, std::ceil(blur.y * 0.5f) + 1} : Point{0, 0};
    const RenderTarget& outer = context_.targets.current();
    // Only the display's rows run from the bottom. Drawn into another target (a photo), an
    // object makes no kept picture of its own: the display's would be made again when the
    // object is next drawn there; but a screen drawn into its reveal's picture to be shown
    // next makes them at once.
    const bool onDisplay = outer.flipY;
    std::vector<PicturePart>& parts = scratch.parts;
    parts.assign(live.size() + 1, PicturePart{});
    bool anyPicture = blurred;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        PicturePart& part = parts[k];
        part.index = live.empty() ? -1 : static_cast<int>(k);
        Rect partBounds = bounds;
        // The opaque background fills the whole of the first part.
        if (part.index > 0 || (part.index == 0 && !object.opaqueBackground)) {
            partBounds = {};
            int passed = 0;
            addPartBounds(object, toTarget, part.index, passed, partBounds);
        }
        part.region = pixelsCovering(partBounds, pad, outer);
        part.intoPicture = blurred;
        if (part.region.empty() || !keepable) continue;
        // Where the part falls on the target, and for a blur how wide it is, count too.
        part.fingerprint = blurred ? fingerprint : partPrints[k];
        for (float v : {static_cast<float>(part.region.width),
                        static_cast<float>(part.region.height), blur.x, blur.y})
            mixInto(part.fingerprint, v);
        const Matrix shift = shiftedBy(part.region);
        for (const Matrix& m : {shift * toTarget, shift * outer.rootToTarget})
            for (float v : {m.a, m.b, m.c, m.d, m.tx, m.ty})
                mixInto(part.fingerprint, v);
        part.kept = context_.kept.find(object, static_cast<int>(k), part.fingerprint);
        if (!blurred && !part.kept)
            part.intoPicture = (onDisplay || context_.kept.makingAtOnce()) &&
                               context_.kept.settled(object, static_cast<int>(k), part.fingerprint);
        anyPicture = anyPicture || part.kept || part.intoPicture;
    }
    // While it changes, or off the display, an object without a picture is drawn straight.
    if (!anyPicture) return drawDirectly(object, toTarget, parentColor);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        drawPicturePart(object, toTarget, parentColor, blur, bounds, parts[k], keepable);
        if (k < live.size()) drawLive(object, *live[k], toTarget, parentColor, scratch);
    }
}

void SceneDrawer::drawPicturePart(const DisplayObject& object, const Matrix& toTarget,
                                  const ColorState& parentColor, Point blur, const Rect& bounds,
                                  const PicturePart& part, bool keepable) {
    if (part.region.empty()) return;
    if (!part.kept && !part.intoPicture)
        return drawPartDirectly(object, toTarget, parentColor, part.index);
    // A picture that is not kept would only be made again by the drawing.
    if (picturesOnly_ && !keepable) return;
    const bool blurred = blur.x > kMinBlurPixels || blur.y > kMinBlurPixels;
    // The rows of the picture this drawing shows: all of them, or while a screen is drawn a
    // band at a time, those in the band (a blur spreads across rows: its picture is whole).
    const RowSpan whole{0, part.region.height};
    RowSpan wanted = whole;
    const RenderTarget outer = context_.targets.current();
    if (context_.drawingRows) {
        const RowSpan band{context_.drawingRows->top - part.region.y,
                           context_.drawingRows->bottom - part.region.y};
        if (whole.cut(band).empty()) return;
        // A picture up to a quarter of the target tall is drawn whole where a band first
        // reaches it: making a picture costs more than drawing what a small one holds, and
        // drawn a band at a time it would be made again in each band it crosses.
        const bool small = whole.bottom * 4 <= outer.height;
        if (!blurred && !(small && !part.kept)) wanted = whole.cut(band);
    }
    const bool withBackground = object.opaqueBackground && part.index <= 0;
    const Matrix shift = shiftedBy(part.region);
    // Where the background covers every pixel of the picture, the picture is opaque: it is
    // cleared to the background's colour rather than drawn over, and drawn without blending.
    const bool filled = withBackground && toTarget.b == 0 && toTarget.c == 0 &&
                        bounds.x <= static_cast<float>(part.region.x) &&
                        bounds.y <= static_cast<float>(part.region.y) &&
                        bounds.right() >= static_cast<float>(part.region.x + part.region.width) &&
                        bounds.bottom() >= static_cast<float>(part.region.y + part.region.height);
    context_.batcher.flush();

    // The content with its colour-matrix filters, then the blur, then tint and alpha on the way
    // out, as Flash applies a filter before the object's colour transform. What the picture
    // holds is drawn whole, whatever band the target is drawn in.
    const std::optional<RowSpan> band = std::exchange(context_.drawingRows, std::nullopt);
    // Each run of rows is cleared as it is drawn: a picture made a band at a time has its
    // clearing spread over the bands too.
    const std::uint32_t clear = filled ? 0xFF000000u | *object.opaqueBackground : 0;
    auto drawRows = [&](const RowSpan& rows) {
        if (rows.empty()) return;
        const bool cut = rows.top > 0 || rows.bottom < whole.bottom;
        if (cut)
            context_.targets.pushScissor({0, rows.top, part.region.width, rows.bottom - rows.top});
        context_.targets.clear(clear);
        const bool picturesOnly = std::exchange(picturesOnly_, false);
        drawWithinPart(part.index, [&] {
            const ColorState inside = ColorState{}.within(nullptr, 1, object.filters);
            if (withBackground && !filled) drawBackground(object, shift * toTarget, inside);
            drawContent(object, shift * toTarget, inside);
        });
        picturesOnly_ = picturesOnly;
        if (cut) context_.targets.popScissor();
    };
    auto into = [&](const Framebuffer& picture) {
        return RenderTarget{picture.id, picture.width, picture.height, false,
                            shift * outer.rootToTarget};
    };
    const Framebuffer* content = part.kept ? part.kept->picture : nullptr;
    Framebuffer* made = nullptr;
    if (!content) {
        made = context_.framebuffers.acquire(part.region.width, part.region.height);
        if (!made) {
            // Larger than GL can make at once: shown straight (and sharp) rather than not at all.
            context_.drawingRows = band;
            drawPartDirectly(object, toTarget, parentColor, part.index);
            return;
        }
        context_.targets.push(into(*made), std::nullopt);
        drawRows(wanted);
        context_.targets.pop();
        if (blurred)
            made = &blurFramebuffer(context_, *made, part.region.width, part.region.height, blur.x,
                                    blur.y);
        content = made;
    } else if (!part.kept->filled.holds(wanted)) {
        context_.targets.push(into(*content), std::nullopt);
        const auto [above, below] = part.kept->filled.missingFrom(wanted);
        drawRows(above);
        drawRows(below);
        context_.targets.pop();
        part.kept->filled = part.kept->filled.joined(wanted);
    }
    context_.drawingRows = band;
    if (!picturesOnly_) showPicture(object, parentColor, part, *content, blurred, filled);
    if (!made) return;
    if (keepable)
        context_.kept.keep(object, std::max(part.index, 0), part.fingerprint, made, wanted);
    else
        context_.framebuffers.release(made);
}

void SceneDrawer::showPicture(const DisplayObject& object, const ColorState& parentColor,
                              const PicturePart& part, const Framebuffer& content, bool blurred,
                              bool filled) {
    const ChannelTransform own =
        ChannelTransform::from(object.colorTransform.value_or(ColorTransform{}), object.alpha);
    const ChannelTransform outColor = parentColor.vertex.after(own);
    // Drawn back one texel to a pixel, so nearest sampling gives what smoothing gives; a picture
    // shown as it is goes through the copy program, and an opaque one that stays opaque
    // replaces what lies under it, without blending.
    const ChannelTransform asItIs;
    const bool untouched = !parentColor.matrix && outColor.multiplier == asItIs.multiplier &&
                           outColor.offset == asItIs.offset;
    const bool blend = blurred || !filled || !staysOpaque(outColor, parentColor.matrix);
    const BatchState state{untouched ? &context_.shaders.copy : nullptr, content.texture, false,
                           parentColor.matrix, blend};
    const Rect dest{static_cast<float>(part.region.x), static_cast<float>(part.region.y),
                    static_cast<float>(part.region.width), static_cast<float>(part.region.height)};
    context_.batcher.addQuad(
        state, quadVertices({}, dest, 0, 0, static_cast<float>(part.region.width) / content.width,
                            static_cast<float>(part.region.height) / content.height, outColor));
    context_.batcher.flush();
}

void SceneDrawer::drawPartDirectly(const DisplayObject& object, const Matrix& toTarget,
                                   const ColorState& parentColor, int part) {
    drawWithinPart(part, [&] { drawDirectly(object, toTarget, parentColor); });
}

void SceneDrawer::drawLive(const DisplayObject& kept, const DisplayObject& live,
                           const Matrix& toTarget, const ColorState& parentColor,
                           PictureScratch& scratch) {
    std::vector<const DisplayObject*>& between = scratch.between;
    between.clear();
    for (const DisplayObject* o = live.parent(); o && o != &kept; o = o->parent())
        between.push_back(o);
    Matrix parentToTarget = toTarget;
    ColorState color = contentColor(kept, parentColor);
    // The masks of the objects it lies in, each with whether it became a scissor.
    std::vector<std::pair<const DisplayObject*, bool>>& masks = scratch.masks;
    masks.clear();
    bool hidden = false;
    for (auto it = between.rbegin(); it != between.rend() && !hidden; ++it) {
        const DisplayObject& holder = **it;
        parentToTarget = parentToTarget * holder.localMatrix();
        color = contentColor(holder, color);
        if (const DisplayObject* mask = picturesOnly_ ? nullptr : holder.mask().get()) {
            bool usedScissor = false;
            hidden = !pushMask(*mask, usedScissor);
            masks.emplace_back(mask, usedScissor);
        }
    }
    if (!hidden) drawObject(live, parentToTarget, color);
    for (auto it = masks.rbegin(); it != masks.rend(); ++it)
        popMask(*it->first, it->second);
}

PictureScratch& SceneDrawer::scratchAt(std::size_t depth) {
    while (context_.pictureScratch.size() <= depth)
        context_.pictureScratch.emplace_back();
    return context_.pictureScratch[depth];
}

}  // namespace rt::render
