#pragma once

#include <cstdint>
#include <random>

namespace rt {

// The app's one source of random numbers. Seeded, it repeats: the same seed gives the same
// run (tests and automation set one; the host seeds it from the clock).
class Random {
  public:
    explicit Random(std::uint64_t seed = 1);

    void setSeed(std::uint64_t seed);

    // Uniform in [0, 1).
    double next();
    // A whole number from min to max, both included, each equally likely:
    // min + the integer part of next() * (max - min + 1).
    int randomRange(int min, int max);
    // Uniform in [min, max): min + next() * (max - min).
    double getRandom(double min, double max);

  private:
    std::mt19937_64 engine_;
};

}  // namespace rt
