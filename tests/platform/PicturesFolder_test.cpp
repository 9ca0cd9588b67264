#include "platform/gallery/PicturesFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(PicturesFolder, ReadsThePicturesEntryOfTheUserDirs) {
    struct Case {
        const char* text;
        std::optional<std::string> folder;
    };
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
    const std::string savedHome = home ? home : "";
    setenv("HOME", "/nonexistent-home", 1);
    setenv("XDG_CONFIG_HOME", "/nonexistent-config", 1);
    EXPECT_EQ(platform::galleryFolder("Kivaro"), "/nonexistent-home/Pictures/Kivaro");
    setenv("HOME", savedHome.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
