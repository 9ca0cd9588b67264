/*
 * Stores pixels as premultiplied RGBA bytes in a shared texture source, while single-pixel reads
 * and writes convert from and to straight 0xAARRGGBB. Writes that go ahead raise the source's
 * version, the mark that its pixels may have changed. Bitmaps kept on the display have no pixel
 * buffer, so reads and writes return before indexing it.
 */
#include "runtime/display/Bitmap.h"

#include <algorithm>
#include <cstring>

namespace rt {

namespace {

// Straight 0xAARRGGBB to premultiplied RGBA bytes.
void storePremultiplied(std::uint8_t* px, std::uint32_t argb) {
    std::uint32_t a = argb >> 24;
    // Adding 127 rounds to the nearest value: 200 at alpha 128 is stored as 100, which reads back
    // as 199, so translucent colours can shift slightly.
    auto mul = [a](std::uint32_t c) { return static_cast<std::uint8_t>((c * a + 127) / 255); };
    px[0] = mul((argb >> 16) & 0xFF);
    px[1] = mul((argb >> 8) & 0xFF);
    px[2] = mul(argb & 0xFF);
    px[3] = static_cast<std::uint8_t>(a);
}

std::uint32_t loadStraight(const std::uint8_t* px) {
    std::uint32_t a = px[3];
    // A clear pixel has lost its colour, and dividing by its alpha would be a division by zero.
    if (a == 0) return 0;
    // The cap matters when a stored channel exceeds its alpha, as setPixels can allow; a larger
    // result would spill into the neighbouring channel's bits.
    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (un(px[0]) << 16) | (un(px[1]) << 8) | un(px[2]);
}

}  // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillArgb)
    : source_(std::make_shared<TextureSource>()), transparent_(transparent) {
    source_->width = std::max(0, width);
    source_->height = std::max(0, height);
    source_->pixels.resize(static_cast<std::size_t>(source_->width) * source_->height * 4);
    // Needs the buffer already sized and transparent_ already set, since fillRect forces full
    // alpha on opaque bitmaps.
    fillRect({0, 0, float(source_->width), float(source_->height)}, fillArgb);
}

BitmapData::BitmapData(int width, int height, DisplayOnly)
    : source_(std::make_shared<TextureSource>()), transparent_(true), onDisplay_(true) {
    source_->width = std::max(0, width);
    source_->height = std::max(0, height);
}

std::shared_ptr<BitmapData> BitmapData::onDisplay(int width, int height) {
    // The constructor is private, so make_shared could not call it.
    return std::shared_ptr<BitmapData>(new BitmapData(width, height, DisplayOnly{}));
}

std::uint32_t BitmapData::getPixel32(int px, int py) const {
    if (onDisplay_ || px < 0 || py < 0 || px >= width() || py >= height()) return 0;
    return loadStraight(&source_->pixels[(static_cast<std::size_t>(py) * width() + px) * 4]);
}

void BitmapData::setPixel32(int px, int py, std::uint32_t argb) {
    if (onDisplay_ || px < 0 || py < 0 || px >= width() || py >= height()) return;
    if (!transparent_) argb |= 0xFF000000u;
    storePremultiplied(&source_->pixels[(static_cast<std::size_t>(py) * width() + px) * 4], argb);
    ++source_->version;
}

void BitmapData::fillRect(const Rect& r, std::uint32_t argb) {
    if (onDisplay_) return;
    if (!transparent_) argb |= 0xFF000000u;
    // Edges truncate to whole pixels and are clipped to the bitmap: x from 1.5 to 4.9 fills
    // columns 1 to 3.
    int x0 = std::max(0, static_cast<int>(r.x)), y0 = std::max(0, static_cast<int>(r.y));
    int x1 = std::min(width(), static_cast<int>(r.right()));
    int y1 = std::min(height(), static_cast<int>(r.bottom()));
    std::uint8_t px[4];
    storePremultiplied(px, argb);
    for (int py = y0; py < y1; ++py)
        for (int qx = x0; qx < x1; ++qx)
            std::memcpy(&source_->pixels[(static_cast<std::size_t>(py) * width() + qx) * 4], px, 4);
    ++source_->version;
}

void BitmapData::setPixels(const std::uint8_t* rgbaPremultiplied) {
    if (onDisplay_) return;
    // The length comes from this bitmap, so a shorter input would be read past its end.
    std::memcpy(source_->pixels.data(), rgbaPremultiplied, source_->pixels.size());
    ++source_->version;
}

std::vector<std::uint8_t> BitmapData::straightRgba() const {
    if (onDisplay_) return {};
    std::vector<std::uint8_t> out(source_->pixels.size());
    for (int py = 0; py < height(); ++py) {
        for (int qx = 0; qx < width(); ++qx) {
            std::uint32_t argb = getPixel32(qx, py);
            std::uint8_t* o = &out[(static_cast<std::size_t>(py) * width() + qx) * 4];
            o[0] = (argb >> 16) & 0xFF;
            o[1] = (argb >> 8) & 0xFF;
            o[2] = argb & 0xFF;
            o[3] = argb >> 24;
        }
    }
    return out;
}

Rect Bitmap::localBounds() const {
    if (!bitmapData) return {};
    return {0, 0, float(bitmapData->width()), float(bitmapData->height())};
}

bool Bitmap::hitTestOwn(Point local) const {
    // Flash hits a bitmap by its box, whatever its pixels.
    return localBounds().contains(local);
}

}  // namespace rt
