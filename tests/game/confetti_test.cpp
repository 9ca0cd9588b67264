// The confetti shower on a stage of its own, with a seeded random source and a hand-driven
// clock: the pieces it makes, where they fall and that nothing is left once it is cleared.
#include <gtest/gtest.h>

#include <memory>

#include "game/screens/Confetti.h"
#include "game/screens/ConfettiPiece.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "runtime/core/Env.h"
#include "runtime/core/Random.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Juggler.h"

using kv::Confetti;
using kv::ConfettiPiece;
using kv::ConfettiSettings;

namespace {

class ConfettiTest : public ::testing::Test {
  protected:
    void TearDown() override {
        stage->removeChildren();
        juggler.killAll();
    }

    std::shared_ptr<Confetti> showerOnStage(std::optional<ConfettiSettings> settings) {
        auto confetti = std::make_shared<Confetti>(std::move(settings));
        stage->addChild(confetti);
        return confetti;
    }
    // One frame of the game: the frame tick, then a frame's time on the clock.
    void frame() {
        stage->tickFrame();
        juggler.advance(1.0 / 30);
    }
    int pieces(const Confetti& confetti) { return confetti.container()->numChildren(); }

    std::shared_ptr<rt::Stage> stage = std::make_shared<rt::Stage>();
    rt::Juggler juggler;
    rt::Random random{11};
    rt::ScopedEnv env{{stage.get(), &juggler, &random, nullptr, nullptr, nullptr, nullptr}};
};

TEST_F(ConfettiTest, TheCelebrationShowerStartsWithOnePieceThenAddsItsBatchEveryFrame) {
    auto confetti = showerOnStage(kv::KVFinalDressupOutput::confettiSettings());
    EXPECT_EQ(confetti->batchAmount_num, 5);  // floor(2000 * 2.3145 / 800)
    EXPECT_NEAR(confetti->minFallTime_num, 800.0 / 135, 1e-9);
    EXPECT_NEAR(confetti->maxFallTime_num, 800.0 / 135 / 100, 1e-9);
    EXPECT_NEAR(confetti->maxFallDelay_num, 800.0 / 135, 1e-9);

    confetti->start();
    EXPECT_EQ(pieces(*confetti), 1);
    for (int n = 1; n <= 4; ++n) {
        frame();
        EXPECT_EQ(pieces(*confetti), 1 + 5 * n);
    }
    EXPECT_EQ(confetti->totalPieces_num, 21);

    // Every piece starts just above the top, inside the area's width, in one of the five
    // colours; each is its own clip with its own tween.
    std::shared_ptr<rt::DisplayObject> watched = confetti->container()->getChildAt(20);
    for (const auto& piece : confetti->container()->children()) {
        ASSERT_NE(dynamic_cast<ConfettiPiece*>(piece.get()), nullptr);
        ASSERT_TRUE(piece->colorTransform.has_value());
        EXPECT_GE(piece->x, 0);
        EXPECT_LT(piece->x, 480 + 30 + 1);
        EXPECT_LT(piece->scaleX, 1.5f);
        EXPECT_EQ(piece->scaleX, piece->scaleY);
    }
    EXPECT_FLOAT_EQ(watched->y, -8);
    EXPECT_EQ(juggler.size(), 21u);

    // It lands just below the bottom and leaves the shower then.
    float lastY = watched->y;
    while (watched->parent()) {
        lastY = watched->y;
        frame();
    }
    EXPECT_FLOAT_EQ(watched->y, 808);
    EXPECT_LE(lastY, 808);
}

TEST_F(ConfettiTest, SettingsTakeTheirDefaultsWhereMissingZeroOrBelow) {
    struct Case {
        const char* what;
        std::optional<ConfettiSettings> settings;
        float width, height;
        int maxPieces;
        double longestFall;
        std::size_t colours;
    };
    const ConfettiSettings fast{.speed = 3};
    const ConfettiSettings backwards{.colors = std::vector<std::uint32_t>{}, .speed = -2};
    const ConfettiSettings oneColour{.colors = std::vector<std::uint32_t>{0xFF0099}};
    const Case cases[] = {
        {"no settings at all", std::nullopt, 480, 800, 5000, 800.0 / 135, 1},
        {"speed 3", fast, 480, 800, 5000, 3, 1},
        {"a negative speed and no colours", backwards, 480, 800, 5000, 800.0 / 135, 0},
        {"one colour", oneColour, 480, 800, 5000, 800.0 / 135, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto confetti = showerOnStage(c.settings);
        EXPECT_EQ(confetti->fallWidth_num, c.width);
        EXPECT_EQ(confetti->fallHeight_num, c.height);
        EXPECT_EQ(confetti->maxPieces_num, c.maxPieces);
        EXPECT_NEAR(confetti->minFallTime_num, c.longestFall, 1e-9);
        EXPECT_NEAR(confetti->maxFallTime_num, c.longestFall / 100, 1e-9);
        EXPECT_EQ(confetti->colors_arr.size(), c.colours);
        confetti->start();
        const auto& piece = confetti->container()->getChildAt(0);
        if (c.colours == 0) {
            EXPECT_FALSE(piece->colorTransform.has_value()) << "black as drawn";
        } else {
            const rt::ColorTransform expected = rt::ColorTransform::tint(confetti->colors_arr[0]);
            EXPECT_EQ(piece->colorTransform->redOffset, expected.redOffset);
            EXPECT_EQ(piece->colorTransform->blueOffset, expected.blueOffset);
        }
        confetti->remove();
        confetti->removeFromParent();
    }
}

TEST_F(ConfettiTest, ATallAreaWithASmallLimitStillMakesOnePieceAFrame) {
    ConfettiSettings tall;
    tall.height = 100000;
    tall.maxPieces = 10;
    auto confetti = showerOnStage(tall);
    EXPECT_EQ(confetti->batchAmount_num, 1);
    confetti->start();
    frame();
    frame();
    EXPECT_EQ(pieces(*confetti), 3);
}

TEST_F(ConfettiTest, StartedOffTheStageItStillFallsAndTheLimitIsTestedOncePerFrame) {
    ConfettiSettings slow;
    slow.speed = 100;      // no piece lands during the test
    slow.maxPieces = 700;  // batches of floor(700 * 2.3145 / 800) = 2
    auto confetti = std::make_shared<Confetti>(slow);
    confetti->start();  // not on the stage: settled from the settings now
    EXPECT_EQ(confetti->batchAmount_num, 2);
    EXPECT_EQ(pieces(*confetti), 1);
    for (int n = 0; n < 400; ++n)
        frame();
    // The limit is looked at before each batch, never inside one: 699 live pieces get a
    // whole batch more.
    EXPECT_EQ(confetti->totalPieces_num, 701);
    confetti->remove();
}

TEST_F(ConfettiTest, StopLetsThePiecesLandAndClearLeavesNothingBehind) {
    auto confetti = showerOnStage(kv::KVFinalDressupOutput::confettiSettings());
    confetti->start();
    for (int n = 0; n < 30; ++n)
        frame();
    confetti->stop();
    const int inTheAir = pieces(*confetti);
    frame();
    EXPECT_LE(pieces(*confetti), inTheAir) << "no piece comes after stop";
    for (int n = 0; n < 30 * 13 && pieces(*confetti) > 0; ++n)
        frame();
    EXPECT_EQ(pieces(*confetti), 0) << "every piece has landed";
    EXPECT_EQ(juggler.size(), 0u);

    confetti->start();
    for (int n = 0; n < 30; ++n)
        frame();
    ASSERT_GT(pieces(*confetti), 100);
    confetti->clear();
    EXPECT_EQ(pieces(*confetti), 0);
    EXPECT_EQ(confetti->totalPieces_num, 0);
    EXPECT_EQ(juggler.size(), 0u) << "no piece's tween is left";
    // The top-up still runs after a clear alone; remove() ends it too.
    frame();
    EXPECT_EQ(pieces(*confetti), 5);
    confetti->remove();
    for (int n = 0; n < 30 * 13; ++n)
        frame();
    EXPECT_EQ(pieces(*confetti), 0);
    EXPECT_EQ(confetti->totalPieces_num, 0) << "no landing is reported after a clear";
}

}  // namespace
