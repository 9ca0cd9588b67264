/*
 * Opens the credits and instruction screens from the welcome screen and checks the ways back, the
 * sounds, the pages behind the logos and the mouse cursor. Both screens go through the same steps,
 * driven by a small table that names the buttons and the expected state. Taps are sent as scripts,
 * and results are read from the shell, the log and the host's services. The log is cleared just
 * before a step whose sounds are counted, so earlier clicks do not mix in.
 */
#include "MenuFixture.h"

#include "game/audio/KVSoundController.h"
#include "game/menus/KVCreditScreen.h"
#include "game/shell/BuildSettings.h"
#include "hosts/FrameLoop.h"
#include "platform/Window.h"
#include "runtime/render/Renderer.h"

using kv::Kivaro;
using kv::KVSoundController;

namespace {

struct InfoCase {
    const char* panelButton;  // the settings panel's button that opens the screen
    // Expected in GAME_STATE while the screen is up. infoScreenUp() also chooses by it and takes
    // whatever is not "credits" for the instructions.
    const char* state;
    const char* backButton;
};
constexpr InfoCase kInfoScreens[] = {
    {"settingOptions/btnCredits", "credits", "btnClose"},
    {"settingOptions/btnInstructions", "inst", "btnBack"},
};

}  // namespace

class CreditsTest : public MenuTest {
  protected:
    // The base sets the game up first; then 91 + 3 = 94 frames pass, so the tests start with the
    // title at rest.
    void SetUp() override {
        MenuTest::SetUp();
        waitForTitle();
    }
    bool infoScreenUp(const InfoCase& screen) {
        // Made a std::string so that the text is compared; two char pointers would compare by
        // address.
        return std::string(screen.state) == "credits" ? shell().creditScreen() != nullptr
                                                      : shell().instructionScreen() != nullptr;
    }
};

TEST_F(CreditsTest, OpenFromThePanelAndLeadBackToTheWelcomeScreen) {
    for (const InfoCase& screen : kInfoScreens) {
        // Twice: every visit builds a new screen that works the same.
        for (int visit = 0; visit < 2; ++visit) {
            SCOPED_TRACE(std::string(screen.state) + " visit " + std::to_string(visit));
            openPanel();
            // Cleared after the panel is open, so the click heard next belongs to the panel's
            // button and not to the tap on btnSetting.
            clearLog();
            run(std::string("tap ") + screen.panelButton + "\nwait 1\n");
            EXPECT_EQ(Kivaro::GAME_STATE, screen.state);
            EXPECT_TRUE(infoScreenUp(screen));
            EXPECT_EQ(shell().welcome(), nullptr);
            // With the welcome screen gone, a count of one shows that the new screen replaced it
            // and was not laid over it.
            EXPECT_EQ(screensUp(), 1);
            EXPECT_TRUE(effectPlayed(KVSoundController::SOUND_CLICK));

            clearLog();
            run(std::string("tap ") + screen.backButton + "\nwait 1\n");
            EXPECT_EQ(Kivaro::GAME_STATE, "menu");
            EXPECT_FALSE(infoScreenUp(screen));
            ASSERT_NE(shell().welcome(), nullptr);
            EXPECT_EQ(screensUp(), 1);
            EXPECT_TRUE(effectPlayed(KVSoundController::SOUND_CLICK));
        }
    }
    // Back on the welcome screen in its resting layout, the buttons work at once.
    run("tap btnPlay\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");
}

TEST_F(CreditsTest, TheBackKeyLeadsBackToTheWelcomeScreen) {
    for (const InfoCase& screen : kInfoScreens) {
        SCOPED_TRACE(screen.state);
        openPanel();
        run(std::string("tap ") + screen.panelButton + "\nwait 1\nback\nwait 1\n");
        EXPECT_EQ(Kivaro::GAME_STATE, "menu");
        EXPECT_FALSE(infoScreenUp(screen));
        EXPECT_EQ(screensUp(), 1);
    }
}

TEST_F(CreditsTest, InitAttachesTheClickHandlerOnlyOnce) {
    run("tap btnCredits\nwait 1\n");
    // A second init() on the live screen. If it attached the handler again, one tap on btnClose
    // would play the click twice, so the count is checked and not just that it played.
    shell().creditScreen()->init();
    clearLog();
    run("tap btnClose\nwait 1\n");
    EXPECT_EQ(timesPlayed(KVSoundController::SOUND_CLICK), 1);
    EXPECT_EQ(Kivaro::GAME_STATE, "menu");
}

TEST_F(CreditsTest, LogosOpenTheirPagesInANewWindowAndTheCreditsStay) {
    const auto& addresses = kv::buildSettings()["credits"];
    run("tap btnCredits\nwait 1\n");
    clearLog();
    // ourURL comes twice, so a logo must open its page again on a later tap: four taps, four
    // pages, in the order tapped.
    for (const char* logo : {"ourURL", "zlmURL", "nlwURL", "ourURL"})
        run(std::string("tap ") + logo + "\nwait 1\n");
    const auto& opened = host->services().openedUrls();
    const char* expected[] = {"ourURL", "zlmURL", "nlwURL", "ourURL"};
    ASSERT_EQ(opened.size(), std::size(expected));
    for (std::size_t i = 0; i < opened.size(); ++i) {
        EXPECT_EQ(opened[i].url, addresses[expected[i]].get<std::string>()) << expected[i];
        EXPECT_TRUE(opened[i].newWindow);
    }
    EXPECT_EQ(logOf("url").size(), opened.size());
    EXPECT_TRUE(effects().empty()) << "a logo plays no sound";
    EXPECT_EQ(Kivaro::GAME_STATE, "credits");
    EXPECT_NE(shell().creditScreen(), nullptr);
}

namespace {

// A desktop window that hands the loop the mouse moves it is given and keeps the cursor the
// loop asks it to show.
class MouseWindow final : public platform::Window {
  public:
    platform::Size drawableSize() const override { return {480, 800}; }
    void swap() override {}
    void pollEvents(platform::EventSink& sink) override {
        for (const rt::Point& at : moves)
            sink.pointerMove(at.x, at.y, 0);
        // Emptied once handed over, so a later step does not repeat an old move.
        moves.clear();
    }
    void setCursor(platform::Cursor shown) override { cursor = shown; }

    std::vector<rt::Point> moves;
    platform::Cursor cursor = platform::Cursor::Arrow;
};

}  // namespace

// On a desktop the mouse shows the hand over the credits' logos and the sound toggles, as the
// screens ask, and the arrow elsewhere: the window's loop asks the window for it.
TEST_F(CreditsTest, TheHandShowsOverTheLogosAndTheSoundToggles) {
    MouseWindow window;
    rt::Renderer renderer(480, 800);
    rt::FrameLoop loop(host->core(), window, renderer, host->services());
    // Queues one mouse move to the object's tap point, lets the loop take a step and reads the
    // cursor it asked for. A missing object is reported as a failure of its own, because the false
    // returned would satisfy the checks that expect an arrow.
    auto handAt = [&](const std::string& path) {
        rt::DisplayObject* object = find(path);
        if (!object) {
            ADD_FAILURE() << "no " << path;
            return false;
        }
        window.moves.push_back(rt::automation::tapPoint(*object));
        loop.step();
        return window.cursor == platform::Cursor::Hand;
    };
    EXPECT_TRUE(handAt("btnSound"));
    // Comes right after a hand, and the window keeps the last cursor it was given, so this passes
    // only if the loop asks for another one.
    EXPECT_FALSE(handAt("btnPlay"));
    openPanel();
    EXPECT_TRUE(handAt("settingOptions/s1"));
    EXPECT_TRUE(handAt("settingOptions/s3"));
    EXPECT_FALSE(handAt("settingOptions/btnCredits"));
    run("tap settingOptions/btnCredits\nwait 1\n");
    for (const char* logo : {"ourURL", "zlmURL", "nlwURL"})
        EXPECT_TRUE(handAt(logo)) << logo;
    EXPECT_FALSE(handAt("btnClose"));
}
