#include "hosts/RunApp.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "runtime/automation/Script.h"
#include "hosts/HeadlessHost.h"
#include "hosts/WindowHost.h"

namespace rt {

namespace {

constexpr int kBadInput = 2;

const char* environment(const char* name) {
    return std::getenv(name);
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
        std::ifstream in(settings.scriptFile);
        if (!in) {
            std::cerr << "cannot read the script '" << settings.scriptFile << "'\n";
            return false;
        }
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    auto parsed = automation::parseScript(text);
    if (auto* error = std::get_if<automation::ParseError>(&parsed)) {
        std::cerr << error->message << "\n";
        return false;
    }
    commands = std::get<std::vector<automation::Command>>(std::move(parsed));
    return true;
}

int runHeadless(const HostSettings& settings, const AppDefinition& app) {
    std::vector<automation::Command> commands;
    if (!readScript(settings, app, commands)) return kBadInput;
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
    SettingsResult read = parseHostSettings(args, defaults, environment);
    if (!read.error.empty()) {
        std::cerr << read.error << "\n";
        return kBadInput;
    }
    const HostSettings& settings = read.settings;
    if (settings.headless) return runHeadless(settings, app);
    return runInWindow(settings, app, galleryFolderName, std::cerr);
}

}  // namespace rt
