#pragma once

#include <memory>

#include "runtime/assets/AssetCatalog.h"
#include "runtime/display/MovieClip.h"

namespace rt {

// The frames of a library clip, as the manifest describes them.
class AssetTimeline final : public Timeline {
  public:
    AssetTimeline(std::shared_ptr<const AssetCatalog> catalog, const AssetClipDef& def)
        : catalog_(std::move(catalog)), def_(def) {}

    int totalFrames() const override { return static_cast<int>(def_.frames.size()); }
    const std::string& frameLabel(int frame) const override;
    void buildFrame(MovieClip& clip, int frame) const override;
    bool stopsAt(int frame) const override;
    bool playsOnCreate() const override { return def_.autoplay; }

  private:
    const AssetFrameDef* frameAt(int frame) const;
    std::shared_ptr<const AssetCatalog> catalog_;
    const AssetClipDef& def_;  // owned by the catalog's manifest
};

}  // namespace rt
