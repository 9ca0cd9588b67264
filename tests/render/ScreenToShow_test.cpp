// A screen about to be shown, drawn into its reveal's picture a band of rows at a time.
#include <limits>

#include "runtime/display/Bitmap.h"
#include "runtime/render/GL.h"
#include "tests/render/RenderFixture.h"
#include "tests/render/SceneBuilders.h"

namespace rt::testing {
namespace {

// A screen whose parts cross the bands: a backdrop; a group drawn from a picture of itself,
// with a dot drawn live between its two parts; a blurred bar; a circle cut by a rectangle mask;
// a small group drawn from a picture of itself across a band's edge, cut by a round mask.
struct Screen {
    Stage stage;
    std::shared_ptr<Sprite> kept = std::make_shared<Sprite>();
    std::shared_ptr<Shape> still = rectShape(60, 200, 360, 420, 0x3366CC);

    Screen() {
        stage.addChild(rectShape(0, 0, 480, 800, 0xFFEEDD));
        kept->addChild(still);
        auto live = circleShape(240, 380, 50, 0xFF0000);
        live->changesEveryFrame = true;
        kept->addChild(live);
        kept->addChild(rectShape(120, 330, 240, 300, 0x00AA00, 0.5f));
        kept->cacheAsBitmap = true;
        stage.addChild(kept);
        auto bar = rectShape(100, 420, 280, 30, 0x222222);
        bar->filters = {BlurFilter{12, 12}};
        stage.addChild(bar);
        auto masked = std::make_shared<Sprite>();
        masked->addChild(circleShape(240, 560, 120, 0xFFCC00));
        auto mask = rectShape(140, 500, 200, 200, 0);
        masked->setMask(mask);
        stage.addChild(mask);
        stage.addChild(masked);
        auto badge = std::make_shared<Sprite>();
        badge->addChild(rectShape(40, 220, 120, 60, 0x8833AA));
        badge->addChild(circleShape(100, 250, 20, 0xFFFFFF));
        badge->cacheAsBitmap = true;
        auto round = circleShape(100, 250, 40, 0);
        badge->setMask(round);
        stage.addChild(round);
        stage.addChild(badge);
    }
};

class ScreenToShowTest : public RenderTest {
  protected:
    ScreenToShowTest() : renderer(gl().width(), gl().height()) {}

    Frame shown(const Stage& root) {
        glBindFramebuffer(GL_FRAMEBUFFER, gl().framebuffer());
        renderer.render(root);
        return {gl().width(), gl().height(), gl().readPixels()};
    }
    Frame shownFrom(const std::shared_ptr<BitmapData>& picture) {
        Stage holder;
        holder.addChild(std::make_shared<Bitmap>(picture));
        return shown(holder);
    }
    // Draws `screen` into a new picture band after band, each the rows `top` to `bottom`.
    std::shared_ptr<BitmapData> drawnInBands(Screen& screen,
                                             std::initializer_list<std::pair<float, float>> bands) {
        auto picture = BitmapData::onDisplay(480, 800);
        for (auto [top, bottom] : bands)
            EXPECT_FALSE(renderer.drawScreenToShow(screen.stage, *picture, top, bottom))
                << "whole after rows " << top << " to " << bottom;
        EXPECT_TRUE(renderer.drawScreenToShow(screen.stage, *picture, 0, 800));
        return picture;
    }

    static int differing(const Frame& a, const Frame& b, int tolerance = 1) {
        int count = 0;
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                if (!near(a.at(x, y), b.at(x, y), tolerance)) ++count;
        return count;
    }

    Renderer renderer;
};

// Band by band, from the middle out, the picture comes out as the screen drawn at once (each
// screen has its own objects, so neither borrows the other's kept pictures); and the kept
// pictures made in bands are whole: the screen's first frame on the display matches.
TEST_F(ScreenToShowTest, DrawnInBandsItLooksAsDrawnAtOnce) {
    Screen inBands, atOnce, straight;
    auto banded = drawnInBands(inBands, {{350, 450}, {250, 550}, {100, 700}});
    auto whole = BitmapData::onDisplay(480, 800);
    EXPECT_TRUE(renderer.drawScreenToShow(atOnce.stage, *whole));
    EXPECT_EQ(differing(shownFrom(banded), shownFrom(whole)), 0);
    // What either shows is the screen itself: drawn straight on the display, as a new
    // renderer's first frame draws it before it keeps a picture of anything.
    const Frame drawnStraight = renderFrame(straight.stage);
    EXPECT_EQ(differing(shownFrom(banded), drawnStraight, 2), 0);

    const Frame first = shown(inBands.stage);
    const int calls = renderer.drawCalls();
    EXPECT_EQ(differing(first, shown(atOnce.stage)), 0);
    EXPECT_EQ(calls, renderer.drawCalls()) << "both drawn from whole kept pictures";
}

// A screen that changes between two bands is drawn again over the rows drawn before: the
// picture shows it at one moment only, as it is after the change.
TEST_F(ScreenToShowTest, AScreenThatChangedBetweenBandsIsNotShownAtTwoMoments) {
    Screen inBands, atOnce;
    auto picture = BitmapData::onDisplay(480, 800);
    EXPECT_FALSE(renderer.drawScreenToShow(inBands.stage, *picture, 300, 500));
    for (Screen* screen : {&inBands, &atOnce})
        screen->still->x += 40;
    EXPECT_TRUE(renderer.drawScreenToShow(inBands.stage, *picture, 0, 800));
    auto whole = BitmapData::onDisplay(480, 800);
    renderer.drawScreenToShow(atOnce.stage, *whole);
    EXPECT_EQ(differing(shownFrom(picture), shownFrom(whole)), 0);
}

}  // namespace
}  // namespace rt::testing
