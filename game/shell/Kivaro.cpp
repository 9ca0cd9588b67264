/*
 * Drives the game from one root clip: GAME_STATE says which screen is up, and each change of
 * screen takes the old one off, builds the next and sets sound to match. Plain changes swap
 * screens at once. Changes into a level or the celebration screen go through a reveal: the old
 * screen is drawn to bmpData2_, the new one is built off the display and drawn to bmpData1_, and
 * removeTransition puts it on the shell when the circle is done. The frame listener uses the time
 * between changes to drop the level left behind and to build the next board.
 */
#include "game/shell/Kivaro.h"

#include <iostream>

#include "game/audio/KVSoundController.h"
#include "game/audio/KVSoundSymbol.h"
#include "game/levels/KVContainer.h"
#include "game/links/ParentalGate.h"
#include "game/links/URLHandler.h"
#include "game/menus/KVCreditScreen.h"
#include "game/menus/KVInstructions.h"
#include "game/menus/KVWelcome.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "game/screens/KVSelectionScreen.h"
#include "game/shell/ClipClass.h"
#include "game/shell/KVMyTransitionManager.h"
#include "game/shell/ShellState.h"
#include "platform/Services.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/automation/EventLog.h"
#include "runtime/core/Env.h"
#include "runtime/core/Random.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

// restoreVolumes sets these two volumes again after onDeactivate has set both to 0.
constexpr int kMusicVolume = 60;
constexpr int kSoundVolume = 100;
// Frames a level or the celebration screen has been up, its reveal over, before the board to
// go back to is built ahead: a third of a second, once the new screen's entrance has played.
constexpr int kBoardAheadFrames = 10;

// The screens of a game's road after the welcome screen, with what they make as they go: the
// board and its strip, the police level with its strip, buttons and signature, the effects and
// the celebration screen with the backgrounds and the figure it shows.
const std::vector<std::string> kRoadClasses = {"KVSelectionScreen",
                                               "ScrollMC_Selection",
                                               "ComingSoon",
                                               "KVPoliceProffession",
                                               "ScrollMC_Police",
                                               "BackButton",
                                               "BlackPatch",
                                               "SettingHome",
                                               "SettingOptions",
                                               "Signature",
                                               "ButtonNext",
                                               "Circle",
                                               "MoveEffect",
                                               "CameraEffect",
                                               "SavedToGallery",
                                               "KVFinalDressupOutput",
                                               "SettingOptions_Output",
                                               "NeloPolice",
                                               "PoliceBG",
                                               "DefaultBG_Police"};

// Takes the caller's own field by reference and leaves it null, which the create methods read as
// "not built yet". A screen that is not on the shell, such as one still waiting for its reveal to
// end, is only let go: its remove() does not run. The field is reset last because removeChild
// needs the pointer.
template <class T>
void takeOff(Kivaro& shell, std::shared_ptr<T>& screen, bool runRemove) {
    if (!screen) return;
    if (screen->parent() == &shell) {
        if (runRemove) screen->remove();
        shell.removeChild(screen.get());
    }
    screen.reset();
}

}  // namespace

// The credits and the instructions replace the welcome screen at once; the music goes on.
template <class T>
void Kivaro::showFromWelcome(const char* state, std::shared_ptr<T>& screen,
                             const char* libraryClass) {
    // The state changes and the welcome screen goes even when the wanted screen already exists;
    // only the building is skipped then.
    GAME_STATE = state;
    takeOff(*this, welcome_, true);
    if (screen) return;
    screen = createClip<T>(libraryClass);
    screen->init();
    addChild(screen);
}

// A null `object` gives null, so callers can pass parent() without testing it first.
Kivaro* asShell(rt::DisplayObject* object) {
    return dynamic_cast<Kivaro*>(object);
}

// Looks one level up only, so it gives null for a screen that is off the display or nested inside
// another clip.
Kivaro* Screen::shell() const {
    return asShell(parent());
}

// The fields are static and outlive a shell, so the constructor calls this to keep a second shell
// in the same process from starting with the first one's look, mute settings or level. It leaves
// soundController null until the constructor makes a new one.
void Kivaro::resetAppFields() {
    soundController.reset();
    GAME_STATE = STATE_MENU;
    CURRENT_LEVEL = 1;
    REPLAY = false;
    TRANSITION_IS_PLAYING = false;
    musicOff = false;
    soundOff = false;
    welcomeCreation = true;
    SHOW_AUTOPAN = true;
    SHOW_AUTOPAN2 = true;
    POLICE_PLAYED = false;
    signatureMC = std::make_shared<rt::MovieClip>();
    photoImageData.reset();
    capCurrentLabel_Police = topCurrentLabel_Police = bottomCurrentLabel_Police = "blank";
    dressCurrentLabel_Police = shoesCurrentLabel_Police = "blank";
    lhsCurrentLabel_Police = rhsCurrentLabel_Police = backHairCurrentLabel_Police = "blank";
    defaultTopCurrentLabel_Police = defaultBottomCurrentLabel_Police = "blank";
    groundCurrentLabel_Police = "blank";
    // Unlike the other slots, the front hair starts from "default", not "blank".
    hairCurrentLabel_Police = "default";
    bgCurrentLabel_Police.reset();
    hairAdjColor_Police.reset();
    topAdjColor_Police.reset();
    bottomAdjColor_Police.reset();
    dressAdjColor_Police.reset();
    shoesAdjColor_Police.reset();
    capAdjColor_Police.reset();
}

Kivaro::Kivaro(const std::string& portal) {
    resetAppFields();
    className = "Kivaro";
    // The link handler first, then the portal: "GP", or what the host that started the game
    // hands over.
    urlHandler_ = std::make_shared<URLHandler>();
    // A code the link handler does not know changes no page, so the game keeps GP's pages.
    setPortal("GP");
    if (!portal.empty()) setPortal(portal);
    soundController = std::make_shared<KVSoundController>();
    // The rest of the start-up needs the stage. This listener lives inside the shell itself.
    addEventListener(rt::EventType::AddedToStage, [this](rt::Event&) { start(); });
}

Kivaro::~Kivaro() {
    unregisterShellState();
}

// Cannot be part of the constructor: shared_from_this needs a shared_ptr that already owns the
// shell, and stage() needs the shell to be on one. The flag keeps a second AddedToStage from
// registering each listener twice and building a second welcome screen.
void Kivaro::start() {
    if (started_) return;
    started_ = true;
    auto self = std::static_pointer_cast<Kivaro>(shared_from_this());
    if (rt::Stage* stage = this->stage()) {
        stage->addEventListener(rt::EventType::KeyDown, self, &Kivaro::onKeyDown);
    }
    addEventListener(rt::EventType::Activate, self, &Kivaro::onActivate);
    addEventListener(rt::EventType::Deactivate, self, &Kivaro::onDeactivate);
    addEventListener(rt::EventType::EnterFrame, self, &Kivaro::onFrame);
    // The pictures of a screen change stay on the display, drawn there and shown from there.
    bmpData1_ = rt::BitmapData::onDisplay(480, 800);
    bmpData2_ = rt::BitmapData::onDisplay(480, 800);
    registerShellState(*this);
    registerSoundToggles();
    createWelcome();
    // The road's art is decoded behind the welcome screen's own while its title plays, and kept,
    // so no change along the road waits for a page.
    if (auto* assets = rt::env().assets) assets->keepPagesOf(kRoadClasses);
}

void Kivaro::setPortal(const std::string& code) {
    urlHandler_->setPortal(code);
}

// Any other name leaves the portal as it was.
void Kivaro::setOSDefinitions(const std::string& os) {
    if (os == "android") setPortal("GP");
    if (os == "ios") setPortal("APPS");
    if (os == "amz") setPortal("AZS");
}

// ---- Screens ----

void Kivaro::createWelcome() {
    // The welcome clip is made before clearGraphics1 takes the old screen off, and goes in at
    // index 0, below whatever else the shell still holds.
    auto screen = createClip<KVWelcome>("KVWelcome");
    GAME_STATE = STATE_MENU;
    clearGraphics1();
    soundController->stopAllSoundEffects();
    welcome_ = screen;
    welcome_->init();
    addChildAt(welcome_, 0);
    soundController->stopAllSoundEffects();
    soundController->playMusic(KVSoundController::MUSIC_WELCOME);
}

void Kivaro::createSelectionScreen() {
    // Running tweens are brought to their end before the screens they may belong to are taken
    // down.
    if (auto* juggler = rt::env().juggler) juggler->completeAll();
    GAME_STATE = STATE_SELECTION;
    clearGraphics();
    if (!selectionScreen_) {
        selectionScreen_ = boardToShow();
        selectionScreen_->init();
        addChild(selectionScreen_);
    }
    // clearGraphics does not touch the celebration screen, so it is taken off here, after the
    // board has been added.
    removeOutputScreen();
    restoreVolumes();
    decideSound();
}

// Moving out of boardAhead_ empties it in either case, so a board that no longer fits is dropped
// here and onFrame may build another later. For example, one built while SHOW_AUTOPAN was true is
// refused once the flag is false. The board comes back without init(), which createSelectionScreen
// calls.
std::shared_ptr<KVSelectionScreen> Kivaro::boardToShow() {
    std::shared_ptr<KVSelectionScreen> board = std::move(boardAhead_);
    if (board && boardAheadSlides_ == SHOW_AUTOPAN) return board;
    return createClip<KVSelectionScreen>("KVSelectionScreen");
}

void Kivaro::onFrame(rt::Event&) {
    // After a reveal this waits until TRANSITION_IS_PLAYING is false; after the Back key, which
    // plays no reveal, it happens on the next frame.
    if (leftLevel_ && !TRANSITION_IS_PLAYING) dropLeftLevel();
    const bool quiet = (GAME_STATE == STATE_GAME || GAME_STATE == STATE_OUTPUT) &&
                       !TRANSITION_IS_PLAYING && !selectionScreen_ && !boardAhead_;
    // Counts frames in a row: a pause, a reveal or an open board sets it back to 0. With a limit
    // of 10, nine quiet frames return below and the tenth builds the board. From then on
    // boardAhead_ is set, so `quiet` is false and no second board is built.
    quietFrames_ = quiet ? quietFrames_ + 1 : 0;
    if (quietFrames_ < kBoardAheadFrames) return;
    boardAhead_ = createClip<KVSelectionScreen>("KVSelectionScreen");
    boardAheadSlides_ = SHOW_AUTOPAN;
    quietFrames_ = 0;
}

void Kivaro::removeOutputScreen() {
    takeOff(*this, outputScreen_, true);
}

// The new screen gets its init() but is not added to the shell: during the reveal it is seen only
// through its picture, and removeTransition adds it.
void Kivaro::createOutputScreen() {
    GAME_STATE = STATE_OUTPUT;
    if (!outputScreen_) {
        outputScreen_ = createClip<KVFinalDressupOutput>("KVFinalDressupOutput");
        outputScreen_->init();
    }
    // Must come before clearGraphics, which takes the old screen off the shell; captured later,
    // the picture would lack it.
    captureOldScreen();
    clearGraphics();
    playTransition(TRANSITION_TO_OUTPUT);
    restoreVolumes();
    soundController->playMusic(KVSoundController::MUSIC_WIN);
}

void Kivaro::startGame() {
    startLevel();
}

// Follows the same order as createOutputScreen: capture the old screen, clear it, build the new
// one unparented, then play the reveal. It clears with clearGraphics1, which also takes off a
// celebration screen, as a replay from there needs.
void Kivaro::startLevel() {
    GAME_STATE = STATE_GAME;
    captureOldScreen();
    clearGraphics1();
    container_ = std::make_shared<KVContainer>();
    container_->init();
    playTransition(TRANSITION_TO_LEVEL);
    // A replay picks new music and uses up the flag; otherwise the music is left as it is.
    if (REPLAY) {
        REPLAY = false;
        decideSound();
    }
}

void Kivaro::createCreditScreen() {
    showFromWelcome(STATE_CREDITS, creditScreen_, "KVCreditScreen");
}

// Here the screen goes without its remove(); when the Back key closes it, clearGraphics1 does call
// remove().
void Kivaro::removeCreditScreen() {
    takeOff(*this, creditScreen_, false);
    createWelcome();
}

void Kivaro::createInstructionScreen() {
    showFromWelcome(STATE_INSTRUCTIONS, instructionScreen_, "KVInstructions");
}

void Kivaro::removeInstructionScreen() {
    takeOff(*this, instructionScreen_, true);
    createWelcome();
}

// Takes down one screen at most, the first it finds in this order. A level is reached only when
// none of the four other screens exists, and it is let go at once instead of being kept in
// leftLevel_.
void Kivaro::clearGraphics1() {
    restoreVolumes();
    if (selectionScreen_) return takeOff(*this, selectionScreen_, true);
    if (outputScreen_) return takeOff(*this, outputScreen_, true);
    if (creditScreen_) return takeOff(*this, creditScreen_, true);
    if (instructionScreen_) return takeOff(*this, instructionScreen_, true);
    if (container_) {
        soundController->stopAllSoundEffects();
        container_->removeListeners();
        if (container_->parent() == this) removeChild(container_.get());
        container_.reset();
    }
}

// Also takes down one screen at most, but looks for the level first. Moving container_ into
// leftLevel_ leaves it null, so pauseGame and startLevel no longer see a level, while the object
// itself lives until dropLeftLevel.
void Kivaro::clearGraphics() {
    if (container_) {
        container_->removeListeners();
        if (container_->parent() == this) removeChild(container_.get());
        leftLevel_ = std::move(container_);
        return;
    }
    if (welcome_) return takeOff(*this, welcome_, false);
    if (selectionScreen_) return takeOff(*this, selectionScreen_, true);
}

// A muted channel is not touched: with musicOff set, the 0 from onDeactivate stays in force after
// the app returns.
void Kivaro::restoreVolumes() {
    if (!musicOff) soundController->setMusicVolume(kMusicVolume);
    if (!soundOff) soundController->setSoundVolume(kSoundVolume);
}

void Kivaro::collectGarbage() {
    if (auto* assets = rt::env().assets) assets->releaseUnused();
}

// The level must go first, because releaseUnused frees only what nothing uses any more.
void Kivaro::dropLeftLevel() {
    leftLevel_.reset();
    collectGarbage();
}

void Kivaro::captureOldScreen() {
    if (auto* renderer = rt::env().renderer) renderer->drawShownScreen(*this, *bmpData2_);
}

// ---- Photo and badge ----

void Kivaro::createSavedToGallery() {
    // A second call reuses the clip already there, so two notices never stack up.
    if (!savedToGallery_) savedToGallery_ = createClip("SavedToGallery");
    savedToGallery_->x = 240;
    savedToGallery_->y = 650;
    addChild(savedToGallery_);
}

void Kivaro::removeSavedGallery() {
    if (!savedToGallery_) return;
    savedToGallery_->removeFromParent();
    savedToGallery_.reset();
}

void Kivaro::saveImage() {
    // Runs before the checks below, so unused assets are released even when there is no photo to
    // save.
    collectGarbage();
    auto* services = rt::env().services;
    if (!photoImageData) return;
    auto& log = rt::automation::EventLog::instance();
    if (!services || !services->galleryAvailable()) {
        // The player still sees the flash and the notice; only the log tells why.
        std::clog << "photo not saved: the gallery takes no pictures\n";
        // A refused save is recorded with its reason, but a call with no photo at all returned
        // earlier and leaves no record.
        log.record("photo", {{"saved", false}, {"reason", "the gallery takes no pictures"}});
        return;
    }
    // The picture is encoded and written whole on the gallery's own thread.
    services->addToGallery(photoImageData->width(), photoImageData->height(),
                           photoImageData->straightRgba());
    log.record("photo", {{"saved", true},
                         {"width", photoImageData->width()},
                         {"height", photoImageData->height()}});
}

// ---- Music and sounds ----

void Kivaro::playSparkleSFX() {
    static constexpr int sparkles[] = {KVSoundController::SOUND_SPARKLE1,
                                       KVSoundController::SOUND_SPARKLE2,
                                       KVSoundController::SOUND_SPARKLE3};
    // The draw of 1 to 3 becomes an index of 0 to 2. Without a random source randomRange gives 1,
    // so the first sparkle plays.
    soundController->playSound(sparkles[randomRange(1, 3) - 1]);
}

void Kivaro::decideSound() {
    // Relies on five in-game tracks with consecutive numbers from MUSIC_INGAME1: a draw of 1 gives
    // the first, a draw of 5 gives MUSIC_INGAME1 + 4.
    soundController->playMusic(KVSoundController::MUSIC_INGAME1 + randomRange(1, 5) - 1);
}

// Callers turn the result straight into an index or a track number, so it must stay within `min`
// and `max`, both included.
int Kivaro::randomRange(int min, int max) {
    if (auto* random = rt::env().random) return random->randomRange(min, max);
    return min;
}

// ---- Transitions ----

void Kivaro::playTransition(int mode) {
    // A new circle for each reveal, at scale 1 in the middle of the 480 by 800 stage. It must be
    // in circle_ before the manager's init() below, which takes it from there as the mask.
    circle_ = createClip("Circle");
    circle_->x = 240;
    circle_->y = 400;
    circle_->scaleX = circle_->scaleY = 1;
    addChild(circle_);
    transitionManager_ = createClip<KVMyTransitionManager>("KVMyTransitionManager");
    // The old screen's picture goes to the bottom, so the growing circle uncovers the new picture
    // on top of it.
    bmpHolder_ = std::make_shared<rt::Bitmap>(bmpData2_);
    addChildAt(bmpHolder_, 0);
    // Has to come before init(), which finds the shell, and through it the circle, by way of its
    // parent.
    addChild(transitionManager_);
    // The callback holds a plain pointer to the shell; the shell owns the manager and drops it in
    // removeTransition.
    transitionManager_->init(bmpData1_, mode, [this, mode](float top, float bottom) {
        return drawNewScreen(mode, top, bottom);
    });
    // Sets TRANSITION_IS_PLAYING, which keeps the Back key and the building of a board ahead
    // waiting until removeTransition clears it.
    transitionManager_->run();
}

// A true result stops the manager from asking for more bands, so it is also the answer when there
// is no renderer or no screen to draw. The celebration screen is drawn over several calls, while a
// level is finished by the first.
bool Kivaro::drawNewScreen(int mode, float top, float bottom) {
    rt::Renderer* renderer = rt::env().renderer;
    if (!renderer) return true;
    if (mode == TRANSITION_TO_OUTPUT && outputScreen_)
        return renderer->drawScreenToShow(*outputScreen_, *bmpData1_, top, bottom);
    // A level, whose parts may fly in at once, is drawn whole.
    if (mode == TRANSITION_TO_LEVEL && container_) renderer->drawToBitmap(*container_, *bmpData1_);
    return true;
}

// Called by the manager from its own frame handler when the circle is done. The real screen goes
// in at index 0 before the old picture and the manager with the new one are removed, so the stage
// is not left empty in between. `mode` must be the one given to playTransition, as it chooses
// which screen is added.
void Kivaro::removeTransition(int mode) {
    if (circle_ && circle_->parent() == this) removeChild(circle_.get());
    circle_.reset();
    TRANSITION_IS_PLAYING = false;
    if (mode == TRANSITION_TO_OUTPUT && outputScreen_) addChildAt(outputScreen_, 0);
    if (mode == TRANSITION_TO_LEVEL && container_) addChildAt(container_, 0);
    if (bmpHolder_) removeChild(bmpHolder_.get());
    bmpHolder_.reset();
    if (transitionManager_) removeChild(transitionManager_.get());
    transitionManager_.reset();
}

// ---- Background, foreground and the Back key ----

void Kivaro::pauseGame() {
    // Only a level can be paused. On other screens container_ is null and the state stays, so the
    // matching unpauseGame does nothing there.
    if (container_) GAME_STATE = STATE_PAUSE;
}

void Kivaro::unpauseGame() {
    if (GAME_STATE == STATE_PAUSE) GAME_STATE = STATE_GAME;
}

void Kivaro::closeGame() {
    if (auto* services = rt::env().services) services->exit(0);
}

// Volumes go to 0 but nothing is stopped, so onActivate only has to set them again. The mute flags
// stay as the player left them.
void Kivaro::onDeactivate(rt::Event&) {
    if (auto* juggler = rt::env().juggler) juggler->pauseAll();
    soundController->setMusicVolume(0);
    soundController->setSoundVolume(0);
    pauseGame();
}

void Kivaro::onActivate(rt::Event&) {
    if (auto* juggler = rt::env().juggler) juggler->resumeAll();
    if (auto* services = rt::env().services) services->setKeepAwake(true);
    restoreVolumes();
    unpauseGame();
}

// ---- The grown-up's gate ----

void Kivaro::showParentalGate(std::function<void()> onPassed) {
    // While a gate is up, a second request is dropped together with its `onPassed`.
    if (parentalGate_) return;
    parentalGate_ = ParentalGate::create(std::move(onPassed));
    addChild(parentalGate_);
}

void Kivaro::closeParentalGate() {
    // Safe to call twice: the second call finds no gate and returns.
    if (!parentalGate_) return;
    if (parentalGate_->parent() == this) removeChild(parentalGate_.get());
    parentalGate_.reset();
}

void Kivaro::onKeyDown(rt::Event& event) {
    if (event.keyCode != rt::KeyCode::Back) return;
    // Claimed before any of the checks, so the platform's default action for Back is held off even
    // when the game ignores the key.
    event.preventDefault();
    // Back closes the gate, and only the gate.
    if (parentalGate_) return closeParentalGate();
    // In mid-reveal the new screen is not on the shell yet. Leaving then would take its level away
    // while the manager was still running, and removeTransition would find nothing to add.
    if (TRANSITION_IS_PLAYING) return;
    soundController->stopAllSoundEffects();
    // Only the menu leaves the app. A level and the celebration screen go back to the board, and
    // the board, credits and instructions go back to the welcome screen; in a pause the key just
    // resumes the level.
    const std::string state = GAME_STATE;
    if (state == STATE_MENU) {
        closeGame();
    } else if (state == STATE_SELECTION || state == STATE_CREDITS || state == STATE_INSTRUCTIONS) {
        createWelcome();
    } else if (state == STATE_GAME || state == STATE_OUTPUT) {
        createSelectionScreen();
    } else if (state == STATE_PAUSE) {
        unpauseGame();
    }
}

}  // namespace kv
