/*
 * Runs the game as a separate process for the end-to-end tests and judges how it ended.
 * runHeadless() builds on gameEnvironment(), lays the display settings and the caller's changes
 * over it, and its Outcome is what expectCleanEnd() checks.
 */
#include "e2e/Game.h"

#include <chrono>
#include <fstream>

extern char** environ;

namespace e2e {

Environment gameEnvironment() {
    Environment environment{{"ASAN_OPTIONS", "detect_leaks=0"}};
    for (char** entry = environ; *entry; ++entry) {
        std::string text = *entry;
        // Matches the prefix only at the start; the name ends at the first '='.
        if (text.rfind("KIVARO_", 0) == 0) environment[text.substr(0, text.find('='))] = "";
    }
    return environment;
}

Outcome runHeadless(const TempFolder& folder, const std::vector<std::string>& flags,
                    const Environment& changes) {
    std::vector<std::string> argv{KV_E2E_PROGRAM, "--headless", "--no-audio", "--assets",
                                  KV_E2E_ASSETS_DIR};
    argv.insert(argv.end(), flags.begin(), flags.end());
    Environment environment = gameEnvironment();
    environment["DISPLAY"] = "";
    environment["WAYLAND_DISPLAY"] = "";
    // Applied last, so a caller can override even the variables set above.
    for (const auto& [name, value] : changes)
        environment[name] = value;
    return run(argv, environment, folder.file("errors.txt"), std::chrono::minutes(2),
               folder.file("output.txt"));
}

void expectCleanEnd(const Outcome& outcome) {
    EXPECT_FALSE(outcome.timedOut) << "still running at the deadline";
    EXPECT_TRUE(outcome.exited) << "ended by signal " << outcome.signal;
    // A sanitizer can report without a signal, so the error text is searched too.
    EXPECT_EQ(outcome.errors.find("Sanitizer"), std::string::npos) << outcome.errors;
    EXPECT_EQ(outcome.errors.find("runtime error"), std::string::npos) << outcome.errors;
}

nlohmann::json readJson(const std::string& file) {
    std::ifstream in(file);
    // The false turns exceptions off, so a parse error gives a discarded value.
    return nlohmann::json::parse(in, nullptr, false);
}

}  // namespace e2e
