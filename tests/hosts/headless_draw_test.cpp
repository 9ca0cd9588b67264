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

rt::HostSettings settingsFrom(std::vector<std::string> flags) {
    flags.insert(flags.end(), {"--headless", "--no-audio", "--assets", KV_TEST_ASSETS_DIR});
    const rt::SettingsResult read =
        rt::parseHostSettings(flags, {}, [](const char*) -> const char* { return nullptr; });
    EXPECT_EQ(read.error, "");
    return read.settings;
}

int redPixelsIn(const std::vector<std::uint8_t>& pixels) {
    int red = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4)
        red += pixels[i] == 255 && pixels[i + 1] == 0 && pixels[i + 2] == 0;
    return red;
}

// Red pixels in the framebuffer the headless host draws into, as it stands now.
int redPixelsDrawn() {
    std::vector<std::uint8_t> pixels(480 * 800 * 4);
    glReadPixels(0, 0, 480, 800, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return redPixelsIn(pixels);
}

TEST(HeadlessDraw, FramesAreDrawnEveryFrameOnlyWhenAskedFor) {
    for (bool draw : {false, true}) {
        SCOPED_TRACE(draw ? "--draw" : "no --draw");
        rt::HeadlessHost host(
            settingsFrom(draw ? std::vector<std::string>{"--draw"} : std::vector<std::string>{}));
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

// A headless run given a window size draws at that size, as a window of it would: the stage
// scaled to fill it.
TEST(HeadlessDraw, DrawsAtTheWindowSizeItIsGiven) {
    rt::HeadlessHost host(settingsFrom({"--window", "960x1600"}));
    RedSquareApp app;
    std::string error;
    ASSERT_TRUE(host.start(app.definition(), error, 0)) << error;
    host.stepFrames(1);
    const std::vector<std::uint8_t> pixels = host.screenPixels();
    ASSERT_EQ(pixels.size(), 960u * 1600u * 4u);
    EXPECT_EQ(redPixelsIn(pixels), 100 * 100);
}

}  // namespace
