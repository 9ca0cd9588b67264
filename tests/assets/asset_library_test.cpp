// The loader builds the display trees of the compiled example classes (assets/examples).
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetFixture.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/assets/PngPage.h"
#include "runtime/display/Image.h"
#include "runtime/display/Shape.h"
#include "support/DamagedPng.h"

namespace {

namespace fs = std::filesystem;
using kvtest::CompiledAssets;
using kvtest::TempFolder;

const fs::path& examplesLibrary() {
    return kvtest::compiledExamples();
}

// Loads the shared compiled examples. A failed load is reported here with its error, but the null
// pointer still goes back to the caller, because ASSERT cannot be used in a function that returns
// a value.
std::unique_ptr<rt::AssetLibrary> loadExamples(int scale = 1) {
    std::string error;
    auto library = rt::AssetLibrary::load(examplesLibrary().string(), scale, error);
    EXPECT_TRUE(library) << error;
    return library;
}

// Names in child order; a child without a name gives an empty string, so the list also pins down
// how many unnamed children there are and where they stand.
std::vector<std::string> childNames(const rt::DisplayObjectContainer& c) {
    std::vector<std::string> names;
    for (const auto& child : c.children())
        names.push_back(child->name);
    return names;
}

// Null when the child found is not a T, so one ASSERT_TRUE on the result checks both that the
// child exists and that it has the expected kind.
template <class T>
std::shared_ptr<T> child(const rt::DisplayObjectContainer& c, const std::string& name) {
    return std::dynamic_pointer_cast<T>(c.getChildByName(name));
}

TEST(AssetLibrary, ListsAndMakesTheClassesByName) {
    auto library = loadExamples();
    ASSERT_TRUE(library);
    EXPECT_EQ(library->classNames(), (std::vector<std::string>{"ExampleCard", "ExampleCircle",
                                                               "ExampleHat", "ExampleTwinkle"}));
    EXPECT_TRUE(library->hasClass("ExampleHat"));
    EXPECT_FALSE(library->hasClass("NoSuchClass"));
    // An unknown class gives null rather than an error, so callers have to check what create
    // returns.
    EXPECT_EQ(library->create("NoSuchClass"), nullptr);
    auto hat = library->create("ExampleHat");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->className, "ExampleHat");
    EXPECT_NE(library->create("ExampleHat"), hat);  // every create makes a new tree
}

TEST(AssetLibrary, FramesBuildTheirOwnChildrenAnewOnEntry) {
    auto library = loadExamples();
    auto hat = library->create("ExampleHat");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->totalFrames(), 3);
    EXPECT_EQ(hat->currentFrame(), 1);
    EXPECT_FALSE(hat->isPlaying());
    EXPECT_EQ(hat->frameOfLabel("fr_hat2"), 2);
    EXPECT_EQ(hat->frameOfLabel("blank"), 3);
    EXPECT_EQ(childNames(*hat), (std::vector<std::string>{"objMC"}));
    // Holding the first frame's child keeps it alive after the clip drops it. Its address
    // therefore cannot be reused by the new frame's child, and the comparison of the two pointers
    // below is meaningful.
    auto firstObj = hat->getChildByName("objMC");

    // Both frames have a child called objMC, yet entering the second builds a new one and detaches
    // the old one from its parent. State set on a child does not carry over to a child of the same
    // name in another frame.
    ASSERT_TRUE(hat->gotoAndStop("fr_hat2"));
    EXPECT_EQ(childNames(*hat), (std::vector<std::string>{"objMC", ""}));
    EXPECT_NE(hat->getChildByName("objMC"), firstObj);
    EXPECT_EQ(firstObj->parent(), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::Image>(hat->getChildAt(1)));

    hat->gotoAndStop("blank");
    EXPECT_EQ(hat->numChildren(), 0);
    // Frames are numbered from 1. Coming back to the first frame builds its child again after the
    // blank frame emptied the clip.
    hat->gotoAndStop(1);
    EXPECT_EQ(childNames(*hat), (std::vector<std::string>{"objMC"}));
}

TEST(AssetLibrary, LayoutChildrenCarryTheirKindsAndPlacements) {
    auto library = loadExamples();
    auto card = library->create("ExampleCard");
    ASSERT_TRUE(card);
    // The order matters as well as the names: getChildAt(0) is the unnamed picture that other
    // tests here fetch by its index.
    EXPECT_EQ(childNames(*card),
              (std::vector<std::string>{"", "maskMC", "hatMC", "", "lightMC", "btnGo", "holderMC",
                                        "sparkleMC", "secretMC"}));
    auto hat = child<rt::MovieClip>(*card, "hatMC");
    ASSERT_TRUE(hat);
    EXPECT_EQ(hat->className, "ExampleHat");
    EXPECT_FLOAT_EQ(hat->x, 120);
    EXPECT_FLOAT_EQ(hat->y, 128);
    EXPECT_NEAR(hat->rotation(), -10, 1e-4);

    auto mask = child<rt::Shape>(*card, "maskMC");
    ASSERT_TRUE(mask);
    // Measured from the origin, (40, 40) is about 56.6 away and (45, 45) about 63.6, on either
    // side of the radius of 58. Both points lie in the circle's bounding box, so a test of the box
    // alone would wrongly accept the second.
    EXPECT_TRUE(mask->hitTestOwn({0, 0}));
    EXPECT_TRUE(mask->hitTestOwn({40, 40}));
    EXPECT_FALSE(mask->hitTestOwn({45, 45}));  // outside the circle of radius 58

    auto light = child<rt::MovieClip>(*card, "lightMC");
    ASSERT_TRUE(light);
    // The light is a clip drawn inside the card's own file, not an instance of a library class, so
    // its class name is empty although it has labelled frames.
    EXPECT_EQ(light->className, "");
    EXPECT_EQ(light->currentFrameLabel(), "off");
    EXPECT_TRUE(light->gotoAndStop("on"));

    auto button = child<rt::MovieClip>(*card, "btnGo");
    ASSERT_TRUE(button);
    // With mouseChildren off, a hit on something inside the button counts as a hit on the button
    // itself; the hitTarget check below depends on it.
    EXPECT_FALSE(button->mouseChildren);
    EXPECT_TRUE(button->getChildByName("arrowMC"));
    // A tap on the arrow inside the button reports the button.
    EXPECT_EQ(card->hitTarget({120 + 36, 240}), button.get());

    auto holder = child<rt::MovieClip>(*card, "holderMC");
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->numChildren(), 0);

    auto sparkle = child<rt::MovieClip>(*card, "sparkleMC");
    ASSERT_TRUE(sparkle);
    EXPECT_EQ(sparkle->className, "ExampleTwinkle");
    EXPECT_FLOAT_EQ(sparkle->alpha, 0.8f);
    EXPECT_FLOAT_EQ(sparkle->scaleX, 0.75f);
    // The two blur amounts are separate: 6 across and 0 down must not be merged into one value.
    EXPECT_FLOAT_EQ(sparkle->blurX(), 6);
    EXPECT_FLOAT_EQ(sparkle->blurY(), 0);

    // A hidden child is still built and can be found by name; only its visible flag differs, so
    // the game can show it later.
    EXPECT_FALSE(card->getChildByName("secretMC")->visible);
    EXPECT_TRUE(card->getChildByName("hatMC")->visible);
}

TEST(AssetLibrary, ATapOnATransparentCornerFallsThrough) {
    auto library = loadExamples();
    auto card = library->create("ExampleCard");
    auto picture = std::dynamic_pointer_cast<rt::Image>(card->getChildAt(0));
    ASSERT_TRUE(picture);
    // The card's rounded corner is inside the picture's box but clear.
    EXPECT_FALSE(picture->hitTestOwn({8, 8}));
    EXPECT_TRUE(picture->hitTestOwn({120, 170}));
    // Where the picture is clear the card has nothing else to hit, so the answer is null. Where it
    // is solid the card is reported, not the picture, as an Image is not a target of its own.
    EXPECT_EQ(card->hitTarget({8, 8}), nullptr);
    EXPECT_EQ(card->hitTarget({120, 170}), card.get());
}

TEST(AssetLibrary, HitMasksFollowTheArtPixelByPixel) {
    CompiledAssets lib;
    // Two posts with a clear gap between them, in one picture.
    lib.assets.write("Gate.svg", kvtest::classSvg(R"svg(<rect x="0" y="0" width="2" height="4"/>
        <rect x="14" y="0" width="2" height="4"/>)svg"));
    ASSERT_TRUE(lib.compile().ok());
    std::string error;
    auto library = rt::AssetLibrary::load(lib.output.path().string(), 2, error);
    ASSERT_TRUE(library) << error;
    auto gate = library->create("Gate");
    auto picture = std::dynamic_pointer_cast<rt::Image>(gate->getChildAt(0));
    ASSERT_TRUE(picture);
    // Samples the middle of each unit along the picture, from 0.5 to 15.5. Only 0.5, 1.5, 14.5 and
    // 15.5 fall on a post; the twelve between must miss. The library is loaded at scale 2, yet the
    // points stay in the units of the SVG file.
    for (float x = 0.5f; x < 16; x += 1)
        EXPECT_EQ(picture->hitTestOwn({x, 2}), x < 2 || x > 14) << x;
    // The posts are 4 high, so a point at 4.5 is just below the picture, although its x is on the
    // left post.
    EXPECT_FALSE(picture->hitTestOwn({1, 4.5f}));
}

TEST(AssetLibrary, AClipThatPlaysByItselfStopsOnItsStopFrame) {
    auto library = loadExamples();
    auto twinkle = library->create("ExampleTwinkle");
    ASSERT_TRUE(twinkle);
    EXPECT_TRUE(twinkle->isPlaying());
    // Six ticks are more than it takes to reach frame 3, so the last ones also show that a stopped
    // clip stays where it is.
    for (int tick = 0; tick < 6; ++tick)
        twinkle->advancePlayhead();
    EXPECT_EQ(twinkle->currentFrame(), 3);
    EXPECT_EQ(twinkle->currentFrameLabel(), "shine");
    EXPECT_FALSE(twinkle->isPlaying());
}

TEST(AssetLibrary, PicturesArePremultipliedAndPlacedAlikeAtBothScales) {
    auto at1 = loadExamples(1), at2 = loadExamples(2);
    auto card1 = at1->create("ExampleCard"), card2 = at2->create("ExampleCard");
    auto image1 = std::dynamic_pointer_cast<rt::Image>(card1->getChildAt(0));
    auto image2 = std::dynamic_pointer_cast<rt::Image>(card2->getChildAt(0));
    ASSERT_TRUE(image1 && image2);
    const rt::TextureRegion& r1 = *image1->region();
    const rt::TextureRegion& r2 = *image2->region();
    // The frame is in display units and must not depend on the scale. The region's width in
    // texels, its u range times the page width, must double from scale 1 to scale 2.
    EXPECT_FLOAT_EQ(r1.frame.x, r2.frame.x);
    EXPECT_FLOAT_EQ(r1.frame.width, r2.frame.width);
    EXPECT_NEAR((r2.u1 - r2.u0) * r2.page->width, 2 * (r1.u1 - r1.u0) * r1.page->width, 1e-3);
    // Pixels are decoded on a worker thread, so they may be read only after this wait has
    // succeeded.
    ASSERT_TRUE(r1.page->waitForPixels());
    const auto& px = r1.page->pixels;
    // Four bytes per pixel. This has to be an ASSERT: the loop below reads up to i + 3 and relies
    // on the size being a multiple of 4.
    ASSERT_EQ(px.size(), size_t(r1.page->width) * r1.page->height * 4);
    // In premultiplied pixels no colour byte can exceed its alpha. With an alpha of 128, for
    // example, a red of 200 would show that the colours were left unmultiplied.
    for (size_t i = 0; i < px.size(); i += 4)
        ASSERT_TRUE(px[i] <= px[i + 3] && px[i + 1] <= px[i + 3] && px[i + 2] <= px[i + 3]) << i;
}

TEST(AssetLibrary, ReleaseUnusedDropsOnlyPagesNothingShows) {
    auto library = loadExamples();
    auto card = library->create("ExampleCard");
    // The first call must do nothing to page 0, because the card's picture still uses it. Only
    // after card.reset() has dropped the last user may the second call let the page go.
    library->releaseUnused();
    EXPECT_TRUE(library->catalog().isPageResident(0));  // the card still shows it
    card.reset();
    library->releaseUnused();
    EXPECT_FALSE(library->catalog().isPageResident(0));
    // Making a card after the release must bring the page back; a released page is not lost for
    // the rest of the library's life.
    card = library->create("ExampleCard");
    ASSERT_TRUE(card);
    EXPECT_TRUE(std::dynamic_pointer_cast<rt::Image>(card->getChildAt(0))->region()->page);
    EXPECT_TRUE(library->catalog().isPageResident(0));
}

TEST(AssetLibrary, ClipsKeepWorkingAfterTheLibraryIsGone) {
    auto library = loadExamples();
    auto hat = library->create("ExampleHat");
    // Going to another frame builds new children, so this works only if the clip itself keeps
    // alive the timeline and whatever else its frames are made from.
    library.reset();
    ASSERT_TRUE(hat->gotoAndStop("fr_hat2"));
    EXPECT_EQ(hat->numChildren(), 2);
}

// Adds nothing to MovieClip; only its type matters, so that a cast can tell whether the clip maker
// was used. The inherited constructor takes the timeline.
class BadgeClip : public rt::MovieClip {
  public:
    using MovieClip::MovieClip;
};

TEST(AssetLibrary, AClipMakerGivesTheGamesOwnClassWhereverTheClassIsMade) {
    auto library = loadExamples();
    // Set before the card is made, as the maker is consulted when a clip is built. It must serve
    // both the hat nested in the card and a hat made directly.
    library->setClipMaker("ExampleHat", [](std::shared_ptr<const rt::Timeline> timeline) {
        return std::make_shared<BadgeClip>(std::move(timeline));
    });
    auto card = library->create("ExampleCard");
    auto hat = child<BadgeClip>(*card, "hatMC");
    ASSERT_TRUE(hat);
    // The maker sets no class name itself, so the library has to fill it in on the clip it gets
    // back.
    EXPECT_EQ(hat->className, "ExampleHat");
    EXPECT_EQ(hat->totalFrames(), 3);
    EXPECT_TRUE(std::dynamic_pointer_cast<BadgeClip>(library->create("ExampleHat")));
    // A null maker removes the custom one, and the class is made as a plain clip again.
    library->setClipMaker("ExampleHat", nullptr);
    EXPECT_FALSE(std::dynamic_pointer_cast<BadgeClip>(library->create("ExampleHat")));
}

// Reads the bytes unchanged, in binary mode. A file that cannot be opened gives an empty string,
// not an error, so callers that need content must check the size.
std::string fileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A real Ogg Vorbis sound, as the compiler copies it into a library.
std::string realSound() {
    return fileText(fs::path(KV_AUDIO_FIXTURES) / "tone440.ogg");
}

TEST(AssetLibrary, SoundsAreFoundByClassName) {
    CompiledAssets lib;
    lib.assets.write("sounds/ClickSound.ogg", realSound());
    ASSERT_TRUE(lib.compile().ok());
    std::string error;
    auto library = rt::AssetLibrary::load(lib.output.path().string(), 1, error);
    ASSERT_TRUE(library) << error;
    std::string path = library->soundPath("ClickSound");
    EXPECT_TRUE(path.ends_with("/sounds/ClickSound.ogg")) << path;
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(library->soundPath("NoSound"), "");
}

// A sound is decoded only when it first plays, so the load looks at every page of every sound
// file: one missing, cut short or damaged anywhere stops the game before it starts.
TEST(AssetLibrary, ASoundMissingCutShortOrDamagedStopsTheLoad) {
    const std::string whole = realSound();
    // Guards the cases below, which cut and flip at offsets taken from the size: an unreadable
    // fixture would come back empty, and the flips would then index outside it.
    ASSERT_GT(whole.size(), 4000u);
    // XOR with a non-zero value always changes the byte, whatever it was, and keeps the length, so
    // only a checksum can notice the damage.
    auto flipped = [&](std::size_t at) {
        std::string bytes = whole;
        bytes[at] = static_cast<char>(bytes[at] ^ 0x5A);
        return bytes;
    };
    // "Last page lost" cuts exactly where the last page begins. Every page left is whole and
    // passes its checksum, so the load must also notice that the stream never ends.
    const struct {
        const char* what;
        // No value means that the file is removed; an empty string means that it exists with no
        // bytes. The two give different messages.
        std::optional<std::string> bytes;
        const char* says;
    } cases[] = {
        {"missing", std::nullopt, "missing or cannot be read"},
        {"not an Ogg file", std::string("RIFF and a wave"), "is not an Ogg file"},
        {"empty", std::string(), "is not an Ogg file"},
        {"cut short", whole.substr(0, whole.size() / 2), "is cut short"},
        {"last page lost", whole.substr(0, whole.rfind("OggS")), "is cut short"},
        {"damaged in the middle", flipped(whole.size() / 2),
         "is damaged: page 2 fails its checksum"},
        {"damaged in the last byte", flipped(whole.size() - 1), "is damaged: page 3 fails"},
    };
    CompiledAssets lib;
    lib.assets.write("sounds/ClickSound.ogg", whole);
    ASSERT_TRUE(lib.compile().ok());
    // The compiled copy is damaged, not the source, so one compile serves all the cases. Each case
    // rewrites or removes the whole file and so does not depend on the one before.
    const fs::path sound = lib.output.path() / "sounds/ClickSound.ogg";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes) {
            // The temporary stream closes at the end of this statement, so the bytes are on disk
            // before the load reads them.
            std::ofstream(sound, std::ios::binary | std::ios::trunc) << *c.bytes;
        } else {
            fs::remove(sound);
        }
        std::string error;
        EXPECT_EQ(rt::AssetLibrary::load(lib.output.path().string(), 1, error), nullptr);
        EXPECT_TRUE(error.starts_with(sound.string() + ": ")) << error;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

// A copy of the compiled examples that a test may damage.
struct DamagedCopy {
    TempFolder folder;
    // The examples are compiled once and shared by the tests of the program, so damage must go
    // into a private copy.
    DamagedCopy() { fs::copy(examplesLibrary(), folder.path(), fs::copy_options::recursive); }
    void overwrite(const std::string& file, const std::string& text) const {
        std::ofstream(folder.path() / file, std::ios::binary | std::ios::trunc) << text;
    }
    // The manifest without the pages in DXT5 blocks, so that the PNG pages are read, as the web
    // app reads them.
    void readPngPages() const {
        std::ifstream in(folder.path() / "manifest.json");
        auto manifest = nlohmann::json::parse(in);
        // The atlas maps each scale to its list of pages, and the entry is dropped from every page
        // of every scale, so the caller need not say which scale it will load.
        for (auto& [scale, pages] : manifest["atlas"].items())
            for (auto& page : pages)
                page.erase("blocks");
        overwrite("manifest.json", manifest.dump());
    }
};

TEST(AssetLibrary, AMissingOrDamagedFileGivesAnErrorThatNamesIt) {
    struct Case {
        const char* what;
        std::function<void(const DamagedCopy&)> damage;
        // The scale to load. It has to match the page that `damage` spoils, as the file names
        // carry it: atlas@1x for 1, atlas@2x for 2.
        int scale;
        std::string namedFile;
    };
    // The PNG cases call readPngPages first; otherwise the load would use the DXT5 pages and never
    // look at the spoilt PNG. The last case damages nothing and asks for a scale the manifest does
    // not have.
    const std::vector<Case> cases{
        {"no manifest", [](const DamagedCopy& c) { fs::remove(c.folder.path() / "manifest.json"); },
         1, "manifest.json"},
        {"manifest not JSON",
         [](const DamagedCopy& c) { c.overwrite("manifest.json", "{ \"format\": 1, "); }, 1,
         "manifest.json"},
        {"manifest of another format",
         [](const DamagedCopy& c) { c.overwrite("manifest.json", R"({"format": 99})"); }, 1,
         "manifest.json"},
        {"atlas page missing",
         [](const DamagedCopy& c) {
             c.readPngPages();
             fs::remove(c.folder.path() / "atlas@1x-0.png");
         },
         1, "atlas@1x-0.png"},
        {"atlas page in blocks missing",
         [](const DamagedCopy& c) { fs::remove(c.folder.path() / "atlas@2x-0.dxt5"); }, 2,
         "atlas@2x-0.dxt5"},
        {"atlas page in blocks damaged",
         [](const DamagedCopy& c) {
             auto page = c.folder.path() / "atlas@2x-0.dxt5";
             std::string bytes = fileText(page);
             // Flips one bit and keeps the size, so a check of the length alone would not find it.
             bytes[bytes.size() / 2] ^= 0x10;
             c.overwrite("atlas@2x-0.dxt5", bytes);
         },
         2, "atlas@2x-0.dxt5"},
        {"atlas page not a PNG",
         [](const DamagedCopy& c) {
             c.readPngPages();
             c.overwrite("atlas@1x-0.png", "garbage");
         },
         1, "atlas@1x-0.png"},
        {"atlas page cut short",
         [](const DamagedCopy& c) {
             c.readPngPages();
             auto page = c.folder.path() / "atlas@1x-0.png";
             fs::resize_file(page, fs::file_size(page) / 2);
         },
         1, "atlas@1x-0.png"},
        {"atlas page damaged in the middle, its header and end whole",
         [](const DamagedCopy& c) {
             c.readPngPages();
             testing_support::damageMiddle((c.folder.path() / "atlas@1x-0.png").string());
         },
         1, "atlas@1x-0.png"},
        {"hit masks cut short", [](const DamagedCopy& c) { c.overwrite("hitmasks.bin", "xy"); }, 1,
         "hitmasks.bin"},
        {"no such scale", [](const DamagedCopy&) {}, 3, "manifest.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DamagedCopy copy;
        c.damage(copy);
        std::string error;
        EXPECT_EQ(rt::AssetLibrary::load(copy.folder.path().string(), c.scale, error), nullptr);
        // The full path is expected, not just the file name, so the message leads straight to the
        // file.
        EXPECT_NE(error.find((copy.folder.path() / c.namedFile).string()), std::string::npos)
            << error;
    }
}

// A page whose every chunk looks whole passes the check at loading; its pixels then fail on the
// worker thread, and the library says so instead of showing nothing.
TEST(AssetLibrary, APageThatCannotBeDecodedIsAFailureNamingIt) {
    const struct {
        const char* file;
        void (*spoil)(const std::string&);
        const char* says;
    } cases[] = {
        {"atlas@1x-0.png", testing_support::spoilPixelsKeepingChecksums,
         ": cannot be read as a PNG"},
        {"atlas@1x-0.dxt5", testing_support::spoilBlocksKeepingChecksum,
         ": cannot be read as DXT5 blocks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        DamagedCopy copy;
        // Only the PNG case needs this; with the manifest untouched, the library reads the DXT5
        // page that the other case spoils.
        if (std::string(c.file).ends_with(".png")) copy.readPngPages();
        const std::string page = (copy.folder.path() / c.file).string();
        c.spoil(page);
        std::string error;
        auto library = rt::AssetLibrary::load(copy.folder.path().string(), 1, error);
        ASSERT_TRUE(library) << error;
        // Loading succeeds and reports no failure yet; the fault can show only once the pixels are
        // decoded.
        EXPECT_EQ(library->failure(), "");
        auto card = library->create("ExampleCard");
        auto picture = std::dynamic_pointer_cast<rt::Image>(card->getChildAt(0));
        ASSERT_TRUE(picture);
        // Waits for the worker and gets false. The failure text is read after this, since before
        // it the worker might not have got that far.
        EXPECT_FALSE(picture->region()->page->waitForPixels());
        EXPECT_NE(library->failure().find(page + c.says), std::string::npos) << library->failure();
    }
}

// A chunk whose length claims far more than the file holds (here 2 GB in a page of kilobytes)
// is refused as cut short by the decoder too, before it makes room for what the length says.
TEST(AssetLibrary, APageChunkClaimingMoreThanTheFileIsRefusedBeforeDecoding) {
    std::ifstream in(fs::path(examplesLibrary()) / "atlas@1x-0.png", std::ios::binary);
    std::string page{std::istreambuf_iterator<char>(in), {}};
    const std::size_t idat = page.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    // A PNG chunk stores its length in the four bytes before its type, highest byte first, so this
    // claims 0x7fff0000 bytes. The explicit 4 keeps the zero bytes, at which a plain C string
    // would end.
    page.replace(idat - 4, 4, std::string("\x7f\xff\x00\x00", 4));
    int width = 0, height = 0;
    // Reads the true size from the header, so that the length is the only thing wrong. Width
    // starts at byte 16, after the 8-byte signature and the length and type of IHDR; height
    // follows at byte 20. Both are big-endian.
    for (int i = 0; i < 4; ++i) {
        width = width << 8 | static_cast<unsigned char>(page[16 + i]);
        height = height << 8 | static_cast<unsigned char>(page[20 + i]);
    }
    std::vector<std::uint8_t> pixels;
    EXPECT_EQ(rt::decodePremultipliedPng(page, width, height, pixels), "is cut short");
    EXPECT_TRUE(pixels.empty());
}

TEST(AssetLibrary, AManifestThatPointsNowhereIsRefused) {
    DamagedCopy copy;
    std::ifstream in(copy.folder.path() / "manifest.json");
    auto manifest = nlohmann::json::parse(in);
    for (auto& child : manifest["classes"]["ExampleCard"]["frames"][0]["children"])
        if (child.value("name", "") == "hatMC") child["class"] = "Gone";
    copy.overwrite("manifest.json", manifest.dump());
    std::string error;
    EXPECT_EQ(rt::AssetLibrary::load(copy.folder.path().string(), 1, error), nullptr);
    // The error must name both ends: the class that holds the reference and the class it asks for.
    EXPECT_NE(error.find("ExampleCard"), std::string::npos) << error;
    EXPECT_NE(error.find("Gone"), std::string::npos) << error;
}

}  // namespace
