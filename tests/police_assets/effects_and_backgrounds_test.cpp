// The pick effects, the finger sparkle, the camera flash, the dimming patch and the police
// backgrounds.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PoliceLibrary.h"

namespace {

using namespace policeart;

constexpr rt::Rect kStage{0, 0, 480, 800};

// Frame 1 rests empty and stops; frames 2 to 25 play the effect around the clip's origin,
// which the level puts on the changed body part.
TEST(ApplyEffect, RestsEmptyOnFrameOneAndPlaysAroundItsOriginToFrame25) {
    for (const char* name : {"ApplyEffect1", "ApplyEffect2", "ApplyEffect3"}) {
        SCOPED_TRACE(name);
        auto effect = make(name);
        ASSERT_TRUE(effect);
        ASSERT_GE(effect->totalFrames(), 25);
        EXPECT_EQ(effect->currentFrame(), 1);
        EXPECT_FALSE(effect->isPlaying());
        EXPECT_TRUE(effect->timeline()->stopsAt(1));
        EXPECT_EQ(effect->numChildren(), 0);
        for (int frame = 2; frame < 25; ++frame) {
            effect->gotoAndStop(frame);
            rt::Rect r = effect->localBounds();
            EXPECT_FALSE(r.empty()) << "frame " << frame << " shows nothing";
            EXPECT_TRUE(r.contains({0, 0})) << "frame " << frame << " is away from the origin";
        }
    }
}

TEST(MoveEffect, EveryFrameIsADifferentSparkleAroundTheFinger) {
    auto sparkle = make("MoveEffect");
    ASSERT_TRUE(sparkle);
    ASSERT_GE(sparkle->totalFrames(), 2);
    std::vector<std::pair<std::string, std::string>> looks;
    for (int frame = 1; frame <= sparkle->totalFrames(); ++frame) {
        sparkle->gotoAndStop(frame);
        EXPECT_TRUE(sparkle->localBounds().contains({0, 0})) << "frame " << frame;
        looks.emplace_back("frame " + std::to_string(frame), lookOf(*sparkle));
    }
    expectAllDifferent(looks);
}

// The flash is placed over the screen (at (4, 4.6) on the celebration screen); the patch and
// the backgrounds fill the stage where the code puts them.
TEST(ScreenPieces, CoverTheStageWherePlaced) {
    struct Piece {
        const char* className;
        const char* frame;  // "" for frame 1
        float x, y;
    };
    for (Piece p : {Piece{"CameraEffect", "", 0, 0}, Piece{"CameraEffect", "", 4, 4.6f},
                    Piece{"BlackPatch", "", 0, 0}, Piece{"DefaultBG_Police", "", 0, -35},
                    Piece{"PoliceBG", "fr_bg1", 0, 0}, Piece{"PoliceBG", "fr_bg2", 0, 0}}) {
        SCOPED_TRACE(std::string(p.className) + " " + p.frame);
        auto piece = make(p.className);
        ASSERT_TRUE(piece);
        if (*p.frame) {
            ASSERT_TRUE(piece->gotoAndStop(std::string(p.frame)));
        }
        piece->x = p.x;
        piece->y = p.y;
        EXPECT_TRUE(encloses(piece->getBounds(nullptr), kStage));
    }
}

TEST(PoliceBG, ShowsADifferentBackgroundOnEachLabelledFrame) {
    auto bg = make("PoliceBG");
    ASSERT_TRUE(bg);
    ASSERT_TRUE(bg->gotoAndStop("fr_bg1"));
    std::string first = lookOf(*bg);
    ASSERT_TRUE(bg->gotoAndStop("fr_bg2"));
    EXPECT_NE(lookOf(*bg), first);
}

}  // namespace
