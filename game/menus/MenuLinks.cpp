#include "game/menus/MenuLinks.h"

#include "game/shell/BuildSettings.h"
#include "platform/Services.h"
#include "runtime/automation/EventLog.h"
#include "runtime/core/Env.h"

namespace kv {

namespace {

// Opens `address` in the browser; like every page the game opens, it goes into the log.
void openFixedPage(const nlohmann::json& address, bool newWindow) {
    if (!address.is_string()) return;
    const std::string url = address.get<std::string>();
    auto* services = rt::env().services;
    bool opened = services && services->openUrl(url, newWindow);
    rt::automation::EventLog::instance().record(
        "url", {{"url", url}, {"newWindow", newWindow}, {"opened", opened}});
}

}  // namespace

void openRatingPage() {
    openFixedPage(buildSettings().value("ratingURL", nlohmann::json()), false);
}

void openCreditLogo(const std::string& logo) {
    const nlohmann::json credits = buildSettings().value("credits", nlohmann::json::object());
    openFixedPage(credits.value(logo, nlohmann::json()), true);
}

}  // namespace kv
