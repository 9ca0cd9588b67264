#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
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

// Writes up to `size` bytes to the file `fd`, as POSIX write() does: the count written, or -1
// with errno set. Tests put a disk that fills up in its place.
using FileWrite = std::function<ssize_t(int fd, const void* data, std::size_t size)>;
// The system's own write().
FileWrite systemWrite();

// Stores `photo` as a PNG in `folder`, named `<namePrefix>_<date>_<time>.png` (with "_2",
// "_3" ... when that name is taken; an existing file is never replaced). The file appears
// whole or not at all: the picture is written to a hidden temporary file in the same folder
// through `write`, flushed to the disk and then given its name. Returns the path, or empty on
// failure with the reason in `why` (the temporary file is removed then).
std::string writePhotoFile(const std::string& folder, const std::string& namePrefix,
                           const Photo& photo, std::string& why,
                           const FileWrite& write = systemWrite());

// Creates `folder` and its parents when missing; true when it exists and can take files, false
// with the reason in `why`.
bool prepareWritableFolder(const std::string& folder, std::string& why);

}  // namespace platform
