// One frame of the juggler with 10,000 running tweens, each moving an object's position,
// rotation and alpha. The time per iteration is the time per frame; it should stay well under
// 1 ms in a Release build.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "runtime/display/DisplayObjectContainer.h"
#include "runtime/tween/Juggler.h"

namespace {

void AdvanceTenThousandTweens(benchmark::State& state) {
    const int count = int(state.range(0));
    rt::Juggler juggler;
    std::vector<std::shared_ptr<rt::Sprite>> pieces;
    pieces.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto piece = pieces.emplace_back(std::make_shared<rt::Sprite>());
        // Long enough never to end while measured, so every frame moves every tween.
        juggler.to(piece, 1e6,
                   {{rt::TweenProp::X, 480},
                    {rt::TweenProp::Y, 808},
                    {rt::TweenProp::Rotation, -720},
                    {rt::TweenProp::Alpha, 0}},
                   {.ease = rt::Ease(i % 6)});
    }
    juggler.advance(1.0 / 60);  // starts them all
    for (auto _ : state) {
        juggler.advance(1.0 / 60);
        benchmark::DoNotOptimize(pieces.front()->x);
    }
    state.SetItemsProcessed(state.iterations() * count);
}

}  // namespace

BENCHMARK(AdvanceTenThousandTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);
