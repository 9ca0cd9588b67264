#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/AssetCatalog.h"
#include "runtime/display/MovieClip.h"

namespace rt {

class Renderer;

// The game's library of clips and sounds, made by class name from the folder the asset compiler
// wrote (assets/README.md). Atlas pages are decoded when first needed.
class AssetLibrary {
  public:
    // Loads the library in `folder` with the atlas pages of `scale` (1 or 2). Null when the
    // manifest, an atlas page or the hit masks are missing or damaged; `error` then names the
    // file and what is wrong. `decodeThreads` 0 decodes each page where it is first needed.
    static std::unique_ptr<AssetLibrary> load(
        const std::string& folder, int scale, std::string& error,
        int decodeThreads = DecodeWorkers::suitableThreadCount());

    // A new clip of the class, standing on frame 1 (or playing, for a clip that plays by itself),
    // with its className set; null for an unknown class. Named children become MovieClips
    // (buttons with mouseChildren false), shapes rt::Shape, pictures rt::Image.
    std::shared_ptr<MovieClip> create(const std::string& className) const;
    bool hasClass(const std::string& className) const;
    std::vector<std::string> classNames() const;  // sorted

    // The OGG file of a sound class; empty when there is no such sound.
    std::string soundPath(const std::string& className) const;

    // Makes the clips of `className`, wherever they are made (by create or inside another
    // class), through `maker`, so the game's own clip class carries its behaviour. An empty
    // maker goes back to plain MovieClips.
    void setClipMaker(const std::string& className, ClipMaker maker);

    // Drops decoded atlas pages and cached pictures that nothing on or off the display list
    // uses any more, and the textures of the renderer in rt::env() that showed them; they are
    // read again when needed.
    void releaseUnused();

    // Waits until every page that a picture made so far is on has been decoded.
    void waitForPages() { catalog_->waitForPages(); }

    // Has the atlas pages of the classes decoded, after the pages already asked for (the first
    // screen's), and keeps them for good: the screens made of them then find their art decoded
    // and on the GPU, and a change to one never waits for a page. Unknown classes are passed
    // over.
    void keepPagesOf(const std::vector<std::string>& classNames);
    // Puts on the GPU of `renderer` one page that is decoded and not uploaded yet, so that pages
    // go up one a frame ahead of need instead of all in the frame that first shows them; whether
    // there was one. Never waits for a decoding.
    bool uploadAhead(Renderer& renderer);
    // Whether the GPU the pages go to takes DXT5 textures (Renderer::takesDxt5): pages in blocks
    // then stay in blocks, a quarter of the memory of RGBA. Until told, they are decoded to RGBA.
    void setGpuTakesDxt5(bool takes) { catalog_->setGpuTakesDxt5(takes); }

    // What went wrong after loading, naming the file: a page that could not be decoded (pages
    // are decoded on worker threads) or a class nested too deep. The game cannot go on when
    // this is not empty.
    std::string failure() const { return catalog_->failure(); }
    const AssetCatalog& catalog() const { return *catalog_; }

  private:
    explicit AssetLibrary(std::shared_ptr<AssetCatalog> catalog) : catalog_(std::move(catalog)) {}
    std::shared_ptr<AssetCatalog> catalog_;
};

}  // namespace rt
