#include "hosts/FrameChanges.h"

#include "runtime/render/DrawingFingerprint.h"

namespace rt {

bool FrameChanges::changed(const Stage& stage, const Renderer& renderer) {
    std::uint64_t fingerprint = 0;
    if (!render::frameFingerprint(stage, renderer.drawableWidth(), renderer.drawableHeight(),
                                  fingerprint)) {
        shown_.reset();
        return true;
    }
    if (shown_ == fingerprint) return false;
    // A picture of the frame the window shows, put up in place of the screen it was taken of
    // (the old screen of a reveal, on the tap's frame), shows the same pixels.
    const bool standsIn = shown_ && renderer.standsInFor(*shown_, stage);
    shown_ = fingerprint;
    return !standsIn;
}

}  // namespace rt
