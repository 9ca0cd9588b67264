/*
 * Checks how events reach listeners: pointer input, hit testing, bubbling, listener lifetimes,
 * frame ticks and stage notices. Input enters through the stage, which finds the object under the
 * point and sends the event from there up through its parents. Many tests share a scene of
 * overlapping boxes and compare a log of strings, so the order of events is checked as well as
 * their presence. Others drop objects or listeners in the middle of things, because neither a
 * dispatch nor a later tick may depend on them still being there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/core/Env.h"
#include "runtime/display/Image.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "support/TestTimeline.h"

using rt::EventType;
using testing_support::box;

namespace {

// A stage with two overlapping buttons, "back" under "front", inside a "panel".
struct PointerScene {
    // Coordinates used throughout: back covers 100 to 200 and front 150 to 250 on both axes, so
    // (160, 160) is in both, (120, 120) only in back and (300, 600) only in the panel.
    rt::Stage stage;
    std::shared_ptr<rt::Sprite> panel = box("panel", 0, 0, 480, 800);
    std::shared_ptr<rt::Sprite> back = box("back", 100, 100, 100, 100);
    std::shared_ptr<rt::Sprite> front = box("front", 150, 150, 100, 100);
    // One "event:target" entry for each press, release or click that bubbles up to the stage.
    std::vector<std::string> log;

    // The listeners capture `this`, so a scene has to stay where it was made and must not be
    // copied or moved.
    PointerScene() {
        stage.addChild(panel);
        panel->addChild(back);
        panel->addChild(front);
        for (auto type : {EventType::MouseDown, EventType::MouseUp, EventType::Click}) {
            stage.addEventListener(type, [this](rt::Event& e) {
                log.push_back(std::string(rt::eventTypeName(e.type)) + ":" + e.target->name);
            });
        }
    }
    // Uses the result without a null check, so the point must lie over some object; the panel
    // covers the whole 480 x 800.
    std::string targetAt(float x, float y) { return stage.objectAt({x, y})->name; }
};

}  // namespace

TEST(Events, BubbleWithTargetAndCurrentTarget) {
    PointerScene s;
    std::vector<std::string> path;
    // The target stays the object that was hit, while currentTarget changes with each object whose
    // listeners are being called.
    auto note = [&](rt::Event& e) { path.push_back(e.target->name + "@" + e.currentTarget->name); };
    s.front->addEventListener(EventType::MouseDown, note);
    s.panel->addEventListener(EventType::MouseDown, note);
    s.stage.pointerDown(160, 160);
    EXPECT_EQ(path, (std::vector<std::string>{"front@front", "front@panel"}));
    EXPECT_EQ(s.log.front(), "mouseDown:front");
}

TEST(Events, HitTestingHonoursTheSwitches) {
    PointerScene s;
    EXPECT_EQ(s.targetAt(160, 160), "front");
    EXPECT_EQ(s.targetAt(120, 120), "back");
    EXPECT_EQ(s.targetAt(300, 600), "panel");

    s.front->visible = false;
    EXPECT_EQ(s.targetAt(160, 160), "back");
    s.front->visible = true;

    s.front->mouseEnabled = false;  // its own art no longer takes the pointer: falls through
    EXPECT_EQ(s.targetAt(160, 160), "back");
    s.front->mouseEnabled = true;

    // Sits at front's origin, so it covers 150 to 170 on the stage, and (155, 155) is over both it
    // and front.
    auto inner = box("inner", 0, 0, 20, 20);
    s.front->addChild(inner);
    EXPECT_EQ(s.targetAt(155, 155), "inner");
    s.front->mouseChildren = false;  // a button reports its own name
    EXPECT_EQ(s.targetAt(155, 155), "front");
}

// The circle has a radius of 30 about (200, 200), in stage coordinates, since it hangs directly
// under the stage. It is also the topmost child there, yet (200, 200) reports front: a shape
// serving as a mask does not take the pointer itself. At (160, 160) front is masked away and back,
// lying below, is hit.
TEST(Events, MaskLimitsWhatTakesThePointer) {
    PointerScene s;
    auto circle = std::make_shared<rt::Shape>();
    circle->graphics.beginFill(0);
    circle->graphics.drawCircle(200, 200, 30);
    circle->graphics.endFill();
    s.stage.addChild(circle);
    s.front->setMask(circle);
    EXPECT_EQ(s.targetAt(200, 200), "front");
    EXPECT_EQ(s.targetAt(240, 240), "panel");  // inside front's box, outside the circle
    EXPECT_EQ(s.targetAt(160, 160), "back");
}

TEST(Events, TransparentPixelsOfArtFallThrough) {
    PointerScene s;
    auto region = std::make_shared<rt::TextureRegion>();
    region->frame = {0, 0, 2, 2};
    auto mask = std::make_shared<rt::AlphaMask>();
    mask->width = mask->height = 2;
    mask->bits = {0b1110};  // top-left quarter is clear
    region->hitMask = mask;
    // A box without size has no area of its own, so only the picture inside can be hit. The hit is
    // then reported as `art`, not as the picture.
    auto art = box("art", 300, 300, 0, 0);
    auto picture = std::make_shared<rt::Image>(region);
    // Two pixels times 50 make the art 100 wide from 300 on. The point (320, 320) falls on pixel
    // (0, 0), whose bit, the lowest, is 0; (370, 320) and (320, 370) fall on pixels whose bits are
    // set.
    picture->scaleX = picture->scaleY = 50;
    art->addChild(picture);
    s.panel->addChild(art);
    EXPECT_EQ(s.targetAt(320, 320), "panel");
    EXPECT_EQ(s.targetAt(370, 320), "art");
    EXPECT_EQ(s.targetAt(320, 370), "art");
}

// The first press and release hit different points but the same object, which is enough for a
// click, sent after mouseUp. The second press is on back and its release on the panel, so mouseUp
// goes to the panel and no click follows.
TEST(Events, ClickNeedsPressAndReleaseOnTheSameObject) {
    PointerScene s;
    s.stage.pointerDown(160, 160);
    s.stage.pointerUp(170, 170);
    s.stage.pointerDown(120, 120);
    s.stage.pointerMove(300, 600);
    s.stage.pointerUp(300, 600);  // released off the object: the stage still hears it
    EXPECT_EQ(s.log, (std::vector<std::string>{"mouseDown:front", "mouseUp:front", "click:front",
                                               "mouseDown:back", "mouseUp:panel"}));
}

TEST(Events, OnlyTheFirstTouchDrives) {
    PointerScene s;
    s.stage.pointerDown(160, 160, 1);
    // Finger 2 is ignored from press to release while finger 1 is down, so neither call leaves an
    // entry in the log. Its next press, after finger 1 has lifted, is taken.
    s.stage.pointerDown(120, 120, 2);
    s.stage.pointerUp(120, 120, 2);
    s.stage.pointerUp(160, 160, 1);
    s.stage.pointerDown(120, 120, 2);
    EXPECT_EQ(s.log, (std::vector<std::string>{"mouseDown:front", "mouseUp:front", "click:front",
                                               "mouseDown:back"}));
}

TEST(Events, OutAndRollOutWhenThePointerLeaves) {
    PointerScene s;
    std::vector<std::string> seen;
    // `o` is gone when a listener runs, so its name is copied into the lambda; `seen` is shared by
    // reference.
    for (auto type : {EventType::MouseOut, EventType::RollOut})
        for (auto& o : {s.front, s.panel})
            o->addEventListener(type, [&seen, listener = o->name](rt::Event& e) {
                seen.push_back(std::string(rt::eventTypeName(e.type)) + ":" + e.target->name + "@" +
                               listener);
            });
    // Puts the pointer over front first, as there has to be something to leave.
    s.stage.pointerMove(160, 160);
    s.stage.pointerMove(300, 600);
    // mouseOut bubbles, so the panel hears front's. rollOut does not bubble, and the panel gets
    // none of its own because the pointer is still inside it.
    EXPECT_EQ(seen, (std::vector<std::string>{"mouseOut:front@front", "mouseOut:front@panel",
                                              "rollOut:front@front"}));
}

TEST(Events, WeakListenersDieWithTheirOwner) {
    rt::Sprite target;
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    // The listener is tied to `owner` and lives only as long as it does. Nothing removes it by
    // hand: after the reset it no longer counts as present and is not called.
    target.addEventListener(EventType::Click, owner, [&](rt::Event&) { ++calls; });
    EXPECT_TRUE(target.hasEventListener(EventType::Click));
    target.dispatchEvent(EventType::Click);
    owner.reset();
    EXPECT_FALSE(target.hasEventListener(EventType::Click));
    target.dispatchEvent(EventType::Click);
    EXPECT_EQ(calls, 1);
}

TEST(Events, MemberListenersHoldTheirObjectWeakly) {
    struct Screen : rt::Sprite {
        int clicks = 0;
        void onClick(rt::Event&) { ++clicks; }
    };
    auto screen = std::make_shared<Screen>();
    // The object listens to itself. A strong reference in the listener would make it own itself,
    // and it would never be freed.
    screen->addEventListener(EventType::Click, screen, &Screen::onClick);
    screen->dispatchEvent(EventType::Click);
    EXPECT_EQ(screen->clicks, 1);
    std::weak_ptr<Screen> weak = screen;
    screen.reset();
    EXPECT_TRUE(weak.expired());  // the listener did not keep it alive
}

TEST(Events, ListenersChangedDuringADispatchAreSafe) {
    rt::Sprite target;
    std::vector<std::string> calls;
    // Captured by reference, because the first listener is written before the second has an id; by
    // the time of the dispatch the real id is in place.
    rt::ListenerId second = 0;
    target.addEventListener(EventType::Click, [&](rt::Event&) {
        calls.push_back("first");
        target.removeEventListener(EventType::Click, second);
        target.addEventListener(EventType::Click, [&](rt::Event&) { calls.push_back("added"); });
    });
    second =
        target.addEventListener(EventType::Click, [&](rt::Event&) { calls.push_back("second"); });
    target.dispatchEvent(EventType::Click);
    // A listener removed during a dispatch is not called any more, even though its turn was still
    // to come, and one added during it waits for the next dispatch.
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    target.removeAllEventListeners();
    target.dispatchEvent(EventType::Click);
    EXPECT_TRUE(calls.empty());
}

// The handler empties the stage while the event is still on its way up. The stage must hear it all
// the same, so the route has to be kept apart from the live parent links.
TEST(Events, ListenersCanTearDownTheirOwnScreen) {
    rt::Stage stage;
    auto screen = box("screen", 0, 0, 480, 800);
    stage.addChild(screen);
    screen->addEventListener(EventType::MouseDown, [&](rt::Event&) { stage.removeChildren(); });
    int heard = 0;
    stage.addEventListener(EventType::MouseDown, [&](rt::Event&) { ++heard; });
    std::weak_ptr<rt::Sprite> weak = screen;
    // Leaves the stage's child list as the last owner, so the handler drops the final outside
    // reference to the object whose listener is running.
    screen.reset();
    stage.pointerDown(10, 10);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(weak.expired());
    // The pressed object no longer exists, and the release has to cope with that.
    stage.pointerUp(10, 10);
}

// Ticks follow the order in which objects began to listen, not the order they were made in: b
// comes before a. `late` joins during the first tick and is first called in the second. None of
// the three is on the stage's display list, yet its ticks reach them.
TEST(FrameTicks, StableOrderAndNewcomersWaitATick) {
    rt::Stage stage;
    std::vector<std::string> order;
    auto a = box("a", 0, 0, 1, 1), b = box("b", 0, 0, 1, 1), late = box("late", 0, 0, 1, 1);
    b->addEventListener(EventType::EnterFrame, [&](rt::Event&) {
        order.push_back("b");
        if (!late->hasEventListener(EventType::EnterFrame))
            late->addEventListener(EventType::EnterFrame,
                                   [&](rt::Event&) { order.push_back("late"); });
    });
    a->addEventListener(EventType::EnterFrame, [&](rt::Event&) { order.push_back("a"); });
    stage.tickFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    order.clear();
    a.reset();  // gone objects hear nothing
    stage.tickFrame();
    EXPECT_EQ(order, (std::vector<std::string>{"b", "late"}));
}

// Each stage ticks its own objects: those on its display list, and those off every list made
// while it was the running app's stage. An object moved to another stage follows it, and one
// that outlives its stage hears nothing and goes quietly.
TEST(FrameTicks, EachStageTicksOnlyItsOwnObjects) {
    // Held by pointer so that it can be destroyed halfway through the test.
    auto first = std::make_unique<rt::Stage>();
    rt::Stage second;
    std::vector<std::string> heard;
    // Each name is copied into the lambdas, since the parameter is gone once this helper returns.
    auto listen = [&](const std::shared_ptr<rt::Sprite>& object, const std::string& name) {
        object->addEventListener(EventType::EnterFrame,
                                 [&heard, name](rt::Event&) { heard.push_back(name); });
        object->addEventListener(EventType::Deactivate,
                                 [&heard, name](rt::Event&) { heard.push_back(name + " paused"); });
    };
    auto onFirst = box("onFirst", 0, 0, 1, 1), onSecond = box("onSecond", 0, 0, 1, 1);
    first->addChild(onFirst);
    second.addChild(onSecond);
    listen(onFirst, "onFirst");
    listen(onSecond, "onSecond");
    auto offList = box("offList", 0, 0, 1, 1);
    {
        // Applies only inside these braces: offList is tied to the first stage because it starts
        // listening while that stage is the running one.
        rt::ScopedEnv running(rt::Env{first.get()});
        listen(offList, "offList");
    }

    second.tickFrame();
    second.deactivate();
    EXPECT_EQ(heard, (std::vector<std::string>{"onSecond", "onSecond paused"}));
    heard.clear();
    first->tickFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"onFirst", "offList"}));

    heard.clear();
    second.addChild(onFirst);  // moved from the first stage to the second
    first->tickFrame();
    second.tickFrame();
    // onFirst now comes after onSecond: it joins the second stage's order at the end, and its old
    // stage no longer calls it.
    EXPECT_EQ(heard, (std::vector<std::string>{"offList", "onSecond", "onFirst"}));

    heard.clear();
    first.reset();  // offList outlives its stage
    second.tickFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"onSecond", "onFirst"}));
    // Destroyed after the stage it was tied to, so its clean-up must not reach for that stage.
    offList.reset();
}

TEST(Lifecycle, AddedAndStageNotices) {
    rt::Stage stage;
    auto holder = box("holder", 0, 0, 1, 1), child = box("child", 0, 0, 1, 1);
    // Done before the listeners are attached, so `added` is not in the log. Moving the holder on
    // and off the stage leaves the child's parent as it is and gives the child only the two stage
    // notices.
    holder->addChild(child);
    std::vector<std::string> seen;
    for (auto type : {EventType::Added, EventType::AddedToStage, EventType::RemovedFromStage})
        child->addEventListener(type,
                                [&](rt::Event& e) { seen.push_back(rt::eventTypeName(e.type)); });
    stage.addChild(holder);
    stage.removeChild(holder.get());
    EXPECT_EQ(seen, (std::vector<std::string>{"addedToStage", "removedFromStage"}));
    int backs = 0;
    stage.addEventListener(EventType::KeyDown, [&](rt::Event& e) {
        if (e.keyCode == rt::KeyCode::Back) {
            ++backs;
            e.preventDefault();
        }
    });
    // The listener calls preventDefault, and keyDown is expected to answer true.
    EXPECT_TRUE(stage.keyDown(rt::KeyCode::Back));
    EXPECT_EQ(backs, 1);
}

// The hand shows over an object in button mode and over everything it holds, follows the mouse
// as it moves, and stays away where the hand cursor is switched off.
TEST(Events, TheHandCursorFollowsButtonModeUnderTheMouse) {
    PointerScene s;
    s.back->buttonMode = true;
    s.stage.pointerMove(120, 120);
    EXPECT_TRUE(s.stage.wantsHandCursor());
    s.stage.pointerMove(220, 220);  // over the front box, which is not a button
    EXPECT_FALSE(s.stage.wantsHandCursor());
    // The pointer has not moved since the last check, so the answer must be worked out from the
    // present flags, not kept from the last move.
    s.panel->buttonMode = true;  // held by a button: the hand again
    EXPECT_TRUE(s.stage.wantsHandCursor());
    s.panel->useHandCursor = false;
    EXPECT_FALSE(s.stage.wantsHandCursor());
    // The panel's hand is switched off, but back is a button itself and nearer to the pointer, so
    // its own setting decides.
    s.stage.pointerMove(120, 120);
    EXPECT_TRUE(s.stage.wantsHandCursor());
    // The pointer stays still while the object under it is removed and freed, so the stage must
    // not hold on to a bare pointer to it.
    s.panel->removeChild(s.back.get());
    s.back.reset();  // the object under the mouse is gone
    EXPECT_FALSE(s.stage.wantsHandCursor());
}
