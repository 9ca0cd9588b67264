#include "MenuFixture.h"

#include <functional>

#include "game/links/ParentalGate.h"
#include "game/shell/BuildSettings.h"

using kv::Kivaro;
using kv::ParentalGate;

namespace {

// A button that leads out of the game, where it is and what it opens.
struct Outbound {
    const char* name;
    std::function<std::string()> reach;  // script that gets there from the welcome screen at rest
    const char* tap;
    const char* address;  // the address setting: "links/GPMore", "ratingURL", "credits/ourURL"
    bool newWindow;
};

std::string setting(const std::string& path) {
    const auto slash = path.find('/');
    const auto& settings = kv::buildSettings();
    if (slash == std::string::npos) return settings[path];
    return settings[path.substr(0, slash)][path.substr(slash + 1)];
}

std::string none() {
    return "";
}
std::string panel() {
    return "tap btnSetting\nwait 12\n";
}
std::string credits() {
    return panel() + "tap settingOptions/btnCredits\nwait 1\n";
}

const Outbound kOutbound[] = {
    {"more games icon", none, "btnMoreGames", "links/GPMore", false},
    {"rating icon", none, "btnRating", "ratingURL", false},
    {"panel's more games", panel, "settingOptions/btnMoreGames", "links/GPMore", false},
    {"panel's rating", panel, "settingOptions/btnRateUs", "ratingURL", false},
    {"our logo", credits, "ourURL", "credits/ourURL", true},
    {"ZLM logo", credits, "zlmURL", "credits/zlmURL", true},
    {"NLW logo", credits, "nlwURL", "credits/nlwURL", true},
};

}  // namespace

// The game with the grown-up's gate switched on, as in a store build, at rest on its welcome
// screen.
class GateTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        ParentalGate::setRequired(true);
        waitForTitle();
    }
    void TearDown() override {
        ParentalGate::setRequired(false);
        MenuTest::TearDown();
    }

  public:
    ParentalGate* gate() { return shell().parentalGate().get(); }
    std::string key(int number) { return "tap parentalGate/key" + std::to_string(number) + "\n"; }
    // A key that is none of the numbers asked for.
    int wrongKey() {
        for (int k = 1; k <= 9; ++k) {
            const auto& asked = gate()->question();
            if (std::find(asked.begin(), asked.end(), k) == asked.end()) return k;
        }
        return 0;
    }
    std::size_t opened() const { return host->services().openedUrls().size(); }
    std::string gateTopmost() { return shell().getChildAt(shell().numChildren() - 1)->name; }
};

TEST_F(GateTest, EveryWayOutWaitsForTheGateAndOpensItsOwnPageOnceItIsPassed) {
    for (const Outbound& link : kOutbound) {
        SCOPED_TRACE(link.name);
        run(link.reach() + "tap " + link.tap + "\nwait 1\n");
        ASSERT_NE(gate(), nullptr);
        EXPECT_EQ(gateTopmost(), "parentalGate");
        EXPECT_EQ(opened(), 0u);
        // A tap on the card between its keys changes nothing.
        run("tap 240 200\n");
        ASSERT_NE(gate(), nullptr);
        EXPECT_EQ(opened(), 0u);
        const auto asked = gate()->question();
        EXPECT_NE(asked[0], asked[1]);
        EXPECT_NE(asked[1], asked[2]);
        EXPECT_NE(asked[0], asked[2]);
        run(key(asked[0]) + key(asked[1]));
        EXPECT_EQ(opened(), 0u) << "two of three are not enough";
        run(key(asked[2]));
        EXPECT_EQ(gate(), nullptr);
        ASSERT_EQ(opened(), 1u);
        EXPECT_EQ(host->services().openedUrls()[0].url, setting(link.address));
        EXPECT_EQ(host->services().openedUrls()[0].newWindow, link.newWindow);

        TearDown();
        SetUp();
    }
}

TEST_F(GateTest, EveryWayOfCancellingOpensNothingAndLeavesTheScreenAsItWas) {
    struct Cancel {
        const char* name;
        std::function<std::string(GateTest&)> script;
    };
    const Cancel cancels[] = {
        {"close button", [](GateTest&) { return "tap parentalGate/btnGateClose\n"; }},
        {"beside the card", [](GateTest&) { return "tap 20 60\n"; }},
        {"Back key", [](GateTest&) { return "back\n"; }},
        {"a wrong key", [](GateTest& t) { return t.key(t.wrongKey()); }},
        {"right, then wrong",
         [](GateTest& t) { return t.key(t.gate()->question()[0]) + t.key(t.wrongKey()); }},
        {"the second number first", [](GateTest& t) { return t.key(t.gate()->question()[1]); }},
    };
    for (const Cancel& cancel : cancels) {
        SCOPED_TRACE(cancel.name);
        run(credits() + "tap zlmURL\nwait 1\n");
        ASSERT_NE(gate(), nullptr);
        run(cancel.script(*this) + "wait 1\n");
        EXPECT_EQ(gate(), nullptr);
        EXPECT_EQ(Kivaro::GAME_STATE, "credits");
        EXPECT_FALSE(host->exitRequested());
        // The gate is gone for good: its keys open nothing now, and the screen works again.
        run("tap 240 400\n");
        EXPECT_EQ(opened(), 0u);
        run("tap zlmURL\nwait 1\n");
        EXPECT_NE(gate(), nullptr) << "a new request asks again";
        run("back\nback\n");
        EXPECT_EQ(Kivaro::GAME_STATE, "menu");
        EXPECT_EQ(opened(), 0u);
        run("tap btnRating\nwait 1\n");
        run("back\n");
    }
    EXPECT_EQ(opened(), 0u);
    EXPECT_TRUE(logOf("url").empty());
}

// The gate's keypad against a child tapping at random: no run of keys opens a page unless it
// is exactly the three numbers asked for, and any other key closes the gate at once.
TEST_F(GateTest, RandomKeysAlmostNeverPass) {
    int passed = 0;
    rt::Random chance(11);
    for (int tries = 0; tries < 300; ++tries) {
        run("tap btnRating\nwait 1\n");
        ASSERT_NE(gate(), nullptr);
        const auto asked = gate()->question();
        int hits = 0;
        while (gate()) {
            const int k = chance.randomRange(1, 9);
            run(key(k));
            if (gate()) {
                EXPECT_EQ(k, asked[hits++]);
            }
        }
        passed = int(opened());
    }
    EXPECT_LE(passed, 2) << "one try in 504 passes by chance";
}

TEST(GateBuild, OnlyTheStoreBuildAsksAGrownUp) {
    EXPECT_EQ(kv::parentalGateInBuild(), KV_STORE_BUILD != 0);
}
