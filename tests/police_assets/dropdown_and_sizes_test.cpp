// The settings drop-downs of the level and of the celebration screen, and the touch sizes of
// every button a small finger aims at.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PoliceLibrary.h"

namespace {

using namespace policeart;

struct DropDown {
    const char* screen;   // the layout holding the masks maskMC and maskMC2
    const char* options;  // the piece that unrolls below the settings button, behind maskMC
    const char* home;     // the piece that slides out beside it, behind maskMC2
};

void PrintTo(const DropDown& d, std::ostream* os) {
    *os << d.screen;
}

const DropDown kDropDowns[] = {{"KVPoliceProffession", "SettingOptions", "SettingHome"},
                               {"KVFinalDressupOutput", "SettingOptions_Output", "SettingHome"}};

class SettingsDropDown : public ::testing::TestWithParam<DropDown> {};

TEST_P(SettingsDropDown, ItsTwoPiecesHoldTheScreenButtonsAndBothSoundToggles) {
    auto options = make(GetParam().options);
    auto home = make(GetParam().home);
    ASSERT_TRUE(options && home);
    std::vector<std::string> buttonNames, toggleClasses;
    for (const auto& piece : {options, home}) {
        for (rt::DisplayObject* object : descendants(*piece)) {
            if (isButton(object)) {
                buttonNames.push_back(object->name);
                EXPECT_EQ(nameUnderCentre(*object, *piece), object->name);
            }
            if (object->className.starts_with("KVSoundSymbol"))
                toggleClasses.push_back(object->className);
        }
    }
    for (const char* name : {"btnCamera", "btnHome", "btnSelection"})
        EXPECT_EQ(std::count(buttonNames.begin(), buttonNames.end(), name), 1) << name;
    std::sort(toggleClasses.begin(), toggleClasses.end());
    EXPECT_EQ(toggleClasses, (std::vector<std::string>{"KVSoundSymbol", "KVSoundSymbol1"}));
}

// The options piece unrolls from (41, 38) down to y 295 behind maskMC, and the home piece slides
// from (75, 46.65) out to x 120 and back to x 40 behind maskMC2 (the celebration screen's
// numbers, which the level shares): open, every button and toggle shows whole through its mask;
// rolled up, none shows.
TEST_P(SettingsDropDown, ButtonsShowThroughTheMasksOnlyWhenOpen) {
    auto screen = make(GetParam().screen);
    ASSERT_TRUE(screen);
    struct Piece {
        const char* className;
        const char* mask;
        rt::Point open, closed;
    };
    for (Piece p : {Piece{GetParam().options, "maskMC", {41, 295}, {41, 38}},
                    Piece{GetParam().home, "maskMC2", {120, 46.65f}, {40, 46.65f}}}) {
        SCOPED_TRACE(p.className);
        auto mask = screen->getChildByName(p.mask);
        auto piece = make(p.className);
        ASSERT_TRUE(mask && piece);
        rt::Rect window = boundsIn(*mask, *screen);
        for (rt::DisplayObject* object : descendants(*piece)) {
            if (!isButton(object) && !object->className.starts_with("KVSoundSymbol")) continue;
            SCOPED_TRACE(object->name);
            piece->x = p.open.x;
            piece->y = p.open.y;
            EXPECT_TRUE(encloses(window, object->getBounds(nullptr)))
                << "cut by the mask when open";
            piece->x = p.closed.x;
            piece->y = p.closed.y;
            EXPECT_TRUE(apart(object->getBounds(nullptr), window)) << "shows when rolled up";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Police, SettingsDropDown, ::testing::ValuesIn(kDropDowns),
                         [](const auto& row) { return std::string(row.param.screen); });

struct TouchTarget {
    const char* className;
    const char* button;
    float minSize;
};

// Side buttons at least 72 units wide and tall, every other control at least 64 (item buttons are
// checked with their strips).
const TouchTarget kTouchTargets[] = {
    {"KVPoliceProffession", "btnSetting", 72},
    {"KVPoliceProffession", "btnRandom", 72},
    {"KVPoliceProffession", "btnDone", 72},
    {"KVPoliceProffession", "btnReset", 72},
    {"KVFinalDressupOutput", "btnSetting", 72},
    {"KVFinalDressupOutput", "btnReplay", 72},
    {"BackButton", "btnBack", 64},
    {"ButtonNext", "btnNext", 64},
    {"SettingOptions", "btnCamera", 64},
    {"SettingOptions", "btnSelection", 64},
    {"SettingOptions_Output", "btnCamera", 64},
    {"SettingOptions_Output", "btnSelection", 64},
    {"SettingHome", "btnHome", 64},
    {"Signature", "color1", 64},
    {"Signature", "color8", 64},
    {"Signature", "eraser", 64},
};

TEST(TouchTargets, AreWideAndTallEnoughForASmallFinger) {
    for (const TouchTarget& t : kTouchTargets) {
        SCOPED_TRACE(std::string(t.className) + " " + t.button);
        auto owner = make(t.className);
        ASSERT_TRUE(owner);
        auto found = descendants(*owner);
        auto it = std::find_if(found.begin(), found.end(),
                               [&](rt::DisplayObject* o) { return o->name == t.button; });
        ASSERT_NE(it, found.end());
        rt::Rect r = boundsIn(**it, *owner);
        EXPECT_GE(r.width, t.minSize);
        EXPECT_GE(r.height, t.minSize);
    }
}

}  // namespace
