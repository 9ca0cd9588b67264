// One whole game played by the program alone, as a tester checks a build before it ships.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "e2e/Game.h"
#include "e2e/Picture.h"

namespace e2e {
namespace {

TEST(Autoplay, PlaysFromTheWelcomeScreenToTheSavedPhotoAndHomeAgain) {
    TempFolder folder;
    const std::string gallery = folder.file("photos");
    Outcome outcome = runHeadless(
        folder, {"--autoplay", "--gallery", gallery, "--dump", folder.file("dump.json")});
    expectCleanEnd(outcome);
    // The gallery is listed only after a good exit, since directory_iterator throws when the
    // folder does not exist.
    ASSERT_EQ(outcome.code, 0) << outcome.errors;

    std::vector<std::filesystem::path> photos;
    for (const auto& entry : std::filesystem::directory_iterator(gallery))
        photos.push_back(entry.path());
    ASSERT_EQ(photos.size(), 1u) << "one photo, and no half-written file beside it";
    EXPECT_EQ(photos[0].extension(), ".png");
    // An unreadable photo comes back as an empty picture, so it fails the size checks below
    // instead of stopping the test.
    Picture photo = readPng(photos[0].string());
    EXPECT_EQ(photo.width, 480);
    EXPECT_EQ(photo.height, 800);
    EXPECT_GT(colourCount(photo), 64u) << "the look, drawn";

    const nlohmann::json dump = readJson(folder.file("dump.json"));
    ASSERT_TRUE(dump.is_object());
    // The dump shows where the run ended, so this checks the way home after the photo.
    EXPECT_EQ(dump["state"]["Kivaro"]["screen"], "welcome");
}

}  // namespace
}  // namespace e2e
