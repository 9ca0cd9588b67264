#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"

namespace rt {

// A picture made of pixels at run time (a photo, a transition picture). One pixel is one
// stage unit unless the bitmap that shows it is scaled.
//
// Most bitmaps hold their pixels in memory, where they can be read and written. A bitmap made
// by onDisplay() lives only in the display's memory, at the display's resolution: the
// renderer draws into it and shows it without ever reading it back (the pictures of a screen
// change). Its pixels cannot be read or written here: getPixel32 gives 0 and the writes do
// nothing.
class BitmapData {
  public:
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillArgb = 0);
    // A transparent bitmap that the renderer keeps on the display, fully clear at first.
    static std::shared_ptr<BitmapData> onDisplay(int width, int height);

    int width() const { return source_->width; }
    int height() const { return source_->height; }
    bool transparent() const { return transparent_; }
    bool isOnDisplay() const { return onDisplay_; }
    // 0xAARRGGBB, straight alpha, as Flash gives it. Outside the bitmap: 0.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(const Rect& r, std::uint32_t argb);
    // Replaces all pixels with `rgbaPremultiplied` (width * height * 4 bytes).
    void setPixels(const std::uint8_t* rgbaPremultiplied);
    // Straight-alpha RGBA bytes, row by row from the top, for writing image files (none for a
    // bitmap on the display).
    std::vector<std::uint8_t> straightRgba() const;
    const std::shared_ptr<TextureSource>& source() const { return source_; }

  private:
    struct DisplayOnly {};
    BitmapData(int width, int height, DisplayOnly);

    std::shared_ptr<TextureSource> source_;
    bool transparent_;
    bool onDisplay_ = false;
};

class Bitmap : public DisplayObject {
  public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smooth = true)
        : bitmapData(std::move(data)), smoothing(smooth) {}

    std::shared_ptr<BitmapData> bitmapData;
    bool smoothing;

    Rect localBounds() const override;
    bool hitTestOwn(Point local) const override;
};

}  // namespace rt
