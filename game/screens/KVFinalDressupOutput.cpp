/*
 * Shows the finished look with its signature, then celebrates it and offers the way onward. The
 * constructor rebuilds the dressed baby from the labels and hues kept as statics in Kivaro, and
 * init() adds the listeners. From then on the frame handler counts through the show: the eyes
 * start, the confetti falls while the buttons slide in, and the confetti fades. Clicks count only
 * while canPick is set, which happens once the buttons have arrived and again after each photo.
 * Callbacks given to tweens hold the screen weakly, and remove() ends the listeners, the shower
 * and the photo buffers.
 */
#include "game/screens/KVFinalDressupOutput.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/audio/KVSoundController.h"
#include "game/dressup/ColourVariant.h"
#include "game/dressup/PhotoCapture.h"
#include "game/shell/ClipClass.h"
#include "game/shell/Kivaro.h"
#include "runtime/core/Env.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

// The baby stands where it stands on the level; the signature's holder sits so that the
// writing area, at half size, lands on the card at the bottom.
constexpr rt::Point kBabyAt{253.75f, 435};
constexpr rt::Point kSignatureAt{120, 490};
constexpr float kSignatureScale = 0.5f;
constexpr float kDefaultBackgroundY = -35;
constexpr std::uint32_t kStageColor = 0xFFFFFF;

constexpr float kReplayRestX = 439;
constexpr float kSettingRestX = 41;
constexpr double kSlideSeconds = 0.5;
constexpr double kFadeSeconds = 1;

constexpr rt::Point kOptionsAt{41, 38};
constexpr float kOptionsOpenY = 295;
constexpr rt::Point kHomeAt{75, 46.65f};
constexpr float kHomeOpenX = 120;
constexpr float kHomeClosedX = 40;
constexpr double kDropSeconds = 0.3;
constexpr double kHomeCloseSeconds = 0.2;

constexpr rt::Point kFlashAt{4, 4.6f};
constexpr double kFlashOutSeconds = 0.3;

// The shower: five colours over the whole screen, at most 2000 pieces.
constexpr std::array<std::uint32_t, 5> kConfettiColors{0x003399, 0xFFFF00, 0xFF0099, 0x00DE00,
                                                       0x00DECE};
constexpr int kConfettiMaxPieces = 2000;

// Presses on these leave the drop-down open.
constexpr std::array<std::string_view, 5> kKeepDropDownOpen{"btnHome", "btnSelection", "btnRandom",
                                                            "btnCamera", "btnDone"};

void playSound(int id) {
    // Sounds are skipped when there is no controller, so the screen can also be built without
    // audio.
    if (Kivaro::soundController) Kivaro::soundController->playSound(id);
}

const std::string& targetName(const rt::Event& event) {
    // Static, so that the function can return a reference even when the event has no target.
    static const std::string none;
    return event.target ? event.target->name : none;
}

// Each slot of the baby and the frame label Done left it on.
struct SlotLabel {
    const char* slot;
    const std::string& label;
};

// Each colourable slot and the hue Done left on it; both hair layers share one.
struct SlotHue {
    const char* slot;
    const std::optional<int>& hue;
};

}  // namespace

// The fixed size keeps the shower independent of the stage. It resolves to a longest fall of 800 /
// 135, about 5.9 seconds, and to 2000 / (800 / 2.3145) = 5.8, so 5 new pieces per frame.
ConfettiSettings KVFinalDressupOutput::confettiSettings() {
    ConfettiSettings settings;
    settings.width = 480;
    settings.height = 800;
    settings.maxPieces = kConfettiMaxPieces;
    settings.colors = std::vector<std::uint32_t>(kConfettiColors.begin(), kConfettiColors.end());
    return settings;
}

KVFinalDressupOutput::KVFinalDressupOutput(std::shared_ptr<const rt::Timeline> timeline)
    : Screen(std::move(timeline)) {
    // Each of these may be null when the art lacks the child, so every later use checks first.
    outputMC_ = childAs(*this, "outputMC");
    btnReplay_ = getChildByName("btnReplay");
    btnSetting_ = getChildByName("btnSetting");
    nlwLogo_ = getChildByName("nlwLogo");
    if (nlwLogo_) {
        // The logo stays hidden on the screen itself; it is handed to the photo shot in
        // takePhoto().
        nlwLogo_->visible = false;
        nlwLogo_->mouseEnabled = false;
        if (auto* logo = nlwLogo_->asContainer()) logo->mouseChildren = false;
    }
    // This is the shared holder kept in Kivaro, not a copy, so the scale and position set here
    // stay on it after this screen.
    if (const auto& holder = Kivaro::signatureMC) {
        holder->scaleX = holder->scaleY = kSignatureScale;
        // The strokes stay as they were signed: drawn once into a picture instead of being
        // drawn again, stroke by stroke, under the confetti on every frame.
        holder->cacheAsBitmap = true;
        // Added after the children of the art, so the writing lies over the card.
        addChild(holder);
        holder->x = kSignatureAt.x;
        holder->y = kSignatureAt.y;
    }
    // The card and the ribbon stand still over the look as well, and the two buttons once
    // they have slid in: each shown from a picture of itself, a plain copy, rather than drawn
    // again from the art's pages on every frame.
    for (const char* still : {"signature", "professionOutput"})
        if (auto art = getChildByName(still)) art->cacheAsBitmap = true;
    // The same two buttons are later raised above the confetti, so without the picture they would
    // be redrawn for every frame of the shower.
    for (const auto& button : {btnReplay_, btnSetting_})
        if (button) button->cacheAsBitmap = true;
    // No shared_ptr owns the screen yet while the constructor runs, so nothing called from here
    // may use self(). That is why the listeners wait for init().
    showFinalOutput();
}

std::shared_ptr<KVFinalDressupOutput> KVFinalDressupOutput::self() {
    return std::static_pointer_cast<KVFinalDressupOutput>(shared_from_this());
}

void KVFinalDressupOutput::init() {
    auto me = self();
    using rt::EventType;
    // The checks make a repeated init() harmless. A second frame listener, for instance, would
    // advance the counters by two per frame and skip past cues that test for an exact number.
    if (!hasEventListener(EventType::Click))
        addEventListener(EventType::Click, me, &KVFinalDressupOutput::onClick);
    if (!hasEventListener(EventType::MouseDown))
        addEventListener(EventType::MouseDown, me, &KVFinalDressupOutput::onPress);
    if (!hasEventListener(EventType::EnterFrame))
        addEventListener(EventType::EnterFrame, me, &KVFinalDressupOutput::onEnter);
}

void KVFinalDressupOutput::remove() {
    using rt::EventType;
    for (EventType type : {EventType::EnterFrame, EventType::MouseDown, EventType::Click})
        removeEventListeners(type, this);
    // The shower has its own frame listener and its tweens sit in the juggler, so removing this
    // screen's listeners would not end them.
    if (confetti_) confetti_->remove();
    photoBuffers_.reset();
}

// ---- The look ----

void KVFinalDressupOutput::showFinalOutput() {
    // Only the police level leads here.
    if (Kivaro::CURRENT_LEVEL == 1) showFinal_Police();
}

void KVFinalDressupOutput::showFinal_Police() {
    playSound(KVSoundController::SOUND_POLICE2);
    if (!outputMC_) return;
    // Empties the holder first, so whatever the art placed there does not show behind the look.
    outputMC_->removeChildren();
    // With a label the background clip is turned to that frame; without one there is no frame to
    // choose, and a separate default clip is used, shifted up by 35.
    if (const auto& label = Kivaro::bgCurrentLabel_Police) {
        auto background = createClip("PoliceBG");
        background->gotoAndStop(*label);
        background->x = 0;
        outputMC_->addChild(background);
    } else {
        auto background = createClip("DefaultBG_Police");
        background->y = kDefaultBackgroundY;
        outputMC_->addChild(background);
    }
    // Kept as a member because applyHues() and the frame handler look up slots and eyes in it
    // later.
    neloPolice_ = createClip("NeloPolice");
    neloPolice_->x = kBabyAt.x;
    neloPolice_->y = kBabyAt.y;
    if (auto eyes = childAs(*neloPolice_, "eyeMC")) {
        // Holds the eyes still until the frame handler plays them at kEyesFrame.
        for (const char* eye : {"eye1", "eye2"})
            if (auto clip = childAs(*eyes, eye)) clip->stop();
        // Once alive, the eyes move on every frame: the picture below leaves them out.
        eyes->changesEveryFrame = true;
    }
    // After the background, so the baby stands in front of it.
    outputMC_->addChild(neloPolice_);
    // The background and the dressed baby stand still while the confetti falls over them: drawn
    // once into a picture that fills the screen, over the stage's white, and shown from there,
    // the eyes drawn live over it and what lies over the eyes kept apart.
    outputMC_->cacheAsBitmap = true;
    outputMC_->opaqueBackground = kStageColor;

    const SlotLabel labels[] = {
        {"topMC", Kivaro::topCurrentLabel_Police},
        {"bottomMC", Kivaro::bottomCurrentLabel_Police},
        {"dressMC", Kivaro::dressCurrentLabel_Police},
        {"shoesMC", Kivaro::shoesCurrentLabel_Police},
        {"capMC", Kivaro::capCurrentLabel_Police},
        {"lhsMC", Kivaro::lhsCurrentLabel_Police},
        {"rhsMC", Kivaro::rhsCurrentLabel_Police},
        {"hairMC", Kivaro::hairCurrentLabel_Police},
        {"groundMC", Kivaro::groundCurrentLabel_Police},
        {"hairMC2", Kivaro::backHairCurrentLabel_Police},
        {"defaultTop", Kivaro::defaultTopCurrentLabel_Police},
        {"defaultBottom", Kivaro::defaultBottomCurrentLabel_Police},
    };
    // A slot the clip does not have is skipped, so one missing name does not stop the others from
    // being dressed.
    for (const SlotLabel& entry : labels)
        if (auto slot = childAs(*neloPolice_, entry.slot)) slot->gotoAndStop(entry.label);
    // Has to follow the loop above: a hue is applied to the frame a slot is showing, so changing
    // the frame afterwards could lose it.
    applyHues();
}

void KVFinalDressupOutput::applyHues() {
    const SlotHue hues[] = {
        {"hairMC", Kivaro::hairAdjColor_Police},   {"hairMC2", Kivaro::hairAdjColor_Police},
        {"topMC", Kivaro::topAdjColor_Police},     {"bottomMC", Kivaro::bottomAdjColor_Police},
        {"shoesMC", Kivaro::shoesAdjColor_Police}, {"dressMC", Kivaro::dressAdjColor_Police},
        {"capMC", Kivaro::capAdjColor_Police},
    };
    // The level's own colouring: a slot whose frame has no colour target (a top hidden by a
    // dress) is left as it is.
    for (const SlotHue& entry : hues)
        if (auto slot = childAs(*neloPolice_, entry.slot)) showHue(*slot, entry.hue);
}

// ---- The timeline ----

void KVFinalDressupOutput::onEnter(rt::Event&) {
    // The opening part of the show. Both cues test for an exact count and so fire once; kEyesFrame
    // must not lie after kConfettiFrame, because counting stops there and the eyes would never
    // start.
    if (canShow) {
        ++showCntr;
        if (showCntr == kEyesFrame && neloPolice_) {
            if (auto eyes = childAs(*neloPolice_, "eyeMC"))
                for (const char* eye : {"eye1", "eye2"})
                    if (auto clip = childAs(*eyes, eye)) clip->play();
        }
        if (showCntr == kConfettiFrame) {
            canShow = false;
            addConfetti();
            slideButtonsIn();
            canFalling = true;
            // The shower check below runs in this same frame and already counts it as 1. With
            // kShowerFrames at 100, the fade would begin 99 frames after the confetti.
            fallingCntr = 0;
        }
    }
    if (canFalling && ++fallingCntr >= kShowerFrames) {
        // Cleared before the fade starts, otherwise each following frame would start another fade.
        canFalling = false;
        fadeConfetti();
    }
}

void KVFinalDressupOutput::addConfetti() {
    confetti_ = std::make_shared<Confetti>(confettiSettings());
    confetti_->name = "confetti";
    // Added before start(), so the shower is already in its place when it makes its first piece.
    addChild(confetti_);
    confetti_->start();
    // The confetti was added last and would cover the buttons. Raising them in this order leaves
    // the replay button on top.
    for (const auto& button : {btnSetting_, btnReplay_})
        if (button) setChildIndex(button.get(), numChildren() - 1);
}

// Opens the screen for clicks when the replay button arrives. Both slides take half a second, so
// one completion callback is enough for the two.
void KVFinalDressupOutput::slideButtonsIn() {
    rt::Juggler* juggler = rt::env().juggler;
    std::weak_ptr<KVFinalDressupOutput> weak = self();
    auto ready = [weak] {
        if (auto screen = weak.lock()) screen->canPick = true;
    };
    // With no juggler nothing would ever report an arrival, so clicks are allowed at once and the
    // buttons stay where they are.
    if (!juggler) return ready();
    if (btnSetting_)
        juggler->to(btnSetting_, kSlideSeconds,
                    {{rt::TweenProp::X, kSettingRestX},
                     {rt::TweenProp::Alpha, 1},
                     {rt::TweenProp::BlurX, 0}},
                    {.ease = rt::Ease::QuintOut});
    if (btnReplay_)
        juggler->to(btnReplay_, kSlideSeconds,
                    {{rt::TweenProp::X, kReplayRestX},
                     {rt::TweenProp::Alpha, 1},
                     {rt::TweenProp::BlurX, 0}},
                    {.ease = rt::Ease::QuintOut, .onComplete = ready});
    else
        ready();
}

// The top-up is not stopped here: new pieces keep coming through the one-second fade, and
// dropConfetti() ends them when the shower is invisible.
void KVFinalDressupOutput::fadeConfetti() {
    rt::Juggler* juggler = rt::env().juggler;
    if (!confetti_) return;
    if (!juggler) return dropConfetti();
    std::weak_ptr<KVFinalDressupOutput> weak = self();
    juggler->to(confetti_, kFadeSeconds, {{rt::TweenProp::AutoAlpha, 0}}, {.onComplete = [weak] {
                    if (auto screen = weak.lock()) screen->dropConfetti();
                }});
}

void KVFinalDressupOutput::dropConfetti() {
    if (!confetti_) return;
    // Must come before the reset. It kills the tweens of pieces still in the air, which would
    // otherwise run on in the juggler.
    confetti_->remove();
    removeChild(confetti_.get());
    confetti_.reset();
}

// ---- Buttons ----

void KVFinalDressupOutput::onClick(rt::Event& event) {
    // Ignores clicks during the opening show, while a photo is being taken and once the player is
    // leaving.
    if (!canPick) return;
    const std::string& clicked = targetName(event);
    if (clicked == "btnReplay") {
        // Set before startGame() is called, so the flag is already in place while the new game
        // starts.
        Kivaro::REPLAY = true;
        leave(&Kivaro::startGame);
    } else if (clicked == "btnHome") {
        leave(&Kivaro::createWelcome);
    } else if (clicked == "btnSelection") {
        leave(&Kivaro::createSelectionScreen);
    } else if (clicked == "btnSetting") {
        openSettings();
    } else if (clicked == "btnCamera") {
        takePhoto();
    }
}

// Common way out for replay, home and selection; `next` is the shell method that brings up the
// following screen.
void KVFinalDressupOutput::leave(void (Kivaro::*next)()) {
    canPick = false;
    // Fetched first, while the screen is still attached, because the step after remove() may
    // replace it.
    Kivaro* kivaro = shell();
    remove();
    if (kivaro) (kivaro->*next)();
    // Uses no member of the screen, so it does not matter whether the shell still holds this one.
    playSound(KVSoundController::SOUND_CLICK);
}

// ---- The settings drop-down ----

void KVFinalDressupOutput::openSettings() {
    rt::Juggler* juggler = rt::env().juggler;
    // An existing panel means the drop-down is open or still moving, and a second one would
    // overwrite the only references to the first. Without a juggler it could not slide out, so it
    // is not made at all.
    if (!juggler || !btnSetting_ || settingOptions_) return;
    playSound(KVSoundController::SOUND_ICONAPPEAR);
    // Stays off until closeSettings() has finished, so the button cannot be clicked again in
    // between.
    btnSetting_->mouseEnabled = false;
    std::weak_ptr<KVFinalDressupOutput> weak = self();

    settingOptions_ = createClip("SettingOptions_Output");
    settingOptions_->x = kOptionsAt.x;
    settingOptions_->y = kOptionsAt.y;
    addChild(settingOptions_);
    settingOptions_->setMask(getChildByName("maskMC"));
    juggler->to(settingOptions_, kDropSeconds, {{rt::TweenProp::Y, kOptionsOpenY}},
                {.ease = rt::Ease::CubicOut, .onComplete = [weak] {
                     if (auto screen = weak.lock()) {
                         // Set on arrival only, so a press during the 0.3 second slide does not
                         // close a panel that is still opening.
                         screen->canRemoveSettingOpts = true;
                         // The photo buffers exist from here until the drop-down has closed or the
                         // screen is removed.
                         screen->photoBuffers_.emplace();
                     }
                 }});

    settingHome_ = createClip("SettingHome");
    settingHome_->x = kHomeAt.x;
    settingHome_->y = kHomeAt.y;
    addChild(settingHome_);
    // Puts the button back over both new clips, so that they slide out from beneath it.
    setChildIndex(btnSetting_.get(), numChildren() - 1);
    settingHome_->setMask(getChildByName("maskMC2"));
    juggler->to(settingHome_, kDropSeconds, {{rt::TweenProp::X, kHomeOpenX}},
                {.ease = rt::Ease::CubicOut});
}

// Works on the press, not the click, and does not look at canPick. A press on the replay button
// therefore closes the drop-down first, and the click that follows still starts the replay.
void KVFinalDressupOutput::onPress(rt::Event& event) {
    if (!canRemoveSettingOpts) return;
    const std::string& pressed = targetName(event);
    for (std::string_view keep : kKeepDropDownOpen)
        if (pressed == keep) return;
    closeSettings();
}

void KVFinalDressupOutput::closeSettings() {
    playSound(KVSoundController::SOUND_ICONAPPEAR);
    // Cleared at once, so that a second press during the slide does not start another close.
    canRemoveSettingOpts = false;
    rt::Juggler* juggler = rt::env().juggler;
    std::weak_ptr<KVFinalDressupOutput> weak = self();
    auto closed = [weak] {
        auto screen = weak.lock();
        if (!screen) return;
        // Loops over pointers to the members themselves, so that reset() empties them and not
        // copies. An empty settingOptions_ is what allows openSettings() to run again.
        for (auto* piece : {&screen->settingHome_, &screen->settingOptions_}) {
            if (*piece) (*piece)->removeFromParent();
            piece->reset();
        }
        if (screen->btnSetting_) screen->btnSetting_->mouseEnabled = true;
        screen->photoBuffers_.reset();
    };
    // With nothing to animate the clean-up runs directly, which also turns the settings button
    // back on.
    if (!juggler || !settingOptions_) return closed();
    if (settingHome_)
        juggler->to(settingHome_, kHomeCloseSeconds, {{rt::TweenProp::X, kHomeClosedX}},
                    {.ease = rt::Ease::CubicOut});
    // The home clip takes 0.2 seconds and this one 0.3, so both have come to rest when `closed`
    // removes them.
    juggler->to(settingOptions_, kDropSeconds, {{rt::TweenProp::Y, kOptionsAt.y}},
                {.ease = rt::Ease::CubicOut, .onComplete = closed});
}

// ---- The camera ----

void KVFinalDressupOutput::takePhoto() {
    // Blocks further clicks, including a second photo, until flashEnded sets it again.
    canPick = false;
    std::weak_ptr<KVFinalDressupOutput> weak = self();
    PhotoShot shot;
    shot.screen = self();
    // These are left out of the picture; the signature and the dressed baby are not listed and so
    // stay in it. Entries can be null, as confetti_ is once the shower has been dropped.
    shot.hidden = {
        btnSetting_, settingHome_, btnReplay_, settingOptions_, getChildByName("professionOutput"),
        confetti_};
    shot.logo = nlwLogo_;
    shot.flashAt = kFlashAt;
    shot.flashOutSeconds = kFlashOutSeconds;
    shot.flashEnded = [weak] {
        if (auto screen = weak.lock()) screen->canPick = true;
    };
    // The kv:: prefix is needed: inside the class the plain name finds this method, which hides
    // the free function.
    kv::takePhoto(shell(), shot);
}

}  // namespace kv
