#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/links/GameURL.h"

namespace kv {

// Knows the portal the running copy of the game was distributed through and opens the
// publisher's matching pages in the system browser: more games, the download page, the web
// sites, the social page, a page per game category and the page of any other game of the
// catalogue. Every address is a build-time setting.
class URLHandler {
  public:
    URLHandler();

    // The portals there are: the publisher's games portal, the brand's own site and the three
    // app stores.
    static const std::vector<std::string>& portals();

    void setPortal(const std::string& code);

    void getGameLink(const std::string& key);
    void openPlayMoreGames(const std::string& category);
    void openAPKMoreGames();
    void openAppleMoreGames();
    void openGooglePlayBtn(const std::string& key);
    void openApplePlayBtn(const std::string& key);
    void openSiteURL();
    void openAddMoreGames();
    void openMainSiteURL();
    void openFBURL();
    void openPictureAuthorURL(const std::string& url);

    std::string PORTAL;
    std::string CATEGORY;
    std::string gamename;
    std::string playmoregamesURL;
    std::string addgamesURL;
    std::string siteURL;
    std::string mainsiteURL;
    std::string FBURL;
    GameURL gameURLS;
    // Category key -> portal code ("ZLM", "NLW") -> address ("" for no page).
    std::map<std::string, std::map<std::string, std::string>> categoryArray;

  private:
    // The fixed addresses, from the build-time settings.
    struct Fixed {
        std::string ZLMMore, NLWMore, GPMore, APPSMore, AZSMore, ZLMAddGames, NLWAddGames, ZLMLogo,
            NLWLogo, ZLMFBLogo, NLWFBLogo;
    };
    // The pages setPortal prepared; what the open operations open.
    struct Prepared {
        std::string playMoreGames, addGames, site, mainSite, social;
    };
    static void open(const std::string& url, bool newWindow = false);
    // A catalogue entry of `key` for `portal`; empty when the row or the entry is missing.
    std::string entry(const std::string& key, const std::string& portal) const;

    Fixed fixed_;
    Prepared prepared_;
};

}  // namespace kv
