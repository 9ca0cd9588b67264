// The slots of the police baby NeloPolice: the frames the picks, Random, Reset and the
// celebration screen send them to, and the colour target on every colourable item.
#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PoliceLibrary.h"

namespace {

using namespace policeart;

struct Slot {
    const char* name;
    const char* itemPrefix;  // item n stands on frame n, labelled itemPrefix + n
    int items;
    const char* afterItems;  // the label on a frame after the items: "blank" or "default"
    bool colourable;         // each item frame holds the colour target objMC
    rt::Point effectAt;      // where the pick effect shows on the dress-up screen
};

void PrintTo(const Slot& slot, std::ostream* os) {
    *os << slot.name;
}

const std::vector<Slot> kSlots = {
    {"hairMC", "fr_hair", 6, "default", true, {210, 200}},
    {"hairMC2", "fr_hair", 6, "blank", true, {210, 200}},
    {"capMC", "fr_cap", 6, "blank", true, {204, 140}},
    {"topMC", "fr_top", 6, "blank", true, {210, 475}},
    {"bottomMC", "fr_bottom", 6, "blank", true, {214, 540}},
    {"dressMC", "fr_dress", 4, "blank", true, {210, 475}},
    {"shoesMC", "fr_shoes", 6, "blank", true, {210, 645}},
    {"lhsMC", "fr_lhs", 6, "blank", false, {360, 450}},
    {"rhsMC", "fr_rhs", 6, "blank", false, {168, 510}},
    {"groundMC", "fr_ground", 6, "blank", false, {365, 620}},
};

std::vector<Slot> colourableSlots() {
    std::vector<Slot> out;
    for (const Slot& s : kSlots)
        if (s.colourable) out.push_back(s);
    return out;
}

// How far an item may lie from the point where its pick effect shows.
constexpr float kEffectReach = 40;

class BabySlot : public ::testing::TestWithParam<Slot> {
  protected:
    void SetUp() override {
        baby = make("NeloPolice");
        ASSERT_TRUE(baby);
        slot = clipChild(*baby, GetParam().name);
        ASSERT_TRUE(slot) << "NeloPolice has no clip " << GetParam().name;
    }
    std::shared_ptr<rt::MovieClip> baby;
    std::shared_ptr<rt::MovieClip> slot;
};

TEST_P(BabySlot, ItemNStandsOnFrameNAndTheEmptyOrDefaultFrameComesAfter) {
    const Slot& s = GetParam();
    ASSERT_GE(slot->totalFrames(), s.items + 1);
    for (int n = 1; n <= s.items; ++n) {
        std::string label = s.itemPrefix + std::to_string(n);
        EXPECT_EQ(slot->frameOfLabel(label), n) << label;
    }
    EXPECT_GT(slot->frameOfLabel(s.afterItems), s.items) << s.afterItems;
}

TEST_P(BabySlot, ItemFramesShowTheirItemAndBlankShowsNothing) {
    const Slot& s = GetParam();
    for (int n = 1; n <= s.items; ++n) {
        slot->gotoAndStop(n);
        EXPECT_FALSE(slot->localBounds().empty()) << "frame " << n << " is empty";
    }
    ASSERT_TRUE(slot->gotoAndStop(s.afterItems));
    if (std::string(s.afterItems) == "blank")
        EXPECT_EQ(slot->numChildren(), 0) << "blank shows something";
    else
        EXPECT_FALSE(slot->localBounds().empty()) << s.afterItems << " is empty";
}

// Random picks items by frame number: every frame shows an item of its own.
TEST_P(BabySlot, NoTwoItemsLookTheSame) {
    std::vector<std::pair<std::string, std::string>> looks;
    for (int n = 1; n <= GetParam().items; ++n) {
        slot->gotoAndStop(n);
        looks.emplace_back(slot->currentFrameLabel(), lookOf(*slot));
    }
    expectAllDifferent(looks);
}

// The baby stands at (253.75, 435) on the dress-up screen; each item is drawn where its
// pick effect shows.
TEST_P(BabySlot, ItemsSitWhereTheirPickEffectShows) {
    const Slot& s = GetParam();
    baby->x = 253.75f;
    baby->y = 435;
    for (int n = 1; n <= s.items; ++n) {
        slot->gotoAndStop(n);
        rt::Rect r = slot->getBounds(nullptr);
        float dx = std::max({r.x - s.effectAt.x, s.effectAt.x - r.right(), 0.f});
        float dy = std::max({r.y - s.effectAt.y, s.effectAt.y - r.bottom(), 0.f});
        EXPECT_LE(std::hypot(dx, dy), kEffectReach) << "item " << n;
    }
}

INSTANTIATE_TEST_SUITE_P(NeloPolice, BabySlot, ::testing::ValuesIn(kSlots),
                         [](const auto& row) { return std::string(row.param.name); });

class ColourableSlot : public BabySlot {};

TEST_P(ColourableSlot, CarriesTheColourTargetOnEveryItemFrame) {
    const Slot& s = GetParam();
    for (int n = 1; n <= s.items; ++n) {
        slot->gotoAndStop(n);
        auto target = slot->getChildByName("objMC");
        ASSERT_TRUE(target) << "no objMC on frame " << n;
        EXPECT_FALSE(target->localBounds().empty()) << "objMC of frame " << n << " is empty";
    }
}

INSTANTIATE_TEST_SUITE_P(NeloPolice, ColourableSlot, ::testing::ValuesIn(colourableSlots()),
                         [](const auto& row) { return std::string(row.param.name); });

// The plain vest and shorts: frame 1 shows them under a label of their own, "blank" hides them.
TEST(NeloPolice, PlainTopAndBottomShowOnALabelledFrameOneAndHideOnBlank) {
    auto baby = make("NeloPolice");
    ASSERT_TRUE(baby);
    for (const char* name : {"defaultTop", "defaultBottom"}) {
        SCOPED_TRACE(name);
        auto plain = clipChild(*baby, name);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->currentFrame(), 1);
        std::string first = plain->currentFrameLabel();
        EXPECT_FALSE(first.empty());
        EXPECT_NE(first, "blank");
        EXPECT_FALSE(plain->localBounds().empty());
        ASSERT_TRUE(plain->gotoAndStop("blank"));
        EXPECT_GT(plain->currentFrame(), 1);
        EXPECT_EQ(plain->numChildren(), 0);
        ASSERT_TRUE(plain->gotoAndStop(first));
        EXPECT_EQ(plain->currentFrame(), 1);
    }
}

// The two eye animations that the level stops at first and starts after the entrance.
TEST(NeloPolice, EyeHoldsTwoAnimatedEyes) {
    auto baby = make("NeloPolice");
    ASSERT_TRUE(baby);
    auto eyes =
        std::dynamic_pointer_cast<rt::DisplayObjectContainer>(baby->getChildByName("eyeMC"));
    ASSERT_TRUE(eyes) << "NeloPolice has no eyeMC";
    for (const char* name : {"eye1", "eye2"}) {
        auto eye = clipChild(*eyes, name);
        ASSERT_TRUE(eye) << "eyeMC has no clip " << name;
        EXPECT_GT(eye->totalFrames(), 1) << name << " does not animate";
    }
}

}  // namespace
