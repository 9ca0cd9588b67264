/*
 * Checks how the photo folder is chosen: from the text of a user-dirs.dirs file, from an
 * environment variable, or from the home folder when neither names one. The tests change the
 * environment of the whole process, so each puts HOME back and unsets the other variables when
 * done.
 */
#include "platform/gallery/PicturesFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(PicturesFolder, ReadsThePicturesEntryOfTheUserDirs) {
    struct Case {
        const char* text;
        std::optional<std::string> folder;
    };
    // $HOME stands for the home folder passed in; leading spaces and a missing last newline do no
    // harm. A commented-out entry, a relative path, an open quote or no entry gives nullopt.
    const Case cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/kid/Pictures"},
        {"# comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
         "/home/kid/Bilder"},
        {"XDG_PICTURES_DIR=\"/media/photos\"", "/media/photos"},
        {"  XDG_PICTURES_DIR=\"$HOME/Images\"\n", "/home/kid/Images"},
        {"#XDG_PICTURES_DIR=\"$HOME/Old\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"relative/path\"\n", std::nullopt},
        {"XDG_PICTURES_DIR=\"$HOME/Unclosed\n", std::nullopt},
        {"XDG_VIDEOS_DIR=\"$HOME/Videos\"\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::picturesFolderFromUserDirs(c.text, "/home/kid"), c.folder) << c.text;
    }
}

TEST(PicturesFolder, TheEnvironmentCanChooseThePicturesFolder) {
    setenv(platform::kPicturesFolderVariable, "/somewhere/else", 1);
    EXPECT_EQ(platform::galleryFolder("Kivaro"), "/somewhere/else/Kivaro");
    unsetenv(platform::kPicturesFolderVariable);

    const char* home = std::getenv("HOME");
    // Copied before setenv(), which may invalidate the text getenv() points to.
    const std::string savedHome = home ? home : "";
    setenv("HOME", "/nonexistent-home", 1);
    // Keeps the real user-dirs.dirs of the machine out of the result.
    setenv("XDG_CONFIG_HOME", "/nonexistent-config", 1);
    EXPECT_EQ(platform::galleryFolder("Kivaro"), "/nonexistent-home/Pictures/Kivaro");
    setenv("HOME", savedHome.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
}

// The desktop's own user-dirs.dirs names the pictures folder, in the home folder or anywhere.
TEST(PicturesFolder, TheDesktopsUserDirsNameThePicturesFolder) {
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("kv-user-dirs-" + std::to_string(getpid()));
    std::filesystem::create_directories(config);
    // The unnamed stream closes at the end of this statement, so the file is complete before it is
    // read.
    std::ofstream(config / "user-dirs.dirs")
        << "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    const char* home = std::getenv("HOME");
    const std::string savedHome = home ? home : "";
    setenv("HOME", "/home/kid", 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    unsetenv(platform::kPicturesFolderVariable);
    // "Bilder" shows that the file was read; the fallback would end in Pictures/Kivaro.
    EXPECT_EQ(platform::galleryFolder("Kivaro"), "/home/kid/Bilder/Kivaro");
    setenv("HOME", savedHome.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(config);
}

}  // namespace
