/*
 * Checks the display tree without drawing: rotation, child lists, coordinates and bounds, movie
 * clips, and hit tests on vector graphics. Objects are put together by hand, some under a Stage
 * and some with no stage at all. Clips take their frames from a test timeline that builds a child
 * named f1, f2 and so on for the frame entered. They move on by themselves only when the stage
 * they hang under is ticked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "support/TestTimeline.h"

using testing_support::box;

// An exact half turn keeps the sign of its input: 540 gives 180 and -540 gives -180. Large values
// must be reduced by a remainder, not by repeated steps: -1e9 plus 2777778 turns is 80. Infinity
// and NaN have no angle and become 0.
TEST(DisplayObject, RotationStaysWithinHalfATurn) {
    struct Case {
        float in, out;
    } cases[] = {{0, 0},          {90, 90},        {180, 180},      {190, -170},
                 {-190, 170},     {360, 0},        {540, 180},      {-540, -180},
                 {-720, 0},       {725, 5},        {719.5f, -0.5f}, {-1e9f, 80},
                 {16777215, 135}, {30000000, 120}, {INFINITY, 0},   {NAN, 0}};
    for (auto c : cases) {
        rt::Sprite s;
        s.setRotation(c.in);
        EXPECT_NEAR(s.rotation(), c.out, 1e-4) << "rotation " << c.in;
    }
    // Whole turns leave the sign of the zero, as a remainder does.
    rt::Sprite s;
    // EXPECT_NEAR takes -0 and 0 as equal, so the sign is looked at separately.
    s.setRotation(-720);
    EXPECT_TRUE(std::signbit(s.rotation()));
}

TEST(DisplayObjectContainer, ChildOrderAndReparenting) {
    rt::Sprite a, b;
    auto one = box("one", 0, 0, 1, 1), two = box("two", 0, 0, 1, 1),
         three = box("three", 0, 0, 1, 1);
    a.addChild(one);
    a.addChild(two);
    // Inserting at 0 pushes the others up, which makes the order three, one, two.
    a.addChildAt(three, 0);
    EXPECT_EQ(a.getChildIndex(three.get()), 0);
    EXPECT_EQ(a.getChildIndex(two.get()), 2);
    a.setChildIndex(three.get(), 99);  // clamped to the top
    EXPECT_EQ(a.getChildAt(2), three);
    // An object has one parent at a time, so adding it to `b` also takes it out of `a`.
    b.addChild(one);  // moves
    EXPECT_EQ(a.numChildren(), 2);
    EXPECT_EQ(one->parent(), &b);
    EXPECT_EQ(a.getChildByName("two"), two);
    EXPECT_EQ(a.getChildByName("one"), nullptr);
    // An index out of range and an object that is not a child both give null and leave the list
    // alone.
    EXPECT_EQ(a.removeChildAt(7), nullptr);
    EXPECT_EQ(a.removeChild(one.get()), nullptr);
    EXPECT_TRUE(a.contains(&a));
    EXPECT_TRUE(a.contains(two.get()));
    EXPECT_FALSE(a.contains(one.get()));
}

// The second addChild has to be refused without any change. A cycle would make walks through the
// tree endless, and the two shared pointers would keep each other alive.
TEST(DisplayObjectContainer, NeverHoldsItsOwnAncestor) {
    auto outer = std::make_shared<rt::Sprite>(), inner = std::make_shared<rt::Sprite>();
    outer->addChild(inner);
    inner->addChild(outer);
    EXPECT_EQ(inner->numChildren(), 0);
    EXPECT_EQ(outer->parent(), nullptr);
}

TEST(DisplayObject, LocalGlobalAndBounds) {
    rt::Stage stage;
    auto outer = box("outer", 100, 50, 100, 50);
    outer->scaleX = 2;
    auto inner = box("inner", 10, 0, 100, 50);
    inner->setRotation(90);
    outer->addChild(inner);
    stage.addChild(outer);

    // Worked from the inside out: the quarter turn takes (10, 0) to (0, 10), inner's position
    // makes it (10, 10), outer's scale (20, 10), and outer's position (120, 60).
    rt::Point g = inner->localToGlobal({10, 0});  // 10 along the rotated x axis goes down
    EXPECT_NEAR(g.x, 100 + 2 * 10, 1e-4);
    EXPECT_NEAR(g.y, 50 + 10, 1e-4);
    rt::Point back = inner->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);

    // Size is measured in the parent's space, so outer's scale of 2 does not count here.
    EXPECT_NEAR(inner->width(), 50, 1e-4);  // turned a quarter: width and height swap
    EXPECT_NEAR(inner->height(), 100, 1e-4);
    // With null the bounds are in stage space. The turned box spans x from -40 to 10 inside outer,
    // which is 20 to 120 on the stage, so this time the scale does count.
    rt::Rect onStage = inner->getBounds(nullptr);
    EXPECT_NEAR(onStage.x, 100 + 2 * (10 - 50), 1e-3);
    EXPECT_NEAR(onStage.width, 100, 1e-3);
    auto plain = box("plain", 0, 0, 100, 50);
    // Setting a width works through the scale: 25 over a natural width of 100 gives 0.25.
    plain->setWidth(25);
    EXPECT_NEAR(plain->width(), 25, 1e-3);
    EXPECT_NEAR(plain->scaleX, 0.25, 1e-5);
}

TEST(MovieClip, FramesLabelsAndFreshChildren) {
    auto timeline = std::make_shared<testing_support::TestTimeline>(
        std::vector<std::string>{"fr_a", "", "fr_c", "blank"});
    auto clip = std::make_shared<rt::MovieClip>(timeline);
    EXPECT_EQ(clip->totalFrames(), 4);
    EXPECT_EQ(clip->currentFrame(), 1);
    ASSERT_NE(clip->getChildByName("f1"), nullptr);

    auto codeChild = box("mine", 0, 0, 1, 1);
    clip->addChild(codeChild);
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("f1"), nullptr);
    EXPECT_NE(clip->getChildByName("f2"), nullptr);
    EXPECT_EQ(clip->getChildByName("mine"), codeChild);  // code-added children stay
    EXPECT_EQ(clip->currentLabel(), "fr_a");             // nearest label before
    EXPECT_EQ(clip->currentFrameLabel(), "");

    EXPECT_TRUE(clip->gotoAndStop("fr_c"));
    // Held until the comparison below, so the new child cannot be given the same address by
    // chance.
    auto first = clip->getChildByName("f3");
    clip->gotoAndStop(2);
    clip->gotoAndStop("fr_c");
    EXPECT_NE(clip->getChildByName("f3"), first);  // entering again builds anew
    // An unknown label returns false and leaves the clip where it was, whereas frame numbers out
    // of range are clamped to 1 and 4.
    EXPECT_FALSE(clip->gotoAndStop("nothing"));
    EXPECT_EQ(clip->currentFrame(), 3);
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 4);
    clip->gotoAndStop(-3);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(clip->frameOfLabel("blank"), 4);
}

TEST(MovieClip, PlaysLoopsAndStopsWhereTold) {
    rt::Stage stage;
    auto looping = std::make_shared<rt::MovieClip>(std::make_shared<testing_support::TestTimeline>(
        std::vector<std::string>(3), std::vector<int>{}, true));
    auto stopping = std::make_shared<rt::MovieClip>(std::make_shared<testing_support::TestTimeline>(
        std::vector<std::string>(4), std::vector<int>{3}));
    stage.addChild(looping);
    stage.addChild(stopping);
    // Starting from 2, four ticks would be enough to reach frame 4, so ending on 3 shows that the
    // timeline's stop took hold.
    stopping->gotoAndPlay(2);
    std::vector<int> seen;
    for (int i = 0; i < 4; ++i) {
        stage.tickFrame();
        seen.push_back(looping->currentFrame());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1}));  // frame 1 shows for its first tick
    EXPECT_EQ(stopping->currentFrame(), 3);
    EXPECT_FALSE(stopping->isPlaying());
}

// A playing clip that comes into a holder the ticks have walked and found without one, deep
// down or moved in from another holder, plays from the next tick on; one taken out stops.
TEST(MovieClip, ClipsPlayWhereverTheyComeInAfterTheTicksFoundNone) {
    rt::Stage stage;
    auto outer = std::make_shared<rt::Sprite>();
    auto inner = std::make_shared<rt::Sprite>();
    auto aside = std::make_shared<rt::Sprite>();
    outer->addChild(inner);
    stage.addChild(outer);
    stage.addChild(aside);
    auto plain = std::make_shared<rt::MovieClip>();
    inner->addChild(plain);
    // These ticks pass over a tree with no playing clip, `plain` having no timeline. If the stage
    // remembers such branches to skip them, adding a clip must undo that all the way up.
    stage.tickFrame();
    stage.tickFrame();
    auto playing = [] {
        return std::make_shared<rt::MovieClip>(std::make_shared<testing_support::TestTimeline>(
            std::vector<std::string>(3), std::vector<int>{}, true));
    };
    auto deep = playing();
    plain->addChild(deep);
    auto moved = playing();
    aside->addChild(moved);
    stage.tickFrame();
    stage.tickFrame();
    // The clip has shown frames 1 and 2 under `aside`. Changing the holder must not restart it, so
    // the next tick brings frame 3.
    inner->addChild(moved);
    stage.tickFrame();
    EXPECT_EQ(deep->currentFrame(), 3);
    EXPECT_EQ(moved->currentFrame(), 3);
    // Off the stage, `deep` keeps frame 3, while `moved` loops from 3 back to 1 on the same tick.
    plain->removeChild(deep.get());
    stage.tickFrame();
    EXPECT_EQ(deep->currentFrame(), 3);
    EXPECT_EQ(moved->currentFrame(), 1);
}

// (33, 33) is about 24 from the circle's centre, beyond the radius of 20. The line is 8 thick, so
// it reaches 4 to either side: 3.9 hits and 4.5 misses. With the round cap the bounds end at 200 +
// 4.
TEST(Graphics, HitsFillsAndStrokesByGeometry) {
    rt::Graphics g;
    g.beginFill(0xFF0000);
    g.drawCircle(50, 50, 20);
    g.endFill();
    g.lineStyle(8, 0xFFFF19);
    g.moveTo(100, 0);
    g.lineTo(200, 0);
    EXPECT_TRUE(g.hitTest({50, 50}));
    EXPECT_FALSE(g.hitTest({33, 33}));  // inside the box, outside the circle
    EXPECT_TRUE(g.hitTest({150, 3.9f}));
    EXPECT_FALSE(g.hitTest({150, 4.5f}));
    EXPECT_TRUE(g.hitTest({202, 0}));  // round cap
    rt::Rect b = g.bounds();
    EXPECT_NEAR(b.x, 30, 0.1);
    EXPECT_NEAR(b.right(), 204, 0.1);
    rt::Graphics copy;
    copy.copyFrom(g);
    EXPECT_TRUE(copy.hitTest({50, 50}));
    g.clear();
    EXPECT_TRUE(g.isEmpty());
    EXPECT_FALSE(g.hitTest({50, 50}));
}
