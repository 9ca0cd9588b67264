#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "game/screens/KVSelectionScreen.h"
#include "game/widgets/StripScroller.h"
#include "runtime/automation/ObjectPath.h"
#include "runtime/color/AdjustColor.h"
#include "runtime/core/Random.h"
#include "runtime/display/Shape.h"

using kv::Kivaro;
using kv::KVSelectionScreen;

namespace {

const std::vector<std::string> kAllBoards{
    "police",  "farmer",   "doctor",    "chef",    "lawer",   "mechanic",   "pilot",
    "dentist", "musician", "astronaut", "painter", "teacher", "fireFighter"};

// Whether `first` was played and `second` right after it.
bool playedInOrder(const std::vector<std::string>& sounds, const std::string& first,
                   const std::string& second) {
    for (std::size_t i = 0; i + 1 < sounds.size(); ++i)
        if (sounds[i] == first && sounds[i + 1] == second) return true;
    return false;
}

bool played(const std::vector<std::string>& sounds, const std::string& sound) {
    return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
}

// Across the window beside the boards: a release there lands on the board's background and
// picks nothing.
constexpr float kBesideTheBoards = 460;

std::string at(float x, float y) {
    std::ostringstream out;
    out << x << ' ' << y;
    return out.str();
}

}  // namespace

class SelectionBoardTest : public GameTest {
  protected:
    // Opens the board as Play does: as the first board of the run (it slides into place) or as
    // any later one.
    void openBoard(bool firstOfTheRun) {
        frames(1);
        Kivaro::SHOW_AUTOPAN = firstOfTheRun;
        shell().createSelectionScreen();
        ASSERT_NE(holder(), nullptr);
    }
    rt::DisplayObject* holder() { return find("mainMC"); }
    float scrollRange() { return std::max(0.0f, holder()->height() - 800); }
    rt::Point centreOf(const std::string& name) { return rt::automation::tapPoint(*find(name)); }
    // Scrolls the strip (as far as its ends allow) so that the board sits in the middle of the
    // window, where a finger can reach it.
    void bringIntoView(const std::string& board) {
        float y = holder()->y + 450 - centreOf(board).y;
        holder()->y = std::clamp(y, -scrollRange(), 0.0f);
    }
    // A finger that drags from one stage point to another in `steps` moves, a frame apart.
    void drag(rt::Point from, rt::Point to, int steps) {
        std::string script = "press " + at(from.x, from.y) + "\n";
        for (int i = 1; i <= steps; ++i) {
            float t = float(i) / float(steps);
            script += "wait 1\nmove " +
                      at(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t) + "\n";
        }
        run(script);
    }
};

TEST_F(SelectionBoardTest, FirstBoardOfTheRunSlidesIntoPlaceOverTwoSecondsAndOnlyThenTakesPicks) {
    openBoard(true);
    EXPECT_FALSE(Kivaro::SHOW_AUTOPAN);
    EXPECT_FLOAT_EQ(holder()->x, 17);
    EXPECT_FLOAT_EQ(holder()->y, -500);

    // Halfway through, a press and a release on a board neither drag nor pick.
    seconds(1);
    float midway = holder()->y;
    EXPECT_GT(midway, -500);
    EXPECT_LT(midway, 0);
    rt::Point farmer = centreOf("farmer");
    run("press farmer\nwait 1\nmove " + at(farmer.x, farmer.y - 200) + "\nrelease " +
        at(farmer.x, farmer.y - 200) + "\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");
    EXPECT_GT(holder()->y, midway) << "the slide goes on under the finger";

    seconds(1);
    EXPECT_FLOAT_EQ(holder()->y, 0);

    // Now in place, the board is ready: a drag moves the strip.
    drag({240, 600}, {240, 500}, 2);
    EXPECT_FLOAT_EQ(holder()->y, -100);
}

TEST_F(SelectionBoardTest, LaterBoardsOfTheRunOpenInPlaceAndReady) {
    openBoard(true);
    seconds(2);
    run("tap btnHome\n");
    ASSERT_EQ(Kivaro::GAME_STATE, "menu");

    shell().createSelectionScreen();
    EXPECT_FLOAT_EQ(holder()->y, 0);
    run("tap farmer\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "game");
    EXPECT_EQ(Kivaro::CURRENT_LEVEL, 2);
}

TEST_F(SelectionBoardTest, OnlyThePoliceBoardShowsItsColours) {
    openBoard(false);
    const rt::ColorMatrix greyscale = rt::adjustColor(0, 0, -100, 0);
    for (const std::string& name : kAllBoards) {
        SCOPED_TRACE(name);
        rt::DisplayObject* board = find("mainMC/" + name);
        ASSERT_NE(board, nullptr);
        if (name == "police") {
            EXPECT_TRUE(board->filters.empty());
            continue;
        }
        ASSERT_EQ(board->filters.size(), 1u);
        const auto* filter = std::get_if<rt::ColorMatrixFilter>(&board->filters[0]);
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->matrix, greyscale);
    }
}

TEST_F(SelectionBoardTest, AReleaseOverABoardStartsItsLevelWithItsOwnSound) {
    struct Case {
        const char* board;
        int level;
        const char* sound;
    };
    const Case cases[] = {
        {"police", 1, "PoliceSound1"},        {"farmer", 2, "FarmerSound1"},
        {"painter", 3, "ArtistSound1"},       {"chef", 4, "ChefSound1"},
        {"teacher", 5, "TeacherSound1"},      {"fireFighter", 6, "FireFighterSound1"},
        {"pilot", 7, "PilotSound1"},          {"musician", 8, "RockstarSound1"},
        {"mechanic", 9, "MechanicSound1"},    {"lawer", 10, "LawyerSound1"},
        {"doctor", 11, "DoctorSound1"},       {"dentist", 12, "DentistSound1"},
        {"astronaut", 13, "AstronautSound1"},
    };
    openBoard(false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        bringIntoView(c.board);
        clearLog();
        run(std::string("tap ") + c.board + "\n");
        EXPECT_EQ(Kivaro::CURRENT_LEVEL, c.level);
        EXPECT_EQ(Kivaro::GAME_STATE, "game");
        EXPECT_EQ(shell().selectionScreen(), nullptr);
        // The police sound comes with the level's start, before the click; every other
        // profession's sound right after the click.
        auto sounds = soundsPlayed();
        if (c.level == 1)
            EXPECT_TRUE(playedInOrder(sounds, c.sound, "ClickSound"));
        else
            EXPECT_TRUE(playedInOrder(sounds, "ClickSound", c.sound));
        seconds(2);  // the reveal
        shell().createSelectionScreen();
    }
}

TEST_F(SelectionBoardTest, AReleaseOverAnythingButAVisibleBoardPicksNothing) {
    openBoard(false);
    // The police board half hidden behind the header, above the window.
    holder()->y = -150;
    rt::Rect police = find("police")->getBounds(nullptr);
    rt::Rect farmer = find("farmer")->getBounds(nullptr);
    ASSERT_LT(police.y, 112);
    struct Case {
        const char* where;
        rt::Point at;
    };
    for (const Case c :
         {Case{"the gap between two boards", {240, (police.y + police.height + farmer.y) / 2}},
          Case{"beside the boards", {kBesideTheBoards, 400}},
          Case{"the header, over the hidden part of a board", {240, 80}}}) {
        SCOPED_TRACE(c.where);
        run("tap " + at(c.at.x, c.at.y) + "\n");
        EXPECT_EQ(Kivaro::GAME_STATE, "selection");
    }
}

TEST_F(SelectionBoardTest, ThePoliceBoardAfterAFinishedLookOpensTheCelebration) {
    Kivaro::POLICE_PLAYED = true;
    openBoard(false);
    clearLog();
    run("tap police\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "output");
    EXPECT_EQ(Kivaro::CURRENT_LEVEL, 1);
    auto sounds = soundsPlayed();
    EXPECT_TRUE(played(sounds, "ClickSound"));
    EXPECT_FALSE(played(sounds, "PoliceSound1"));
}

TEST_F(SelectionBoardTest, AFingerRestingTenFramesPulsesTheBoardOnceInColourAboveItsNeighbours) {
    openBoard(false);
    auto* strip = find("mainMC")->asContainer()->getChildAt(0)->asContainer();
    rt::DisplayObject* farmer = find("farmer");
    const int depth = strip->getChildIndex(farmer);

    run("press farmer\nwait 9\n");
    EXPECT_FLOAT_EQ(farmer->scaleX, 1) << "nine frames are not yet a long press";
    frames(1);
    EXPECT_TRUE(farmer->filters.empty()) << "in colour while it pulses";
    EXPECT_EQ(strip->getChildIndex(farmer), strip->numChildren() - 1);
    // The growth takes 0.5 s, 15 frames, counting the one it started on.
    frames(14);
    EXPECT_FLOAT_EQ(farmer->scaleX, 1.25f);
    EXPECT_FLOAT_EQ(farmer->scaleY, 1.25f);

    // Let go without moving: nothing is picked. A press on another board while this one pulses
    // starts no pulse of its own.
    run("release farmer\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");
    run("press doctor\nwait 12\n");
    EXPECT_FLOAT_EQ(find("doctor")->scaleX, 1);

    seconds(0.6);
    EXPECT_FLOAT_EQ(farmer->scaleX, 1);
    EXPECT_FLOAT_EQ(farmer->scaleY, 1);
    EXPECT_EQ(strip->getChildIndex(farmer), depth);
    EXPECT_EQ(farmer->filters.size(), 1u) << "grey again";
}

TEST_F(SelectionBoardTest, AReleaseRightAfterAPulsePicksOnlyOnceTheFingerHasMoved) {
    struct Case {
        const char* name;
        bool moveFirst;
        const char* state;
    };
    for (const Case c : {Case{"still", false, "selection"}, Case{"moved", true, "game"}}) {
        SCOPED_TRACE(c.name);
        openBoard(false);
        rt::Point farmer = centreOf("farmer");
        run("press farmer\nwait 10\n");
        if (c.moveFirst) run("move " + at(farmer.x, farmer.y + 2) + "\n");
        run("release " + at(farmer.x, farmer.y + 2) + "\n");
        EXPECT_EQ(Kivaro::GAME_STATE, c.state);
        seconds(2);
    }
}

TEST_F(SelectionBoardTest, TheStripFollowsTheFingerAndAThrowGlidesOnAndStopsAtTheEnd) {
    openBoard(false);
    drag({240, 600}, {240, 450}, 3);
    EXPECT_FLOAT_EQ(holder()->y, -150);

    // A quick flick upwards keeps the strip gliding the same way, slowing down.
    drag({240, 450}, {kBesideTheBoards, 250}, 2);
    run("release " + at(kBesideTheBoards, 250) + "\n");
    seconds(0.2);
    float gliding = holder()->y;
    EXPECT_LT(gliding, -350);
    seconds(11);
    EXPECT_LT(holder()->y, gliding);
    EXPECT_GE(holder()->y, -scrollRange());

    // Flicks hard enough to pass the end stop exactly on it.
    for (int flick = 0; flick < 4; ++flick) {
        drag({240, 700}, {kBesideTheBoards, 150}, 2);
        run("release " + at(kBesideTheBoards, 150) + "\n");
        seconds(11);
    }
    EXPECT_FLOAT_EQ(holder()->y, -scrollRange());
    EXPECT_EQ(Kivaro::GAME_STATE, "selection");
}

TEST_F(SelectionBoardTest, PulledPastAnEndTheStripStretchesHalfAsFarAndSettlesBackOnTheEnd) {
    struct Case {
        const char* end;
        float pull;  // finger travel past the end
    };
    for (const Case c : {Case{"top", 200}, Case{"bottom", -200}}) {
        SCOPED_TRACE(c.end);
        openBoard(false);
        const float end = c.pull > 0 ? 0 : -scrollRange();
        holder()->y = end;
        drag({240, 450}, {kBesideTheBoards, 450 + c.pull}, 4);
        EXPECT_FLOAT_EQ(holder()->y, end + c.pull / 2);
        run("wait 5\nrelease " + at(kBesideTheBoards, 450 + c.pull) + "\n");
        seconds(11);
        EXPECT_FLOAT_EQ(holder()->y, end);
        run("tap btnHome\n");
    }
}

// A board that pulses makes the strip longer for a moment; a throw let go meanwhile still
// comes to rest on the end of the strip at rest.
TEST_F(SelectionBoardTest, AStripThrownWhileABoardPulsesSettlesOnItsEndAtRest) {
    openBoard(false);
    const float end = -scrollRange();
    holder()->y = end;
    // The lowest board, which stretches the strip when it grows.
    auto* strip = holder()->asContainer()->getChildAt(0)->asContainer();
    std::string lowest;
    float lowestY = 0;
    for (const auto& board : strip->children()) {
        if (board->name.empty() || !find(board->name)) continue;
        const float y = centreOf(board->name).y;
        if (y > lowestY && y < 780) lowestY = y, lowest = board->name;
    }
    ASSERT_FALSE(lowest.empty());
    const rt::Point start = centreOf(lowest);
    run("press " + lowest + "\nwait 10\nwait 8\n");
    ASSERT_GT(holder()->height() + end, 800.5f) << "the pulse lengthens the strip";
    run("move " + at(start.x, start.y - 60) + "\nwait 1\nmove " +
        at(kBesideTheBoards, start.y - 160) + "\nrelease " + at(kBesideTheBoards, start.y - 160) +
        "\n");
    seconds(11);
    EXPECT_FLOAT_EQ(holder()->y, end);
}

TEST_F(SelectionBoardTest, AReleaseAtTheEndOfADragPicksTheBoardUnderTheFinger) {
    openBoard(false);
    // From the police board, down past the top: the strip follows at half the finger's travel,
    // so the finger ends on the farmer board.
    rt::Point police = centreOf("police");
    rt::Point end{police.x, police.y + 358};
    drag(police, end, 3);
    ASSERT_TRUE(find("farmer")->hitTestPoint(end));
    run("release " + at(end.x, end.y) + "\n");
    EXPECT_EQ(Kivaro::CURRENT_LEVEL, 2);
    EXPECT_EQ(Kivaro::GAME_STATE, "game");
}

TEST_F(SelectionBoardTest, HomeLeadsBackToTheWelcomeScreenAlsoDuringTheSlide) {
    for (bool sliding : {true, false}) {
        SCOPED_TRACE(sliding ? "sliding" : "in place");
        openBoard(sliding);
        clearLog();
        run("tap btnHome\n");
        EXPECT_EQ(Kivaro::GAME_STATE, "menu");
        EXPECT_EQ(shell().selectionScreen(), nullptr);
        EXPECT_TRUE(played(soundsPlayed(), "ClickSound"));
    }
}

TEST_F(SelectionBoardTest, ALongPressPulsesABoardEvenDuringTheSlide) {
    openBoard(true);
    run("press doctor\nwait 10\nwait 15 frames\n");
    EXPECT_GT(find("doctor")->scaleX, 1.1);
}

// Fingers that press, move and lift anywhere, in any order and at any time, from the first
// slide on. A pick leads into a level and the board is opened again; since starting a level
// is slow to draw headless, most releases land beside the boards and only a few picks are
// followed.
TEST_F(SelectionBoardTest, InputInAnyOrderAtAnyTimeNeverBreaksTheBoard) {
    openBoard(true);
    rt::Random random(11);
    auto coordinate = [&](double from, double to) { return float(random.getRandom(from, to)); };
    auto anywhere = [&] { return at(coordinate(-40, 520), coordinate(-40, 840)); };
    auto mostlyBesideTheBoards = [&] {
        if (random.next() < 0.2) return anywhere();
        return at(coordinate(kBesideTheBoards - 5, 520), coordinate(-40, 840));
    };
    int picks = 0;
    for (int step = 0; step < 400 && picks < 4; ++step) {
        std::string script;
        switch (random.randomRange(0, 4)) {
            case 0:
                script = "press " + anywhere();
                break;
            case 1:
                script = "release " + mostlyBesideTheBoards();
                break;
            default:
                script = "move " + anywhere();
                break;
        }
        script += "\nwait " + std::to_string(random.randomRange(0, 3)) + "\n";
        run(script);
        if (Kivaro::GAME_STATE != "selection") {
            ++picks;
            shell().createSelectionScreen();
        }
    }
    run("release " + at(kBesideTheBoards, 400) + "\n");
    seconds(11);
    ASSERT_EQ(Kivaro::GAME_STATE, "selection");
    EXPECT_LE(holder()->y, 0);
    EXPECT_GE(holder()->y, -scrollRange());
}

// A strip holder of the given size on top of the stage, taken by a scroller of its own.
struct ScrolledPanel {
    std::shared_ptr<rt::Sprite> holder = std::make_shared<rt::Sprite>();
    std::shared_ptr<kv::StripScroller> scroller;

    ScrolledPanel(rt::Stage& stage, kv::ScrollAxis axis, float width, float height) {
        auto strip = std::make_shared<rt::Shape>();
        strip->graphics.beginFill(0x3366cc);
        strip->graphics.drawRect(0, 0, width, height);
        strip->graphics.endFill();
        holder->addChild(strip);
        stage.addChild(holder);
        scroller = std::make_shared<kv::StripScroller>(holder, axis, 0,
                                                       axis == kv::ScrollAxis::X ? 480 : 800);
        std::weak_ptr<kv::StripScroller> weak = scroller;
        holder->addEventListener(rt::EventType::MouseDown, scroller, [weak](rt::Event& e) {
            if (auto s = weak.lock()) s->press(e.stageX, e.stageY);
        });
    }
};

// The same scroller across, as the level's item panels use it: a panel 1,200 wide in a window
// 480 wide.
TEST_F(GameTest, TheStripScrollerDragsAndThrowsAcrossJustAsItDoesUpAndDown) {
    frames(1);
    ScrolledPanel panel(host->stage(), kv::ScrollAxis::X, 1200, 100);
    panel.holder->y = 650;

    run("press 300 700\nwait 1\nmove 250 700\nwait 1\nmove 200 700\n");
    EXPECT_FLOAT_EQ(panel.holder->x, -100);
    EXPECT_FLOAT_EQ(panel.holder->y, 650);
    run("wait 1\nmove 500 700\n");
    EXPECT_FLOAT_EQ(panel.holder->x, 100) << "half the pull past the left end";
    run("wait 5\nrelease 500 700\nwait 60\n");
    EXPECT_FLOAT_EQ(panel.holder->x, 0);

    run("press 400 700\nwait 1\nmove 250 700\nwait 1\nmove 100 700\nrelease 100 700\nwait 300\n");
    EXPECT_FLOAT_EQ(panel.holder->x, -720) << "a hard flick ends on the right end";
}

// A strip that fits its window has nowhere to scroll: pulled or flicked either way, it settles
// back at its start.
TEST_F(GameTest, AStripNoLongerThanItsWindowAlwaysSettlesAtItsStart) {
    frames(1);
    ScrolledPanel panel(host->stage(), kv::ScrollAxis::Y, 480, 800);
    for (const char* flick : {"press 240 600\nwait 1\nmove 240 400\nwait 1\nmove 240 200\n"
                              "release 240 200\nwait 300\n",
                              "press 240 200\nwait 1\nmove 240 400\nwait 1\nmove 240 600\n"
                              "release 240 600\nwait 300\n"}) {
        run(flick);
        EXPECT_FLOAT_EQ(panel.holder->y, 0);
    }
}
