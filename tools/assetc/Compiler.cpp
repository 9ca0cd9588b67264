/*
 * Runs the whole compilation: list the files, read and draw the classes on several threads, check
 * them against each other, and write the library. Each stage adds its problems to one report, and
 * writing starts only when that report is still empty. The threads share no results; everything
 * after the drawing happens on the calling thread.
 */
#include "tools/assetc/Compiler.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <stdexcept>
#include <thread>

#include "tools/assetc/AssetFiles.h"
#include "tools/assetc/ClassReader.h"
#include "tools/assetc/InstanceCheck.h"
#include "tools/assetc/LibraryWriter.h"
#include "tools/assetc/Parallel.h"
#include "tools/assetc/Tiles.h"

namespace assetc {
namespace {

// Holds either a fully drawn class or the first problem that stopped it; with an error set,
// `drawn` may be half filled and must not be used.
struct ClassResult {
    DrawnClass drawn;
    std::optional<AssetError> error;
};

ClassResult readAndDraw(const AssetFile& file) {
    ClassResult result;
    try {
        ClassDef& def = result.drawn.def;
        def = readClass(file.path.string(), file.shown, file.className, file.relative);
        for (const auto& piece : def.pieces) {
            // Drawing errors know nothing of the source, so they are thrown again with the file,
            // line and element of the piece for the outer handler to record.
            try {
                auto tiles = cutIntoTiles(drawPiece(piece.svg));
                // One copy of the text, shared by all tiles of the piece.
                auto svg = std::make_shared<const std::string>(piece.svg);
                for (auto& tile : tiles)
                    tile.parkScale2(svg);
                result.drawn.drawn.push_back(std::move(tiles));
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

bool isOgg(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    // A file that cannot be opened or has fewer than four bytes leaves the stream failed, and so
    // counts as not OGG.
    return in && std::memcmp(magic, "OggS", 4) == 0;
}

}  // namespace

CompileReport compileAssets(const CompileOptions& options) {
    CompileReport report;
    AssetTree tree = listAssets(options.assetsDir, report.errors);
    CompileOptions resolved = options;
    // hardware_concurrency may return 0 when the count is unknown.
    if (resolved.jobs <= 0)
        resolved.jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));

    // Sized beforehand so that each job writes only its own slot, without a lock, and errors come
    // out in file order whichever thread ends first.
    std::vector<ClassResult> results(tree.classes.size());
    parallelFor(tree.classes.size(), resolved.jobs,
                [&](size_t i) { results[i] = readAndDraw(tree.classes[i]); });
    std::vector<DrawnClass> classes;
    for (auto& result : results) {
        if (result.error)
            report.errors.push_back(*result.error);
        else
            classes.push_back(std::move(result.drawn));
    }
    // These point into `classes`, which must not grow from here on.
    std::vector<const ClassDef*> defs;
    for (const auto& c : classes)
        defs.push_back(&c.def);
    // Includes the classes that failed to read, so that their names still count as existing in the
    // instance check.
    std::set<std::string> allNames;
    for (const auto& file : tree.classes)
        allNames.insert(file.className);
    checkInstances(defs, allNames, report.errors);
    for (const auto& sound : tree.sounds)
        if (!isOgg(sound.path)) report.errors.push_back({sound.shown, 0, "", "is not an OGG file"});
    if (!report.ok()) return report;

    try {
        writeLibrary(resolved, tree.sounds, classes, report);
    } catch (const std::exception& e) {
        report.errors.push_back({options.outputDir, 0, "", e.what()});
    }
    return report;
}

}  // namespace assetc
