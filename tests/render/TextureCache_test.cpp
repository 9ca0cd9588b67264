#include "runtime/render/TextureCache.h"

#include <utility>

#include "runtime/assets/Dxt5Blocks.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "tests/render/RenderFixture.h"

namespace rt::testing {
namespace {

// A bitmap on show that changes is shown changed on the next frame.
TEST_F(RenderTest, ChangedPixelsAreUploadedAgain) {
    Stage stage;
    auto data = std::make_shared<BitmapData>(40, 40, false, 0xFFFF0000);
    auto bitmap = std::make_shared<Bitmap>(data);
    bitmap->x = 100;
    bitmap->y = 100;
    stage.addChild(bitmap);
    platform::HeadlessGL& context = gl();
    Renderer renderer(context.width(), context.height());
    renderer.render(stage);
    EXPECT_TRUE(near(Frame{480, 800, context.readPixels()}.at(120, 120), {255, 0, 0, 255}));
    data->fillRect({0, 0, 40, 40}, 0xFF00FF00);
    renderer.render(stage);
    EXPECT_TRUE(near(Frame{480, 800, context.readPixels()}.at(120, 120), {0, 255, 0, 255}));
}

// The cache holds pictures weakly and lets the texture go with the picture.
TEST_F(RenderTest, TexturesGoWithTheirPictures) {
    gl();
    render::TextureBinding binding;
    render::TextureCache cache{binding};
    auto picture =
        std::make_shared<TextureSource>(TextureSource{2, 2, std::vector<std::uint8_t>(16, 255)});
    EXPECT_NE(cache.textureFor(picture), 0u);
    EXPECT_EQ(cache.textureFor(picture), cache.textureFor(picture));
    EXPECT_EQ(cache.size(), 1u);
    std::weak_ptr<TextureSource> watch = picture;
    picture.reset();
    EXPECT_TRUE(watch.expired());
    cache.collectGarbage();
    EXPECT_EQ(cache.size(), 0u);
    // A picture without pixels gets no texture.
    EXPECT_EQ(cache.textureFor(std::make_shared<TextureSource>()), 0u);
}

// GL hands a deleted texture's id to the next one it makes, which starts with GL's own
// filters: what was known of the id must not keep the new texture from being given its own.
TEST_F(RenderTest, ATextureMadeOnAReusedIdGetsItsFilter) {
    gl();
    render::TextureBinding binding;
    auto filters = [] {
        GLint min = 0, mag = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &min);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &mag);
        return std::pair{min, mag};
    };
    for (bool smooth : {false, true}) {
        GLuint first = binding.create();
        binding.bindFiltered(first, smooth);
        binding.bindFiltered(first, smooth);
        const GLint want = smooth ? GL_LINEAR : GL_NEAREST;
        EXPECT_EQ(filters(), std::pair(want, want));
        binding.destroy(first);
        GLuint second = binding.create();
        binding.bind(0);
        binding.bindFiltered(second, smooth);
        EXPECT_EQ(filters(), std::pair(want, want));
        binding.destroy(second);
    }
}

// Pictures in DXT5 blocks go up as blocks and show as the game's own decoder decodes them (the
// decoder a GPU without S3TC textures gets the pages through). Random bytes are blocks of every
// kind, both alpha modes and every colour code among them.
TEST_F(RenderTest, BlocksShowAsTheirDecodedPixels) {
    constexpr int kSize = 64;
    std::vector<std::uint8_t> blocks(dxt5BlockBytes(kSize, kSize));
    std::uint32_t seed = 12345;
    for (auto& byte : blocks) {
        seed = seed * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(seed >> 24);
    }
    auto inBlocks = std::make_shared<TextureSource>(TextureSource{kSize, kSize, blocks});
    inBlocks->format = PixelFormat::Dxt5;
    auto decoded = std::make_shared<TextureSource>(TextureSource{kSize, kSize, {}});
    decodeDxt5(blocks.data(), kSize, kSize, decoded->pixels);

    const auto frameOf = [&](const std::shared_ptr<TextureSource>& page, std::uint32_t background) {
        Stage stage;
        auto region = std::make_shared<TextureRegion>();
        region->page = page;
        region->frame = {100, 100, kSize, kSize};
        stage.addChild(std::make_shared<Image>(region));
        platform::HeadlessGL& context = gl();
        Renderer renderer(context.width(), context.height());
        EXPECT_TRUE(renderer.takesDxt5()) << "Mesa's software GL takes S3TC textures";
        renderer.setBackgroundColor(background);
        renderer.render(stage);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        return Frame{480, 800, context.readPixels()};
    };
    // Over black the colours show as they are; over white, where they are below their alpha,
    // the alpha shows too. The GPU rounds its blends of the end points its own way, each colour
    // and alpha within a level of ours, and over white the two add up.
    for (auto [background, tolerance] : {std::pair{0x000000u, 1}, std::pair{0xFFFFFFu, 2}}) {
        const Frame got = frameOf(inBlocks, background), want = frameOf(decoded, background);
        int off = 0;
        for (int y = 100; y < 100 + kSize; ++y)
            for (int x = 100; x < 100 + kSize; ++x)
                off += !near(got.at(x, y), want.at(x, y), tolerance);
        EXPECT_EQ(off, 0) << "pixels off over " << std::hex << background;
    }
}

}  // namespace
}  // namespace rt::testing
