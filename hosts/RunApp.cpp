#include "hosts/RunApp.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "hosts/HeadlessHost.h"
#include "hosts/WindowHost.h"
#include "runtime/automation/Script.h"

namespace rt {

namespace {

constexpr int kBadInput = 2;

const char* environment(const char* name) {
    return std::getenv(name);
}

// The whole of a file; false with the reason when it is missing, a folder or unreadable.
bool readTextFile(const std::string& path, std::string& text, std::string& problem) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        problem = "no such file";
        return false;
    }
    if (std::filesystem::is_directory(status)) {
        problem = "it is a folder, not a file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    if (in) all << in.rdbuf();
    if (!in || in.bad()) {
        problem = "it cannot be read";
        return false;
    }
    text = all.str();
    return true;
}

bool readScript(const HostSettings& settings, const AppDefinition& app,
                std::vector<automation::Command>& commands) {
    std::string text;
    if (settings.autoplay) {
        if (app.autoplayScript.empty()) {
            std::cerr << "this build of the game has no autoplay\n";
            return false;
        }
        text = app.autoplayScript;
    } else if (!settings.scriptFile.empty()) {
        std::string problem;
        if (!readTextFile(settings.scriptFile, text, problem)) {
            std::cerr << "cannot read the script '" << settings.scriptFile << "': " << problem
                      << "\n";
            return false;
        }
    }
    auto parsed = automation::parseScript(text);
    if (auto* error = std::get_if<automation::ParseError>(&parsed)) {
        std::cerr << error->message << "\n";
        return false;
    }
    commands = std::get<std::vector<automation::Command>>(std::move(parsed));
    return true;
}

int runHeadless(const HostSettings& settings, const AppDefinition& app,
                const std::vector<automation::Command>& commands) {
    HeadlessHost host(settings);
    std::string error;
    if (!host.start(app, error)) {
        std::cerr << error << "\n";
        return 1;
    }
    int code = automation::runScript(host, commands, std::cerr);
    if (code == 0 && commands.empty()) host.stepFrames(settings.frames);
    if (!settings.dumpFile.empty() && !host.dump(settings.dumpFile, error)) {
        std::cerr << error << "\n";
        return kBadInput;
    }
    return code != 0 ? code : host.exitCode();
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
    std::vector<automation::Command> commands;
    if (!readScript(settings, app, commands)) return kBadInput;
    if (settings.headless) return runHeadless(settings, app, commands);
    return runInWindow(settings, app, commands, galleryFolderName, std::cerr);
}

}  // namespace rt
