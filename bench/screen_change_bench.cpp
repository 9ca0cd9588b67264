// The screen changes of one game, with the real game and the real art, headless, each frame
// run as a window runs it (drawn at the display's size when it would show something new, as
// the window's loop decides, and waited for until Mesa's software GL has finished it): the
// event that changes the screen, the frame it runs in, and every frame until the new screen
// has settled. Reported beside a steady frame of the same two screens, measured in the same
// run: each frame of the change is taken as its median over the iterations, so that a frame
// another program on the machine held up in one of them does not count as the change's own;
// "longest_ms" is the longest of those, "steady_ms" the median frame of the slower of the two
// screens at rest, each of those frames drawn, "ratio" the one over the other, "longest_at"
// which frame of the change it is (0 the event's). The time of an iteration is its longest
// frame. At 1x art on a 480 x 800 display and at 2x art on a 960 x 1600 one.
//
// Every change starts from a game that has already played the whole road once, so the art of
// its screens has been decoded and uploaded before (that first cost belongs to the asset
// library's loading, measured apart).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/shell/GameApp.h"
#include "game/shell/Kivaro.h"
#include "hosts/AppCore.h"
#include "hosts/FrameChanges.h"
#include "platform/headless/HeadlessGL.h"
#include "platform/headless/HeadlessServices.h"
#include "runtime/render/GL.h"
#include "runtime/render/Renderer.h"

namespace {

using kv::Kivaro;

constexpr int kSteadyFrames = 9;
// Frames drawn after a change that plays no reveal, for the new screen's first work.
constexpr int kSettleFrames = 6;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// The game as the desktop program runs it, but on a virtual clock and drawn offscreen.
class Game {
  public:
    explicit Game(int artScale)
        : gl_(480 * artScale, 800 * artScale), renderer_(480 * artScale, 800 * artScale) {
        rt::HostSettings settings;
        settings.headless = true;
        settings.audio = false;
        settings.seed = 7;
        settings.assetsFolder = KV_BENCH_ASSETS_DIR;
        // Pages decoded on a worker, as in a window.
        settings.decodeThreads = rt::DecodeWorkers::suitableThreadCount();
        core_ = std::make_unique<rt::AppCore>(settings, services_);
        std::string error;
        if (!core_->loadAssets(artScale, error)) throw std::runtime_error(error);
        core_->setRenderer(&renderer_);
        core_->start(kv::gameApp());
        shell_ = kv::shellOn(core_->stage());
        frames(200);  // the welcome title plays out
    }
    ~Game() {
        shell_.reset();
        core_->setRenderer(nullptr);
    }

    Kivaro& shell() { return *shell_; }

    // One display frame with `event` at its start, as the window runs it; in milliseconds.
    double frame(const std::function<void()>& event = {}) {
        auto start = std::chrono::steady_clock::now();
        if (event) event();
        services_.advanceMs(1000.0 / 30);
        core_->tickFrame();
        core_->advanceClock(1.0 / 30);
        if (changes_.changed(core_->stage(), renderer_)) renderer_.render(core_->stage());
        glFinish();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
            .count();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            frame();
    }
    // A drawn frame of the screen at rest (a window draws a still screen once, then no more).
    double steadyFrame() {
        std::vector<double> times;
        for (int i = 0; i < kSteadyFrames; ++i) {
            changes_.forget();
            times.push_back(frame());
        }
        return median(times);
    }
    // The frames from `event` until the reveal, if one plays, has ended and the new screen has
    // drawn a few frames of its own.
    std::vector<double> change(const std::function<void()>& event) {
        std::vector<double> times{frame(event)};
        for (int guard = 0; Kivaro::TRANSITION_IS_PLAYING && guard < 200; ++guard)
            times.push_back(frame());
        for (int i = 0; i < kSettleFrames; ++i)
            times.push_back(frame());
        return times;
    }

  private:
    platform::HeadlessGL gl_;
    rt::Renderer renderer_;
    platform::HeadlessServices services_;
    rt::FrameChanges changes_;
    std::unique_ptr<rt::AppCore> core_;
    std::shared_ptr<Kivaro> shell_;
};

// The screens of the road and the calls their buttons make.
enum class Screen { Welcome, Board, Level, Celebration };

// The change to `screen`, made the way its button makes it; its frames, in ms.
std::vector<double> changeTo(Game& game, Screen screen) {
    Kivaro& shell = game.shell();
    switch (screen) {
        case Screen::Welcome:  // Back on the board
            return game.change([&] { shell.createWelcome(); });
        case Screen::Board:  // Play, or Back in a level or on the celebration screen
            return game.change([&] { shell.createSelectionScreen(); });
        case Screen::Level:  // the police board
            return game.change([&] {
                Kivaro::CURRENT_LEVEL = 1;
                shell.startGame();
            });
        case Screen::Celebration:  // Next under the signature
            return game.change([&] { shell.createOutputScreen(); });
    }
    return {};
}

// The road from the welcome screen to `screen`.
void reach(Game& game, Screen screen) {
    // A second welcome screen would stay on the shell with the first for good.
    if (Kivaro::GAME_STATE != Kivaro::STATE_MENU) changeTo(game, Screen::Welcome);
    if (screen == Screen::Welcome) return;
    changeTo(game, Screen::Board);
    if (screen == Screen::Board) return;
    changeTo(game, Screen::Level);
    if (screen == Screen::Level) return;
    changeTo(game, Screen::Celebration);
}

void ScreenChange(benchmark::State& state, Screen from, Screen to) {
    Game game(static_cast<int>(state.range(0)));
    reach(game, Screen::Celebration);  // every screen's art once
    std::vector<std::vector<double>> changes;
    std::vector<double> steadies;
    for (auto _ : state) {
        reach(game, from);
        double steadyFrom = game.steadyFrame();
        std::vector<double> times = changeTo(game, to);
        steadies.push_back(std::max(steadyFrom, game.steadyFrame()));
        state.SetIterationTime(*std::max_element(times.begin(), times.end()) / 1000.0);
        changes.push_back(std::move(times));
    }
    std::size_t length = changes.front().size();
    for (const auto& times : changes)
        length = std::min(length, times.size());
    double longest = 0;
    std::size_t longestAt = 0;
    for (std::size_t i = 0; i < length; ++i) {
        std::vector<double> atFrame;
        for (const auto& times : changes)
            atFrame.push_back(times[i]);
        if (median(atFrame) > longest) {
            longest = median(atFrame);
            longestAt = i;
        }
    }
    const double steady = median(steadies);
    state.counters["longest_ms"] = longest;
    state.counters["steady_ms"] = steady;
    state.counters["ratio"] = longest / steady;
    state.counters["longest_at"] = static_cast<double>(longestAt);
}

#define SCREEN_CHANGE(name, from, to)                               \
    BENCHMARK_CAPTURE(ScreenChange, name, Screen::from, Screen::to) \
        ->ArgName("art")                                            \
        ->Arg(1)                                                    \
        ->Arg(2)                                                    \
        ->Iterations(7)                                             \
        ->UseManualTime()                                           \
        ->Unit(benchmark::kMillisecond)

SCREEN_CHANGE(WelcomeToBoard, Welcome, Board);
SCREEN_CHANGE(BoardToLevel, Board, Level);
SCREEN_CHANGE(LevelToCelebration, Level, Celebration);
SCREEN_CHANGE(CelebrationToBoard, Celebration, Board);
SCREEN_CHANGE(LevelToBoard, Level, Board);
SCREEN_CHANGE(BoardToWelcome, Board, Welcome);

}  // namespace
