#pragma once

#include <string>

#include "hosts/AppCore.h"

namespace rt {

// Runs the app in a real window: logical frames at the frame rate, tweens and drawing at the
// display's refresh. Returns the exit code the app asked for (0 when the window was closed),
// or 1 when the window or the art could not be had, after saying why on `errors`.
int runInWindow(const HostSettings& settings, const AppDefinition& app,
                const std::string& galleryFolderName, std::ostream& errors);

}  // namespace rt
