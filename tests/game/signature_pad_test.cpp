// The signature pad over a stand-in for the dress-up level (a level inside a container on the
// shell), driven by real presses, moves and taps on the pad's buttons.
#include <cmath>

#include "GameFixture.h"
#include "game/dressup/SignaturePad.h"
#include "game/screens/KVFinalDressupOutput.h"
#include "runtime/display/Shape.h"

using kv::Kivaro;
using kv::SignaturePad;

namespace {

// std::to_string writes six decimals, so at(150, 480) gives "150.000000 480.000000", the pair of
// numbers that the script's press, move and release lines take.
std::string at(float x, float y) {
    return std::to_string(x) + " " + std::to_string(y);
}

class SignaturePadTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        frames(1);
        container->addChild(level);
        shell().addChild(container);
        // The level already hangs in the shell through its container when the pad is built on it.
        // Both hooks capture the fixture and only count their calls.
        pad = std::make_shared<SignaturePad>(
            level, SignaturePad::Hooks{[this] { ++arrivals; }, [this] { ++nexts; }});
        // Every test starts with the pad already opening; arrive() only lets 0.6 s pass, a little
        // longer than the slide.
        pad->open();
    }
    void TearDown() override {
        // The level leaves the shell while the base fixture is still up, and the pad goes before
        // the counters its hooks write to.
        container->removeFromParent();
        pad.reset();
        GameTest::TearDown();
    }
    // Opens the pad and lets it arrive.
    void arrive() { seconds(0.6); }
    // A stroke through these points of the writing area (centred on (240, 500)).
    void stroke(std::initializer_list<rt::Point> points) {
        // The list must hold at least one point, as the first and last are read unchecked. {200,
        // 500}, {260, 520} becomes a press at the first, a move to the second and a release at the
        // second again; a single point gives no move.
        auto p = points.begin();
        std::string script = "press " + at(p->x, p->y) + "\n";
        for (++p; p != points.end(); ++p)
            script += "move " + at(p->x, p->y) + "\n";
        script += "release " + at((points.end() - 1)->x, (points.end() - 1)->y) + "\n";
        run(script);
    }
    const std::vector<rt::Graphics::Item>& strokes() { return pad->drawing()->graphics.items(); }

    std::shared_ptr<rt::Sprite> container = std::make_shared<rt::Sprite>();
    std::shared_ptr<rt::Sprite> level = std::make_shared<rt::Sprite>();
    std::shared_ptr<SignaturePad> pad;
    int arrivals = 0;
    int nexts = 0;
};

TEST_F(SignaturePadTest, PatchPadAndNextSlideInOverHalfASecondAndOnlyThenTakeStrokes) {
    EXPECT_FLOAT_EQ(pad->pad()->y, 1100);
    run("wait 6\npress color3\nrelease color3\n");  // the buttons work while it slides
    EXPECT_EQ(pad->lastPencilColor, 0x4C22B2u);
    stroke({{200, 500}, {260, 520}});
    EXPECT_TRUE(strokes().empty());
    arrive();
    EXPECT_EQ(arrivals, 1);
    EXPECT_FLOAT_EQ(pad->pad()->y, 500);
    EXPECT_FLOAT_EQ(pad->pad()->x, 240);
    EXPECT_FLOAT_EQ(find("btnNext")->parent()->x, 428);
    // Arrival resets the pen but not lastPencilColor, which is why the eraser can bring back the
    // colour picked during the slide.
    EXPECT_EQ(pad->penColorNow(), 0x000000u) << "black again once it has arrived";
    run("tap eraser\n");
    EXPECT_EQ(pad->penColorNow(), 0x4C22B2u) << "after the eraser, the colour chosen last";
}

TEST_F(SignaturePadTest, TwoStrokesInTwoColoursKeepTheirColoursAndGoToTheHolder) {
    arrive();
    run("tap color5\n");
    stroke({{150, 480}, {200, 470}, {250, 490}, {300, 520}});
    run("tap color2\n");
    stroke({{150, 540}, {330, 540}});
    std::vector<std::uint32_t> colours;
    for (const auto& item : strokes()) {
        ASSERT_FALSE(item.isFill);
        // An item with fewer than two points has no segment to show, so its width and colour are
        // not compared.
        if (item.stroke.points.size() < 2) continue;
        EXPECT_EQ(item.stroke.width, 8);
        // One stroke may span several items, so a run of equal colours counts once. A colour that
        // came back later would add a third entry and fail the comparison.
        if (colours.empty() || colours.back() != item.stroke.color)
            colours.push_back(item.stroke.color);
    }
    EXPECT_EQ(colours, (std::vector<std::uint32_t>{0xFFFF19, 0x1919FF}));
    ASSERT_EQ(Kivaro::signatureMC->numChildren(), 1);
    EXPECT_EQ(Kivaro::signatureMC->getChildAt(0), pad->copy());
    EXPECT_EQ(pad->copy()->graphics.items().size(), strokes().size());
    // The copy carries no mask of its own, whereas the original is clipped through its parent by
    // the pad's signatureMask.
    EXPECT_EQ(pad->copy()->mask(), nullptr);
    EXPECT_EQ(pad->drawing()->parent()->mask(), pad->pad()->getChildByName("signatureMask"));
}

TEST_F(SignaturePadTest, AFastStrokeOfFewSamplesIsDrawnAsACurveNotAZigzag) {
    arrive();
    stroke({{90, 520}, {240, 420}, {390, 520}});
    ASSERT_FALSE(strokes().empty());
    std::vector<rt::Point> line;
    for (const auto& item : strokes())
        line.insert(line.end(), item.stroke.points.begin(), item.stroke.points.end());
    // Three samples went in, so more than 20 points means that points were added between them.
    EXPECT_GT(line.size(), 20u);
    float sharpest = 0;
    for (std::size_t i = 1; i + 1 < line.size(); ++i) {
        float a = std::atan2(line[i].y - line[i - 1].y, line[i].x - line[i - 1].x);
        float b = std::atan2(line[i + 1].y - line[i].y, line[i + 1].x - line[i].x);
        // The remainder wraps the turn into -pi to pi: headings of 3.1 and -3.1 differ by 6.2 but
        // turn only about 0.08. Joining the three samples directly would turn about 1.18 at the
        // middle one, far over the limit.
        float turn = std::abs(std::remainder(b - a, 2 * 3.14159265f));
        sharpest = std::max(sharpest, turn);
    }
    EXPECT_LT(sharpest, 0.35f) << "no corner sharper than about 20 degrees";
    EXPECT_FLOAT_EQ(line.front().x, 90);
    EXPECT_FLOAT_EQ(line.back().x, 390);
}

TEST_F(SignaturePadTest, AStrokeThatLeavesTheWritingAreaJoinsItsTwoEndsWithAStraightLine) {
    arrive();
    // Out below the writing area (it ends at y 610) and back in further right.
    stroke({{150, 560}, {150, 600}, {240, 680}, {330, 600}, {330, 560}});
    std::vector<rt::Point> line;
    for (const auto& item : strokes())
        line.insert(line.end(), item.stroke.points.begin(), item.stroke.points.end());
    // Exact comparison works because 150 and 600 are whole numbers that survive the script's text
    // and float unchanged.
    auto straightFrom = std::find_if(line.begin(), line.end(),
                                     [](rt::Point p) { return p.x == 150 && p.y == 600; });
    ASSERT_NE(straightFrom, line.end());
    // The point after the exit is read next, so the exit must not be the last one.
    ASSERT_NE(straightFrom + 1, line.end());
    EXPECT_FLOAT_EQ((straightFrom + 1)->x, 330);
    EXPECT_FLOAT_EQ((straightFrom + 1)->y, 600);
    // The limit is 600, the lowest sample inside the area, not its edge at 610, so a curve bulging
    // below the joining line would fail too.
    for (rt::Point p : line)
        EXPECT_LE(p.y, 600) << "nothing drawn outside";
}

TEST_F(SignaturePadTest, EraseThenNextLeavesAnEmptyCopyAndTheCelebrationShowsNoSignature) {
    arrive();
    stroke({{150, 500}, {300, 500}});
    run("tap eraser\n");
    EXPECT_TRUE(strokes().empty());
    EXPECT_TRUE(pad->copy()->graphics.isEmpty());
    // Erasing empties the copy but leaves it in the holder, so the holder still moves to the
    // output screen after Next, with empty bounds.
    EXPECT_EQ(pad->copy()->parent(), Kivaro::signatureMC.get());
    Kivaro::POLICE_PLAYED = true;
    run("tap btnNext\n");
    EXPECT_EQ(nexts, 1);
    EXPECT_EQ(Kivaro::GAME_STATE, "output");
    EXPECT_EQ(Kivaro::signatureMC->parent(), shell().outputScreen().get());
    EXPECT_TRUE(Kivaro::signatureMC->getBounds(nullptr).empty()) << "nothing to see";
    // These are the same points as the first stroke, so their position is no reason for them to be
    // refused.
    stroke({{150, 500}, {300, 500}});
    EXPECT_TRUE(strokes().empty()) << "after Next the pad takes no more strokes";
}

}  // namespace
