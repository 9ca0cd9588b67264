/*
 * Lets the player sign on a pad that slides into the level, then moves on to the output screen.
 * The pen works only between the pad's arrival and the press of the next button. Strokes gather in
 * myShape_ as line pieces in the level's coordinates; when a stroke ends, the whole drawing is
 * copied to alreadyDrawn_, which hangs in the shared Kivaro::signatureMC. During a stroke
 * lastPoint_ is the latest finger sample and penAt_ is where the drawn line ends, usually a little
 * behind it.
 */
#include "game/dressup/SignaturePad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <utility>

#include "game/audio/KVSoundController.h"
#include "game/shell/ClipClass.h"
#include "game/shell/Kivaro.h"
#include "runtime/core/Env.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

// Each piece slides along one axis: the pad from y 1100 up to 500, the next button from x 550 left
// to 428.
constexpr rt::Point kPadStart{240, 1100};
constexpr rt::Point kPadRest{240, 500};
constexpr rt::Point kNextStart{550, 70};
constexpr float kNextRestX = 428;
constexpr double kPatchSeconds = 0.3;
constexpr double kSlideSeconds = 0.5;
// A curve between two pointer samples is drawn as straight pieces about this long.
constexpr float kCurveStep = 3;
// Bounds the work for one sample: 24 pieces of 3 units cover 72 units, and longer curves get
// longer pieces.
constexpr int kMaxCurvePieces = 24;

struct Pen {
    std::string_view button;
    std::uint32_t color;
};
constexpr std::array<Pen, 8> kPens{{{"color1", 0x000000},
                                    {"color2", 0x1919FF},
                                    {"color3", 0x4C22B2},
                                    {"color4", 0x1C843B},
                                    {"color5", 0xFFFF19},
                                    {"color6", 0xFF6019},
                                    {"color7", 0xDF2B98},
                                    {"color8", 0xFF1919}}};

void playSound(int id) {
    if (Kivaro::soundController) Kivaro::soundController->playSound(id);
}

rt::Point midpoint(rt::Point a, rt::Point b) {
    return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

// Whether `object` is `ancestor` or lies inside it.
bool within(const rt::DisplayObject* object, const rt::DisplayObject* ancestor) {
    for (const rt::DisplayObject* o = object; o; o = o->parent())
        if (o == ancestor) return true;
    return false;
}

}  // namespace

// The level is held weakly, so each method that needs it locks it first and copes with its
// absence.
SignaturePad::SignaturePad(std::shared_ptr<rt::DisplayObjectContainer> level, Hooks hooks)
    : level_(std::move(level)), hooks_(std::move(hooks)) {}

// No value means that the name is not a pen's, which lets onClick go on to the other buttons.
std::optional<std::uint32_t> SignaturePad::penColor(const std::string& buttonName) {
    for (const Pen& pen : kPens)
        if (pen.button == buttonName) return pen.color;
    return std::nullopt;
}

void SignaturePad::open() {
    auto level = level_.lock();
    // An existing signature_ marks the pad as built, so a second call adds no second set of clips
    // and listeners.
    if (!level || signature_) return;
    rt::Juggler* juggler = rt::env().juggler;
    auto self = shared_from_this();
    std::weak_ptr<SignaturePad> weak = self;

    blackPatch_ = createClip("BlackPatch");
    blackPatch_->alpha = 0;
    level->addChild(blackPatch_);

    signature_ = createClip("Signature");
    signature_->x = kPadStart.x;
    signature_->y = kPadStart.y;
    level->addChild(signature_);
    writingArea_ = signature_->getChildByName("signature");
    mask_ = signature_->getChildByName("signatureMask");
    // Strokes start and continue only over the writing area, so the mask must not become the
    // pointer's target.
    if (mask_) mask_->mouseEnabled = false;

    btnNext_ = createClip("ButtonNext");
    btnNext_->x = kNextStart.x;
    btnNext_->y = kNextStart.y;
    level->addChild(btnNext_);

    // The ink lies above the pad and must not take the pointer either: onMove would see the fresh
    // line as the target instead of the writing area and break the stroke off.
    ink_ = std::make_shared<rt::Sprite>();
    ink_->name = "signatureInk";
    ink_->mouseEnabled = false;
    ink_->mouseChildren = false;
    // The ink grows under the finger: the level's kept picture leaves it out.
    ink_->changesEveryFrame = true;
    myShape_ = std::make_shared<rt::Shape>();
    ink_->addChild(myShape_);
    // A second shape is needed because a display object has one parent: myShape_ stays in the ink,
    // this one goes to the shared holder.
    alreadyDrawn_ = std::make_shared<rt::Shape>();

    // One listener serves the whole pad; onClick tells pens and eraser apart by the target's name.
    signature_->addEventListener(rt::EventType::Click, weak, [weak](rt::Event& e) {
        if (auto pad = weak.lock()) pad->onClick(e);
    });
    btnNext_->addEventListener(rt::EventType::Click, weak, [weak](rt::Event& e) {
        if (auto pad = weak.lock()) pad->onClick(e);
    });
    if (writingArea_)
        writingArea_->addEventListener(rt::EventType::MouseDown, weak, [weak](rt::Event& e) {
            if (auto pad = weak.lock()) pad->onPress(e);
        });

    if (!juggler) return arrive();
    juggler->to(blackPatch_, kPatchSeconds, {{rt::TweenProp::Alpha, 1}});
    juggler->to(btnNext_, kSlideSeconds, {{rt::TweenProp::X, kNextRestX}},
                {.ease = rt::Ease::CubicOut});
    juggler->to(signature_, kSlideSeconds, {{rt::TweenProp::Y, kPadRest.y}},
                {.ease = rt::Ease::CubicOut, .onComplete = [weak] {
                     if (auto pad = weak.lock()) pad->arrive();
                 }});
}

void SignaturePad::arrive() {
    // This completes everything in the juggler, not just the pad's own slides, before the pen is
    // enabled.
    if (rt::Juggler* juggler = rt::env().juggler) juggler->completeAll();
    canPick_ = true;
    setPen(kDefaultPen);
    if (hooks_.arrived) hooks_.arrived();
}

// All strokes share myShape_, so a new colour is a new line style within the same drawing.
// lastPencilColor is left alone here, because the default pen is not a pick.
void SignaturePad::setPen(std::uint32_t color) {
    penColor_ = color;
    myShape_->graphics.lineStyle(kPenWidth, color);
}

// Converts to the level's coordinates, since the ink is a child of the level and not of the pad.
// Gives the origin if the level has gone.
rt::Point SignaturePad::onLevel(const rt::Event& event) const {
    auto level = level_.lock();
    return level ? level->globalToLocal({event.stageX, event.stageY}) : rt::Point{};
}

// ---- Strokes ----

void SignaturePad::onPress(rt::Event& event) {
    auto level = level_.lock();
    if (!canPick_ || ended_ || !level) return;
    const rt::Point at = onLevel(event);
    ink_->setMask(mask_);
    myShape_->graphics.moveTo(at.x, at.y);
    // Both points start at the press, so the first curve begins exactly there.
    lastPoint_ = penAt_ = at;
    smoothing_ = true;
    level->addChild(ink_);
    // A press during a running stroke moves the pen but must not add the stage listeners again.
    if (drawing_) return;
    drawing_ = true;
    rt::Stage* stage = level->stage();
    if (!stage) return;
    std::weak_ptr<SignaturePad> weak = shared_from_this();
    // Listening on the stage keeps the stroke informed when the finger leaves the writing area or
    // lifts outside it. The pad is the owner of both listeners, which is how endStroke removes
    // them.
    stage->addEventListener(rt::EventType::MouseMove, weak, [weak](rt::Event& e) {
        if (auto pad = weak.lock()) pad->onMove(e);
    });
    stage->addEventListener(rt::EventType::MouseUp, weak, [weak](rt::Event& e) {
        if (auto pad = weak.lock()) pad->onRelease(e);
    });
}

// The finger's samples are joined by curves through their midpoints, so a fast stroke with
// few samples stays round instead of turning into a zigzag.
void SignaturePad::onMove(rt::Event& event) {
    if (!canPick_ || !drawing_ || ended_) return;
    rt::Graphics& g = myShape_->graphics;
    const rt::Point at = onLevel(event);
    if (!within(event.target, writingArea_.get())) {
        // Outside the writing area nothing is drawn: the line so far ends at the last point
        // inside, and a straight piece joins it to where the finger comes back.
        if (smoothing_) g.lineTo(lastPoint_.x, lastPoint_.y);
        penAt_ = lastPoint_;
        // While this is off, further samples outside add nothing, and a release out there draws no
        // tail.
        smoothing_ = false;
        return;
    }
    if (!smoothing_) {
        g.lineTo(at.x, at.y);
        lastPoint_ = penAt_ = at;
        smoothing_ = true;
        return;
    }
    // With a press at (100,100) and samples (110,100) and (120,110), the first curve ends at
    // (105,100). The second runs from there to (115,105) with (110,100) as its control point, so
    // neighbouring curves meet in the same direction.
    const rt::Point mid = midpoint(lastPoint_, at);
    curveTo(lastPoint_, mid);
    lastPoint_ = at;
}

// Draws a quadratic curve from penAt_ to `to`. The two legs through the control point are never
// shorter than the curve, so their sum is a cheap upper estimate: legs of 5 and 7.07 give 12.07,
// and 12.07 / 3 rounds up to 5 pieces.
void SignaturePad::curveTo(rt::Point control, rt::Point to) {
    const float length = std::hypot(control.x - penAt_.x, control.y - penAt_.y) +
                         std::hypot(to.x - control.x, to.y - control.y);
    // At least one piece, so that the line reaches `to` even when the length is zero.
    const int pieces =
        std::clamp(static_cast<int>(std::ceil(length / kCurveStep)), 1, kMaxCurvePieces);
    rt::Graphics& g = myShape_->graphics;
    const rt::Point from = penAt_;
    for (int i = 1; i <= pieces; ++i) {
        // In the last round t is exactly 1, so the final piece ends on `to` without a gap.
        const float t = static_cast<float>(i) / static_cast<float>(pieces), u = 1 - t;
        g.lineTo(u * u * from.x + 2 * u * t * control.x + t * t * to.x,
                 u * u * from.y + 2 * u * t * control.y + t * t * to.y);
    }
    penAt_ = to;
}

void SignaturePad::onRelease(rt::Event&) {
    if (!canPick_ || ended_) return;
    endStroke();
}

void SignaturePad::endStroke() {
    // The curves stop at the last midpoint, short of the finger. This adds the rest, in the
    // example above from (115,105) to (120,110).
    if (smoothing_ && (lastPoint_.x != penAt_.x || lastPoint_.y != penAt_.y))
        myShape_->graphics.lineTo(lastPoint_.x, lastPoint_.y);
    penAt_ = lastPoint_;
    smoothing_ = false;
    // The copy joins the shared holder once; without a holder it is still filled, but hangs
    // nowhere.
    if (const auto& holder = Kivaro::signatureMC; holder && alreadyDrawn_->parent() != holder.get())
        holder->addChild(alreadyDrawn_);
    // The copy is replaced as a whole, so it holds all strokes so far, or none after an erase.
    alreadyDrawn_->graphics.copyFrom(myShape_->graphics);
    if (auto level = level_.lock(); level && level->stage()) {
        rt::Stage* stage = level->stage();
        stage->removeEventListeners(rt::EventType::MouseMove, this);
        stage->removeEventListeners(rt::EventType::MouseUp, this);
    }
    drawing_ = false;
}

// ---- Buttons ----

void SignaturePad::onClick(rt::Event& event) {
    if (ended_ || !event.target) return;
    const std::string& name = event.target->name;
    if (auto color = penColor(name)) return pickColor(*color);
    if (name == "eraser") return erase();
    if (name == "btnNext") return next();
}

// The pick is remembered so that erase can give the same colour back.
void SignaturePad::pickColor(std::uint32_t color) {
    setPen(color);
    lastPencilColor = color;
}

void SignaturePad::erase() {
    myShape_->graphics.clear();
    alreadyDrawn_->graphics.clear();
    // A stroke in progress ends here as a release ends it.
    smoothing_ = false;
    // With smoothing_ already off, no tail of the old stroke lands on the cleared pad. The call
    // also drops the stage listeners, so the finger must press again to draw.
    endStroke();
    // The pen is set again after the clear, to the last colour picked or to the default when none
    // was.
    setPen(lastPencilColor.value_or(kDefaultPen));
}

void SignaturePad::next() {
    // Set first, so that nothing run by the steps below can draw again or start a second move to
    // the output screen.
    ended_ = true;
    if (rt::Juggler* juggler = rt::env().juggler) juggler->completeAll();
    if (hooks_.next) hooks_.next();
    auto level = level_.lock();
    // The shell is looked for two levels above the level; if any link is absent, no output screen
    // is made.
    rt::DisplayObject* container = level ? level->parent() : nullptr;
    Kivaro* shell = container ? asShell(container->parent()) : nullptr;
    // Comes before the click sound, which it would otherwise cut off.
    if (Kivaro::soundController) Kivaro::soundController->stopAllSoundEffects();
    if (shell) shell->createOutputScreen();
    playSound(KVSoundController::SOUND_CLICK);
}

}  // namespace kv
