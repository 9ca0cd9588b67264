#include "runtime/assets/AtlasPages.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <stb/stb_image.h>

namespace rt {
namespace {

// Every decoded page gets a version of its own, so a renderer never mistakes a page decoded
// again for the one it uploaded before.
std::uint64_t nextPageVersion() {
    static std::atomic<std::uint64_t> version{1};
    return version++;
}

// Whether the file ends with a PNG's closing IEND chunk: a page cut short by an interrupted copy
// has a good header and would only fail later, when a picture on it is first made.
bool endsLikeAPng(const std::string& path) {
    static const unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() < 12) return false;
    in.seekg(-12, std::ios::end);
    unsigned char tail[12] = {};
    in.read(reinterpret_cast<char*>(tail), 12);
    return in && std::equal(std::begin(tail), std::end(tail), std::begin(kEnd));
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

std::string sizeText(int w, int h) {
    return std::to_string(w) + " x " + std::to_string(h);
}

}  // namespace

std::shared_ptr<TextureSource> loadPremultipliedPng(const std::string& path, int width, int height,
                                                    std::string& error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!data) {
        error = path + ": cannot be read as a PNG (" + stbi_failure_reason() + ")";
        return nullptr;
    }
    std::unique_ptr<stbi_uc, void (*)(void*)> owned(data, stbi_image_free);
    if (w != width || h != height) {
        error = path + ": is " + sizeText(w, h) + " pixels, the manifest says " +
                sizeText(width, height);
        return nullptr;
    }
    auto source = std::make_shared<TextureSource>();
    source->width = w;
    source->height = h;
    source->pixels.assign(data, data + std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < source->pixels.size(); i += 4) {
        unsigned a = source->pixels[i + 3];
        for (int c = 0; c < 3; ++c)
            source->pixels[i + c] =
                static_cast<std::uint8_t>((source->pixels[i + c] * a + 127) / 255);
    }
    source->version = nextPageVersion();
    return source;
}

AtlasPages::AtlasPages(std::string folder, std::vector<AssetPageDef> pages)
    : folder_(std::move(folder)),
      defs_(std::move(pages)),
      held_(defs_.size()),
      known_(defs_.size()) {
    keepBigBlocksMapped();
}

std::string AtlasPages::pathOf(int index) const {
    return folder_ + "/" + defs_[index].file;
}

bool AtlasPages::check(std::string& error) const {
    for (int i = 0; i < static_cast<int>(defs_.size()); ++i) {
        int w = 0, h = 0, channels = 0;
        if (!stbi_info(pathOf(i).c_str(), &w, &h, &channels)) {
            error = pathOf(i) + ": missing or not a PNG";
            return false;
        }
        if (!endsLikeAPng(pathOf(i))) {
            error = pathOf(i) + ": is cut short";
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

std::shared_ptr<TextureSource> AtlasPages::page(int index, std::string& error) {
    if (index < 0 || index >= static_cast<int>(defs_.size())) return nullptr;
    if (!held_[index]) held_[index] = known_[index].lock();
    if (!held_[index]) {
        held_[index] =
            loadPremultipliedPng(pathOf(index), defs_[index].width, defs_[index].height, error);
        known_[index] = held_[index];
    }
    return held_[index];
}

void AtlasPages::releaseUnused() {
    for (auto& page : held_)
        page.reset();
}

bool AtlasPages::isResident(int index) const {
    return !known_[index].expired();
}

}  // namespace rt
