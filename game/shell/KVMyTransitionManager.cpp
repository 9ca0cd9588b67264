#include "game/shell/KVMyTransitionManager.h"

#include <algorithm>
#include <utility>

#include "game/shell/Kivaro.h"

namespace kv {

void KVMyTransitionManager::init(const std::shared_ptr<rt::BitmapData>& picture, int mode,
                                 DrawPicture drawPicture) {
    typeNumber = mode;
    drawPicture_ = std::move(drawPicture);
    // The shell's own picture of the new screen, shown as it is: nothing draws into it while
    // the reveal plays, so a copy would only cost a whole screen's drawing in the busiest frame.
    bim1 = std::make_shared<rt::Bitmap>(picture ? picture : rt::BitmapData::onDisplay(480, 800));
    addChild(bim1);
    Kivaro* shell = asShell(parent());
    if (!mainCircle && shell && shell->circle()) {
        mainCircle = shell->circle();
        mainCircle->mouseEnabled = false;
        shell->circle()->mouseChildren = false;
    }
    bim1->setMask(mainCircle);
    // Until the circle grows, only the old screen's picture shows.
    bim1->visible = false;
}

void KVMyTransitionManager::run() {
    Kivaro::TRANSITION_IS_PLAYING = true;
    auto self = std::static_pointer_cast<KVMyTransitionManager>(shared_from_this());
    addEventListener(rt::EventType::EnterFrame, self, &KVMyTransitionManager::onFrame);
}

void KVMyTransitionManager::onFrame(rt::Event&) {
    switch (phase_) {
        case Phase::TapFrame:
            phase_ = Phase::PictureFrame;
            return;
        case Phase::PictureFrame:
            phase_ = Phase::Growing;
            drawPictureBand();
            return;
        case Phase::Growing:
            break;
    }
    bim1->visible = true;
    ++framesRun_;
    if (mainCircle) {
        mainCircle->scaleX += kGrowthPerFrame;
        mainCircle->scaleY += kGrowthPerFrame;
    }
    if (done()) return finish();
    drawPictureBand();
}

void KVMyTransitionManager::drawPictureBand() {
    if (!drawPicture_ || pictureWhole_) return;
    ++bandsDrawn_;
    // First a wide band across the middle, in the frame that shows nothing new; then, as the
    // circle grows, narrower bands on the side reached the less far, so each frame draws one
    // run of rows.
    constexpr float kStageMiddle = 400, kStageHeight = 800;
    constexpr float kFirstBand = kStageHeight * kFirstBandShare;
    constexpr float kBand = (kStageHeight - kFirstBand) / (kPictureFrames - 1);
    if (bandsDrawn_ == 1) {
        pictureTop_ = kStageMiddle - kFirstBand / 2;
        pictureBottom_ = kStageMiddle + kFirstBand / 2;
    } else if (kStageMiddle - pictureTop_ <= pictureBottom_ - kStageMiddle) {
        pictureTop_ -= kBand;
    } else {
        pictureBottom_ += kBand;
    }
    if (bandsDrawn_ == kPictureFrames) {
        pictureTop_ = 0;
        pictureBottom_ = kStageHeight;
    }
    Kivaro* shell = asShell(parent());
    if (mainCircle && shell) {
        const rt::Rect shown = mainCircle->getBounds(shell);
        pictureTop_ = std::min(pictureTop_, shown.y);
        pictureBottom_ = std::max(pictureBottom_, shown.bottom());
    }
    pictureWhole_ = drawPicture_(pictureTop_, pictureBottom_) || bandsDrawn_ == kPictureFrames;
}

bool KVMyTransitionManager::done() const {
    if (!mainCircle || framesRun_ >= kLongestFrames) return true;
    const float width = mainCircle->width();
    return !(width > 0) || width >= kCoveringWidth;
}

void KVMyTransitionManager::finish() {
    if (mainCircle) {
        mainCircle->x = -1000;
        mainCircle->y = -1000;
    }
    removeEventListeners(rt::EventType::EnterFrame, this);
    // Removing the transition drops this manager: keep it alive to the end of the call.
    auto keep = shared_from_this();
    if (Kivaro* shell = asShell(parent())) shell->removeTransition(typeNumber);
}

}  // namespace kv
