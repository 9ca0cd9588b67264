// An atlas page in DXT5 blocks: what the compiler writes comes back within the error of DXT5,
// and a file that is not the page the manifest names is refused, saying what is wrong with it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "runtime/assets/Dxt5Page.h"
#include "support/TempFolder.h"
#include "tools/assetc/Dxt5Writer.h"

namespace {

using testing_support::TempFolder;

constexpr int kWidth = 16, kHeight = 8;

// Eight blocks of straight RGBA: a colour gradient under an alpha ramp, a clear corner, an
// opaque edge between two colours and a soft-edged disc, as the art has them.
assetc::Raster samplePage() {
    assetc::Raster page{kWidth, kHeight, std::vector<std::uint8_t>(kWidth * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &page.rgba[(y * kWidth + x) * 4];
            if (x < 8) {
                const int px[4] = {40 + x * 20, 200 - y * 15, 90 + x * y * 2, 80 + x * 20 + y * 3};
                std::copy(px, px + 4, p);
            } else if (x < 12 && y < 4) {
                std::fill(p, p + 4, 0);  // clear
            } else if (x < 12) {
                const bool left = x < 10;
                const std::uint8_t edge[4] = {std::uint8_t(left ? 232 : 63),
                                              std::uint8_t(left ? 71 : 123),
                                              std::uint8_t(left ? 63 : 232), 255};
                std::copy(edge, edge + 4, p);
            } else {
                const double d = std::hypot(x - 13.5, y - 3.5);
                const std::uint8_t disc[4] = {
                    255, 210, 63, std::uint8_t(std::clamp(255 - (d - 1) * 100, 0.0, 255.0))};
                std::copy(disc, disc + 4, p);
            }
        }
    }
    return page;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string writtenPage(const TempFolder& folder) {
    const std::string path = (folder.path() / "page.dxt5").string();
    EXPECT_TRUE(assetc::writeDxt5Page(path, samplePage()));
    return readFile(path);
}

TEST(Dxt5Page, APageComesBackPremultipliedWithinTheErrorOfItsBlocks) {
    TempFolder folder;
    const std::string file = writtenPage(folder);
    ASSERT_EQ(rt::dxt5PageDamage(file, kWidth, kHeight), "");
    std::vector<std::uint8_t> blocks, rgba;
    ASSERT_EQ(rt::readDxt5Page(file, kWidth, kHeight, blocks), "");
    ASSERT_EQ(blocks.size(), rt::dxt5BlockBytes(kWidth, kHeight));
    rt::decodeDxt5(blocks.data(), kWidth, kHeight, rgba);

    const assetc::Raster page = samplePage();
    double sum = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::size_t i = (std::size_t(y) * kWidth + x) * 4;
            const unsigned a = page.rgba[i + 3];
            // Clear and solid blocks come back as they were, but for the 5-6-5 bits of their
            // colours. Blocks of gradients and soft edges have four colours for eight alphas,
            // and no colour may come back above its alpha: a steep edge's pixel may come back
            // a fifth more or less opaque.
            const int allowed = a == 0 ? 0 : (x >= 8 && x < 12) ? 4 : 48;
            EXPECT_LE(std::max({rgba[i], rgba[i + 1], rgba[i + 2]}), rgba[i + 3])
                << "pixel (" << x << ", " << y << ") is not premultiplied";
            for (int c = 0; c < 4; ++c) {
                const int want = c == 3 ? int(a) : int((page.rgba[i + c] * a + 127) / 255);
                const int off = std::abs(int(rgba[i + c]) - want);
                EXPECT_LE(off, allowed) << "pixel (" << x << ", " << y << ") channel " << c;
                sum += off;
            }
        }
    }
    EXPECT_LE(sum / double(rgba.size()), 6) << sum / double(rgba.size());
}

std::string withLittleEndian(std::string file, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        file[at + i] = char(value >> (8 * i) & 0xFF);
    return file;
}

TEST(Dxt5Page, AFileThatIsNotThePageIsRefusedSayingWhy) {
    TempFolder folder;
    const std::string whole = writtenPage(folder);
    struct Case {
        const char* what;
        std::function<std::string(std::string)> spoil;
        int width, height;       // as the manifest says
        std::string damage;      // found by the check at loading
        std::string unreadable;  // found when the blocks are read
    };
    const std::string cutShort = "is cut short";
    const std::vector<Case> cases{
        {"not a page", [](std::string) { return std::string("PNG?"); }, kWidth, kHeight,
         "is not a DXT5 page", "is not a DXT5 page"},
        {"cut short", [](std::string f) { return f.substr(0, f.size() - 9); }, kWidth, kHeight,
         cutShort, cutShort},
        {"cut in its header", [](std::string f) { return f.substr(0, 12); }, kWidth, kHeight,
         cutShort, cutShort},
        {"a byte changed in the blocks",
         [](std::string f) {
             f[f.size() - 2] ^= 0x40;  // in the stream's own checksum, which the reader skips
             return f;
         },
         kWidth, kHeight, "is damaged: its blocks fail their checksum", ""},
        {"bytes after the blocks", [](std::string f) { return f + "xyz"; }, kWidth, kHeight,
         "is damaged: 3 bytes follow its blocks", "is damaged: 3 bytes follow its blocks"},
        {"another size than the manifest's", [](std::string f) { return f; }, kWidth, 12,
         "is 16 x 8 pixels, the manifest says 16 x 12",
         "is 16 x 8 pixels, the manifest says 16 x 12"},
        {"blocks for fewer pixels than the header says",
         [](std::string f) { return withLittleEndian(f, 12, 12); }, kWidth, 12, "",
         "cannot be read as DXT5 blocks (the stream does not hold 16 x 12 pixels)"},
        {"not whole blocks", [](std::string f) { return withLittleEndian(f, 8, 15); }, 15, kHeight,
         "is 15 x 8 pixels, not a whole number of blocks",
         "is 15 x 8 pixels, not a whole number of blocks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = c.spoil(whole);
        EXPECT_EQ(rt::dxt5PageDamage(file, c.width, c.height), c.damage);
        std::vector<std::uint8_t> blocks;
        EXPECT_EQ(rt::readDxt5Page(file, c.width, c.height, blocks), c.unreadable);
        if (!c.unreadable.empty()) {
            EXPECT_TRUE(blocks.empty());
        }
    }
}

}  // namespace
