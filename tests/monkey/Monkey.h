#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "EventMaker.h"
#include "MonkeyGame.h"

namespace monkey {

struct Config {
    long events = 20000;
    std::uint64_t seed = 1;
    bool gate = false;         // the grown-up's gate on, as in a store build
    long restartEvery = 4000;  // a fresh game after this many events (also after Back at home)
    double shrinkSeconds = 120;
    std::string failureFile;  // where the shortest failing script goes; empty: none written
};

struct Report {
    long events = 0;      // random inputs
    long probes = 0;      // looks for a way on
    long probeSteps = 0;  // the taps, Backs and waits of those looks
    long frames = 0;
    int games = 0;
    std::map<std::string, long> screens;   // screen key -> events spent there
    std::set<std::string> onlyBackLeaves;  // screens no tap left within 10 s; Back did
    std::optional<Failure> failure;
    std::string failingScript;  // the shortest script that shows it, with how to replay it
    double seconds = 0;
};

// Runs the monkey in a child process, so that a crash or a sanitizer's report is a failure
// like a broken invariant: the inputs of the game that failed are kept as it goes, and are
// shrunk to the shortest script that still fails the same way.
Report runMonkey(const Config& config, std::ostream& progress);

// Replays a script in a fresh game (in a child process); the failure it shows, if any.
std::optional<Failure> replay(const std::vector<Step>& steps, std::uint64_t seed, bool gate);

// The shortest part of `steps` that still fails as `failure` does, within `seconds`.
std::vector<Step> shrink(std::vector<Step> steps, const Failure& failure, std::uint64_t seed,
                         bool gate, double seconds);

// A script for `kivaro --headless --script`, with the seed and the failure in its comments.
std::string scriptText(const std::vector<Step>& steps, std::uint64_t seed, bool gate,
                       const Failure& failure);

void printReport(const Report& report, const Config& config, std::ostream& out);

}  // namespace monkey
