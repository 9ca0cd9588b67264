/*
 * Reads page addresses from the build settings and passes them to the outbound opener; one that is
 * absent or not a string opens nothing.
 */
#include "game/menus/MenuLinks.h"

#include "game/links/OutboundLink.h"
#include "game/shell/BuildSettings.h"

namespace kv {

namespace {

void openFixedPage(const nlohmann::json& address, bool newWindow) {
    if (address.is_string()) openOutbound(address.get<std::string>(), newWindow);
}

}  // namespace

void openRatingPage() {
    openFixedPage(buildSettings().value("ratingURL", nlohmann::json()), false);
}

void openCreditLogo(const std::string& logo) {
    // The default has to be an object, because value() throws when it is called on null.
    const nlohmann::json credits = buildSettings().value("credits", nlohmann::json::object());
    openFixedPage(credits.value(logo, nlohmann::json()), true);
}

}  // namespace kv
