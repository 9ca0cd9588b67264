// Photos of the look: what the picture holds, that the screen is as before, the flash and the
// notice, the lock between two photos, and a gallery that takes none. The photos are read back
// from the PNG files the gallery writes into a folder of the test's own.
#include <stb/stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "CelebrationFixture.h"
#include "game/dressup/PhotoCapture.h"
#include "support/TempFolder.h"

using kv::Kivaro;

namespace {

struct Png {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint32_t at(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 |
               p[2];
    }
};

Png readPng(const std::filesystem::path& file) {
    Png png;
    int channels = 0;
    stbi_uc* pixels = stbi_load(file.c_str(), &png.width, &png.height, &channels, 4);
    if (!pixels) return png;
    png.rgba.assign(pixels, pixels + static_cast<std::size_t>(png.width) * png.height * 4);
    stbi_image_free(pixels);
    return png;
}

// How far apart two colours are, the largest difference of one channel.
int distance(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift : {0, 8, 16, 24})
        most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return most;
}

class PhotoTest : public CelebrationTest {
  protected:
    // The first child of `parent` made from library class `className`, or null.
    static rt::DisplayObject* ofClass(const rt::DisplayObjectContainer& parent,
                                      const std::string& className) {
        for (const auto& child : parent.children())
            if (child->className == className) return child.get();
        return nullptr;
    }
    rt::DisplayObject* notice() { return ofClass(shell(), "SavedToGallery"); }
    rt::DisplayObject* flash() { return ofClass(screen(), "CameraEffect"); }

    std::string galleryFolder() const override { return folder.path().string(); }

    std::vector<std::filesystem::path> photosOnDisk() {
        host->services().waitUntilPhotosWritten();
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            files.push_back(entry.path());
        return files;
    }
    // The screen as shown: 0xAARRGGBB per pixel.
    std::vector<std::uint32_t> screenNow() {
        std::vector<std::uint8_t> bytes = host->screenPixels();
        std::vector<std::uint32_t> out(bytes.size() / 4);
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = std::uint32_t(bytes[i * 4 + 3]) << 24 | std::uint32_t(bytes[i * 4]) << 16 |
                     std::uint32_t(bytes[i * 4 + 1]) << 8 | bytes[i * 4 + 2];
        return out;
    }
    // A celebration whose buttons have slid in, confetti falling and the drop-down open.
    void openDropDown() {
        finishLook({});
        signLook();
        openCelebration();
        seconds(1.2);
        run("tap btnSetting\nwait 12\n");
    }

    testing_support::TempFolder folder;
};

TEST_F(PhotoTest, TheCelebrationPhotoHoldsTheLookAndTheLogoButNoControlsAndTheScreenStaysAsItWas) {
    openDropDown();
    ASSERT_NE(find("btnCamera"), nullptr);
    run("press btnCamera\nwait 1\n");
    const std::vector<std::uint32_t> before = screenNow();
    const int piecesBefore = screen().confetti()->totalPieces_num;
    clearLog();
    run("release btnCamera\n");

    // Within the same event everything hidden is back; only the shell's notice is new.
    const std::vector<std::uint32_t> after = screenNow();
    ASSERT_NE(notice(), nullptr);
    rt::Rect badge = notice()->getBounds(nullptr);
    int changed = 0;
    for (int y = 0; y < 800; ++y)
        for (int x = 0; x < 480; ++x)
            if (!badge.contains({float(x), float(y)}) &&
                distance(before[y * 480 + x], after[y * 480 + x]) > 2)
                ++changed;
    EXPECT_EQ(changed, 0) << "the screen is unchanged outside the notice";
    EXPECT_FALSE(find("nlwLogo")->visible);
    EXPECT_TRUE(screen().confetti()->visible);
    EXPECT_EQ(screen().confetti()->totalPieces_num, piecesBefore);

    run("wait 100 ms\n");
    ASSERT_NE(Kivaro::photoImageData, nullptr);
    std::vector<std::filesystem::path> photos = photosOnDisk();
    ASSERT_EQ(photos.size(), 1u);
    EXPECT_EQ(photos[0].extension(), ".png");
    Png photo = readPng(photos[0]);
    ASSERT_EQ(photo.width, 480);
    ASSERT_EQ(photo.height, 800);
    int seeThrough = 0;
    for (std::size_t i = 3; i < photo.rgba.size(); i += 4)
        seeThrough += photo.rgba[i] != 255;
    EXPECT_EQ(seeThrough, 0) << "the photo is opaque";

    // The logo (bottom right) shows only in the photo; replay, settings, the drop-down and
    // the ribbon only on the screen. The signature and the baby are in both.
    auto differs = [&](int x, int y) { return distance(photo.at(x, y), after[y * 480 + x]) > 24; };
    EXPECT_TRUE(differs(414, 770)) << "the logo";
    EXPECT_TRUE(differs(439, 47)) << "the replay button";
    EXPECT_TRUE(differs(41, 47)) << "the settings button";
    EXPECT_TRUE(differs(125, 131)) << "the camera button";
    EXPECT_TRUE(differs(240, 20)) << "the ribbon";
    EXPECT_FALSE(differs(240, 740)) << "the signature on its card";
    EXPECT_FALSE(differs(253, 300)) << "the baby";
    EXPECT_EQ(logOf("photo").size(), 1u);
}

TEST_F(PhotoTest, TwoCameraTapsCloseTogetherGiveOnePhotoAndTheFlashEndsWithTheNotice) {
    openDropDown();
    clearLog();
    run("tap btnCamera\nwait 300 ms\ntap btnCamera\n");
    EXPECT_EQ(logOf("photo").size(), 1u) << "the second tap comes during the flash";
    run("wait 100 ms\n");
    EXPECT_EQ(logOf("photo").size(), 1u);
    ASSERT_NE(notice(), nullptr);
    seconds(0.3);
    EXPECT_EQ(notice(), nullptr) << "the notice goes with the flash";
    EXPECT_EQ(flash(), nullptr);
    EXPECT_TRUE(screen().canPick);
    run("tap btnCamera\nwait 100 ms\n");
    EXPECT_EQ(photosOnDisk().size(), 2u);
}

TEST_F(PhotoTest, AGalleryThatTakesNoPhotosStillFlashesAndSoundsButStoresNothing) {
    host->services().setGalleryRefuses(true);
    openDropDown();
    clearLog();
    run("tap btnCamera\n");
    EXPECT_NE(notice(), nullptr);
    EXPECT_NE(flash(), nullptr);
    const std::vector<std::string> sounds = soundsPlayed();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "CameraSound"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "ClickSound"), sounds.end());
    seconds(0.7);
    EXPECT_EQ(notice(), nullptr);
    ASSERT_EQ(logOf("photo").size(), 1u);
    EXPECT_EQ(logOf("photo")[0]["saved"], false);
    EXPECT_TRUE(photosOnDisk().empty());
}

// A bare screen: a red square, a control and the logo, on nothing else.
TEST_F(PhotoTest, WhereTheScreenDrawsNothingThePhotoIsWhite) {
    auto screen = std::make_shared<rt::Sprite>();
    auto square = std::make_shared<rt::Shape>();
    square->graphics.beginFill(0xFF0000);
    square->graphics.drawRect(100, 100, 50, 50);
    square->graphics.endFill();
    auto control = std::make_shared<rt::Shape>();
    control->graphics.beginFill(0x00FF00);
    control->graphics.drawRect(300, 100, 50, 50);
    control->graphics.endFill();
    auto logo = std::make_shared<rt::Shape>();
    logo->graphics.beginFill(0x0000FF);
    logo->graphics.drawRect(300, 600, 50, 50);
    logo->graphics.endFill();
    logo->visible = false;
    for (const auto& piece : {square, control, logo})
        screen->addChild(piece);
    host->stage().addChild(screen);

    kv::PhotoShot shot;
    shot.screen = screen;
    shot.hidden = {control, nullptr};
    shot.logo = logo;
    kv::takePhoto(&shell(), shot);
    EXPECT_TRUE(control->visible);
    EXPECT_FALSE(logo->visible);
    // The picture shows the screen as it was in the event, even when it changes right after.
    square->visible = false;
    seconds(0.1);
    Png photo = readPng(photosOnDisk().at(0));
    ASSERT_EQ(photo.width, 480);
    EXPECT_EQ(photo.at(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(photo.at(470, 790), 0xFFFFFFFFu);
    EXPECT_EQ(photo.at(125, 125), 0xFFFF0000u);
    EXPECT_EQ(photo.at(325, 125), 0xFFFFFFFFu) << "the control is left out";
    EXPECT_EQ(photo.at(325, 625), 0xFF0000FFu) << "the logo is in";
    screen->removeFromParent();
}

}  // namespace
