#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/assets/AssetManifest.h"
#include "runtime/display/Texture.h"

namespace rt {

// The atlas pages of one scale. A page is decoded when a picture on it is first wanted and kept
// until releaseUnused() finds nothing else holding it; wanted again, it is decoded again.
class AtlasPages {
  public:
    AtlasPages(std::string folder, std::vector<AssetPageDef> pages);

    // Whether every page file is there, is a PNG and has the size the manifest says, without
    // decoding the pixels. On a problem gives false and names the file in `error`.
    bool check(std::string& error) const;

    // The page's premultiplied pixels; null (and `error` naming the file) when it cannot be read.
    std::shared_ptr<TextureSource> page(int index, std::string& error);

    // Forgets the pages that only this cache holds.
    void releaseUnused();
    bool isResident(int index) const;

  private:
    std::string pathOf(int index) const;
    std::string folder_;
    std::vector<AssetPageDef> defs_;
    std::vector<std::shared_ptr<TextureSource>> held_;
    std::vector<std::weak_ptr<TextureSource>> known_;
};

// Reads a PNG as premultiplied RGBA and checks its size; null with `error` set when it cannot.
std::shared_ptr<TextureSource> loadPremultipliedPng(const std::string& path, int width, int height,
                                                    std::string& error);

}  // namespace rt
