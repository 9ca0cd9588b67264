// A press on a tree of 5,000 objects: 100 clips, each holding 49 pieces of vector art. The
// press lands on the bottom-most clip, so every object on the stage is tested.
#include <benchmark/benchmark.h>

#include <memory>

#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace {

std::shared_ptr<rt::Shape> art(float x, float y) {
    auto piece = std::make_shared<rt::Shape>();
    piece->x = x;
    piece->y = y;
    piece->graphics.beginFill(0x3366FF);
    piece->graphics.drawRect(0, 0, 40, 40);
    piece->graphics.endFill();
    return piece;
}

void PressOnFiveThousandObjects(benchmark::State& state) {
    rt::Stage stage;
    int objects = 0;
    for (int c = 0; c < 100; ++c) {
        auto clip = std::make_shared<rt::Sprite>();
        clip->x = 100;
        clip->setRotation(c % 2 ? 3.0f : 0.0f);
        clip->addChild(art(0, 0));
        for (int p = 1; p < 49; ++p)
            clip->addChild(art(100 + p * 2.0f, 300 + c * 2.0f));
        stage.addChild(clip);
        objects += 50;
    }
    auto target = stage.getChildAt(0);
    target->x = 0;
    int presses = 0;
    target->addEventListener(rt::EventType::MouseDown, [&](rt::Event&) { ++presses; });
    stage.addEventListener(rt::EventType::MouseDown, [&](rt::Event&) { ++presses; });
    for (auto _ : state)
        stage.pointerDown(10, 10);  // the same finger pressing again
    benchmark::DoNotOptimize(presses);
    state.counters["objects"] = objects;
}

}  // namespace

BENCHMARK(PressOnFiveThousandObjects)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
