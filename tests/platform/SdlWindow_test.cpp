#include "platform/sdl/SdlWindow.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "RecordingSink.h"

namespace {

// These open real windows; the test list runs them inside a virtual X server, where a window
// that cannot be opened is a failure.
TEST(SdlWindow, OpensPortraitWithAGles2ContextAndStencil) {
    const auto window = platform::createSdlWindow({"Kivaro test", {480, 800}});
    ASSERT_NE(window, nullptr) << SDL_GetError();
    const std::string version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    EXPECT_EQ(version.rfind("OpenGL ES ", 0), 0u) << version;
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    EXPECT_GE(stencilBits, 8);
    const platform::Size drawable = window->drawableSize();
    EXPECT_EQ(drawable.width, 480);
    EXPECT_EQ(drawable.height, 800);
    glClearColor(1, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    window->swap();
}

// The size is told before the window and its GL context are made (the host loads the art beside
// that), and it is the window's own, also when the window picks its size itself.
TEST(SdlWindow, TellsItsSizeBeforeItIsMade) {
    for (platform::Size asked : {platform::Size{240, 400}, platform::Size{}}) {
        SCOPED_TRACE(asked.width);
        platform::Size told;
        bool contextThen = true;
        platform::WindowOptions options{"Kivaro test", asked};
        options.sizeChosen = [&](platform::Size size) {
            told = size;
            contextThen = SDL_GL_GetCurrentContext() != nullptr;
        };
        const auto window = platform::createSdlWindow(options);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        EXPECT_FALSE(contextThen);
        int width = 0, height = 0;
        SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, &height);
        EXPECT_EQ(told.width, width);
        EXPECT_EQ(told.height, height);
    }
}

TEST(SdlWindow, AClickArrivesAtItsStagePoint) {
    const auto window = platform::createSdlWindow({"Kivaro test", {240, 400}});
    ASSERT_NE(window, nullptr) << SDL_GetError();
    kvtest::RecordingSink sink;
    window->pollEvents(sink);  // whatever the window manager says first
    sink.events.clear();

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 60;
    click.button.y = 300;
    SDL_PushEvent(&click);
    click.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&click);
    window->pollEvents(sink);
    EXPECT_EQ(sink.events, (std::vector<std::string>{"down 120,600 #0", "up 120,600 #0"}));
}

TEST(SdlWindow, TheHandCursorComesAndGoes) {
    const auto window = platform::createSdlWindow({"Kivaro test", {240, 400}});
    ASSERT_NE(window, nullptr) << SDL_GetError();
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
    window->setCursor(platform::Cursor::Hand);
    EXPECT_NE(SDL_GetCursor(), SDL_GetDefaultCursor());
    window->setCursor(platform::Cursor::Hand);
    window->setCursor(platform::Cursor::Arrow);
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor());
}

}  // namespace
