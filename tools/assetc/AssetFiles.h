#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/assetc/Diagnostics.h"

namespace assetc {

// A class file found in the assets folder.
struct AssetFile {
    std::string className;  // the file name without its extension
    std::filesystem::path path;
    std::string relative;  // below the assets folder, with '/'
    std::string shown;     // how messages name it
};

struct AssetTree {
    std::vector<AssetFile> classes;  // *.svg, sorted by relative path
    std::vector<AssetFile> sounds;   // *.ogg, sorted by relative path
};

// Lists the class SVGs and sounds below `root`, leaving out folders named `src` (sources of
// generator scripts) and hidden folders. Names that are not identifiers, and names used by more
// than one file, are reported in `errors` and left out.
AssetTree listAssets(const std::filesystem::path& root, AssetErrors& errors);

}  // namespace assetc
