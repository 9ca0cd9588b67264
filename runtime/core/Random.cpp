#include "runtime/core/Random.h"

namespace rt {

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::setSeed(std::uint64_t seed) {
    engine_.seed(seed);
}

double Random::next() {
    // The top 53 bits make a double in [0, 1) with every value equally likely.
    return double(engine_() >> 11) * 0x1.0p-53;
}

int Random::randomRange(int min, int max) {
    return min + int(next() * (double(max) - min + 1));  // int() keeps the integer part
}

double Random::getRandom(double min, double max) {
    return min + next() * (max - min);
}

}  // namespace rt
