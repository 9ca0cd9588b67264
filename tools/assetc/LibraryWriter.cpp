#include "tools/assetc/LibraryWriter.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "tools/assetc/AtlasPacker.h"
#include "tools/assetc/Dxt5Writer.h"
#include "tools/assetc/HitMask.h"
#include "tools/assetc/ManifestWriter.h"
#include "tools/assetc/Parallel.h"
#include "tools/assetc/PngWriter.h"

namespace assetc {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestFile = "manifest.json";
constexpr const char* kHitMaskFile = "hitmasks.bin";
constexpr const char* kSoundFolder = "sounds";

// Pieces with the same pixels at both scales share one image.
struct ImageKey {
    const DrawnPiece* piece;
    bool operator==(const ImageKey& o) const {
        return piece->scale1.width == o.piece->scale1.width &&
               piece->scale1.height == o.piece->scale1.height &&
               piece->scale2Hash == o.piece->scale2Hash &&
               piece->scale1.rgba == o.piece->scale1.rgba;
    }
};
struct ImageKeyHash {
    size_t operator()(const ImageKey& k) const {
        return hashOf(k.piece->scale1) ^ (k.piece->scale2Hash * 31);
    }
};

// The images of a library in the order they are first drawn, and for each the class that
// draws it first: a class's images are drawn together, so the atlas keeps them together.
struct LibraryImages {
    std::vector<DrawnPiece*> images;
    std::vector<int> classOf;
};

// Gives every drawn piece its picture, sharing one image between pieces with the same pixels;
// the pixels of the copies are let go at once.
LibraryImages assignPictures(std::vector<DrawnClass>& results, LibraryLayout& layout) {
    LibraryImages library;
    std::vector<DrawnPiece*>& images = library.images;
    std::unordered_map<ImageKey, int, ImageKeyHash> known;
    for (auto& result : results) {
        const int classIndex = static_cast<int>(layout.pictureOf.size());
        auto& pictureOf = layout.pictureOf.emplace_back();
        for (auto& tiles : result.drawn) {
            auto& pictures = pictureOf.emplace_back();
            for (auto& tile : tiles) {
                if (tile.empty()) continue;
                auto [it, fresh] = known.emplace(ImageKey{&tile}, static_cast<int>(images.size()));
                if (fresh) {
                    images.push_back(&tile);
                    library.classOf.push_back(classIndex);
                } else {
                    tile.scale1 = {};
                }
                pictures.push_back(static_cast<int>(layout.pictures.size()));
                layout.pictures.push_back({tile.x, tile.y, tile.width, tile.height, it->second});
            }
        }
    }
    return library;
}

// Packs and writes the atlas pages of one scale, a page at a time on each thread. Scale-2
// pictures are drawn again as their page is made. Each page is written as a PNG (for the web)
// and in DXT5 blocks (for the desktop's GPUs, a quarter of the memory).
std::vector<PageInfo> writeAtlas(const LibraryImages& library, int scale, int jobs,
                                 const fs::path& out, LibraryLayout& layout) {
    const std::vector<DrawnPiece*>& images = library.images;
    std::vector<PixelSize> sizes;
    for (const auto* image : images)
        sizes.push_back({image->scale1.width * scale, image->scale1.height * scale});
    AtlasLayout atlas = packAtlas(sizes, library.classOf);
    for (size_t i = 0; i < images.size(); ++i)
        (scale == 1 ? layout.images[i].at1 : layout.images[i].at2) = atlas.spots[i];
    std::vector<PageInfo> info;
    for (const auto& page : atlas.pages) {
        const std::string name =
            "atlas@" + std::to_string(scale) + "x-" + std::to_string(info.size());
        info.push_back({name + ".png", page.width, page.height, name + ".dxt5"});
    }
    auto pictureAt = [&](size_t i) {
        return scale == 1 ? images[i]->scale1 : redrawScale2(*images[i]);
    };
    std::atomic<bool> allWritten{true};
    parallelFor(info.size(), jobs, [&](size_t i) {
        Raster page = drawPage(atlas, static_cast<int>(i), pictureAt);
        if (!writePng((out / info[i].file).string(), page)) allWritten = false;
        if (!info[i].blocks.empty() && !writeDxt5Page((out / info[i].blocks).string(), page))
            allWritten = false;
    });
    if (!allWritten) throw std::runtime_error("cannot write the atlas pages in " + out.string());
    return info;
}

void writeFile(const fs::path& path, std::string_view bytes) {
    fs::path temporary = path;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(temporary, path);
}

// Removes atlas pages and sounds that an earlier run wrote and this one did not.
void removeStale(const fs::path& out, const std::set<std::string>& written) {
    for (const fs::path& folder : {out, out / kSoundFolder}) {
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(folder, ec)) {
            std::string name = entry.path().filename().string();
            std::string relative = fs::relative(entry.path(), out).generic_string();
            bool ours = (folder == out && name.starts_with("atlas@") &&
                         (name.ends_with(".png") || name.ends_with(".dxt5"))) ||
                        (folder != out && name.ends_with(".ogg"));
            if (ours && !written.contains(relative)) fs::remove(entry.path(), ec);
        }
    }
}

}  // namespace

void writeLibrary(const CompileOptions& options, const std::vector<AssetFile>& sounds,
                  std::vector<DrawnClass>& results, CompileReport& report) {
    LibraryLayout layout;
    const LibraryImages library = assignPictures(results, layout);
    const std::vector<DrawnPiece*>& images = library.images;
    layout.images.resize(images.size());

    std::string hitMasks;
    for (size_t i = 0; i < images.size(); ++i) {
        auto bits = hitMaskBits(images[i]->scale1);
        layout.images[i].hitOffset = hitMasks.size();
        layout.images[i].hitWidth = images[i]->scale1.width;
        layout.images[i].hitHeight = images[i]->scale1.height;
        hitMasks.append(bits.begin(), bits.end());
    }
    layout.hitMaskFile = kHitMaskFile;
    layout.hitCellsPerUnit = 1;

    const fs::path out = options.outputDir;
    fs::create_directories(out / kSoundFolder);
    layout.pages1 = writeAtlas(library, 1, options.jobs, out, layout);
    layout.pages2 = writeAtlas(library, 2, options.jobs, out, layout);
    std::set<std::string> written;
    for (const auto* pages : {&layout.pages1, &layout.pages2})
        for (const auto& page : *pages)
            written.insert({page.file, page.blocks});
    for (const auto& sound : sounds) {
        std::string relative = std::string(kSoundFolder) + "/" + sound.className + ".ogg";
        fs::copy_file(sound.path, out / relative, fs::copy_options::overwrite_existing);
        layout.sounds.emplace_back(sound.className, relative);
        written.insert(relative);
    }
    writeFile(out / kHitMaskFile, hitMasks);
    std::vector<ClassDef> classes;
    for (const auto& result : results)
        classes.push_back(result.def);
    writeFile(out / kManifestFile, manifestJson(classes, layout).dump());
    removeStale(out, written);

    report.classes = static_cast<int>(classes.size());
    report.pictures = static_cast<int>(layout.pictures.size());
    report.pages1 = static_cast<int>(layout.pages1.size());
    report.pages2 = static_cast<int>(layout.pages2.size());
    report.sounds = static_cast<int>(sounds.size());
}

}  // namespace assetc
