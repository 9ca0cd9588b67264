// Where a frame's pixels go: the game's screens on the 2x art drawn at 960 x 1600 with Mesa's
// software GL by the game's own renderer, each frame timed until GL has finished it (a one-pixel
// read-back), the renderer's fitted path beside its general path in the same run. The general path
// sends every batch through the one program that does everything and blurs every blurred object
// again each frame; the fitted path picks the least program each batch needs and keeps blurred
// pictures that did not change. The two take turns in blocks of frames, so both see the same
// machine at the same time; the first frame of each block is not counted (it may fill the fitted
// path's caches).
//
//     fill_bench [FRAMES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <vector>

#include "GameOnScreen.h"
#include "Median.h"
#include "game/dressup/ColourVariant.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "runtime/automation/ObjectPath.h"
#include "runtime/render/GL.h"
#include "runtime/render/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;
using FillPath = rt::Renderer::FillPath;

constexpr int kWidth = 960, kHeight = 1600;
constexpr int kBlock = 8;

// The game on the art a 960 x 1600 display loads, drawn there by its own renderer (the art's
// pages keep no pixels once one renderer has them).
struct Screens : GameOnScreen {
    rt::Renderer& renderer;

    Screens() : GameOnScreen(2), renderer(requireRenderer(*host)) {
        host->resizeDrawable(kWidth, kHeight);
    }
    static rt::Renderer& requireRenderer(rt::HeadlessHost& host) {
        if (!host.renderer()) throw std::runtime_error("no GL context");
        return *host.renderer();
    }
    rt::DisplayObject& find(const char* path) {
        rt::DisplayObject* object = rt::automation::findByPath(host->stage(), path).object;
        if (!object) throw std::runtime_error(std::string("no object named ") + path);
        return *object;
    }

    // Median whole frames of the two paths, in ms, the game's frame between draws untimed.
    // `eachFrame` runs after every game frame (to hold a screen at its heaviest).
    std::pair<double, double> measure(int frames, const std::function<void()>& eachFrame) {
        std::vector<double> times[2];
        GLubyte pixel[4];
        for (int done = 0; done < frames; done += kBlock) {
            for (FillPath path : {FillPath::General, FillPath::Fitted}) {
                renderer.setFillPath(path);
                for (int n = 0; n <= kBlock; ++n) {
                    host->stepFrames(1);
                    if (eachFrame) eachFrame();
                    const Clock::time_point start = Clock::now();
                    renderer.render(host->stage());
                    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
                    const double ms =
                        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                    if (n > 0) times[path == FillPath::Fitted].push_back(ms);
                }
            }
        }
        return {median(times[0]), median(times[1])};
    }
};

// Measures the screen on show and prints the two paths beside each other.
void report(Screens& game, const char* screen, int frames,
            const std::function<void()>& eachFrame = {}) {
    const auto [general, fitted] = game.measure(frames, eachFrame);
    const int drawCalls = game.renderer.drawCalls();
    std::printf("%-34s general %7.3f ms  fitted %7.3f ms  fitted / general %.2f  draw calls %d\n",
                screen, general, fitted, fitted / general, drawCalls);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(kBlock, std::atoi(argv[1])) : 120;
    try {
        Screens game;
        std::printf("whole frames at %d x %d, median of %d per path\n", kWidth, kHeight, frames);
        game.host->stepFrames(200);  // the welcome title plays out
        report(game, "welcome screen", frames);

        game.tap("btnPlay");
        game.host->stepFrames(75);
        game.tap("police");
        game.host->stepFrames(150);
        game.tap("btnRandom");
        game.host->stepFrames(30);
        // A coloured top, as a colour tile gives it: a colour-matrix filter on the baby.
        kv::applyHue(game.find("topMC"), 120);
        report(game, "police level, coloured top", frames);

        game.tap("btnDone");
        game.host->stepFrames(60);
        report(game, "police level, signature pad (blurs)", frames);

        game.tap("btnNext");
        game.host->stepFrames(90);
        auto holdShower = [&] {
            if (auto screen = game.shell->outputScreen()) screen->canFalling = false;
        };
        report(game, "celebration screen, confetti", frames, holdShower);
    } catch (const std::exception& error) {
        std::cerr << "fill_bench: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
