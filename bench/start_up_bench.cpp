// From the start of the game to its first interactive frame, with the real art, headless on
// Mesa's software GL at the display's size: the library loaded (manifest, every page file's
// check, hit masks, sounds), the welcome screen made and its first frame drawn and finished,
// so a tap lands on what it shows. At 1x art on a 480 x 800 display and at 2x on a 960 x 1600
// one, on a window's path. "load_ms" is the library's loading alone; the time is the whole
// start. Beside it, the same start with each page decoded on the main thread where it is first
// drawn ("main_thread" 1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/shell/GameApp.h"
#include "hosts/AppCore.h"
#include "platform/headless/HeadlessGL.h"
#include "platform/headless/HeadlessServices.h"
#include "runtime/render/GL.h"
#include "runtime/render/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void StartToFirstFrame(benchmark::State& state) {
    const int artScale = static_cast<int>(state.range(0));
    const bool onMainThread = state.range(1) != 0;
    platform::HeadlessGL gl(480 * artScale, 800 * artScale);
    double loadSum = 0;
    for (auto _ : state) {
        rt::Renderer renderer(480 * artScale, 800 * artScale);
        platform::HeadlessServices services;
        rt::HostSettings settings;
        settings.audio = false;
        settings.seed = 7;
        settings.assetsFolder = KV_BENCH_ASSETS_DIR;
        settings.decodeThreads = onMainThread ? 0 : rt::DecodeWorkers::suitableThreadCount();
        const auto start = Clock::now();
        rt::AppCore core(settings, services);
        std::string error;
        if (!core.loadAssets(artScale, error)) throw std::runtime_error(error);
        loadSum += msSince(start);
        core.setRenderer(&renderer);
        core.start(kv::gameApp());
        core.tickFrame();
        renderer.render(core.stage());
        glFinish();
        state.SetIterationTime(msSince(start) / 1000.0);
        core.setRenderer(nullptr);
    }
    state.counters["load_ms"] = loadSum / static_cast<double>(state.iterations());
}

BENCHMARK(StartToFirstFrame)
    ->ArgNames({"art", "main_thread"})
    ->ArgsProduct({{1, 2}, {0, 1}})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
