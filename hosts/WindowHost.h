#pragma once

#include <string>
#include <vector>

#include "hosts/AppCore.h"
#include "runtime/automation/Script.h"

namespace rt {

// Runs the app in a real window: logical frames at the frame rate, tweens and drawing at the
// display's refresh. A `script` that is not empty runs in the window, in real time, and the
// window closes when it ends, with its exit code (1 for an expect that did not hold, 2 for a
// missing name or a file not written). Otherwise returns the exit code the app asked for (0
// when the window was closed), or 1 when the window or the art could not be had, after saying
// why on `errors`. A dump, when the settings ask for one, is written as the run ends.
int runInWindow(const HostSettings& settings, const AppDefinition& app,
                const std::vector<automation::Command>& script,
                const std::string& galleryFolderName, std::ostream& errors);

}  // namespace rt
