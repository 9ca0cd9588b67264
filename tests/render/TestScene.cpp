/*
 * Builds one fixed scene that takes the renderer through images, filters, tints, nested
 * transforms, masks, a captured bitmap, strokes and polygons. The ball and leaf images are painted
 * pixel by pixel into a premultiplied atlas page, and regions then cut the page into its two
 * halves. Objects are added to the stage from back to front, so the order of the calls matters. A
 * kept picture is compared with this scene, so a changed coordinate or colour shows up there as a
 * difference.
 */
#include "tests/render/TestScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/color/AdjustColor.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Image.h"
#include "runtime/display/Shape.h"

namespace rt::testing {
namespace {

// Two cells of 64 x 64 side by side, the ball on the left and the leaf on the right. The loops
// below and the half-page step in region() rely on this split.
constexpr int kPageWidth = 128, kPageHeight = 64;

// Paints a straight colour with `coverage` over a premultiplied pixel.
void paint(std::uint8_t* px, std::uint32_t rgb, float coverage) {
    float a = std::clamp(coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    const float channels[3] = {float((rgb >> 16) & 0xFF), float((rgb >> 8) & 0xFF),
                               float(rgb & 0xFF)};
    // Source-over on premultiplied values: the new colour is scaled by its coverage, the old pixel
    // by what is left. Half coverage of red 232 on a clear pixel gives 116 with alpha 127, the
    // fraction being dropped.
    for (int c = 0; c < 3; ++c)
        px[c] = static_cast<std::uint8_t>(channels[c] * a + px[c] * (1 - a));
    px[3] = static_cast<std::uint8_t>(255 * a + px[3] * (1 - a));
}

// Coverage of a disc for the pixel whose centre is `d` away from the disc's centre.
float disc(float d, float radius) {
    // Falls from 1 to 0 over one pixel at the rim, which smooths the edge: for radius 30, a
    // distance of 29.5 gives 1, 30 gives 0.5 and 30.5 gives 0. The result isn't clamped, so a
    // caller that multiplies it must clamp it first.
    return radius - d + 0.5f;
}

void drawBall(std::vector<std::uint8_t>& pixels) {
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* px = &pixels[(y * kPageWidth + x) * 4];
            float d = std::hypot(x + 0.5f - 32, y + 0.5f - 32);
            paint(px, 0x3B2F3A, disc(d, 30));  // outline
            paint(px, 0xE8322C, disc(d, 27));
            // The shade's centre is off the ball's, so its far edge reaches about 27.2 from the
            // middle. Multiplying by the clamped coverage of the red disc keeps it off the
            // outline.
            paint(px, 0xB81E22,
                  disc(std::hypot(x + 0.5f - 36, y + 0.5f - 38), 20) *
                      std::clamp(disc(d, 27), 0.0f, 1.0f) * 0.6f);  // shade
            paint(px, 0xFFFFFF, disc(std::hypot(x + 0.5f - 22, y + 0.5f - 21), 6));
        }
    }
}

void drawLeaf(std::vector<std::uint8_t>& pixels) {
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* px = &pixels[(y * kPageWidth + 64 + x) * 4];
            // A diamond with rounded flanks: the distance in the L1 sense from the centre.
            float d = std::fabs(x + 0.5f - 32) + std::fabs(y + 0.5f - 32) * 0.8f;
            // The 0.8 stretches the diamond upright: it reaches 29 sideways but 29 / 0.8 = 36.25
            // up and down, so the cell's top and bottom cut off its tips.
            paint(px, 0x3B2F3A, disc(d, 29));
            paint(px, 0x3FB54A, disc(d, 26));
            // Full on the two middle columns, 0.5 from the centre line, and 0 from the next ones
            // out. Taking 9 away makes the coverage negative past 22, so the vein ends before the
            // outline.
            paint(px, 0x2A8C37, 1.5f - std::fabs(x + 0.5f - 32) - (d > 22 ? 9 : 0));  // vein
        }
    }
}

std::shared_ptr<TextureRegion> region(const std::shared_ptr<TextureSource>& page, float u0) {
    auto r = std::make_shared<TextureRegion>();
    r->page = page;
    r->u0 = u0;
    r->u1 = u0 + 0.5f;
    r->v0 = 0;
    r->v1 = 1;
    // Runs from -32 to 32 both ways, which puts the origin in the middle of the cell; sprites are
    // placed, turned and scaled about their centres.
    r->frame = {-32, -32, 64, 64};
    return r;
}

// Returns the child in its own type, so a caller can set a filter, scale or mask on it in the same
// statement.
template <class T>
std::shared_ptr<T> place(DisplayObjectContainer& parent, std::shared_ptr<T> child, float x,
                         float y) {
    child->x = x;
    child->y = y;
    parent.addChild(child);
    return child;
}

std::shared_ptr<Image> sprite(const std::shared_ptr<TextureRegion>& r) {
    return std::make_shared<Image>(r);
}

std::shared_ptr<Shape> filledRect(float x, float y, float w, float h, std::uint32_t color) {
    auto shape = std::make_shared<Shape>();
    shape->graphics.beginFill(color);
    shape->graphics.drawRect(x, y, w, h);
    shape->graphics.endFill();
    return shape;
}

std::vector<Point> starPoints(float cx, float cy, float outer, float inner, int spikes) {
    std::vector<Point> points;
    for (int k = 0; k < spikes * 2; ++k) {
        // Starts straight up, as y grows downwards, and turns by pi / spikes at each point. Five
        // spikes give ten points 36 degrees apart, outer and inner by turns.
        float angle = std::numbers::pi_v<float> * k / spikes - std::numbers::pi_v<float> / 2;
        float r = k % 2 == 0 ? outer : inner;
        points.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return points;
}

// Two leaves and a ball in groups turned and scaled inside each other.
std::shared_ptr<Sprite> nestedGroup(const std::shared_ptr<TextureSource>& page) {
    auto outer = std::make_shared<Sprite>();
    outer->setRotation(20);
    outer->scaleX = outer->scaleY = 1.2f;
    place(*outer, sprite(leafRegion(page)), -40, 0);
    auto inner = place(*outer, std::make_shared<Sprite>(), 30, 10);
    // Transforms add up through the groups: a leaf in here is turned by 20 - 55 = -35 degrees and
    // scaled by 1.2 * 0.8 = 0.96 across and 1.2 * 1.3 = 1.56 along.
    inner->setRotation(-55);
    inner->scaleX = 0.8f;
    inner->scaleY = 1.3f;
    place(*inner, sprite(leafRegion(page)), 0, -20);
    place(*inner, sprite(ballRegion(page)), 0, 30)->scaleX = 0.6f;
    return outer;
}

}  // namespace

std::shared_ptr<TextureSource> makeTestAtlasPage() {
    auto page = std::make_shared<TextureSource>();
    page->width = kPageWidth;
    page->height = kPageHeight;
    // The page must start clear, because paint() blends over what is already there.
    page->pixels.assign(kPageWidth * kPageHeight * 4, 0);
    drawBall(page->pixels);
    drawLeaf(page->pixels);
    page->version = 1;
    return page;
}

std::shared_ptr<TextureRegion> ballRegion(const std::shared_ptr<TextureSource>& page) {
    return region(page, 0);
}

std::shared_ptr<TextureRegion> leafRegion(const std::shared_ptr<TextureSource>& page) {
    return region(page, 0.5f);
}

std::shared_ptr<Stage> makeTestScene(Renderer& renderer) {
    auto stage = std::make_shared<Stage>();
    auto page = makeTestAtlasPage();
    stage->addChild(filledRect(0, 0, 480, 800, 0xFFF4D6));
    stage->addChild(filledRect(0, 720, 480, 80, 0x8BD46E));

    // The top row: plain, hue turned by 180 degrees, fully tinted, half transparent, blurred.
    place(*stage, sprite(ballRegion(page)), 52, 70);
    place(*stage, sprite(ballRegion(page)), 146, 70)->filters = {
        ColorMatrixFilter{adjustColor(0, 0, 0, 180)}};
    place(*stage, sprite(ballRegion(page)), 240, 70)->colorTransform =
        ColorTransform::tint(0x7B3FE4);
    place(*stage, sprite(ballRegion(page)), 334, 70)->alpha = 0.4f;
    place(*stage, sprite(ballRegion(page)), 428, 70)->filters = {BlurFilter{12, 12}};

    // Groups nested with rotation and scale.
    place(*stage, nestedGroup(page), 120, 240);

    // Stripes seen through a circle mask.
    auto stripes = place(*stage, std::make_shared<Sprite>(), 340, 240);
    // Eight stripes of 20 run from -80 to 80, wider than the mask's radius of 70, so the circle is
    // filled to its rim.
    for (int k = 0; k < 8; ++k)
        stripes->addChild(filledRect(-80 + k * 20, -80, 20, 160, k % 2 ? 0x1919FF : 0xFF6019));
    auto circle = place(*stage, std::make_shared<Shape>(), 340, 240);
    circle->graphics.beginFill(0);
    circle->graphics.drawCircle(0, 0, 70);
    circle->graphics.endFill();
    stripes->setMask(circle);

    // A big ball cut by a rectangle mask.
    auto bigBall = place(*stage, sprite(ballRegion(page)), 120, 460);
    bigBall->scaleX = bigBall->scaleY = 2.6f;
    // The ball's outline reaches 30 * 2.6 = 78 from (120, 460), past each side of this window, so
    // all four of its edges cut the ball.
    auto window = place(*stage, filledRect(0, 0, 130, 90, 0), 60, 400);
    bigBall->setMask(window);

    // The nested groups again, drawn into a bitmap and shown in a frame.
    auto captured = std::make_shared<BitmapData>(160, 160, true, 0x00000000);
    auto holder = std::make_shared<Sprite>();
    auto copy = place(*holder, nestedGroup(page), 84, 66);
    // Replaces the 1.2 that nestedGroup set rather than multiplying it.
    copy->scaleX = copy->scaleY = 0.9f;
    // Draws at once, while the scene is still being built; the holder itself never joins the
    // stage.
    renderer.drawToBitmap(*holder, *captured);
    auto frame = place(*stage, std::make_shared<Shape>(), 0, 0);
    frame->graphics.beginFill(0xFFFFFF);
    frame->graphics.drawRect(290, 370, 160, 160);
    frame->graphics.endFill();
    frame->graphics.lineStyle(3, 0x3B2F3A);
    frame->graphics.moveTo(290, 370);
    for (Point p : {Point{450, 370}, Point{450, 530}, Point{290, 530}, Point{290, 370}})
        frame->graphics.lineTo(p.x, p.y);
    // Covers the same square as the white fill, which shows through where the captured group left
    // the bitmap transparent.
    place(*stage, std::make_shared<Bitmap>(captured), 290, 370);

    // A signature on a dark pad: a yellow pen 8 wide and a pink one.
    stage->addChild(filledRect(20, 560, 440, 140, 0x3B2F3A));
    auto pen = place(*stage, std::make_shared<Shape>(), 0, 0);
    pen->graphics.lineStyle(8, 0xFFFF19);
    pen->graphics.moveTo(50, 660);
    for (Point p : {Point{90, 590}, Point{120, 670}, Point{160, 600}, Point{200, 650}})
        pen->graphics.lineTo(p.x, p.y);
    // Only the segments after this take the new colour, and the moveTo keeps them apart from the
    // yellow line.
    pen->graphics.lineStyle(8, 0xDF2B98);
    pen->graphics.moveTo(210, 600);
    pen->graphics.lineTo(260, 620);

    // Filled polygons: a concave star and a ring (two circles, filled even-odd).
    auto polygons = place(*stage, std::make_shared<Shape>(), 0, 0);
    polygons->graphics.beginFill(0xFFB319);
    polygons->graphics.drawPolygon(starPoints(330, 630, 55, 24, 5));
    polygons->graphics.endFill();
    polygons->graphics.beginFill(0x19B3FF, 0.85f);
    // Both circles belong to one fill: a point 25 from the centre lies in one circle and is
    // painted, a point 10 away lies in both and stays empty.
    polygons->graphics.drawCircle(420, 630, 34);
    polygons->graphics.drawCircle(420, 630, 18);
    polygons->graphics.endFill();
    return stage;
}

}  // namespace rt::testing
