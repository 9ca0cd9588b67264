/*
 * Walks the assets folder and sorts what it finds into class drawings and sounds, then drops
 * entries that cannot serve as a class. Problems with names go into the caller's error list and
 * the rest of the listing goes on, so one call can report many files. Drawings and sounds share
 * one set of names, which is why both lists are filtered against the same map.
 */
#include "tools/assetc/AssetFiles.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace assetc {
namespace {

// "Cat_2" passes; "2Cat" and an empty name do not. The casts are needed because the cctype
// functions are undefined for negative char values.
bool isIdentifier(const std::string& name) {
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

}  // namespace

AssetTree listAssets(const std::filesystem::path& root, AssetErrors& errors) {
    namespace fs = std::filesystem;
    AssetTree tree;
    std::error_code ec;
    fs::recursive_directory_iterator it(root, ec), end;
    if (ec) {
        errors.push_back({root.string(), 0, "", "is not a folder that can be read"});
        return tree;
    }
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        std::string leaf = it->path().filename().string();
        if (it->is_directory()) {
            // Only the descent is cancelled here; the walk itself goes on with the next entry
            // beside this folder.
            if (leaf == "src" || leaf.starts_with(".")) it.disable_recursion_pending();
            continue;
        }
        std::string extension = it->path().extension().string();
        if (!it->is_regular_file() || (extension != ".svg" && extension != ".ogg")) continue;
        AssetFile file{it->path().stem().string(), it->path(),
                       fs::relative(it->path(), root).generic_string(),
                       (root / fs::relative(it->path(), root)).generic_string()};
        (extension == ".svg" ? tree.classes : tree.sounds).push_back(std::move(file));
    }
    std::map<std::string, std::string> owners;  // class name -> the file that has it
    for (auto* list : {&tree.classes, &tree.sounds}) {
        // Sorting comes before the filter so that, of two files with one name, the first by
        // relative path keeps it whatever order the disk gives. Drawings are filtered first, so a
        // drawing wins over a sound.
        std::sort(list->begin(), list->end(),
                  [](const AssetFile& a, const AssetFile& b) { return a.relative < b.relative; });
        std::erase_if(*list, [&](const AssetFile& file) {
            if (!isIdentifier(file.className)) {
                errors.push_back({file.shown, 0, "",
                                  "the file name \"" + file.className +
                                      "\" is not a class name (letters, digits and _ only)"});
                return true;
            }
            auto [owner, fresh] = owners.emplace(file.className, file.shown);
            if (!fresh) {
                errors.push_back(
                    {file.shown, 0, "",
                     "class " + file.className + " is already defined by " + owner->second});
                return true;
            }
            return false;
        });
    }
    return tree;
}

}  // namespace assetc
