#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/tween/Juggler.h"

using rt::Ease;
using rt::TweenProp;

namespace {

std::shared_ptr<rt::Sprite> sprite() {
    return std::make_shared<rt::Sprite>();
}

}  // namespace

TEST(Juggler, TweensSeveralPropertiesAlongTheirEase) {
    rt::Juggler juggler;
    auto s = sprite();
    s->y = 10;
    juggler.to(s, 1, {{TweenProp::X, 100}, {TweenProp::Y, 30}, {TweenProp::ScaleX, 2}},
               {.ease = Ease::Linear});
    juggler.advance(0.25);
    EXPECT_FLOAT_EQ(s->x, 25);
    EXPECT_FLOAT_EQ(s->y, 15);
    EXPECT_FLOAT_EQ(s->scaleX, 1.25f);
    juggler.advance(0.5);
    EXPECT_FLOAT_EQ(s->x, 75);
    juggler.advance(0.5);  // past the end: exactly the end values
    EXPECT_EQ(s->x, 100);
    EXPECT_EQ(s->y, 30);
    EXPECT_EQ(s->scaleX, 2);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(Juggler, WithoutANamedEaseItEasesQuadOut) {
    rt::Juggler juggler;
    auto s = sprite();
    juggler.to(s, 2, {{TweenProp::X, 100}});
    juggler.advance(1);
    EXPECT_FLOAT_EQ(s->x, 75);
}

TEST(Juggler, RotationRunsToItsTargetThroughTheKeptRange) {
    rt::Juggler juggler;
    auto s = sprite();
    s->setRotation(170);
    // From the held 170 to -(-700): the tween runs over the raw numbers, the object keeps
    // each value within -180..180.
    juggler.to(s, 1, {{TweenProp::Rotation, 700}}, {.ease = Ease::Linear});
    juggler.advance(0.5);
    EXPECT_NEAR(s->rotation(), 75, 1e-3);  // 435 kept as 75
    juggler.advance(0.5);
    EXPECT_NEAR(s->rotation(), -20, 1e-3);  // 700 kept as -20
}

TEST(Juggler, BlurAmountsTween) {
    rt::Juggler juggler;
    auto s = sprite();
    s->filters = {rt::BlurFilter{20, 12}};
    juggler.to(s, 0.5, {{TweenProp::BlurX, 0}, {TweenProp::BlurY, 0}, {TweenProp::X, 38}},
               {.ease = Ease::QuintOut});
    juggler.advance(0.25);
    EXPECT_GT(s->blurX(), 0);
    EXPECT_LT(s->blurX(), 20);
    juggler.advance(0.25);
    EXPECT_EQ(s->blurX(), 0);
    EXPECT_EQ(s->blurY(), 0);

    // A title piece sharpening with an elastic ease: the position swings, the blur stays >= 0.
    s->filters = {rt::BlurFilter{0, 12}};
    juggler.to(s, 0.5, {{TweenProp::Y, 36.4}, {TweenProp::BlurY, 0}}, {.ease = Ease::ElasticOut});
    bool swungPast = false;
    for (int frame = 0; frame < 20; ++frame) {
        juggler.advance(0.025);
        swungPast = swungPast || s->y > 36.4f;
        EXPECT_GE(s->blurY(), 0) << frame;
    }
    EXPECT_TRUE(swungPast);
}

TEST(Juggler, ADelayWaitsAndTheStartIsReadWhenItEnds) {
    rt::Juggler juggler;
    auto s = sprite();
    juggler.to(s, 1, {{TweenProp::X, 100}}, {.ease = Ease::Linear, .delay = 0.5});
    juggler.advance(0.4);
    EXPECT_EQ(s->x, 0);
    s->x = 50;             // moved while the tween still waits
    juggler.advance(0.2);  // 0.1 s into the tween
    EXPECT_FLOAT_EQ(s->x, 55);
}

TEST(Juggler, CompletionStepsRunOnceAndChainTheNextTween) {
    rt::Juggler juggler;
    auto s = sprite();
    std::vector<std::string> log;
    juggler.to(s, 0.5, {{TweenProp::X, 10}}, {.onComplete = [&] {
                   log.push_back("x");
                   juggler.to(s, 1, {{TweenProp::Y, 100}},
                              {.ease = Ease::Linear, .onComplete = [&] { log.push_back("y"); }});
               }});
    juggler.to(s, 0.2, {{TweenProp::ScaleY, 3}}, {.onComplete = [&] { log.push_back("scale"); }});
    juggler.advance(0.6);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "scale"}));  // in the order they were made
    EXPECT_EQ(s->y, 0);  // the chained tween starts with the next frame
    juggler.advance(0.5);
    EXPECT_FLOAT_EQ(s->y, 50);
    juggler.advance(10);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "scale", "y"}));
}

TEST(Juggler, KillTweensOfStopsThatObjectWhereItIs) {
    rt::Juggler juggler;
    auto a = sprite(), b = sprite();
    bool aDone = false, bDone = false;
    juggler.to(a, 1, {{TweenProp::X, 100}},
               {.ease = Ease::Linear, .onComplete = [&] { aDone = true; }});
    juggler.to(a, 1, {{TweenProp::Y, 100}}, {.delay = 2});  // waiting tweens go too
    juggler.to(b, 1, {{TweenProp::X, 100}}, {.onComplete = [&] { bDone = true; }});
    juggler.advance(0.5);
    juggler.killTweensOf(*a);
    juggler.advance(5);
    EXPECT_FLOAT_EQ(a->x, 50);
    EXPECT_EQ(a->y, 0);
    EXPECT_FALSE(aDone);
    EXPECT_TRUE(bDone);
    EXPECT_EQ(b->x, 100);
}

TEST(Juggler, PauseHoldsEveryTweenAndCallUntilResumed) {
    rt::Juggler juggler;
    auto s = sprite();
    int calls = 0;
    juggler.to(s, 1, {{TweenProp::X, 100}}, {.ease = Ease::Linear});
    juggler.delayedCall(0.5, [&] { ++calls; });
    juggler.advance(0.25);
    juggler.pauseAll();
    EXPECT_TRUE(juggler.paused());
    juggler.advance(10);
    EXPECT_FLOAT_EQ(s->x, 25);
    EXPECT_EQ(calls, 0);
    juggler.resumeAll();
    juggler.advance(0.25);
    EXPECT_FLOAT_EQ(s->x, 50);
    EXPECT_EQ(calls, 1);
}

TEST(Juggler, CompleteAllEndsEverythingAndLetsNewTweensRun) {
    rt::Juggler juggler;
    auto s = sprite(), t = sprite();
    std::vector<std::string> log;
    juggler.to(s, 1, {{TweenProp::X, 100}}, {.onComplete = [&] {
                   log.push_back("slide");
                   // made by a completion step during completeAll: stays and runs normally
                   juggler.to(s, 1, {{TweenProp::Y, 40}},
                              {.ease = Ease::Linear, .onComplete = [&] { log.push_back("y"); }});
               }});
    juggler.to(t, 1, {{TweenProp::AutoAlpha, 0}}, {.delay = 3});  // still waiting
    juggler.delayedCall(5, [&] { log.push_back("call"); });
    juggler.advance(0.1);

    juggler.completeAll();
    EXPECT_EQ(s->x, 100);
    EXPECT_EQ(t->alpha, 0);
    EXPECT_FALSE(t->visible);
    EXPECT_EQ(log, (std::vector<std::string>{"slide", "call"}));
    EXPECT_EQ(s->y, 0);
    EXPECT_EQ(juggler.size(), 1u);

    juggler.advance(0.5);
    EXPECT_FLOAT_EQ(s->y, 20);
    juggler.advance(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"slide", "call", "y"}));
}

TEST(Juggler, KillAllDropsTweensAndCallsWithoutRunningThem) {
    rt::Juggler juggler;
    auto s = sprite();
    bool ran = false;
    juggler.to(s, 1, {{TweenProp::X, 100}},
               {.ease = Ease::Linear, .onComplete = [&] { ran = true; }});
    juggler.delayedCall(0.6, [&] { ran = true; });
    juggler.advance(0.5);
    juggler.killAll();
    juggler.advance(1);
    EXPECT_FLOAT_EQ(s->x, 50);
    EXPECT_FALSE(ran);
    EXPECT_EQ(juggler.size(), 0u);
}

TEST(Juggler, AutoAlphaShowsAsItStartsAndHidesAtZero) {
    rt::Juggler juggler;
    auto in = sprite(), out = sprite(), plain = sprite();
    in->alpha = 0;
    in->visible = false;
    juggler.to(in, 0.3, {{TweenProp::AutoAlpha, 1}}, {.delay = 0.2});
    juggler.to(out, 1, {{TweenProp::AutoAlpha, 0}});
    juggler.to(plain, 1, {{TweenProp::Alpha, 0}});

    juggler.advance(0.1);
    EXPECT_FALSE(in->visible);  // still waiting for its delay
    juggler.advance(0.1);
    EXPECT_TRUE(in->visible);  // starts, and shows at once
    EXPECT_TRUE(out->visible);
    juggler.advance(1);
    EXPECT_EQ(in->alpha, 1);
    EXPECT_EQ(out->alpha, 0);
    EXPECT_FALSE(out->visible);
    EXPECT_EQ(plain->alpha, 0);
    EXPECT_TRUE(plain->visible);  // plain alpha never hides
}

TEST(Juggler, ATweenWhoseTargetIsGoneEndsSilently) {
    rt::Juggler juggler;
    auto s = sprite();
    bool done = false;
    juggler.to(s, 1, {{TweenProp::X, 100}}, {.onComplete = [&] { done = true; }});
    juggler.advance(0.5);
    s.reset();
    juggler.advance(1);
    EXPECT_FALSE(done);
    EXPECT_EQ(juggler.size(), 0u);

    auto other = sprite();
    juggler.to(other, 1, {{TweenProp::X, 100}}, {.onComplete = [&] { done = true; }});
    other.reset();
    juggler.completeAll();
    EXPECT_FALSE(done);

    // Gone while waiting for its delay: it never starts on the object that was, and its step is
    // let go once the delay is over.
    auto waiting = sprite();
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    juggler.to(waiting, 1, {{TweenProp::X, 100}},
               {.delay = 0.5, .onComplete = [&done, held] { done = true; }});
    held.reset();
    waiting.reset();
    EXPECT_EQ(juggler.size(), 0u);
    juggler.advance(0.4);
    juggler.advance(0.2);
    EXPECT_TRUE(watch.expired());
    juggler.advance(1);
    EXPECT_FALSE(done);
}

TEST(Juggler, DelayedCallsRunOnTimeUnlessTheirOwnerIsGone) {
    rt::Juggler juggler;
    auto owner = sprite();
    std::vector<std::string> log;
    juggler.delayedCall(0.5, [&] { log.push_back("free"); });
    juggler.delayedCall(0.5, owner, [&] { log.push_back("owned"); });
    auto gone = sprite();
    juggler.delayedCall(0.5, gone, [&] { log.push_back("gone"); });
    gone.reset();
    juggler.advance(0.4);
    EXPECT_TRUE(log.empty());
    juggler.advance(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"free", "owned"}));
}

// Frames of 1/30 s do not add up exactly in binary: fifteen of them fall a hair short of 0.5.
// Tweens and delays still end on the frame that reaches their time, never one frame late.
TEST(Juggler, FramesOfAThirtiethEndTweensAndDelaysOnTheirOwnFrame) {
    struct Case {
        double seconds;
        double delay;
        int frames;
    };
    for (const Case& c : {Case{0.5, 0, 15}, Case{0.8, 0, 24}, Case{0.7, 0, 21}, Case{1, 0, 30},
                          Case{0.3, 0.5, 24}, Case{0, 1.0 / 3, 10}}) {
        rt::Juggler juggler;
        auto s = sprite();
        int endedOn = 0;
        int frame = 0;
        juggler.to(
            s, c.seconds, {{TweenProp::X, 100}},
            {.ease = Ease::Linear, .delay = c.delay, .onComplete = [&] { endedOn = frame; }});
        int calledOn = 0;
        juggler.delayedCall(c.delay + c.seconds, [&] { calledOn = frame; });
        for (frame = 1; frame <= c.frames + 5 && juggler.size() > 0; ++frame) {
            juggler.advance(1.0 / 30);
            if (frame == c.frames - 1) {
                EXPECT_LT(s->x, 100) << c.seconds << " s";
            }
        }
        EXPECT_EQ(endedOn, c.frames) << c.seconds << " s after " << c.delay << " s";
        EXPECT_EQ(calledOn, c.frames) << c.seconds + c.delay << " s";
        EXPECT_EQ(s->x, 100);
    }
}

TEST(Juggler, ANewTweenTakesOverTheSharedProperties) {
    rt::Juggler juggler;
    auto s = sprite();
    bool firstDone = false, soleDone = false;
    juggler.to(s, 1, {{TweenProp::X, 100}, {TweenProp::Y, 100}},
               {.ease = Ease::Linear, .onComplete = [&] { firstDone = true; }});
    juggler.to(s, 1, {{TweenProp::ScaleX, 3}},
               {.ease = Ease::Linear, .onComplete = [&] { soleDone = true; }});
    bool timerDone = false;  // a tween of no property shares nothing and is never taken over
    juggler.to(s, 0.9, {}, {.onComplete = [&] { timerDone = true; }});
    juggler.advance(0.5);
    // Starts after its delay, then owns x and scaleX: the first tween keeps y only, and the
    // scale tween, left with nothing, ends without its step.
    juggler.to(s, 1, {{TweenProp::X, -100}, {TweenProp::ScaleX, 1}},
               {.ease = Ease::Linear, .delay = 0.25});
    juggler.advance(0.25);
    EXPECT_FLOAT_EQ(s->x, 75);  // the delay leaves the first tween alone
    juggler.advance(0.25);
    EXPECT_FLOAT_EQ(s->y, 100);
    EXPECT_TRUE(firstDone);
    EXPECT_FALSE(soleDone);
    EXPECT_TRUE(timerDone);
    EXPECT_FLOAT_EQ(s->x, 75 - 175 * 0.25f);
    juggler.advance(1);
    EXPECT_EQ(s->x, -100);
    EXPECT_EQ(s->scaleX, 1);
}

TEST(Juggler, CompletionStepsMayKillAndAddTweensSafely) {
    rt::Juggler juggler;
    auto a = sprite(), b = sprite(), c = sprite();
    bool bDone = false;
    juggler.to(a, 0.5, {{TweenProp::X, 10}}, {.onComplete = [&] {
                   juggler.killTweensOf(*b);  // b would end in this same frame
                   for (int i = 0; i < 100; ++i)
                       juggler.to(c, 1, {{TweenProp::Y, double(i)}});
                   juggler.killTweensOf(*a);
               }});
    juggler.to(b, 0.5, {{TweenProp::X, 10}}, {.onComplete = [&] { bDone = true; }});
    juggler.advance(1);
    EXPECT_FALSE(bDone);
    EXPECT_EQ(juggler.size(), 100u);
    juggler.advance(0.5);
    EXPECT_EQ(juggler.size(), 1u);  // the last of the 100 took y over from the others
    juggler.advance(1);
    EXPECT_EQ(c->y, 99);
}

TEST(Juggler, AThrowIsATweenThatStopsWhenKilled) {
    rt::Juggler juggler;
    auto strip = sprite();
    strip->x = -300;
    bool done = false;
    const rt::ThrowVars vars{.velocity = -800,
                             .min = -1000,
                             .max = 0,
                             .resistance = 300,
                             .minDuration = 0.01,
                             .maxDuration = 10,
                             .overshootTolerance = 0.01};
    juggler.throwProp(strip, TweenProp::X, vars, [&] { done = true; });
    juggler.advance(0.01);
    // It leaves at about the release velocity (GreenSock's 5 % checkpoint makes it a bit more).
    const float speed = (strip->x + 300) / 0.01f;
    EXPECT_LT(speed, -800 * 0.95f);
    EXPECT_GT(speed, -800 * 1.2f);
    juggler.advance(0.5);
    const float held = strip->x;
    juggler.killTweensOf(*strip);
    juggler.advance(5);
    EXPECT_EQ(strip->x, held);
    EXPECT_FALSE(done);

    juggler.throwProp(strip, TweenProp::X, vars, [&] { done = true; });
    juggler.advance(20);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(strip->x, float(rt::planThrow(held, vars).end));
    EXPECT_GE(strip->x, -1000);
    EXPECT_LE(strip->x, 0);
}

TEST(Juggler, ACompletionStepMayCompleteEverythingElse) {
    // As a pad that has slid in brings every other tween to its end.
    rt::Juggler juggler;
    auto pad = sprite(), strip = sprite();
    int stripSteps = 0;
    juggler.to(pad, 0.5, {{TweenProp::Y, 500}}, {.onComplete = [&] { juggler.completeAll(); }});
    juggler.to(strip, 2, {{TweenProp::Y, 900}}, {.onComplete = [&] { ++stripSteps; }});
    juggler.advance(0.5);
    EXPECT_EQ(strip->y, 900);
    EXPECT_EQ(stripSteps, 1);
    juggler.completeAll();
    juggler.advance(5);
    EXPECT_EQ(stripSteps, 1);
    EXPECT_EQ(juggler.size(), 0u);
}

namespace {

// Among many running tweens (a shower in the air), ended and killed tweens are left in the
// list for a while, but a killed tween's completion step and whatever it holds go at once,
// and the tweens still running, made before and after, are unharmed.
TEST(Juggler, AKilledStepIsLetGoAtOnceAmongManyRunningTweens) {
    rt::Juggler juggler;
    std::vector<std::shared_ptr<rt::Sprite>> pieces;
    for (int i = 0; i < 100; ++i) {
        pieces.push_back(sprite());
        juggler.to(pieces.back(), 1 + i * 0.01, {{TweenProp::Y, 100}}, {.ease = Ease::Linear});
    }
    auto killed = sprite();
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    juggler.to(killed, 5, {{TweenProp::X, 100}}, {.ease = Ease::Linear, .onComplete = [held] {}});
    held.reset();
    juggler.advance(0.5);
    juggler.killTweensOf(*killed);
    EXPECT_TRUE(watch.expired());
    juggler.advance(0.52);  // the first few land
    auto late = sprite();
    juggler.to(late, 1, {{TweenProp::X, 10}}, {.ease = Ease::Linear});
    EXPECT_EQ(juggler.size(), 100u - 3u + 1u);
    juggler.advance(0.5);
    EXPECT_FLOAT_EQ(late->x, 5);
    EXPECT_FLOAT_EQ(pieces[99]->y, 1.52f / 1.99f * 100);
    EXPECT_FLOAT_EQ(killed->x, 10);
}

// Owned by a completion step; when it goes it kills and adds tweens, as a screen clearing its
// pieces would.
struct CallsBackWhenGone {
    rt::Juggler& juggler;
    std::shared_ptr<rt::Sprite> other;
    ~CallsBackWhenGone() {
        juggler.killTweensOf(*other);
        for (int i = 0; i < 8; ++i)
            juggler.to(other, 1, {{TweenProp::X, double(i)}});
    }
};

std::function<void()> stepOwning(rt::Juggler& juggler, std::shared_ptr<rt::Sprite> other) {
    return [keep = std::make_shared<CallsBackWhenGone>(juggler, std::move(other))] {};
}

}  // namespace

// Run under the address sanitizer, these catch a vector that moves under a walk.
TEST(Juggler, StepsOwningObjectsThatCallBackAreLetGoSafely) {
    auto s = sprite(), other = sprite();
    {
        rt::Juggler juggler;
        juggler.to(s, 1, {{TweenProp::X, 100}}, {.onComplete = stepOwning(juggler, other)});
        juggler.to(s, 2, {{TweenProp::Y, 100}}, {.onComplete = stepOwning(juggler, other)});
        juggler.killTweensOf(*s);  // let go of while compacting
        EXPECT_EQ(juggler.size(), 8u);

        juggler.to(s, 0.5, {{TweenProp::X, 100}}, {.onComplete = stepOwning(juggler, other)});
        juggler.advance(1);  // let go of right after it ran, in the middle of the frame
        EXPECT_EQ(s->x, 100);
        EXPECT_EQ(juggler.size(), 8u);  // the eight new ones replaced the eight before
        juggler.advance(1);
        EXPECT_EQ(other->x, 7);

        juggler.to(s, 1, {{TweenProp::X, 0}}, {.onComplete = stepOwning(juggler, other)});
    }  // and let go of as the juggler itself goes
    EXPECT_EQ(s->x, 100);
}

// What the window's loop asks before it skips looking at a frame: only a tween past its delay
// moves anything; a delayed call, a tween still waiting, a paused juggler or a gone target
// move nothing.
TEST(Juggler, MovingOnlyWhileATweenIsUnderWay) {
    rt::Juggler juggler;
    auto s = sprite();
    juggler.delayedCall(1, [] {});
    juggler.to(s, 1, {{TweenProp::X, 100}}, {.delay = 0.5});
    juggler.advance(0.25);
    EXPECT_FALSE(juggler.moving()) << "a call and a tween both waiting";
    juggler.advance(0.5);
    EXPECT_TRUE(juggler.moving());
    juggler.pauseAll();
    EXPECT_FALSE(juggler.moving()) << "paused";
    juggler.resumeAll();
    juggler.advance(1);
    EXPECT_FALSE(juggler.moving()) << "the tween has ended";

    auto gone = sprite();
    juggler.to(gone, 1, {{TweenProp::X, 100}});
    juggler.advance(0.1);
    EXPECT_TRUE(juggler.moving());
    gone.reset();
    EXPECT_FALSE(juggler.moving()) << "its target is gone";
}
