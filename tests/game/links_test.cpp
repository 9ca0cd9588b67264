/*
 * Drives the game's link handler through its portal settings and checks which address each kind of
 * link asks to open. Expected addresses come from the build settings, so the tests follow a
 * changed address without an edit. A test picks a portal, calls one of the opening methods and
 * reads the newest "url" log entry. The portal stays set between calls within a test, so the order
 * of the steps matters.
 */
#include "GameFixture.h"

#include "game/links/URLHandler.h"
#include "game/shell/BuildSettings.h"

namespace {

std::string link(const char* name) {
    return kv::buildSettings()["links"][name];
}

}  // namespace

class LinksTest : public GameTest {
  protected:
    kv::URLHandler& links() { return *shell().urlHandler(); }
    // The address the last open asked for.
    std::string lastOpened() {
        auto opened = logOf("url");
        // An empty string means that nothing has been logged, which keeps back() off an empty
        // list.
        return opened.empty() ? "" : opened.back()["url"].get<std::string>();
    }
};

TEST_F(LinksTest, StartedAloneThePortalIsGooglePlay) {
    EXPECT_EQ(links().PORTAL, "GP");
    links().openAPKMoreGames();
    EXPECT_EQ(lastOpened(), link("GPMore"));
    ASSERT_FALSE(host->services().openedUrls().empty());
    EXPECT_EQ(host->services().openedUrls().back().url, link("GPMore"));
}

TEST_F(LinksTest, CatalogueLinksFallBackToThePlayMoreGamesPage) {
    const auto& rows = links().gameURLS.gamesurls;
    EXPECT_EQ(rows.size(), 157u);
    // Sample keys are found by the shape of their rows: one whose GP address is present but empty,
    // and one with no ZLM entry at all. Both must lead to the current portal's own more-games
    // page.
    std::string gpEmpty, storeOnly;
    for (const auto& [key, row] : rows) {
        if (gpEmpty.empty() && row.at("GP").empty()) gpEmpty = key;
        if (storeOnly.empty() && !row.count("ZLM")) storeOnly = key;
    }
    links().getGameLink(gpEmpty);
    EXPECT_EQ(lastOpened(), link("GPMore"));
    links().setPortal("ZLM");
    links().getGameLink(storeOnly);
    EXPECT_EQ(lastOpened(), link("ZLMMore"));
    links().getGameLink("noSuchGame");
    EXPECT_EQ(lastOpened(), link("ZLMMore"));
    // The last key in the table must have a ZLM entry, or at() below throws.
    std::string first = rows.rbegin()->first;
    links().getGameLink(first);
    EXPECT_EQ(lastOpened(), rows.rbegin()->second.at("ZLM"));
}

TEST_F(LinksTest, CategoryPagesByPortal) {
    struct Case {
        const char* portal;
        const char* category;
        std::string expected;
    } cases[] = {
        {"NLW", "doctor", link("NLWSite") + "/doctor-games"},
        {"ZLM", "doctor", link("ZLMLogo")},
        {"GP", "doctor", link("NLWLogo")},
        {"ZLM", "baby-nelo", link("ZLMMore")},
        {"NLW", "no-such-category", link("NLWLogo")},
    };
    for (const auto& c : cases) {
        links().setPortal(c.portal);
        links().openPlayMoreGames(c.category);
        EXPECT_EQ(lastOpened(), c.expected) << c.portal << " " << c.category;
    }
}

TEST_F(LinksTest, PortalChangesKeepWhatTheNewPortalLeavesAlone) {
    links().setPortal("ZLM");
    links().setPortal("AZS");
    EXPECT_EQ(links().playmoregamesURL, link("AZSMore"));
    EXPECT_EQ(links().mainsiteURL, link("NLWLogo"));
    // These two still hold the ZLM addresses, so the switch to AZS replaces only some of the
    // pages.
    EXPECT_EQ(links().addgamesURL, link("ZLMAddGames"));
    EXPECT_EQ(links().FBURL, link("ZLMFBLogo"));
    links().setPortal("XYZ");  // an unknown portal changes no page
    EXPECT_EQ(links().PORTAL, "XYZ");
    EXPECT_EQ(links().playmoregamesURL, link("AZSMore"));
    links().getGameLink(links().gameURLS.gamesurls.begin()->first);
    EXPECT_EQ(lastOpened(), link("AZSMore"));
    shell().setOSDefinitions("ios");
    EXPECT_EQ(links().PORTAL, "APPS");
    shell().setOSDefinitions("beos");
    EXPECT_EQ(links().PORTAL, "APPS");
}

TEST_F(LinksTest, PictureAuthorAddressIsUnwrappedAndRefusalsAreQuiet) {
    links().openPictureAuthorURL("(https://art.example.com/by/ann)]");
    EXPECT_EQ(lastOpened(), "https://art.example.com/by/ann");
    EXPECT_TRUE(logOf("url").back()["newWindow"]);
    links().openPictureAuthorURL("ab");  // too short to hold an address: nothing opens
    // The count is still 1 from the first call, so the short text added no log entry.
    EXPECT_EQ(logOf("url").size(), 1u);
    host->services().setUrlsRefused(true);
    links().openFBURL();
    // A refused open is still logged, with "opened" false.
    EXPECT_FALSE(logOf("url").back()["opened"]);
}
