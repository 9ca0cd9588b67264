#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/headless/HeadlessGL.h"
#include "runtime/render/GL.h"
#include "runtime/render/Renderer.h"

namespace rt::testing {

// One straight-alpha pixel read back from a frame.
struct Rgba8 {
    int r, g, b, a;
};

// A frame of premultiplied RGBA rows from the top, as the headless context reads them.
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    Rgba8 at(int x, int y) const {
        const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

// Headless GL and a renderer for one test; the GL context is made once for the whole program.
class RenderTest : public ::testing::Test {
  protected:
    static platform::HeadlessGL& gl(int width = 480, int height = 800) {
        static platform::HeadlessGL context(width, height);
        if (context.width() != width || context.height() != height) context.resize(width, height);
        return context;
    }

    // Renders `stage` at `width` x `height` and reads the frame back.
    Frame renderFrame(const Stage& stage, int width = 480, int height = 800) {
        platform::HeadlessGL& context = gl(width, height);
        Renderer renderer(width, height);
        renderer.render(stage);
        lastDrawCalls = renderer.drawCalls();
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "GL refused a call";
        return {width, height, context.readPixels()};
    }

    int lastDrawCalls = 0;
};

// Channels equal within `tolerance`.
inline ::testing::AssertionResult near(Rgba8 got, Rgba8 want, int tolerance = 2) {
    auto off = [&](int a, int b) { return a - b > tolerance || b - a > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b) || off(got.a, want.a))
        return ::testing::AssertionFailure()
               << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << "), want ("
               << want.r << ", " << want.g << ", " << want.b << ", " << want.a << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace rt::testing
