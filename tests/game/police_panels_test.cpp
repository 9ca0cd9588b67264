// The police level's category and item panels: the entrance, the glide of the first panel of a
// run, drags, throws and the rubber band, all through real input.
#include "PoliceFixture.h"

#include "game/dressup/ItemPanels.h"
#include "game/widgets/StripScroller.h"

using kv::ItemPanels;
using kv::Kivaro;

namespace {

int sparklesOn(rt::DisplayObjectContainer& level) {
    int count = 0;
    for (const auto& child : level.children())
        count += child->className == "MoveEffect";
    return count;
}

}  // namespace

TEST_F(PoliceTest, TheFirstPanelOfARunGlidesInOnceAndNothingRespondsUntilItHasArrived) {
    openLevel(false);
    ASSERT_TRUE(Kivaro::SHOW_AUTOPAN2);
    // Once the reveal is over, sparkles follow a finger already during the entrance.
    ASSERT_TRUE(waitUntil([] { return !Kivaro::TRANSITION_IS_PLAYING; }));
    ASSERT_EQ(level()->panels()->categoryHolder(), nullptr);
    run("press 240 300\nwait 1\nmove 260 320\nmove 280 340\n");
    EXPECT_EQ(sparklesOn(*level()), 2);
    run("release 280 340\n");

    ASSERT_TRUE(waitUntil([&] { return level()->panels()->categoryHolder() != nullptr; }));
    auto holder = level()->panels()->categoryHolder();
    EXPECT_FLOAT_EQ(holder->x, ItemPanels::kFirstPanelX);
    EXPECT_FLOAT_EQ(holder->y, ItemPanels::kCreatedY);
    ASSERT_TRUE(waitUntil([&] { return !Kivaro::SHOW_AUTOPAN2; }));
    EXPECT_FLOAT_EQ(holder->y, ItemPanels::kCategoryRestY);
    EXPECT_FLOAT_EQ(holder->x, ItemPanels::kFirstPanelX) << "it glides only once it has risen";
    seconds(1);
    EXPECT_LT(holder->x, 0);
    run("tap btnRandom\nwait 1\ntap mc/opt1\n");
    EXPECT_EQ(state()["slots"]["topMC"]["label"], "blank") << "Random waits for the panel";
    EXPECT_EQ(state()["currentSelection"], nullptr) << "so do the options";
    run("press mc/opt2\nwait 1\nmove 100 740\n");
    EXPECT_FALSE(level()->gates.canPick);
    seconds(1.1);
    run("release 100 " + std::to_string(int(kAboveTheStrip)) + "\n");
    EXPECT_FLOAT_EQ(holder->x, 0) << "the glide cannot be taken hold of";
    EXPECT_TRUE(level()->gates.canPick);
    EXPECT_TRUE(level()->gates.canRemovePannel);

    // After a back, the new category panel comes in at its start.
    openCategory("fr_cap");
    run("tap btnBack\nwait 1\n");
    ASSERT_TRUE(waitUntil([&] { return level()->panels()->categoryHolder() != nullptr; }));
    EXPECT_FLOAT_EQ(level()->panels()->categoryHolder()->x, 0);

    // And so does the first panel of the next police level of the run.
    ASSERT_TRUE(waitUntil([&] { return level()->gates.canPick; }));
    run("back\nwait 2\ntap police\n");
    ASSERT_TRUE(waitUntil([&] { return level()->panels()->categoryHolder() != nullptr; }, 200));
    EXPECT_FLOAT_EQ(level()->panels()->categoryHolder()->x, 0);
    ASSERT_TRUE(waitUntil([&] { return level()->gates.canPick; }, 20));
}

TEST_F(PoliceTest, ACategoryDropsItsPanelAndRaisesItsItemsWhichTakeTapsOnlyOnceTheyArrive) {
    openLevel();
    run("tap mc/opt3\n");
    EXPECT_EQ(state()["currentSelection"], "fr_top");
    EXPECT_FALSE(level()->gates.canPick);
    EXPECT_TRUE(waitUntil([&] { return !level()->panels()->categoryHolder(); }, 17))
        << "dropped in half a second";
    auto items = level()->panels()->itemHolder();
    ASSERT_NE(items, nullptr);
    EXPECT_EQ(items->getChildAt(0)->className, "Top_Police");
    run("tap mc2/top1\n");
    EXPECT_EQ(state()["slots"]["topMC"]["label"], "blank") << "still rising";
    EXPECT_TRUE(waitUntil([&] { return level()->gates.canPick; }, 17));
    EXPECT_FLOAT_EQ(items->y, ItemPanels::kItemRestY);
    EXPECT_FLOAT_EQ(find("subContainer")->y, ItemPanels::kBackdropRestY);
    EXPECT_FLOAT_EQ(level()->panels()->backButton()->x, ItemPanels::kBackButtonRestX);
    run("tap mc2/top1\n");
    EXPECT_EQ(state()["slots"]["topMC"]["label"], "fr_top1");
}

TEST_F(PoliceTest, AStripPulledPastItsStartStretchesHalfAsFarAndSettlesBack) {
    openLevel();
    openCategory("fr_top");
    auto items = level()->panels()->itemHolder();
    const float tile = nearestTile("mc2", 240);
    run("press " + at(tile, 750) + "\nwait 1\nmove " + at(tile + 50, 750) + "\nwait 1\nmove " +
        at(tile + 100, 750) + "\n");
    EXPECT_FLOAT_EQ(items->x, 50);
    run("wait 3\nmove " + at(tile + 100, kAboveTheStrip) + "\nwait 3\nrelease " +
        at(tile + 100, kAboveTheStrip) + "\n");
    seconds(1);
    EXPECT_NEAR(items->x, 0, 1e-4);
}

TEST_F(PoliceTest, AThrownStripGlidesOnTheSameWayAndComesToRestWithinItsEnds) {
    openLevel();
    openCategory("fr_shoes");
    auto items = level()->panels()->itemHolder();
    const float overlap = items->width() - 480;
    ASSERT_GT(overlap, 1000);
    run("press 400 750\nwait 1\nmove 340 750\nwait 1\nmove 280 750\nwait 1\nmove 220 " +
        std::to_string(int(kAboveTheStrip)) + "\nrelease 220 " +
        std::to_string(int(kAboveTheStrip)) + "\n");
    const float released = items->x;
    frames(5);
    const float gliding = items->x;
    EXPECT_LT(gliding, released) << "on to the left";
    frames(5);
    EXPECT_LT(items->x, gliding);
    EXPECT_LT(gliding - items->x, released - gliding) << "slowing down";
    seconds(10);
    EXPECT_LE(items->x, 0);
    EXPECT_GE(items->x, -overlap);

    // Flicked hard towards the end, it stops on the end.
    for (int flick = 0; flick < 4; ++flick)
        run("press 400 750\nwait 1\nmove 250 750\nwait 1\nmove 100 750\nrelease 100 " +
            std::to_string(int(kAboveTheStrip)) + "\nwait 10\n");
    seconds(10);
    EXPECT_FLOAT_EQ(items->x, -overlap);
    // There the last shoes are seen whole, clear of the screen's right edge.
    rt::DisplayObject* last = find("mc2/shoes6_3");
    ASSERT_NE(last, nullptr);
    EXPECT_LT(last->getBounds(nullptr).right(), 480);
}

TEST_F(PoliceTest, ADragThatBeginsAndEndsOnAnItemPicksIt) {
    openLevel();
    openCategory("fr_top");
    bringIntoView("mc2/top4", "mc2");
    const float x = centreX("mc2/top4");
    clearLog();
    run("press mc2/top4\nwait 1\nmove " + at(x - 40, 750) + "\nwait 1\nmove " + at(x - 80, 750) +
        "\nwait 1\nrelease " + at(x - 80, 750) + "\n");
    EXPECT_EQ(state()["slots"]["topMC"]["label"], "fr_top4");
    EXPECT_EQ(voices(), 1);
}

// Any release over an option chooses it, also at the end of a drag that began elsewhere.
TEST_F(PoliceTest, AReleaseOverAnOptionChoosesItWhereverThePressBegan) {
    openLevel();
    const rt::Point option = rt::automation::tapPoint(*find("mc/opt2"));
    run("press 300 300\nwait 1\nmove " + at(option.x, option.y) + "\nrelease " +
        at(option.x, option.y) + "\n");
    EXPECT_EQ(state()["currentSelection"], "fr_cap");
}

// Effects and sparkles lie over the panel and the side buttons without ever taking the finger.
TEST_F(PoliceTest, APressWhereAnEffectOrASparkleShowsReachesWhatLiesUnderIt) {
    openLevel();
    pick("shoes1");
    auto effect = level()->feedback().effectMC();
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->x, 210);
    EXPECT_FLOAT_EQ(effect->y, 645);
    EXPECT_FLOAT_EQ(effect->scaleX, 0.7f);
    // The tile under the effect's lower edge, once the burst has grown over the strip.
    auto reachesTheStrip = [&] {
        const rt::Rect bounds = effect->getBounds(nullptr);
        return bounds.y + bounds.height > ItemPanels::kItemRestY + 12;
    };
    ASSERT_TRUE(waitUntil(reachesTheStrip, 20));
    const rt::Rect reach = effect->getBounds(nullptr);
    std::string under;
    for (const auto& tile :
         level()->panels()->itemHolder()->getChildAt(0)->asContainer()->children()) {
        const float centre = rt::automation::tapPoint(*tile).x;
        if (!tile->name.empty() && tile->name != "shoes1" && centre > reach.x + 20 &&
            centre < reach.x + reach.width - 20)
            under = tile->name;
    }
    ASSERT_FALSE(under.empty());
    const float pressY = reach.y + reach.height - 8;
    ASSERT_GT(pressY, ItemPanels::kItemRestY + 4);
    run("tap " + at(centreX("mc2/" + under), pressY) + "\n");
    EXPECT_EQ(level()->feedback().effectMC()->className.substr(0, 11), "ApplyEffect");
    EXPECT_EQ(state()["slots"]["shoesMC"]["label"], "fr_" + under.substr(0, 6));

    // Sparkles left over the random button by a finger that swept across it.
    run("press 200 300\nwait 1\nmove 120 200\nwait 1\nmove 41 137\nwait 1\nmove 45 140\n"
        "release 45 140\n");
    EXPECT_GT(sparklesOn(*level()), 0);
    run("tap btnRandom\n");
    EXPECT_NE(state()["slots"]["hairMC"]["label"], "default") << "the random outfit came";
}

// Sparkles come from moves above the panel, not from a drag that began on a side button.
TEST_F(PoliceTest, FingerSparklesTrailADragAboveThePanelOnly) {
    openLevel();
    run("press 240 300\nwait 1\nmove 250 310\nwait 1\nmove 260 320\n");
    EXPECT_EQ(sparklesOn(*level()), 2);
    run("wait 1\nmove 260 700\nwait 1\nmove 270 720\nrelease 270 720\n");
    EXPECT_EQ(sparklesOn(*level()), 2) << "none below y 680";
    seconds(0.6);
    EXPECT_EQ(sparklesOn(*level()), 0) << "faded and gone";
    run("press btnRandom\nwait 1\nmove 200 200\nwait 1\nmove 240 240\nrelease 240 240\n");
    EXPECT_EQ(sparklesOn(*level()), 0);
    run("move 300 300\nwait 1\nmove 310 310\n");
    EXPECT_EQ(sparklesOn(*level()), 0) << "a finger that is up makes none";
}
