/*
 * Answers a movie clip's questions about its frames from the manifest's definition and leaves
 * building their children to the catalog.
 */
#include "runtime/assets/AssetTimeline.h"

namespace rt {

const AssetFrameDef* AssetTimeline::frameAt(int frame) const {
    // Frames count from 1: of three, 1 to 3 give frames[0] to frames[2]; 0 and 4 give null.
    if (frame < 1 || frame > totalFrames()) return nullptr;
    return &def_.frames[frame - 1];
}

const std::string& AssetTimeline::frameLabel(int frame) const {
    static const std::string kNone;
    const AssetFrameDef* f = frameAt(frame);
    return f ? f->label : kNone;
}

void AssetTimeline::buildFrame(MovieClip& clip, int frame) const {
    if (const AssetFrameDef* f = frameAt(frame)) catalog_->buildFrame(clip, *f);
}

bool AssetTimeline::stopsAt(int frame) const {
    const AssetFrameDef* f = frameAt(frame);
    return f && f->stop;
}

}  // namespace rt
