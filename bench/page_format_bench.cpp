// What drawing the 2x art from DXT5 blocks costs beside drawing it from RGBA pixels, in the same
// run: the welcome screen, the police level and the celebration screen as their classes stand
// in the compiled library, drawn at 960 x 1600 with Mesa's software GL, once from a library that
// keeps its pages in blocks (as the desktop game does) and once from one that decodes them to
// RGBA (as before, and as a GPU without S3TC textures gets them). The two take turns in blocks of
// frames, so both see the same machine at the same time. Printed: the median whole frame of each
// (until GL has finished, with a one-pixel read-back) and their ratio.
//
//     page_format_bench [FRAMES]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Median.h"
#include "platform/headless/HeadlessGL.h"
#include "runtime/assets/AssetLibrary.h"
#include "runtime/display/Stage.h"
#include "runtime/render/GL.h"
#include "runtime/render/Renderer.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWidth = 960, kHeight = 1600;
constexpr int kBlock = 8;

// A screen's class on a stage of its own, from a library whose pages are held as `inBlocks` says.
struct Screen {
    std::unique_ptr<rt::AssetLibrary> library;
    rt::Stage stage;

    Screen(const std::string& className, bool inBlocks) {
        std::string error;
        library = rt::AssetLibrary::load(KV_BENCH_ASSETS_DIR, 2, error);
        if (!library) throw std::runtime_error(error);
        library->setGpuTakesDxt5(inBlocks);
        auto screen = library->create(className);
        if (!screen) throw std::runtime_error("no class " + className);
        stage.addChild(screen);
        library->waitForPages();
    }
};

double frameMs(rt::Renderer& renderer, const rt::Stage& stage) {
    GLubyte pixel[4];
    const Clock::time_point start = Clock::now();
    renderer.render(stage);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void report(rt::Renderer& renderer, const char* className, int frames) {
    Screen blocks(className, true), rgba(className, false);
    std::vector<double> times[2];
    for (int done = 0; done < frames; done += kBlock) {
        for (Screen* screen : {&rgba, &blocks}) {
            // The first frame of a turn is not counted: it puts the pages on the GPU.
            for (int n = 0; n <= kBlock; ++n) {
                const double ms = frameMs(renderer, screen->stage);
                if (n > 0) times[screen == &blocks].push_back(ms);
            }
        }
    }
    const double fromRgba = median(times[0]), fromBlocks = median(times[1]);
    std::printf("%-22s RGBA pages %7.3f ms  DXT5 pages %7.3f ms  DXT5 / RGBA %.2f\n", className,
                fromRgba, fromBlocks, fromBlocks / fromRgba);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(kBlock, std::atoi(argv[1])) : 120;
    try {
        platform::HeadlessGL gl(kWidth, kHeight);
        rt::Renderer renderer(kWidth, kHeight);
        if (!renderer.takesDxt5()) throw std::runtime_error("this GL takes no S3TC textures");
        std::printf("whole frames at %d x %d on the 2x art, median of %d per page format\n", kWidth,
                    kHeight, frames);
        for (const char* screen : {"KVWelcome", "KVPoliceProffession", "KVFinalDressupOutput"})
            report(renderer, screen, frames);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "page_format_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
