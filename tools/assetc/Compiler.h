#pragma once

#include <string>

#include "tools/assetc/Diagnostics.h"

namespace assetc {

struct CompileOptions {
    std::string assetsDir;  // the folder of class SVGs and sounds
    std::string outputDir;  // receives manifest.json, the atlas pages, hit masks and sounds
    int jobs = 0;           // threads drawing classes; 0 for one per core
};

struct CompileReport {
    bool ok() const { return errors.empty(); }

    AssetErrors errors;
    int classes = 0;
    int pictures = 0;
    int pages1 = 0;
    int pages2 = 0;
    int sounds = 0;
};

// Compiles the whole assets folder. Nothing is written when any file has a problem, so a
// broken asset never leaves a half-made library behind.
CompileReport compileAssets(const CompileOptions& options);

}  // namespace assetc
