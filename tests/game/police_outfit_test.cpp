// The outfit rules of the police level: picks made as a child makes them (the category, a scroll
// to the tile, a tap), read back from the dump and from the baby's clips.
#include "PoliceFixture.h"

#include "game/dressup/ColourVariant.h"
#include "runtime/color/AdjustColor.h"

using kv::Kivaro;
using nlohmann::json;

namespace {

// The key names a tile: shoes2 is a base item and shoes2_1 one of its colour variants, which shows
// the same frame, fr_shoes2, under a hue.
struct Pick {
    std::string key;
    bool feedback;  // the pick plays the feedback (a voice and an effect)
};

// One row of the table: the picks in order, then the state they must end in. The three maps check
// just the slots and fields they name, but lastAdjColor, colorChanged and background are compared
// in every row, so leaving them out claims null, false and null.
struct OutfitCase {
    const char* name;
    std::vector<Pick> picks;
    std::map<std::string, std::string> labels;  // slot clip -> label it shows
    std::map<std::string, json> hues;           // slot clip -> hue on its colour target
    std::map<std::string, json> look;           // the shell's hue fields
    json lastAdjColor = nullptr;
    bool colorChanged = false;
    json background = nullptr;
};

const std::map<std::string, std::string> kStart{{"hairMC", "default"},
                                                {"hairMC2", "blank"},
                                                {"capMC", "blank"},
                                                {"topMC", "blank"},
                                                {"bottomMC", "blank"},
                                                {"dressMC", "blank"},
                                                {"shoesMC", "blank"},
                                                {"lhsMC", "blank"},
                                                {"rhsMC", "blank"},
                                                {"groundMC", "blank"},
                                                {"defaultTop", "fr_defaultTop"},
                                                {"defaultBottom", "fr_defaultBottom"}};

// Copies the starting labels and overwrites the slots named, so a row also claims that the others
// did not move. After top2, topMC and defaultTop change while defaultBottom still has to show
// fr_defaultBottom.
std::map<std::string, std::string> startWith(std::map<std::string, std::string> changes) {
    auto labels = kStart;
    for (auto& [slot, label] : changes)
        labels[slot] = label;
    return labels;
}

// In these rows the suffixes _1, _2 and _3 go with the hues 180, 70 and -116, and a base pick of
// clothing leaves lastAdjColor at 100 with colorChanged false. Hands and backgrounds leave both at
// their defaults. Feedback depends on the colour state as well as the frame: shoes2 after shoes2_1
// plays although the frame stays, whereas top3_1 after top3 and shoes2_1 is silent, with 180
// already the latest hue, yet topMC must still end at 180.
const OutfitCase kCases[] = {
    {.name = "StartingOutfit", .picks = {}, .labels = kStart},
    {.name = "TopHidesThePlainTopOnly",
     .picks = {{"top2", true}},
     .labels = startWith({{"topMC", "fr_top2"}, {"defaultTop", "blank"}}),
     .lastAdjColor = 100},
    {.name = "DressHidesTopBottomAndBothPlainPieces",
     .picks = {{"top2", true}, {"bottom4", true}, {"dress3", true}},
     .labels = startWith({{"dressMC", "fr_dress3"},
                          {"topMC", "blank"},
                          {"bottomMC", "blank"},
                          {"defaultTop", "blank"},
                          {"defaultBottom", "blank"}}),
     .lastAdjColor = 100},
    {.name = "TopOverADressBringsThePlainBottomBack",
     .picks = {{"dress2", true}, {"top1", true}},
     .labels = startWith({{"topMC", "fr_top1"},
                          {"dressMC", "blank"},
                          {"defaultTop", "blank"},
                          {"defaultBottom", "fr_defaultBottom"}}),
     .lastAdjColor = 100},
    {.name = "TheSameBaseItemTwicePlaysOnce",
     .picks = {{"top3", true}, {"top3", false}},
     .labels = startWith({{"topMC", "fr_top3"}, {"defaultTop", "blank"}}),
     .lastAdjColor = 100},
    {.name = "BaseAfterItsVariantPlaysAlthoughTheFrameStays",
     .picks = {{"shoes2_1", true}, {"shoes2", true}},
     .labels = startWith({{"shoesMC", "fr_shoes2"}}),
     .hues = {{"shoesMC", nullptr}},
     .look = {{"shoesAdjColor_Police", nullptr}},
     .lastAdjColor = 100},
    {.name = "HandsNeverTouchTheColourState",
     .picks = {{"lhs4", true}, {"lhs4", false}},
     .labels = startWith({{"lhsMC", "fr_lhs4"}})},
    {.name = "PoliceBackgroundGivesWayToTheDefaultOnce",
     .picks = {{"bg2", false}, {"bgDefault", false}, {"bgDefault", false}},
     .labels = kStart},
    {.name = "PoliceBackgroundStays",
     .picks = {{"bg1", false}, {"bg2", false}},
     .labels = kStart,
     .background = "fr_bg2"},
    {.name = "VariantOfTheItemOnTurnsItsHue",
     .picks = {{"shoes2", true}, {"shoes2_1", true}},
     .labels = startWith({{"shoesMC", "fr_shoes2"}}),
     .hues = {{"shoesMC", 180}},
     .look = {{"shoesAdjColor_Police", 180}},
     .lastAdjColor = 180,
     .colorChanged = true},
    {.name = "TheSameVariantTwicePlaysOnce",
     .picks = {{"shoes2_1", true}, {"shoes2_1", false}},
     .hues = {{"shoesMC", 180}},
     .lastAdjColor = 180,
     .colorChanged = true},
    {.name = "TheLatestHueIsSharedByAllSlots",
     .picks = {{"top3", true}, {"shoes2_1", true}, {"top3_1", false}},
     .hues = {{"topMC", 180}, {"shoesMC", 180}},
     .look = {{"topAdjColor_Police", 180}, {"shoesAdjColor_Police", 180}},
     .lastAdjColor = 180,
     .colorChanged = true},
    {.name = "HairVariantTurnsBothLayers",
     .picks = {{"hair4_3", true}},
     .labels = startWith({{"hairMC", "fr_hair4"}, {"hairMC2", "fr_hair4"}}),
     .hues = {{"hairMC", -116}, {"hairMC2", -116}},
     .look = {{"hairAdjColor_Police", -116}},
     .lastAdjColor = -116,
     .colorChanged = true},
    {.name = "AHiddenDressKeepsItsHueField",
     .picks = {{"dress1_2", true}, {"top1", true}},
     .labels = startWith({{"dressMC", "blank"}, {"topMC", "fr_top1"}, {"defaultTop", "blank"}}),
     .hues = {{"topMC", nullptr}},
     .look = {{"dressAdjColor_Police", 70}, {"topAdjColor_Police", nullptr}},
     .lastAdjColor = 100},
    {.name = "BaseAfterAVariantGoesBackToBaseColours",
     .picks = {{"top5_3", true}, {"top5", true}},
     .hues = {{"topMC", nullptr}},
     .look = {{"topAdjColor_Police", nullptr}},
     .lastAdjColor = 100},
    {.name = "ACapVariantAfterATopVariantOfAnotherHue",
     .picks = {{"top2_1", true}, {"cap6_2", true}},
     .labels = startWith({{"topMC", "fr_top2"}, {"capMC", "fr_cap6"}, {"defaultTop", "blank"}}),
     .hues = {{"topMC", 180}, {"capMC", 70}},
     .look = {{"topAdjColor_Police", 180}, {"capAdjColor_Police", 70}},
     .lastAdjColor = 70,
     .colorChanged = true},
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the namespace of OutfitCase. Without it a failure would show the raw bytes of the row.
void PrintTo(const OutfitCase& row, std::ostream* out) {
    *out << row.name;
}

class OutfitRules : public PoliceTest, public ::testing::WithParamInterface<OutfitCase> {};

// The hue a colour matrix turns by, from the one function both screens use.
json hueOn(rt::DisplayObject& target) {
    if (target.filters.empty()) return nullptr;
    const auto* matrix = std::get_if<rt::ColorMatrixFilter>(&target.filters.front());
    // A mismatch comes back as text, which equals neither a number nor null, so the caller's
    // comparison fails and prints the reason.
    if (!matrix || target.filters.size() != 1) return "other filters";
    // No angle is read back from the matrix; it is compared with the matrices built for the three
    // variant hues. A further hue has to be listed here, or it would be reported as "another hue".
    for (int hue : {180, 70, -116})
        if (matrix->matrix == rt::adjustColor(0, 0, 0, float(hue))) return hue;
    return "another hue";
}

}  // namespace

// Plays the row's picks through real input, then checks the end state from two sides, the dumped
// state and the clips on the stage, so a dump that disagrees with the screen fails.
TEST_P(OutfitRules, PicksGiveTheirLabelsHuesFieldsAndFeedback) {
    const OutfitCase& c = GetParam();
    openLevel();
    for (const Pick& p : c.picks) {
        SCOPED_TRACE(p.key);
        // Emptied before each pick so that the voice and sparkle counts belong to that pick alone;
        // the second top3 in a row must count 0.
        clearLog();
        pick(p.key);
        EXPECT_EQ(voices(), p.feedback ? 1 : 0);
        EXPECT_EQ(sparkleSounds(), p.feedback ? 1 : 0);
    }
    // Taken once after the last pick, so the labels and hues in between are not checked, only the
    // feedback.
    const json dumped = state();
    for (const auto& [slot, label] : c.labels) {
        EXPECT_EQ(dumped["slots"][slot]["label"], label) << slot;
        auto* clip = dynamic_cast<rt::MovieClip*>(find("baby/" + slot));
        ASSERT_NE(clip, nullptr) << slot;
        EXPECT_EQ(clip->currentFrameLabel(), label) << slot << " on the screen";
    }
    for (const auto& [slot, hue] : c.hues) {
        EXPECT_EQ(dumped["slots"][slot]["hue"], hue) << slot;
        auto* clip = dynamic_cast<rt::MovieClip*>(find("baby/" + slot));
        ASSERT_NE(clip, nullptr) << slot;
        // A clip may have no colour target, so a row can name a hue, even a null one, only for a
        // slot whose shown frame has one.
        rt::DisplayObject* target = kv::colourTarget(*clip);
        ASSERT_NE(target, nullptr) << slot << " has a colour target";
        EXPECT_EQ(hueOn(*target), hue) << slot << " on the screen";
    }
    for (const auto& [field, value] : c.look)
        EXPECT_EQ(look()[field], value) << field;
    EXPECT_EQ(dumped["lastAdjColor"], c.lastAdjColor);
    EXPECT_EQ(dumped["colorChanged"], c.colorChanged);
    EXPECT_EQ(dumped["background"], c.background);
}

// The row's name becomes the end of the test's name, so names in the table must be unique and made
// of letters and digits; GoogleTest refuses others.
INSTANTIATE_TEST_SUITE_P(PoliceLevel, OutfitRules, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Done at once after the entrance records the starting look, and the board then leads straight
// to the celebration.
TEST_F(PoliceTest, DoneWritesTheLookAndMarksThePoliceLevelPlayed) {
    openLevel();
    EXPECT_FALSE(Kivaro::POLICE_PLAYED);
    run("tap btnDone\n");
    EXPECT_TRUE(Kivaro::POLICE_PLAYED);
    EXPECT_FALSE(level()->gates.canPick);
    const json first = look();
    for (const char* field :
         {"capCurrentLabel_Police", "topCurrentLabel_Police", "bottomCurrentLabel_Police",
          "dressCurrentLabel_Police", "shoesCurrentLabel_Police", "lhsCurrentLabel_Police",
          "rhsCurrentLabel_Police", "backHairCurrentLabel_Police", "groundCurrentLabel_Police"})
        EXPECT_EQ(first[field], "blank") << field;
    EXPECT_EQ(first["hairCurrentLabel_Police"], "default");
    EXPECT_EQ(first["defaultTopCurrentLabel_Police"], "fr_defaultTop");
    EXPECT_EQ(first["defaultBottomCurrentLabel_Police"], "fr_defaultBottom");
    // Null stands for the default background; a police background would give its label, such as
    // fr_bg1.
    EXPECT_EQ(first["bgCurrentLabel_Police"], nullptr);
    for (const char* field : {"hairAdjColor_Police", "topAdjColor_Police", "bottomAdjColor_Police",
                              "dressAdjColor_Police", "shoesAdjColor_Police", "capAdjColor_Police"})
        EXPECT_EQ(first[field], nullptr) << field;

    // Leaves from the pad without a signature. The board still has to open the celebration, so
    // Done alone is enough to count the level as finished.
    run("back\nwait 2\n");
    ASSERT_EQ(Kivaro::GAME_STATE, "selection");
    run("tap police\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "output");
}

TEST_F(PoliceTest, DoneRecordsTheLookAsItIsOnTheBaby) {
    openLevel();
    // This one pick is recorded in two fields, the frame fr_dress4 and the hue 180, and the dress
    // also blanks the plain top, so three of the checks below rest on it.
    pick("dress4_1");
    pick("bg1");
    pick("lhs2");
    run("tap btnDone\n");
    EXPECT_EQ(look()["dressCurrentLabel_Police"], "fr_dress4");
    EXPECT_EQ(look()["dressAdjColor_Police"], 180);
    EXPECT_EQ(look()["defaultTopCurrentLabel_Police"], "blank");
    EXPECT_EQ(look()["bgCurrentLabel_Police"], "fr_bg1");
    EXPECT_EQ(look()["lhsCurrentLabel_Police"], "fr_lhs2");
}
