#pragma once

#include <memory>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Texture.h"

namespace rt {

// A piece of art from an atlas. A tap on a transparent pixel falls through.
class Image : public DisplayObject {
  public:
    explicit Image(std::shared_ptr<const TextureRegion> region) : region_(std::move(region)) {}

    const std::shared_ptr<const TextureRegion>& region() const { return region_; }
    Rect localBounds() const override { return region_ ? region_->frame : Rect{}; }
    bool hitTestOwn(Point local) const override;

  private:
    std::shared_ptr<const TextureRegion> region_;
};

}  // namespace rt
