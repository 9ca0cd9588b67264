/*
 * Collects the addresses from the build settings at construction, then setPortal picks those for
 * one portal and stores them in prepared_. Most open operations read prepared_, so setPortal must
 * come first; until then those addresses are empty. Pages of single games come from the catalogue,
 * category pages from categoryArray, and all of them leave through openOutbound.
 */
#include "game/links/URLHandler.h"

#include "game/links/OutboundLink.h"
#include "game/shell/BuildSettings.h"

namespace kv {

namespace {

// A missing "links" block or a missing name gives an empty string, which the rest of the class
// treats as no page.
std::string setting(const char* name) {
    const auto& links = buildSettings().value("links", nlohmann::json::object());
    return links.value(name, std::string());
}

constexpr const char* kCategories[] = {"doctor",    "pet",  "baby-care", "grooming", "learning",
                                       "preschool", "kids", "party",     "adventure"};

}  // namespace

const std::vector<std::string>& URLHandler::portals() {
    static const std::vector<std::string> codes{"ZLM", "NLW", "GP", "APPS", "AZS"};
    return codes;
}

URLHandler::URLHandler() {
    // Read before fixed_, since the NLW more-games address is built from it: "pet" gives the NLW
    // site followed by "/pet-games".
    CATEGORY = setting("category");
    siteURL = setting("siteURL");
    // The values are matched to Fixed's members by position, so this list and the struct must keep
    // the same order.
    fixed_ = {setting("ZLMMore"),     setting("NLWSite") + "/" + CATEGORY + "-games",
              setting("GPMore"),      setting("APPSMore"),
              setting("AZSMore"),     setting("ZLMAddGames"),
              setting("NLWAddGames"), setting("ZLMLogo"),
              setting("NLWLogo"),     setting("ZLMFBLogo"),
              setting("NLWFBLogo")};
    // Without a category of its own the game's NLW page is the NLW home page.
    if (CATEGORY.empty()) fixed_.NLWMore = fixed_.NLWLogo;
    mainsiteURL = fixed_.ZLMLogo;
    for (const char* key : kCategories)
        categoryArray[key] = {{"ZLM", ""}, {"NLW", setting("NLWSite") + "/" + key + "-games"}};
    // This category has a page on ZLM only; on NLW the empty address makes openPlayMoreGames fall
    // back to the main site.
    categoryArray["baby-nelo"] = {{"ZLM", fixed_.ZLMMore}, {"NLW", ""}};
}

// The three store codes set only the more-games page and the main site, so addgamesURL and FBURL
// keep what they held. An unknown code changes PORTAL and no address.
void URLHandler::setPortal(const std::string& code) {
    PORTAL = code;
    if (code == "ZLM") {
        playmoregamesURL = fixed_.ZLMMore;
        addgamesURL = fixed_.ZLMAddGames;
        mainsiteURL = fixed_.ZLMLogo;
        FBURL = fixed_.ZLMFBLogo;
    } else if (code == "NLW") {
        playmoregamesURL = fixed_.NLWMore;
        addgamesURL = fixed_.NLWAddGames;
        mainsiteURL = fixed_.NLWLogo;
        FBURL = fixed_.NLWFBLogo;
    } else if (code == "GP" || code == "APPS" || code == "AZS") {
        playmoregamesURL = code == "GP"     ? fixed_.GPMore
                           : code == "APPS" ? fixed_.APPSMore
                                            : fixed_.AZSMore;
        mainsiteURL = fixed_.NLWLogo;
    }
    // A copy of the fields as they are now: changing a public address later has no effect on the
    // open operations until setPortal runs again.
    prepared_ = {playmoregamesURL, addgamesURL, siteURL, mainsiteURL, FBURL};
}

void URLHandler::open(const std::string& url, bool newWindow) {
    openOutbound(url, newWindow);
}

std::string URLHandler::entry(const std::string& key, const std::string& portal) const {
    const GameURL::Row* row = gameURLS.row(key);
    if (!row) return {};
    auto it = row->find(portal);
    return it == row->end() ? std::string() : it->second;
}

// A game that is not in the catalogue, or has no page on this portal, leads to the portal's
// more-games page instead.
void URLHandler::getGameLink(const std::string& key) {
    std::string page = entry(key, PORTAL);
    if (page.empty()) return openAPKMoreGames();
    open(page);
}

// Falls back to the main site when the category is unknown, has no column for the portal, or has
// an empty address there. For "pet" on "GP" there is no column, since the table holds only ZLM and
// NLW.
void URLHandler::openPlayMoreGames(const std::string& category) {
    auto it = categoryArray.find(category);
    if (it != categoryArray.end()) {
        auto page = it->second.find(PORTAL);
        if (page != it->second.end() && !page->second.empty()) return open(page->second);
    }
    openMainSiteURL();
}

void URLHandler::openAPKMoreGames() {
    open(prepared_.playMoreGames);
}

// Looks in the "APPS" column whatever the portal is, using gamename as the key, and falls back to
// the general APPS page.
void URLHandler::openAppleMoreGames() {
    std::string page = entry(gamename, "APPS");
    open(page.empty() ? fixed_.APPSMore : page);
}

void URLHandler::openGooglePlayBtn(const std::string& key) {
    open(entry(key, "GP"));
}

void URLHandler::openApplePlayBtn(const std::string& key) {
    open(entry(key, "APPS"));
}

void URLHandler::openSiteURL() {
    open(prepared_.site);
}

void URLHandler::openAddMoreGames() {
    open(prepared_.addGames);
}

void URLHandler::openMainSiteURL() {
    open(prepared_.mainSite);
}

void URLHandler::openFBURL() {
    open(prepared_.social);
}

void URLHandler::openPictureAuthorURL(const std::string& url) {
    // The address comes wrapped in one character in front and two behind.
    if (url.size() < 3) return;
    // Three characters are wrapping, so six in all leave the middle three. The check above also
    // keeps the unsigned size() - 3 from wrapping round.
    open(url.substr(1, url.size() - 3), true);
}

}  // namespace kv
