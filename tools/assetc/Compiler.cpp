#include "tools/assetc/Compiler.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <thread>
#include <unordered_map>

#include "tools/assetc/AssetFiles.h"
#include "tools/assetc/AtlasPacker.h"
#include "tools/assetc/ClassReader.h"
#include "tools/assetc/HitMask.h"
#include "tools/assetc/ManifestWriter.h"
#include "tools/assetc/PngWriter.h"
#include "tools/assetc/Tiles.h"

namespace assetc {
namespace {

namespace fs = std::filesystem;

constexpr const char* kManifestFile = "manifest.json";
constexpr const char* kHitMaskFile = "hitmasks.bin";
constexpr const char* kSoundFolder = "sounds";

struct ClassResult {
    ClassDef def;
    std::vector<std::vector<DrawnPiece>> drawn;  // the tiles of each piece of `def`
    std::optional<AssetError> error;
};

// Runs `work(i)` for i in [0, count) on `jobs` threads.
void parallelFor(size_t count, int jobs, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    auto worker = [&] {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < jobs; ++t)
        threads.emplace_back(worker);
    worker();
    for (auto& thread : threads)
        thread.join();
}

ClassResult readAndDraw(const AssetFile& file) {
    ClassResult result;
    try {
        result.def = readClass(file.path.string(), file.shown, file.className, file.relative);
        for (const auto& piece : result.def.pieces) {
            try {
                result.drawn.push_back(cutIntoTiles(drawPiece(piece.svg)));
            } catch (const std::runtime_error& e) {
                throw AssetFailure(
                    {piece.where.file, piece.where.line, piece.where.element, e.what()});
            }
        }
    } catch (const AssetFailure& failure) {
        result.error = failure.error();
    }
    return result;
}

void forEachInstance(const ClipContent& content, const std::function<void(const Node&)>& visit) {
    for (const auto& frame : content.frames)
        for (const auto& node : frame.children) {
            if (node.kind == Kind::Instance && !node.isPicture()) visit(node);
            if (node.content) forEachInstance(*node.content, visit);
        }
}

// Every data-class names a class, and no class holds itself. `classes` are the classes that
// were read; `allNames` also has those whose files failed (and have their own errors).
void checkInstances(const std::vector<ClassDef>& classes, const std::set<std::string>& allNames,
                    AssetErrors& errors) {
    std::map<std::string, const ClassDef*> byName;
    for (const auto& c : classes)
        byName[c.name] = &c;
    std::map<std::string, std::vector<std::string>> uses;
    for (const auto& c : classes)
        forEachInstance(c.content, [&](const Node& node) {
            if (byName.contains(node.className)) {
                uses[c.name].push_back(node.className);
            } else if (!allNames.contains(node.className)) {
                errors.push_back({node.where.file, node.where.line, node.where.element,
                                  "data-class names class \"" + node.className +
                                      "\", which no SVG in the assets folder defines"});
            }
        });
    std::map<std::string, int> state;  // 1 while being visited, 2 when done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& name) {
        state[name] = 1;
        path.push_back(name);
        for (const auto& used : uses[name]) {
            if (state[used] == 1) {
                std::string loop;
                for (auto it = std::find(path.begin(), path.end(), used); it != path.end(); ++it)
                    loop += *it + " > ";
                errors.push_back({byName[used]->shownPath, 0, "",
                                  "class " + used + " holds itself: " + loop + used});
            } else if (state[used] == 0) {
                visit(used);
            }
        }
        path.pop_back();
        state[name] = 2;
    };
    for (const auto& c : classes)
        if (state[c.name] == 0) visit(c.name);
}

bool isOgg(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    return in && std::memcmp(magic, "OggS", 4) == 0;
}

struct ImageKey {
    const DrawnPiece* piece;
    bool operator==(const ImageKey& o) const {
        return piece->scale1.width == o.piece->scale1.width &&
               piece->scale1.height == o.piece->scale1.height &&
               piece->scale1.rgba == o.piece->scale1.rgba &&
               piece->scale2.rgba == o.piece->scale2.rgba;
    }
};
struct ImageKeyHash {
    size_t operator()(const ImageKey& k) const {
        auto bytes = [](const Raster& r) {
            return std::string_view(reinterpret_cast<const char*>(r.rgba.data()), r.rgba.size());
        };
        return std::hash<std::string_view>()(bytes(k.piece->scale1)) ^
               (std::hash<std::string_view>()(bytes(k.piece->scale2)) * 31);
    }
};

// Gives every drawn piece its picture, sharing one image between pieces with the same pixels;
// the pixels of the copies are let go at once.
std::vector<DrawnPiece*> assignPictures(std::vector<ClassResult>& results, LibraryLayout& layout) {
    std::vector<DrawnPiece*> images;
    std::unordered_map<ImageKey, int, ImageKeyHash> known;
    for (auto& result : results) {
        auto& pictureOf = layout.pictureOf.emplace_back();
        for (auto& tiles : result.drawn) {
            auto& pictures = pictureOf.emplace_back();
            for (auto& tile : tiles) {
                if (tile.empty()) continue;
                auto [it, fresh] = known.emplace(ImageKey{&tile}, static_cast<int>(images.size()));
                if (fresh) {
                    images.push_back(&tile);
                } else {
                    tile.scale1 = {};
                    tile.scale2 = {};
                }
                pictures.push_back(static_cast<int>(layout.pictures.size()));
                layout.pictures.push_back({tile.x, tile.y, tile.width, tile.height, it->second});
            }
        }
    }
    return images;
}

// Packs and writes the atlas pages of one scale, a page at a time on each thread, then lets go
// of that scale's pixels.
std::vector<PageInfo> writeAtlas(const std::vector<DrawnPiece*>& images, int scale, int jobs,
                                 const fs::path& out, LibraryLayout& layout) {
    std::vector<const Raster*> rasters;
    for (const auto* image : images)
        rasters.push_back(scale == 1 ? &image->scale1 : &image->scale2);
    AtlasLayout atlas = packAtlas(rasters);
    for (size_t i = 0; i < images.size(); ++i)
        (scale == 1 ? layout.images[i].at1 : layout.images[i].at2) = atlas.spots[i];
    std::vector<PageInfo> info;
    for (const auto& page : atlas.pages)
        info.push_back(
            {"atlas@" + std::to_string(scale) + "x-" + std::to_string(info.size()) + ".png",
             page.width, page.height});
    std::atomic<bool> allWritten{true};
    parallelFor(info.size(), jobs, [&](size_t i) {
        Raster page = drawPage(atlas, static_cast<int>(i), rasters);
        if (!writePng((out / info[i].file).string(), page)) allWritten = false;
    });
    if (!allWritten) throw std::runtime_error("cannot write the atlas pages in " + out.string());
    for (auto* image : images)
        (scale == 1 ? image->scale1 : image->scale2) = {};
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
            bool ours = (folder == out && name.starts_with("atlas@") && name.ends_with(".png")) ||
                        (folder != out && name.ends_with(".ogg"));
            if (ours && !written.contains(relative)) fs::remove(entry.path(), ec);
        }
    }
}

void writeLibrary(const CompileOptions& options, const AssetTree& tree,
                  std::vector<ClassResult>& results, CompileReport& report) {
    LibraryLayout layout;
    std::vector<DrawnPiece*> images = assignPictures(results, layout);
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
    layout.pages1 = writeAtlas(images, 1, options.jobs, out, layout);
    layout.pages2 = writeAtlas(images, 2, options.jobs, out, layout);
    std::set<std::string> written;
    for (const auto* pages : {&layout.pages1, &layout.pages2})
        for (const auto& page : *pages)
            written.insert(page.file);
    for (const auto& sound : tree.sounds) {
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
    report.sounds = static_cast<int>(tree.sounds.size());
}

}  // namespace

CompileReport compileAssets(const CompileOptions& options) {
    CompileReport report;
    AssetTree tree = listAssets(options.assetsDir, report.errors);
    const int jobs = options.jobs > 0
                         ? options.jobs
                         : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

    std::vector<ClassResult> results(tree.classes.size());
    parallelFor(tree.classes.size(), jobs,
                [&](size_t i) { results[i] = readAndDraw(tree.classes[i]); });
    std::vector<ClassDef> defs;
    std::set<std::string> allNames;
    for (const auto& result : results) {
        if (result.error)
            report.errors.push_back(*result.error);
        else
            defs.push_back(result.def);
    }
    for (const auto& file : tree.classes)
        allNames.insert(file.className);
    checkInstances(defs, allNames, report.errors);
    for (const auto& sound : tree.sounds)
        if (!isOgg(sound.path)) report.errors.push_back({sound.shown, 0, "", "is not an OGG file"});
    if (!report.ok()) return report;

    try {
        CompileOptions withJobs = options;
        withJobs.jobs = jobs;
        writeLibrary(withJobs, tree, results, report);
    } catch (const std::exception& e) {
        report.errors.push_back({options.outputDir, 0, "", e.what()});
    }
    return report;
}

}  // namespace assetc
