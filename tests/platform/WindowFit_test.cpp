#include "platform/sdl/WindowFit.h"

#include <gtest/gtest.h>

namespace {

TEST(WindowFit, TheLargestPortraitWindowThatFitsTheScreen) {
    struct Case {
        platform::Size usable;
        platform::Size window;
    };
    const Case cases[] = {
        {{1920, 1050}, {592, 987}},  // a landscape desktop: the height decides
        {{3840, 2100}, {1184, 1974}},
        {{1080, 2400}, {1080, 1800}},  // a tall phone: the width decides
        {{480, 800}, {451, 752}},      // room left for the title bar
        {{100, 100}, {120, 200}},      // never smaller than a quarter of the stage
    };
    for (const Case& c : cases) {
        const platform::Size window = platform::fitWindowSize(c.usable);
        EXPECT_EQ(window.width, c.window.width) << c.usable.width << "x" << c.usable.height;
        EXPECT_EQ(window.height, c.window.height) << c.usable.width << "x" << c.usable.height;
    }
}

}  // namespace
