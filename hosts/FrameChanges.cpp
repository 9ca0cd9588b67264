#include "hosts/FrameChanges.h"

#include "runtime/render/DrawingFingerprint.h"

namespace rt {

bool FrameChanges::changed(const Stage& stage, int width, int height) {
    std::uint64_t fingerprint = 0;
    if (!render::drawingFingerprint(stage, fingerprint)) {
        shown_.reset();
        return true;
    }
    render::mixInto(fingerprint, static_cast<std::uint64_t>(width));
    render::mixInto(fingerprint, static_cast<std::uint64_t>(height));
    render::mixInto(fingerprint, stage.stageWidth());
    render::mixInto(fingerprint, stage.stageHeight());
    if (shown_ == fingerprint) return false;
    shown_ = fingerprint;
    return true;
}

}  // namespace rt
