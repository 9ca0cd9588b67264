/*
 * Runs a one-time sequence driven by frame events: onEnter counts frames, the patch fades in, and
 * the end of that fade brings the picture and slides in the Back button. A click on that button
 * asks the shell for the selection screen. init must have run by then for a scene that has no
 * button of its own.
 */
#include "game/levels/PlaceholderLevel.h"

#include "game/audio/KVSoundController.h"
#include "game/shell/ClipClass.h"
#include "game/shell/Kivaro.h"
#include "runtime/tween/Juggler.h"

namespace kv {

void PlaceholderLevel::init() {
    // A scene that already has its button keeps it, and a second init adds no other.
    if (getChildByName("btnBack")) return;
    // The button of the police level's panel, taken out of its holder.
    auto holder = createClip("BackButton");
    auto back = holder->getChildByName("btnBack");
    if (!back) return;
    holder->removeChild(back.get());
    back->x = kAddedBackX;
    back->y = kAddedBackY;
    addChild(back);
}

void PlaceholderLevel::onEnter(rt::Event&) {
    if (!canShow) return;
    // The first 24 calls return here; the 25th raises the counter to 25 and goes on. Clearing
    // canShow then keeps the sequence from starting again.
    if (++canShowCntr < kPauseFrames) return;
    canShow = false;
    canShowCntr = 0;
    createBlackPatch();
}

void PlaceholderLevel::createBlackPatch() {
    auto patch = createClip("BlackPatch");
    patch->x = 0;
    patch->y = 0;
    patch->alpha = 0;
    addChild(patch);
    // The tween may finish after the level is gone, so it holds the level weakly and does nothing
    // when lock fails.
    std::weak_ptr<rt::DisplayObject> weakSelf = weak_from_this();
    rt::env().juggler->to(patch, 0.3, {{rt::TweenProp::AutoAlpha, 1}}, {.onComplete = [weakSelf] {
                              if (auto self = weakSelf.lock())
                                  static_cast<PlaceholderLevel&>(*self).onTweenBlackPatch();
                          }});
}

void PlaceholderLevel::onTweenBlackPatch() {
    createComingSoon();
}

void PlaceholderLevel::createComingSoon() {
    auto comingSoon = createClip("ComingSoon");
    comingSoon->x = 105;
    comingSoon->y = 445;
    addChild(comingSoon);
    auto back = getChildByName("btnBack");
    if (!back) return;
    // The patch and the picture were added after the button and would cover it, so it moves to the
    // last index, which is drawn on top.
    setChildIndex(back.get(), numChildren() - 1);
    rt::env().juggler->to(back, 0.3, {{rt::TweenProp::X, kBackButtonX}});
}

void PlaceholderLevel::onClk(rt::Event& e) {
    if (e.target->name != "btnBack") return;
    Kivaro* shell = grandparentShell();
    if (!shell) return;
    shell->createSelectionScreen();
    Kivaro::soundController->playSound(KVSoundController::SOUND_CLICK);
}

}  // namespace kv
