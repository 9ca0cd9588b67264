// The police level played by the game's own program from a script, as a tester replays a game.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "e2e/Game.h"

namespace e2e {
namespace {

// A finger that drags the open strip from `from` to `to` across, then rests above the strip and
// lifts, so that the strip stays where it was left and nothing is picked.
std::string dragStrip(int from, int to) {
    std::ostringstream out;
    out << "press " << from << " 750\n";
    for (int x = from; x != to;) {
        x += std::clamp(to - x, -30, 30);
        out << "wait 1\nmove " << x << " 750\n";
    }
    for (int rest = 0; rest < 3; ++rest)
        out << "wait 2\nmove " << to << " 688\n";
    out << "wait 2\nrelease " << to << " 688\nwait 2\n";
    return out.str();
}

// Item tiles stand 106 apart and category options 120 apart: a drag of three tiles (or two
// options) from a tile leaves the next ones under the same places.
std::string itemsOn(int times) {
    std::string lines;
    for (int i = 0; i < times; ++i)
        lines += dragStrip(380, 62);
    return lines;
}

TEST(PoliceScript, TopBottomThenADressAndColouredShoes) {
    TempFolder folder;
    const std::string script =
        "wait 150\ntap btnPlay\nwait 75\ntap police\nwait 150\n"
        // Tops: top2 is the fifth tile.
        "tap mc/opt3\nwait 40\n" +
        itemsOn(1) + "tap mc2/top2\nwait 5\ntap btnBack\nwait 40\n" +
        // Bottoms: bottom4 is the thirteenth.
        "tap mc/opt4\nwait 40\n" + itemsOn(4) + "tap mc2/bottom4\nwait 5\ntap btnBack\nwait 40\n" +
        // Dresses, further along the categories.
        dragStrip(422, 182) + "tap mc/opt5\nwait 40\n" + itemsOn(2) +
        "tap mc2/dress3\nwait 5\ntap btnBack\nwait 40\n" +
        // Shoes in their first colour.
        dragStrip(422, 182) + "tap mc/opt6\nwait 40\n" + itemsOn(1) + "tap mc2/shoes2_1\nwait 5\n";
    const std::string file = folder.write("police.txt", script);
    Outcome outcome =
        runHeadless(folder, {"--script", file, "--seed", "5", "--dump", folder.file("dump.json")});
    expectCleanEnd(outcome);
    ASSERT_EQ(outcome.code, 0) << outcome.errors;

    const nlohmann::json dump = readJson(folder.file("dump.json"));
    ASSERT_FALSE(dump.is_discarded());
    const nlohmann::json& slots = dump["state"]["KVPoliceProffession"]["slots"];
    EXPECT_EQ(slots["dressMC"]["label"], "fr_dress3");
    EXPECT_EQ(slots["topMC"]["label"], "blank");
    EXPECT_EQ(slots["bottomMC"]["label"], "blank");
    EXPECT_EQ(slots["defaultTop"]["label"], "blank");
    EXPECT_EQ(slots["defaultBottom"]["label"], "blank");
    EXPECT_EQ(slots["shoesMC"]["label"], "fr_shoes2");
    EXPECT_EQ(slots["shoesMC"]["hue"], 180);
    EXPECT_EQ(dump["state"]["Kivaro"]["policeLook"]["shoesAdjColor_Police"], 180);

    // Each of the four picks changed the look: four baby voices, each with a sparkle sound.
    int voices = 0;
    for (const nlohmann::json& entry : dump["log"]) {
        if (entry.value("kind", "") != "sound") continue;
        const std::string asset = entry.value("asset", "");
        voices += asset.starts_with("Expression");
    }
    EXPECT_EQ(voices, 4);
}

}  // namespace
}  // namespace e2e
