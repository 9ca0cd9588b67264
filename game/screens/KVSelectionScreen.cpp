/*
 * Shows a tall strip of boards that can be dragged, long-pressed for a pulse, or picked to leave
 * for another screen. The constructor builds the strip and init() connects the input, so nothing
 * reacts before init(). A press feeds two paths at once: the holder passes it to the scroller,
 * while the screen starts counting frames towards a pulse. The release then decides whether a
 * board was picked, using flags that the slide, the pulse and finger movement set. Both ways out,
 * a pick and the home button, call remove() before the shell opens the next screen.
 */
#include "game/screens/KVSelectionScreen.h"

#include <array>
#include <string_view>

#include "game/audio/KVSoundController.h"
#include "game/screens/ProfessionBoards.h"
#include "game/shell/ClipClass.h"
#include "game/shell/Kivaro.h"
#include "game/widgets/StripScroller.h"
#include "runtime/color/AdjustColor.h"
#include "runtime/core/Env.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

// The strip scrolls inside the top 800 units of the screen: its top may come down to 0.
constexpr float kScrollTop = 0;
constexpr float kScrollHeight = 800;

// The boards shown in greyscale: all but the police board.
constexpr std::array<std::string_view, 12> kGreyBoards{
    "teacher",  "farmer", "chef",    "painter",  "doctor",    "lawer",
    "mechanic", "pilot",  "dentist", "musician", "astronaut", "fireFighter"};

// Where the strip holder sits across, and how far above its place the first visit starts
// its slide.
constexpr float kHolderX = 17;
constexpr float kAutoPanStartY = -500;
constexpr double kAutoPanSeconds = 2;
// A finger resting this many frames on a board makes it pulse.
constexpr int kHoldFrames = 10;
constexpr float kPulseScale = 1.25f;
constexpr double kPulseHalfSeconds = 0.5;

void playSound(int id) {
    if (Kivaro::soundController) Kivaro::soundController->playSound(id);
}

// An event without a target gives the static empty string, so the returned reference stays valid
// and callers need no null check.
const std::string& targetName(const rt::Event& event) {
    static const std::string none;
    return event.target ? event.target->name : none;
}

}  // namespace

// Reads SHOW_AUTOPAN, which startAutoPan() clears later, so the screen has to be constructed
// before init() runs for the lock and the slide to agree.
KVSelectionScreen::KVSelectionScreen(std::shared_ptr<const rt::Timeline> timeline)
    : Screen(std::move(timeline)) {
    // On the first visit nothing may be dragged or picked until the strip has slid into place.
    canPick = canClk = !Kivaro::SHOW_AUTOPAN;
    buildStrip();
}

void KVSelectionScreen::buildStrip() {
    mainMC = std::make_shared<rt::Sprite>();
    mainMC->name = "mainMC";
    addChild(mainMC);
    strip = createClip("ScrollMC_Selection");
    mainMC->addChild(strip);
    // A name the strip lacks is skipped, so btnArray holds no null and applyGreyscale() can use
    // its entries unchecked.
    for (std::string_view boardName : kGreyBoards)
        if (auto board = strip->getChildByName(std::string(boardName))) btnArray.push_back(board);
    applyGreyscale();
    if (auto window = getChildByName("maskMC")) strip->setMask(window);
    mainMC->x = kHolderX;
    scroller = std::make_shared<StripScroller>(mainMC, ScrollAxis::Y, kScrollTop, kScrollHeight);
}

void KVSelectionScreen::applyGreyscale() {
    // The matrix is computed once and shared by every later call; endZooming() calls this again
    // after each pulse.
    static const rt::ColorMatrix greyscale = rt::adjustColor(0, 0, -100, 0);
    for (const auto& board : btnArray)
        board->filters = {rt::ColorMatrixFilter{greyscale}};
}

std::shared_ptr<KVSelectionScreen> KVSelectionScreen::self() {
    return std::static_pointer_cast<KVSelectionScreen>(shared_from_this());
}

void KVSelectionScreen::init() {
    auto me = self();
    using rt::EventType;
    // Each check keeps a second init() from attaching a handler twice, which would, for example,
    // make handleFrame() count two per frame.
    if (!hasEventListener(EventType::MouseDown))
        addEventListener(EventType::MouseDown, me, &KVSelectionScreen::handleDown);
    if (!hasEventListener(EventType::MouseUp))
        addEventListener(EventType::MouseUp, me, &KVSelectionScreen::handleUp);
    if (!hasEventListener(EventType::Click))
        addEventListener(EventType::Click, me, &KVSelectionScreen::handleClick);
    if (!hasEventListener(EventType::MouseMove))
        addEventListener(EventType::MouseMove, me, &KVSelectionScreen::handleMove);
    if (!hasEventListener(EventType::EnterFrame))
        addEventListener(EventType::EnterFrame, me, &KVSelectionScreen::handleFrame);
    // The screen owns the scroller, and the scroller keeps this callback; a strong pointer here
    // would form a cycle and neither would be freed.
    std::weak_ptr<KVSelectionScreen> weak = me;
    scroller->onThrowEnd = [weak] {
        if (auto screen = weak.lock()) screen->canClk = true;
    };
    startAutoPan();
    if (!mainMC->hasEventListener(EventType::MouseDown))
        mainMC->addEventListener(EventType::MouseDown, me, &KVSelectionScreen::onHolderDown);
}

void KVSelectionScreen::startAutoPan() {
    if (!Kivaro::SHOW_AUTOPAN) return;
    // Cleared before the slide begins, so a board built later in the run starts unlocked and stays
    // in place.
    Kivaro::SHOW_AUTOPAN = false;
    std::weak_ptr<KVSelectionScreen> weak = self();
    auto ready = [weak] {
        if (auto screen = weak.lock()) screen->canPick = screen->canClk = true;
    };
    auto* juggler = rt::env().juggler;
    // With no juggler there is no tween to report its end, so the screen is unlocked at once;
    // otherwise it would stay locked.
    if (!juggler) return ready();
    mainMC->y = kAutoPanStartY;
    juggler->to(mainMC, kAutoPanSeconds, {{rt::TweenProp::Y, kScrollTop}},
                {.ease = rt::Ease::CubicOut, .onComplete = ready});
}

void KVSelectionScreen::remove() {
    using rt::EventType;
    for (EventType type : {EventType::MouseDown, EventType::MouseUp, EventType::Click,
                           EventType::MouseMove, EventType::EnterFrame})
        removeEventListeners(type, this);
    mainMC->removeEventListeners(EventType::MouseDown, this);
    scroller->cancel();
}

// ---- Drag and throw ----

void KVSelectionScreen::onHolderDown(rt::Event& event) {
    if (!canPick) return;
    scroller->press(event.stageX, event.stageY);
}

// ---- Long press and pulse ----

void KVSelectionScreen::handleDown(rt::Event& event) {
    const std::string& boardName = targetName(event);
    // While a board pulses, canZoom is false and a new press stops here, so zoomMC and prevIndex
    // still describe the pulsing board when endZooming() needs them.
    if (!canZoom || !findProfessionBoard(boardName)) return;
    auto board = strip->getChildByName(boardName);
    if (!board) return;
    isHolding = true;
    holdCntr = 0;
    zoomMC = board;
    prevIndex = strip->getChildIndex(board.get());
}

void KVSelectionScreen::handleFrame(rt::Event&) {
    // The count rises only while a press is being timed: frames 1 to 9 return here and the 10th
    // starts the pulse.
    if (!isHolding || ++holdCntr < kHoldFrames) return;
    canZoom = false;
    isHolding = false;
    holdCntr = 0;
    showZooming();
}

void KVSelectionScreen::showZooming() {
    dontTakeClk = true;
    // Moved to the last child index, the board is drawn above its neighbours and they cannot cover
    // it at 1.25 times its size.
    strip->setChildIndex(zoomMC.get(), strip->numChildren() - 1);
    zoomMC->filters.clear();
    auto* juggler = rt::env().juggler;
    if (!juggler) return endZooming();
    std::weak_ptr<KVSelectionScreen> weak = self();
    // Runs when the growing half ends. The two halves of 0.5 seconds make a pulse of one second,
    // after which endZooming() restores the order and the grey.
    auto shrink = [weak, juggler] {
        auto screen = weak.lock();
        if (!screen) return;
        juggler->to(screen->zoomMC, kPulseHalfSeconds,
                    {{rt::TweenProp::ScaleX, 1}, {rt::TweenProp::ScaleY, 1}},
                    {.ease = rt::Ease::Linear, .onComplete = [weak] {
                         if (auto again = weak.lock()) again->endZooming();
                     }});
    };
    juggler->to(zoomMC, kPulseHalfSeconds,
                {{rt::TweenProp::ScaleX, kPulseScale}, {rt::TweenProp::ScaleY, kPulseScale}},
                {.ease = rt::Ease::Linear, .onComplete = shrink});
}

void KVSelectionScreen::endZooming() {
    canZoom = true;
    // Children are drawn in index order, so the board returns to the place noted at the press;
    // otherwise each pulse would leave the strip reordered.
    strip->setChildIndex(zoomMC.get(), prevIndex);
    applyGreyscale();
}

void KVSelectionScreen::handleMove(rt::Event&) {
    dontTakeClk = false;
}

// ---- Picking and leaving ----

void KVSelectionScreen::handleUp(rt::Event& event) {
    // A release before the 10th frame ends the timing, so a short tap picks without a pulse.
    isHolding = false;
    holdCntr = 0;
    if (!canClk || !canPick) return;
    if (const ProfessionBoard* board = findProfessionBoard(targetName(event));
        board && !dontTakeClk) {
        // Locked before the handover, so a further release cannot pick a second board.
        canPick = false;
        Kivaro::CURRENT_LEVEL = board->level;
        addCorrespondingLevels(*board);
        // The police sound is left to addCorrespondingLevels(), which plays it only when the level
        // starts and not when the celebration opens.
        if (board->name != kPoliceBoard) playSound(board->sound);
    }
    dontTakeClk = false;
}

void KVSelectionScreen::addCorrespondingLevels(const ProfessionBoard& board) {
    // The shell is looked up before remove() and kept in a local for the handover.
    Kivaro* kivaro = shell();
    remove();
    if (Kivaro::POLICE_PLAYED && board.name == kPoliceBoard) {
        // The look is finished already: straight to its celebration.
        if (kivaro) kivaro->createOutputScreen();
    } else {
        if (kivaro) kivaro->startGame();
        if (board.name == kPoliceBoard) playSound(board.sound);
    }
    playSound(KVSoundController::SOUND_CLICK);
}

void KVSelectionScreen::handleClick(rt::Event& event) {
    // Neither canPick nor canClk is checked, so home also works while the first slide is running.
    if (targetName(event) != "btnHome") return;
    Kivaro* kivaro = shell();
    remove();
    if (kivaro) kivaro->createWelcome();
    playSound(KVSoundController::SOUND_CLICK);
}

}  // namespace kv
