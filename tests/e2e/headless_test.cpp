// The game's program run headless, as a tester or a replay would run it (docs/automation.md).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <set>

#include "e2e/Game.h"
#include "e2e/Picture.h"
#include "support/DamagedPng.h"

namespace e2e {
namespace {

std::string readText(const std::string& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A script of these lines.
std::string lines(const std::vector<std::string>& commands) {
    std::string text;
    for (const std::string& command : commands)
        text += command + "\n";
    return text;
}

// at throws when a key is missing or the value is no object, and the test framework reports that
// as a failure.
std::string gameState(const nlohmann::json& dump) {
    return dump.at("state").at("Kivaro").at("GAME_STATE").get<std::string>();
}

// The welcome screen's title has played by frame 100 and its buttons take taps.
TEST(HeadlessRun, ScriptTapsByNameAndWritesDumpAndScreenshot) {
    TempFolder folder;
    std::string script = folder.write(
        "play.txt",
        lines({"# to the credits", "wait 100", "tap btnCredits", "wait 5 frames",
               "dump " + folder.file("dump.json"), "screenshot " + folder.file("screen.png")}));
    Outcome outcome = runHeadless(folder, {"--script", script});
    expectCleanEnd(outcome);
    EXPECT_EQ(outcome.code, 0) << outcome.errors;

    nlohmann::json dump = readJson(folder.file("dump.json"));
    ASSERT_TRUE(dump.is_object()) << readText(folder.file("dump.json"));
    // 100 for the first wait, 1 for the tap and 5 for the second wait, so a wait without a unit
    // counts frames. Writing the dump takes none.
    EXPECT_EQ(dump.at("frame"), 106);  // the tap takes one frame
    EXPECT_NEAR(dump.at("timeMs").get<double>(), 106 * 1000.0 / 30, 0.01);
    EXPECT_EQ(dump.at("stage").at("type"), "Stage");
    EXPECT_FALSE(dump.at("stage").at("children").empty());
    EXPECT_EQ(gameState(dump), "credits");
    ASSERT_TRUE(dump.at("log").is_array());
    // value gives an empty text for an entry without a kind, so such entries in the log are passed
    // over.
    EXPECT_TRUE(std::any_of(dump["log"].begin(), dump["log"].end(), [](const nlohmann::json& e) {
        return e.value("kind", "") == "sound";
    })) << "the welcome music is in the log";

    Picture screen = readPng(folder.file("screen.png"));
    EXPECT_EQ(screen.width, 480);
    EXPECT_EQ(screen.height, 800);
    // A blank picture has one colour and an unreadable one none, so this bound tells a drawn
    // screen from both.
    EXPECT_GT(colourCount(screen), 16u) << "the credits screen is drawn";
}

// Each bad line comes after a comment and a blank line, so it is line 4 of its script.
TEST(HeadlessRun, UnparsableLineStopsBeforeAnythingRuns) {
    // Each case breaks the form in its own way: a word for a number, an unknown unit, a negative
    // count, one coordinate without the other, too many or too few arguments, an unknown command.
    // The expected text only has to occur somewhere in the errors.
    const struct {
        std::string line;
        std::string expected;
    } cases[] = {
        {"wait five", "line 4: expected a whole number of frames or milliseconds after 'wait'"},
        {"wait 3 hours", "line 4: expected 'wait N', 'wait N frames' or 'wait N ms'"},
        {"wait -1", "line 4: expected a whole number"},
        {"tap 12", "line 4: expected 'tap X Y' with two numbers, or 'tap NAME'"},
        {"press 1 2 3", "line 4: expected 'press X Y'"},
        {"back twice", "line 4: expected nothing after 'back'"},
        {"screenshot", "line 4: expected 'screenshot FILE'"},
        {"jump 3 4", "line 4: expected a command (press, move"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        TempFolder folder;
        std::string script = folder.write("bad.txt", lines({"wait 1", "# then", "", c.line}));
        Outcome outcome =
            runHeadless(folder, {"--script", script, "--dump", folder.file("d.json")});
        expectCleanEnd(outcome);
        EXPECT_EQ(outcome.code, 2);
        EXPECT_NE(outcome.errors.find(c.expected), std::string::npos) << outcome.errors;
        EXPECT_FALSE(folder.holds("d.json")) << "the game was never started";
    }
}

TEST(HeadlessRun, MissingNameStopsTheRunAtItsLine) {
    // A slash goes down into the object named before it. btnPlay can be tapped by itself in
    // SeedMakesRunsRepeatable, so the second case shows that the search stays below btnSetting
    // once that is found, and the message says where it stopped.
    const struct {
        std::string path;
        std::string expected;
    } cases[] = {
        {"btnNowhere",
         "line 3: no object named 'btnNowhere' on the display list (searched under stage)"},
        {"btnSetting/btnPlay",
         "line 3: no object named 'btnPlay' on the display list (searched under stage/btnSetting)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        TempFolder folder;
        std::string script =
            folder.write("s.txt", lines({"wait 100", "dump " + folder.file("before.json"),
                                         "tap " + c.path, "dump " + folder.file("after.json")}));
        Outcome outcome = runHeadless(folder, {"--script", script});
        expectCleanEnd(outcome);
        EXPECT_EQ(outcome.code, 2);
        EXPECT_NE(outcome.errors.find(c.expected), std::string::npos) << outcome.errors;
        EXPECT_TRUE(folder.holds("before.json"));
        EXPECT_FALSE(folder.holds("after.json"));
    }
}

TEST(HeadlessRun, FileThatCannotBeWrittenStopsTheRunAtItsLine) {
    // There are two ways to fail: no-folder is never made, so the file cannot be opened, while
    // /dev/full opens and then refuses the data. The second is noticed only when the result of the
    // writing is checked as well as the opening.
    const struct {
        std::string command;
        std::string file;  // a relative one lies in the test's folder
        std::string expected;
    } cases[] = {
        {"dump", "no-folder/d.json", "line 2: could not write the dump"},
        {"screenshot", "no-folder/s.png", "line 2: could not write the picture"},
        // A full disk takes the file but none of what is written to it.
        {"dump", "/dev/full", "line 2: could not write the dump '/dev/full': No space left"},
        {"screenshot", "/dev/full", "line 2: could not write the picture '/dev/full': No space"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command + " " + c.file);
        TempFolder folder;
        const std::string file = c.file.front() == '/' ? c.file : folder.file(c.file);
        std::string script = folder.write("s.txt", lines({"wait 1", c.command + " " + file,
                                                          "dump " + folder.file("after.json")}));
        Outcome outcome = runHeadless(folder, {"--script", script});
        expectCleanEnd(outcome);
        EXPECT_EQ(outcome.code, 2);
        EXPECT_NE(outcome.errors.find(c.expected), std::string::npos) << outcome.errors;
        EXPECT_FALSE(folder.holds("after.json")) << "the run went on after the failed line";
    }
}

TEST(HeadlessRun, BadFlagsStopBeforeTheGameStarts) {
    const struct {
        std::vector<std::string> flags;
        std::string expected;
    } cases[] = {
        {{"--bogus"}, "unknown flag '--bogus'"},
        {{"--frames", "many"}, "the flag --frames cannot take 'many'"},
        {{"--frames", "-3"}, "the flag --frames cannot take '-3'"},
        {{"--frame-rate", "0"}, "the flag --frame-rate cannot take '0'"},
        {{"--frame-rate", "2000000000"}, "the flag --frame-rate cannot take '2000000000'"},
        {{"--seed"}, "the flag --seed needs a value (N)"},
        {{"--script", "no-such-script.txt"},
         "cannot read the script 'no-such-script.txt': no such file"},
        {{"--script", "/"}, "cannot read the script '/': it is a folder, not a file"},
        {{"--bench", "picnic"}, "there is no scene 'picnic' to bench"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags.front());
        TempFolder folder;
        std::vector<std::string> flags = c.flags;
        // --dump goes in front because the case with a bare --seed needs nothing behind it; a
        // --dump placed there could be read as its value.
        flags.insert(flags.begin(), {"--dump", folder.file("d.json")});
        Outcome outcome = runHeadless(folder, flags);
        expectCleanEnd(outcome);
        EXPECT_EQ(outcome.code, 2);
        EXPECT_NE(outcome.errors.find(c.expected), std::string::npos) << outcome.errors;
        EXPECT_FALSE(folder.holds("d.json"));
    }
}

TEST(HeadlessRun, BrokenAssetsEndTheRunWithAMessage) {
    // The real manifest serves only the last case: it is whole, but the pages it names are absent
    // from the folder, so the message has to name a page.
    const std::string compiled = KV_E2E_ASSETS_DIR;
    const struct {
        std::string what;
        std::string manifest;  // none when empty
        std::string expected;
    } cases[] = {
        {"an empty folder", "", "manifest.json: missing or cannot be read"},
        {"a manifest cut short", "{\"atlas\": {", "manifest.json"},
        {"a manifest without its fields", "{}", "manifest.json"},
        {"a manifest without its pictures", readText(compiled + "/manifest.json"),
         "atlas@1x-0.dxt5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        TempFolder assets;
        if (!c.manifest.empty()) assets.write("manifest.json", c.manifest);
        Outcome outcome =
            runHeadless(folder, {"--assets", assets.path().string(), "--frames", "5"});
        expectCleanEnd(outcome);
        // Only a non-zero code is asked for here, not the 2 that bad flags and scripts give.
        EXPECT_NE(outcome.code, 0);
        EXPECT_NE(outcome.errors.find(c.expected), std::string::npos) << outcome.errors;
    }
}

// A damaged file among the compiled art stops the game with a message that names it, whether the
// damage shows when the files are checked at start-up or only when a page is decoded on a worker
// thread while the first screen is made.
TEST(HeadlessRun, ADamagedAssetFileEndsTheRunWithAMessageNamingIt) {
    namespace fs = std::filesystem;
    // The desktop reads the pages in DXT5 blocks.
    auto eachPage = [](const fs::path& assets, void (*damage)(const std::string&)) {
        // Every page is changed, so the test does not depend on which one the game reads first. If
        // no name matched, nothing would be damaged and the check for a non-zero exit code would
        // fail.
        for (const auto& entry : fs::directory_iterator(assets))
            if (entry.path().filename().string().starts_with("atlas@1x-") &&
                entry.path().extension() == ".dxt5")
                damage(entry.path().string());
    };
    // Each damage function gets the root of a private copy of the assets. The two page cases
    // expect texts that start at the extension, so a message about any of the pages will do. Their
    // texts differ because one damage is to be caught by the checksum and the other only by the
    // decoding.
    const struct {
        std::string what;
        std::function<void(const fs::path&)> damage;
        std::string expected;
    } cases[] = {
        {"pages damaged in the middle",
         [&](const fs::path& a) { eachPage(a, testing_support::damageMiddle); },
         "dxt5: is damaged: its blocks fail their checksum"},
        {"pages whose pixels cannot be decoded",
         [&](const fs::path& a) { eachPage(a, testing_support::spoilBlocksKeepingChecksum); },
         "dxt5: cannot be read as DXT5 blocks"},
        {"hit masks cut short", [](const fs::path& a) { fs::resize_file(a / "hitmasks.bin", 10); },
         "hitmasks.bin: shorter than the manifest says"},
        {"a sound missing", [](const fs::path& a) { fs::remove(a / "sounds/ClickSound.ogg"); },
         "ClickSound.ogg: missing or cannot be read"},
        {"a sound damaged in the middle, its start and end whole",
         [](const fs::path& a) {
             testing_support::damageMiddle((a / "sounds/ClickSound.ogg").string());
         },
         "ClickSound.ogg: is damaged: page"},
        {"a sound cut short",
         [](const fs::path& a) {
             const fs::path sound = a / "sounds/ClickSound.ogg";
             fs::resize_file(sound, fs::file_size(sound) / 2);
         },
         "ClickSound.ogg: is cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        TempFolder assets;
        // The target folder already exists, so the contents are copied straight into it, the
        // sounds folder included. Working on a copy keeps the compiled assets whole for the other
        // cases and tests.
        fs::copy(KV_E2E_ASSETS_DIR, assets.path(), fs::copy_options::recursive);
        c.damage(assets.path());
        Outcome outcome =
            runHeadless(folder, {"--assets", assets.path().string(), "--frames", "30"});
        expectCleanEnd(outcome);
        EXPECT_NE(outcome.code, 0);
        EXPECT_NE(outcome.errors.find(c.expected), std::string::npos) << outcome.errors;
    }
}

// Back on the welcome screen closes the app: the run ends there, the lines after it never run,
// and the dump of the end shows the welcome screen's state.
TEST(HeadlessRun, BackOnTheWelcomeScreenEndsTheRun) {
    TempFolder folder;
    std::string script = folder.write(
        "back.txt", lines({"wait 10", "back", "wait 50", "dump " + folder.file("late.json")}));
    Outcome outcome = runHeadless(folder, {"--script", script, "--dump", folder.file("end.json")});
    expectCleanEnd(outcome);
    EXPECT_EQ(outcome.code, 0) << outcome.errors;
    nlohmann::json dump = readJson(folder.file("end.json"));
    ASSERT_TRUE(dump.is_object());
    // The run stops at the end of the first wait: back adds no frame, and the wait of 50 would
    // have brought the count to at least 60.
    EXPECT_EQ(dump.at("frame"), 10);
    EXPECT_EQ(gameState(dump), "menu");
    EXPECT_FALSE(folder.holds("late.json"));
}

// Play on the welcome screen starts one of the in-game tracks at random.
TEST(HeadlessRun, SeedMakesRunsRepeatable) {
    TempFolder folder;
    std::string script = folder.write("play.txt", lines({"wait 100", "tap btnPlay", "wait 30"}));
    // Returns the dump as raw text, so two runs are equal only when their dumps match character
    // for character.
    auto dumpWithSeed = [&](int seed, const std::string& name) {
        Outcome outcome = runHeadless(folder, {"--script", script, "--seed", std::to_string(seed),
                                               "--dump", folder.file(name)});
        expectCleanEnd(outcome);
        EXPECT_EQ(outcome.code, 0) << outcome.errors;
        return readText(folder.file(name));
    };
    std::string first = dumpWithSeed(7, "a.json");
    // Without this, two runs that both missed the button would still be equal and prove nothing.
    EXPECT_EQ(gameState(nlohmann::json::parse(first)), "selection");
    EXPECT_EQ(dumpWithSeed(7, "b.json"), first);

    // The seed is really used: across a handful of seeds the track changes.
    std::set<std::string> dumps{first};
    // All five runs write c.json, which works because each text is read before the next run
    // replaces it. The set holds up to six different dumps, and two are enough, since some seeds
    // may well pick the same track.
    for (int seed = 1; seed <= 5; ++seed)
        dumps.insert(dumpWithSeed(seed, "c.json"));
    EXPECT_GT(dumps.size(), 1u);
}

// The clock reads the time of the whole frames that ran, with nothing summed up on the way.
TEST(HeadlessRun, FramesWithoutAScriptRunThatManyFrames) {
    // The rate is 30 frames a second unless a flag changes it: 120 frames make 4000 ms, and 7
    // frames at a rate of 10 make 700. With 0 frames the dump is still written, at time 0.
    const struct {
        std::vector<std::string> flags;
        int frame;
        double timeMs;
    } cases[] = {
        {{"--frames", "120"}, 120, 4000},
        {{"--frames", "7"}, 7, 7 * 1000.0 / 30},
        {{"--frames", "0"}, 0, 0},
        {{"--frames", "7", "--frame-rate", "10"}, 7, 700},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.flags));
        TempFolder folder;
        std::vector<std::string> flags = c.flags;
        flags.insert(flags.end(), {"--dump", folder.file("d.json")});
        Outcome outcome = runHeadless(folder, flags);
        expectCleanEnd(outcome);
        EXPECT_EQ(outcome.code, 0) << outcome.errors;
        nlohmann::json dump = readJson(folder.file("d.json"));
        ASSERT_TRUE(dump.is_object());
        EXPECT_EQ(dump.at("frame"), c.frame);
        // The doubles are compared exactly. 7 * 1000.0 is exact and only the division by 30
        // rounds, while adding up 1000.0 / 30 seven times could round at several steps.
        EXPECT_EQ(dump.at("timeMs").get<double>(), c.timeMs)
            << std::setprecision(17) << dump.at("timeMs");
        EXPECT_EQ(gameState(dump), "menu");
    }
}

}  // namespace
}  // namespace e2e
