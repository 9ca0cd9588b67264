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
    bool drawEveryFrame = false;  // headless: each frame is drawn offscreen, as a window draws it
    int frameRate = 30;
    std::optional<std::uint64_t> seed;
    std::string scriptFile;
    std::string dumpFile;
    int frames = 0;  // headless without a script: how many frames to run
    bool audio = true;
    std::string galleryFolder;  // empty: the user's pictures folder
    std::string assetsFolder;   // empty: where the program was installed or built
    std::string portal;         // the distribution channel the host hands to the game
    bool autoplay = false;
    std::string benchScene;  // the app's scene to open at once and hold, for timing; empty: none
    int windowWidth = 0;     // zero: the largest portrait window that fits the screen
    int windowHeight = 0;
    // How many threads decode atlas pages. Unset: as the platform decodes in a window, and none
    // headless, where each page is decoded where it is first needed. No flag sets it: it is for
    // programs that run the core themselves on a window's path (the benchmarks).
    std::optional<int> decodeThreads;
};

// The highest frame rate a run takes: beyond it a frame would be shorter than a millisecond.
inline constexpr int kMaxFrameRate = 1000;

// What the command line asks of the program.
enum class HostRequest {
    Run,
    Help,     // --help: the flags, then end
    Version,  // --version: the version, then end
};

struct SettingsResult {
    HostSettings settings;
    HostRequest request = HostRequest::Run;
    // A flag that is not known or lacks its value, or an environment variable that cannot be
    // read; empty when all is well.
    std::string error;
    bool unknownFlag = false;  // the error is a flag the program does not know
};

// Reads the command line (`args` without the program name) over `defaults`; the environment
// (`getenv`) fills what the flags leave out.
SettingsResult parseHostSettings(const std::vector<std::string>& args, HostSettings defaults,
                                 const char* (*getenv)(const char*));

// The flags and environment variables, one line each, as --help prints them.
std::string usageText(const std::string& program);

}  // namespace rt
