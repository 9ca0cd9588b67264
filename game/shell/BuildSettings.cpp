#include "game/shell/BuildSettings.h"

namespace kv {

namespace {

// The files are checked when the game is built (a test reads them), so a parse error here means
// an empty set rather than a crash.
nlohmann::json parseOrEmpty(const char* text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

}  // namespace

const nlohmann::json& buildSettings() {
    static const nlohmann::json settings = parseOrEmpty(buildSettingsText());
    return settings;
}

const nlohmann::json& catalogue() {
    static const nlohmann::json rows = parseOrEmpty(catalogueText());
    return rows;
}

}  // namespace kv
