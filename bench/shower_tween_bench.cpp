// The celebration's confetti shower without drawing: its steady state of about 900 live pieces,
// each its own clip with its own tween, on a stage of its own. Measured per frame: the frame
// tick (the top-up making new pieces) and the juggler's step (every piece moved, landed pieces
// dropped). Beside the step, in the same run, the reference: the same pieces moved by a bare
// loop that writes each one's position and rotation as its tween would, with nothing else, the
// least that moving them can cost.
//
//     shower_tween_bench [FRAMES] [ROUNDS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Median.h"
#include "game/screens/Confetti.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "runtime/core/Env.h"
#include "runtime/core/Random.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Juggler.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 30;
// Twice the longest fall and a second more: every piece alive then was made in the steady state.
constexpr int kWarmUpFrames = (2 * 800 / 135 + 1) * 30;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Shower {
    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>();
    rt::Juggler juggler;
    rt::Random random{1};
    rt::ScopedEnv env{{stage.get(), &juggler, &random, nullptr, nullptr, nullptr, nullptr}};
    std::shared_ptr<kv::Confetti> confetti =
        std::make_shared<kv::Confetti>(kv::KVFinalDressupOutput::confettiSettings());

    Shower() {
        stage->addChild(confetti);
        confetti->start();
        for (int n = 0; n < kWarmUpFrames; ++n)
            frame();
    }
    ~Shower() {
        confetti->remove();
        stage->removeChildren();
    }
    Shower(const Shower&) = delete;
    Shower& operator=(const Shower&) = delete;
    void frame() {
        stage->tickFrame();
        juggler.advance(kFrame);
    }
};

// Each piece as its tween moves it: linearly from where it is to a spot below, turning.
struct BarePiece {
    rt::DisplayObject* object;
    float fromX, fromY, fromRotation, changeX, changeY, changeRotation;
};

double bareStep(std::vector<BarePiece>& pieces, double progress) {
    const Clock::time_point start = Clock::now();
    for (const BarePiece& piece : pieces) {
        piece.object->x = float(piece.fromX + piece.changeX * progress);
        piece.object->y = float(piece.fromY + piece.changeY * progress);
        piece.object->setRotation(float(piece.fromRotation + piece.changeRotation * progress));
    }
    return msSince(start);
}

}  // namespace

int main(int argc, char** argv) {
    const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 300;
    const int rounds = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 20) : 1;
    Shower shower;
    std::printf("confetti shower, %d frames a round after %d frames of shower\n", frames,
                kWarmUpFrames);
    std::vector<double> ratios;
    for (int round = 1; round <= rounds; ++round) {
        std::vector<double> tick, step, bare;
        int pieces = 0;
        for (int n = 0; n < frames; ++n) {
            Clock::time_point start = Clock::now();
            shower.stage->tickFrame();
            tick.push_back(msSince(start));
            start = Clock::now();
            shower.juggler.advance(kFrame);
            step.push_back(msSince(start));
            pieces += shower.confetti->totalPieces_num;
        }
        // The same pieces, one frame of the bare loop per frame above, back and forth along
        // their way so that they stay where the shower left them.
        std::vector<BarePiece> moved;
        for (const auto& child : shower.confetti->container()->children()) {
            moved.push_back(
                {child.get(), child->x, child->y, child->rotation(), 0.5f, 4.5f, -30.0f});
        }
        for (int n = 0; n < frames; ++n)
            bare.push_back(bareStep(moved, n % 2 ? 0.0 : kFrame));
        const double stepMs = median(step), bareMs = median(bare);
        ratios.push_back(stepMs / bareMs);
        std::printf(
            "round %d: live pieces %d; per frame median: tick %.4f ms, juggler step %.4f ms, "
            "bare loop %.4f ms; step / bare %.2f\n",
            round, pieces / frames, median(tick), stepMs, bareMs, ratios.back());
    }
    if (rounds > 1) std::printf("median of the rounds: step / bare %.2f\n", median(ratios));
    return 0;
}
