#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// A picture for the gallery: straight RGBA, row by row from the top.
struct Photo {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // Whether the pixels fill exactly width x height.
    bool isWhole() const;
};

// Stores `photo` as a PNG in `folder`, named `<namePrefix>_<date>_<time>.png` (with "_2",
// "_3" ... when that name is taken; an existing file is never replaced). The file appears
// whole or not at all: the picture is written to a hidden temporary file in the same folder,
// flushed to the disk and then given its name. Returns the path, or empty on failure (the
// temporary file is removed then).
std::string writePhotoFile(const std::string& folder, const std::string& namePrefix,
                           const Photo& photo);

// Creates `folder` and its parents when missing; true when it exists and can take files.
bool prepareWritableFolder(const std::string& folder);

}  // namespace platform
