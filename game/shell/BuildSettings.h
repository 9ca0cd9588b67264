#pragma once

#include <nlohmann/json.hpp>

namespace kv {

// The text of settings/game.json as it was when the game was built.
const char* buildSettingsText();

// The build-time settings, read once: web addresses, the rating page, the frame rate, the
// gallery folder's name. A value that is missing reads as null.
const nlohmann::json& buildSettings();

}  // namespace kv
