/*
 * Draws piece documents with librsvg on cairo surfaces and cuts them to their visible pixels.
 * drawPiece measures the ink, draws that region at scales 1 and 2 and crops both pictures to one
 * shared box in stage units. Parking a piece then swaps its scale-2 pixels for the document and a
 * hash, and redrawScale2 repeats the drawing from the remembered region. A piece must be parked
 * before it is redrawn, since source is null until then.
 */
#include "tools/assetc/Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "tools/assetc/PieceDocument.h"

namespace assetc {
namespace {

struct GObjectUnref {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
struct SurfaceDestroy {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDestroy {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};

// The message is copied before the error is freed, because the text belongs to the GError. It does
// not return, so callers go on as if the call had succeeded.
[[noreturn]] void throwGError(const char* what, GError* error) {
    std::string message = std::string(what) + ": " + (error ? error->message : "unknown error");
    if (error) g_error_free(error);
    throw std::runtime_error(message);
}

using Box = UnitBox;

bool isEmpty(const Box& b) {
    return b.x1 <= b.x0 || b.y1 <= b.y0;
}

// An empty box must stay out of the minimum and maximum: the zero box from opaqueBox would stretch
// the result to the origin.
Box unite(const Box& a, const Box& b) {
    if (isEmpty(a)) return b;
    if (isEmpty(b)) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Draws the canvas region `box` at `scale`, unpremultiplying cairo's pixels.
Raster draw(RsvgHandle* handle, const Box& box, int scale) {
    Raster out;
    out.width = (box.x1 - box.x0) * scale;
    out.height = (box.y1 - box.y0) * scale;
    std::unique_ptr<cairo_surface_t, SurfaceDestroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, out.width, out.height));
    std::unique_ptr<cairo_t, ContextDestroy> cr(cairo_create(surface.get()));
    // Cairo applies the later call to points first: the region's corner moves to 0 in units, then
    // everything is scaled. With box.x0 at -10, canvas position 4086 lands on pixel 0.
    cairo_scale(cr.get(), scale, scale);
    cairo_translate(cr.get(), -(box.x0 - kCanvasOrigin), -(box.y0 - kCanvasOrigin));
    RsvgRectangle viewport{0, 0, kCanvasSize, kCanvasSize};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle, cr.get(), &viewport, &error))
        throwGError("librsvg cannot draw it", error);
    // Cairo may hold drawing back, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface.get());
    const unsigned char* data = cairo_image_surface_get_data(surface.get());
    int stride = cairo_image_surface_get_stride(surface.get());
    out.rgba.resize(size_t(out.width) * out.height * 4);
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + size_t(y) * stride);
        for (int x = 0; x < out.width; ++x) {
            // Read as one 32-bit word, the pixel has alpha in its top byte and red, green, blue
            // below, whatever the machine's byte order.
            std::uint32_t argb = row[x];
            std::uint32_t a = argb >> 24;
            std::uint8_t* px = &out.rgba[(size_t(y) * out.width + x) * 4];
            px[3] = static_cast<std::uint8_t>(a);
            // The buffer starts out zeroed, so transparent pixels are already complete, and the
            // division by a below never meets zero.
            if (a == 0) continue;
            for (int c = 0; c < 3; ++c) {
                // Shifts of 16, 8 and 0 pick red, green and blue. Adding a / 2 rounds to nearest:
                // 64 at alpha 128 gives (16320 + 64) / 128 = 128.
                std::uint32_t premultiplied = (argb >> (16 - 8 * c)) & 0xFF;
                px[c] = static_cast<std::uint8_t>(
                    std::min<std::uint32_t>(255, (premultiplied * 255 + a / 2) / a));
            }
        }
    }
    return out;
}

// The smallest box of whole stage units that holds every non-transparent pixel of `r`, drawn
// at `scale` from `box`; empty when there is none.
Box opaqueBox(const Raster& r, const Box& box, int scale) {
    // The limits start inside out, so the first visible pixel sets all four; a maxX still at -1
    // means there was none.
    int minX = r.width, minY = r.height, maxX = -1, maxY = -1;
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            if (r.alphaAt(x, y) > 0) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    if (maxX < 0) return {0, 0, 0, 0};
    // Division rounds down to the unit holding the pixel, and 1 makes the end exclusive: at scale
    // 2, columns 3 to 6 give units 1 to 4.
    return {box.x0 + minX / scale, box.y0 + minY / scale, box.x0 + maxX / scale + 1,
            box.y0 + maxY / scale + 1};
}

}  // namespace

// Copies row by row without clamping, so the rectangle must lie within r.
Raster cropRaster(const Raster& r, int x, int y, int width, int height) {
    Raster out;
    out.width = width;
    out.height = height;
    out.rgba.resize(size_t(width) * height * 4);
    for (int row = 0; row < height; ++row)
        std::copy_n(&r.rgba[(size_t(y + row) * r.width + x) * 4], size_t(width) * 4,
                    &out.rgba[size_t(row) * width * 4]);
    return out;
}

namespace {

std::unique_ptr<RsvgHandle, GObjectUnref> loadHandle(const std::string& svg) {
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, GObjectUnref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) throwGError("librsvg cannot read it", error);
    // Fixes how physical lengths turn into pixels, at the CSS measure of 96 to the inch.
    rsvg_handle_set_dpi(handle.get(), 96);
    return handle;
}

}  // namespace

// Covers the pixel bytes but not the dimensions, so a 2 by 4 and a 4 by 2 picture with the same
// bytes hash alike. std::hash promises equal results only within one run of the program.
std::size_t hashOf(const Raster& r) {
    return std::hash<std::string_view>()(
        std::string_view(reinterpret_cast<const char*>(r.rgba.data()), r.rgba.size()));
}

void DrawnPiece::parkScale2(std::shared_ptr<const std::string> svg) {
    source = std::move(svg);
    // Must come before scale2 is emptied on the next line.
    scale2Hash = hashOf(scale2);
    scale2 = {};
}

Raster redrawScale2(const DrawnPiece& piece) {
    auto handle = loadHandle(*piece.source);
    const Box& from = piece.drawnFrom;
    // Offsets in units are doubled into pixels: a piece at x 5 from a region starting at 3 is cut
    // from pixel 4.
    return cropRaster(draw(handle.get(), from, 2), (piece.x - from.x0) * 2, (piece.y - from.y0) * 2,
                      piece.width * 2, piece.height * 2);
}

DrawnPiece drawPiece(const std::string& svg) {
    auto handle = loadHandle(svg);
    GError* error = nullptr;
    RsvgRectangle viewport{0, 0, kCanvasSize, kCanvasSize}, ink{}, logical{};
    // The null id asks for the whole document. The ink box comes in canvas pixels, hence the added
    // kCanvasOrigin below: ink.x 4100.3 is 4.3 in stage units, and box.x0 becomes 3.
    if (!rsvg_handle_get_geometry_for_layer(handle.get(), nullptr, &viewport, &ink, &logical,
                                            &error))
        throwGError("librsvg cannot measure it", error);
    DrawnPiece piece;
    // Width and height are still 0 here, so the returned piece reports empty().
    if (ink.width <= 0 || ink.height <= 0) return piece;
    // The ink box is a bound, not a tight one; a unit of margin and the pixel trim below make
    // the placement exact.
    Box box{int(std::floor(ink.x + kCanvasOrigin)) - 1, int(std::floor(ink.y + kCanvasOrigin)) - 1,
            int(std::ceil(ink.x + ink.width + kCanvasOrigin)) + 1,
            int(std::ceil(ink.y + ink.height + kCanvasOrigin)) + 1};
    // Art beyond the canvas is cut off, which also bounds the surfaces at 8192 pixels a side for
    // scale 1 and 16384 for scale 2.
    box.x0 = std::max(box.x0, int(kCanvasOrigin));
    box.y0 = std::max(box.y0, int(kCanvasOrigin));
    box.x1 = std::min(box.x1, int(kCanvasOrigin + kCanvasSize));
    box.y1 = std::min(box.y1, int(kCanvasOrigin + kCanvasSize));
    if (isEmpty(box)) return piece;
    Raster full1 = draw(handle.get(), box, 1);
    Raster full2 = draw(handle.get(), box, 2);
    // A faint edge can leave a visible pixel at one scale and none at the other; the union keeps
    // both pictures whole and in the same place.
    Box trimmed = unite(opaqueBox(full1, box, 1), opaqueBox(full2, box, 2));
    if (isEmpty(trimmed)) return piece;
    piece.x = trimmed.x0;
    piece.y = trimmed.y0;
    piece.width = trimmed.x1 - trimmed.x0;
    piece.height = trimmed.y1 - trimmed.y0;
    piece.drawnFrom = box;
    const int dx = trimmed.x0 - box.x0, dy = trimmed.y0 - box.y0;
    piece.scale1 = cropRaster(full1, dx, dy, piece.width, piece.height);
    piece.scale2 = cropRaster(full2, dx * 2, dy * 2, piece.width * 2, piece.height * 2);
    return piece;
}

}  // namespace assetc
