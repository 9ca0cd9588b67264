#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

// The run-time settings of the app: flags first, then environment variables, then defaults.
// docs/automation.md lists them.
struct HostSettings {
    bool headless = false;
    int frameRate = 30;
    std::optional<std::uint64_t> seed;
    std::string scriptFile;
    std::string dumpFile;
    int frames = 0;  // headless without a script: how many frames to run
    bool audio = true;
    std::string galleryFolder;  // empty: the user's pictures folder
    std::string assetsFolder;   // empty: next to the program
    std::string portal;         // the distribution channel the host hands to the game
    bool autoplay = false;
    int windowWidth = 0;  // zero: the largest portrait window that fits the screen
    int windowHeight = 0;
};

struct SettingsResult {
    HostSettings settings;
    std::string error;  // a flag that is not known or lacks its value; empty when all is well
};

// Reads the command line (`args` without the program name) over `defaults`; the environment
// (`getenv`) fills what the flags leave out.
SettingsResult parseHostSettings(const std::vector<std::string>& args, HostSettings defaults,
                                 const char* (*getenv)(const char*));

}  // namespace rt
