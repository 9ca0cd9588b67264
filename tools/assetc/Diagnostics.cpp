/*
 * Joins an error's parts as "file:line: element: problem", skipping an unknown line or empty
 * element.
 */
#include "tools/assetc/Diagnostics.h"

namespace assetc {

std::string AssetError::text() const {
    std::string out = file;
    if (line > 0) out += ":" + std::to_string(line);
    out += ": ";
    if (!element.empty()) out += element + ": ";
    return out + problem;
}

}  // namespace assetc
