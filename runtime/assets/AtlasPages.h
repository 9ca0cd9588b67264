#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "runtime/assets/AssetManifest.h"
#include "runtime/assets/DecodeWorkers.h"
#include "runtime/display/Texture.h"

namespace rt {

// The atlas pages of one scale. A page is decoded on a worker thread as soon as a picture on it
// is made, in the order they are asked for (so the pages of the first screen come first), and
// kept until releaseUnused() finds nothing else holding it (or for good, once keep() named it);
// wanted again, it is decoded again.
// Whoever needs the pixels before they are ready (the renderer) waits for them. Once a page is
// on the GPU its pixels are dropped.
// Where the manifest gives a page in DXT5 blocks too (and the platform reads them), the blocks
// are read: kept as they are for a GPU that takes them, else decoded to RGBA on the worker.
class AtlasPages {
  public:
    // `decodeThreads` 0 decodes each page on the thread that first needs its pixels.
    AtlasPages(std::string folder, std::vector<AssetPageDef> pages,
               int decodeThreads = DecodeWorkers::suitableThreadCount());

    // Whether every page file is there and whole (each chunk's checksum checked) and has the
    // size the manifest says, without decoding the pixels. On a problem gives false and names
    // the file in `error`.
    bool check(std::string& error) const;

    // The page, its pixels perhaps still being decoded; null for a page that does not exist.
    std::shared_ptr<TextureSource> page(int index);

    // Waits for the decoding of every page held now.
    void waitForAll();

    // Asks for the pages not held yet, after those already asked for, and keeps them from now
    // on: releaseUnused() lets none of them go.
    void keep(const std::set<int>& pages);
    // The first page held whose pixels are decoded and wait for their upload; null when none
    // does. Never waits for a decoding.
    std::shared_ptr<TextureSource> firstAwaitingUpload() const;

    // Forgets the pages that only this cache holds, unless every page is kept.
    void releaseUnused();
    bool isResident(int index) const;

    // The first page that could not be decoded, and why; empty while all went well.
    std::string failure() const;

    // Whether the GPU the pages go to takes DXT5 textures; until told, pages in blocks are
    // decoded to RGBA, which any GPU takes. Pages decoded from now on follow it.
    void setGpuTakesDxt5(bool takes) { gpuTakesDxt5_->store(takes); }

  private:
    // Where the workers note what went wrong; it outlives the pages that report to it.
    struct Failures {
        std::mutex mutex;
        std::string first;
        void note(const std::string& problem);
    };

    bool readsBlocks(int index) const;
    std::string pathOf(int index) const;
    std::string folder_;
    std::vector<AssetPageDef> defs_;
    std::vector<std::shared_ptr<TextureSource>> held_;
    std::vector<std::weak_ptr<TextureSource>> known_;
    std::shared_ptr<Failures> failures_ = std::make_shared<Failures>();
    std::vector<std::shared_ptr<TextureSource>> kept_;
    std::shared_ptr<std::atomic<bool>> gpuTakesDxt5_ = std::make_shared<std::atomic<bool>>(false);
    // Last, so that the workers stop before what they use goes.
    DecodeWorkers workers_;
};

}  // namespace rt
