#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/Process.h"
#include "support/TempFolder.h"

namespace e2e {

using testing_support::TempFolder;

// The environment the game starts with: none of its own variables from outside, and no leak
// checker in sanitizer builds (the GL and font libraries keep memory to the end of a run).
Environment gameEnvironment();

// Runs the game headless on the compiled art and sounds, without a sound device or a display,
// with `flags` added (an --assets among them takes the place of the compiled ones) and the
// variables of `environment` set; its standard error and output go to files in `folder`.
Outcome runHeadless(const TempFolder& folder, const std::vector<std::string>& flags,
                    const Environment& environment = {});

// Checks that the program ended by itself, without a signal, a sanitizer report or a hang.
void expectCleanEnd(const Outcome& outcome);

// A dump or any JSON file; a discarded value (is_discarded()) when it is missing or broken.
nlohmann::json readJson(const std::string& file);

}  // namespace e2e
