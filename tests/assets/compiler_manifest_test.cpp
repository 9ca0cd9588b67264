// What the compiler makes of valid class files: the manifest's frames, children and placements,
// and the pixels in the atlas pages.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include "AssetFixture.h"

namespace {

using kvtest::classSvg;
using kvtest::CompiledAssets;
using nlohmann::json;

// Channels are int rather than byte, so that -1 can stand for a pixel that could not be read.
struct Pixel {
    int r, g, b, a;
};

// Reads one pixel of an atlas page of the compiled library.
Pixel atlasPixel(const CompiledAssets& lib, const std::string& page, int x, int y) {
    int w = 0, h = 0, n = 0;
    auto path = (lib.output.path() / page).string();
    // The last argument makes stb deliver four bytes a pixel whatever the file holds, which the
    // offset below relies on; n only receives the file's own channel count.
    stbi_uc* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    // A function that returns a value cannot use ASSERT, so the failure is recorded here and the
    // null is handled below.
    EXPECT_NE(data, nullptr) << path;
    // A missing page or a point outside it gives -1 in every channel. No real channel has that
    // value, so the caller's colour check fails instead of reading past the data.
    if (!data || x < 0 || y < 0 || x >= w || y >= h) {
        stbi_image_free(data);
        return {-1, -1, -1, -1};
    }
    // Rows are packed without gaps. In a page 64 wide, pixel (3, 2) starts at byte (2 * 64 + 3) *
    // 4 = 524.
    const stbi_uc* p = data + (size_t(y) * w + x) * 4;
    Pixel out{p[0], p[1], p[2], p[3]};
    stbi_image_free(data);
    return out;
}

// Each test gets its own library folder and manifest. compile() fills the manifest, and picture()
// and image() look things up in it, so they are of use only after a successful compile().
class CompiledLayout : public ::testing::Test {
  protected:
    // Compiles everything written to the library so far, not just this class, so a test that needs
    // other classes writes them first. The result is a copy of the class's entry, while the
    // picture and image tables stay in the manifest member.
    json compile(const std::string& className, const std::string& svg) {
        lib.assets.write(className + ".svg", svg);
        auto report = lib.compile();
        EXPECT_TRUE(report.ok()) << CompiledAssets::errorText(report);
        // EXPECT_TRUE does not end the test, so a failed compile leaves here with an empty object
        // and the manifest member unchanged.
        if (!report.ok()) return json::object();
        manifest = lib.manifest();
        return manifest["classes"][className];
    }
    // A child stores an index into the manifest's shared picture table. It must have a "picture"
    // key, because [] on a const json does not handle a missing one. The reference lasts until the
    // next compile() replaces the manifest.
    const json& picture(const json& child) {
        return manifest["pictures"][child["picture"].get<int>()];
    }
    // Takes two steps: the child's index leads to a picture, which holds the frame, and the
    // picture's index leads to an image, which holds the atlas places.
    const json& image(const json& child) {
        return manifest["images"][picture(child)["image"].get<int>()];
    }

    CompiledAssets lib;
    json manifest;
};

TEST_F(CompiledLayout, PlainArtworkRunsKeepTheirPlaceBetweenNamedChildren) {
    // The first picture's frame is the union of both rects: red spans x 10 to 40 and y 20 to 60,
    // green moves to x 100 to 110 and y 20 to 30, which gives x 10 to 110 and y 20 to 60.
    json c = compile("Layout", classSvg(R"svg(
        <rect x="10" y="20" width="30" height="40" fill="#ff0000"/>
        <g transform="translate(100 0)" opacity="0.5">
          <rect x="0" y="20" width="10" height="10" fill="#00ff00"/>
          <g inkscape:label="eyeMC" transform="translate(5 6) scale(2)" opacity="0.5">
            <circle r="4"/>
          </g>
        </g>
        <circle cx="200" cy="200" r="10"/>)svg"));
    ;
    const json& children = c["frames"][0]["children"];
    ASSERT_EQ(children.size(), 3u) << children.dump();
    // The red rect and the green rect of the unnamed group are one picture behind eyeMC.
    EXPECT_EQ(picture(children[0])["frame"], json::parse("[10, 20, 100, 40]"));
    EXPECT_EQ(children[1]["name"], "eyeMC");
    // The unnamed group leaves no child of its own, so its translation is folded in: 100 + 5. The
    // scale comes after both translations and does not change them.
    EXPECT_EQ(children[1]["x"], 105);
    EXPECT_EQ(children[1]["y"], 6);
    EXPECT_EQ(children[1]["scaleX"], 2);
    EXPECT_EQ(children[1]["alpha"], 0.25);  // its own opacity times the unnamed group's
    EXPECT_EQ(picture(children[2])["frame"], json::parse("[190, 190, 20, 20]"));
    // The eye's circle is drawn in the eye's own space, centred on its origin.
    EXPECT_EQ(picture(children[1]["frames"][0]["children"][0])["frame"],
              json::parse("[-4, -4, 8, 8]"));
}

TEST_F(CompiledLayout, TransformsBecomeEquivalentPlacements) {
    struct Case {
        const char* transform;
        // In SVG's order: x' = a*x + c*y + tx and y' = b*x + d*y + ty.
        double a, b, c, d, tx, ty;  // the matrix the placement must give
    };
    const double h = std::sqrt(0.5);
    // In rotate(90 10 10) the origin is first moved to (-10, -10), turned to (10, -10) and moved
    // back to (20, 0), hence the tx of 20.
    const std::vector<Case> cases{
        {"translate(10 20)", 1, 0, 0, 1, 10, 20},
        {"translate(7)", 1, 0, 0, 1, 7, 0},
        {"scale(2 3)", 2, 0, 0, 3, 0, 0},
        {"rotate(45)", h, h, -h, h, 0, 0},
        {"rotate(90 10 10)", 0, 1, -1, 0, 20, 0},
        {"matrix(0 1 -1 0 5 6)", 0, 1, -1, 0, 5, 6},
        {"scale(-1 1)", -1, 0, 0, 1, 0, 0},
        {"translate(10, 20) scale(0.5)", 0.5, 0, 0, 0.5, 10, 20},
    };
    std::string body;
    // The groups are empty, yet each must still become a child, in document order, for children[i]
    // to match cases[i].
    for (size_t i = 0; i < cases.size(); ++i)
        body += "<g inkscape:label=\"c" + std::to_string(i) + "\" transform=\"" +
                cases[i].transform + "\"/>\n";
    json c = compile("Placed", classSvg(body));
    const json& children = c["frames"][0]["children"];
    ASSERT_EQ(children.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].transform);
        const json& n = children[i];
        // A key absent from the manifest counts as its neutral value, 1 for a scale and 0 for a
        // rotation or position.
        double sx = n.value("scaleX", 1.0), sy = n.value("scaleY", 1.0);
        double r = n.value("rotation", 0.0) * std::numbers::pi / 180;
        // The matrix is rebuilt from the placement because several placements can give the same
        // one. A mirror in x may be stored as scaleX -1, or as scaleY -1 with a rotation of 180:
        // both give a = -1 and d = 1.
        EXPECT_NEAR(sx * std::cos(r), cases[i].a, 1e-3);
        EXPECT_NEAR(sx * std::sin(r), cases[i].b, 1e-3);
        EXPECT_NEAR(-sy * std::sin(r), cases[i].c, 1e-3);
        EXPECT_NEAR(sy * std::cos(r), cases[i].d, 1e-3);
        EXPECT_NEAR(n.value("x", 0.0), cases[i].tx, 1e-3);
        EXPECT_NEAR(n.value("y", 0.0), cases[i].ty, 1e-3);
    }
}

TEST_F(CompiledLayout, ClipFramesCarryLabelsStopsAndTheirOwnChildren) {
    json c = compile("Slot", classSvg(R"svg(
        <g data-frame="fr_hair1"><g inkscape:label="objMC"><rect width="9" height="9"/></g></g>
        <g data-frame="" data-stop="true" style="display:none"><rect width="5" height="5"/></g>
        <g data-frame="blank"/>)svg",
                                      R"svg(data-kind="clip" data-autoplay="true")svg"));
    ;
    EXPECT_EQ(c["kind"], "clip");
    EXPECT_EQ(c["autoplay"], true);
    const json& frames = c["frames"];
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[0]["label"], "fr_hair1");
    EXPECT_EQ(frames[0]["children"][0]["name"], "objMC");
    // An empty data-frame still makes a frame, but one without a label.
    EXPECT_FALSE(frames[1].contains("label"));
    EXPECT_EQ(frames[1]["stop"], true);
    // A frame hidden in the editor still shows in the game.
    ASSERT_EQ(frames[1]["children"].size(), 1u);
    EXPECT_EQ(picture(frames[1]["children"][0])["frame"], json::parse("[0, 0, 5, 5]"));
    EXPECT_EQ(frames[2]["label"], "blank");
    // A frame with no artwork keeps its slot, so the count above stays at three.
    EXPECT_TRUE(frames[2]["children"].empty());
}

TEST_F(CompiledLayout, KindsButtonsShapesContainersAndInstances) {
    // Written before compile() so that data-class can find it. The reference is the bare name
    // Baby, although the file lies in a subfolder.
    lib.assets.write("shell/Baby.svg", classSvg("<circle r=\"5\"/>"));
    json c = compile("Panel", classSvg(R"svg(
        <g inkscape:label="btnDone" data-kind="button"><rect width="80" height="80"/>
          <g inkscape:label="iconMC"><rect width="8" height="8"/></g></g>
        <g inkscape:label="hitMC" data-kind="shape" fill="#00ff00" fill-opacity="0.5">
          <rect x="1" y="2" width="10" height="20"/></g>
        <g inkscape:label="bgMC" data-kind="container"><rect width="99" height="99"/></g>
        <g inkscape:label="baby" data-class="Baby" transform="translate(240 400)" data-blur="4">
          <rect width="50" height="50"/></g>
        <g inkscape:label="toggle" data-class="Baby" data-kind="button" display="none"/>
        <g inkscape:label="lights" data-kind="clip" data-autoplay="true">
          <g data-frame="on"/><g data-frame="off" data-stop="true"/></g>)svg"));
    ;
    const json& k = c["frames"][0]["children"];
    ASSERT_EQ(k.size(), 6u) << k.dump();
    EXPECT_EQ(k[0]["kind"], "button");
    // Index 0 is the button's own rect, which lies behind the icon.
    EXPECT_EQ(k[0]["frames"][0]["children"][1]["name"], "iconMC");

    EXPECT_EQ(k[1]["kind"], "shape");
    // A shape is stored as outlines with a colour, not as a picture, so it adds nothing to the
    // picture count at the end.
    EXPECT_FALSE(k[1].contains("frames"));
    const json& fill = k[1]["fills"][0];
    EXPECT_EQ(fill["color"], "#00ff00");
    EXPECT_EQ(fill["alpha"], 0.5);
    // Corners are a flat list of x, y pairs from the top left: the right edge is 1 + 10 = 11 and
    // the bottom edge 2 + 20 = 22.
    EXPECT_EQ(fill["contours"][0], json::parse("[1, 2, 11, 2, 11, 22, 1, 22]"));

    EXPECT_EQ(k[2]["kind"], "container");
    EXPECT_TRUE(k[2]["frames"][0]["children"].empty());  // its content is the code's to fill

    EXPECT_EQ(k[3]["kind"], "instance");
    EXPECT_EQ(k[3]["class"], "Baby");
    EXPECT_EQ(k[3]["x"], 240);
    // One blur number stands for both axes.
    EXPECT_EQ(k[3]["blur"], json::parse("[4, 4]"));
    EXPECT_FALSE(k[3].contains("frames"));  // the preview inside is not drawn

    EXPECT_EQ(k[4]["button"], true);
    // Unlike a hidden clip frame, a hidden named child stays hidden, but it keeps its place in the
    // list.
    EXPECT_EQ(k[4]["visible"], false);

    EXPECT_EQ(k[5]["autoplay"], true);
    EXPECT_EQ(k[5]["frames"][1]["stop"], true);
    // Only the pictures of Baby, the button's two and nothing of the preview or the holder.
    EXPECT_EQ(manifest["pictures"].size(), 3u);
}

TEST_F(CompiledLayout, PicturesAreTrimmedPaddedAndExtrudedAtBothScales) {
    json c =
        compile("Square", classSvg(R"svg(<rect x="3" y="4" width="10" height="10" fill="#ff0000"/>
        <rect x="3" y="30" width="10" height="10" fill="#0000ff" fill-opacity="0"/>)svg"));
    ;
    const json& child = c["frames"][0]["children"][0];
    EXPECT_EQ(picture(child)["frame"], json::parse("[3, 4, 10, 10]"));  // the clear rect trims away
    // An atlas place is an array: page index, x, y, width, height. There is one for each scale,
    // and the page index counts within that scale's own page list.
    const json& at1 = image(child)["1"];
    const json& at2 = image(child)["2"];
    EXPECT_EQ(at1[3], 10);
    EXPECT_EQ(at2[3], 20);
    EXPECT_EQ(at2[4], 20);
    std::string page1 = manifest["atlas"]["1"][at1[0].get<int>()]["file"];
    // This is the corner of the artwork itself; the padding lies outside it, at x - 1 and x - 2.
    int x = at1[1], y = at1[2];
    Pixel inside = atlasPixel(lib, page1, x + 5, y + 5);
    EXPECT_EQ(inside.r, 255);
    EXPECT_EQ(inside.a, 255);
    // The two pixels of padding repeat the edge, so filtering at the border stays red.
    for (int d : {1, 2}) {
        Pixel pad = atlasPixel(lib, page1, x - d, y + 5);
        EXPECT_EQ(pad.r, 255) << d;
        EXPECT_EQ(pad.a, 255) << d;
    }
    // Every pixel of the opaque square takes a tap.
    const json& hit = image(child)["hit"];
    EXPECT_EQ(hit[1], 10);
    EXPECT_EQ(hit[2], 10);
}

TEST_F(CompiledLayout, ArtworkLargerThanAPageIsCutIntoTilesSideBySide) {
    // At scale 2 the strip is 4200 pixels wide. Two tiles of at most 2044 reach only 4088, so it
    // takes three.
    json c = compile("Strip", classSvg(R"svg(<rect x="0" y="0" width="2100" height="120"/>)svg"));
    const json& children = c["frames"][0]["children"];
    ASSERT_EQ(children.size(), 3u);
    int x = 0;
    for (const auto& tile : children) {
        const json& frame = picture(tile)["frame"];
        // Each tile must start where the one before it ended, so a gap or an overlap fails here,
        // and the sum after the loop shows that the whole strip is covered.
        EXPECT_EQ(frame[0], x);
        EXPECT_EQ(frame[3], 120);
        EXPECT_LE(image(tile)["2"][3].get<int>(), 2044);
        x += frame[2].get<int>();
    }
    EXPECT_EQ(x, 2100);
}

TEST_F(CompiledLayout, NamedGroupsPassTheirStylesToTheirArtwork) {
    json c = compile("Styled", classSvg(R"svg(
        <g inkscape:label="capMC" fill="#0000ff" transform="translate(50 50)" opacity="0.5">
          <rect width="10" height="10"/></g>)svg"));
    ;
    const json& cap = c["frames"][0]["children"][0];
    EXPECT_EQ(cap["alpha"], 0.5);
    const json& art = cap["frames"][0]["children"][0];
    // In the cap's own space, blue from the group's fill, and the opacity left to the runtime.
    EXPECT_EQ(picture(art)["frame"], json::parse("[0, 0, 10, 10]"));
    const json& at1 = image(art)["1"];
    std::string page = manifest["atlas"]["1"][at1[0].get<int>()]["file"];
    Pixel p = atlasPixel(lib, page, at1[1].get<int>() + 5, at1[2].get<int>() + 5);
    EXPECT_EQ(p.b, 255);
    // Full alpha shows that the group's opacity was not drawn into the pixels too. If it were, the
    // runtime would apply it a second time and show 0.25.
    EXPECT_EQ(p.a, 255);
}

TEST_F(CompiledLayout, TextIsDrawnInTheGamesFonts) {
    json c = compile("Title", classSvg(R"svg(<text x="0" y="40" font-family="Comic Neue"
        font-size="40" fill="#3b2f3a">Play</text>)svg"));
    ;
    const json& child = c["frames"][0]["children"][0];
    // Only lower bounds are checked, since the exact size depends on the glyphs' outlines.
    const json& frame = picture(child)["frame"];
    EXPECT_GT(frame[2].get<int>(), 40);  // four letters of a 40-unit font
    EXPECT_GT(frame[3].get<int>(), 20);
}

TEST_F(CompiledLayout, TheSpaceBetweenTwoSpansOfTextIsKept) {
    auto words = [](const std::string& between) {
        return classSvg(
            "<text y=\"40\" font-family=\"Quicksand\" font-size=\"30\"><tspan>Go</tspan>" +
            between + "<tspan>on</tspan></text>");
    };
    // Only written here; the compile() on the next line puts both classes into one manifest, where
    // widthOf finds them.
    lib.assets.write("Joined.svg", words(""));
    compile("Spaced", words(" "));
    auto widthOf = [&](const char* name) {
        return picture(manifest["classes"][name]["frames"][0]["children"][0])["frame"][2]
            .get<int>();
    };
    // Pictures are trimmed to what is drawn, so the width runs from the G to the n and grows only
    // if the space pushes the second span along. The margin of 4 keeps a rounding difference from
    // passing.
    EXPECT_GT(widthOf("Spaced"), widthOf("Joined") + 4);
}

TEST_F(CompiledLayout, IdenticalArtworkSharesOneImage) {
    lib.assets.write("A.svg", classSvg("<circle cx=\"10\" cy=\"10\" r=\"8\" fill=\"#ff8800\"/>"));
    json c = compile("B", classSvg("<circle cx=\"30\" cy=\"30\" r=\"8\" fill=\"#ff8800\"/>"));
    // A picture is an image at a place. The circles differ only by a shift of 20 whole units, so
    // they need two frames, at 2 and at 22, but the same pixels.
    ASSERT_EQ(manifest["pictures"].size(), 2u);
    EXPECT_EQ(manifest["images"].size(), 1u);
    EXPECT_NE(manifest["pictures"][0]["frame"], manifest["pictures"][1]["frame"]);
}

TEST(AssetCompilerTree, SkipsSourceFoldersCopiesSoundsAndClearsStalePages) {
    CompiledAssets lib;
    lib.assets.write("menus/Play.svg", classSvg("<rect width=\"4\" height=\"4\"/>"));
    // Reading this file as a class would make the compile fail, so the report being ok also shows
    // that src folders are skipped.
    lib.assets.write("menus/src/Draft.svg", "not even XML");
    lib.assets.write("sounds/ClickSound.ogg", "OggS fake vorbis");
    lib.assets.write("sounds/src/ClickSound.ogg", "a source of the same name");
    // The leftovers must be in the output before compile() runs, as its clean-up is what the last
    // checks look at.
    lib.output.write("atlas@2x-9.png", "left over from a bigger library");
    lib.output.write("sounds/OldSound.ogg", "OggS");
    auto report = lib.compile();
    ASSERT_TRUE(report.ok()) << CompiledAssets::errorText(report);
    json m = lib.manifest();
    EXPECT_EQ(m["classes"].size(), 1u);
    EXPECT_EQ(m["classes"]["Play"]["source"], "menus/Play.svg");
    EXPECT_EQ(m["sounds"]["ClickSound"], "sounds/ClickSound.ogg");
    EXPECT_TRUE(std::filesystem::exists(lib.output.path() / "sounds/ClickSound.ogg"));
    EXPECT_FALSE(std::filesystem::exists(lib.output.path() / "sounds/OldSound.ogg"));
    EXPECT_FALSE(std::filesystem::exists(lib.output.path() / "atlas@2x-9.png"));
    // A page of this compile has the same kind of name as the stale one and must survive the
    // clean-up.
    EXPECT_TRUE(std::filesystem::exists(lib.output.path() / "atlas@2x-0.png"));
}

}  // namespace
