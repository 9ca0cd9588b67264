/*
 * Rewards a pick: the level's sounds stop, a random baby voice plays, a random effect clip bursts
 * over the spot that belongs to the category, and the shell adds its sparkle. The pad of state is
 * one clip, effectMC_: a new pick replaces it, and the per-frame step lets it go once it has
 * played out.
 */
#include "game/dressup/PickFeedback.h"

#include <array>
#include <string_view>

#include "game/dressup/LevelServices.h"
#include "game/shell/ClipClass.h"

namespace kv {

namespace {

// Frame 1 is the clip's empty resting frame, so playback starts just past it.
constexpr int kEffectFirstFrame = 2;

struct PlaceRow {
    std::string_view category;
    EffectPlace place;
};

// Over the part of the body that the category dresses.
constexpr std::array<PlaceRow, 9> kPlaces{{
    {"fr_cap", {204, 140, 1}},
    {"fr_hair", {210, 200, 1}},
    {"fr_top", {210, 475, 1}},
    {"fr_bottom", {214, 540, 1}},
    {"fr_dress", {210, 475, 1}},
    {"fr_LHS", {360, 450, 1}},
    {"fr_RHS", {168, 510, 1}},
    {"fr_ground", {365, 620, 1}},
    {"fr_shoes", {210, 645, 0.7f}},
}};

}  // namespace

EffectPlace effectPlace(const std::string& category) {
    for (const PlaceRow& row : kPlaces)
        if (row.category == category) return row.place;
    // A category without a row gets the defaults: the level's origin at scale 1.
    return {};
}

void PickFeedback::play(rt::DisplayObjectContainer& level, const std::string& category,
                        Kivaro* shell) {
    // This has to come before the new voice starts, or it would silence that voice too.
    stopLevelSounds();
    // randomExpression: one of the seven baby voices.
    playLevelSound(KVSoundController::SOUND_EXPRESSION1 + randomRange(1, 7) - 1);
    // effectMC_ holds a single clip, so the old one must leave the level before the pointer is
    // overwritten; otherwise it would stay there with nothing left to remove it.
    removeEffect();
    effectMC_ = createClip("ApplyEffect" + std::to_string(randomRange(1, 3)));
    effectMC_->mouseEnabled = effectMC_->mouseChildren = false;
    effectMC_->changesEveryFrame = true;
    level.addChild(effectMC_);
    effectMC_->gotoAndPlay(kEffectFirstFrame);
    const EffectPlace place = effectPlace(category);
    effectMC_->x = place.x;
    effectMC_->y = place.y;
    effectMC_->scaleX = effectMC_->scaleY = place.scale;
    if (shell) shell->playSparkleSFX();
}

void PickFeedback::removeEffect() {
    if (!effectMC_) return;
    effectMC_->removeFromParent();
    effectMC_.reset();
}

// Does nothing while no effect is shown.
void PickFeedback::onFrame() {
    if (!effectMC_) return;
    // The clip goes back to its empty first frame and stops there when it has played out.
    const bool playedOut = effectMC_->currentFrame() == effectMC_->totalFrames() ||
                           (effectMC_->currentFrame() == 1 && !effectMC_->isPlaying());
    if (playedOut) removeEffect();
}

}  // namespace kv
