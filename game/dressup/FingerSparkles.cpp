/*
 * Makes one short-lived sparkle at a stage point, with random frame, size, turn and drift, and
 * hands it to a single tween that fades it and removes it at the end.
 */
#include "game/dressup/FingerSparkles.h"

#include "game/dressup/LevelServices.h"
#include "game/shell/ClipClass.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

constexpr double kFadeSeconds = 0.5;
constexpr double kDrift = 60;

}  // namespace

void spawnSparkle(rt::DisplayObjectContainer& level, float stageX, float stageY) {
    auto sparkle = createClip("MoveEffect");
    sparkle->gotoAndStop(randomRange(1, sparkle->totalFrames()));
    // x and y count in the level's own coordinates, so the stage point is converted first.
    const rt::Point at = level.globalToLocal({stageX, stageY});
    sparkle->x = at.x;
    sparkle->y = at.y;
    sparkle->scaleX = sparkle->scaleY = static_cast<float>(getRandom(0.5, 1.5));
    sparkle->mouseEnabled = sparkle->mouseChildren = false;
    sparkle->changesEveryFrame = true;
    level.addChild(sparkle);
    auto* juggler = rt::env().juggler;
    // Without a juggler nothing would fade or remove the sparkle later, so it goes at once.
    if (!juggler) return sparkle->removeFromParent();
    const double turn = getRandom(0, 360);
    const double toX = at.x + getRandom(-kDrift, kDrift);
    const double toY = at.y + getRandom(-kDrift, kDrift);
    // Weak, so that the callback does not itself keep the sparkle alive.
    std::weak_ptr<rt::DisplayObject> weak = sparkle;
    juggler->to(sparkle, kFadeSeconds,
                {{rt::TweenProp::Alpha, 0},
                 {rt::TweenProp::Rotation, turn},
                 {rt::TweenProp::X, toX},
                 {rt::TweenProp::Y, toY}},
                {.onComplete = [weak] {
                    if (auto done = weak.lock()) done->removeFromParent();
                }});
}

}  // namespace kv
