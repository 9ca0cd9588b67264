/*
 * Takes the app from its command line to its exit code. The settings are parsed and checked, the
 * script is read, and only then is a host started, so bad input ends with 2 before a run begins.
 * Errors go to standard error, help and version to standard output.
 */
#include "hosts/RunApp.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "hosts/HeadlessRun.h"
#include "hosts/WindowHost.h"

namespace rt {

namespace {

constexpr int kBadInput = 2;

// std::getenv returns char*, so its address does not fit the parser's function pointer type; this
// wrapper does.
const char* environment(const char* name) {
    return std::getenv(name);
}

}  // namespace

int runApp(int argc, char** argv, const AppDefinition& app, const HostSettings& defaults,
           const std::string& galleryFolderName) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const std::string program =
        argc > 0 ? std::filesystem::path(argv[0]).filename().string() : std::string("kivaro");
    SettingsResult read = parseHostSettings(args, defaults, environment);
    if (!read.error.empty()) {
        std::cerr << program << ": " << read.error << "\n";
        if (read.unknownFlag) std::cerr << usageText(program);
        return kBadInput;
    }
    if (read.request == HostRequest::Help) {
        std::cout << usageText(program);
        return 0;
    }
    if (read.request == HostRequest::Version) {
        std::cout << app.name << " " << app.version << "\n";
        return 0;
    }
    const HostSettings& settings = read.settings;
    // The parser takes any name that is not empty; only the app knows its scenes.
    if (!settings.benchScene.empty() && !app.benchScenes.contains(settings.benchScene)) {
        std::cerr << program << ": there is no scene '" << settings.benchScene << "' to bench\n";
        return kBadInput;
    }
    std::vector<automation::Command> commands;
    if (!readScript(settings, app, commands, std::cerr)) return kBadInput;
    if (settings.headless) return runHeadless(settings, app, commands, std::cerr);
    return runInWindow(settings, app, commands, galleryFolderName, std::cerr);
}

}  // namespace rt
