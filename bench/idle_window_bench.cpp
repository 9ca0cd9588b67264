// The welcome screen at rest in a window, as the desktop program runs it, on the X server of
// the run (start it under xvfb-run, where the swap does not wait for a display): the process's
// processor time per second with the loop paced to the display's refresh, beside the loop
// unpaced, passing as fast as it can, as it ran before (each pass draws only a frame that shows
// something new: the welcome screen's eyes move at the game's frame rate). "cpu_share" is processor seconds per
// second (1 = one core busy, Mesa's drawing threads included), "passes_per_s" the loop's passes.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>

#include "game/shell/GameApp.h"
#include "hosts/AppCore.h"
#include "hosts/FrameLoop.h"
#include "hosts/FramePacer.h"
#include "platform/sdl/DesktopServices.h"
#include "platform/sdl/SdlWindow.h"
#include "runtime/render/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

// The title plays out before the screen is at rest.
constexpr double kTitleSeconds = 4;
constexpr double kRestSeconds = 4;

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Rest {
    double cpuShare = 0;
    double passesPerSecond = 0;
};

Rest restInAWindow(bool paced) {
    auto window = platform::createSdlWindow({"Kivaro", {480, 800}});
    if (!window) throw std::runtime_error("no window could be opened (run under xvfb-run)");
    platform::DesktopServices services(std::filesystem::temp_directory_path().string(), "bench");
    rt::HostSettings settings;
    settings.audio = false;
    settings.seed = 7;
    settings.assetsFolder = KV_BENCH_ASSETS_DIR;
    rt::AppCore core(settings, services);
    const platform::Size drawable = window->drawableSize();
    rt::Renderer renderer(drawable.width, drawable.height);
    std::string error;
    if (!core.loadAssets(rt::Renderer::atlasScaleFor(drawable.width, drawable.height), error))
        throw std::runtime_error(error);
    core.setRenderer(&renderer);
    core.start(kv::gameApp());
    rt::FrameLoop loop(core, *window, renderer, services);
    rt::FramePacer pacer(window->refreshHz());
    auto runFor = [&](double seconds) {
        long passes = 0;
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < end && loop.step()) {
            if (paced) pacer.waitForNextFrame();
            ++passes;
        }
        return passes;
    };
    runFor(kTitleSeconds);
    const double processorBefore = processorSeconds();
    const long passes = runFor(kRestSeconds);
    Rest rest;
    rest.cpuShare = (processorSeconds() - processorBefore) / kRestSeconds;
    rest.passesPerSecond = passes / kRestSeconds;
    core.setRenderer(nullptr);
    return rest;
}

void BM_WelcomeAtRestInAWindow(benchmark::State& state) {
    Rest unpaced, paced;
    for (auto _ : state) {
        unpaced = restInAWindow(false);
        paced = restInAWindow(true);
    }
    state.counters["unpaced_cpu_share"] = unpaced.cpuShare;
    state.counters["unpaced_passes_per_s"] = unpaced.passesPerSecond;
    state.counters["paced_cpu_share"] = paced.cpuShare;
    state.counters["paced_passes_per_s"] = paced.passesPerSecond;
    state.counters["ratio"] = paced.cpuShare / unpaced.cpuShare;
}

}  // namespace

BENCHMARK(BM_WelcomeAtRestInAWindow)->Iterations(1)->Unit(benchmark::kSecond);
