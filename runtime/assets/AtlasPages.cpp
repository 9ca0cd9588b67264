#include "runtime/assets/AtlasPages.h"

#include <atomic>
#include <mutex>

#include <stb/stb_image.h>

#include "runtime/assets/FileBytes.h"
#include "runtime/assets/PngPage.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace rt {
namespace {

// Every decoded page gets a version of its own, so a renderer never mistakes a page decoded
// again for the one it uploaded before.
std::uint64_t nextPageVersion() {
    static std::atomic<std::uint64_t> version{1};
    return version++;
}

// Decoded pages (16 MB each at scale 2) and the driver's copies of them come and go with every
// screen. glibc raises its threshold for mapping big blocks each time one is freed, so without a
// fixed threshold later pages come from the heap, which a level's worth of fragments then keeps
// from shrinking: memory grew by tens of megabytes with every visit to a level.
void keepBigBlocksMapped() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] { mallopt(M_MMAP_THRESHOLD, 1 << 20); });
#endif
}

// A page's decoding leaves freed scraps (the file's bytes, the decoder's growing buffers) in the
// heap of the worker thread that did it; given back at once, they do not add up over visits.
void giveBackDecodingScraps() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

// The page file at `path` read and decoded into `pixels`; what went wrong, or empty.
std::string decodePage(const std::string& path, int width, int height,
                       std::vector<std::uint8_t>& pixels) {
    std::string bytes;
    if (!readWholeFile(path, bytes)) return "missing or cannot be read";
    return decodePremultipliedPng(bytes, width, height, pixels);
}

std::string sizeText(int w, int h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

}  // namespace

void AtlasPages::Failures::note(const std::string& problem) {
    std::lock_guard lock(mutex);
    if (first.empty()) first = problem;
}

AtlasPages::AtlasPages(std::string folder, std::vector<AssetPageDef> pages, int decodeThreads)
    : folder_(std::move(folder)),
      defs_(std::move(pages)),
      held_(defs_.size()),
      known_(defs_.size()),
      workers_(decodeThreads) {
    keepBigBlocksMapped();
}

std::string AtlasPages::pathOf(int index) const {
    return folder_ + "/" + defs_[index].file;
}

bool AtlasPages::check(std::string& error) const {
    for (int i = 0; i < static_cast<int>(defs_.size()); ++i) {
        std::string bytes;
        if (!readWholeFile(pathOf(i), bytes)) {
            error = pathOf(i) + ": missing or cannot be read";
            return false;
        }
        if (std::string damage = pngDamage(bytes); !damage.empty()) {
            error = pathOf(i) + ": " + damage;
            return false;
        }
        int w = 0, h = 0, channels = 0;
        if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                   static_cast<int>(bytes.size()), &w, &h, &channels)) {
            error = pathOf(i) + ": is not a PNG";
            return false;
        }
        if (w != defs_[i].width || h != defs_[i].height) {
            error = pathOf(i) + ": is " + sizeText(w, h) + " pixels, the manifest says " +
                    sizeText(defs_[i].width, defs_[i].height);
            return false;
        }
    }
    return true;
}

std::shared_ptr<TextureSource> AtlasPages::page(int index) {
    if (index < 0 || index >= static_cast<int>(defs_.size())) return nullptr;
    if (!held_[index]) held_[index] = known_[index].lock();
    if (held_[index]) return held_[index];
    auto source = std::make_shared<TextureSource>();
    source->width = defs_[index].width;
    source->height = defs_[index].height;
    source->dropPixelsOnceUploaded = true;
    std::weak_ptr<TextureSource> weak = source;
    source->pending = std::make_shared<PendingPixels>(
        [weak, path = pathOf(index), failures = failures_, w = source->width, h = source->height] {
            if (weak.expired()) return false;
            std::vector<std::uint8_t> pixels;
            const std::string problem = decodePage(path, w, h, pixels);
            giveBackDecodingScraps();
            if (!problem.empty()) {
                failures->note(path + ": " + problem);
                return false;
            }
            // The page is not held while it is decoded: released meanwhile, it is gone at once.
            auto page = weak.lock();
            if (!page) return false;
            page->pixels = std::move(pixels);
            page->version = nextPageVersion();
            return true;
        });
    workers_.queue(source->pending);
    held_[index] = source;
    known_[index] = source;
    return source;
}

void AtlasPages::waitForAll() {
    for (const auto& page : held_)
        if (page) page->waitForPixels();
}

void AtlasPages::keep(const std::set<int>& pages) {
    for (int index : pages)
        if (auto kept = page(index)) kept_.push_back(std::move(kept));
}

std::shared_ptr<TextureSource> AtlasPages::firstAwaitingUpload() const {
    for (const auto& page : held_)
        if (page && page->pixelsAwaitUpload()) return page;
    return nullptr;
}

void AtlasPages::releaseUnused() {
    for (auto& page : held_)
        page.reset();
}

bool AtlasPages::isResident(int index) const {
    return !known_[index].expired();
}

std::string AtlasPages::failure() const {
    std::lock_guard lock(failures_->mutex);
    return failures_->first;
}

}  // namespace rt
