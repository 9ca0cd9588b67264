/*
 * Works out where pictures belong by trying sources in order: an environment variable, the
 * desktop's user-dirs file, then a default under the home folder. An empty string means "not
 * known" throughout and is passed up to the caller. Nothing here creates or checks a folder.
 */
#include "platform/gallery/PicturesFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace platform {

namespace {

// An unset variable and one set to nothing give the same result, so callers need only test for
// empty.
std::string environmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string homeFolder() {
    if (std::string home = environmentValue("HOME"); !home.empty()) return home;
    // Without HOME, the user database's entry for the current user id is used.
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir) return user->pw_dir;
    return "";
}

// A file that cannot be opened gives an empty text, in which the parser finds no entry, so
// picturesFolder falls back to its default.
std::string readFile(const std::string& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string userDirsPath(const std::string& home) {
    std::string configHome = environmentValue("XDG_CONFIG_HOME");
    if (configHome.empty()) configHome = home + "/.config";
    return configHome + "/user-dirs.dirs";
}

}  // namespace

std::optional<std::string> picturesFolderFromUserDirs(std::string_view userDirs,
                                                      std::string_view home) {
    static constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    static constexpr std::string_view kHome = "$HOME";
    std::optional<std::string> found;
    std::istringstream lines{std::string(userDirs)};
    for (std::string line; std::getline(lines, line);) {
        const auto start = line.find_first_not_of(" \t");
        // The key must be the first thing after any blanks, so a line commented out with "#" does
        // not match.
        if (start == std::string::npos || line.compare(start, kKey.size(), kKey) != 0) continue;
        const auto valueStart = start + kKey.size();
        const auto valueEnd = line.find('"', valueStart);
        if (valueEnd == std::string::npos) continue;
        std::string value = line.substr(valueStart, valueEnd - valueStart);
        // With home "/home/me", the value "$HOME/Images" becomes "/home/me" + "/Images". A
        // relative value such as "Images" is left alone and then dropped by the check below.
        if (value.starts_with(kHome)) {
            value = std::string(home) + value.substr(kHome.size());
        }
        // Only absolute folders count; the last entry wins, as for the desktop's own tools.
        if (value.starts_with('/')) found = value;
    }
    return found;
}

std::string picturesFolder() {
    if (std::string chosen = environmentValue(kPicturesFolderVariable); !chosen.empty()) {
        return chosen;
    }
    const std::string home = homeFolder();
    if (home.empty()) return "";
    if (auto fromUserDirs = picturesFolderFromUserDirs(readFile(userDirsPath(home)), home)) {
        return *fromUserDirs;
    }
    return home + "/Pictures";
}

std::string galleryFolder(const std::string& gameFolderName) {
    const std::string pictures = picturesFolder();
    // Empty stays empty; joining would give a folder directly under the root instead of the sign
    // that there is none.
    return pictures.empty() ? "" : pictures + "/" + gameFolderName;
}

}  // namespace platform
