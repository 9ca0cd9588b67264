/*
 * Runs the police dress-up level: it turns presses, clicks and frames into changes of one
 * OutfitModel, then redraws the baby and the background from that model. init must come first,
 * since it finds the art's clips, reads the plain clothes' labels from them and builds the panels
 * and the drop-down. After the entrance frames the side buttons slide in and the category panel
 * follows. Clicks pass through onClk, where the shared gates decide what is heard, and go on to
 * the panels, the drop-down, the photo, the signature pad or a pick.
 */
#include "game/dressup/KVPoliceProffession.h"

#include <array>
#include <string_view>

#include "game/dressup/ColourVariant.h"
#include "game/dressup/FingerSparkles.h"
#include "game/dressup/ItemPanels.h"
#include "game/dressup/LevelServices.h"
#include "game/dressup/PhotoCapture.h"
#include "game/dressup/SettingsDropDown.h"
#include "game/dressup/SignaturePad.h"
#include "game/shell/ClipClass.h"
#include "runtime/automation/EventLog.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

constexpr std::uint32_t kStageColor = 0xFFFFFF;

constexpr const char* kStateName = "KVPoliceProffession";

// The level whose state the dump shows: the newest one.
const KVPoliceProffession* shownLevel = nullptr;

// The side buttons at rest, and how they arrive.
struct SideButton {
    const char* name;
    float restX;
};
// appearBtns finds btnReset by its name to bring the category panel in, so that entry has to stay;
// the order of the entries does not matter.
constexpr std::array<SideButton, 4> kSideButtons{
    {{"btnSetting", 41}, {"btnRandom", 41}, {"btnDone", 439}, {"btnReset", 439}}};
constexpr double kSideButtonSeconds = 0.5;
// Done: the side buttons leave past the left edge and the panels below the screen.
constexpr float kSideButtonsGoneX = -60;
constexpr float kPanelsGoneY = 900;
constexpr double kLeaveSeconds = 0.4;

// Where the default background stands inside its holder once it is put back: it is taller
// than the screen and covers it from there.
constexpr float kDefaultBGX = 0;
constexpr float kDefaultBGY = -35;

// A drag that began on one of these makes no sparkles.
constexpr std::array<std::string_view, 8> kNoSparkleButtons{
    "btnHome", "btnBack",   "btnSelection", "btnCamera",
    "btnDone", "btnRandom", "btnReset",     "btnSetting"};

// Hands out a reference, so the fallback for an event without a target has to be static; a local
// string would be gone before the caller reads it.
const std::string& targetName(const rt::Event& event) {
    static const std::string none;
    return event.target ? event.target->name : none;
}

// Compares the text after "opt" with the numbers 1 to 10, so "opt10" passes while "opt", "opt0",
// "opt01" and "opt11" do not.
bool isOption(const std::string& name) {
    if (!name.starts_with("opt")) return false;
    const std::string number = name.substr(3);
    for (int n = 1; n <= 10; ++n)
        if (number == std::to_string(n)) return true;
    return false;
}

// The frame-1 label of a plain piece, as the art names it.
std::string firstLabel(const std::shared_ptr<rt::MovieClip>& clip) {
    // A missing clip, or one without a label on frame 1, counts as blank, so the outfit can be
    // built even when the art lacks the piece.
    if (!clip) return OutfitModel::kBlank;
    for (const rt::FrameLabel& label : clip->labels())
        if (label.frame == 1) return label.name;
    return OutfitModel::kBlank;
}

nlohmann::json orNull(const std::optional<int>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

}  // namespace

KVPoliceProffession::KVPoliceProffession(std::shared_ptr<const rt::Timeline> timeline)
    : KVStep(std::move(timeline)) {
    // The shell's police fields outlive a level, so the last look's hues and played flag are
    // cleared here. outfit_ is still empty until init, which is why this is a static call.
    OutfitModel::startNewLook();
    // The signature of an earlier police level goes; this level's own comes with Done.
    if (Kivaro::signatureMC && Kivaro::signatureMC->numChildren() > 0)
        Kivaro::signatureMC->removeChildAt(0);
}

KVPoliceProffession::~KVPoliceProffession() {
    // A newer level may have registered itself before this one is destroyed; removing the state
    // then would take the newer level's dump away.
    if (shownLevel != this) return;
    shownLevel = nullptr;
    rt::automation::EventLog::instance().removeState(kStateName);
}

void KVPoliceProffession::init() {
    KVStep::init();
    baby_ = childAs(*this, "baby");
    bgMC = childAs(*this, "bgMC");
    defaultBG1 = getChildByName("defaultBG1");
    if (auto logo = getChildByName("nlwLogo")) {
        logo->visible = false;
        logo->mouseEnabled = false;
        if (auto* inner = logo->asContainer()) inner->mouseChildren = false;
    }
    // The eyes stand still until the entrance is over.
    if (baby_)
        if (auto eyes = childAs(*baby_, "eyeMC")) {
            for (const char* eye : {"eye1", "eye2"})
                if (auto clip = childAs(*eyes, eye)) clip->stop();
            eyes->changesEveryFrame = true;
        }
    // The park, the baby and the buttons stand still most of the time: the level is drawn from
    // a picture of itself kept over the stage's white, the eyes, the strips under the finger,
    // the sparkles and a pick's effect drawn live between its parts.
    cacheAsBitmap = true;
    opaqueBackground = kStageColor;
    // baby_ has to be found before this. The labels of the plain top and bottom are handed over
    // because the outfit puts them back on a reset, or when a dress gives way to a single piece.
    outfit_.emplace(firstLabel(baby_ ? childAs(*baby_, "defaultTop") : nullptr),
                    firstLabel(baby_ ? childAs(*baby_, "defaultBottom") : nullptr));
    showOutfit();
    panels_ = std::make_shared<ItemPanels>(*this, gates, getChildByName("subContainer"));
    dropDown_ = std::make_shared<SettingsDropDown>(*this, gates);
    // The finger's release is heard wherever it lifts, so the sparkles stop with it.
    if (rt::Stage* stage = rt::env().stage) {
        auto self = std::static_pointer_cast<KVPoliceProffession>(shared_from_this());
        stage->addEventListener(rt::EventType::MouseUp, self, &KVPoliceProffession::onStageRelease);
    }
    registerState();
}

const std::string& KVPoliceProffession::currentSelection() const {
    // Nothing can be open until init has made the panels, so callers get an empty name before
    // that.
    static const std::string none;
    return panels_ ? panels_->currentSelection() : none;
}

// ---- Showing the look ----

void KVPoliceProffession::showOutfit() {
    if (!baby_ || !outfit_) return;
    for (Slot slot : kAllSlots) {
        auto clip = childAs(*baby_, slotClipName(slot));
        if (!clip) continue;
        const std::string& label = outfit_->label(slot);
        // A clip already on its label is not sent there again, but the hue is applied either way,
        // since a colour can change while the label stays, as from "top3" to "top3_2".
        if (clip->currentFrameLabel() != label) clip->gotoAndStop(label);
        if (slotIsColourable(slot)) showHue(*clip, outfit_->hue(slot));
    }
}

void KVPoliceProffession::showBackground() {
    // Only one of defaultBG1, defaultBG and policeBG is held at a time, and which one it is
    // records what is on screen. On a fresh level "bg1" drops defaultBG1 and the lowest child of
    // bgMC and adds policeBG; "bg2" after that just sends the same clip to "fr_bg2".
    if (!bgMC || !outfit_) return;
    const std::optional<std::string>& police = outfit_->policeBackground();
    if (!police) return addDefaultBG();
    if (defaultBG1) {
        defaultBG1->removeFromParent();
        defaultBG1.reset();
        if (bgMC->numChildren() > 0) bgMC->removeChildAt(0);
    }
    // defaultBG is itself a child of bgMC, so once it has left there may be nothing at index 0;
    // hence the check of the count.
    if (defaultBG) {
        defaultBG->removeFromParent();
        defaultBG.reset();
        if (bgMC->numChildren() > 0) bgMC->removeChildAt(0);
    }
    if (!policeBG) {
        policeBG = createClip("PoliceBG");
        bgMC->addChild(policeBG);
    }
    policeBG->gotoAndStop(*police);
}

void KVPoliceProffession::addDefaultBG() {
    // While either default piece is held there is nothing to put back, so a reset or a clothing
    // pick over the default park ends here.
    if (!bgMC || defaultBG || defaultBG1) return;
    if (policeBG) {
        bgMC->setChildIndex(policeBG.get(), bgMC->numChildren() - 1);
        // Only the pointer is dropped here, the clip is still in bgMC. When it is the sole child,
        // the removal of index 0 below takes it out.
        policeBG.reset();
    }
    defaultBG = createClip("DefaultBG_Police");
    defaultBG->x = kDefaultBGX;
    defaultBG->y = kDefaultBGY;
    if (bgMC->numChildren() > 0) bgMC->removeChildAt(0);
    bgMC->addChild(defaultBG);
}

// ---- Input ----

void KVPoliceProffession::onDown(rt::Event& event) {
    if (gates.endGame) return;
    // Kept until the next press, so onMove judges a drag by where it began and not by what lies
    // under the finger now. A press without a target stores an empty name.
    strrr = targetName(event);
    fingerDown_ = true;
    if (dropDown_ && event.target) dropDown_->closeOnPress(*event.target);
}

void KVPoliceProffession::onStageRelease(rt::Event&) {
    // Cleared ahead of the endGame test, so a finger lifted after the end of the game still counts
    // as up.
    fingerDown_ = false;
    if (dropDown_ && !gates.endGame) dropDown_->closeOnRelease();
}

void KVPoliceProffession::onUp(rt::Event& event) {
    if (gates.endGame || !gates.canRemovePannel || !gates.canPick) return;
    const std::string& released = targetName(event);
    if (!isOption(released) || !panels_) return;
    if (auto* option = dynamic_cast<rt::MovieClip*>(event.target)) panels_->chooseCategory(*option);
}

void KVPoliceProffession::onClk(rt::Event& event) {
    if (gates.endGame) return;
    const std::string& clicked = targetName(event);
    // canPick shuts out buttons and items alike. canRemoveSubPannel, tested further down, holds
    // back only btnBack and the item picks, so the other buttons keep working while the item panel
    // is on its way.
    if (!gates.canPick) return;
    if (clicked == "btnSetting") return dropDown_->open();
    if (clicked == "btnReset") return onReset();
    if (clicked == "btnRandom") return onRandom();
    if (clicked == "btnCamera") return takePhoto();
    if (clicked == "btnDone") return onDone();
    if (clicked == "btnHome") return leave(true);
    if (clicked == "btnSelection") return leave(false);
    if (!gates.canRemoveSubPannel) return;
    if (clicked == "btnBack") return panels_->back();
    // Whatever name is left is tried as an item key. One that is no item, such as "opt3", comes
    // back as not known and changes nothing.
    pickItem(clicked);
}

bool KVPoliceProffession::pressStartsNoSparkles() const {
    for (std::string_view button : kNoSparkleButtons)
        if (strrr == button) return true;
    return false;
}

void KVPoliceProffession::onMove(rt::Event& event) {
    if (gates.endGame || signature || !fingerDown_) return;
    // The limit itself still sparkles: a stageY of 680 passes, 681 does not.
    if (pressStartsNoSparkles() || event.stageY > kSparkleMaxY) return;
    spawnSparkle(*this, event.stageX, event.stageY);
}

void KVPoliceProffession::onEnter(rt::Event&) {
    if (gates.endGame) return;
    // The count runs only while canShow is set, so with kEntranceFrames at 15 the fifteenth frame
    // enters this block, and clearing canShow keeps it from being entered again.
    if (canShow && ++showCntr >= kEntranceFrames) {
        canShow = false;
        showCntr = 0;
        appearBtns();
        if (baby_)
            if (auto eyes = childAs(*baby_, "eyeMC"))
                for (const char* eye : {"eye1", "eye2"})
                    if (auto clip = childAs(*eyes, eye)) clip->play();
    }
    feedback_.onFrame();
}

// ---- The entrance ----

void KVPoliceProffession::appearBtns() {
    playLevelSound(KVSoundController::SOUND_SIDEICONSAPPEAR);
    // The last slide may finish after the level is gone, so the callback holds it weakly and does
    // nothing when the lock fails.
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    auto arrived = [weak] {
        auto self = weak.lock();
        if (!self) return;
        auto& level = static_cast<KVPoliceProffession&>(*self);
        if (!level.gates.endGame && level.panels_) level.panels_->appearPannel();
    };
    auto* juggler = rt::env().juggler;
    for (const SideButton& side : kSideButtons) {
        auto button = getChildByName(side.name);
        // One button carries the callback, so the panel comes in once and not four times. When
        // that button or the juggler is missing, the callback is called directly and the panel
        // still comes.
        const bool last = std::string_view(side.name) == "btnReset";
        if (!button || !juggler) {
            if (button) {
                button->x = side.restX;
                button->setBlurX(0);
            }
            if (last) arrived();
            continue;
        }
        rt::TweenOptions options{.ease = rt::Ease::QuintOut};
        if (last) options.onComplete = arrived;
        juggler->to(button, kSideButtonSeconds,
                    {{rt::TweenProp::X, side.restX}, {rt::TweenProp::BlurX, 0}}, options);
    }
}

// ---- Picks ----

void KVPoliceProffession::pickItem(const std::string& key) {
    const PickOutcome outcome = outfit_->pick(key);
    if (!outcome.known) return;
    showOutfit();
    // Runs after clothing picks too. The background is then already as wanted: addDefaultBG
    // returns at once, or policeBG is sent to the label it is on.
    showBackground();
    if (outcome.feedback) randomEffect();
}

void KVPoliceProffession::randomEffect() {
    feedback_.play(*this, currentSelection(), grandparentShell());
}

void KVPoliceProffession::onRandom() {
    playLevelSound(KVSoundController::SOUND_CLICK);
    // The background is no part of a random look, so showBackground is not called here as it is in
    // onReset. Without a random source each draw gives its lowest value, which makes a top, a
    // bottom and the other pieces all number 1.
    outfit_->randomize([](int min, int max) { return randomRange(min, max); });
    showOutfit();
    feedback_.removeEffect();
}

void KVPoliceProffession::onReset() {
    playLevelSound(KVSoundController::SOUND_CLICK);
    outfit_->reset();
    showOutfit();
    feedback_.removeEffect();
    showBackground();
}

void KVPoliceProffession::onDone() {
    gates.canRemoveSettingOpts = false;
    // Shut before anything starts to move, so a second click on Done or on an item is ignored. The
    // pad's arrived hook opens it again.
    gates.canPick = false;
    outfit_->writeLook();
    dropDown_->removeAtOnce();
    openSignaturePad();
    playLevelSound(KVSoundController::SOUND_CLICK);
}

// The side buttons slide off the left edge, the panels drop out of view and the pad comes up
// over a dark patch; once it is in place the level takes input again, for the pad alone.
void KVPoliceProffession::openSignaturePad() {
    // Once a pad exists the call does nothing, so the slides are not started twice.
    if (signaturePad_) return;
    if (auto* juggler = rt::env().juggler) {
        for (const SideButton& side : kSideButtons)
            if (auto button = getChildByName(side.name))
                juggler->to(button, kLeaveSeconds,
                            {{rt::TweenProp::X, kSideButtonsGoneX}, {rt::TweenProp::BlurX, 20}},
                            {.ease = rt::Ease::CubicOut});
        if (panels_) {
            // The drag is let go before the holders are tweened, so finger and tween do not pull
            // the same holder two ways.
            panels_->cancelDrag();
            if (auto back = panels_->backButton()) back->removeFromParent();
            const rt::TweenOptions ease{.ease = rt::Ease::CubicOut};
            if (auto holder = panels_->categoryHolder())
                juggler->to(holder, kLeaveSeconds, {{rt::TweenProp::Y, kPanelsGoneY}}, ease);
            // The backdrop belongs to the item strip, so it is sent down only when that strip is
            // up.
            if (auto holder = panels_->itemHolder()) {
                juggler->to(holder, kLeaveSeconds, {{rt::TweenProp::Y, kPanelsGoneY}}, ease);
                if (auto backdrop = getChildByName("subContainer"))
                    juggler->to(backdrop, ItemPanels::kSlideSeconds,
                                {{rt::TweenProp::Y, kPanelsGoneY}}, ease);
            }
        }
    }
    auto self = std::static_pointer_cast<KVPoliceProffession>(shared_from_this());
    // The level owns the pad through signaturePad_, so the hooks hold the level weakly; a shared
    // pointer kept in them would tie the two in a cycle and neither would be freed.
    std::weak_ptr<KVPoliceProffession> weak = self;
    signaturePad_ = std::make_shared<SignaturePad>(
        self, SignaturePad::Hooks{.arrived =
                                      [weak] {
                                          if (auto level = weak.lock()) level->gates.canPick = true;
                                      },
                                  .next =
                                      [weak] {
                                          // With endGame set, onDown, onUp, onClk, onMove and
                                          // onEnter return at once, so the level stops reacting
                                          // from here on.
                                          if (auto level = weak.lock()) level->gates.endGame = true;
                                      }});
    signaturePad_->open();
    signature = signaturePad_->pad();
}

// A photo of the baby as dressed now, with the brand logo and without the game's controls.
void KVPoliceProffession::takePhoto() {
    // Stays shut until flashEnded opens it, so clicks cannot change the look or leave the level
    // during the shot.
    gates.canPick = false;
    PhotoShot shot;
    shot.screen = std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this());
    for (const SideButton& side : kSideButtons)
        shot.hidden.push_back(getChildByName(side.name));
    shot.hidden.push_back(getChildByName("subContainer"));
    // Entries of this list may be null, as the effect is when none is shown, or the item holder
    // while no item strip is up.
    shot.hidden.push_back(feedback_.effectMC());
    if (panels_)
        shot.hidden.insert(shot.hidden.end(), {panels_->categoryHolder(), panels_->itemHolder(),
                                               panels_->backButton()});
    if (dropDown_)
        shot.hidden.insert(shot.hidden.end(),
                           {dropDown_->settingOptions(), dropDown_->settingHome()});
    shot.logo = getChildByName("nlwLogo");
    std::weak_ptr<rt::DisplayObject> weak = weak_from_this();
    shot.flashEnded = [weak] {
        auto self = weak.lock();
        if (!self) return;
        static_cast<KVPoliceProffession&>(*self).gates.canPick = true;
        if (auto* juggler = rt::env().juggler) juggler->completeAll();
    };
    // Needs the kv:: in front: the plain name would find the member function first.
    kv::takePhoto(grandparentShell(), shot);
}

void KVPoliceProffession::leave(bool toWelcome) {
    Kivaro* shell = grandparentShell();
    stopLevelSounds();
    if (panels_) panels_->cancelDrag();
    if (dropDown_) dropDown_->leaving();
    if (shell) {
        if (toWelcome) {
            shell->createWelcome();
        } else {
            shell->createSelectionScreen();
        }
    }
    // Played last, because stopLevelSounds above would silence the click as well.
    playLevelSound(KVSoundController::SOUND_CLICK);
}

// ---- The dump ----

void KVPoliceProffession::registerState() {
    // The callback below captures nothing and looks at shownLevel when the dump is taken, so it
    // follows the newest level and gives null once there is none.
    shownLevel = this;
    rt::automation::EventLog::instance().registerState(kStateName, [] {
        const KVPoliceProffession* level = shownLevel;
        if (!level || !level->outfit_) return nlohmann::json(nullptr);
        const OutfitModel& outfit = *level->outfit_;
        nlohmann::json slots = nlohmann::json::object();
        for (Slot slot : kAllSlots) {
            nlohmann::json entry{{"label", outfit.label(slot)}};
            // A slot that cannot be coloured has no "hue" key at all, while a colourable one in
            // its base colours has the key with null.
            if (slotIsColourable(slot)) entry["hue"] = orNull(outfit.hue(slot));
            slots[slotClipName(slot)] = entry;
        }
        const PickFeedback& feedback = level->feedback_;
        return nlohmann::json{
            {"canPick", level->gates.canPick},
            {"canRemovePannel", level->gates.canRemovePannel},
            {"canRemoveSubPannel", level->gates.canRemoveSubPannel},
            {"canRemoveSettingOpts", level->gates.canRemoveSettingOpts},
            {"endGame", level->gates.endGame},
            {"currentSelection", level->currentSelection().empty()
                                     ? nlohmann::json(nullptr)
                                     : nlohmann::json(level->currentSelection())},
            {"lastAdjColor", orNull(outfit.lastAdjColor)},
            {"colorChanged", outfit.colorChanged},
            {"background", outfit.policeBackground() ? nlohmann::json(*outfit.policeBackground())
                                                     : nlohmann::json(nullptr)},
            {"effect", feedback.effectMC() ? nlohmann::json(feedback.effectMC()->className)
                                           : nlohmann::json(nullptr)},
            {"slots", slots}};
    });
}

}  // namespace kv
