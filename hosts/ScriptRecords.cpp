#include "hosts/ScriptRecords.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <stb/stb_image_write.h>

#include "hosts/AppCore.h"
#include "runtime/automation/EventLog.h"
#include "runtime/automation/TreeDump.h"

namespace rt {

namespace {

// Writes `bytes` as the whole of `file`; the reason when any of it did not reach the file
// (a full disk shows only when the last of it is flushed), empty when all did.
std::string writeWholeFile(const std::string& file, const std::string& bytes) {
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) return std::strerror(errno);
    const bool written =
        std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
    const int writeError = errno;
    if (std::fclose(out) != 0 || !written) {
        std::string why = std::strerror(written ? errno : writeError);
        // No cut-off file stays behind (a device such as /dev/full is left alone).
        std::error_code ignored;
        if (std::filesystem::is_regular_file(file, ignored)) std::filesystem::remove(file, ignored);
        return why;
    }
    return "";
}

}  // namespace

nlohmann::json appSnapshot(AppCore& core, double nowMs) {
    auto& log = automation::EventLog::instance();
    return {{"frame", core.frame()},
            {"timeMs", nowMs},
            {"stage", automation::dumpTree(core.stage())},
            {"state", log.state()},
            {"log", log.entries()}};
}

bool writeDump(const std::string& file, const nlohmann::json& snapshot, std::string& error) {
    if (std::string why = writeWholeFile(file, snapshot.dump(1) + "\n"); !why.empty()) {
        error = "could not write the dump '" + file + "': " + why;
        return false;
    }
    return true;
}

bool writePicture(const std::string& file, int width, int height,
                  const std::vector<std::uint8_t>& pixels, std::string& error) {
    std::string png;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4)) {
        error = "could not encode the picture '" + file + "'";
        return false;
    }
    if (std::string why = writeWholeFile(file, png); !why.empty()) {
        error = "could not write the picture '" + file + "': " + why;
        return false;
    }
    return true;
}

}  // namespace rt
