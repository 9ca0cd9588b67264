/*
 * The game's way into the asset catalog: most calls go straight to it, and this code adds the
 * lookups by name and the dealings with the renderer. A library exists only with a loaded catalog,
 * so its methods never test for one. Clips share the catalog through their timelines and may
 * outlive the library.
 */
#include "runtime/assets/AssetLibrary.h"

#include "runtime/core/Env.h"
#include "runtime/render/Renderer.h"

namespace rt {

std::unique_ptr<AssetLibrary> AssetLibrary::load(const std::string& folder, int scale,
                                                 std::string& error, int decodeThreads) {
    auto catalog = AssetCatalog::load(folder, scale, error, decodeThreads);
    if (!catalog) return nullptr;
    return std::unique_ptr<AssetLibrary>(new AssetLibrary(std::move(catalog)));
}

std::shared_ptr<MovieClip> AssetLibrary::create(const std::string& className) const {
    return catalog_->makeClass(className);
}

bool AssetLibrary::hasClass(const std::string& className) const {
    return catalog_->manifest().classes.contains(className);
}

std::vector<std::string> AssetLibrary::classNames() const {
    std::vector<std::string> names;
    for (const auto& [name, def] : catalog_->manifest().classes)
        names.push_back(name);
    return names;
}

// The path is only put together here; the file itself was examined at loading.
std::string AssetLibrary::soundPath(const std::string& className) const {
    const auto& sounds = catalog_->manifest().sounds;
    auto found = sounds.find(className);
    return found == sounds.end() ? std::string() : catalog_->folder() + "/" + found->second;
}

void AssetLibrary::setClipMaker(const std::string& className, ClipMaker maker) {
    catalog_->setClipMaker(className, std::move(maker));
}

// The pages are gathered in one set first, so a page that several classes share is asked for once.
void AssetLibrary::keepPagesOf(const std::vector<std::string>& classNames) {
    std::set<int> pages;
    for (const auto& className : classNames)
        pages.merge(catalog_->pagesOfClass(className));
    catalog_->keepPages(pages);
}

// At most one upload a call; false means nothing is ready now, though pages may still be decoding.
bool AssetLibrary::uploadAhead(Renderer& renderer) {
    auto page = catalog_->pageAwaitingUpload();
    if (!page) return false;
    renderer.upload(page);
    return true;
}

void AssetLibrary::releaseUnused() {
    catalog_->releaseUnused();
    // The GL copies of the pages let go of go with them, whether or not frames are drawn.
    if (Renderer* renderer = env().renderer) renderer->releaseUnused();
}

}  // namespace rt
