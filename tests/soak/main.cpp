// soak --games N [--seed S] [--every K]: N whole games in one run of the game, headless; after
// each game the resident memory, the heap, the live display objects and the tweens. Prints
// every K-th game (and the first and last), then how far each figure moved from game 1 and
// over the games after it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "Soak.h"

namespace {

void print(const soak::Figures& f) {
    std::printf("game %5d  rss %7.1f MB  heap %7.1f MB  objects %6zu  tweens %5zu\n", f.game,
                f.rssMb, f.heapMb, f.objects, f.tweens);
    // Shows each line at once even when the output goes to a file or pipe, where stdout is
    // buffered in blocks.
    std::fflush(stdout);
}

// Starts inverted, so the first value added becomes both low and high; until then the bounds mean
// nothing.
struct Range {
    double low = 1e300;
    double high = -1e300;
    void add(double value) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
};

// Gives 2 for a bad command line, apart from the 1 of a run that failed.
int usage() {
    std::cerr << "usage: soak --games N [--seed S] [--every K]\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    long games = 0;
    unsigned long long seed = 7;
    long every = 100;
    // Reads option and value in pairs. A last option without its value is not visited here; the
    // even argc gives it away after the loop.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        char* end = nullptr;
        const long long value = std::strtoll(argv[i + 1], &end, 10);
        // Refuses trailing characters such as 10x, and anything below 1, a seed of 0 included. An
        // empty value reads as 0 and is refused too. This also keeps the later modulo by every
        // from dividing by zero.
        if (*end != '\0' || value < 1) return usage();
        if (option == "--games") {
            games = long(value);
        } else if (option == "--seed") {
            seed = static_cast<unsigned long long>(value);
        } else if (option == "--every") {
            every = long(value);
        } else {
            return usage();
        }
    }
    if (games < 1 || argc % 2 == 0) return usage();
    try {
        soak::Soak run(seed);
        soak::Figures first;
        soak::Figures figures;
        Range rss, heap, objects, tweens;
        for (long game = 1; game <= games; ++game) {
            std::string error;
            if (!run.playGame(figures, error)) {
                std::cerr << error << "\n";
                return 1;
            }
            // Game 1 is only the baseline for the closing difference; the ranges start with game
            // 2, so what the first game loads does not widen them.
            if (game == 1) {
                first = figures;
            } else {
                rss.add(figures.rssMb);
                heap.add(figures.heapMb);
                objects.add(double(figures.objects));
                tweens.add(double(figures.tweens));
            }
            // With 250 games and every at 100 this prints games 1, 100, 200 and 250.
            if (game == 1 || game == games || game % every == 0) print(figures);
        }
        // The counts are unsigned, so they are made signed before subtracting: 40 after 42 must
        // print -2, not a huge number.
        std::printf(
            "from game 1 to game %ld: rss %+.1f MB, heap %+.1f MB, objects %+lld, "
            "tweens %+lld\n",
            games, figures.rssMb - first.rssMb, figures.heapMb - first.heapMb,
            static_cast<long long>(figures.objects) - static_cast<long long>(first.objects),
            static_cast<long long>(figures.tweens) - static_cast<long long>(first.tweens));
        // After a single game the ranges are still empty and would print their starting bounds.
        if (games > 1) {
            std::printf(
                "games 2 to %ld: rss %.1f..%.1f MB, heap %.1f..%.1f MB, objects %.0f..%.0f, "
                "tweens %.0f..%.0f\n",
                games, rss.low, rss.high, heap.low, heap.high, objects.low, objects.high,
                tweens.low, tweens.high);
        }
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
