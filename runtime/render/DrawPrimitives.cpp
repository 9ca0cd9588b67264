/*
 * Turns images, bitmaps and vector shapes into quads and meshes for the batcher. Each draw finds
 * its texture, if it has one, settles whether to sample smoothly, and hands over a batch state
 * with vertices that carry the colour transform. The same functions draw masks, with the mask
 * shader in place of the usual one. axisAlignedRect stands apart: it draws nothing and tells
 * whether a mask comes down to a single pixel rectangle.
 */
#include "runtime/render/DrawPrimitives.h"

#include <cmath>

#include "runtime/render/MeshCache.h"

namespace rt::render {
namespace {

BatchState stateFor(RenderContext& context, GLuint texture, bool smooth, const ColorState& color,
                    bool asMask) {
    // A mask drops the colour matrix, while the vertex colour is still passed along by the
    // callers.
    if (asMask) return {&context.shaders.mask, texture, smooth, std::nullopt};
    return {nullptr, texture, smooth, color.matrix};
}

void drawPicture(RenderContext& context, const std::shared_ptr<TextureSource>& page,
                 const Rect& frame, float u0, float v0, float u1, float v1, bool smooth,
                 const Matrix& toTarget, const ColorState& color, bool asMask) {
    GLuint texture = context.textures.textureFor(page);
    if (!texture || frame.empty()) return;
    const auto width = static_cast<float>(page->width), height = static_cast<float>(page->height);
    // The part of the page in texels, needed only to choose the sampling: u from 0.25 to 0.5 on a
    // page 256 wide is x 64, width 64.
    const Rect texels{u0 * width, v0 * height, (u1 - u0) * width, (v1 - v0) * height};
    smooth = smoothSampling(context, smooth, toTarget, frame, texels);
    context.batcher.addQuad(stateFor(context, texture, smooth, color, asMask),
                            quadVertices(toTarget, frame, u0, v0, u1, v1, color.vertex));
}

}  // namespace

// True when each texel covers exactly one target pixel, so that nearest sampling gives what linear
// sampling would. That takes no rotation, skew or flip, equal sizes, and whole positions on both
// sides: a 64-texel picture drawn 64 pixels wide fits at x = 10 but not at x = 10.5. The slack
// absorbs float rounding.
bool texelsOnPixels(const Matrix& toTarget, const Rect& local, const Rect& texels) {
    constexpr float kSlack = 1e-3f;
    auto whole = [](float v) { return std::fabs(v - std::round(v)) < kSlack; };
    if (toTarget.b != 0 || toTarget.c != 0 || !(toTarget.a > 0) || !(toTarget.d > 0)) return false;
    const Rect onTarget = toTarget.transformRect(local);
    return std::fabs(onTarget.width - texels.width) < kSlack &&
           std::fabs(onTarget.height - texels.height) < kSlack && whole(onTarget.x) &&
           whole(onTarget.y) && whole(texels.x) && whole(texels.y);
}

bool smoothSampling(const RenderContext& context, bool smooth, const Matrix& toTarget,
                    const Rect& local, const Rect& texels) {
    // Can only turn smoothing off, never on: a picture that asked for hard pixels keeps them.
    return smooth && !(context.nearestWhereTexelsFit && texelsOnPixels(toTarget, local, texels));
}

void drawImage(RenderContext& context, const Image& image, const Matrix& toTarget,
               const ColorState& color, bool asMask) {
    const auto& region = image.region();
    if (!region || !region->page) return;
    drawPicture(context, region->page, region->frame, region->u0, region->v0, region->u1,
                region->v1, region->page->smoothing, toTarget, color, asMask);
}

std::optional<BitmapTexture> bitmapTexture(RenderContext& context, const Bitmap& bitmap) {
    if (!bitmap.bitmapData) return std::nullopt;
    const auto& source = bitmap.bitmapData->source();
    if (source->width <= 0 || source->height <= 0) return std::nullopt;
    if (!bitmap.bitmapData->isOnDisplay()) {
        GLuint texture = context.textures.textureFor(source);
        if (!texture) return std::nullopt;
        // An ordinary bitmap fills its whole texture, so its coordinates run to 1 and its texel
        // size is its own size.
        return BitmapTexture{texture, source->width, source->height, 1,
                             1,       source->width, source->height};
    }
    // Nothing drawn into it yet: fully clear.
    const DisplayBitmaps::Picture* picture = context.displayBitmaps.find(source);
    if (!picture) return std::nullopt;
    const Framebuffer& fb = *picture->framebuffer;
    // Three sizes meet here. The bitmap's own size places it among other objects, the picture's
    // size counts its real texels, and the framebuffer may be larger than both. A bitmap 100 wide,
    // held as a 200-pixel picture in a framebuffer 256 wide, is drawn as 100 units with
    // coordinates up to 200 / 256 = 0.78125, which keeps the unused remainder out of sight.
    return BitmapTexture{fb.texture,
                         source->width,
                         source->height,
                         static_cast<float>(picture->width) / fb.width,
                         static_cast<float>(picture->height) / fb.height,
                         picture->width,
                         picture->height};
}

void drawBitmap(RenderContext& context, const Bitmap& bitmap, const Matrix& toTarget,
                const ColorState& color, bool asMask) {
    const std::optional<BitmapTexture> picture = bitmapTexture(context, bitmap);
    if (!picture) return;
    const Rect frame = picture->frame();
    const bool smooth =
        smoothSampling(context, bitmap.smoothing, toTarget, frame, picture->texels());
    context.batcher.addQuad(
        stateFor(context, picture->texture, smooth, color, asMask),
        quadVertices(toTarget, frame, 0, 0, picture->uMax, picture->vMax, color.vertex));
}

void drawShape(RenderContext& context, const Shape& shape, const Matrix& toTarget,
               const ColorState& color, bool asMask) {
    const ShapeMesh& mesh = meshFor(shape);
    const BatchState state = stateFor(context, 0, true, color, asMask);
    // The pieces lie one after another in two shared arrays; both pointers move on at the end of
    // each round, so a piece must not be skipped without advancing them.
    const Point* corners = mesh.corners.data();
    const std::uint32_t* indices = mesh.indices.data();
    for (const ShapeMesh::Piece& piece : mesh.pieces) {
        // The piece's colour is a multiplier with no offset: it scales the offsets of the
        // colour above it not at all.
        ChannelTransform vertexColor = color.vertex;
        for (int c = 0; c < 4; ++c)
            vertexColor.multiplier[c] *= piece.paint[c];
        // Captures the pointers and the colour by reference, so it has to run before they move on
        // to the next piece.
        auto add = [&] {
            context.batcher.addMesh(state, {corners, piece.corners}, {indices, piece.indices},
                                    toTarget, vertexColor);
        };
        // Where the colour comes out opaque, overlapping triangles look like one anyway.
        if (piece.overlapping && !asMask && !staysOpaque(vertexColor, color.matrix))
            context.targets.drawEachPixelOnce(add);
        else
            add();
        corners += piece.corners;
        indices += piece.indices;
    }
}

// Gives the rectangle on the target that a mask covers, or nothing unless the mask is a Shape with
// a single fill of one four-cornered outline under a transform that only scales and moves. A
// stroke, a second item or a second contour rules it out.
std::optional<PixelRect> axisAlignedRect(const DisplayObject& mask, const Matrix& m) {
    const auto* shape = dynamic_cast<const Shape*>(&mask);
    if (!shape || m.b != 0 || m.c != 0) return std::nullopt;
    const auto& items = shape->graphics.items();
    if (items.size() != 1 || !items[0].isFill || items[0].fill.contours.size() != 1)
        return std::nullopt;
    const std::vector<Point>& outline = items[0].fill.contours[0];
    std::size_t corners = outline.size();
    // An outline may repeat its first point to close itself; the fifth point then adds no corner.
    if (corners == 5 && outline[4].x == outline[0].x && outline[4].y == outline[0].y) corners = 4;
    if (corners != 4) return std::nullopt;
    // Each side runs straight across or straight down.
    for (std::size_t k = 0; k < 4; ++k) {
        Point a = outline[k], b = outline[(k + 1) % 4];
        // Exact comparison on purpose strict: a side even slightly aslant makes the outline no
        // rectangle.
        if (a.x != b.x && a.y != b.y) return std::nullopt;
    }
    Rect local = shape->graphics.bounds();
    // Four corners on one line pass the test above but enclose nothing.
    if (local.empty()) return std::nullopt;
    return PixelRect::nearest(m.transformRect(local));
}

}  // namespace rt::render
