// The celebration screen at its heaviest, drawn at 960 x 1600 with Mesa's software GL: the
// finished look with its signature, the buttons in place, and a steady shower of about 900 live
// confetti pieces, each its own clip with its own tween (the screen's fade is held off so that
// the shower reaches its steady state). Beside it, in the same run, the reference: the same
// shower drawn with SDL2's own renderer in one call per frame, a program given as the first
// argument and started here, so both are measured on the same machine at the same time.
//
// Printed for both: the CPU time of a frame (the game's frame and the building and submitting
// of the draw, without waiting for GL), the whole frame (until GL has finished, with a one-pixel
// read-back as the reference does) and the draw calls, then the ratios. The shower is also
// measured alone, the rest of the screen hidden, as the reference draws it. Last, the time the
// camera button takes within its event (logo, hidden controls, the picture handed to GL) and
// the frame that reads the photo back later (the first photo of the run also alone: the screen
// got its buffers ready when it opened), beside the old path that drew the photo at 4x and
// read it back within the event, and how far the 2x photo is from the 4x one.
//
// On a shared machine the load drifts within a run: given ROUNDS, the reference and the screen
// are measured in turn that many times, each ratio taken within its round, and the median of
// the ratios is printed; the shower alone follows once, beside the last round's reference.
//
//     celebration_bench [REFERENCE_PROGRAM] [FRAMES] [ROUNDS]

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "GameOnScreen.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "game/shell/BenchScenes.h"
#include "runtime/automation/ObjectPath.h"
#include "runtime/core/Env.h"
#include "runtime/render/GL.h"
#include "runtime/render/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 960, kHeight = 1600;
// The art a display of that size loads.
const int kArtScale = rt::Renderer::atlasScaleFor(kWidth, kHeight);
// The reference warms up for 12 s of its 30 ticks a second before it counts.
constexpr int kWarmUpFrames = 12 * 30;
// Rounds of the reference and the game in turn, at most.
constexpr int kMostRounds = 20;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

struct Figures {
    double cpuMedian = 0, cpuP95 = 0, frameMedian = 0, frameP95 = 0;
    double logicMedian = 0;  // of the CPU time, the game's frame alone (the reference's: none)
    int drawCalls = 0;
    int pieces = 0;
};

// The game on its celebration screen: a look finished with a signature, the screen opened and
// its buttons in place.
struct Celebration : GameOnScreen {
    Celebration() : GameOnScreen(kArtScale) {
        kv::finishPoliceLook();
        // The screen change draws at the display's size, as in a window of that size.
        host->resizeDrawable(kWidth, kHeight);
        shell->createOutputScreen();
        // Past the wipe and the buttons' slide; from here on the shower is never faded.
        for (int n = 0; n < 40; ++n)
            frame();
    }
    kv::KVFinalDressupOutput& screen() { return *shell->outputScreen(); }
    void frame() {
        host->stepFrames(1);
        if (auto screen = shell->outputScreen()) screen->canFalling = false;
    }
};

Figures measureGame(Celebration& game, int frames) {
    // The game's own renderer: the art's pages keep no pixels once one renderer has them.
    if (!game.host->renderer()) throw std::runtime_error("no GL context");
    rt::Renderer& renderer = *game.host->renderer();
    for (int n = 0; n < kWarmUpFrames; ++n)
        game.frame();
    renderer.render(game.host->stage());
    glFinish();
    std::vector<double> logic, cpu, whole;
    GLubyte pixel[4];
    for (int n = 0; n < frames; ++n) {
        const Clock::time_point start = Clock::now();
        game.frame();
        logic.push_back(msSince(start));
        renderer.render(game.host->stage());
        cpu.push_back(msSince(start));
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        whole.push_back(msSince(start));
    }
    Figures figures{quantile(cpu, 0.5),
                    quantile(cpu, 0.95),
                    quantile(whole, 0.5),
                    quantile(whole, 0.95),
                    quantile(logic, 0.5),
                    renderer.drawCalls(),
                    game.screen().confetti() ? game.screen().confetti()->totalPieces_num : 0};
    return figures;
}

struct PhotoFigures {
    std::vector<double> inEvent;   // the camera's tap, as the game takes photos now
    std::vector<double> readBack;  // the frame that reads the photo back, a moment later
    std::vector<double> oldPath;   // the same photo drawn and read back within the event
    double meanDifference = 0;     // of the photo at 2x beside 4x, per channel of 255
    int largestDifference = 0;
};

// Each photo: the drop-down is open and the flash of the one before has ended.
void measurePhotos(Celebration& game, int photos, PhotoFigures& figures) {
    game.tap("btnSetting");
    for (int n = 0; n < 15; ++n)
        game.frame();
    for (int k = 0; k < photos; ++k) {
        auto* camera = rt::automation::findByPath(game.host->stage(), "btnCamera").object;
        if (!camera) throw std::runtime_error("no camera button in the drop-down");
        const rt::Point at = rt::automation::tapPoint(*camera);
        game.host->stage().pointerDown(at.x, at.y);
        game.frame();
        kv::Kivaro::photoImageData.reset();
        Clock::time_point start = Clock::now();
        game.host->stage().pointerUp(at.x, at.y);
        figures.inEvent.push_back(msSince(start));
        for (int n = 0; n < 30; ++n) {
            start = Clock::now();
            game.frame();
            const double ms = msSince(start);
            if (kv::Kivaro::photoImageData && figures.readBack.size() <= std::size_t(k))
                figures.readBack.push_back(ms);
        }
    }
}

// The photo as the game took it before: the screen drawn at 4x, scaled down and read back, all
// within the event; and how far the 2x picture is from it.
void measureOldPhotoPath(Celebration& game, int photos, PhotoFigures& figures) {
    rt::Renderer& renderer = *rt::env().renderer;
    const rt::DisplayObject& screen = game.screen();
    std::vector<std::uint8_t> a;
    for (int k = 0; k < photos; ++k) {
        rt::BitmapData photo(480, 800, false, 0xFFFFFFFF);
        const Clock::time_point start = Clock::now();
        renderer.drawToBitmap(screen, photo, {}, 4);
        figures.oldPath.push_back(msSince(start));
        if (k == 0) a = photo.straightRgba();
    }
    rt::BitmapData coarse(480, 800, false, 0xFFFFFFFF);
    renderer.finishCapture(renderer.startCapture(screen, coarse, {}, 2), coarse);
    const std::vector<std::uint8_t> b = coarse.straightRgba();
    double sum = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const int difference = std::abs(int(a[i]) - int(b[i]));
        sum += difference;
        figures.largestDifference = std::max(figures.largestDifference, difference);
    }
    figures.meanDifference = sum / static_cast<double>(a.size());
}

// Runs the reference and reads its one line of figures.
std::optional<Figures> runReference(const std::string& program, int frames) {
    const std::string command =
        "SDL_VIDEODRIVER=offscreen '" + program + "' 2 " + std::to_string(frames) + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    if (pclose(pipe) != 0) {
        std::cerr << "the reference failed: " << output;
        return std::nullopt;
    }
    Figures figures;
    figures.drawCalls = 1;
    std::istringstream words(output);
    for (std::string word; words >> word;) {
        const auto eq = word.find('=');
        if (eq == std::string::npos) continue;
        const std::string key = word.substr(0, eq);
        const double value = std::atof(word.c_str() + eq + 1);
        if (key == "pieces") figures.pieces = static_cast<int>(value);
        if (key == "cpu_ms_median") figures.cpuMedian = value;
        if (key == "cpu_ms_p95") figures.cpuP95 = value;
        if (key == "frame_ms_median") figures.frameMedian = value;
        if (key == "frame_ms_p95") figures.frameP95 = value;
    }
    if (figures.frameMedian <= 0) {
        std::cerr << "the reference printed no figures: " << output;
        return std::nullopt;
    }
    return figures;
}

void print(const char* who, const Figures& f) {
    std::printf(
        "%-10s pieces %5d  cpu/frame median %7.3f ms (game's frame %6.3f) p95 %7.3f ms  "
        "whole frame median %7.3f ms p95 %7.3f ms  draw calls %d\n",
        who, f.pieces, f.cpuMedian, f.logicMedian, f.cpuP95, f.frameMedian, f.frameP95,
        f.drawCalls);
}

void printRatio(const char* prefix, const char* who, double cpu, double frame) {
    std::printf("%sratio %s / reference: cpu/frame %.2f  whole frame %.2f\n", prefix, who, cpu,
                frame);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string reference = argc > 1 ? argv[1] : "";
    const int frames = argc > 2 ? std::max(10, std::atoi(argv[2])) : 300;
    const int rounds = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, kMostRounds) : 1;
    try {
        std::printf("celebration screen at %d x %d, %d counted frames after %d frames of shower\n",
                    kWidth, kHeight, frames, kWarmUpFrames);
        std::optional<Celebration> game;
        std::optional<Figures> peer;
        std::vector<double> cpuRatios, frameRatios;
        for (int round = 1; round <= rounds; ++round) {
            if (!reference.empty()) peer = runReference(reference, frames);
            if (!game) game.emplace();
            const Figures ours = measureGame(*game, frames);
            if (rounds > 1) std::printf("round %d of %d\n", round, rounds);
            print("screen", ours);
            if (!peer) continue;
            print("reference", *peer);
            cpuRatios.push_back(ours.cpuMedian / peer->cpuMedian);
            frameRatios.push_back(ours.frameMedian / peer->frameMedian);
            printRatio("", "screen", cpuRatios.back(), frameRatios.back());
        }
        if (cpuRatios.size() > 1)
            printRatio("median of the rounds: ", "screen", quantile(cpuRatios, 0.5),
                       quantile(frameRatios, 0.5));
        // The same shower with the rest of the screen hidden, what the reference draws, once
        // after every round of the screen; then the whole screen again: hidden for longer than
        // a kept picture lasts unused, its pictures are made again on the display, and its
        // frames must cost what they did. The logo stays hidden.
        std::vector<bool> shown;
        for (const auto& child : game->screen().children()) {
            shown.push_back(child->visible);
            child->visible = child == game->screen().confetti();
        }
        const Figures shower = measureGame(*game, frames);
        for (std::size_t k = 0; k < shown.size(); ++k)
            game->screen().children()[k]->visible = shown[k];
        print("shower", shower);
        print("screen shown again", measureGame(*game, frames));
        if (peer)
            printRatio(rounds > 1 ? "beside the last round's reference: " : "", "shower",
                       shower.cpuMedian / peer->cpuMedian, shower.frameMedian / peer->frameMedian);
        else
            std::printf("no reference run (give its program as the first argument)\n");
        PhotoFigures photos;
        measurePhotos(*game, 8, photos);
        measureOldPhotoPath(*game, 8, photos);
        std::printf(
            "photo in its event: median %.2f ms, longest %.2f ms over %zu photos; "
            "its read-back frame: median %.2f ms, longest %.2f ms\n",
            quantile(photos.inEvent, 0.5), quantile(photos.inEvent, 1.0), photos.inEvent.size(),
            quantile(photos.readBack, 0.5), quantile(photos.readBack, 1.0));
        std::printf("first photo of the run: in its event %.2f ms, its read-back frame %.2f ms\n",
                    photos.inEvent.front(),
                    photos.readBack.empty() ? 0.0 : photos.readBack.front());
        std::printf(
            "old path, drawn at 4x and read back in the event: median %.2f ms, longest "
            "%.2f ms; ratio in event new / old %.3f\n",
            quantile(photos.oldPath, 0.5), quantile(photos.oldPath, 1.0),
            quantile(photos.inEvent, 0.5) / quantile(photos.oldPath, 0.5));
        std::printf("photo at 2x beside 4x: mean difference %.3f, largest %d (of 255)\n",
                    photos.meanDifference, photos.largestDifference);
    } catch (const std::exception& error) {
        std::cerr << "celebration_bench: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
