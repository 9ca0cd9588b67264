/*
 * Walks a display tree back to front and hands each visible leaf to the primitive drawers,
 * carrying a matrix to target pixels and a colour down through the holders. drawObject decides the
 * route: plain shapes take a short cut, masks are pushed round the drawing, blurred or cached
 * objects go through a picture, and the rest goes to drawDirectly and drawContent, which calls
 * drawObject again for the children. The part number, the count of live objects passed and the
 * pictures-only flag are shared by the whole walk, and inPart() reads them before a leaf or
 * background is drawn. Each pushMask needs its popMask with the same target current.
 */
#include "runtime/render/SceneDrawer.h"

#include <cmath>
#include <typeinfo>

#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/display/Shape.h"
#include "runtime/render/BlurPass.h"
#include "runtime/render/DrawPrimitives.h"
#include "runtime/render/DrawingFingerprint.h"
#include "runtime/render/MaskedBitmap.h"

namespace rt::render {
namespace {

// The object's first blur in target pixels; (0, 0) when it has none.
Point blurInPixels(const DisplayObject& object, const Matrix& rootToTarget) {
    // The lengths of the matrix's two columns are its scales along x and y, so rotation does not
    // alter the blur. With a = 0, b = 2, a blurX of 8 gives 16 pixels. Only the root's scale
    // counts here, not the object's own transform.
    for (const Filter& filter : object.filters)
        if (const auto* blur = std::get_if<BlurFilter>(&filter))
            return {blur->blurX * std::hypot(rootToTarget.a, rootToTarget.b),
                    blur->blurY * std::hypot(rootToTarget.c, rootToTarget.d)};
    return {};
}

// The object's transform relative to `space`, whether or not `space` holds it.
Matrix matrixRelativeTo(const DisplayObject& object, const DisplayObject& space) {
    Matrix m;
    // Each parent's matrix goes on the left, so m maps the object's space to that of the parent
    // reached so far.
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (o == &space) return m;
        m = o->localMatrix() * m;
    }
    // The chain ended without meeting `space`, so the way goes up to global space and back down
    // into `space`.
    return space.globalMatrix().inverted() * object.globalMatrix();
}

// The object as a shape with no mask, filter, colour, kept picture or background of its own,
// which draws as its triangles alone (each confetti piece's); null for any other object.
const Shape* plainShape(const DisplayObject& object) {
    // The exact type is compared, since a class derived from Shape might show more than its
    // triangles. Visibility and serving as a mask are not tested here: both callers do that
    // themselves.
    if (typeid(object) != typeid(Shape) || object.mask() || !object.filters.empty() ||
        object.cacheAsBitmap || object.opaqueBackground || object.colorTransform ||
        object.alpha != 1)
        return nullptr;
    return static_cast<const Shape*>(&object);
}

// The one plain shape a holder of no mask, filter, kept picture or background holds, when it
// holds nothing else (each confetti piece: a tinted clip round its shape); null otherwise.
const Shape* heldShape(const DisplayObject& object) {
    const DisplayObjectContainer* holder = object.asContainer();
    // The holder's own tint and alpha are allowed, because drawObject folds them in through
    // contentColor.
    if (!holder || holder->children().size() != 1 || object.mask() || !object.filters.empty() ||
        object.cacheAsBitmap || object.opaqueBackground)
        return nullptr;
    const DisplayObject& child = *holder->children().front();
    // A live child has to go through the ordinary walk, which counts it when a part of a kept
    // picture is drawn.
    if (!child.visible || child.isMask() || child.changesEveryFrame) return nullptr;
    return plainShape(child);
}

}  // namespace

ColorState SceneDrawer::contentColor(const DisplayObject& object, const ColorState& parent) {
    return parent.within(object.colorTransform ? &*object.colorTransform : nullptr, object.alpha,
                         object.filters);
}

Rect stillBounds(const DisplayObject& object) {
    const DisplayObjectContainer* container = object.asContainer();
    if (!container) return object.localBounds();
    Rect bounds;
    // Invisible children still count, so hiding one does not shrink the background or the kept
    // picture.
    for (const DisplayObjectPtr& child : container->children())
        if (!child->isMask() && !child->changesEveryFrame)
            bounds = bounds.united(child->localMatrix().transformRect(stillBounds(*child)));
    return bounds;
}

void SceneDrawer::drawObject(const DisplayObject& object, const Matrix& parentToTarget,
                             const ColorState& color) {
    // Written as a negated test so that an alpha that is not a number is skipped too.
    if (!object.visible || !(object.alpha > 0) || object.isMask()) return;
    // Within a part of a kept picture, a live object is only counted: it is drawn apart.
    if (part_ >= 0 && object.changesEveryFrame) {
        // The count moves the walk from one part to the next: for part 1, leaves before the first
        // live object see 0 and are skipped, those after it see 1 and are drawn. It must follow
        // the visibility test above, because the list of live objects leaves out hidden ones as
        // well and the two must agree.
        ++livePassed_;
        return;
    }
    if (const Shape* shape = plainShape(object)) {
        // The shape has no colour of its own, so the parent's is passed on unchanged.
        if (inPart())
            drawShape(context_, *shape, parentToTarget * object.localMatrix(), color, false);
        return;
    }
    const Matrix toTarget = parentToTarget * object.localMatrix();
    // Drawn as the walk into the holder would draw it, without the walk.
    if (const Shape* shape = heldShape(object)) {
        if (inPart())
            drawShape(context_, *shape, toTarget * shape->localMatrix(),
                      contentColor(object, color), false);
        return;
    }
    // A mask cuts what is drawn on the target, not the pictures made on the way.
    const DisplayObject* mask = picturesOnly_ ? nullptr : object.mask().get();
    if (mask && drawThroughMaskShape(object, *mask, toTarget, color)) return;
    bool usedScissor = false;
    if (mask && !pushMask(*mask, usedScissor)) {
        // pushMask has pushed its scissor even when it reports that nothing shows, so it must
        // still be popped.
        popMask(*mask, usedScissor);
        return;
    }
    // A blur narrower than a pixel changes nothing and is not worth a pass.
    const Point blur = blurInPixels(object, context_.targets.current().rootToTarget);
    if (blur.x > kMinBlurPixels || blur.y > kMinBlurPixels || object.cacheAsBitmap) {
        drawThroughPicture(object, toTarget, color, blur);
    } else {
        drawDirectly(object, toTarget, color);
    }
    if (mask) popMask(*mask, usedScissor);
}

void SceneDrawer::drawDirectly(const DisplayObject& object, const Matrix& toTarget,
                               const ColorState& parentColor) {
    const ColorState color = contentColor(object, parentColor);
    // The background comes before any child, so a kept object's own falls in its first part and is
    // left out of the later ones.
    if (inPart()) drawBackground(object, toTarget, color);
    drawContent(object, toTarget, color);
}

void SceneDrawer::drawBackground(const DisplayObject& object, const Matrix& toTarget,
                                 const ColorState& color) {
    const std::optional<std::uint32_t>& background = object.opaqueBackground;
    if (!background) return;
    const Rect bounds = stillBounds(object);
    if (bounds.empty()) return;
    // The colour is packed as 0xRRGGBB: 0xFF8000 gives 1, about 0.502 and 0, at full alpha. This
    // paint applies first and the object's colour after it.
    const ChannelTransform paint{{static_cast<float>((*background >> 16) & 0xFF) / 255.0f,
                                  static_cast<float>((*background >> 8) & 0xFF) / 255.0f,
                                  static_cast<float>(*background & 0xFF) / 255.0f, 1},
                                 {0, 0, 0, 0}};
    context_.batcher.addQuad(
        {nullptr, 0, true, color.matrix},
        quadVertices(toTarget, bounds, kSolidU, 0, kSolidU, 0, color.vertex.after(paint)));
}

void SceneDrawer::drawContent(const DisplayObject& object, const Matrix& toTarget,
                              const ColorState& color) {
    // Containers first, told by a flag: most objects of a busy screen are clips.
    if (const DisplayObjectContainer* container = object.asContainer()) {
        // Containers are walked even outside the wanted part, since live objects inside them must
        // be counted; a leaf can be dropped at once.
        const std::vector<DisplayObjectPtr>& children = container->children();
        for (std::size_t k = firstShown(children, toTarget, color); k < children.size(); ++k)
            drawObject(*children[k], toTarget, color);
    } else if (!inPart()) {
        return;
    } else if (const auto* shape = dynamic_cast<const Shape*>(&object)) {
        drawShape(context_, *shape, toTarget, color, false);
    } else if (const auto* image = dynamic_cast<const Image*>(&object)) {
        drawImage(context_, *image, toTarget, color, false);
    } else if (const auto* bitmap = dynamic_cast<const Bitmap*>(&object)) {
        drawBitmap(context_, *bitmap, toTarget, color, false);
    }
}

void SceneDrawer::makePictures(const DisplayObject& object, const Matrix& toTarget) {
    // While this is on, inPart() is false, so leaves and backgrounds draw nothing and masks are
    // not pushed. It ends switched off whatever it was before, so calls must not be nested.
    picturesOnly_ = true;
    drawContent(object, toTarget, {});
    picturesOnly_ = false;
}

std::size_t SceneDrawer::firstShown(const std::vector<DisplayObjectPtr>& children,
                                    const Matrix& parentToTarget, const ColorState& color) const {
    if (part_ >= 0) return 0;
    // Searched from the front, so the last covering child wins: if children 1 and 3 of five both
    // cover, drawing starts at 3. Testing before the decrement keeps the unsigned index from
    // wrapping, also for an empty list.
    for (std::size_t k = children.size(); k-- > 0;)
        if (children[k]->opaqueBackground && coversTarget(*children[k], parentToTarget, color))
            return k;
    return 0;
}

bool SceneDrawer::coveredByABackdrop(const DisplayObject& object, const Matrix& toTarget,
                                     const ColorState& color, int holdersDeep) const {
    const DisplayObjectContainer* container = object.asContainer();
    // A depth of 4 looks at four levels of descendants, starting with the object's own children.
    if (!container || holdersDeep <= 0) return false;
    for (const DisplayObjectPtr& child : container->children()) {
        if (child->opaqueBackground && coversTarget(*child, toTarget, color)) return true;
        // Only down through holders that draw what they hold as it is, straight to the target.
        if (!child->visible || child->isMask() || child->mask() || !child->filters.empty() ||
            child->cacheAsBitmap || !(child->alpha > 0))
            continue;
        if (coveredByABackdrop(*child, toTarget * child->localMatrix(), contentColor(*child, color),
                               holdersDeep - 1))
            return true;
    }
    return false;
}

bool SceneDrawer::coversTarget(const DisplayObject& object, const Matrix& parentToTarget,
                               const ColorState& parentColor) const {
    if (!object.visible || object.isMask() || object.mask() || !object.filters.empty())
        return false;
    // The object's own tint and alpha apply first, then the parent's; a background that ends up
    // see-through hides nothing.
    const ChannelTransform out = parentColor.vertex.after(
        ChannelTransform::from(object.colorTransform.value_or(ColorTransform{}), object.alpha));
    if (!staysOpaque(out, parentColor.matrix)) return false;
    const Matrix toTarget = parentToTarget * object.localMatrix();
    // For a turned or skewed object the transformed bounds are a box larger than what is filled,
    // so its corners could be taken as covered when they are not. Quarter turns are refused too.
    if (toTarget.b != 0 || toTarget.c != 0) return false;
    return context_.targets.current().coveredBy(toTarget.transformRect(stillBounds(object)));
}

bool SceneDrawer::drawThroughMaskShape(const DisplayObject& object, const DisplayObject& mask,
                                       const Matrix& toTarget, const ColorState& color) {
    const auto* bitmap = dynamic_cast<const Bitmap*>(&object);
    // A filter, cached picture or background needs the general route; returning false sends the
    // caller on to pushMask.
    if (!bitmap || !inPart() || !object.filters.empty() || object.cacheAsBitmap ||
        object.opaqueBackground)
        return false;
    return drawBitmapThroughShape(context_, *bitmap, toTarget, contentColor(object, color), mask,
                                  maskToTarget(mask));
}

Matrix SceneDrawer::maskToTarget(const DisplayObject& mask) const {
    // The mask is placed by its own position in the tree, not by that of the object it cuts.
    // Inside a picture the current target's rootToTarget is already shifted, so the mask moves
    // along with the content.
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
        // Only visibility is asked of children here, and the default colour is passed throughout,
        // so tint and alpha in the mask tree are not carried into its shape.
        for (const DisplayObjectPtr& child : container->children())
            if (child->visible) drawMaskShape(*child, toTarget * child->localMatrix());
    }
}

bool SceneDrawer::pushMask(const DisplayObject& mask, bool& usedScissor) {
    const Matrix toTarget = maskToTarget(mask);
    // An upright rectangle can be cut by a scissor, which saves drawing the mask. An empty one is
    // pushed all the same and reported as hiding everything.
    if (auto rect = axisAlignedRect(mask, toTarget)) {
        usedScissor = true;
        context_.targets.pushScissor(*rect);
        return !rect->empty();
    }
    usedScissor = false;
    // Whether the shape is empty is not checked on this path, so the caller goes on to draw.
    context_.targets.pushStencil([&] { drawMaskShape(mask, toTarget); });
    return true;
}

void SceneDrawer::popMask(const DisplayObject& mask, bool usedScissor) {
    if (usedScissor) {
        context_.targets.popScissor();
        return;
    }
    // Worked out afresh, so the target current at the push must be current again here for the same
    // shape to be drawn in the same place. Nested masks must come off in reverse order.
    const Matrix toTarget = maskToTarget(mask);
    context_.targets.popStencil([&] { drawMaskShape(mask, toTarget); });
}

}  // namespace rt::render
