// A frame is drawn only when it would show something new. A picture of the frame the window
// shows, put up in place of the screen it was taken of (the old screen of a reveal, on the
// tap's frame), is nothing new; anything else drawn beside it, or done to it, is.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "hosts/FrameChanges.h"
#include "platform/headless/HeadlessGL.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Shape.h"
#include "runtime/render/GL.h"

namespace {

std::shared_ptr<rt::Shape> square(float x, float y, std::uint32_t color, float side = 120) {
    auto shape = std::make_shared<rt::Shape>();
    shape->graphics.beginFill(color);
    shape->graphics.drawRect(x, y, side, side);
    shape->graphics.endFill();
    return shape;
}

struct Game {
    platform::HeadlessGL gl{480, 800};
    rt::Renderer renderer{480, 800};
    rt::Stage stage;
    std::shared_ptr<rt::Sprite> screen = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Shape> art = square(100, 200, 0x3366CC);
    std::shared_ptr<rt::BitmapData> picture = rt::BitmapData::onDisplay(480, 800);
    std::shared_ptr<rt::Bitmap> shown = std::make_shared<rt::Bitmap>(picture);
    rt::FrameChanges changes;

    Game() {
        screen->addChild(square(0, 0, 0xFFEEDD, 800));
        screen->addChild(art);
        stage.addChild(screen);
    }
    // Draws the frame when it would show something new; whether it did.
    bool frame() {
        if (!changes.changed(stage, renderer)) return false;
        renderer.render(stage);
        return true;
    }
    // The screen taken down for its picture, with a holder above it of a masked picture not
    // shown yet, as a reveal puts them up.
    void putUpPicture() {
        renderer.drawShownScreen(*screen, *picture);
        stage.removeChild(screen.get());
        stage.addChild(shown);
        auto circle = square(200, 300, 0);
        stage.addChild(circle);
        auto holder = std::make_shared<rt::Sprite>();
        auto hidden = std::make_shared<rt::Bitmap>(rt::BitmapData::onDisplay(480, 800));
        hidden->visible = false;
        hidden->setMask(circle);
        holder->addChild(hidden);
        stage.addChild(holder);
    }
};

TEST(FrameChanges, APictureOfTheShownFrameInPlaceOfItsScreenIsNotDrawn) {
    struct Case {
        const char* what;
        std::function<void(Game&)> beforePicture, afterPicture;
        bool drawn;
    };
    const std::vector<Case> cases{
        {"the picture alone", {}, {}, false},
        {"the screen changed before its picture", [](Game& g) { g.art->x += 5; }, {}, true},
        {"something beside it",
         {},
         [](Game& g) { g.stage.addChild(square(0, 0, 0xFF0000)); },
         true},
        {"the picture moved", {}, [](Game& g) { g.shown->x = 1; }, true},
        {"the picture faded", {}, [](Game& g) { g.shown->alpha = 0.5f; }, true},
        {"the picture drawn into since",
         {},
         [](Game& g) { g.renderer.drawToBitmap(*g.art, *g.picture); },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game game;
        ASSERT_TRUE(game.frame());
        ASSERT_FALSE(game.frame());
        const std::vector<std::uint8_t> before = game.gl.readPixels();
        if (c.beforePicture) c.beforePicture(game);
        game.putUpPicture();
        if (c.afterPicture) c.afterPicture(game);
        EXPECT_EQ(game.frame(), c.drawn);
        if (c.drawn) continue;
        EXPECT_FALSE(game.frame()) << "nothing new on the frame after either";
        game.renderer.render(game.stage);
        EXPECT_EQ(game.gl.readPixels(), before) << "drawn, it would show the same pixels";
    }
}

}  // namespace
