#include "tests/render/RenderFixture.h"
#include "tests/render/SceneBuilders.h"

namespace rt::testing {
namespace {

// The red level along row 400 of a black-on-white edge at x 240.
std::vector<int> edgeRow(const Frame& frame) {
    std::vector<int> row;
    for (int x = 200; x < 280; ++x)
        row.push_back(frame.at(x, 400).g);
    return row;
}

// A hard edge spreads over about the blur's width, evenly, and the blur stays horizontal
// when only blurX is set.
TEST_F(RenderTest, BlurSpreadsAHardEdgeOverItsWidth) {
    for (float blur : {0.0f, 16.0f}) {
        SCOPED_TRACE(blur);
        Stage stage;
        auto block = rectShape(240, 300, 200, 200, 0x000000);
        block->filters = {BlurFilter{blur, 0}};
        stage.addChild(block);
        Frame frame = renderFrame(stage);
        std::vector<int> row = edgeRow(frame);  // row[40] is x 240
        int ramp = 0;
        for (std::size_t k = 1; k < row.size(); ++k) {
            EXPECT_LE(row[k], row[k - 1] + 1) << "at x " << 200 + k;
            if (row[k] > 8 && row[k] < 247) ++ramp;
        }
        if (blur == 0) {
            EXPECT_EQ(ramp, 0);
            EXPECT_EQ(row[39], 255);
            EXPECT_EQ(row[40], 0);
        } else {
            EXPECT_NEAR(ramp, 15, 2);
            EXPECT_NEAR(row[40], 128, 16);  // halfway at the edge
            EXPECT_EQ(row[0], 255);
            EXPECT_EQ(row[79], 0);
            // No vertical blur: the top edge stays hard.
            EXPECT_EQ(frame.at(300, 299).g, 255);
            EXPECT_EQ(frame.at(300, 301).g, 0);
        }
    }
}

// Tint and alpha of the blurred object apply to the blurred picture.
TEST_F(RenderTest, BlurredObjectKeepsItsTintAndAlpha) {
    Stage stage;
    auto block = rectShape(100, 100, 280, 280, 0x000000);
    block->filters = {BlurFilter{8, 8}};
    block->colorTransform = ColorTransform::tint(0x0000FF);
    block->alpha = 0.5f;
    stage.addChild(block);
    EXPECT_TRUE(near(renderFrame(stage).at(240, 240), {128, 128, 255, 255}));
}

}  // namespace
}  // namespace rt::testing
