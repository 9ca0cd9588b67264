// Headless frames are drawn only when the run asks for it (--draw), and then every frame, as a
// window draws them: the framebuffer shows the stage as it is after each frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hosts/HeadlessHost.h"
#include "runtime/display/Shape.h"
#include "runtime/render/GL.h"

namespace {

// An app of one red square.
struct RedSquareApp {
    std::shared_ptr<rt::Shape> square = std::make_shared<rt::Shape>();
    rt::AppDefinition definition() {
        square->graphics.beginFill(0xFF0000);
        square->graphics.drawRect(100, 100, 50, 50);
        square->graphics.endFill();
        return {"Red square", "1", [this](const rt::AppLaunch&) { return square; }, ""};
    }
};

// Red pixels in the framebuffer the headless host draws into, as it stands now.
int redPixelsDrawn() {
    std::vector<std::uint8_t> pixels(480 * 800 * 4);
    glReadPixels(0, 0, 480, 800, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    int red = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        red += pixels[i] == 255 && pixels[i + 1] == 0 && pixels[i + 2] == 0;
    return red;
}

TEST(HeadlessDraw, FramesAreDrawnEveryFrameOnlyWhenAskedFor) {
    for (bool draw : {false, true}) {
        SCOPED_TRACE(draw ? "--draw" : "no --draw");
        std::vector<std::string> flags{"--headless", "--no-audio", "--assets", KV_TEST_ASSETS_DIR};
        if (draw) flags.push_back("--draw");
        const rt::SettingsResult read =
            rt::parseHostSettings(flags, {}, [](const char*) -> const char* { return nullptr; });
        ASSERT_EQ(read.error, "");
        rt::HeadlessHost host(read.settings);
        RedSquareApp app;
        std::string error;
        ASSERT_TRUE(host.start(app.definition(), error)) << error;
        host.stepFrames(1);
        EXPECT_EQ(redPixelsDrawn(), draw ? 50 * 50 : 0);
        app.square->visible = false;
        host.stepFrames(1);
        EXPECT_EQ(redPixelsDrawn(), 0) << "the next frame is drawn too";
    }
}

}  // namespace
