#include "runtime/assets/FileBytes.h"

#include <cstdio>
#include <memory>

namespace rt {

// In large blocks: a stream's small reads cost a call into the browser's file system each,
// which made reading the art there take seconds.
bool readWholeFile(const std::string& path, std::string& out) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!in) return false;
    constexpr std::size_t kBlock = 1 << 20;
    std::string bytes;
    for (;;) {
        const std::size_t had = bytes.size();
        bytes.resize(had + kBlock);
        const std::size_t got = std::fread(bytes.data() + had, 1, kBlock, in.get());
        bytes.resize(had + got);
        if (got < kBlock) break;
    }
    if (std::ferror(in.get())) return false;
    out = std::move(bytes);
    return true;
}

}  // namespace rt
