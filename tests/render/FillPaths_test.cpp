// The fitted fill path (the least program per batch, blurred pictures kept while nothing in
// them changes) draws what the general path draws.
#include <functional>

#include "runtime/display/DisplayObjectContainer.h"
#include "tests/render/RenderFixture.h"
#include "tests/render/SceneBuilders.h"
#include "tests/render/TestScene.h"

namespace rt::testing {
namespace {

using FillPath = Renderer::FillPath;

// The pixels of `got` that differ from `want` by more than `tolerance` in any channel.
int pixelsOff(const Frame& got, const Frame& want, int tolerance = 2) {
    int off = 0;
    for (int y = 0; y < got.height; ++y)
        for (int x = 0; x < got.width; ++x)
            if (!near(got.at(x, y), want.at(x, y), tolerance)) ++off;
    return off;
}

class FillPathTest : public RenderTest {
  protected:
    Frame draw(const Stage& stage, FillPath path) { return draw(renderer, stage, path); }
    Frame draw(Renderer& by, const Stage& stage, FillPath path) {
        by.setFillPath(path);
        by.render(stage);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "GL refused a call";
        return {480, 800, context.readPixels()};
    }

    platform::HeadlessGL& context = gl();
    Renderer renderer{480, 800};
};

// Every feature at once; the second fitted frame is drawn from the kept blur.
TEST_F(FillPathTest, TheTestSceneLooksTheSameOnBothPaths) {
    std::shared_ptr<Stage> stage = makeTestScene(renderer);
    const Frame general = draw(*stage, FillPath::General);
    for (int frame = 0; frame < 2; ++frame) {
        SCOPED_TRACE(frame);
        EXPECT_EQ(pixelsOff(draw(*stage, FillPath::Fitted), general), 0);
    }
}

struct BlurChange {
    const char* name;
    std::function<void(DisplayObjectContainer& group, Shape& child)> apply;
};

const BlurChange kBlurChanges[] = {
    {"ChildMoves", [](auto&, Shape& child) { child.x += 30; }},
    {"ChildMovesLessThanAPixel", [](auto&, Shape& child) { child.x += 0.7f; }},
    {"ChildRedrawn",
     [](auto&, Shape& child) {
         child.graphics.clear();
         child.graphics.beginFill(0x1919FF);
         child.graphics.drawCircle(240, 400, 60);
         child.graphics.endFill();
     }},
    {"ChildTinted",
     [](auto&, Shape& child) { child.colorTransform = ColorTransform::tint(0xFFFF00); }},
    {"ChildFaded", [](auto&, Shape& child) { child.alpha = 0.3f; }},
    {"ChildHidden", [](auto&, Shape& child) { child.visible = false; }},
    {"ChildAdded", [](DisplayObjectContainer& group,
                      auto&) { group.addChild(rectShape(150, 300, 40, 40, 0x00AA00)); }},
    {"BlurWidened", [](DisplayObjectContainer& group, auto&) { group.setBlurX(30); }},
    {"GroupMoves", [](DisplayObjectContainer& group, auto&) { group.y += 17; }},
    {"GroupFadedAndTinted",
     [](DisplayObjectContainer& group, auto&) {
         group.alpha = 0.5f;
         group.colorTransform = ColorTransform::tint(0xFF00FF, 0.5f);
     }},
};

// A blurred group kept from frame to frame shows each change on the frame it is made, exactly
// as a renderer that never saw it before draws it.
TEST_F(FillPathTest, AKeptBlurShowsEveryChangeAtOnce) {
    for (const BlurChange& change : kBlurChanges) {
        SCOPED_TRACE(change.name);
        Stage stage;
        auto group = std::make_shared<Sprite>();
        auto child = rectShape(200, 350, 80, 100, 0xDD2222);
        group->addChild(rectShape(120, 420, 240, 30, 0x222222));
        group->addChild(child);
        group->filters = {BlurFilter{12, 8}};
        stage.addChild(group);
        draw(stage, FillPath::Fitted);
        const Frame before = draw(stage, FillPath::Fitted);
        change.apply(*group, *child);
        const Frame kept = draw(stage, FillPath::Fitted);
        Renderer fresh(480, 800);
        const Frame drawnAnew = draw(fresh, stage, FillPath::Fitted);
        EXPECT_GT(pixelsOff(drawnAnew, before, 0), 0) << "the change shows";
        EXPECT_EQ(pixelsOff(kept, drawnAnew, 0), 0);
    }
}

}  // namespace
}  // namespace rt::testing
