/*
 * Turns the settings into a list of script commands, then plays a run without a window from start
 * to exit code. readScript comes first and fills the commands that runHeadless plays. runHeadless
 * owns the host, which is gone when the call returns. Both report trouble as text on the caller's
 * `errors` stream.
 */
#include "hosts/HeadlessRun.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "hosts/HeadlessHost.h"
#include "runtime/automation/Script.h"

namespace rt {

namespace {

constexpr int kBadInput = 2;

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
    // An empty file sets the fail bit on `all` and leaves `in` good, so the check below looks at
    // `in` alone and an empty script is read as empty text.
    if (in) all << in.rdbuf();
    if (!in || in.bad()) {
        problem = "it cannot be read";
        return false;
    }
    text = all.str();
    return true;
}

}  // namespace

bool readScript(const HostSettings& settings, const AppDefinition& app,
                std::vector<automation::Command>& commands, std::ostream& errors) {
    std::string text;
    // Autoplay wins when a script file is named too.
    if (settings.autoplay) {
        if (app.autoplayScript.empty()) {
            errors << "this build of the game has no autoplay\n";
            return false;
        }
        text = app.autoplayScript;
    } else if (!settings.scriptFile.empty()) {
        std::string problem;
        if (!readTextFile(settings.scriptFile, text, problem)) {
            errors << "cannot read the script '" << settings.scriptFile << "': " << problem << "\n";
            return false;
        }
    }
    auto parsed = automation::parseScript(text);
    if (auto* error = std::get_if<automation::ParseError>(&parsed)) {
        errors << error->message << "\n";
        return false;
    }
    commands = std::get<std::vector<automation::Command>>(std::move(parsed));
    return true;
}

int runHeadless(const HostSettings& settings, const AppDefinition& app,
                const std::vector<automation::Command>& commands, std::ostream& errors,
                const std::function<void(const HeadlessHost&)>& finished) {
    HeadlessHost host(settings);
    std::string error;
    if (!host.start(app, error, 0)) {
        errors << error << "\n";
        return 1;
    }
    int code = automation::runScript(host, commands, errors);
    if (code == 0 && commands.empty()) host.stepFrames(settings.frames);
    if (finished) finished(host);
    // The dump is written after a failed script too, and failing to write it outranks the script's
    // code: a run that ended with 1 then gives 2.
    if (!settings.dumpFile.empty() && !host.dump(settings.dumpFile, error)) {
        errors << error << "\n";
        return kBadInput;
    }
    // The app's own code counts only when the script gave 0.
    return code != 0 ? code : host.exitCode();
}

}  // namespace rt
