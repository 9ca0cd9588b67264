/*
 * Draws a bitmap cut to a mask's shape by putting its texels on the shape's own triangles, or
 * returns false when the case is not that simple. The mask is first narrowed to one shape and its
 * mesh checked. The mesh corners then go to target pixels and from there back into the bitmap to
 * find their texels, and one batch is added, under a scissor unless the bitmap covers the target.
 */
#include "runtime/render/MaskedBitmap.h"

#include <limits>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Shape.h"
#include "runtime/render/DrawPrimitives.h"
#include "runtime/render/MeshCache.h"

namespace rt::render {
namespace {

// The one shape `mask` cuts by, `toTarget` taken down to it, or null when it cuts by more.
const Shape* soleShape(const DisplayObject& mask, Matrix& toTarget) {
    // Each step down multiplies in the child's local matrix, so a shape two clips deep gets both
    // placements. The mask's own matrix is not applied, since `toTarget` starts from the mask's
    // space.
    if (const auto* shape = dynamic_cast<const Shape*>(&mask)) return shape;
    const DisplayObjectContainer* container = mask.asContainer();
    if (!container) return nullptr;
    const DisplayObject* shown = nullptr;
    for (const DisplayObjectPtr& child : container->children()) {
        if (!child->visible) continue;
        if (shown) return nullptr;
        shown = child.get();
    }
    if (!shown) return nullptr;
    toTarget = toTarget * shown->localMatrix();
    return soleShape(*shown, toTarget);
}

}  // namespace

bool drawBitmapThroughShape(RenderContext& context, const Bitmap& bitmap, const Matrix& toTarget,
                            const ColorState& color, const DisplayObject& mask,
                            Matrix maskToTarget) {
    // A turned or skewed bitmap could not be cut by an upright scissor, and a zero scale has no
    // inverse for `targetToBitmap`.
    if (toTarget.b != 0 || toTarget.c != 0 || toTarget.a == 0 || toTarget.d == 0) return false;
    const Shape* shape = soleShape(mask, maskToTarget);
    if (!shape) return false;
    // Triangles that overlap would show a see-through texel twice.
    const ShapeMesh& mesh = meshFor(*shape);
    // A lone piece's indices fit the whole corner array unshifted. At most 65535 corners keeps the
    // highest index at 65534, within 16 bits.
    if (mesh.pieces.size() != 1 || mesh.pieces[0].overlapping ||
        mesh.corners.size() > std::numeric_limits<std::uint16_t>::max())
        return false;
    const std::optional<BitmapTexture> picture = bitmapTexture(context, bitmap);
    if (!picture) return true;  // nothing drawn into it: nothing to show

    const Matrix targetToBitmap = toTarget.inverted();
    std::vector<Vertex>& vertices = context.maskedVertices;
    vertices.clear();
    for (Point local : mesh.corners) {
        // With the bitmap at scale 2 and shifted by 10, a corner at target x 50 falls on texel 20;
        // for width 100 and uMax 0.5 that gives u = 0.1.
        const Point p = maskToTarget.apply(local);
        const Point texel = targetToBitmap.apply(p);
        vertices.push_back({p.x, p.y, texel.x / picture->width * picture->uMax,
                            texel.y / picture->height * picture->vMax, color.vertex.multiplier,
                            color.vertex.offset});
    }
    std::vector<std::uint16_t>& indices = context.maskedIndices;
    indices.assign(mesh.indices.begin(), mesh.indices.end());

    // The shape may reach past the bitmap, where nothing of it shows.
    const Rect shown = toTarget.transformRect(picture->frame());
    const bool coversTarget = context.targets.current().coveredBy(shown);
    if (!coversTarget) context.targets.pushScissor(PixelRect::nearest(shown));
    const bool smooth =
        smoothSampling(context, bitmap.smoothing, toTarget, picture->frame(), picture->texels());
    context.batcher.add({nullptr, picture->texture, smooth, color.matrix}, vertices, indices);
    // Popping flushes the batcher, so the batch is drawn while the scissor still holds.
    if (!coversTarget) context.targets.popScissor();
    return true;
}

}  // namespace rt::render
