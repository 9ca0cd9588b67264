// The monkey for long runs: scripts/monkey --events N [--seed S] [--gate] [--out FILE]
// [--shrink-seconds T] [--restart-every N] (a fresh game after N inputs; 4000 unless given).
#include <cstdlib>
#include <iostream>
#include <string>

#include "Monkey.h"

int main(int argc, char** argv) {
    monkey::Config config;
    config.events = 100000;
    config.failureFile = "monkey-failure.txt";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        try {
            if (arg == "--events") {
                config.events = std::stol(value());
            } else if (arg == "--seed") {
                config.seed = std::stoull(value());
            } else if (arg == "--restart-every") {
                config.restartEvery = std::stol(value());
            } else if (arg == "--gate") {
                config.gate = true;
            } else if (arg == "--out") {
                config.failureFile = value();
            } else if (arg == "--shrink-seconds") {
                config.shrinkSeconds = std::stod(value());
            } else {
                std::cerr << "usage: monkey --events N [--seed S] [--gate] [--out FILE] "
                             "[--shrink-seconds T] [--restart-every N]\n";
                return 2;
            }
        } catch (const std::exception&) {
            std::cerr << arg << " needs a number\n";
            return 2;
        }
    }
    // A sound output that plays into nothing, so that channels come and go as on a phone.
    setenv("ALSOFT_DRIVERS", "null", 0);
    monkey::Report report = monkey::runMonkey(config, std::cerr);
    monkey::printReport(report, config, std::cout);
    return report.failure ? 1 : 0;
}
