#pragma once

#include <nlohmann/json.hpp>

namespace kv {

// The texts of settings/game.json and settings/catalogue.json as they were at build time.
const char* buildSettingsText();
const char* catalogueText();
// Whether this build asks a grown-up before it opens a web page (CMake's KV_PARENTAL_GATE, on
// in the store preset).
bool parentalGateInBuild();

// The build-time settings, read once: web addresses, the rating page, the frame rate, the
// gallery folder's name. A value that is missing reads as null.
const nlohmann::json& buildSettings();
// The catalogue of the publisher's other games: key -> portal code -> address.
const nlohmann::json& catalogue();

}  // namespace kv
