/*
 * Turns rendered frames into straight-alpha pictures, keeps them as PNG files and measures how far
 * two of them differ. A fresh render goes through pictureOfFrame, which gives it the same layout
 * as a picture from loadPng, so compare can take either.
 */
#include "tests/render/ScenePictures.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdlib>

#include "platform/headless/HeadlessGL.h"
#include "runtime/display/Bitmap.h"
#include "runtime/render/Renderer.h"
#include "tests/render/TestScene.h"

namespace rt::testing {

Picture pictureOfFrame(int width, int height, const std::vector<std::uint8_t>& premultiplied) {
    BitmapData frame(width, height);
    frame.setPixels(premultiplied.data());
    return {width, height, frame.straightRgba()};
}

bool savePng(const std::string& path, const Picture& picture) {
    return stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(),
                          picture.width * 4) != 0;
}

Picture loadPng(const std::string& path) {
    int width = 0, height = 0, channels = 0;
    // The 4 asks for RGBA whatever the file holds, so the buffer is width * height * 4 bytes and
    // `channels` plays no part in its size.
    stbi_uc* data = stbi_load(path.c_str(), &width, &height, &channels, 4);
    if (!data) return {};
    Picture picture{
        width, height,
        std::vector<std::uint8_t>(data, data + static_cast<std::size_t>(width) * height * 4)};
    stbi_image_free(data);
    return picture;
}

PictureDifference compare(const Picture& a, const Picture& b, int tolerance) {
    // The count is at least 1, so an empty picture against a full one still fails a check for
    // zero.
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size())
        return {255, std::max<long>(1, static_cast<long>(a.width) * a.height)};
    PictureDifference difference;
    for (std::size_t i = 0; i < a.rgba.size(); i += 4) {
        int worst = 0;
        for (int c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(a.rgba[i + c] - b.rgba[i + c]));
        difference.largest = std::max(difference.largest, worst);
        // Counts a pixel once however many of its channels are off.
        if (worst > tolerance) ++difference.pixelsBeyondTolerance;
    }
    return difference;
}

Picture renderTestSceneHeadless() {
    // The context must exist before the scene is built, since makeTestScene already draws with the
    // renderer.
    platform::HeadlessGL gl(480, 800);
    Renderer renderer(480, 800);
    auto stage = makeTestScene(renderer);
    renderer.render(*stage);
    return pictureOfFrame(480, 800, gl.readPixels());
}

}  // namespace rt::testing
