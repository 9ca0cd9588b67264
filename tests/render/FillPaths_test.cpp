// The fitted fill path (the least program per batch, blurred pictures kept while nothing in
// them changes) draws what the general path draws.
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/display/Image.h"
#include "runtime/render/KeptPictures.h"
#include "support/AllocationWatch.h"
#include "tests/render/RenderFixture.h"
#include "tests/render/SceneBuilders.h"
#include "tests/render/TestScene.h"

namespace rt::testing {
namespace {

using FillPath = Renderer::FillPath;
constexpr int kSettled = render::KeptPictures::kSettledDrawings;

// The pixels of `got` that differ from `want` by more than `tolerance` in any channel.
int pixelsOff(const Frame& got, const Frame& want, int tolerance = 2) {
    int off = 0;
    for (std::size_t p = 0; p + 3 < got.pixels.size(); p += 4)
        for (std::size_t c = p; c < p + 4; ++c)
            if (std::abs(int(got.pixels[c]) - int(want.pixels[c])) > tolerance) {
                ++off;
                break;
            }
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

// Art whose texels lie one on each pixel looks the same on both paths (the fitted one may take
// the nearest texel there), as does art between pixels, scaled or turned, which stays smoothed.
TEST_F(FillPathTest, ArtOnWholePixelsLooksTheSameOnBothPaths) {
    const auto page = makeTestAtlasPage();
    Stage stage;
    struct Placement {
        float x, y, scale, rotation;
    };
    for (Placement p : {Placement{100, 100, 1, 0},
                        {240.5f, 100.25f, 1, 0},
                        {360, 120, 1.5f, 0},
                        {100, 300, 1, 90},
                        {300, 320, 2, 0}}) {
        float below = 0;
        for (const auto& region : {ballRegion(page), leafRegion(page)}) {
            auto art = std::make_shared<Image>(region);
            art->x = p.x;
            art->y = p.y + below;
            below += 70 * p.scale;
            art->scaleX = art->scaleY = p.scale;
            art->setRotation(p.rotation);
            stage.addChild(art);
        }
    }
    const Frame general = draw(stage, FillPath::General);
    EXPECT_EQ(pixelsOff(draw(stage, FillPath::Fitted), general, 0), 0);
}

// An object whose opaque background covers the whole display, as a screen's backdrop does,
// hides everything drawn before it: that is not drawn at all, nor is the display cleared. One
// that leaves any of the display uncovered, or lets what lies under it show through, hides
// nothing: nothing of the frame before shows there.
TEST_F(FillPathTest, WhatAnOpaqueBackdropCoversIsNotDrawn) {
    struct Backdrop {
        const char* name;
        bool hides;
        std::function<void(Stage&, Sprite&)> apply;
    };
    const Backdrop backdrops[] = {
        {"CoveringAll", true, [](Stage&, Sprite&) {}},
        {"HalfSeeThrough", false, [](Stage&, Sprite& b) { b.alpha = 0.5f; }},
        {"MovedAside", false, [](Stage&, Sprite& b) { b.x = 12; }},
        {"Turned", false, [](Stage&, Sprite& b) { b.setRotation(3); }},
        {"Masked", false,
         [](Stage& stage, Sprite& b) {
             auto mask = circleShape(240, 400, 150);
             stage.addChild(mask);
             b.setMask(mask);
         }},
    };
    for (const Backdrop& way : backdrops) {
        SCOPED_TRACE(way.name);
        auto drawWith = [&](bool under, int& drawCalls) {
            Stage stage;
            if (under) {
                stage.addChild(rectShape(0, 0, 480, 800, 0xDD2222));
                // Blurred, so that drawing it takes draw calls of its own.
                auto blurred = rectShape(200, 300, 40, 40, 0x22DD22);
                blurred->filters = {BlurFilter{8, 8}};
                stage.addChild(blurred);
            }
            auto backdrop = std::make_shared<Sprite>();
            backdrop->opaqueBackground = 0x3366CC;
            backdrop->addChild(rectShape(0, 0, 480, 800, 0x3366CC));
            backdrop->addChild(rectShape(100, 200, 80, 80, 0xFFFFFF));
            stage.addChild(backdrop);
            way.apply(stage, *backdrop);
            // A frame of another colour before, which must not show anywhere.
            Stage before;
            before.addChild(rectShape(0, 0, 480, 800, 0x22EE22));
            draw(before, FillPath::Fitted);
            const Frame frame = draw(stage, FillPath::Fitted);
            drawCalls = renderer.drawCalls();
            EXPECT_EQ(pixelsOff(frame, draw(stage, FillPath::General)), 0);
            return frame;
        };
        int callsWith = 0, callsWithout = 0;
        const Frame with = drawWith(true, callsWith);
        const Frame without = drawWith(false, callsWithout);
        if (way.hides) {
            EXPECT_EQ(pixelsOff(with, without, 0), 0);
            EXPECT_EQ(callsWith, callsWithout) << "what lies under is not drawn";
        } else {
            EXPECT_GT(pixelsOff(with, without), 0) << "what lies under shows";
        }
    }
}

// A group of a bar, a child in a holder and a band over both; what is kept of it from frame to
// frame, and how.
struct KeptGroup {
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> holder = std::make_shared<Sprite>();
    std::shared_ptr<Shape> child = rectShape(200, 350, 80, 100, 0xDD2222);

    explicit KeptGroup(Stage& stage) {
        group->addChild(rectShape(120, 420, 240, 30, 0x222222));
        holder->x = 6;
        holder->colorTransform = ColorTransform::tint(0x2222DD, 0.3f);
        holder->addChild(child);
        group->addChild(holder);
        group->addChild(rectShape(150, 380, 180, 20, 0x22AA22, 0.6f));
        stage.addChild(group);
    }
};

struct KeptWay {
    const char* name;
    std::function<void(Stage& stage, KeptGroup& kept)> apply;
};

const KeptWay kKeptWays[] = {
    {"Blurred",
     [](auto&, KeptGroup& k) {
         k.group->filters = {BlurFilter{12, 8}};
     }},
    {"Kept", [](auto&, KeptGroup& k) { k.group->cacheAsBitmap = true; }},
    {"KeptOverAnOpaqueBackground",
     [](auto&, KeptGroup& k) {
         k.group->cacheAsBitmap = true;
         k.group->opaqueBackground = 0xFFEECC;
     }},
    {"KeptAroundALiveChild",
     [](auto&, KeptGroup& k) {
         k.group->cacheAsBitmap = true;
         k.child->changesEveryFrame = true;
     }},
    {"KeptAroundALiveChildInAMaskedHolder",
     [](Stage& stage, KeptGroup& k) {
         k.group->cacheAsBitmap = true;
         k.child->changesEveryFrame = true;
         auto mask = circleShape(240, 400, 45);
         stage.addChild(mask);
         k.holder->setMask(mask);
     }},
};

struct KeptChange {
    const char* name;
    std::function<void(DisplayObjectContainer& group, Shape& child)> apply;
};

const KeptChange kKeptChanges[] = {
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
    {"GroupMovesLessThanAPixel", [](DisplayObjectContainer& group, auto&) { group.x += 0.7f; }},
    {"GroupFadedAndTinted",
     [](DisplayObjectContainer& group, auto&) {
         group.alpha = 0.5f;
         group.colorTransform = ColorTransform::tint(0xFF00FF, 0.5f);
     }},
    {"GroupTinted", [](DisplayObjectContainer& group,
                       auto&) { group.colorTransform = ColorTransform::tint(0x00FFFF, 0.4f); }},
};

// A group kept from frame to frame (blurred, or drawn from a picture of itself) shows each
// change on the frame it is made, as a renderer that never saw it before draws it (one draws
// it straight, the other maybe from its picture);
// and a kept picture looks as the group drawn straight does.
TEST_F(FillPathTest, AKeptPictureShowsEveryChangeAtOnce) {
    for (const KeptWay& way : kKeptWays) {
        for (const KeptChange& change : kKeptChanges) {
            SCOPED_TRACE(std::string(way.name) + ", " + change.name);
            Stage stage;
            KeptGroup kept(stage);
            way.apply(stage, kept);
            for (int frame = 0; frame < kSettled; ++frame)
                draw(stage, FillPath::Fitted);
            const Frame before = draw(stage, FillPath::Fitted);
            change.apply(*kept.group, *kept.child);
            const Frame shown = draw(stage, FillPath::Fitted);
            Renderer fresh(480, 800);
            const Frame drawnAnew = draw(fresh, stage, FillPath::Fitted);
            EXPECT_GT(pixelsOff(drawnAnew, before, 0), 0) << "the change shows";
            EXPECT_EQ(pixelsOff(shown, drawnAnew), 0);
            if (!kept.group->blurX()) {
                Renderer straight(480, 800);
                EXPECT_EQ(pixelsOff(shown, draw(straight, stage, FillPath::General)), 0)
                    << "as drawn straight";
            }
        }
    }
}

// A holder round one shape and nothing else (a confetti piece) is drawn without walking into
// it: it looks as the same holder does with an empty shape beside its own, which the walk
// goes into, on the display and inside a kept picture drawn in parts around a live object.
TEST_F(FillPathTest, AHolderOfOneShapeLooksAsTheWalkIntoItDraws) {
    struct Case {
        const char* name;
        std::function<void(Sprite& holder, Shape& shape)> apply;
        bool shows = true;
    };
    const Case cases[] = {
        {"Tinted",
         [](Sprite& h, auto&) { h.colorTransform = ColorTransform::tint(0x2222DD, 0.6f); }},
        {"FadedTurnedAndScaled",
         [](Sprite& h, auto&) {
             h.alpha = 0.5f;
             h.setRotation(30);
             h.scaleX = 1.4f;
         }},
        {"ShapeMovedAndTranslucent",
         [](auto&, Shape& shape) {
             shape.x = -40;
             shape.graphics.clear();
             shape.graphics.beginFill(0x22AA22, 0.5f);
             shape.graphics.drawCircle(240, 400, 50);
             shape.graphics.endFill();
         }},
        {"ShapeTinted",
         [](auto&, Shape& shape) { shape.colorTransform = ColorTransform::tint(0xFFFF00); }},
        {"ShapeHidden", [](auto&, Shape& shape) { shape.visible = false; }, false},
    };
    auto drawn = [&](const Case& c, bool walked, bool keptInParts, bool withHolder = true) {
        Stage stage;
        auto group = std::make_shared<Sprite>();
        stage.addChild(group);
        group->addChild(rectShape(100, 300, 280, 200, 0x888888));
        auto holder = std::make_shared<Sprite>();
        auto shape = rectShape(200, 350, 80, 100, 0xDD2222);
        holder->addChild(shape);
        if (walked) holder->addChild(std::make_shared<Shape>());
        c.apply(*holder, *shape);
        if (keptInParts) {
            group->cacheAsBitmap = true;
            auto live = rectShape(120, 320, 30, 30, 0x2222DD);
            live->changesEveryFrame = true;
            group->addChild(live);
        }
        if (withHolder) group->addChild(holder);
        Renderer fresh(480, 800);
        for (int frame = 0; frame < kSettled; ++frame)
            draw(fresh, stage, FillPath::Fitted);
        return draw(fresh, stage, FillPath::Fitted);
    };
    for (const Case& c : cases) {
        for (bool keptInParts : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (keptInParts ? ", kept in parts" : ""));
            const Frame shortCut = drawn(c, false, keptInParts);
            EXPECT_EQ(pixelsOff(shortCut, drawn(c, true, keptInParts), 0), 0);
            const Frame without = drawn(c, false, keptInParts, false);
            EXPECT_EQ(pixelsOff(shortCut, without, 0) > 0, c.shows) << "the shape shows";
        }
    }
}

// A still group is drawn into its picture once and shown from it on later frames; around a
// live child, the child moving redraws none of the parts under and over it, nor does another
// live object coming and going after them.
TEST_F(FillPathTest, AKeptPictureIsDrawnOnceAndThenShown) {
    Stage stage;
    KeptGroup kept(stage);
    kept.group->cacheAsBitmap = true;
    for (int frame = 1; frame < kSettled; ++frame)
        draw(stage, FillPath::Fitted);
    draw(stage, FillPath::Fitted);
    EXPECT_EQ(renderer.drawCalls(), 2) << "the group into its picture, then the picture";
    draw(stage, FillPath::Fitted);
    EXPECT_EQ(renderer.drawCalls(), 1);

    kept.child->changesEveryFrame = true;
    for (int frame = 0; frame < kSettled; ++frame)
        draw(stage, FillPath::Fitted);
    for (int frame = 0; frame < 2; ++frame) {
        kept.child->x += 5;
        draw(stage, FillPath::Fitted);
        EXPECT_EQ(renderer.drawCalls(), 3) << "the part under, the child, the part over";
    }
    // A live object coming and going at the end, as a finger's sparkles do.
    auto sparkle = rectShape(100, 100, 20, 20, 0xFFDD00);
    sparkle->changesEveryFrame = true;
    kept.group->addChild(sparkle);
    draw(stage, FillPath::Fitted);
    EXPECT_EQ(renderer.drawCalls(), 4);
    kept.group->removeChild(sparkle.get());
    draw(stage, FillPath::Fitted);
    EXPECT_EQ(renderer.drawCalls(), 3);
}

// Once a screen has been drawn, drawing it again asks for no memory, however much of it moves:
// a shower of small shapes, a kept group around a live child in a masked holder, a blurred
// picture kept from frame to frame.
TEST_F(FillPathTest, AFrameOfAScreenAlreadyDrawnAllocatesNothing) {
    Stage stage;
    KeptGroup kept(stage);
    kept.group->cacheAsBitmap = true;
    kept.child->changesEveryFrame = true;
    auto mask = circleShape(240, 400, 150);
    stage.addChild(mask);
    kept.holder->setMask(mask);
    auto blurred = rectShape(60, 80, 100, 60, 0x2222DD);
    blurred->filters = {BlurFilter{10, 10}};
    stage.addChild(blurred);
    auto shower = std::make_shared<Sprite>();
    std::vector<std::shared_ptr<Shape>> pieces;
    for (int k = 0; k < 200; ++k) {
        pieces.push_back(rectShape(0, 0, 8, 8, 0xFF0000 + 977u * static_cast<unsigned>(k)));
        shower->addChild(pieces.back());
    }
    stage.addChild(shower);
    auto move = [&](int frame) {
        kept.child->x = static_cast<float>(frame % 7);
        for (std::size_t k = 0; k < pieces.size(); ++k) {
            pieces[k]->x = static_cast<float>((k * 37 + frame * 3) % 470);
            pieces[k]->y = static_cast<float>((k * 53 + frame * 5) % 790);
            pieces[k]->setRotation(static_cast<float>(frame * 7 + k));
        }
    };
    int frame = 0;
    for (; frame < kSettled + 2; ++frame) {
        move(frame);
        renderer.render(stage);
    }
    const kvtest::AllocationWatch watch;
    for (; frame < kSettled + 5; ++frame) {
        move(frame);
        renderer.render(stage);
    }
    EXPECT_EQ(watch.count(), 0u);
}

// A group that changes on every frame, as a level's parts do while they fly in, is drawn
// straight and never made into a picture; once it has stayed the same for a few frames, its
// picture is made, and shown from then on.
TEST_F(FillPathTest, AKeptPictureIsMadeOnlyOnceItsGroupSettles) {
    Stage stage;
    KeptGroup kept(stage);
    kept.group->cacheAsBitmap = true;
    for (int frame = 0; frame < 2 * kSettled; ++frame) {
        kept.group->x += 3;
        draw(stage, FillPath::Fitted);
        EXPECT_EQ(renderer.drawCalls(), 1) << "drawn straight on frame " << frame;
    }
    // The last frame above drew it where it now stays.
    std::vector<int> settling(kSettled - 2, 1);
    settling.insert(settling.end(), {2, 1, 1});
    std::vector<int> calls;
    for (std::size_t frame = 0; frame < settling.size(); ++frame) {
        draw(stage, FillPath::Fitted);
        calls.push_back(renderer.drawCalls());
    }
    EXPECT_EQ(calls, settling) << "straight, into its picture and shown, then shown";
}

// A photo holds all of a kept group, drawn from the display's picture where that fits the
// photo's scale and from the group itself where it does not; a kept picture is drawn again at
// the resolution of a new drawable size.
TEST_F(FillPathTest, AKeptPictureFollowsThePhotosScaleAndTheDrawableSize) {
    Stage stage;
    KeptGroup kept(stage);
    kept.group->cacheAsBitmap = true;
    kept.child->changesEveryFrame = true;
    for (int supersample : {1, 4}) {
        SCOPED_TRACE(supersample);
        draw(stage, FillPath::Fitted);
        BitmapData photo(480, 800, false, 0xFFFFFFFF), straight(480, 800, false, 0xFFFFFFFF);
        renderer.drawToBitmap(stage, photo, {}, supersample);
        kept.group->cacheAsBitmap = false;
        renderer.drawToBitmap(stage, straight, {}, supersample);
        kept.group->cacheAsBitmap = true;
        EXPECT_EQ(photo.straightRgba(), straight.straightRgba());
    }

    platform::HeadlessGL& small = gl(240, 400);
    renderer.setDrawableSize(240, 400);
    renderer.render(stage);
    const std::vector<std::uint8_t> resized = small.readPixels();
    Renderer fresh(240, 400);
    fresh.setFillPath(FillPath::General);
    fresh.render(stage);
    EXPECT_EQ(resized, small.readPixels());
    gl();
}

// A picture drawn on the GPU has no pixels to compare: a blur or a kept picture of it must
// follow each new drawing into it, as the general path, which keeps nothing, shows it.
TEST_F(FillPathTest, AKeptPictureShowsABitmapOnTheDisplayDrawnAgain) {
    for (bool blurred : {true, false}) {
        SCOPED_TRACE(blurred ? "blurred" : "kept");
        Stage stage;
        auto picture = BitmapData::onDisplay(480, 800);
        renderer.drawToBitmap(*rectShape(100, 200, 120, 160, 0xDD2222), *picture);
        auto group = std::make_shared<Sprite>();
        group->addChild(std::make_shared<Bitmap>(picture));
        if (blurred)
            group->filters = {BlurFilter{12, 8}};
        else
            group->cacheAsBitmap = true;
        stage.addChild(group);
        draw(stage, FillPath::Fitted);
        const Frame before = draw(stage, FillPath::Fitted);
        renderer.drawToBitmap(*rectShape(260, 420, 100, 100, 0x1919FF), *picture);
        const Frame kept = draw(stage, FillPath::Fitted);
        const Frame general = draw(stage, FillPath::General);
        EXPECT_GT(pixelsOff(general, before, 0), 0) << "the new drawing shows";
        EXPECT_EQ(pixelsOff(kept, general, 0), 0);
    }
}

}  // namespace
}  // namespace rt::testing
