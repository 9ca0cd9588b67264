#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/assets/AssetManifest.h"
#include "runtime/assets/AtlasPages.h"
#include "runtime/display/MovieClip.h"

namespace rt {

// Whether every image's hit mask lies inside a hit mask file of `fileSize` bytes.
bool hitMasksFit(const AssetManifest& manifest, std::size_t fileSize);

// Makes the game's own clip object for a library class, from the class's timeline.
using ClipMaker = std::function<std::shared_ptr<MovieClip>(std::shared_ptr<const Timeline>)>;

// The loaded library behind AssetLibrary: the manifest, the atlas pages and what is made from
// them. The timelines of the clips it makes share it, so clips keep working after the library
// object that loaded it is gone.
class AssetCatalog : public std::enable_shared_from_this<AssetCatalog> {
  public:
    static std::shared_ptr<AssetCatalog> load(const std::string& folder, int scale,
                                              std::string& error, int decodeThreads);

    const AssetManifest& manifest() const { return manifest_; }
    const std::string& folder() const { return folder_; }

    // A new clip of the class, on frame 1; null for an unknown class.
    std::shared_ptr<MovieClip> makeClass(const std::string& className) const;
    // Adds the children of `frame` to `clip` as new objects (a timeline's buildFrame).
    void buildFrame(MovieClip& clip, const AssetFrameDef& frame) const;

    void setClipMaker(const std::string& className, ClipMaker maker);
    void releaseUnused();
    bool isPageResident(int page) const { return pages_.isResident(page); }
    void waitForPages() { pages_.waitForAll(); }
    // The atlas pages that the pictures of a class's every frame lie on, and those of the
    // classes placed in it; none for an unknown class.
    std::set<int> pagesOfClass(const std::string& className) const;
    void keepPages(const std::set<int>& pages) { pages_.keep(pages); }
    void setGpuTakesDxt5(bool takes) { pages_.setGpuTakesDxt5(takes); }
    std::shared_ptr<TextureSource> pageAwaitingUpload() const {
        return pages_.firstAwaitingUpload();
    }
    // The first page that could not be decoded, else the last problem met while making clips;
    // empty while all is well.
    std::string failure() const;

  private:
    AssetCatalog(std::string folder, AssetManifest manifest, int decodeThreads);
    std::shared_ptr<MovieClip> makeClip(const AssetClipDef& def,
                                        const std::string& className) const;
    DisplayObjectPtr makeNode(const AssetNodeDef& node) const;
    std::shared_ptr<const TextureRegion> region(int picture) const;
    std::shared_ptr<const AlphaMask> hitMask(int image) const;
    void addPagesOf(const AssetClipDef& def, std::set<int>& pages,
                    std::set<std::string>& classesSeen) const;

    std::string folder_;
    AssetManifest manifest_;
    std::vector<std::uint8_t> hitBits_;
    std::map<std::string, ClipMaker> makers_;
    // Caches filled as clips are made; releaseUnused() empties what nothing else holds.
    mutable AtlasPages pages_;
    mutable std::vector<std::shared_ptr<const TextureRegion>> regions_;
    mutable std::vector<std::weak_ptr<const AlphaMask>> masks_;
    mutable std::string lastError_;
    mutable int nesting_ = 0;
};

}  // namespace rt
