// The end of the police level played through real taps: Done brings the signature pad over the
// dressed baby, the signature goes on to the celebration screen (and stays there when the
// screen is opened again from the board), and the camera of the drop-down takes a photo of the
// baby without the game's controls.
#include "PoliceFixture.h"
#include "game/dressup/SignaturePad.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Shape.h"

using kv::Kivaro;

namespace {

// Adds to the shared fixture a way to reach the signature pad and ways to read results back:
// stroke colours from the holder's copy, pixels from the rendered screen, and tap points from the
// display tree.
class PoliceFinishTest : public PoliceTest {
  protected:
    // A top picked, then Done; with `arrive`, the pad is left to slide into place.
    void dressAndDone(bool arrive = true) {
        openLevel();
        pick("top2");
        run("wait 5\ntap btnDone\n");
        // Without this wait the caller lands just after the tap on Done, with the pad still
        // sliding and gates.canPick false; the first test below needs exactly that moment.
        if (arrive) seconds(0.6);
    }
    // The strokes of the signature holder's copy, by colour, drawn with at least two points.
    static std::vector<std::uint32_t> holderColours() {
        std::vector<std::uint32_t> colours;
        if (!Kivaro::signatureMC || Kivaro::signatureMC->numChildren() == 0) return colours;
        auto* copy = dynamic_cast<rt::Shape*>(Kivaro::signatureMC->getChildAt(0).get());
        // Fills and one-point strokes are passed over, and a colour is added only when it differs
        // from the one before it. Two black strokes in a row give one entry, while black, yellow,
        // black would give three.
        for (const auto& item : copy->graphics.items())
            if (!item.isFill && item.stroke.points.size() > 1 &&
                (colours.empty() || colours.back() != item.stroke.color))
                colours.push_back(item.stroke.color);
        return colours;
    }
    // The colour the screen shows at a stage point, 0xRRGGBB.
    std::uint32_t shownAt(rt::Point at) {
        const std::vector<std::uint8_t> bytes = host->screenPixels();
        // Four bytes a pixel, in rows of 480: the face at (253, 250) starts at byte (250 * 480 +
        // 253) * 4 = 481012. Fractions are cut off and the fourth byte is not read. The point must
        // lie on the screen, since the index is not checked.
        const std::size_t i = (std::size_t(at.y) * 480 + std::size_t(at.x)) * 4;
        return std::uint32_t(bytes[i]) << 16 | std::uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
    }
    // Compares the three channels separately, and one that is more than 24 steps off is enough to
    // make the colours differ: 0x10 against 0x28 still matches, 0x10 against 0x29 does not.
    static bool near(std::uint32_t a, std::uint32_t b) {
        for (int shift : {0, 8, 16})
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 24) return false;
        return true;
    }
    rt::Point centreOf(const std::string& path) { return rt::automation::tapPoint(*find(path)); }
};

TEST_F(PoliceFinishTest, DoneClearsTheLevelAwayAndBringsThePadWhichTakesStrokesOnceInPlace) {
    dressAndDone(false);
    ASSERT_NE(level()->signaturePad(), nullptr);
    EXPECT_FALSE(level()->gates.canPick) << "nothing works while the pad slides in";
    EXPECT_EQ(level()->panels()->backButton()->parent(), nullptr) << "the back button is gone";
    seconds(0.6);
    EXPECT_TRUE(level()->gates.canPick);
    EXPECT_TRUE(level()->signaturePad()->ready());
    for (const char* side : {"btnSetting", "btnRandom", "btnDone", "btnReset"}) {
        rt::Rect bounds = find(side)->getBounds(nullptr);
        EXPECT_LE(bounds.x + bounds.width, 0) << side << " has left the screen";
    }
    EXPECT_GE(level()->panels()->itemHolder()->getBounds(nullptr).y, 800) << "the panel dropped";
    EXPECT_FLOAT_EQ(level()->signaturePad()->pad()->y, 500);

    run("press 150 500\nmove 200 470\nmove 250 520\nmove 300 480\nrelease 300 480\n");
    EXPECT_EQ(holderColours(), std::vector<std::uint32_t>{0x000000}) << "a black stroke";
    // The stroke ran between y 470 and 520, a height where a drag over the open level would leave
    // MoveEffect children.
    int sparkles = 0;
    for (const auto& child : level()->children())
        sparkles += child->className == "MoveEffect";
    EXPECT_EQ(sparkles, 0) << "no finger sparkles on the pad";
}

TEST_F(PoliceFinishTest, TheSignatureInTwoColoursGoesToTheCelebrationAndStaysThereFromTheBoard) {
    dressAndDone();
    run("tap color5\npress 150 500\nmove 220 470\nmove 300 520\nrelease 300 520\n"
        "tap color4\npress 150 560\nmove 300 560\nrelease 300 560\n");
    const std::vector<std::uint32_t> colours{0xFFFF19, 0x1C843B};
    EXPECT_EQ(holderColours(), colours);
    // A weak pointer lets the test watch the level without keeping it alive; a shared one would
    // make the expiry check below fail.
    std::weak_ptr<rt::DisplayObject> signedLevel = level()->weak_from_this();
    run("tap btnNext\n");
    EXPECT_EQ(Kivaro::GAME_STATE, "output");
    seconds(3);
    EXPECT_TRUE(signedLevel.expired()) << "the level and its pad are gone";
    ASSERT_NE(shell().outputScreen(), nullptr);
    EXPECT_EQ(Kivaro::signatureMC->parent(), shell().outputScreen().get());
    EXPECT_FLOAT_EQ(Kivaro::signatureMC->scaleX, 0.5f);
    EXPECT_EQ(holderColours(), colours);
    EXPECT_EQ(Kivaro::topCurrentLabel_Police, "fr_top2") << "the look as Done left it";

    run("back\nwait 90\n");
    ASSERT_NE(shell().selectionScreen(), nullptr);
    run("tap police\nwait 90\n");
    ASSERT_NE(shell().outputScreen(), nullptr) << "a finished look opens the celebration";
    EXPECT_EQ(Kivaro::signatureMC->parent(), shell().outputScreen().get());
    EXPECT_EQ(holderColours(), colours) << "the same signature, redrawn";
}

TEST_F(PoliceFinishTest, ThePhotoOfTheLevelShowsTheBabyAndTheLogoButNoControls) {
    openLevel();
    openCategory("fr_top");
    run("tap btnSetting\nwait 12\n");
    ASSERT_TRUE(level()->gates.canRemoveSettingOpts);
    const rt::Point done = centreOf("btnDone"), strip = centreOf("mc2"), back = centreOf("btnBack");
    const rt::Point camera = centreOf("btnCamera"), logo = centreOf("nlwLogo");
    const rt::Point face{253, 250};
    clearLog();
    // Cleared first, so that a picture found later can only come from a tap made after this point.
    Kivaro::photoImageData.reset();
    run("tap btnCamera\n");
    // The screen as it was in the camera's event, before the flash shows.
    const rt::Point places[] = {face, done, strip, back, camera, logo};
    // Kept in the order of places: the face is first and the logo last, which the checks by index
    // below rely on.
    std::vector<std::uint32_t> shown;
    for (rt::Point at : places)
        shown.push_back(shownAt(at));
    EXPECT_FALSE(find("nlwLogo")->visible);
    EXPECT_TRUE(find("btnDone")->visible && find("mc2")->visible && find("btnCamera")->visible);
    EXPECT_EQ(Kivaro::photoImageData, nullptr) << "read back once GL has drawn it";
    run("wait 100 ms\n");
    ASSERT_NE(Kivaro::photoImageData, nullptr);
    ASSERT_EQ(Kivaro::photoImageData->width(), 480);
    ASSERT_EQ(Kivaro::photoImageData->height(), 800);
    // The alpha byte is masked off to give the 0xRRGGBB form of shownAt, so that near can compare
    // the two.
    auto inPhoto = [](rt::Point at) {
        return Kivaro::photoImageData->getPixel32(int(at.x), int(at.y)) & 0xFFFFFF;
    };
    EXPECT_TRUE(near(inPhoto(face), shown[0])) << "the baby is in both";
    // Runs over indexes 1 to 4, the Done button, strip, back button and camera; the face at 0 and
    // the logo at 5 have their own checks.
    for (std::size_t i = 1; i + 1 < std::size(places); ++i)
        EXPECT_FALSE(near(inPhoto(places[i]), shown[i]))
            << "a control at " << places[i].x << ", " << places[i].y << " is left out";
    EXPECT_FALSE(near(inPhoto(logo), shown.back())) << "the logo shows only in the photo";
    EXPECT_EQ(logOf("photo").size(), 1u);

    EXPECT_FALSE(level()->gates.canPick) << "the flash locks the level";
    // This tap falls about 300 ms after the first, while the gate is still shut. The tap made once
    // it reopens does add a photo, which shows that the lock held this one back.
    run("wait 200 ms\ntap btnCamera\nwait 100 ms\n");
    EXPECT_EQ(logOf("photo").size(), 1u) << "a second tap during the flash takes none";
    seconds(0.5);
    EXPECT_TRUE(level()->gates.canPick);
    EXPECT_TRUE(level()->gates.canRemoveSettingOpts) << "the drop-down stays open";
    run("tap btnCamera\nwait 100 ms\n");
    EXPECT_EQ(logOf("photo").size(), 2u);
}

}  // namespace
