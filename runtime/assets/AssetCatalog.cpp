/*
 * Loads an asset folder and builds display objects from its manifest. load refuses a bad folder as
 * a whole, so the later steps can use the hit mask offsets without checking them again. A clip
 * gets a timeline that refers back to this catalog; buildFrame makes a frame's children through
 * makeNode, which returns to makeClass for placed classes and to makeClip for clips defined in
 * place. Pictures go through region and hitMask, which cache what they make. Whatever cannot be
 * made comes back as null and is left out of its parent, and failure() tells of a page that failed
 * or nesting that went too deep.
 */
#include "runtime/assets/AssetCatalog.h"

#include "runtime/assets/AssetTimeline.h"
#include "runtime/assets/FileBytes.h"
#include "runtime/assets/OggFileCheck.h"
#include "runtime/display/Image.h"
#include "runtime/display/Shape.h"

namespace rt {
namespace {

constexpr const char* kManifestFile = "manifest.json";
// Deeper than any layout needs; only a damaged manifest that places a class inside itself gets
// here, and it must not overflow the stack.
constexpr int kMaxNesting = 64;

// Meant for a newly made object: the blur is appended to its filters, so placing one twice would
// blur it twice.
void place(DisplayObject& object, const AssetPlacement& p) {
    object.name = p.name;
    object.x = p.x;
    object.y = p.y;
    object.scaleX = p.scaleX;
    object.scaleY = p.scaleY;
    object.setRotation(p.rotation);
    object.alpha = p.alpha;
    object.visible = p.visible;
    if (p.hasBlur) object.filters.push_back(BlurFilter{p.blurX, p.blurY});
}

// The bytes of an image's hit mask in the file: a bit a cell.
std::size_t hitMaskBytes(const AssetImageDef& image) {
    return (std::size_t(image.hitWidth) * image.hitHeight + 7) / 8;
}

}  // namespace

bool hitMasksFit(const AssetManifest& manifest, std::size_t fileSize) {
    for (const auto& image : manifest.images) {
        const std::size_t bytes = hitMaskBytes(image);
        // Compared by subtraction, so that a huge offset cannot wrap around in a sum. In a file of
        // 10 bytes, a mask of 5 by 4 cells at offset 8 needs 3 bytes and finds 2, so it does not
        // fit.
        if (image.hitOffset > fileSize || bytes > fileSize - image.hitOffset) return false;
    }
    return true;
}

// The parameters are moved from, so the later members read folder_ and manifest_ instead, which
// must stay declared before them. regions_ has a slot for each picture and masks_ one for each
// image, since pictures may share an image.
AssetCatalog::AssetCatalog(std::string folder, AssetManifest manifest, int decodeThreads)
    : folder_(std::move(folder)),
      manifest_(std::move(manifest)),
      pages_(folder_, manifest_.pages, decodeThreads),
      regions_(manifest_.pictures.size()),
      masks_(manifest_.images.size()) {}

std::shared_ptr<AssetCatalog> AssetCatalog::load(const std::string& folder, int scale,
                                                 std::string& error, int decodeThreads) {
    const std::string manifestPath = folder + "/" + kManifestFile;
    if (scale != 1 && scale != 2) {
        error =
            manifestPath + ": there are atlases for scales 1 and 2, not " + std::to_string(scale);
        return nullptr;
    }
    std::string text;
    if (!readWholeFile(manifestPath, text)) {
        error = manifestPath + ": missing or cannot be read";
        return nullptr;
    }
    AssetManifest manifest;
    std::string problem;
    if (!parseAssetManifest(text, scale, manifest, problem)) {
        error = manifestPath + ": " + problem;
        return nullptr;
    }
    // The constructor is private, which rules out make_shared. The catalog must be owned by a
    // shared_ptr before it makes a clip, because makeClip calls shared_from_this.
    std::shared_ptr<AssetCatalog> catalog(
        new AssetCatalog(folder, std::move(manifest), decodeThreads));
    if (!catalog->pages_.check(error)) return nullptr;
    const std::string hitPath = folder + "/" + catalog->manifest_.hitMaskFile;
    std::string bits;
    if (!readWholeFile(hitPath, bits)) {
        error = hitPath + ": missing or cannot be read";
        return nullptr;
    }
    // hitMask copies its range out of hitBits_ without a check of its own and relies on this one.
    if (!hitMasksFit(catalog->manifest_, bits.size())) {
        error = hitPath + ": shorter than the manifest says; rebuild the assets";
        return nullptr;
    }
    catalog->hitBits_.assign(bits.begin(), bits.end());
    // A sound is decoded only when it first plays; one cut short or damaged is refused now,
    // before the game starts, rather than heard as silence or a cut-off sound mid-game.
    for (const auto& [className, file] : catalog->manifest_.sounds) {
        const std::string soundPath = folder + "/" + file;
        if (std::string soundProblem = oggFileProblem(soundPath); !soundProblem.empty()) {
            error = soundPath + ": " + soundProblem;
            return nullptr;
        }
    }
    return catalog;
}

// An unknown class gives null without an error; nesting too deep gives null and sets lastError_.
std::shared_ptr<MovieClip> AssetCatalog::makeClass(const std::string& className) const {
    auto found = manifest_.classes.find(className);
    if (found == manifest_.classes.end()) return nullptr;
    // nesting_ counts the makeClass calls still under way: 64 may be open at once and the 65th is
    // refused.
    if (nesting_ >= kMaxNesting) {
        lastError_ =
            "class " + className + " is nested more than " + std::to_string(kMaxNesting) + " deep";
        return nullptr;
    }
    ++nesting_;
    auto clip = makeClip(found->second, className);
    --nesting_;
    return clip;
}

std::shared_ptr<MovieClip> AssetCatalog::makeClip(const AssetClipDef& def,
                                                  const std::string& className) const {
    auto timeline = std::make_shared<AssetTimeline>(shared_from_this(), def);
    // Clips defined in place have an empty class name and never go through a maker.
    auto maker = makers_.find(className);
    std::shared_ptr<MovieClip> clip = maker != makers_.end() && !className.empty()
                                          ? maker->second(timeline)
                                          : std::make_shared<MovieClip>(timeline);
    // A maker may return null; the clip is then treated as one that could not be made.
    if (!clip) return nullptr;
    clip->className = className;
    if (def.kind == AssetKind::Button) clip->mouseChildren = false;
    return clip;
}

// A child that cannot be made is skipped and the ones after it are still added, in the manifest's
// order.
void AssetCatalog::buildFrame(MovieClip& clip, const AssetFrameDef& frame) const {
    for (const auto& node : frame.children)
        if (auto child = makeNode(node)) clip.addTimelineChild(std::move(child));
}

DisplayObjectPtr AssetCatalog::makeNode(const AssetNodeDef& node) const {
    switch (node.kind) {
        case AssetKind::Picture: {
            auto picture = region(node.picture);
            if (!picture) return nullptr;
            // Unlike the other kinds, a picture is returned without its placement being applied.
            return std::make_shared<Image>(std::move(picture));
        }
        case AssetKind::Shape: {
            auto shape = std::make_shared<Shape>();
            shape->graphics.copyFrom(*node.graphics);
            place(*shape, node.placement);
            return shape;
        }
        case AssetKind::Instance: {
            auto clip = makeClass(node.className);
            if (!clip) return nullptr;
            // Either the class or this one placement can make it a button; a placement that is not
            // one does not undo the class's choice.
            if (node.instanceIsButton) clip->mouseChildren = false;
            place(*clip, node.placement);
            return clip;
        }
        // A clip defined in place: its definition hangs on the node itself rather than in the
        // manifest's classes.
        default: {
            auto clip = makeClip(*node.clip, "");
            if (!clip) return nullptr;
            place(*clip, node.placement);
            return clip;
        }
    }
}

std::shared_ptr<const TextureRegion> AssetCatalog::region(int picture) const {
    // Each picture's region is made once and shared by its images until releaseUnused drops it.
    if (regions_[picture]) return regions_[picture];
    const AssetPictureDef& def = manifest_.pictures[picture];
    const AssetImageDef& image = manifest_.images[def.image];
    auto page = pages_.page(image.page);
    // Nothing is cached on failure, so the next request asks for the page again.
    if (!page) return nullptr;
    auto region = std::make_shared<TextureRegion>();
    region->page = page;
    // Texture coordinates as fractions of the page: an image at x 256, 128 wide, on a page 1024
    // wide runs from u 0.25 to 0.375.
    region->u0 = float(image.x) / page->width;
    region->v0 = float(image.y) / page->height;
    region->u1 = float(image.x + image.width) / page->width;
    region->v1 = float(image.y + image.height) / page->height;
    region->frame = def.frame;
    region->hitMask = hitMask(def.image);
    regions_[picture] = region;
    return region;
}

std::shared_ptr<const AlphaMask> AssetCatalog::hitMask(int image) const {
    // Held weakly: the regions own the mask, and it goes with the last of them.
    if (auto known = masks_[image].lock()) return known;
    const AssetImageDef& def = manifest_.images[image];
    auto mask = std::make_shared<AlphaMask>();
    mask->width = def.hitWidth;
    mask->height = def.hitHeight;
    mask->cellsPerUnit = manifest_.hitCellsPerUnit;
    // The bits as they are in the file: a byte a cell would take eight times the memory.
    const auto first = hitBits_.begin() + static_cast<std::ptrdiff_t>(def.hitOffset);
    mask->bits.assign(first, first + static_cast<std::ptrdiff_t>(hitMaskBytes(def)));
    masks_[image] = mask;
    return mask;
}

// Clips already made keep their class; only those made from now on are affected.
void AssetCatalog::setClipMaker(const std::string& className, ClipMaker maker) {
    if (maker)
        makers_[className] = std::move(maker);
    else
        makers_.erase(className);
}

std::set<int> AssetCatalog::pagesOfClass(const std::string& className) const {
    std::set<int> pages;
    auto found = manifest_.classes.find(className);
    if (found == manifest_.classes.end()) return pages;
    // The class itself counts as seen from the start, so placing it inside itself does not walk it
    // again.
    std::set<std::string> classesSeen{className};
    addPagesOf(found->second, pages, classesSeen);
    return pages;
}

// Walks every frame, not just the first, and goes into placed classes and clips defined in place.
// Shapes add nothing, and neither do placed classes that the manifest lacks.
void AssetCatalog::addPagesOf(const AssetClipDef& def, std::set<int>& pages,
                              std::set<std::string>& classesSeen) const {
    for (const auto& frame : def.frames)
        for (const auto& node : frame.children) {
            if (node.kind == AssetKind::Picture) {
                pages.insert(manifest_.images[manifest_.pictures[node.picture].image].page);
            } else if (node.kind == AssetKind::Instance) {
                // Each class once, however often it is placed (or placed inside itself).
                if (!classesSeen.insert(node.className).second) continue;
                auto found = manifest_.classes.find(node.className);
                if (found != manifest_.classes.end()) addPagesOf(found->second, pages, classesSeen);
            } else if (node.clip) {
                addPagesOf(*node.clip, pages, classesSeen);
            }
        }
}

// A page's failure hides a nesting error. lastError_ is never cleared, so a nesting error stays
// reported.
std::string AssetCatalog::failure() const {
    std::string decoding = pages_.failure();
    return decoding.empty() ? lastError_ : decoding;
}

void AssetCatalog::releaseUnused() {
    for (auto& region : regions_)
        if (region.use_count() == 1) region.reset();
    pages_.releaseUnused();
}

}  // namespace rt
