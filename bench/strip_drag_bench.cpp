// A finger dragging a strip, on the profession board and in the police level: the real game,
// headless, with the real art, drawn at 960 x 1600 on Mesa's software GL. On the board the
// finger drags the strip of boards up and down. In the police level it drags the tops' strip
// from side to side, above the panel, so that 20 finger sparkles are always fading, while a
// pick's effect clip plays over the top (started again each time it has played out): the
// level's heaviest frame. Each iteration is one display frame: the finger moves, then the frame
// runs (playheads, frame handlers, tweens). Measured three ways: the game's logic alone, plus
// the CPU work of drawing the frame through the renderer (tree walk, batching, GL calls), and
// plus the whole draw until the software GL has finished it. "draw_calls" counts the frame's.
#include <benchmark/benchmark.h>

#include "GameOnScreen.h"
#include "game/dressup/KVPoliceProffession.h"
#include "game/levels/KVContainer.h"
#include "game/shell/ClipClass.h"
#include "platform/headless/HeadlessGL.h"
#include "runtime/render/GL.h"
#include "runtime/render/Renderer.h"

namespace {

constexpr int kWidth = 960, kHeight = 1600;

// The game on the selection board, with a finger down in the middle of the strip.
struct BoardUnderAFinger {
    GameOnScreen game;
    float fingerY = 700;
    float step = 12;

    BoardUnderAFinger() {
        game.openBoard();
        game.host->stage().pointerDown(240, fingerY);
    }

    // The finger goes 300 units up the strip and back, 12 units a frame; the strip stays
    // between its ends.
    void frame() {
        if (fingerY < 400 || fingerY > 700) step = -step;
        fingerY -= step;
        game.host->stage().pointerMove(240, fingerY);
        game.host->stepFrames(1);
    }
    void report(benchmark::State&) const {}
};

// The police level with the tops' strip open and a finger holding it.
struct PoliceStripUnderAFinger {
    static constexpr int kSparkles = 20;
    static constexpr float kFingerY = 650;  // above the panel, where the finger makes sparkles

    GameOnScreen game;
    kv::KVPoliceProffession* level = nullptr;
    std::shared_ptr<rt::MovieClip> effect;
    float fingerX = 380;
    float step = 12;

    PoliceStripUnderAFinger() {
        game.openBoard();
        game.tap("police");
        game.waitFor([&] { return findLevel() && level->gates.canPick; }, "the police level");
        game.tap("mc/opt3");
        game.waitFor([&] { return level->gates.canRemoveSubPannel; }, "the tops");
        game.host->stage().pointerDown(fingerX, 750);
        effect = kv::createClip("ApplyEffect1");
        effect->changesEveryFrame = true;  // as a pick's effect is
        effect->x = 210;
        effect->y = 475;
        level->addChild(effect);
    }

    bool findLevel() {
        const auto& container = game.shell->container();
        level =
            container ? dynamic_cast<kv::KVPoliceProffession*>(container->step().get()) : nullptr;
        return level != nullptr;
    }
    int sparkles() const {
        int count = 0;
        for (const auto& child : level->children())
            if (auto* clip = dynamic_cast<const rt::MovieClip*>(child.get()))
                count += clip->className == "MoveEffect";
        return count;
    }
    // The finger sweeps 300 units across and back, 12 units a move, with as many moves as keep
    // 20 sparkles alive; the strip follows it and stays between its ends.
    void frame() {
        for (int moves = 0; moves == 0 || (moves < kSparkles && sparkles() < kSparkles); ++moves) {
            if (fingerX < 80 || fingerX > 380) step = -step;
            fingerX -= step;
            game.host->stage().pointerMove(fingerX, kFingerY);
        }
        if (!effect->isPlaying()) effect->gotoAndPlay(2);
        game.host->stepFrames(1);
    }
    // What the last frame had on top of the level: the sparkles, and the effect's frame.
    void report(benchmark::State& state) const {
        state.counters["sparkles"] = sparkles();
        state.counters["effect_frame"] = effect->currentFrame();
    }
};

template <class Scene>
void DragFrameLogic(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        scene.frame();
    scene.report(state);
}

// The renderer draws into a framebuffer of the benchmark's own, in a GL context of its own.
template <class Scene>
void DragFrameDraw(benchmark::State& state, bool waitForGL) {
    Scene scene;
    platform::HeadlessGL gl(kWidth, kHeight);
    rt::Renderer renderer(kWidth, kHeight);
    renderer.render(scene.game.host->stage());  // pictures uploaded before measuring
    glFinish();
    for (auto _ : state) {
        scene.frame();
        renderer.render(scene.game.host->stage());
        if (!waitForGL) state.PauseTiming();
        glFinish();
        if (!waitForGL) state.ResumeTiming();
    }
    state.counters["draw_calls"] = renderer.drawCalls();
    scene.report(state);
}

template <class Scene>
void DragFrameSubmitDraw(benchmark::State& state) {
    DragFrameDraw<Scene>(state, false);
}
template <class Scene>
void DragFrameWholeDraw(benchmark::State& state) {
    DragFrameDraw<Scene>(state, true);
}

}  // namespace

BENCHMARK(DragFrameLogic<BoardUnderAFinger>)->Unit(benchmark::kMicrosecond);
BENCHMARK(DragFrameLogic<PoliceStripUnderAFinger>)->Unit(benchmark::kMicrosecond);
BENCHMARK(DragFrameSubmitDraw<BoardUnderAFinger>)->Unit(benchmark::kMicrosecond);
BENCHMARK(DragFrameSubmitDraw<PoliceStripUnderAFinger>)->Unit(benchmark::kMicrosecond);
BENCHMARK(DragFrameWholeDraw<BoardUnderAFinger>)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DragFrameWholeDraw<PoliceStripUnderAFinger>)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
