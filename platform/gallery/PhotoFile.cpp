/*
 * Turns a picture into a PNG file that appears under its final name only when complete. The pixels
 * are encoded in memory, written and flushed to a temporary file, and that file is then given the
 * first free name built from the local time. Failures travel as text in `why`, with an empty path
 * or false as the result. The folder check is separate and is meant to run before a photo is
 * written.
 */
#include "platform/gallery/PhotoFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stb/stb_image_write.h>
#include <cerrno>
#include <cstring>
#include <ctime>

namespace platform {

namespace {

// Bounds the search for a free name; the suffixes run from none, then "_2", up to "_1000".
constexpr int kMaxNameAttempts = 1000;

// The encoder delivers its output in pieces through `append`, which gathers them in `png`. An
// empty result means that encoding failed.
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

std::string reason(const std::string& what, int error) {
    return what + ": " + std::strerror(error);
}

// Writes all of `bytes`; the reason when the disk took less.
std::string writeAll(int fd, const std::vector<std::uint8_t>& bytes, const FileWrite& write) {
    // A write may take only part of the data. With 1000 bytes and a first write of 600, the next
    // call starts at offset 600 and asks for 400. An interrupted call is repeated from the same
    // offset.
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes nothing without an error is a full disk all the same.
        if (n <= 0) return reason("the picture could not be written", n < 0 ? errno : ENOSPC);
        written += static_cast<std::size_t>(n);
    }
    return "";
}

// Writes `bytes` to a new hidden file in `folder` and flushes it to the disk; its path, or
// empty on failure with the reason in `why` and nothing left behind.
std::string writeTemporaryFile(const std::string& folder, const std::vector<std::uint8_t>& bytes,
                               const FileWrite& write, std::string& why) {
    // The temporary file shares the folder with the final one because neither link() nor rename()
    // works across file systems. mkstemp replaces the six X's in place, so `path` then holds the
    // real name.
    std::string path = folder + "/.photo-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0) {
        why = reason("no file can be made in '" + folder + "'", errno);
        return "";
    }
    // mkstemp makes the file private; a photo is for the user's picture viewers too.
    if (fchmod(fd, 0644) != 0) why = reason("the file cannot be shared", errno);
    // Each step runs only while `why` is empty, so the first failure is the one reported. The
    // close below runs regardless, to give the descriptor back.
    if (why.empty()) why = writeAll(fd, bytes, write);
    if (why.empty() && fsync(fd) != 0) why = reason("the picture could not be flushed", errno);
    if (close(fd) != 0 && why.empty()) why = reason("the picture could not be closed", errno);
    if (!why.empty()) {
        unlink(path.c_str());
        return "";
    }
    return path;
}

// Local time to the second, such as 20240131_090507. Photos saved within the same second get the
// same stamp and are told apart by the number added in writePhotoFile.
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
    // link() refuses an existing target, so checking the name and taking it are one step. On
    // success the file has two names for a moment, and removing the temporary one leaves the
    // photo.
    if (link(temporary.c_str(), target.c_str()) == 0) {
        unlink(temporary.c_str());
        return Placement::Placed;
    }
    if (errno == EEXIST) return Placement::NameTaken;
    // Folders without hard links (some removable media): check the name, then rename.
    if (access(target.c_str(), F_OK) == 0) return Placement::NameTaken;
    return rename(temporary.c_str(), target.c_str()) == 0 ? Placement::Placed : Placement::Failed;
}

// Flushing the file saves its contents, but its new name is an entry in the folder, which needs a
// flush of its own. Errors are ignored because the photo is already in place.
void syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool Photo::isWhole() const {
    // The sides are widened before multiplying so that large ones do not overflow int. A 2 x 3
    // picture needs 2 * 3 * 4 = 24 bytes.
    return width > 0 && height > 0 &&
           rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

FileWrite systemWrite() {
    return [](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); };
}

std::string writePhotoFile(const std::string& folder, const std::string& namePrefix,
                           const Photo& photo, std::string& why, const FileWrite& write) {
    // writeTemporaryFile takes text in `why` as a failure, so a message left by an earlier call
    // would stop this one.
    why.clear();
    if (!photo.isWhole()) {
        why = "the picture does not fill its size";
        return "";
    }
    const std::vector<std::uint8_t> png = encodePng(photo);
    if (png.empty()) {
        why = "the picture could not be encoded";
        return "";
    }
    const std::string temporary = writeTemporaryFile(folder, png, write, why);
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
        if (placement == Placement::Failed) {
            why = reason("the photo could not be named '" + target + "'", errno);
            break;
        }
    }
    // Still empty only when all the attempts found their name taken; a failed placement has set
    // its own reason.
    if (why.empty()) why = "every name for the photo is taken";
    unlink(temporary.c_str());
    return "";
}

bool prepareWritableFolder(const std::string& folder, std::string& why) {
    if (folder.empty() || folder.front() != '/') {
        why = "the gallery folder '" + folder + "' is not a full path";
        return false;
    }
    // Makes the folders from the top down. For "/home/me/Pictures" the parts are "/home",
    // "/home/me" and then the whole path, when find() returns npos and substr() takes everything.
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
            why = reason("the folder '" + part + "' cannot be made", errno);
            return false;
        }
        if (slash == std::string::npos) break;
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0) {
        why = reason("the folder '" + folder + "' cannot be reached", errno);
        return false;
    }
    // mkdir also reports EEXIST for an ordinary file, so the loop above does not prove that the
    // path is a folder.
    if (!S_ISDIR(info.st_mode)) {
        why = "'" + folder + "' is not a folder";
        return false;
    }
    // Making a file in a folder needs both write and search permission on it.
    if (access(folder.c_str(), W_OK | X_OK) != 0) {
        why = reason("the folder '" + folder + "' takes no files", errno);
        return false;
    }
    return true;
}

}  // namespace platform
