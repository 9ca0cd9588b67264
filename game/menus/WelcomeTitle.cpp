/*
 * Runs the welcome title either straight to its resting layout or through an animated entrance
 * that ends in the same layout. The entrance is a chain: each step plays its sound, starts its
 * tweens and passes the next step as the completion callback of one of them. One Entrance record
 * travels along the chain and carries the screen and the final callback. Both routes read their
 * target positions from the same constants, so a piece moved there moves in both.
 */
#include "game/menus/WelcomeTitle.h"

#include <initializer_list>
#include <utility>

#include "game/audio/KVSoundController.h"
#include "game/shell/Kivaro.h"
#include "runtime/core/Env.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

using rt::Ease;
using rt::TweenProp;

// Where a title piece rests: the one property the entrance moves, and its value there.
struct RestingPlace {
    const char* name;
    TweenProp prop;
    float value;
};

constexpr RestingPlace kWordmark{"threeMC", TweenProp::Y, 36.4f};
constexpr RestingPlace kUpTag{"oneMC", TweenProp::X, 356.9f};
constexpr RestingPlace kDressTag{"twoMC", TweenProp::X, 197.5f};
constexpr RestingPlace kCap{"cap", TweenProp::Y, 120};
constexpr RestingPlace kSettingButton{"btnSetting", TweenProp::X, 427};
constexpr RestingPlace kRestingLayout[] = {kWordmark, kUpTag, kDressTag, kCap, kSettingButton};

struct Entrance {
    // Weak, so a running entrance does not keep a discarded screen alive; tweenPiece() stops the
    // chain once the lock fails.
    std::weak_ptr<rt::DisplayObjectContainer> screen;
    std::function<void()> onComplete;
};
using EntrancePtr = std::shared_ptr<Entrance>;

void playSound(int id) {
    Kivaro::soundController->playSound(id);
}

// Tweens the piece `name` of the screen, then runs `then`. A piece missing from the art still
// takes its time, so the steps after it come when they should.
void tweenPiece(const EntrancePtr& show, const char* name, double seconds,
                std::initializer_list<rt::PropTarget> props, Ease ease,
                std::function<void()> then = {}) {
    auto screen = show->screen.lock();
    if (!screen) return;
    rt::Juggler& juggler = *rt::env().juggler;
    if (auto piece = screen->getChildByName(name)) {
        juggler.to(piece, seconds, props, {.ease = ease, .onComplete = std::move(then)});
    } else if (then) {
        // Without this delay a missing piece would break the chain, and the final callback, which
        // the welcome screen needs before it takes clicks, would never run.
        juggler.delayedCall(seconds, screen, std::move(then));
    }
}

// Last step. The cap's 0.3 seconds fit inside the button's 0.7, so only the button's tween reports
// the end. From the wordmark on, the chain lasts 0.5 + 0.7 + 0.8 + 0.7 = 2.7 seconds.
void growPlayButton(const EntrancePtr& show) {
    playSound(KVSoundController::SOUND_CAPAPPEAR);
    tweenPiece(show, kCap.name, 0.3, {{kCap.prop, kCap.value}, {TweenProp::BlurX, 0}},
               Ease::CubicOut);
    tweenPiece(show, "btnPlay", 0.7,
               {{TweenProp::ScaleX, 1}, {TweenProp::ScaleY, 1}, {TweenProp::Alpha, 1}},
               Ease::ElasticOut, [show] {
                   if (show->onComplete) show->onComplete();
               });
}

void bounceInSettingButton(const EntrancePtr& show) {
    playSound(KVSoundController::SOUND_SIDEICONSAPPEAR);
    tweenPiece(
        show, kSettingButton.name, 0.8,
        {{kSettingButton.prop, kSettingButton.value}, {TweenProp::Alpha, 1}, {TweenProp::BlurX, 0}},
        Ease::BounceOut, [show] { growPlayButton(show); });
}

// Both tags take 0.7 seconds, and only the second carries the next step; giving it to both would
// run the rest of the chain twice.
void slideInTags(const EntrancePtr& show) {
    playSound(KVSoundController::SOUND_TITLEAPPEAR2);
    playSound(KVSoundController::SOUND_TITLEAPPEAR3);
    tweenPiece(show, kUpTag.name, 0.7, {{kUpTag.prop, kUpTag.value}, {TweenProp::BlurX, 0}},
               Ease::ElasticOut);
    tweenPiece(show, kDressTag.name, 0.7,
               {{kDressTag.prop, kDressTag.value}, {TweenProp::BlurX, 0}}, Ease::ElasticOut,
               [show] { bounceInSettingButton(show); });
}

void dropWordmark(const EntrancePtr& show) {
    playSound(KVSoundController::SOUND_TITLEAPPEAR1);
    tweenPiece(show, kWordmark.name, 0.5,
               {{kWordmark.prop, kWordmark.value}, {TweenProp::BlurY, 0}}, Ease::ElasticOut,
               [show] { slideInTags(show); });
}

}  // namespace

void placeTitleAtRest(rt::DisplayObjectContainer& screen) {
    for (const RestingPlace& place : kRestingLayout) {
        auto piece = screen.getChildByName(place.name);
        if (!piece) continue;
        // The blur has to go as well as the offset, since no tween brings it down to 0 on this
        // route.
        piece->filters.clear();
        rt::writeProp(*piece, place.prop, place.value);
    }
    // The art keeps the settings button faded out until the entrance brings it in.
    if (auto button = screen.getChildByName(kSettingButton.name)) button->alpha = 1;
}

void hidePlayButton(rt::DisplayObjectContainer& screen) {
    auto button = screen.getChildByName("btnPlay");
    if (!button) return;
    // These are the values the last entrance step tweens back to 1. The button's position is left
    // alone.
    button->alpha = 0;
    button->scaleX = button->scaleY = 0;
}

void playTitleEntrance(const std::shared_ptr<rt::DisplayObjectContainer>& screen,
                       std::function<void()> onComplete) {
    dropWordmark(std::make_shared<Entrance>(Entrance{screen, std::move(onComplete)}));
}

}  // namespace kv
