#include "game/shell/BuildSettings.h"

namespace kv {

const nlohmann::json& buildSettings() {
    // The file was checked when the game was built (a test reads it), so a parse error here
    // means an empty set of settings rather than a crash.
    static const nlohmann::json settings =
        nlohmann::json::parse(buildSettingsText(), nullptr, /*allow_exceptions=*/false);
    static const nlohmann::json empty = nlohmann::json::object();
    return settings.is_discarded() ? empty : settings;
}

}  // namespace kv
