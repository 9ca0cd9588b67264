// The compiled examples drawn by the real renderer (Mesa's software GL, headless): pictures land
// where the SVG put them, at both atlas scales.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "AssetFixture.h"
#include "platform/headless/HeadlessGL.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/display/Image.h"
#include "runtime/display/Stage.h"
#include "runtime/render/Renderer.h"

namespace {

struct Rgb {
    int r, g, b;
};

class ExamplesRender : public ::testing::TestWithParam<int> {
  protected:
    // ExampleCard at (120, 250) on a grey stage, drawn at the atlas scale under test.
    void SetUp() override {
        scale_ = GetParam();
        gl().resize(480 * scale_, 800 * scale_);
        std::string error;
        library_ = rt::AssetLibrary::load(kvtest::compiledExamples().string(), scale_, error);
        ASSERT_TRUE(library_) << error;
        stage_ = std::make_shared<rt::Stage>();
        renderer_ = std::make_unique<rt::Renderer>(480 * scale_, 800 * scale_);
        renderer_->setBackgroundColor(0x808080);
        library_->setGpuTakesDxt5(renderer_->takesDxt5());  // as the game's hosts tell it
        placeCard();
    }

    void placeCard() {
        card_ = library_->create("ExampleCard");
        ASSERT_TRUE(card_);
        card_->x = 120;
        card_->y = 250;
        stage_->addChild(card_);
    }

    void render() {
        renderer_->render(*stage_);
        pixels_ = gl().readPixels();
    }

    // The colour at a point of the card's own space (the background is opaque, so no alpha).
    Rgb atCard(float x, float y) const {
        int px = static_cast<int>((card_->x + x) * scale_),
            py = static_cast<int>((card_->y + y) * scale_);
        const auto* p = &pixels_[(size_t(py) * 480 * scale_ + px) * 4];
        return {p[0], p[1], p[2]};
    }

    // One GL context for the whole program, as the driver expects.
    static platform::HeadlessGL& gl() {
        static platform::HeadlessGL context(480, 800);
        return context;
    }

    int scale_ = 1;
    std::unique_ptr<rt::AssetLibrary> library_;
    std::shared_ptr<rt::Stage> stage_;
    std::unique_ptr<rt::Renderer> renderer_;
    std::shared_ptr<rt::MovieClip> card_;
    std::vector<std::uint8_t> pixels_;
};

::testing::AssertionResult near(Rgb got, Rgb want, int tolerance = 12) {
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure()
               << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r
               << ", " << want.g << ", " << want.b << ")";
    return ::testing::AssertionSuccess();
}

TEST_P(ExamplesRender, PicturesAndShapesLandWhereTheSvgPutThem) {
    render();
    EXPECT_TRUE(near(atCard(2, 2), {128, 128, 128}));         // outside the rounded corner
    EXPECT_TRUE(near(atCard(30, 150), {0xff, 0xf0, 0xc6}));   // the card, halfway down its gradient
    EXPECT_TRUE(near(atCard(120, 110), {0xe8, 0x47, 0x3f}));  // the red hat on frame 1
    EXPECT_TRUE(near(atCard(70, 128), {0xbf, 0xe3, 0xff}));   // the disc of maskMC beside it
    EXPECT_TRUE(near(atCard(70, 240), {0x5c, 0xc1, 0x5a}));   // the button
    EXPECT_TRUE(near(atCard(120, 263), {0x5c, 0xc1, 0x5a}));  // the button below its text
    EXPECT_TRUE(near(atCard(36, 250), atCard(60, 280)));      // secretMC stays hidden
}

TEST_P(ExamplesRender, AFrameChangeAndAMaskShowInTheNextPicture) {
    auto hat = std::dynamic_pointer_cast<rt::MovieClip>(card_->getChildByName("hatMC"));
    ASSERT_TRUE(hat);
    hat->gotoAndStop("fr_hat2");
    hat->setMask(card_->getChildByName("maskMC"));
    render();
    EXPECT_TRUE(near(atCard(100, 112), {0x3f, 0x7b, 0xe8}));  // the blue cap
    EXPECT_TRUE(near(atCard(120, 116), {0xff, 0xd2, 0x3f}));  // its badge, in front of objMC
    EXPECT_TRUE(near(atCard(70, 128), atCard(30, 150)));      // the disc masks, so it is not drawn
}

// The pages of every class, kept ahead, go to the GPU one call at a time, the card's first, then
// stay through a release that finds nothing showing them, and the card made again draws from
// them as before.
TEST_P(ExamplesRender, PagesKeptAheadGoUpOneAtATimeAndDrawAsBefore) {
    library_->keepPagesOf(library_->classNames());
    library_->waitForPages();
    const auto cardPage =
        std::dynamic_pointer_cast<rt::Image>(card_->getChildAt(0))->region()->page;
    ASSERT_TRUE(library_->uploadAhead(*renderer_));
    EXPECT_TRUE(cardPage->pixels.empty());  // on the GPU alone now
    std::size_t uploads = 1;
    while (library_->uploadAhead(*renderer_))
        ++uploads;
    EXPECT_EQ(uploads, library_->catalog().manifest().pages.size());

    stage_->removeChildren();
    card_.reset();
    library_->releaseUnused();
    for (std::size_t page = 0; page < uploads; ++page)
        EXPECT_TRUE(library_->catalog().isPageResident(static_cast<int>(page))) << page;
    placeCard();
    render();
    EXPECT_TRUE(near(atCard(30, 150), {0xff, 0xf0, 0xc6}));   // the card
    EXPECT_TRUE(near(atCard(120, 110), {0xe8, 0x47, 0x3f}));  // the red hat
}

// The pages go up as DXT5 blocks where the GPU takes them, and are decoded to RGBA on the
// worker where it does not: both show the same picture.
TEST_P(ExamplesRender, PagesInBlocksShowTheSameWithOrWithoutTheGpuTakingThem) {
    const auto pageOf = [](const rt::MovieClip& card) {
        return std::dynamic_pointer_cast<rt::Image>(card.getChildAt(0))->region()->page;
    };
    const auto formatOf = [](const rt::TextureSource& page) {
        EXPECT_TRUE(page.waitForPixels());
        return page.format;
    };
    ASSERT_TRUE(renderer_->takesDxt5()) << "Mesa's software GL takes S3TC textures";
    EXPECT_EQ(formatOf(*pageOf(*card_)), rt::PixelFormat::Dxt5);
    render();
    const std::vector<std::uint8_t> onGpu = pixels_;

    stage_->removeChildren();
    card_.reset();
    library_->setGpuTakesDxt5(false);
    library_->releaseUnused();
    placeCard();
    EXPECT_EQ(formatOf(*pageOf(*card_)), rt::PixelFormat::Rgba8);
    render();
    ASSERT_EQ(pixels_.size(), onGpu.size());
    int worst = 0;
    for (std::size_t i = 0; i < onGpu.size(); ++i)
        worst = std::max(worst, std::abs(int(pixels_[i]) - int(onGpu[i])));
    // The GPU rounds its blends of the blocks' end points its own way, colour and alpha each
    // within a level of the decoder's, which add up where the picture is blended, and the
    // software GL filters blocks with a rounding step of its own.
    EXPECT_LE(worst, 3);
}

INSTANTIATE_TEST_SUITE_P(BothAtlasScales, ExamplesRender, ::testing::Values(1, 2));

}  // namespace
