#include "runtime/render/TextureCache.h"

#include "runtime/display/Bitmap.h"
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
    render::TextureCache cache;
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

}  // namespace
}  // namespace rt::testing
