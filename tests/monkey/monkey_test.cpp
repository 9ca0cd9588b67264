#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <variant>

#include "Monkey.h"
#include "game/shell/Kivaro.h"

namespace {

class MonkeyTest : public ::testing::Test {
  protected:
    void SetUp() override { setenv("ALSOFT_DRIVERS", "null", 0); }
    void TearDown() override { monkey::MonkeyGame::extraInvariant = nullptr; }
};

}  // namespace

// The short run of the test command: twenty thousand inputs in four games of chance that ctest
// runs side by side, and five thousand more with the gate on; no invariant broken, no crash, no
// sanitizer's report, and the monkey gets around.
struct ShortRun {
    std::uint64_t seed;
    bool gate;
};

class MonkeyRun : public MonkeyTest, public ::testing::WithParamInterface<ShortRun> {};

TEST_P(MonkeyRun, FiveThousandEventsBreakNothing) {
    monkey::Config config;
    config.events = 5000;
    config.seed = GetParam().seed;
    config.gate = GetParam().gate;
    std::ostringstream progress;
    monkey::Report report = monkey::runMonkey(config, progress);
    std::ostringstream summary;
    monkey::printReport(report, config, summary);
    std::cout << summary.str();
    EXPECT_FALSE(report.failure) << summary.str() << progress.str();
    EXPECT_GE(report.events, config.events);
    for (const char* screen : {"menu", "selection"})
        EXPECT_TRUE(report.screens.contains(screen)) << screen;
    int levels = 0;
    for (const auto& [key, count] : report.screens)
        levels += key.rfind("game:", 0) == 0;
    EXPECT_GE(levels, 1) << "levels reached";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyRun,
                         ::testing::Values(ShortRun{1, false}, ShortRun{2, false},
                                           ShortRun{3, false}, ShortRun{4, false},
                                           ShortRun{5, true}),
                         [](const ::testing::TestParamInfo<ShortRun>& run) {
                             return "seed" + std::to_string(run.param.seed) +
                                    (run.param.gate ? "Gate" : "");
                         });

// A failure comes back as the shortest script that still shows it: here an invariant that the
// credits never open, which the monkey breaks and shrinks to the few taps that get there.
TEST_F(MonkeyTest, AFailureShrinksToAShortScriptThatReplays) {
    monkey::MonkeyGame::extraInvariant = [](monkey::MonkeyGame&) -> std::optional<std::string> {
        if (kv::Kivaro::GAME_STATE == "credits") return "the credits opened";
        return std::nullopt;
    };
    monkey::Config config;
    config.events = 20000;
    config.seed = 5;
    config.shrinkSeconds = 60;
    std::ostringstream progress;
    monkey::Report report = monkey::runMonkey(config, progress);
    ASSERT_TRUE(report.failure) << progress.str();
    EXPECT_EQ(report.failure->kind, "extra");
    EXPECT_NE(report.failingScript.find("--seed"), std::string::npos) << report.failingScript;

    // The script parses as a script and, replayed, fails the same way.
    auto parsed = rt::automation::parseScript(report.failingScript);
    ASSERT_TRUE(std::holds_alternative<std::vector<rt::automation::Command>>(parsed));
    std::vector<monkey::Step> steps;
    std::istringstream lines(report.failingScript);
    std::uint64_t seed = 0;
    for (std::string line; std::getline(lines, line);) {
        if (auto at = line.find("--seed "); at != std::string::npos && line[0] == '#')
            seed = std::stoull(line.substr(at + 7));
        if (!line.empty() && line[0] != '#') steps.push_back(monkey::stepOf(line));
    }
    EXPECT_LE(steps.size(), 12u) << report.failingScript;
    auto again = monkey::replay(steps, seed, false);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->kind, "extra");
}

// The same seed makes the same inputs, so a failure found once is found again.
TEST_F(MonkeyTest, TheSameSeedMakesTheSameGame) {
    auto play = [] {
        monkey::MonkeyGame game(9, false);
        monkey::EventMaker maker(9);
        std::string lines;
        for (int gesture = 0; gesture < 150 && !game.exited(); ++gesture) {
            for (const monkey::Step& step : maker.next(game.stage())) {
                lines += step.line + "\n";
                game.run(step.command);
            }
        }
        return lines + kv::Kivaro::GAME_STATE;
    };
    EXPECT_EQ(play(), play());
}
