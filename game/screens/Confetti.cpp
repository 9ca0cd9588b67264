/*
 * Keeps a shower of tweened clips going inside one container. start() makes the container and
 * hooks onFrame(), which adds a batch whenever the live count is below the limit; each piece gets
 * random looks and one tween, whose completion takes it out again. The count is always read back
 * from the container, so adding, landing and clearing cannot drift apart. The settings must be
 * resolved before a piece is made, which start() sees to when the stage has not done so yet.
 */
#include "game/screens/Confetti.h"

#include <algorithm>
#include <cmath>

#include "game/screens/ConfettiPiece.h"
#include "runtime/core/Env.h"
#include "runtime/core/Random.h"
#include "runtime/display/Filters.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Juggler.h"

namespace kv {

namespace {

constexpr double kFallSecondsPerUnit = 1.0 / 135;
constexpr double kShortestFallShare = 0.01;
constexpr double kTurns = 720;
constexpr double kDrift = 30;
constexpr double kMaxScale = 1.5;

double random01() {
    // Without a random source every draw is 0.5, so the pieces all come out alike but the code
    // still runs.
    rt::Random* random = rt::env().random;
    return random ? random->next() : 0.5;
}

// The height the piece reports: a ConfettiPiece its square, any other clip its own.
float reportedHeight(const rt::MovieClip& piece) {
    if (const auto* confetti = dynamic_cast<const ConfettiPiece*>(&piece))
        return confetti->maxSize_num;
    return piece.height();
}

}  // namespace

Confetti::Confetti(std::optional<ConfettiSettings> settings) : settings_(std::move(settings)) {
    className = "Confetti";
    // Pieces are for the eyes only: a finger goes through the shower to what lies below.
    mouseEnabled = false;
    mouseChildren = false;
    // Runs on every arrival, so a shower moved to another stage takes that stage's size where no
    // size was given.
    addEventListener(rt::EventType::AddedToStage, [this](rt::Event&) { resolveSettings(); });
}

void Confetti::resolveSettings() {
    const rt::Stage* stage = this->stage();
    // start() can run before the shower has a stage of its own; the environment's stage then gives
    // the size, and 480 by 800 if there is none.
    if (!stage) stage = rt::env().stage;
    const float stageWidth = stage ? stage->stageWidth() : 480;
    const float stageHeight = stage ? stage->stageHeight() : 800;
    const ConfettiSettings given = settings_.value_or(ConfettiSettings{});
    fallWidth_num = given.width > 0 ? given.width : stageWidth;
    fallHeight_num = given.height > 0 ? given.height : stageHeight;
    // Only a missing list gets the default colour. A list that is given but empty stays empty, and
    // newConfetti() then skips the tint.
    colors_arr = given.colors.value_or(std::vector<std::uint32_t>{DEFAULT_COLOR});
    maxPieces_num = given.maxPieces > 0 ? given.maxPieces : DEFAULT_MAX_PIECES;
    symbol_ = given.symbol ? given.symbol : [] {
        return std::shared_ptr<rt::MovieClip>(std::make_shared<ConfettiPiece>());
    };
    // A height of 800 gives 800 / 135, about 5.93 seconds, for the longest fall, and a hundredth
    // of that, about 0.06, for the shortest.
    minFallTime_num = given.speed > 0 ? given.speed : fallHeight_num * kFallSecondsPerUnit;
    // Live pieces stay in the container; the next one made or landed sets the count right again.
    totalPieces_num = 0;
    maxFallTime_num = minFallTime_num * kShortestFallShare;
    maxFallDelay_num = minFallTime_num;
    // With 5000 pieces and a height of 800 this is 5000 / (800 / 2.3145) = 14.5, so 14 per frame.
    // A limit of 100 would give 0.29 and floor to 0, which would end the top-up, hence the minimum
    // of 1.
    batchAmount_num = std::max(
        1, static_cast<int>(std::floor(maxPieces_num / (fallHeight_num / AVERAGE_PIECE_DIVIDER))));
    resolved_ = true;
}

void Confetti::start() {
    // Started before it is on the stage (the celebration starts it while its wipe plays):
    // the settings are resolved now, and again when it arrives.
    if (!resolved_) resolveSettings();
    if (!container_mc) {
        container_mc = std::make_shared<rt::Sprite>();
        container_mc->name = "container_mc";
        container_mc->mouseEnabled = false;
        container_mc->mouseChildren = false;
        addChild(container_mc);
    }
    makeBatch(1);
    // A second start() adds one more piece but no second frame listener, which would double the
    // rate.
    if (toppingUp_) return;
    toppingUp_ = true;
    auto self = std::static_pointer_cast<Confetti>(shared_from_this());
    addEventListener(rt::EventType::EnterFrame, self, &Confetti::onFrame);
}

void Confetti::stop() {
    toppingUp_ = false;
    removeEventListeners(rt::EventType::EnterFrame, this);
}

void Confetti::clear() {
    if (!container_mc) return;
    rt::Juggler* juggler = rt::env().juggler;
    for (int n = container_mc->numChildren(); n > 0; --n) {
        // Index 0 each time, because the remaining children move down after a removal.
        rt::DisplayObjectPtr piece = container_mc->getChildAt(0);
        if (!piece) break;
        if (juggler) juggler->killTweensOf(*piece);
        container_mc->removeChildAt(0);
        countPieces();
    }
}

void Confetti::remove() {
    stop();
    clear();
}

void Confetti::onFrame(rt::Event&) {
    // The limit is checked before the batch and not within it, so the count can pass it: at 1999
    // of 2000 a batch of 5 leads to 2004.
    if (totalPieces_num < maxPieces_num) makeBatch(batchAmount_num);
}

void Confetti::makeBatch(int pieces) {
    for (int i = 0; i < pieces; ++i)
        newConfetti();
}

void Confetti::newConfetti() {
    std::shared_ptr<rt::MovieClip> piece = symbol_();
    if (!piece) return;
    // A draw of 0 gives frame 0, which does not exist; the max() at gotoAndStop raises it to 1.
    const int frame = static_cast<int>(std::ceil(random01() * piece->totalFrames()));
    const double direction = random01() >= 0.5 ? 1 : -1;
    if (!colors_arr.empty()) {
        // The cast truncates: with five colours a draw of 0.5 gives 2.5 and picks index 2.
        const auto pick =
            static_cast<std::size_t>(random01() * static_cast<double>(colors_arr.size()));
        piece->colorTransform = rt::ColorTransform::tint(colors_arr[pick]);
    }
    // The piece turns from this angle to its negative, so a start of 720 makes 1440 degrees, four
    // full turns, on the way down.
    const double angle = std::floor(random01() * kTurns * direction);
    const double startX = std::floor(random01() * fallWidth_num);
    const double drift = std::floor(random01() * kDrift + 0.5) * direction;
    // The names run against the sizes: maxFallTime_num is the smaller, so the difference is
    // negative. A draw of 0 gives the longest fall, and larger draws shorten it.
    const double fallSeconds = random01() * (maxFallTime_num - minFallTime_num) + minFallTime_num;
    const double delay = random01() * maxFallDelay_num;
    const float scale = static_cast<float>(random01() * kMaxScale);

    // Taken before rotation and scale are set, so the start above the top edge and the end below
    // the bottom use the same unscaled height.
    const float height = reportedHeight(*piece);
    piece->gotoAndStop(std::max(1, frame));
    piece->setRotation(static_cast<float>(angle));
    piece->x = static_cast<float>(startX);
    piece->y = -height;
    piece->scaleX = piece->scaleY = scale;

    if (rt::Juggler* juggler = rt::env().juggler) {
        // Weak, so that a tween still waiting out its delay does not keep a dropped shower alive.
        std::weak_ptr<Confetti> weakSelf = std::static_pointer_cast<Confetti>(shared_from_this());
        rt::DisplayObject* landed = piece.get();
        juggler->to(piece, fallSeconds,
                    {{rt::TweenProp::X, startX + drift},
                     {rt::TweenProp::Y, fallHeight_num + height},
                     {rt::TweenProp::Rotation, -angle}},
                    {.ease = rt::Ease::Linear, .delay = delay, .onComplete = [weakSelf, landed] {
                         if (auto self = weakSelf.lock()) self->pieceLanded(landed);
                     }});
    }
    // container_mc exists here because pieces are made only by start(), after it creates the
    // container, and by the frame listener that start() adds.
    container_mc->addChild(piece);
    countPieces();
}

void Confetti::pieceLanded(rt::DisplayObject* piece) {
    if (container_mc) container_mc->removeChild(piece);
    countPieces();
}

void Confetti::countPieces() {
    totalPieces_num = container_mc ? container_mc->numChildren() : 0;
}

}  // namespace kv
