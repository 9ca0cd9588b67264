// Renders the renderer's test scene to a PNG, headless or in a real window, and compares two
// such pictures. Usage:
//   render_scene headless OUT.png
//   render_scene window OUT.png        (needs a display, e.g. under xvfb-run)
//   render_scene compare A.png B.png [TOLERANCE]
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/sdl/SdlWindow.h"
#include "runtime/render/GL.h"
#include "tests/render/ScenePictures.h"
#include "tests/render/TestScene.h"

namespace {

using rt::testing::Picture;

// The scene in a 480 x 800 window, read back from the window's own framebuffer.
bool renderInWindow(Picture& picture) {
    // Window creation can fail, for example without a display; false then goes back with `picture`
    // untouched.
    auto window = platform::createSdlWindow({"Render test scene", {480, 800}});
    if (!window) return false;
    // On a dense screen the drawable can have more pixels than the 480 x 800 asked for, so this
    // size rules the renderer, the buffer and the picture.
    platform::Size size = window->drawableSize();
    rt::Renderer renderer(size.width, size.height);
    // Building the scene already draws with the renderer, so the window and its GL context have to
    // come first.
    auto stage = rt::testing::makeTestScene(renderer);
    renderer.render(*stage);
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(size.width) * size.height * 4);
    // The row arithmetic below counts on rows packed without padding.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // Read before the swap, since the back buffer's contents are undefined after it.
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    window->swap();
    std::vector<std::uint8_t> topDown(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(size.width) * 4;
    // GL hands over the bottom row first, a PNG starts at the top: with a height of 800, row 0 is
    // taken from row 799.
    for (int y = 0; y < size.height; ++y)
        std::memcpy(&topDown[y * row], &bottomUp[(size.height - 1 - y) * row], row);
    picture = rt::testing::pictureOfFrame(size.width, size.height, topDown);
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: render_scene headless|window OUT.png\n"
                 "       render_scene compare A.png B.png [TOLERANCE]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return usage();
    const std::string mode = argv[1];
    if (mode == "compare") {
        if (argc < 4) return usage();
        Picture a = rt::testing::loadPng(argv[2]), b = rt::testing::loadPng(argv[3]);
        // Text that is not a number becomes 0 through atoi, which asks for an exact match.
        int tolerance = argc > 4 ? std::atoi(argv[4]) : 3;
        if (a.rgba.empty() || b.rgba.empty()) {
            std::fprintf(stderr, "cannot read both pictures\n");
            return 1;
        }
        auto difference = rt::testing::compare(a, b, tolerance);
        std::printf("largest channel difference %d, %ld pixels beyond %d\n", difference.largest,
                    difference.pixelsBeyondTolerance, tolerance);
        // A difference exits with 1, like an unreadable picture, while wrong usage exits with 2.
        return difference.pixelsBeyondTolerance == 0 ? 0 : 1;
    }
    Picture picture;
    if (mode == "headless") {
        picture = rt::testing::renderTestSceneHeadless();
    } else if (mode == "window") {
        if (!renderInWindow(picture)) {
            std::fprintf(stderr, "no window with OpenGL ES 2.0 could be opened\n");
            return 1;
        }
    } else {
        return usage();
    }
    if (!rt::testing::savePng(argv[2], picture)) {
        std::fprintf(stderr, "cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
