// A finger dragging the selection board's strip up and down: the real game, headless, with the
// real art. Each iteration is one display frame of the drag: the finger moves, then the frame
// runs (playheads, frame handlers, tweens). Measured three ways: the game's logic alone, plus
// the CPU work of drawing the frame through the renderer (tree walk, batching, GL calls), and
// plus the whole draw until Mesa's software GL has finished it.
#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "game/shell/GameApp.h"
#include "game/shell/Kivaro.h"
#include "hosts/HeadlessHost.h"
#include "runtime/render/GL.h"
#include "runtime/render/Renderer.h"

namespace {

// The game on the selection board, with a finger down in the middle of the strip.
struct BoardUnderAFinger {
    std::unique_ptr<rt::HeadlessHost> host;
    std::shared_ptr<kv::Kivaro> shell;
    float fingerY = 700;
    float step = 12;

    BoardUnderAFinger() {
        rt::HostSettings settings;
        settings.headless = true;
        settings.audio = false;
        settings.seed = 7;
        settings.assetsFolder = KV_BENCH_ASSETS_DIR;
        host = std::make_unique<rt::HeadlessHost>(settings);
        std::string error;
        if (!host->start(kv::gameApp(), error)) throw std::runtime_error(error);
        shell = kv::shellOn(host->stage());
        host->stepFrames(1);
        kv::Kivaro::SHOW_AUTOPAN = false;  // a later visit: the board is ready at once
        shell->createSelectionScreen();
        host->stepFrames(1);
        host->stage().pointerDown(240, fingerY);
    }
    ~BoardUnderAFinger() {
        shell.reset();
        host.reset();
    }

    // The finger goes 300 units up the strip and back, 12 units a frame; the strip stays
    // between its ends.
    void moveFinger() {
        if (fingerY < 400 || fingerY > 700) step = -step;
        fingerY -= step;
        host->stage().pointerMove(240, fingerY);
    }
    void frame() {
        moveFinger();
        host->stepFrames(1);
    }
};

void DragFrameLogic(benchmark::State& state) {
    BoardUnderAFinger board;
    for (auto _ : state)
        board.frame();
}

// The renderer draws into the headless host's framebuffer, whose GL context is current.
void DragFrameSubmitDraw(benchmark::State& state) {
    BoardUnderAFinger board;
    rt::Renderer renderer(480, 800);
    renderer.render(board.host->stage());  // pictures uploaded before measuring
    glFinish();
    for (auto _ : state) {
        board.frame();
        renderer.render(board.host->stage());
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["draw_calls"] = renderer.drawCalls();
}

void DragFrameWholeDraw(benchmark::State& state) {
    BoardUnderAFinger board;
    rt::Renderer renderer(480, 800);
    renderer.render(board.host->stage());
    glFinish();
    for (auto _ : state) {
        board.frame();
        renderer.render(board.host->stage());
        glFinish();
    }
    state.counters["draw_calls"] = renderer.drawCalls();
}

}  // namespace

BENCHMARK(DragFrameLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(DragFrameSubmitDraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(DragFrameWholeDraw)->Unit(benchmark::kMillisecond)->UseRealTime();
