#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>

#include "platform/gallery/GalleryWriter.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/sdl/DesktopServices.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 480;
constexpr int kHeight = 800;

// A photo whose every pixel tells where it is, with one half-transparent pixel.
std::vector<std::uint8_t> patternPixels() {
    std::vector<std::uint8_t> rgba(std::size_t(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* pixel = &rgba[(std::size_t(y) * kWidth + x) * 4];
            pixel[0] = static_cast<std::uint8_t>(x);
            pixel[1] = static_cast<std::uint8_t>(y);
            pixel[2] = 7;
            pixel[3] = (x == 10 && y == 20) ? 128 : 255;
        }
    }
    return rgba;
}

std::set<fs::path> filesIn(const fs::path& folder) {
    std::set<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder))
        files.insert(entry.path());
    return files;
}

std::string contentOf(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

class GalleryTest : public testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kv-gallery-XXXXXX").string();
        root = mkdtemp(pattern.data());
        folder = root / "Pictures" / "Kivaro";
    }
    void TearDown() override { fs::remove_all(root); }

    fs::path root;
    fs::path folder;
};

TEST_F(GalleryTest, WritesAWholePngWithTheGamesNameAndNoTemporaryFile) {
    {
        platform::DesktopServices services(folder.string(), "Kivaro");
        ASSERT_TRUE(services.galleryAvailable());
        services.addToGallery(kWidth, kHeight, patternPixels());
    }  // the services go: the photo must be on the disk by now

    const auto files = filesIn(folder);
    ASSERT_EQ(files.size(), 1u);
    const fs::path photo = *files.begin();
    EXPECT_TRUE(photo.filename().string().starts_with("Kivaro_"));
    EXPECT_EQ(photo.extension(), ".png");

    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels = stbi_load(photo.c_str(), &width, &height, &channels, 4);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    auto pixel = [&](int x, int y) {
        const stbi_uc* p = pixels + (std::size_t(y) * width + x) * 4;
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(200, 300), (std::vector<int>{200, 300 % 256, 7, 255}));
    EXPECT_EQ(pixel(10, 20), (std::vector<int>{10, 20, 7, 128}));
    EXPECT_EQ(pixel(479, 799), (std::vector<int>{479 % 256, 799 % 256, 7, 255}));
    stbi_image_free(pixels);
}

TEST_F(GalleryTest, NeverReplacesAPhotoThatIsThere) {
    // Photos of this name may already be there for the seconds around now.
    fs::create_directories(folder);
    std::set<fs::path> existing;
    for (int offset = -1; offset <= 2; ++offset) {
        const std::time_t when = std::time(nullptr) + offset;
        std::tm local{};
        localtime_r(&when, &local);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &local);
        const fs::path path = folder / ("Kivaro_" + std::string(stamp) + ".png");
        std::ofstream(path) << "keep";
        existing.insert(path);
    }
    platform::GalleryWriter writer(folder.string(), "Kivaro");
    for (int i = 0; i < 3; ++i)
        writer.add({kWidth, kHeight, patternPixels()});
    writer.waitUntilWritten();

    const auto files = filesIn(folder);
    EXPECT_EQ(files.size(), existing.size() + 3);
    for (const auto& path : existing)
        EXPECT_EQ(contentOf(path), "keep") << path;
}

// What the writer reports, kept for the test to read.
struct Reports {
    std::mutex mutex;
    std::vector<std::string> lines;

    platform::GalleryWriter::Report sink() {
        return [this](const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        };
    }
    std::string all() {
        std::lock_guard lock(mutex);
        std::string text;
        for (const auto& line : lines)
            text += line + "\n";
        return text;
    }
};

// A disk with room for `room` more bytes; beyond them every write fails as a full disk does.
struct FillingDisk {
    std::atomic<long> room;

    platform::FileWrite write() {
        return [this](int fd, const void* data, std::size_t size) -> ssize_t {
            const long take = std::min<long>(static_cast<long>(size), room.load());
            if (take <= 0) {
                errno = ENOSPC;
                return -1;
            }
            room -= take;
            return ::write(fd, data, static_cast<std::size_t>(take));
        };
    }
};

// A folder that cannot be made, or one that takes no files: the gallery says no, with a
// reason, and nothing appears anywhere.
TEST_F(GalleryTest, AFolderThatCannotBeMadeOrWrittenTakesNothingAndSaysWhy) {
    // A regular file where the pictures folder should be: no one, not even root, can make a
    // folder inside it (a read-only folder would not stop root). /proc takes no new files
    // from anyone either.
    std::ofstream(root / "Pictures") << "not a folder";
    const struct {
        fs::path folder;
        std::string reason;
    } cases[] = {
        {folder, "cannot be made: Not a directory"},
        {"/proc", "'/proc'"},
        {"relative/Kivaro", "is not a full path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        Reports reports;
        {
            platform::GalleryWriter writer(c.folder.string(), "Kivaro", reports.sink());
            if (!writer.available()) {
                EXPECT_NE(reports.all().find("the gallery takes no photos: "), std::string::npos);
            }
            // Asked all the same, the writer tries, fails and says so.
            writer.add({kWidth, kHeight, patternPixels()});
            writer.waitUntilWritten();
        }
        const std::string said = reports.all();
        EXPECT_NE(said.find("photo not saved: "), std::string::npos) << said;
        EXPECT_NE(said.find(c.reason), std::string::npos) << said;
    }
    EXPECT_EQ(filesIn(root).size(), 1u);
    EXPECT_EQ(contentOf(root / "Pictures"), "not a folder");
    for (const auto& entry : fs::directory_iterator("/proc"))
        EXPECT_FALSE(entry.path().filename().string().starts_with(".photo-")) << entry.path();
}

// The disk fills up while a photo is written, or takes nothing at all: no photo and no
// cut-off file, one line that says why, and the next photo is saved once there is room.
TEST_F(GalleryTest, AFullDiskLeavesNoFileAndTheNextPhotoIsSaved) {
    for (long room : {0L, 5000L}) {
        SCOPED_TRACE(room);
        fs::remove_all(folder);
        Reports reports;
        FillingDisk disk{room};
        platform::GalleryWriter writer(folder.string(), "Kivaro", reports.sink(), disk.write());
        ASSERT_TRUE(writer.available());
        writer.add({kWidth, kHeight, patternPixels()});
        writer.waitUntilWritten();
        EXPECT_TRUE(filesIn(folder).empty()) << "a cut-off or hidden file was left";
        EXPECT_EQ(reports.all(),
                  "photo not saved: the picture could not be written: No space left on device\n");

        disk.room = 100'000'000;
        writer.add({kWidth, kHeight, patternPixels()});
        writer.waitUntilWritten();
        const auto files = filesIn(folder);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_TRUE(files.begin()->filename().string().starts_with("Kivaro_"));
        EXPECT_EQ(reports.lines.size(), 1u);
    }
}

TEST_F(GalleryTest, PicturesThatDoNotFillTheirSizeAreNotWritten) {
    platform::GalleryWriter writer(folder.string(), "Kivaro");
    writer.add({kWidth, kHeight, std::vector<std::uint8_t>(100)});
    writer.add({0, 0, {}});
    writer.add({-4, -1, std::vector<std::uint8_t>(16)});
    writer.waitUntilWritten();
    EXPECT_TRUE(filesIn(folder).empty());
}

TEST_F(GalleryTest, HeadlessServicesWriteTheirPhotosToo) {
    platform::HeadlessServices services(folder.string(), "Kivaro");
    services.addToGallery(kWidth, kHeight, patternPixels());
    services.waitUntilPhotosWritten();
    EXPECT_EQ(services.galleryPhotos().size(), 1u);
    EXPECT_EQ(filesIn(folder).size(), 1u);
}

}  // namespace
