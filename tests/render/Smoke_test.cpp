/*
 * Checks the short way from a shape to pixels: one opaque fill must show its colour, leave the
 * white around it alone and take a single draw call.
 */
#include "runtime/display/Shape.h"
#include "tests/render/RenderFixture.h"

namespace rt::testing {
namespace {
TEST_F(RenderTest, RedSquare) {
    Stage stage;
    auto shape = std::make_shared<Shape>();
    shape->graphics.beginFill(0xFF0000);
    shape->graphics.drawRect(100, 100, 200, 200);
    shape->graphics.endFill();
    stage.addChild(shape);
    Frame f = renderFrame(stage);
    EXPECT_TRUE(near(f.at(200, 200), {255, 0, 0, 255}));
    EXPECT_TRUE(near(f.at(50, 50), {255, 255, 255, 255}));
    EXPECT_EQ(lastDrawCalls, 1);
}
}  // namespace
}  // namespace rt::testing
