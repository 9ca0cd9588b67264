#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/display/Graphics.h"
#include "runtime/geom/Geometry.h"

namespace rt {

// The compiled asset library's manifest (assets/README.md), read for one atlas scale.

enum class AssetKind { Picture, Art, Clip, Button, Container, Shape, Instance };

// The display properties a named child starts with.
struct AssetPlacement {
    std::string name;
    float x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
    bool hasBlur = false;
    float blurX = 0, blurY = 0;
};

struct AssetClipDef;

struct AssetNodeDef {
    AssetKind kind = AssetKind::Picture;
    int picture = -1;  // Picture
    AssetPlacement placement;
    std::shared_ptr<const AssetClipDef> clip;  // Art, Clip, Button, Container
    std::shared_ptr<const Graphics> graphics;  // Shape
    std::string className;                     // Instance
    bool instanceIsButton = false;
};

struct AssetFrameDef {
    std::string label;
    bool stop = false;
    std::vector<AssetNodeDef> children;  // back to front
};

struct AssetClipDef {
    AssetKind kind = AssetKind::Art;
    bool autoplay = false;
    std::vector<AssetFrameDef> frames;
};

struct AssetPageDef {
    std::string file;  // a PNG
    int width = 0, height = 0;
    std::string blocks;  // the same page in DXT5 blocks (Dxt5Page.h); empty when there is none
};

// Unique pixels: a rectangle of one page at the loaded scale, and a hit mask.
struct AssetImageDef {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;  // pixels of the page
    std::size_t hitOffset = 0;
    int hitWidth = 0, hitHeight = 0;
};

struct AssetPictureDef {
    Rect frame;  // stage units, in the owner's space
    int image = 0;
};

struct AssetManifest {
    std::map<std::string, AssetClipDef> classes;
    std::vector<AssetPictureDef> pictures;
    std::vector<AssetImageDef> images;
    std::vector<AssetPageDef> pages;  // of the loaded scale
    std::string hitMaskFile;
    float hitCellsPerUnit = 1;
    std::map<std::string, std::string> sounds;  // class name -> file below the library folder
};

// Reads manifest text for atlas `scale` (1 or 2). Checks that every reference (pictures, images,
// pages, classes) resolves; on a problem gives false and says what and where in `error`.
bool parseAssetManifest(const std::string& text, int scale, AssetManifest& out, std::string& error);

}  // namespace rt
