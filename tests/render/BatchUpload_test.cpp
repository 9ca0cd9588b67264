// Batches appended to buffers that stay bound (a browser's way) draw what batches written each
// into buffers of their own draw.
#include <algorithm>

#include "runtime/color/AdjustColor.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "tests/render/RenderFixture.h"
#include "tests/render/SceneBuilders.h"
#include "tests/render/TestScene.h"

namespace rt::testing {
namespace {

class BatchUploadTest : public RenderTest {
  protected:
    Frame draw(Renderer& renderer, const Stage& stage) {
        renderer.render(stage);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "GL refused a call";
        return {480, 800, context.readPixels()};
    }

    // Draws `stage` for `frames` frames both ways, by two renderers taking turns, each frame to
    // the same pixels in as many draw calls both ways.
    void expectTheSameAppended(const Stage& stage, int frames) {
        Renderer own{480, 800};
        Renderer appended{480, 800};
        own.setAppendedBatches(false);
        appended.setAppendedBatches(true);
        for (int frame = 0; frame < frames; ++frame) {
            SCOPED_TRACE(frame);
            const Frame want = draw(own, stage);
            EXPECT_TRUE(draw(appended, stage).pixels == want.pixels);
            EXPECT_EQ(appended.drawCalls(), own.drawCalls());
            mostDrawCalls = std::max(mostDrawCalls, own.drawCalls());
        }
    }

    platform::HeadlessGL& context = gl();
    int mostDrawCalls = 0;
};

// Every feature at once: pictures, masks and filters drawn into targets of their own between
// the display's batches, whose state the batcher sets again.
TEST_F(BatchUploadTest, TheTestSceneLooksTheSame) {
    Renderer loader{480, 800};
    std::shared_ptr<Stage> stage = makeTestScene(loader);
    expectTheSameAppended(*stage, 3);
}

// More corners in a frame than one buffer holds, in batches that each start after the one
// before, and more than 16-bit indices reach from the first in the buffer: the batches go on in
// the next buffers, round the ring several times a frame.
TEST_F(BatchUploadTest, AFrameOfMoreCornersThanABufferHoldsGoesOnInTheNext) {
    auto stage = std::make_shared<Stage>();
    for (int row = 0; row < 160; ++row) {
        for (int column = 0; column < 160; ++column)
            stage->addChild(rectShape(3.0f * column, 5.0f * row, 2, 4,
                                      static_cast<std::uint32_t>(row << 16 | column << 8)));
        // A filtered row now and then ends the batch, after one long batch at the top.
        if (row >= 80 && row % 8 == 0) {
            auto filtered = rectShape(0, 5.0f * row, 480, 1, 0x808080);
            filtered->filters = {ColorMatrixFilter{adjustColor(0, 0, 0, 90)}};
            stage->addChild(filtered);
        }
    }
    expectTheSameAppended(*stage, 3);
    EXPECT_GT(mostDrawCalls, 20);
}

}  // namespace
}  // namespace rt::testing
