#include "runtime/render/FramebufferPool.h"

#include <vector>

#include "tests/render/RenderFixture.h"

namespace rt::testing {
namespace {

// The pictures of a screen given back as it goes are handed to the next screen's, however
// many small ones went back before them; the free ones held stay within about a screen's worth
// at 2x art, those given back the longest ago going first.
TEST_F(RenderTest, PoolKeepsTheScreenPictureGivenBackLastForTheNextScreen) {
    gl();
    render::TextureBinding binding;
    render::FramebufferPool pool{binding};
    std::vector<render::Framebuffer*> small;
    for (int i = 0; i < 8; ++i)
        small.push_back(pool.acquire(64, 128));
    render::Framebuffer* shown = pool.acquire(480, 800);
    ASSERT_NE(shown, nullptr);
    for (render::Framebuffer* fb : small)
        pool.release(fb);
    pool.release(shown);
    const long held = pool.pixelsHeld();
    EXPECT_EQ(pool.acquire(480, 800), shown) << "the screen's picture was let go";
    EXPECT_EQ(pool.pixelsHeld(), held) << "a new one was made";
    pool.release(shown);

    // Two screens at 2x given back: the one given back first goes.
    render::Framebuffer* first = pool.acquire(960, 1600);
    render::Framebuffer* second = pool.acquire(960, 1600);
    ASSERT_NE(first, second);
    pool.release(first);
    pool.release(second);
    EXPECT_EQ(pool.acquire(960, 1600), second);
    EXPECT_LE(pool.pixelsHeld(), 1024L * 1600 + 6 * 64 * 128) << "free ones piled up";
}

// A framebuffer gets its stencil buffer when a mask is first drawn into it, and keeps it; one
// that is not the pool's is left alone.
TEST_F(RenderTest, PoolGivesAStencilBufferOnlyWhenOneIsWanted) {
    gl();
    render::TextureBinding binding;
    render::FramebufferPool pool{binding};
    render::Framebuffer* fb = pool.acquire(480, 800);
    ASSERT_NE(fb, nullptr);
    EXPECT_EQ(fb->stencil, 0u);
    GLint display = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &display);
    glBindFramebuffer(GL_FRAMEBUFFER, fb->id);
    pool.giveStencil(fb->id);
    const GLuint given = fb->stencil;
    EXPECT_NE(given, 0u);
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_GE(stencilBits, 7) << "masks nest up to 127 deep";
    EXPECT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER),
              static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    pool.giveStencil(fb->id);
    EXPECT_EQ(fb->stencil, given);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(display));
    pool.giveStencil(static_cast<GLuint>(display));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
}  // namespace rt::testing
