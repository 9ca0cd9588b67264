#include "platform/gallery/PhotoFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stb/stb_image_write.h>
#include <cerrno>
#include <ctime>

namespace platform {

namespace {

constexpr int kMaxNameAttempts = 1000;

std::vector<std::uint8_t> encodePng(const Photo& photo) {
    std::vector<std::uint8_t> png;
    auto append = [](void* context, void* data, int size) {
        auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out.insert(out.end(), bytes, bytes + size);
    };
    if (!stbi_write_png_to_func(append, &png, photo.width, photo.height, 4, photo.rgba.data(),
                                photo.width * 4)) {
        png.clear();
    }
    return png;
}

bool writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes `bytes` to a new hidden file in `folder` and flushes it to the disk; its path, or
// empty on failure.
std::string writeTemporaryFile(const std::string& folder, const std::vector<std::uint8_t>& bytes) {
    std::string path = folder + "/.photo-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0) return "";
    // mkstemp makes the file private; a photo is for the user's picture viewers too.
    const bool ok = fchmod(fd, 0644) == 0 && writeAll(fd, bytes) && fsync(fd) == 0;
    if (close(fd) != 0 || !ok) {
        unlink(path.c_str());
        return "";
    }
    return path;
}

std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d_%H%M%S", &local);
    return text;
}

enum class Placement { Placed, NameTaken, Failed };

// Gives `temporary` the name `target` unless a file of that name exists.
Placement placeWithoutReplacing(const std::string& temporary, const std::string& target) {
    if (link(temporary.c_str(), target.c_str()) == 0) {
        unlink(temporary.c_str());
        return Placement::Placed;
    }
    if (errno == EEXIST) return Placement::NameTaken;
    // Folders without hard links (some removable media): check the name, then rename.
    if (access(target.c_str(), F_OK) == 0) return Placement::NameTaken;
    return rename(temporary.c_str(), target.c_str()) == 0 ? Placement::Placed : Placement::Failed;
}

void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool Photo::isWhole() const {
    return width > 0 && height > 0 &&
           rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

std::string writePhotoFile(const std::string& folder, const std::string& namePrefix,
                           const Photo& photo) {
    if (!photo.isWhole()) return "";
    const std::vector<std::uint8_t> png = encodePng(photo);
    if (png.empty()) return "";
    const std::string temporary = writeTemporaryFile(folder, png);
    if (temporary.empty()) return "";
    const std::string stem = folder + "/" + namePrefix + "_" + timeStamp();
    for (int attempt = 1; attempt <= kMaxNameAttempts; ++attempt) {
        const std::string target =
            stem + (attempt == 1 ? "" : "_" + std::to_string(attempt)) + ".png";
        const Placement placement = placeWithoutReplacing(temporary, target);
        if (placement == Placement::Placed) {
            syncFolder(folder);
            return target;
        }
        if (placement == Placement::Failed) break;
    }
    unlink(temporary.c_str());
    return "";
}

bool prepareWritableFolder(const std::string& folder) {
    if (folder.empty() || folder.front() != '/') return false;
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    return stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace platform
