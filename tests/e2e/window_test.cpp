// The game's program in a real window, on a virtual X server of its own: it opens in portrait,
// draws the welcome screen and ends as a desktop app should.
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "e2e/Picture.h"

#include "e2e/Game.h"
#include "e2e/VirtualScreen.h"
#include "e2e/XScreen.h"

namespace e2e {
namespace {

using namespace std::chrono_literals;

// A screen a little larger than the stage, as on a small desktop.
constexpr int kScreenWidth = 600;
constexpr int kScreenHeight = 1000;

// Asks `check` again and again until it answers or the time is up.
template <class Check>
auto waitFor(std::chrono::milliseconds deadline, Check check) -> decltype(check()) {
    const auto end = std::chrono::steady_clock::now() + deadline;
    for (;;) {
        auto answer = check();
        if (answer || std::chrono::steady_clock::now() >= end) return answer;
        std::this_thread::sleep_for(100ms);
    }
}

class WindowRun : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(findOnPath("Xvfb").empty())
            << "no Xvfb to open a window on (see scripts/packages.txt)";
        screen = std::make_unique<VirtualScreen>(kScreenWidth, kScreenHeight, folder);
        Environment environment = gameEnvironment();
        environment["DISPLAY"] = screen->display();
        environment["WAYLAND_DISPLAY"] = "";
        game = std::make_unique<Process>(
            std::vector<std::string>{KV_E2E_PROGRAM, "--no-audio", "--assets", KV_E2E_ASSETS_DIR,
                                     "--gallery", folder.file("photos")},
            environment, folder.file("errors.txt"));
        x = std::make_unique<XScreen>(screen->display());
    }

    void TearDown() override {
        // The game goes before the screen it is shown on.
        x.reset();
        game.reset();
        screen.reset();
    }

    // Waits until the game's window shows the welcome screen: portrait, of the stage's shape,
    // and drawn in many colours rather than cleared to one.
    void expectWelcomeScreen() {
        auto window = waitFor(60s, [&] { return x->findWindow("Kivaro"); });
        if (!window) FAIL() << "no window opened: " << game->wait(0ms).errors;
        EXPECT_NEAR(static_cast<double>(window->height) / window->width, 800.0 / 480.0, 0.02)
            << window->width << " x " << window->height;
        EXPECT_TRUE(window->x >= 0 && window->y >= 0 && window->x + window->width <= kScreenWidth &&
                    window->y + window->height <= kScreenHeight)
            << "the window lies off the screen at " << window->x << ", " << window->y;
        bool drawn = waitFor(60s, [&] { return colourCount(x->grab(*window)) > 64; });
        EXPECT_TRUE(drawn) << "the window shows " << colourCount(x->grab(*window)) << " colours";
        shown = *window;
    }

    TempFolder folder;
    std::unique_ptr<VirtualScreen> screen;
    std::unique_ptr<Process> game;
    std::unique_ptr<XScreen> x;
    ScreenWindow shown;
};

// Escape is the Back key, and Back on the welcome screen closes the app.
TEST_F(WindowRun, BackOnTheWelcomeScreenClosesTheApp) {
    ASSERT_NO_FATAL_FAILURE(expectWelcomeScreen());
    x->pressKey(shown, "Escape");
    Outcome outcome = game->wait(60s);
    expectCleanEnd(outcome);
    EXPECT_EQ(outcome.code, 0) << outcome.errors;
}

// Where an object's centre lies on the stage once the welcome screen's title has come in, as
// the headless game lays it out.
std::pair<double, double> welcomeStagePoint(const std::string& name) {
    TempFolder folder;
    std::string script = folder.write("s.txt", "wait 100\ndump " + folder.file("d.json") + "\n");
    Outcome outcome = runHeadless(folder, {"--script", script});
    EXPECT_EQ(outcome.code, 0) << outcome.errors;
    nlohmann::json dump = readJson(folder.file("d.json"));
    if (!dump.is_object()) {
        ADD_FAILURE() << "no dump of the welcome screen";
        return {0, 0};
    }
    std::vector<const nlohmann::json*> nodes{&dump["stage"]};
    while (!nodes.empty()) {
        const nlohmann::json& node = *nodes.back();
        nodes.pop_back();
        if (node.value("name", "") == name) {
            const auto& b = node.at("bounds");
            return {b[0].get<double>() + b[2].get<double>() / 2,
                    b[1].get<double>() + b[3].get<double>() / 2};
        }
        if (node.contains("children"))
            for (const auto& child : node.at("children"))
                nodes.push_back(&child);
    }
    ADD_FAILURE() << "no " << name << " on the welcome screen";
    return {0, 0};
}

// A click lands where the player sees the button: on the credits screen, Back returns to the
// welcome screen instead of closing the app, and a second Back closes it.
TEST_F(WindowRun, ClickOpensTheCreditsAndBackLeadsHome) {
    auto [stageX, stageY] = welcomeStagePoint("btnCredits");
    ASSERT_NO_FATAL_FAILURE(expectWelcomeScreen());
    std::this_thread::sleep_for(6s);  // the title has come in and the buttons take clicks
    x->click(shown, static_cast<int>(stageX * shown.width / 480),
             static_cast<int>(stageY * shown.height / 800));
    std::this_thread::sleep_for(1s);
    x->pressKey(shown, "Escape");
    std::this_thread::sleep_for(3s);
    ASSERT_TRUE(game->running()) << "Back closed the app: the click never reached the credits";
    x->pressKey(shown, "Escape");
    Outcome outcome = game->wait(60s);
    expectCleanEnd(outcome);
    EXPECT_EQ(outcome.code, 0) << outcome.errors;
}

// The system asking the app to end, as at log-out.
TEST_F(WindowRun, EndsCleanlyWhenTerminated) {
    ASSERT_NO_FATAL_FAILURE(expectWelcomeScreen());
    game->sendSignal(SIGTERM);
    Outcome outcome = game->wait(60s);
    expectCleanEnd(outcome);
    EXPECT_EQ(outcome.code, 0) << outcome.errors;
}

// A script given without --headless runs in the window, in real time, and the window closes
// with the script's exit code when it ends.
TEST(WindowScript, RunsInTheWindowInRealTimeAndEndsWithIt) {
    TempFolder folder;
    VirtualScreen screen(kScreenWidth, kScreenHeight, folder);
    Environment environment = gameEnvironment();
    environment["DISPLAY"] = screen.display();
    environment["WAYLAND_DISPLAY"] = "";
    auto runScript = [&](const std::string& lines) {
        const std::string script = folder.write("script.txt", lines);
        return run({KV_E2E_PROGRAM, "--no-audio", "--assets", KV_E2E_ASSETS_DIR, "--script", script,
                    "--dump", folder.file("dump.json")},
                   environment, folder.file("errors.txt"), 120s);
    };

    const auto start = std::chrono::steady_clock::now();
    Outcome outcome = runScript(
        "wait 100\ntap btnCredits\nwait 5\n"
        "expect Kivaro.GAME_STATE credits\nscreenshot " +
        folder.file("credits.png") + "\n");
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    expectCleanEnd(outcome);
    EXPECT_EQ(outcome.code, 0) << outcome.errors;
    EXPECT_GE(seconds, 106 / 30.0) << "106 frames at 30 a second, in real time";
    // A pass of the window's loop that comes late runs the frames it owes, so a few more may
    // have passed than the script waited for.
    EXPECT_GE(readJson(folder.file("dump.json")).value("frame", 0), 106);
    Picture credits = readPng(folder.file("credits.png"));
    EXPECT_EQ(credits.width, 480);
    EXPECT_EQ(credits.height, 800);
    EXPECT_GT(colourCount(credits), 16u) << "the credits screen is drawn";

    outcome = runScript("step title\nwait 3\nexpect Kivaro.GAME_STATE credits\n");
    expectCleanEnd(outcome);
    EXPECT_EQ(outcome.code, 1) << "an expect that does not hold";
    EXPECT_NE(outcome.errors.find("step 'title' not reached"), std::string::npos) << outcome.errors;
}

}  // namespace
}  // namespace e2e
