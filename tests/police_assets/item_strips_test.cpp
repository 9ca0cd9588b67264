// The police panels: the category strip with its ten options, the ten item strips whose
// buttons are named by item key, and the back button of the item panel.
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PoliceLibrary.h"

namespace {

using namespace policeart;

// The band of a strip that shows between its holder's resting place and the stage's bottom
// edge at y 800, in the strip's own space.
struct Band {
    float top, bottom;
};
// The item strip holder rests at y 700 over the backdrop at 681.6; the category strip's holder
// rests at y 681.6 on its own.
constexpr Band kItemBand{681.6f - 700, 800 - 700};
constexpr Band kCategoryBand{0, 800 - 681.6f};
constexpr float kTileWidth = 90;

// A tile of a strip: wide enough, seen whole at rest, and reporting its own name when tapped.
void expectTile(const rt::DisplayObject& tile, const rt::DisplayObjectContainer& strip, Band band) {
    rt::Rect r = boundsIn(tile, strip);
    EXPECT_GE(r.width, kTileWidth);
    EXPECT_GE(r.y, band.top);
    EXPECT_LE(r.bottom(), band.bottom);
    EXPECT_EQ(nameUnderCentre(tile, strip), tile.name);
}

struct Strip {
    const char* className;
    std::vector<std::string> keys;
};

void PrintTo(const Strip& strip, std::ostream* os) {
    *os << strip.className;
}

// "top1", "top1_1" .. "top1_3", "top2" ...: base items and, when coloured, their three variants.
std::vector<std::string> itemKeys(const std::string& base, int items, bool variants) {
    std::vector<std::string> keys;
    for (int n = 1; n <= items; ++n) {
        keys.push_back(base + std::to_string(n));
        for (int v = 1; variants && v <= 3; ++v)
            keys.push_back(base + std::to_string(n) + "_" + std::to_string(v));
    }
    return keys;
}

const Strip kStrips[] = {
    {"Hair_Police", itemKeys("hair", 6, true)},      {"Cap_Police", itemKeys("cap", 6, true)},
    {"Top_Police", itemKeys("top", 6, true)},        {"Bottom_Police", itemKeys("bottom", 6, true)},
    {"Dress_Police", itemKeys("dress", 4, true)},    {"Shoes_Police", itemKeys("shoes", 6, true)},
    {"LHS_Police", itemKeys("lhs", 6, false)},       {"RHS_Police", itemKeys("rhs", 6, false)},
    {"Ground_Police", itemKeys("ground", 6, false)}, {"BG_Police", {"bgDefault", "bg1", "bg2"}},
};

class ItemStrip : public ::testing::TestWithParam<Strip> {};

TEST_P(ItemStrip, HoldsOneButtonPerItemKeyAndNoOther) {
    auto strip = make(GetParam().className);
    ASSERT_TRUE(strip);
    std::set<std::string> buttons;
    for (const auto& child : strip->children())
        if (isButton(child.get())) buttons.insert(child->name);
    std::set<std::string> keys(GetParam().keys.begin(), GetParam().keys.end());
    EXPECT_EQ(buttons, keys);
}

TEST_P(ItemStrip, EveryButtonIsWideEnoughSeenWholeAndTakesItsOwnTaps) {
    auto strip = make(GetParam().className);
    ASSERT_TRUE(strip);
    for (const std::string& key : GetParam().keys) {
        SCOPED_TRACE(key);
        auto button = strip->getChildByName(key);
        ASSERT_TRUE(button);
        expectTile(*button, *strip, kItemBand);
    }
}

// A small finger hits one tile at a time.
TEST_P(ItemStrip, ButtonsKeepClearOfEachOther) {
    auto strip = make(GetParam().className);
    ASSERT_TRUE(strip);
    const auto& keys = GetParam().keys;
    for (size_t i = 0; i < keys.size(); ++i) {
        for (size_t j = i + 1; j < keys.size(); ++j) {
            auto a = strip->getChildByName(keys[i]), b = strip->getChildByName(keys[j]);
            ASSERT_TRUE(a && b);
            EXPECT_TRUE(apart(boundsIn(*a, *strip), boundsIn(*b, *strip)))
                << keys[i] << " overlaps " << keys[j];
        }
    }
}

// Each key shows its own item in its own colours.
TEST_P(ItemStrip, NoTwoButtonsLookTheSame) {
    auto strip = make(GetParam().className);
    ASSERT_TRUE(strip);
    std::vector<std::pair<std::string, std::string>> looks;
    for (const std::string& key : GetParam().keys) {
        auto button = clipChild(*strip, key);
        ASSERT_TRUE(button) << key;
        looks.emplace_back(key, lookOf(*button));
    }
    expectAllDifferent(looks);
}

// The level scrolls a strip by its drawn width, from x 0: the last tile, scrolled to the end,
// stands as far in from the right edge as the first tile stands from the left at rest.
TEST_P(ItemStrip, IsLaidOutFromXZeroWithTheSameMarginAtBothEnds) {
    auto strip = make(GetParam().className);
    ASSERT_TRUE(strip);
    const auto& keys = GetParam().keys;
    auto first = strip->getChildByName(keys.front()), last = strip->getChildByName(keys.back());
    ASSERT_TRUE(first && last);
    rt::Rect r = strip->localBounds();
    EXPECT_NEAR(r.x, 0, 1);
    const float leftMargin = boundsIn(*first, *strip).x - r.x;
    const float rightMargin = r.right() - boundsIn(*last, *strip).right();
    EXPECT_GT(leftMargin, 0);
    EXPECT_NEAR(rightMargin, leftMargin, 1);
}

INSTANTIATE_TEST_SUITE_P(Police, ItemStrip, ::testing::ValuesIn(kStrips),
                         [](const auto& row) { return std::string(row.param.className); });

TEST(ScrollMC_Police, TenOptionsEachStandOnOneCategoryAsTilesLikeTheItems) {
    auto strip = make("ScrollMC_Police");
    ASSERT_TRUE(strip);
    std::multiset<std::string> shown;
    for (int n = 1; n <= 10; ++n) {
        std::string name = "opt" + std::to_string(n);
        SCOPED_TRACE(name);
        auto option = clipChild(*strip, name);
        ASSERT_TRUE(option);
        shown.insert(option->currentFrameLabel());
        option->mouseChildren = false;  // as the level makes the options' inner parts
        expectTile(*option, *strip, kCategoryBand);
    }
    EXPECT_EQ(shown,
              (std::multiset<std::string>{"fr_hair", "fr_cap", "fr_top", "fr_bottom", "fr_dress",
                                          "fr_shoes", "fr_RHS", "fr_LHS", "fr_bg", "fr_ground"}));
}

// The first category panel of a run comes in 720 units scrolled and glides back: the strip
// fills the bottom of the screen all along the glide.
TEST(ScrollMC_Police, FillsTheBottomOfTheScreenThroughoutTheFirstGlide) {
    auto strip = make("ScrollMC_Police");
    ASSERT_TRUE(strip);
    EXPECT_TRUE(
        encloses(strip->localBounds(), {0, kCategoryBand.top, 720 + 480, kCategoryBand.bottom}));
}

// The back button rests at (25, 650) on the level, just above the item strip at y 700.
TEST(BackButton, IsAButtonAboveTheItemStrip) {
    auto [back, button] = partOf("BackButton", "btnBack");
    ASSERT_TRUE(isButton(button.get()));
    rt::Rect r = boundsIn(*button, *back);
    EXPECT_LE(r.bottom(), 700 - 650);
    EXPECT_GE(r.x + 25, 0) << "the resting back button is cut at the screen's left edge";
    EXPECT_EQ(nameUnderCentre(*button, *back), "btnBack");
}

}  // namespace
