#pragma once

#include <memory>
#include <optional>
#include <string>

#include "GameFixture.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "runtime/display/Shape.h"

// The game with a finished police look on the shell, as Done leaves it, and the celebration
// screen opened from it.
class CelebrationTest : public GameTest {
  protected:
    // A look as Done writes it; only what a case changes differs from the starting outfit.
    struct Look {
        std::string top = "blank", bottom = "blank", dress = "blank", shoes = "blank";
        std::string cap = "blank", lhs = "blank", rhs = "blank", ground = "blank";
        std::string hair = "default", backHair = "blank";
        std::string defaultTop = "fr_defaultTop", defaultBottom = "fr_defaultBottom";
        std::optional<std::string> background;
        std::optional<int> hairHue, topHue, bottomHue, dressHue, shoesHue, capHue;
    };

    static void finishLook(const Look& look) {
        using kv::Kivaro;
        Kivaro::topCurrentLabel_Police = look.top;
        Kivaro::bottomCurrentLabel_Police = look.bottom;
        Kivaro::dressCurrentLabel_Police = look.dress;
        Kivaro::shoesCurrentLabel_Police = look.shoes;
        Kivaro::capCurrentLabel_Police = look.cap;
        Kivaro::lhsCurrentLabel_Police = look.lhs;
        Kivaro::rhsCurrentLabel_Police = look.rhs;
        Kivaro::groundCurrentLabel_Police = look.ground;
        Kivaro::hairCurrentLabel_Police = look.hair;
        Kivaro::backHairCurrentLabel_Police = look.backHair;
        Kivaro::defaultTopCurrentLabel_Police = look.defaultTop;
        Kivaro::defaultBottomCurrentLabel_Police = look.defaultBottom;
        Kivaro::bgCurrentLabel_Police = look.background;
        Kivaro::hairAdjColor_Police = look.hairHue;
        Kivaro::topAdjColor_Police = look.topHue;
        Kivaro::bottomAdjColor_Police = look.bottomHue;
        Kivaro::dressAdjColor_Police = look.dressHue;
        Kivaro::shoesAdjColor_Police = look.shoesHue;
        Kivaro::capAdjColor_Police = look.capHue;
        Kivaro::POLICE_PLAYED = true;
        Kivaro::CURRENT_LEVEL = 1;
    }

    // A signature in the holder as the pad leaves it: one stroke across the writing area, in
    // the level's coordinates.
    static std::shared_ptr<rt::Shape> signLook(std::uint32_t colour = 0xFF1919) {
        auto copy = std::make_shared<rt::Shape>();
        copy->graphics.lineStyle(8, colour);
        copy->graphics.moveTo(100, 480);
        copy->graphics.lineTo(380, 520);
        kv::Kivaro::signatureMC->addChild(copy);
        return copy;
    }

    // Opens the celebration from the screen that is up and lets its wipe play to the end.
    kv::KVFinalDressupOutput& openCelebration() {
        frames(1);
        shell().createOutputScreen();
        return waitForWipe();
    }
    kv::KVFinalDressupOutput& waitForWipe() {
        for (int n = 0; n < 90 && kv::Kivaro::TRANSITION_IS_PLAYING; ++n)
            frames(1);
        EXPECT_FALSE(kv::Kivaro::TRANSITION_IS_PLAYING);
        return *shell().outputScreen();
    }
    kv::KVFinalDressupOutput& screen() { return *shell().outputScreen(); }
};
