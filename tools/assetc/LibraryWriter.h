#pragma once

#include <vector>

#include "tools/assetc/AssetFiles.h"
#include "tools/assetc/Compiler.h"
#include "tools/assetc/Model.h"
#include "tools/assetc/Rasterizer.h"

namespace assetc {

// A class as read and drawn: its definition and the tiles of each of its pieces.
struct DrawnClass {
    ClassDef def;
    std::vector<std::vector<DrawnPiece>> drawn;
};

// Writes the library of `classes` to `options.outputDir`: atlas pages of both scales, hit masks,
// the sounds and the manifest, last, and removes pages and sounds of earlier runs that are gone.
// Lets go of the pixels as it writes them. Throws std::runtime_error when it cannot write.
void writeLibrary(const CompileOptions& options, const std::vector<AssetFile>& sounds,
                  std::vector<DrawnClass>& classes, CompileReport& report);

}  // namespace assetc
