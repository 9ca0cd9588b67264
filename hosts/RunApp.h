#pragma once

#include "hosts/AppCore.h"

namespace rt {

// The whole life of the app from its command line: reads the settings, runs it in a window or
// headless (with a script, or for a number of frames) and gives the exit code. A bad flag or a
// bad script line gives 2, missing art 1.
int runApp(int argc, char** argv, const AppDefinition& app, const HostSettings& defaults,
           const std::string& galleryFolderName);

}  // namespace rt
