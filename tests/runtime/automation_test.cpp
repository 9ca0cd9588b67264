/*
 * Checks the automation layer from script text to its effect on a stage. parseScript turns text
 * into commands or a single error, and runScript carries the commands out through a Driver, here
 * fakes that hold a real stage but no window. The exit code and the error text together say how a
 * run ended. The event log is one instance shared by the whole process, so the tests that use it
 * clear it or take their state providers out again.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "runtime/automation/EventLog.h"
#include "runtime/automation/ObjectPath.h"
#include "runtime/automation/Script.h"
#include "runtime/automation/ScriptRunner.h"
#include "runtime/automation/TreeDump.h"
#include "runtime/display/Stage.h"
#include "support/TestTimeline.h"

using namespace rt::automation;
using testing_support::box;

TEST(Script, ParsesEveryCommand) {
    auto parsed = parseScript(
        "# a comment\n"
        "press 10 20\n"
        "move holder/btnPlay\n"
        "release 10.5 20\n"
        "tap btnPlay   # trailing comment\n"
        "\n"
        "back\ndeactivate\nactivate\nwait 3\nwait 4 frames\nwait 500 ms\n"
        "screenshot out.png\ndump state.json\nstep board\nexpect Kivaro.screen selection\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<Command>>(parsed));
    const auto& commands = std::get<std::vector<Command>>(parsed);
    ASSERT_EQ(commands.size(), 14u);
    EXPECT_EQ(commands[0].target.y, 20);
    EXPECT_EQ(commands[1].target.path, "holder/btnPlay");
    EXPECT_EQ(commands[3].line, 5);
    EXPECT_EQ(commands[9].kind, CommandKind::WaitMs);
    EXPECT_EQ(commands[9].amount, 500);
    EXPECT_EQ(commands[11].file, "state.json");
    EXPECT_EQ(commands[12].name, "board");
    EXPECT_EQ(commands[13].name, "Kivaro.screen");
    EXPECT_EQ(commands[13].value, "selection");
}

TEST(Script, BadLinesNameTheLineAndWhatWasExpected) {
    struct Case {
        const char* text;
        int line;
        const char* expected;
    } cases[] = {
        {"press 10\n", 1, "expected 'press X Y'"},
        {"wait 1\nwait soon\n", 2, "whole number"},
        {"wait 3 hours\n", 1, "expected 'wait N'"},
        {"wait -3\n", 1, "whole number"},
        {"jump 3\n", 1, "expected a command"},
        {"back now\n", 1, "expected nothing after 'back'"},
        {"dump\n", 1, "expected 'dump FILE'"},
        {"tap 1 2 3\n", 1, "expected 'tap X Y'"},
        {"step\n", 1, "expected 'step NAME'"},
        {"step the board\n", 1, "expected 'step NAME'"},
        {"expect screen output\n", 1, "expected 'expect STATE.FIELD VALUE'"},
        {"expect Kivaro.screen\n", 1, "expected 'expect STATE.FIELD VALUE'"},
        {"press nan 3\n", 1, "expected 'press X Y'"},
        {"tap 5 inf\n", 1, "expected 'tap X Y'"},
        {"wait 1080001\n", 1, "a wait lasts at most 1080000 frames or 36000000 ms"},
        {"wait 36000001 ms\n", 1, "a wait lasts at most"},
        {"wait 99999999999 frames\n", 1, "whole number"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFwait 1\n", 1, "expected a command"},  // one mark only
        {"press 1 2 finger 10\n", 1, "expected a finger from 0 to 9"},
        {"move btnPlay finger\n", 1, "expected 'move X Y'"},
        {"press 0x10 3\n", 1, "expected 'press X Y'"},
        {"move 4 12px\n", 1, "expected 'move X Y'"},
    };
    // `expected` is only a part of the message, so the wording around it may change, but the "line
    // N: " prefix has to be there.
    for (const auto& c : cases) {
        auto parsed = parseScript(c.text);
        ASSERT_TRUE(std::holds_alternative<ParseError>(parsed)) << c.text;
        const auto& error = std::get<ParseError>(parsed);
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_NE(error.message.find("line " + std::to_string(c.line) + ": "), std::string::npos);
        EXPECT_NE(error.message.find(c.expected), std::string::npos) << error.message;
    }
}

// These are the largest amounts accepted, the other side of the limits in the test above. The mark
// in front must neither become part of the first word nor shift the line.
TEST(Script, TakesTheLongestWaitsAndSkipsAByteOrderMark) {
    auto parsed = parseScript("\xEF\xBB\xBFwait 1080000\nwait 36000000 ms\n");
    // The streamed message is evaluated only when the assertion fails. On success the variant
    // holds no ParseError, and std::get would throw.
    ASSERT_TRUE(std::holds_alternative<std::vector<Command>>(parsed))
        << std::get<ParseError>(parsed).message;
    const auto& commands = std::get<std::vector<Command>>(parsed);
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].kind, CommandKind::WaitFrames);
    EXPECT_EQ(commands[0].amount, 1080000);
    EXPECT_EQ(commands[1].amount, 36000000);
}

namespace {

// Runs scripts against a real stage without a window. It counts frames and back keys for the tests
// to read, and the calls with empty bodies are of no interest to them.
struct FakeDriver : Driver {
    rt::Stage theStage;
    int frames = 0;
    int backs = 0;
    rt::Stage& stage() override { return theStage; }
    // The stage really ticks, so frame listeners and clips advance as they would in a running app.
    void stepFrames(int n) override {
        for (int i = 0; i < n; ++i)
            theStage.tickFrame();
        frames += n;
    }
    int frameRate() const override { return 30; }
    void backKey() override { ++backs; }
    void activate() override {}
    void deactivate() override {}
    // Fails each time with a fixed text, which lets a test follow the driver's error into the
    // runner's output.
    bool screenshot(const std::string&, std::string& error) override {
        error = "no screen";
        return false;
    }
    bool dump(const std::string&, std::string&) override { return true; }
    bool exitRequested() const override { return false; }
};

}  // namespace

// The path leads through the holder to the button, and the click has to come out of the stage's
// pointer handling, because the script never dispatches one itself. The three commands also show
// that frames and back keys reach the driver.
TEST(ScriptRunner, TapsNamedObjectsThroughRealInput) {
    FakeDriver driver;
    auto holder = box("holder", 0, 0, 480, 800);
    auto button = box("btnPlay", 200, 300, 80, 40);
    holder->addChild(button);
    driver.theStage.addChild(holder);
    int clicks = 0;
    button->addEventListener(rt::EventType::Click, [&](rt::Event&) { ++clicks; });
    auto commands =
        std::get<std::vector<Command>>(parseScript("tap holder/btnPlay\nwait 100 ms\nback\n"));
    std::ostringstream errors;
    EXPECT_EQ(runScript(driver, commands, errors), 0) << errors.str();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(driver.frames, 1 + 3);  // the tap's frame, then 100 ms at 30 per second
    EXPECT_EQ(driver.backs, 1);
}

// Counts the frames it is asked for without running them, at any frame rate.
struct CountingDriver : FakeDriver {
    int rate = 30;
    // Leaves the stage alone: the longest wait below asks for 36000000 frames, far too many to
    // tick in a test.
    void stepFrames(int n) override { frames += n; }
    int frameRate() const override { return rate; }
};

// The frame count is ms * rate / 1000 rounded up, so a wait is never shorter than asked. 1001 ms
// at 30 per second is 30.03 frames and becomes 31, and 1 ms still takes a whole frame. At the top,
// 36000000 * 1000 does not fit into 32 bits, so the product needs a wider type.
TEST(ScriptRunner, WaitsInMillisecondsCoverThemWithWholeFramesAtEveryRate) {
    const struct {
        int ms;
        int rate;
        int frames;
    } cases[] = {
        {100, 30, 3},
        {1, 30, 1},
        {0, 30, 0},
        {1000, 30, 30},
        {1001, 30, 31},
        {36000000, 1000, 36000000},  // the longest wait at the highest rate
        {36000000, 30, 1080000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ms) + " ms at " + std::to_string(c.rate));
        CountingDriver driver;
        driver.rate = c.rate;
        auto commands =
            std::get<std::vector<Command>>(parseScript("wait " + std::to_string(c.ms) + " ms\n"));
        std::ostringstream errors;
        EXPECT_EQ(runScript(driver, commands, errors), 0) << errors.str();
        EXPECT_EQ(driver.frames, c.frames);
    }
}

// A second finger is ignored while the first is down, and drives the game once it has lifted
// and the second comes down again.
TEST(ScriptRunner, FingersAreTheirOwnPointers) {
    FakeDriver driver;
    auto button = box("btnPlay", 200, 300, 80, 40);
    driver.theStage.addChild(button);
    int clicks = 0;
    button->addEventListener(rt::EventType::Click, [&](rt::Event&) { ++clicks; });
    // The point 10 10 lies outside the button, so the unnamed finger holds the pointer without
    // pressing anything. Finger 2 presses and releases on the button meanwhile and must cause no
    // click.
    auto parsed = parseScript(
        "press 10 10\npress btnPlay finger 2\nrelease btnPlay finger 2\nrelease 10 10\n"
        "tap btnPlay finger 3\n");
    ASSERT_TRUE(std::holds_alternative<std::vector<Command>>(parsed));
    const auto& commands = std::get<std::vector<Command>>(parsed);
    EXPECT_EQ(commands[1].target.finger, 2);
    EXPECT_EQ(commands[1].target.path, "btnPlay");
    std::ostringstream errors;
    EXPECT_EQ(runScript(driver, commands, errors), 0) << errors.str();
    EXPECT_EQ(clicks, 1) << "only the tap of finger 3, once the first finger was up";
}

// A missing object and a failed screenshot both end the run with 2. The message gives the script
// line and how far the path could be followed: `holder` was found, so the search is reported under
// stage/holder.
TEST(ScriptRunner, UnknownNamesAndFailedPicturesStopWithCodeTwo) {
    FakeDriver driver;
    driver.theStage.addChild(box("holder", 0, 0, 10, 10));
    std::ostringstream errors;
    auto commands = std::get<std::vector<Command>>(parseScript("wait 1\ntap holder/painter\n"));
    EXPECT_EQ(runScript(driver, commands, errors), 2);
    EXPECT_EQ(errors.str(),
              "line 2: no object named 'painter' on the display list (searched under "
              "stage/holder)\n");
    // Empties the stream, otherwise the second comparison would also see the first message.
    errors.str("");
    commands = std::get<std::vector<Command>>(parseScript("screenshot a.png\n"));
    // The text after the line number is the driver's own, from FakeDriver::screenshot.
    EXPECT_EQ(runScript(driver, commands, errors), 2);
    EXPECT_EQ(errors.str(), "line 1: no screen\n");
}

// An expectation that does not hold, or names a field nobody registered, ends with 1, while a
// missing object ends with 2 as it does without steps. Once a script has steps, the message opens
// with the latest one begun: in the second case that is `level`, not `welcome`.
TEST(ScriptRunner, StepsNameWhereAPlayStoppedAndExpectationsReadTheRegisteredFields) {
    FakeDriver driver;
    driver.theStage.addChild(box("btnPlay", 0, 0, 10, 10));
    auto& log = EventLog::instance();
    // `level` is a number here and the script compares it with the text 1, so values have to be
    // matched in their written form.
    log.registerState("Game", [] { return nlohmann::json{{"screen", "board"}, {"level", 1}}; });
    const struct {
        const char* script;
        int code;
        const char* errors;
    } cases[] = {
        {"step welcome\ntap btnPlay\nstep board\nexpect Game.screen board\nexpect Game.level 1\n",
         0, ""},
        {"step welcome\ntap btnPlay\nstep level\nexpect Game.screen level\n", 1,
         "step 'level' not reached: line 4: Game.screen is board, not level\n"},
        {"step level\nexpect Game.stars 3\n", 1,
         "step 'level' not reached: line 2: the app registers no field Game.stars\n"},
        {"step pad\ntap btnNext\n", 2,
         "step 'pad' not reached: line 2: no object named 'btnNext' on the display list "
         "(searched under stage)\n"},
    };
    for (const auto& c : cases) {
        std::ostringstream errors;
        auto commands = std::get<std::vector<Command>>(parseScript(c.script));
        EXPECT_EQ(runScript(driver, commands, errors), c.code) << c.script;
        EXPECT_EQ(errors.str(), c.errors) << c.script;
    }
    // The log outlives this test, and the provider would otherwise turn up in the state that later
    // tests read.
    log.removeState("Game");
}

// The clip stops on its second frame, so the dump must say frame 2, counted from 1, with that
// frame's label. The child f2 is the one the test timeline builds for that frame, which shows that
// the dump goes down into children made by a timeline.
TEST(TreeDump, NamesClassesFramesAndFilters) {
    rt::Stage stage;
    auto clip = std::make_shared<rt::MovieClip>(
        std::make_shared<testing_support::TestTimeline>(std::vector<std::string>{"fr_a", "blank"}));
    clip->name = "hairMC";
    clip->className = "Hair";
    clip->gotoAndStop("blank");
    clip->filters.push_back(rt::BlurFilter{3, 0});
    stage.addChild(clip);
    auto json = dumpTree(stage);
    EXPECT_EQ(json["type"], "Stage");
    const auto& node = json["children"][0];
    EXPECT_EQ(node["name"], "hairMC");
    EXPECT_EQ(node["class"], "Hair");
    EXPECT_EQ(node["frame"], 2);
    EXPECT_EQ(node["label"], "blank");
    EXPECT_EQ(node["filters"][0]["type"], "blur");
    EXPECT_EQ(node["children"][0]["name"], "f2");
}

TEST(EventLog, RecordsWithTheFrameAndAsksProvidersAtEachDump) {
    auto& log = EventLog::instance();
    // Entries left by an earlier test would move the new one away from index 0.
    log.clear();
    log.setFrame(7);
    log.record("sound", {{"id", 3}, {"volume", 0.6}});
    EXPECT_EQ(log.entries()[0]["kind"], "sound");
    EXPECT_EQ(log.entries()[0]["frame"], 7);
    int level = 1;
    log.registerState("Game", [&] { return nlohmann::json{{"level", level}}; });
    // Changed after the registration: reading 3 proves that the provider is called when the state
    // is asked for, not when it is registered.
    level = 3;
    EXPECT_EQ(log.state()["Game"]["level"], 3);
    // The provider refers to the local `level`, so it has to go before this test returns.
    log.removeState("Game");
    EXPECT_TRUE(log.state().empty());
    log.clear();
}
