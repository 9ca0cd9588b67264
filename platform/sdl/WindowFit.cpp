#include "platform/sdl/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The share of the usable height kept for the title bar and the window's frame.
constexpr double kFrameAllowance = 0.06;
// Below this the stage is too small to play on; the window is then larger than the screen.
constexpr double kSmallestScale = 0.25;

}  // namespace

Size fitWindowSize(Size usable) {
    const double byWidth = static_cast<double>(usable.width) / kStageWidth;
    const double byHeight = usable.height * (1.0 - kFrameAllowance) / kStageHeight;
    const double scale = std::max(kSmallestScale, std::min(byWidth, byHeight));
    return {static_cast<int>(std::lround(kStageWidth * scale)),
            static_cast<int>(std::lround(kStageHeight * scale))};
}

float toStageX(float windowX, Size windowSize) {
    return windowSize.width > 0 ? windowX * kStageWidth / windowSize.width : 0.0f;
}

float toStageY(float windowY, Size windowSize) {
    return windowSize.height > 0 ? windowY * kStageHeight / windowSize.height : 0.0f;
}

}  // namespace platform
