// Any bytes as the art's manifest, at both atlas scales: the reader refuses or accepts them, and
// never crashes, hangs or reads outside what it was given.
#include <cstddef>
#include <cstdint>
#include <string>

#include "runtime/assets/AssetManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (int scale : {1, 2}) {
        rt::AssetManifest manifest;
        std::string error;
        rt::parseAssetManifest(text, scale, manifest, error);
    }
    return 0;
}
