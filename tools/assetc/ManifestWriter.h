#pragma once

#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/assetc/AtlasPacker.h"
#include "tools/assetc/Model.h"

namespace assetc {

constexpr int kManifestFormat = 1;

struct PageInfo {
    std::string file;  // the PNG
    int width = 0, height = 0;
    std::string blocks;  // the same page in DXT5 blocks; empty when there is none
};

// A unique picture's pixels: its spots in both atlases and its hit mask.
struct ImageInfo {
    AtlasSpot at1, at2;
    size_t hitOffset = 0;  // byte offset of its mask in the hit-mask file
    int hitWidth = 0, hitHeight = 0;
};

// A picture as placed by a class: where it sits in its owner's space and which image it shows.
struct PictureInfo {
    int x = 0, y = 0, width = 0, height = 0;
    int image = 0;
};

// Everything the manifest says beyond the classes themselves.
struct LibraryLayout {
    std::vector<PageInfo> pages1, pages2;
    std::vector<ImageInfo> images;
    std::vector<PictureInfo> pictures;
    // For each class (in the order of `classes`), each of its pieces: its pictures, one per
    // tile, none when the piece drew nothing.
    std::vector<std::vector<std::vector<int>>> pictureOf;
    std::string hitMaskFile;
    double hitCellsPerUnit = 1;
    std::vector<std::pair<std::string, std::string>> sounds;  // class name, file
};

nlohmann::json manifestJson(const std::vector<ClassDef>& classes, const LibraryLayout& layout);

}  // namespace assetc
