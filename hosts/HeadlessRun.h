#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "hosts/AppCore.h"
#include "runtime/automation/Script.h"

namespace rt {

class HeadlessHost;

// The script the settings name (the game's autoplay, or a file), parsed; none when they name
// none. False when it cannot be read or parsed, after saying why on `errors`.
bool readScript(const HostSettings& settings, const AppDefinition& app,
                std::vector<automation::Command>& commands, std::ostream& errors);

// A run without a window on the virtual clock: the script's commands, or without any the
// number of frames the settings ask for, then the dump they ask for. `finished`, when given,
// sees the host once the run is over, before it goes. Returns the exit code: 2 for a name,
// picture or dump that failed; 1 for missing art or an expectation that did not hold; else the
// app's own. What went wrong goes to `errors`.
int runHeadless(const HostSettings& settings, const AppDefinition& app,
                const std::vector<automation::Command>& commands, std::ostream& errors,
                const std::function<void(const HeadlessHost&)>& finished = {});

}  // namespace rt
