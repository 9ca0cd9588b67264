/*
 * Decides hits on atlas art: the point must lie in the frame and, given a hit mask, on a solid
 * pixel.
 */
#include "runtime/display/Image.h"

namespace rt {

bool Image::hitTestOwn(Point local) const {
    if (!region_ || !region_->frame.contains(local)) return false;
    if (!region_->hitMask) return true;
    return region_->hitMask->solidAt({local.x - region_->frame.x, local.y - region_->frame.y});
}

}  // namespace rt
