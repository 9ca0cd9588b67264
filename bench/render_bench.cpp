// One frame of 2,000 small tinted polygons (a confetti shower) and 200 atlas sprites, drawn at
// 960 x 1600 with Mesa's software GL, headless. Two measures: the CPU time to walk the tree,
// build the batches and submit them, and the whole frame until GL has finished drawing it.
// The frame must go out in at most 5 draw calls ("draw_calls" below). A third measure: the
// same stage captured into a photo.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/HeadlessGL.h"
#include "runtime/core/Random.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/render/GL.h"
#include "runtime/render/Renderer.h"

namespace {

constexpr int kWidth = 960, kHeight = 1600;

// A 256 x 256 page of 64 x 64 cells, each a different colour.
std::shared_ptr<rt::TextureSource> atlasPage() {
    auto page = std::make_shared<rt::TextureSource>();
    page->width = page->height = 256;
    page->pixels.resize(256 * 256 * 4);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            std::uint8_t* px = &page->pixels[(y * 256 + x) * 4];
            px[0] = static_cast<std::uint8_t>(x / 64 * 80);
            px[1] = static_cast<std::uint8_t>(y / 64 * 80);
            px[2] = 200;
            px[3] = 255;
        }
    return page;
}

std::shared_ptr<rt::Stage> benchScene() {
    auto stage = std::make_shared<rt::Stage>();
    rt::Random random(7);
    const std::uint32_t colors[] = {0xFF1919, 0x1919FF, 0xFFFF19, 0x1C843B, 0xDF2B98};
    for (int k = 0; k < 2000; ++k) {
        auto piece = std::make_shared<rt::Shape>();
        auto r = [&] { return static_cast<float>(random.next()) * 8; };
        piece->graphics.beginFill(0);
        piece->graphics.drawPolygon({{r(), 0}, {8, r()}, {r(), 8}, {0, r()}});
        piece->graphics.endFill();
        piece->x = static_cast<float>(random.next() * 480);
        piece->y = static_cast<float>(random.next() * 800);
        piece->setRotation(static_cast<float>(random.next() * 360 - 180));
        piece->colorTransform = rt::ColorTransform::tint(colors[k % 5]);
        stage->addChild(piece);
    }
    auto page = atlasPage();
    for (int k = 0; k < 200; ++k) {
        auto region = std::make_shared<rt::TextureRegion>();
        region->page = page;
        region->u0 = static_cast<float>(k % 4) * 0.25f;
        region->v0 = static_cast<float>(k / 4 % 4) * 0.25f;
        region->u1 = region->u0 + 0.25f;
        region->v1 = region->v0 + 0.25f;
        region->frame = {-16, -16, 32, 32};
        auto sprite = std::make_shared<rt::Image>(region);
        sprite->x = static_cast<float>(random.next() * 480);
        sprite->y = static_cast<float>(random.next() * 800);
        sprite->alpha = 0.5f + static_cast<float>(random.next()) * 0.5f;
        stage->addChild(sprite);
    }
    return stage;
}

struct Setup {
    platform::HeadlessGL gl{kWidth, kHeight};
    rt::Renderer renderer{kWidth, kHeight};
    std::shared_ptr<rt::Stage> stage = benchScene();
};

void reportDrawCalls(benchmark::State& state, const rt::Renderer& renderer) {
    state.counters["draw_calls"] = renderer.drawCalls();
    if (renderer.drawCalls() > 5) state.SkipWithError("more than 5 draw calls in the frame");
}

// CPU time of one frame: the tree walk, batching and the GL calls, not the drawing itself.
void BuildAndSubmitFrame(benchmark::State& state) {
    Setup s;
    s.renderer.render(*s.stage);  // uploads and triangles cached before measuring
    glFinish();
    for (auto _ : state) {
        s.renderer.render(*s.stage);
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    reportDrawCalls(state, s.renderer);
}

// The whole frame, until the software rasterizer is done with it.
void WholeFrame(benchmark::State& state) {
    Setup s;
    s.renderer.render(*s.stage);
    glFinish();
    for (auto _ : state) {
        s.renderer.render(*s.stage);
        glFinish();
    }
    reportDrawCalls(state, s.renderer);
}

// The stage drawn into a 480 x 800 photo at the best quality (4 times supersampled), read back.
void CaptureStageIntoPhoto(benchmark::State& state) {
    Setup s;
    rt::BitmapData photo(480, 800, false, 0xFFFFFFFF);
    for (auto _ : state)
        s.renderer.drawToBitmap(*s.stage, photo);
    state.counters["draw_calls"] = s.renderer.drawCalls();
}

}  // namespace

BENCHMARK(CaptureStageIntoPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BuildAndSubmitFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(WholeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
