// The layouts the police level and the celebration screen are built from, and the pieces
// they put on top: the named children the code looks up, and where the moving ones start.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PoliceLibrary.h"
#include "runtime/display/Shape.h"

namespace {

using namespace policeart;

enum class Kind {
    Button,     // takes taps as one object
    Clip,       // a clip the code moves, fills or reads
    EmptyClip,  // a holder the code fills
    Mask,       // something with an outline to mask with
    Instance,   // an instance of another library class
};

struct Child {
    std::string name;
    Kind kind;
    std::string instanceOf = "";
};

struct Layout {
    const char* className;
    std::vector<Child> children;
};

void PrintTo(const Layout& layout, std::ostream* os) {
    *os << layout.className;
}

std::vector<Child> buttons(std::initializer_list<const char*> names) {
    std::vector<Child> out;
    for (const char* n : names)
        out.push_back({n, Kind::Button});
    return out;
}

std::vector<Child> operator+(std::vector<Child> a, const std::vector<Child>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const Layout kLayouts[] = {
    {"KVPoliceProffession", std::vector<Child>{{"baby", Kind::Instance, "NeloPolice"},
                                               {"bgMC", Kind::Clip},
                                               {"defaultBG1", Kind::Clip},
                                               {"nlwLogo", Kind::Instance, "NeloLogo"},
                                               {"subContainer", Kind::Clip},
                                               {"maskMC", Kind::Mask},
                                               {"maskMC2", Kind::Mask}} +
                                buttons({"btnSetting", "btnRandom", "btnDone", "btnReset"})},
    {"KVFinalDressupOutput", std::vector<Child>{{"outputMC", Kind::EmptyClip},
                                                {"nlwLogo", Kind::Instance, "NeloLogo"},
                                                {"professionOutput", Kind::Clip},
                                                {"signature", Kind::Clip},
                                                {"maskMC", Kind::Mask},
                                                {"maskMC2", Kind::Mask}} +
                                 buttons({"btnReplay", "btnSetting"})},
    {"Signature", std::vector<Child>{{"signature", Kind::Clip}, {"signatureMask", Kind::Mask}} +
                      buttons({"color1", "color2", "color3", "color4", "color5", "color6", "color7",
                               "color8", "eraser"})},
    {"ButtonNext", buttons({"btnNext"})},
};

void expectChild(const rt::MovieClip& parent, const Child& expected) {
    SCOPED_TRACE(expected.name);
    auto child = parent.getChildByName(expected.name);
    ASSERT_TRUE(child) << "missing";
    auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child);
    switch (expected.kind) {
        case Kind::Button:
            EXPECT_TRUE(isButton(child.get())) << "not a button";
            break;
        case Kind::Clip:
            EXPECT_TRUE(clip) << "not a clip";
            break;
        case Kind::EmptyClip:
            ASSERT_TRUE(clip) << "not a clip";
            EXPECT_EQ(clip->numChildren(), 0);
            break;
        case Kind::Mask:
            EXPECT_FALSE(child->localBounds().empty()) << "a mask with no outline";
            break;
        case Kind::Instance:
            EXPECT_EQ(child->className, expected.instanceOf);
            break;
    }
}

class LayoutChildren : public ::testing::TestWithParam<Layout> {};

TEST_P(LayoutChildren, AreThereUnderTheirNamesAndOfTheirKind) {
    auto layout = make(GetParam().className);
    ASSERT_TRUE(layout);
    for (const Child& child : GetParam().children)
        expectChild(*layout, child);
}

INSTANTIATE_TEST_SUITE_P(Police, LayoutChildren, ::testing::ValuesIn(kLayouts),
                         [](const auto& row) { return std::string(row.param.className); });

// The side buttons wait off the screen, blurred, for their entrance slide (on the celebration
// screen replay rests at x 439 and settings at x 41).
TEST(SideButtons, StartOffTheScreenWithAHorizontalBlur) {
    struct Side {
        const char* className;
        const char* name;
        bool left;
    };
    for (Side side : {Side{"KVPoliceProffession", "btnSetting", true},
                      Side{"KVPoliceProffession", "btnRandom", true},
                      Side{"KVPoliceProffession", "btnDone", false},
                      Side{"KVPoliceProffession", "btnReset", false},
                      Side{"KVFinalDressupOutput", "btnSetting", true},
                      Side{"KVFinalDressupOutput", "btnReplay", false}}) {
        SCOPED_TRACE(std::string(side.className) + " " + side.name);
        auto [layout, button] = partOf(side.className, side.name);
        ASSERT_TRUE(button);
        rt::Rect r = boundsIn(*button, *layout);
        if (side.left)
            EXPECT_LE(r.right(), 0);
        else
            EXPECT_GE(r.x, 480);
        EXPECT_GT(button->blurX(), 0);
    }
}

// The pick effects are placed at stage points of the body: the baby stands where they expect it.
TEST(KVPoliceProffession, BabyStandsAtItsDressUpPlace) {
    auto [level, baby] = partOf("KVPoliceProffession", "baby");
    ASSERT_TRUE(baby);
    EXPECT_FLOAT_EQ(baby->x, 253.75f);
    EXPECT_FLOAT_EQ(baby->y, 435);
    EXPECT_FLOAT_EQ(baby->scaleX, 1);
    EXPECT_FLOAT_EQ(baby->scaleY, 1);
}

TEST(KVPoliceProffession, DefaultBackgroundStartsAsAPieceInBgMCAndOneBeside) {
    auto level = make("KVPoliceProffession");
    ASSERT_TRUE(level);
    auto holder = clipChild(*level, "bgMC");
    ASSERT_TRUE(holder);
    // A police background replaces the first child of bgMC: the default piece is that one.
    ASSERT_EQ(holder->numChildren(), 1);
    EXPECT_FALSE(holder->getChildAt(0)->localBounds().empty());
    auto beside = level->getChildByName("defaultBG1");
    ASSERT_TRUE(beside);
    EXPECT_FALSE(beside->localBounds().empty());
}

struct Stacking {
    const char* className;
    std::vector<std::vector<std::string>> layers;  // back to front; any order within a layer
};

void PrintTo(const Stacking& row, std::ostream* os) {
    *os << row.className;
}

const Stacking kStackings[] = {
    {"KVPoliceProffession",
     {{"bgMC", "defaultBG1"},
      {"baby"},
      {"subContainer", "btnSetting", "btnRandom", "btnDone", "btnReset", "nlwLogo"}}},
    {"KVFinalDressupOutput",
     {{"outputMC"}, {"signature", "professionOutput", "nlwLogo", "btnSetting", "btnReplay"}}},
    // The baby's slots, as the wardrobe is drawn to be worn.
    {"NeloPolice",
     {{"groundMC"},
      {"hairMC2"},
      {"defaultBottom"},
      {"bottomMC"},
      {"shoesMC"},
      {"defaultTop"},
      {"topMC"},
      {"dressMC"},
      {"lhsMC", "rhsMC"},
      {"eyeMC"},
      {"hairMC"},
      {"capMC"}}},
};

class Stack : public ::testing::TestWithParam<Stacking> {};

TEST_P(Stack, LayersStandBackToFront) {
    auto owner = make(GetParam().className);
    ASSERT_TRUE(owner);
    int frontOfPrevious = -1;
    for (const auto& layer : GetParam().layers) {
        int back = owner->numChildren(), front = -1;
        for (const std::string& name : layer) {
            auto child = owner->getChildByName(name);
            ASSERT_TRUE(child) << name;
            int index = owner->getChildIndex(child.get());
            back = std::min(back, index);
            front = std::max(front, index);
        }
        EXPECT_GT(back, frontOfPrevious) << layer.front() << " is behind the layer before it";
        frontOfPrevious = front;
    }
}

INSTANTIATE_TEST_SUITE_P(Police, Stack, ::testing::ValuesIn(kStackings),
                         [](const auto& row) { return std::string(row.param.className); });

// The brand logo shows only in photos, which hold the 480 x 800 stage and nothing beyond.
TEST(BrandLogo, LiesOnTheStageInBothPhotos) {
    for (const char* layout : {"KVPoliceProffession", "KVFinalDressupOutput"}) {
        SCOPED_TRACE(layout);
        auto [owner, logo] = partOf(layout, "nlwLogo");
        ASSERT_TRUE(logo);
        EXPECT_TRUE(encloses({0, 0, 480, 800}, boundsIn(*logo, *owner)));
    }
}

// The backdrop of the item panel waits below the screen; it rises to y 681.6 with an item
// strip and must then hide the screen below it.
TEST(KVPoliceProffession, ItemBackdropWaitsOutOfViewAndCoversTheBottomOfTheScreenAtRest) {
    auto [level, backdrop] = partOf("KVPoliceProffession", "subContainer");
    ASSERT_TRUE(backdrop);
    EXPECT_GE(boundsIn(*backdrop, *level).y, 800);
    rt::Rect r = backdrop->localBounds();
    EXPECT_LE(r.x, 0);
    EXPECT_GE(r.right(), 480);
    EXPECT_LE(r.y, 0);
    EXPECT_GE(681.6f + r.bottom(), 800);
}

// The pad slides to (240, 500) and its writing area lies around that point.
TEST(Signature, WritingAreaLiesAroundThePadCentreAndTakesThePen) {
    auto [pad, area] = partOf("Signature", "signature");
    ASSERT_TRUE(area);
    EXPECT_TRUE(boundsIn(*area, *pad).contains({0, 0}));
    EXPECT_EQ(nameUnderCentre(*area, *pad), "signature");
    auto mask = pad->getChildByName("signatureMask");
    ASSERT_TRUE(mask);
    EXPECT_TRUE(boundsIn(*mask, *pad).contains({0, 0}));
}

// The celebration screen shows the strokes at half size from (120, 490): the pad's writing
// area, resting at (240, 500), lands on the screen's signature card.
TEST(KVFinalDressupOutput, SignatureCardLiesUnderTheHalfSizeWritingArea) {
    auto [pad, mask] = partOf("Signature", "signatureMask");
    auto [screen, card] = partOf("KVFinalDressupOutput", "signature");
    ASSERT_TRUE(mask && card);
    rt::Rect area = boundsIn(*mask, *pad);
    rt::Rect halfSize{120 + (240 + area.x) / 2, 490 + (500 + area.y) / 2, area.width / 2,
                      area.height / 2};
    EXPECT_TRUE(encloses(boundsIn(*card, *screen), halfSize));
}

TEST(Signature, PenButtonsTakeTheirOwnTaps) {
    auto pad = make("Signature");
    ASSERT_TRUE(pad);
    for (const char* name : {"color1", "color2", "color3", "color4", "color5", "color6", "color7",
                             "color8", "eraser"}) {
        auto button = pad->getChildByName(name);
        ASSERT_TRUE(button) << name;
        EXPECT_EQ(nameUnderCentre(*button, *pad), name);
    }
}

}  // namespace
