// Starting a music: decoded whole when it loads (the effects' way, and the musics' before they
// were streamed) beside streamed while it plays. Each reports the main thread's time and, as
// counters, what one playing track holds in memory (OpenAL's copy of the samples included).
// Runs on OpenAL's null output.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "runtime/audio/AudioDevice.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/core/Env.h"

namespace {

const char* const kMusics[] = {"WelcomeSound", "IngameSound5", "WinSound"};

std::string musicPath(const benchmark::State& state) {
    return std::string(KV_SOUNDS_DIR) + "/" + kMusics[state.range(0)] + ".ogg";
}

// One heap for every thread, so that what the stream worker holds counts too.
const int oneArena = mallopt(M_ARENA_MAX, 1);

double heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// A device on the null output, the game's environment pointing at it.
struct Output {
    Output() {
        setenv("ALSOFT_DRIVERS", "null", 1);
        device.open();
    }
    rt::AudioDevice device;
    rt::ScopedEnv scoped{[this] {
        rt::Env env;
        env.audio = &device;
        return env;
    }()};
};

// Lets the channel play a while, as the host's frames would, so a stream fills its queue.
void playAWhile(rt::AudioDevice& device) {
    for (int frame = 0; frame < 60; ++frame) {
        device.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
}

// What one playing track holds: the heap's growth from before it loaded to a second into it.
template <typename Start>
double heldWhilePlaying(rt::AudioDevice& device, Start start) {
    // The streams stopped before have gone.
    while (device.decodingCount() > 0) {
        device.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const double before = heapBytes();
    auto [sound, channel] = start();
    playAWhile(device);
    const double held = heapBytes() - before;
    if (channel) channel->stop();
    device.update();
    return held;
}

void BM_MusicStart_WholeDecoded(benchmark::State& state) {
    Output output;
    const std::string path = musicPath(state);
    for (auto _ : state) {
        auto sound = rt::Sound::fromOggFile(path);
        auto channel = sound->play(0, 9999);
        benchmark::DoNotOptimize(channel);
        state.PauseTiming();
        channel->stop();
        state.ResumeTiming();
    }
    state.counters["held_MB"] = heldWhilePlaying(output.device,
                                                 [&] {
                                                     auto sound = rt::Sound::fromOggFile(path);
                                                     return std::pair(sound, sound->play(0, 9999));
                                                 }) /
                                1e6;
    state.SetLabel(kMusics[state.range(0)]);
}

// The start of a streamed track on the main thread: its play, the sound loaded at start-up.
void BM_MusicStart_Streamed(benchmark::State& state) {
    Output output;
    const std::string path = musicPath(state);
    const auto sound = rt::Sound::streamFromOggFile(path);
    for (auto _ : state) {
        auto channel = sound->play(0, 9999);
        benchmark::DoNotOptimize(channel);
        state.PauseTiming();
        channel->stop();
        output.device.update();
        state.ResumeTiming();
    }
    state.counters["held_MB"] =
        heldWhilePlaying(output.device,
                         [&] {
                             auto streamed = rt::Sound::streamFromOggFile(path);
                             return std::pair(streamed, streamed->play(0, 9999));
                         }) /
        1e6;
    state.SetLabel(kMusics[state.range(0)]);
}

// What a streamed track costs when the controller loads it at start-up: its headers read.
void BM_MusicLoad_Streamed(benchmark::State& state) {
    Output output;
    const std::string path = musicPath(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(rt::Sound::streamFromOggFile(path));
    state.SetLabel(kMusics[state.range(0)]);
}

}  // namespace

BENCHMARK(BM_MusicStart_WholeDecoded)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicStart_Streamed)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MusicLoad_Streamed)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
