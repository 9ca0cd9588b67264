#include "runtime/assets/AtlasPages.h"

#include <atomic>
#include <mutex>

#include <stb/stb_image.h>

#include "runtime/assets/Dxt5Page.h"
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
// Fixing that threshold leaves the one above which free() gives the top of the heap back to the
// system at 128 kB, which the blocks the software GL takes for each frame's drawing and lets go
// at its end passed on every frame: the heap shrank and grew again forty pages a frame, faulted
// back in on the main thread while every GL thread stopped for the unmapping. The top is kept
// up to 8 MB; what a page's decoding leaves goes back at once (giveBackDecodingScraps).
void keepBigBlocksMapped() {
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        mallopt(M_MMAP_THRESHOLD, 1 << 20);
        mallopt(M_TRIM_THRESHOLD, 8 << 20);
    });
#endif
}

// A page's decoding leaves freed scraps (the file's bytes, the decoder's growing buffers) in the
// heap of the worker thread that did it; given back at once, they do not add up over visits.
void giveBackDecodingScraps() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

std::string sizeText(int w, int h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

// A page file and how to read it.
struct PageFile {
    std::string path;
    int width = 0, height = 0;
    bool blocks = false;
};

// The page file read and decoded into `pixels` of `format`: DXT5 blocks as they are where the
// GPU takes them, else RGBA; what went wrong, or empty.
std::string decodePage(const PageFile& file, bool gpuTakesDxt5, std::vector<std::uint8_t>& pixels,
                       PixelFormat& format) {
    std::string bytes;
    if (!readWholeFile(file.path, bytes)) return "missing or cannot be read";
    format = PixelFormat::Rgba8;
    if (!file.blocks) return decodePremultipliedPng(bytes, file.width, file.height, pixels);
    std::vector<std::uint8_t> blocks;
    if (std::string problem = readDxt5Page(bytes, file.width, file.height, blocks);
        !problem.empty())
        return problem;
    std::string().swap(bytes);
    if (gpuTakesDxt5) {
        format = PixelFormat::Dxt5;
        pixels = std::move(blocks);
    } else {
        decodeDxt5(blocks.data(), file.width, file.height, pixels);
    }
    return {};
}

// What is wrong with the page file `bytes`, or empty.
std::string pageDamage(const std::string& bytes, const PageFile& file) {
    if (file.blocks) return dxt5PageDamage(bytes, file.width, file.height);
    if (std::string damage = pngDamage(bytes); !damage.empty()) return damage;
    int w = 0, h = 0, channels = 0;
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                               static_cast<int>(bytes.size()), &w, &h, &channels))
        return "is not a PNG";
    if (w != file.width || h != file.height)
        return "is " + sizeText(w, h) + " pixels, the manifest says " +
               sizeText(file.width, file.height);
    return {};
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

bool AtlasPages::readsBlocks(int index) const {
    return KV_DXT5_PAGES && !defs_[index].blocks.empty();
}

std::string AtlasPages::pathOf(int index) const {
    return folder_ + "/" + (readsBlocks(index) ? defs_[index].blocks : defs_[index].file);
}

bool AtlasPages::check(std::string& error) const {
    for (int i = 0; i < static_cast<int>(defs_.size()); ++i) {
        std::string bytes;
        std::string problem = "missing or cannot be read";
        if (readWholeFile(pathOf(i), bytes))
            problem =
                pageDamage(bytes, {pathOf(i), defs_[i].width, defs_[i].height, readsBlocks(i)});
        if (!problem.empty()) {
            error = pathOf(i) + ": " + problem;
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
        [weak, file = PageFile{pathOf(index), source->width, source->height, readsBlocks(index)},
         failures = failures_, gpuTakesDxt5 = gpuTakesDxt5_] {
            if (weak.expired()) return false;
            std::vector<std::uint8_t> pixels;
            PixelFormat format = PixelFormat::Rgba8;
            const std::string problem = decodePage(file, gpuTakesDxt5->load(), pixels, format);
            giveBackDecodingScraps();
            if (!problem.empty()) {
                failures->note(file.path + ": " + problem);
                return false;
            }
            // The page is not held while it is decoded: released meanwhile, it is gone at once.
            auto page = weak.lock();
            if (!page) return false;
            page->pixels = std::move(pixels);
            page->format = format;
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
